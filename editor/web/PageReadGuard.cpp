// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/web/PageReadGuard.h"

#include "editor/web/PreviewScheme.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestInfo>

namespace corvane {

namespace {

// The real place of a path: links are followed, so that a link inside the
// folder cannot lead a script out of it.
QString realPath(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

QString localPathOf(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String(PreviewSchemeHandler::Scheme))
        return PreviewSchemeHandler::localPathOf(url);
    return {};
}

} // namespace

bool PageReadGuard::insideFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    QString root = realPath(folder);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return realPath(path).startsWith(root);
}

bool PageReadGuard::readsContent(QWebEngineUrlRequestInfo::ResourceType type, const QString &path)
{
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeXhr: // XMLHttpRequest and fetch
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeObject:
    case QWebEngineUrlRequestInfo::ResourceTypePluginResource:
        return true; // a frame of the page's own origin is open to its script
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
        // A script that imports a JSON module gets the file's data.
        return QMimeDatabase()
            .mimeTypeForFile(path, QMimeDatabase::MatchExtension)
            .inherits(QStringLiteral("application/json"));
    default:
        return false; // style sheets, scripts, pictures, fonts, media: shown, not read
    }
}

void PageReadGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QString path = localPathOf(info.requestUrl());
    if (!path.isEmpty() && readsContent(info.resourceType(), path) && !insideFolder(path, m_folder))
        info.block(true);
}

} // namespace corvane
