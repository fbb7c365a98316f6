// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileNames.h"

#include "common/RegularFile.h"

#include <QDir>

#include <cerrno>
#include <unistd.h>

namespace corvane {

namespace {

// Turns a relative name into a full path that still leads to the same folder. absoluteFileName
// joins base and name, cleans the text, then compares the identities of both parent folders before
// it trusts the cleaned form.
QString currentFolder()
{
    // As bytes: a folder whose name is not UTF-8 keeps its own name.
    QByteArray buffer(4096, Qt::Uninitialized);
    while (!::getcwd(buffer.data(), size_t(buffer.size()))) {
        if (errno != ERANGE)
            return QDir::currentPath();
        buffer.resize(buffer.size() * 2);
    }
    return decodeFileName(QByteArrayView(buffer.constData(), qsizetype(qstrlen(buffer.constData()))));
}

QString folderOf(const QString &path)
{
    return path.left(std::max<qsizetype>(path.lastIndexOf(QLatin1Char('/')), 1));
}

} // namespace

QString absoluteFileName(const QString &name, const QString &folder)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return name;
    const QString base = folder.isEmpty() ? currentFolder() : folder;
    const QString joined = base.endsWith(QLatin1Char('/')) ? base + name : base + QLatin1Char('/') + name;
    const QString cleaned = QDir::cleanPath(joined);
    // If /a/link points to /x/y, "/a/link/../f" cleans to "/a/f" while the system would reach
    // /x/f; the identities differ and joined is returned.
    if (cleaned == joined || fileIdentity(folderOf(cleaned)) == fileIdentity(folderOf(joined)))
        return cleaned;
    return joined;
}

} // namespace corvane
