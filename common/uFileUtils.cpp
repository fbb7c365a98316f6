// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uFileUtils.h"

#include "common/Errors.h"
#include "common/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

QString FileSizeText(const QString &path)
{
    return QString::number(RegularFile(path).size());
}

QDateTime FileAccessDate(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QDateTime::currentDateTime();
    QDateTime accessed = info.lastRead().toLocalTime();
    const int year = accessed.date().year();
    if (year < 1980 || year > 2107)
        return accessed;
    const QTime t = accessed.time();
    accessed.setTime(QTime(t.hour(), t.minute(), t.second() & ~1));
    return accessed;
}

QString fileExtension(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < path.lastIndexOf(QLatin1Char('/')))
        return {};
    return path.mid(dot);
}

QString fileNamePart(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QByteArray readWholeFile(const QString &path)
{
    return RegularFile(path).readAll();
}

QByteArray randomTag()
{
    return QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

bool writeAll(int fd, QByteArrayView data)
{
    const char *p = data.data();
    qsizetype left = data.size();
    while (left > 0) {
        errno = 0; // a write of nothing leaves none
        const ssize_t put = ::write(fd, p, size_t(left));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        p += put;
        left -= put;
    }
    return true;
}

namespace {

// Copies what is left to read of one descriptor to another; the number of
// bytes, or -1 on a failure.
qint64 copyRest(int from, int to)
{
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            return total;
        if (!writeAll(to, QByteArrayView(buffer.constData(), got)))
            return -1;
        total += got;
    }
}

// Puts the content of one open file over another's in place.
bool overwriteWith(int from, int folder, const QByteArray &name)
{
    if (::lseek(from, 0, SEEK_SET) != 0)
        return false;
    const int to = ::openat(folder, name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (to < 0)
        return false;
    const qint64 size = copyRest(from, to);
    bool ok = size >= 0 && ::ftruncate(to, size) == 0 && ::fsync(to) == 0;
    ok = ::close(to) == 0 && ok;
    return ok;
}

// Where files are completed and old contents put aside before a write in
// place; only the user may look in.
QByteArray copiesFolder()
{
    const QString folder = userStateFolder() + QStringLiteral("/copies");
    if (!QDir().mkpath(folder))
        return {};
    const QByteArray native = encodeFileName(folder);
    ::chmod(native.constData(), 0700);
    return native + '/';
}

int createNew(int folder, const QByteArray &name, mode_t mode, int flags = O_WRONLY)
{
    return ::openat(folder, name.constData(), flags | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

} // namespace

QString userStateFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/corvane");
}

FileReplacement::FileReplacement(const FileAt &target)
    : m_path(target.path)
    , m_folder(target.folder)
    , m_name(target.name)
    , m_tempFolder(AT_FDCWD)
{
    if (m_name.isEmpty())
        throwCannotCreate(m_path);
    struct stat old;
    m_exists = ::fstatat(m_folder, m_name.constData(), &old, 0) == 0;
    // A file without any write permission is read-only for everybody, root
    // included, even in a folder that would let a rename through.
    if (m_exists && (!S_ISREG(old.st_mode) || !(old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) ||
                     ::faccessat(m_folder, m_name.constData(), W_OK, 0) != 0))
        throwCannotCreate(m_path);
    if (m_exists) {
        m_uid = old.st_uid;
        m_gid = old.st_gid;
        m_mode = old.st_mode & 07777;
        // Renaming would split a file with other names from them.
        m_inPlace = old.st_nlink > 1;
    }
    // A symbolic link is written through: the new file goes beside its target.
    struct stat own;
    if (m_exists && !m_inPlace &&
        (::fstatat(m_folder, m_name.constData(), &own, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(own.st_mode))) {
        const QByteArray full =
            m_folder == AT_FDCWD ? m_name : "/proc/self/fd/" + QByteArray::number(m_folder) + '/' + m_name;
        char resolved[PATH_MAX];
        if (::realpath(full.constData(), resolved)) {
            m_folder = AT_FDCWD;
            m_name = resolved;
        } else {
            m_inPlace = true; // too long to resolve; opening the link reaches its target
        }
    }
    if (!m_inPlace)
        createBeside();
    if (m_inPlace)
        createInStateFolder();
}

void FileReplacement::createBeside()
{
    const qsizetype slash = m_name.lastIndexOf('/');
    const QByteArray folder = m_name.left(slash + 1);
    // Hidden and of ours, so no folder scan reports it; what follows the tag
    // tells a person whose it is.
    const QByteArray base = m_name.mid(slash + 1).left(200);
    // Private until it is complete: the target's own mode is set only then.
    const mode_t mode = m_exists ? 0600 : 0666;
    int error = 0;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_tempName = folder + TemporaryFilePrefix + randomTag() + '-' + base;
        m_fd = createNew(m_folder, m_tempName, mode);
        error = errno;
        if (m_fd < 0 && error != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_tempName.clear();
        // A folder that can't be written still lets its writable files be.
        if (m_exists && (error == EACCES || error == EPERM)) {
            m_inPlace = true;
            return;
        }
        throwCannotCreate(m_path);
    }
    m_tempFolder = m_folder;
    // Only root may give a file away: where the new one can't have the old
    // one's owner and group, it is written in place instead.
    if (m_exists && ::fchown(m_fd, m_uid, m_gid) != 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlinkat(m_tempFolder, m_tempName.constData(), 0);
        m_tempName.clear();
        m_inPlace = true;
    }
}

void FileReplacement::createInStateFolder()
{
    const QByteArray folder = copiesFolder();
    if (folder.isEmpty())
        throwCannotCreate(m_path);
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_tag = folder + randomTag();
        m_tempName = m_tag + ".new";
        m_fd = createNew(AT_FDCWD, m_tempName, 0600, O_RDWR);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_tempName.clear();
        throwCannotCreate(m_path);
    }
    m_tempFolder = AT_FDCWD;
}

FileReplacement::~FileReplacement()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if ((m_inPlace || !m_committed) && !m_tempName.isEmpty())
        ::unlinkat(m_tempFolder, m_tempName.constData(), 0);
}

void FileReplacement::write(QByteArrayView data)
{
    if (m_fd < 0 || !writeAll(m_fd, data))
        throwCannotCreate(m_path);
}

void FileReplacement::commit()
{
    if (m_fd < 0 || m_committed)
        throwCannotCreate(m_path);
    if (m_inPlace) {
        commitInPlace();
        return;
    }
    // The mode comes after the owner, as a change of owner clears the set-id
    // bits.
    bool ok = !m_exists || ::fchmod(m_fd, m_mode) == 0;
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    if (!ok || ::renameat(m_tempFolder, m_tempName.constData(), m_folder, m_name.constData()) != 0)
        throwCannotCreate(m_path);
    m_committed = true;
}

void FileReplacement::commitInPlace()
{
    // The old content aside first, under a name that tells whose it is, and
    // complete before it counts as a copy.
    const QByteArray pathFile = m_tag + ".path";
    const QByteArray part = m_tag + ".part";
    const QByteArray copy = m_tag + ".old";
    const auto removeCopy = [&] {
        ::unlink(copy.constData());
        ::unlink(part.constData());
        ::unlink(pathFile.constData());
    };
    bool ok = false;
    if (const int names = createNew(AT_FDCWD, pathFile, 0600); names >= 0) {
        ok = writeAll(names, encodeFileName(m_path));
        ok = ::close(names) == 0 && ok;
    }
    const int original = ok ? ::openat(m_folder, m_name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY) : -1;
    const int aside = original >= 0 ? createNew(AT_FDCWD, part, 0600, O_RDWR) : -1;
    ok = aside >= 0 && copyRest(original, aside) >= 0 && ::fsync(aside) == 0 &&
         ::rename(part.constData(), copy.constData()) == 0;
    if (original >= 0)
        ::close(original);
    if (!ok) {
        if (aside >= 0)
            ::close(aside);
        removeCopy();
        throwCannotCreate(m_path);
    }

    if (overwriteWith(m_fd, m_folder, m_name)) {
        ::close(aside);
        removeCopy();
        m_committed = true;
        return;
    }
    // Half written: put the old content back; if even that fails, the copy
    // stays and the user learns where.
    const bool restored = overwriteWith(aside, m_folder, m_name);
    ::close(aside);
    if (restored) {
        removeCopy();
        throwCannotCreate(m_path);
    }
    throw Error(cannotCreateText(m_path) + QLatin1Char('\n') +
                QCoreApplication::translate("corvane", "Its earlier content is kept in %1")
                    .arg(printableFileName(decodeFileName(copy))));
}

QList<LeftoverCopy> leftoverCopies()
{
    QList<LeftoverCopy> found;
    const QDir folder(userStateFolder() + QStringLiteral("/copies"));
    const QStringList copies = folder.entryList({QStringLiteral("*.old")}, QDir::Files, QDir::Time);
    for (const QString &name : copies) {
        const QString copy = folder.filePath(name);
        const QString pathFile = copy.chopped(4) + QStringLiteral(".path");
        try {
            found.append({decodeFileName(readWholeFile(pathFile)), copy});
        } catch (const Error &) {
            found.append({QString(), copy}); // whose it was is lost; the copy still counts
        }
    }
    return found;
}

void writeWholeFile(const QString &path, QByteArrayView data)
{
    writeWholeFile(path, {data}, nullptr);
}

void writeWholeFile(const QString &path, std::initializer_list<QByteArrayView> parts, RegularFile *rest)
{
    FileReplacement out(FileAt::fromPath(path));
    for (QByteArrayView part : parts)
        out.write(part);
    if (rest) {
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        while (const qint64 got = rest->read(buffer.data(), buffer.size()))
            out.write(QByteArrayView(buffer.constData(), got));
    }
    out.commit();
}

} // namespace corvane
