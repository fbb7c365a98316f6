// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/web/PreviewScheme.h"

#include "common/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

// Serves local files to the web engine under a scheme of its own. A path becomes a URL through
// urlFor, and requestStarted turns it back with localPathOf, then answers from the bytes held in
// memory or from the disk. The scheme must be registered before the engine starts; a second call
// changes nothing.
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
    // Escapes the name's raw bytes but keeps the slashes: "/a b#c" becomes "/a%20b%23c", so the #
    // cannot start a fragment.
    url.setPath(QString::fromLatin1(encodeFileName(localPath).toPercentEncoding("/")), QUrl::StrictMode);
    return url;
}

QString PreviewSchemeHandler::localPathOf(const QUrl &url)
{
    return decodeFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

void PreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QString path = localPathOf(job->requestUrl());
    // Comes before the m_localFiles test, so the page in memory is served even when the disk is
    // off.
    if (!m_memoryPath.isEmpty() && path == m_memoryPath) {
        auto *page = new QBuffer(job);
        page->setData(m_memoryBytes); // shared, not copied
        page->open(QIODevice::ReadOnly);
        job->reply(m_memoryType, page);
        return;
    }
    if (!m_localFiles) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // Opened by its bytes: a name that is not UTF-8 still reads its own file.
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat st;
    // Checks the opened descriptor, not the path, so the file tested is the file read. O_NONBLOCK
    // kept the open from waiting on a pipe with no writer, which is refused here.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The job owns the file, and the file closes the descriptor once its open succeeds.
    auto *file = new QFile(job);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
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
