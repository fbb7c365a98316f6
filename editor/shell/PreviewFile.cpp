// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/PreviewFile.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

constexpr char PreviewExtension[] = ".~htm";
// Alternatives tried beside a name that is taken by a file not ours.
constexpr int MaxAlternatives = 99;

QString stem(const QString &documentPath)
{
    return documentPath.left(documentPath.size() - fileExtension(documentPath).size());
}

QString candidate(const QString &documentPath, int n)
{
    if (n == 0)
        return previewFileName(documentPath);
    return stem(documentPath) + QLatin1Char('~') + QString::number(n) + QLatin1String(PreviewExtension);
}

// A dangling link counts as taken: writing through it would create its target.
bool taken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool samePath(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

QByteArray digestOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The preview holds the page's text, unsaved edits included: nobody may read
// it who may not read the page. The owner may always rewrite it.
mode_t previewMode(const QString &documentPath)
{
    struct stat page;
    if (::stat(encodeFileName(documentPath).constData(), &page) == 0 && S_ISREG(page.st_mode))
        return (page.st_mode & 0666) | S_IRUSR | S_IWUSR;
    return 0600;
}

// Gives the target its mode before any text goes in: a new file is made empty
// with it, and the replacement keeps the mode of the file it replaces. True
// when the file was made here.
bool prepareMode(const QString &target, mode_t mode)
{
    const QByteArray name = encodeFileName(target);
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    const bool created = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat own;
        if (fd >= 0 && (::fstat(fd, &own) != 0 || !S_ISREG(own.st_mode) ||
                        ::fchmod(fd, own.st_mode & mode & 07777) != 0)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        throwCannotCreate(target);
    ::close(fd);
    return created;
}

} // namespace

QString previewFileName(const QString &documentPath)
{
    return stem(documentPath) + QLatin1String(PreviewExtension);
}

PreviewFile::Written PreviewFile::identify(const QString &path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    return {path, info.size(), info.lastModified(), digestOf(bytes)};
}

bool PreviewFile::stillOurs(const QString &documentPath) const
{
    if (!m_written)
        return false;
    if (!documentPath.isEmpty() && samePath(m_written->path, documentPath))
        return false;
    const QFileInfo info(m_written->path);
    if (info.isSymLink() || !info.isFile() || info.size() != m_written->size ||
        info.lastModified() != m_written->modified)
        return false;
    QFile file(m_written->path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return digestOf(file.readAll()) == m_written->digest;
}

QString PreviewFile::write(const QString &documentPath, QByteArrayView bytes)
{
    QString target;
    const bool ours = stillOurs(documentPath);
    for (int n = 0; n <= MaxAlternatives && target.isEmpty(); ++n) {
        const QString name = candidate(documentPath, n);
        if (samePath(name, documentPath))
            continue;
        if ((ours && samePath(name, m_written->path)) || !taken(name))
            target = name;
    }
    if (target.isEmpty())
        throwCannotCreate(previewFileName(documentPath));

    // A preview of an earlier document name is of no further use. A failed
    // rewrite of our own file leaves it as it was, and still ours.
    if (ours && !samePath(target, m_written->path))
        remove(documentPath);
    else if (!ours)
        m_written.reset();

    const bool created = prepareMode(target, previewMode(documentPath));
    try {
        writeWholeFile(target, bytes);
    } catch (...) {
        if (created)
            ::unlink(encodeFileName(target).constData());
        throw;
    }
    m_written = identify(target, bytes);
    return target;
}

void PreviewFile::remove(const QString &documentPath)
{
    if (stillOurs(documentPath))
        QFile::remove(m_written->path); // a file that cannot go away is left behind, silently
    m_written.reset();
}

} // namespace corvane
