/*
 * Serves local files to the web engine under a URL scheme of its own. The scheme must be
 * registered before the application object exists; urlFor then wraps a path in such a URL, and
 * requestStarted unwraps it and replies with the file.
 */
#include "editor/shell/PreviewScheme.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace corvane {

void registerPreviewScheme()
{
    if (previewSchemeRegistered())
        return;
    QWebEngineUrlScheme scheme(PreviewSchemeHandler::Scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool previewSchemeRegistered()
{
    return !QWebEngineUrlScheme::schemeByName(PreviewSchemeHandler::Scheme).name().isEmpty();
}

QUrl PreviewSchemeHandler::urlFor(const QString &localPath)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(Scheme));
    // Both setPath and path use decoded text by default, so a file named a%20b.htm keeps that
    // name.
    url.setPath(localPath);
    return url;
}

void PreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QString path = job->requestUrl().path();
    if (!QFileInfo(path).isFile()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The job owns the file, which must outlive this method while the engine reads it.
    auto *file = new QFile(path, job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QByteArray type =
        path == m_htmlFile
            ? m_htmlType
            : QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
    job->reply(type, file);
}

} // namespace corvane
