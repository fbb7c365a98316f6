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
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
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

constexpr char FileCapability[] = "security.capability";

// Puts the content of one open file over another's in place, on the disk to
// stay; 0, or the errno of the failure.
// With times, the file gets them back too: content and time as they were
// are the file a document knows, not a change by another program. A file
// capability, which the kernel drops at a write of data, is given again.
int overwriteWith(int from, int folder, const QByteArray &name, const std::optional<QByteArray> &capability,
                  const timespec *times = nullptr)
{
    if (::lseek(from, 0, SEEK_SET) != 0)
        return errno;
    const int to = ::openat(folder, name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (to < 0)
        return errno;
    const qint64 size = copyRest(from, to);
    int error = size >= 0 && ::ftruncate(to, size) == 0 ? 0 : errno;
    if (error == 0 && capability &&
        ::fsetxattr(to, FileCapability, capability->constData(), size_t(capability->size()), 0) != 0 &&
        errno != EPERM)
        error = errno; // only root may, and it narrows what others' writes do
    if (error == 0 && times)
        (void)::futimens(to, times); // only the owner may; the content is what counts
    if (error == 0 && durableCalls().sync(to) != 0)
        error = errno;
    if (::close(to) != 0 && error == 0)
        error = errno;
    return error;
}

// Makes a change of names in the folder of name durable; 0, or the errno of
// the failure. File systems that cannot flush a folder are taken at their
// word.
int syncFolderOf(int folder, const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray path = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
    const int fd = ::openat(folder, path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = durableCalls().sync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (error == EINVAL || error == ENOTSUP)
        error = 0;
    return error;
}

// An extended attribute's value, or none (errno tells why).
std::optional<QByteArray> attribute(const auto &get, const char *name)
{
    for (ssize_t size = 256;;) {
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got = get(name, value.data(), size_t(value.size()));
        if (got >= 0) {
            value.truncate(got);
            return value;
        }
        if (errno != ERANGE)
            return std::nullopt;
        size = get(name, nullptr, 0);
        if (size < 0)
            return std::nullopt;
    }
}

// Gives the file open as to every extended attribute of the file at path,
// the access ACL among them, and no access ACL it lacks (a folder's default
// ACL would hand one to a new file). False when one can't be carried.
bool copyAttributes(const QByteArray &path, int to)
{
    QByteArray names;
    for (ssize_t size = 1024;;) {
        names.resize(size);
        const ssize_t got = ::listxattr(path.constData(), names.data(), size_t(names.size()));
        if (got >= 0) {
            names.truncate(got);
            break;
        }
        if (errno == ENOTSUP)
            return true; // none here to carry
        if (errno != ERANGE || (size = ::listxattr(path.constData(), nullptr, 0)) < 0)
            return false;
    }
    const auto fromGet = [&path](const char *name, void *value, size_t size) {
        return ::getxattr(path.constData(), name, value, size);
    };
    const auto toGet = [to](const char *name, void *value, size_t size) {
        return ::fgetxattr(to, name, value, size);
    };
    constexpr char AccessAcl[] = "system.posix_acl_access";
    bool hasAcl = false;
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        hasAcl = hasAcl || name == AccessAcl;
        const std::optional<QByteArray> value = attribute(fromGet, name.constData());
        if (!value)
            return false;
        if (attribute(toGet, name.constData()) == value)
            continue; // already so, as a security label often is
        if (::fsetxattr(to, name.constData(), value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    return hasAcl || ::fremovexattr(to, AccessAcl) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// Where files are completed and old contents put aside before a write in
// place; only the user may look in.
QByteArray copiesFolder()
{
    const QString folder = userStateFolder() + QStringLiteral("/copies");
    if (!QDir().mkpath(folder))
        return {};
    // Only a folder of ours is closed to others, never what a link leads to.
    const QByteArray native = encodeFileName(folder);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    const bool ours = fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
                      ((st.st_mode & 077) == 0 || ::fchmod(fd, 0700) == 0);
    if (fd >= 0)
        ::close(fd);
    return ours ? native + '/' : QByteArray();
}

int createNew(int folder, const QByteArray &name, mode_t mode, int flags = O_WRONLY)
{
    return durableCalls().create(folder, name.constData(), flags | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

QByteArray absoluteName(const QByteArray &name)
{
    return name.startsWith('/') ? name : encodeFileName(QDir::currentPath()) + '/' + name;
}

// A small file in the state folder that says where a write's files are.
bool writeRecord(const QByteArray &path, const QByteArray &content)
{
    const int fd = createNew(AT_FDCWD, path, 0600);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, content);
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlink(path.constData());
    return ok;
}

} // namespace

DurableCalls &durableCalls()
{
    static DurableCalls calls{&::fsync, &::renameat, &::unlink,
                              [](int folder, const char *name, int flags, mode_t mode) {
                                  return ::openat(folder, name, flags, mode);
                              }};
    return calls;
}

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
        throwCannotCreate(m_path, ENOENT);
    struct stat old;
    m_exists = ::fstatat(m_folder, m_name.constData(), &old, 0) == 0;
    if (!m_exists)
        followDanglingLink();
    // A file without any write permission is read-only for everybody, root
    // included, even in a folder that would let a rename through.
    if (m_exists && S_ISDIR(old.st_mode))
        throwCannotCreate(m_path, EISDIR);
    if (m_exists && (!S_ISREG(old.st_mode) || !(old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))))
        throwCannotCreate(m_path, EACCES);
    if (m_exists && ::faccessat(m_folder, m_name.constData(), W_OK, 0) != 0)
        throwCannotCreate(m_path, errno);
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

// A link whose target is missing stays a link: the new file is its target.
void FileReplacement::followDanglingLink()
{
    for (int hops = 0;; ++hops) {
        struct stat own;
        if (::fstatat(m_folder, m_name.constData(), &own, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(own.st_mode))
            return;
        if (hops == 40)
            throwCannotCreate(m_path, ELOOP);
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t got = ::readlinkat(m_folder, m_name.constData(), target.data(), size_t(target.size()));
        if (got <= 0 || got == target.size())
            throwCannotCreate(m_path, got < 0 ? errno : ENAMETOOLONG);
        target.truncate(got);
        if (target.startsWith('/')) {
            m_folder = AT_FDCWD;
            m_name = target;
        } else {
            m_name = m_name.left(m_name.lastIndexOf('/') + 1) + target;
        }
    }
}

void FileReplacement::createBeside()
{
    const qsizetype slash = m_name.lastIndexOf('/');
    const QByteArray folder = m_name.left(slash + 1);
    // Hidden and of ours, so no folder scan reports it; the owner tells a
    // later start whether its writer is gone, and the end a person whose
    // file it is.
    const QByteArray base = m_name.mid(slash + 1).left(160);
    // Private until it is complete: the target's own mode is set only then.
    const mode_t mode = m_exists ? 0600 : 0666;
    // Where the file beside is, written before it is there, so that a
    // later start can remove it should this program be killed at any moment
    // after; a write goes on without.
    const QByteArray copies = copiesFolder();
    const QByteArray target = absoluteName(encodeFileName(m_path));
    const QByteArray here =
        m_folder == AT_FDCWD
            ? QByteArray()
            : absoluteName(encodeFileName(m_path.left(m_path.lastIndexOf(QLatin1Char('/')) + 1)));
    int error = 0;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        const QByteArray tag = instanceOwner() + '-' + randomTag();
        m_tempName = folder + TemporaryFilePrefix + tag + '-' + base;
        m_record = copies.isEmpty() ? QByteArray() : copies + tag + ".beside";
        const QByteArray temp = m_folder == AT_FDCWD ? absoluteName(m_tempName) : here + m_tempName;
        // A name may hold a line break, never a NUL.
        if (!m_record.isEmpty() && !writeRecord(m_record, temp + '\0' + target))
            m_record.clear();
        m_fd = createNew(m_folder, m_tempName, mode);
        error = errno;
        if (m_fd < 0)
            dropRecord();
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
        throwCannotCreate(m_path, error);
    }
    m_tempFolder = m_folder;
    // Only root may give a file away: where the new one can't have the old
    // one's owner and group, or its attributes, it is written in place
    // instead.
    if (m_exists && (::fchown(m_fd, m_uid, m_gid) != 0 || !carryAttributes())) {
        ::close(m_fd);
        m_fd = -1;
        ::unlinkat(m_tempFolder, m_tempName.constData(), 0);
        m_tempName.clear();
        dropRecord();
        m_inPlace = true;
    }
}

void FileReplacement::dropRecord()
{
    if (!m_record.isEmpty())
        ::unlink(m_record.constData());
    m_record.clear();
}

bool FileReplacement::carryAttributes()
{
    const int source = ::openat(m_folder, m_name.constData(), O_PATH | O_CLOEXEC);
    if (source < 0)
        return false;
    const bool carried = copyAttributes("/proc/self/fd/" + QByteArray::number(source), m_fd);
    ::close(source);
    return carried;
}

void FileReplacement::createInStateFolder()
{
    const QByteArray folder = copiesFolder();
    if (folder.isEmpty())
        throwCannotCreate(m_path, EACCES);
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_tag = folder + instanceOwner() + '-' + randomTag();
        m_tempName = m_tag + ".new.part";
        m_fd = createNew(AT_FDCWD, m_tempName, 0600, O_RDWR);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int error = errno;
        m_tempName.clear();
        throwCannotCreate(m_path, error);
    }
    m_tempFolder = AT_FDCWD;
    // Whose file the write's files are, from the start.
    if (!writeRecord(m_tag + ".path", encodeFileName(m_path)))
        throwCannotCreate(m_path, errno);
}

FileReplacement::~FileReplacement()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if ((m_inPlace || !m_committed) && !m_tempName.isEmpty())
        ::unlinkat(m_tempFolder, m_tempName.constData(), 0);
    if (!m_record.isEmpty())
        ::unlink(m_record.constData());
    if (m_inPlace && !m_tag.isEmpty() && !m_committed)
        ::unlink((m_tag + ".path").constData());
}

void FileReplacement::write(QByteArrayView data)
{
    if (m_fd < 0)
        throwCannotCreate(m_path);
    if (!writeAll(m_fd, data))
        throwCannotCreate(m_path, errno);
}

void FileReplacement::commit()
{
    if (m_fd < 0 || m_committed)
        throwCannotCreate(m_path);
    flush();
    publish();
}

int FileReplacement::flush()
{
    if (m_inPlace || m_flushError >= 0)
        return m_flushError > 0 ? m_flushError : 0;
    if (m_fd < 0 || m_committed)
        return m_flushError = EBADF;
    // The mode comes after the owner, as a change of owner clears the set-id
    // bits.
    int error = m_exists && ::fchmod(m_fd, m_mode) != 0 ? errno : 0;
    // Writing data drops a file capability: it is given again once all is
    // written.
    if (error == 0 && m_exists && !carryAttributes())
        error = errno != 0 ? errno : EPERM;
    // The data on the disk before the new name: some file systems would
    // otherwise let a power cut leave the file empty.
    if (error == 0 && durableCalls().sync(m_fd) != 0)
        error = errno;
    if (::close(m_fd) != 0 && error == 0)
        error = errno;
    m_fd = -1;
    return m_flushError = error;
}

int FileReplacement::syncFolder() const
{
    return m_inPlace ? 0 : syncFolderOf(m_folder, m_name);
}

void FileReplacement::publish(bool syncFolder)
{
    if (m_committed)
        throwCannotCreate(m_path);
    if (m_inPlace) {
        if (m_fd < 0)
            throwCannotCreate(m_path);
        commitInPlace();
        return;
    }
    if (m_flushError < 0)
        flush();
    if (m_flushError != 0)
        throwCannotCreate(m_path, m_flushError);
    // Complete: a later start tells of it rather than removing it.
    if (!m_record.isEmpty()) {
        const QByteArray ready = m_record.chopped(7) + ".ready";
        if (::rename(m_record.constData(), ready.constData()) == 0)
            m_record = ready;
    }
    if (durableCalls().rename(m_tempFolder, m_tempName.constData(), m_folder, m_name.constData()) != 0)
        throwCannotCreate(m_path, errno);
    m_committed = true;
    if (!m_record.isEmpty())
        ::unlink(m_record.constData());
    m_record.clear();
    if (!syncFolder)
        return;
    if (const int folderError = syncFolderOf(m_folder, m_name))
        throwCannotCreate(m_path, folderError);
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
    // The new content is complete: a later start tells of it.
    // On the disk first, so that what a later start tells of is whole.
    const QByteArray complete = m_tag + ".new";
    int error = durableCalls().sync(m_fd) == 0 && durableCalls().rename(AT_FDCWD, m_tempName.constData(),
                                                                        AT_FDCWD, complete.constData()) == 0
                    ? 0
                    : errno;
    if (error == 0)
        m_tempName = complete;
    const int original =
        error == 0 ? ::openat(m_folder, m_name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY) : -1;
    if (error == 0 && original < 0)
        error = errno;
    struct stat old;
    if (error == 0 && original >= 0 && ::fstat(original, &old) != 0)
        error = errno;
    const std::optional<QByteArray> capability =
        original < 0
            ? std::nullopt
            : attribute([original](const char *attributeName, void *value,
                                   size_t size) { return ::fgetxattr(original, attributeName, value, size); },
                        FileCapability);
    const int aside = original >= 0 ? createNew(AT_FDCWD, part, 0600, O_RDWR) : -1;
    if (error == 0 && aside < 0)
        error = errno;
    // The copy and its name on the disk before the file is touched: a power
    // cut in the middle of the overwrite must find it.
    if (error == 0 && (copyRest(original, aside) < 0 || durableCalls().sync(aside) != 0 ||
                       durableCalls().rename(AT_FDCWD, part.constData(), AT_FDCWD, copy.constData()) != 0))
        error = errno;
    if (error == 0)
        error = syncFolderOf(AT_FDCWD, copy);
    if (original >= 0)
        ::close(original);
    if (error != 0) {
        if (aside >= 0)
            ::close(aside);
        removeCopy();
        throwCannotCreate(m_path, error);
    }

    error = overwriteWith(m_fd, m_folder, m_name, capability);
    if (error == 0) {
        ::close(aside);
        // The new version goes first: left with the file's record, a later
        // start would tell it as a version the file lacks.
        durableCalls().remove(m_tempName.constData());
        m_tempName.clear();
        for (const QByteArray &done : {copy, part, pathFile})
            durableCalls().remove(done.constData());
        m_committed = true;
        return;
    }
    // Half written: put the old content back; if even that fails, the copy
    // stays and the user learns where.
    const timespec times[2] = {old.st_atim, old.st_mtim};
    const bool restored = overwriteWith(aside, m_folder, m_name, capability, times) == 0;
    ::close(aside);
    if (restored) {
        removeCopy();
        throwCannotCreate(m_path, error);
    }
    m_tag.clear(); // the copy keeps the record of whose it is
    throw Error(cannotCreateText(m_path, error) + QLatin1Char('\n') +
                QCoreApplication::translate("corvane", "Its earlier content is kept in %1")
                    .arg(printableFileName(decodeFileName(copy))));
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
