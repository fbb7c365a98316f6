// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uFileUtils.h"

#include "common/Errors.h"
#include "common/RegularFile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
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

namespace {

bool writeAll(int fd, QByteArrayView data)
{
    const char *p = data.data();
    qsizetype left = data.size();
    while (left > 0) {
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

} // namespace

void writeWholeFile(const QString &path, QByteArrayView data)
{
    writeWholeFile(path, {data}, nullptr);
}

void writeWholeFile(const QString &path, std::initializer_list<QByteArrayView> parts, RegularFile *rest)
{
    // Written by name bytes, not through QSaveFile, so that a name that is not
    // valid UTF-8 is written as given. The page goes to a new file beside the
    // target that is then renamed over it: the old file stays whole until the
    // new one is. A symbolic link is written through to its target.
    if (path.isEmpty())
        throwCannotCreate(path);
    QByteArray target = encodeFileName(path);
    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    // A file without any write permission is read-only for everybody, root
    // included, even in a folder that would let the rename through.
    if (exists && (!S_ISREG(old.st_mode) || !(old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) ||
                   ::access(target.constData(), W_OK) != 0))
        throwCannotCreate(path);
    // Only a name that is itself a link needs resolving; realpath costs a
    // look-up per folder of the path.
    struct stat own;
    if (exists && (::lstat(target.constData(), &own) != 0 || S_ISLNK(own.st_mode))) {
        char resolved[PATH_MAX];
        if (!::realpath(target.constData(), resolved))
            throwCannotCreate(path);
        target = resolved;
    }

    int fd = -1;
    QByteArray temporary;
    // Private until it is complete: the target's own mode is set only then.
    const mode_t createMode = exists ? 0600 : 0666;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throwCannotCreate(path);
    bool written = true;
    for (QByteArrayView part : parts)
        written = written && writeAll(fd, part);
    try {
        if (rest && written) {
            QByteArray buffer(1 << 20, Qt::Uninitialized);
            while (const qint64 got = rest->read(buffer.data(), buffer.size()))
                if (!(written = writeAll(fd, QByteArrayView(buffer.constData(), got))))
                    break;
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.constData());
        throw;
    }
    if (exists && written) {
        // Only root may give the file back to its owner; the mode comes after,
        // as a change of owner clears the set-id bits.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
            written = false;
        written = written && ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        throwCannotCreate(path);
    }
}

} // namespace corvane
