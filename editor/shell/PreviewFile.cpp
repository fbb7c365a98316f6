// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/PreviewFile.h"

#include "common/Errors.h"
#include "common/uFileUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

    writeWholeFile(target, bytes);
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
