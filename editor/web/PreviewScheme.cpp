// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/web/PreviewScheme.h"

#include "common/RegularFile.h"
#include "editor/web/PageFetch.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {
// The host of a page without a folder: no folder hashes to it.
constexpr char NoFolderHost[] = "nofolder";
constexpr char WorkerMark[] = "corvane-worker";
constexpr char OwnTextMark[] = "corvane-own";

QUrl withMark(const QUrl &url, const char *mark)
{
    QUrl marked = url;
    const QString query = url.query(QUrl::FullyEncoded);
    marked.setQuery(query.isEmpty() ? QString::fromLatin1(mark)
                                    : query + QLatin1Char('&') + QLatin1String(mark),
                    QUrl::StrictMode);
    return marked;
}

bool hasMark(const QUrl &url, const char *mark)
{
    const QString query = url.query(QUrl::FullyEncoded);
    return query == QLatin1String(mark) || query.endsWith(QLatin1Char('&') + QLatin1String(mark));
}

// Where a path really leads, by its bytes, links followed; empty when it
// leads nowhere.
QString realPathOf(const QString &path)
{
    char real[PATH_MAX];
    if (!::realpath(encodeFileName(path).constData(), real))
        return {};
    return decodeFileName(QByteArrayView(real));
}

bool underRoot(const QString &real, const QString &root)
{
    return !root.isEmpty() && real.size() > root.size() && real.startsWith(root) &&
           (real[root.size()] == QLatin1Char('/') || root == QLatin1String("/"));
}
} // namespace

void registerPreviewScheme()
{
    if (previewSchemeRegistered())
        return;
    QWebEngineUrlScheme scheme(PreviewSchemeHandler::Scheme);
    // A host per folder makes each folder an origin. Not a local scheme:
    // the engine lets local pages load each other's files only while they
    // may also load file addresses, and our pages must not.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool previewSchemeRegistered()
{
    return !QWebEngineUrlScheme::schemeByName(PreviewSchemeHandler::Scheme).name().isEmpty();
}

PageFolder PageFolder::of(const QString &pagePath)
{
    PageFolder folder;
    if (pagePath.isEmpty()) {
        folder.host = QString::fromLatin1(NoFolderHost);
        return folder;
    }
    const QString dir = QFileInfo(pagePath).absolutePath();
    const QString real = realPathOf(dir);
    folder.root = real.isEmpty() ? QDir::cleanPath(dir) : real;
    folder.host = QString::fromLatin1(
        QCryptographicHash::hash(encodeFileName(folder.root), QCryptographicHash::Sha256).toHex().left(32));
    return folder;
}

bool PageFolder::contains(const QString &path) const
{
    return underRoot(realPathOf(path), root);
}

bool PageFolder::containsOpen(int fd) const
{
    char real[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t size = ::readlink(link.constData(), real, sizeof real);
    return size > 0 && size < qsizetype(sizeof real) &&
           underRoot(decodeFileName(QByteArrayView(real, size)), root);
}

QUrl PreviewSchemeHandler::urlFor(const PageFolder &folder, const QString &localPath)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(Scheme));
    url.setHost(folder.host);
    url.setPath(QString::fromLatin1(encodeFileName(localPath).toPercentEncoding("/")), QUrl::StrictMode);
    return url;
}

QString PreviewSchemeHandler::localPathOf(const QUrl &url)
{
    return decodeFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QUrl PreviewSchemeHandler::workerScriptUrl(const QUrl &url)
{
    return withMark(url, WorkerMark);
}

bool PreviewSchemeHandler::isWorkerScript(const QUrl &url)
{
    return hasMark(url, WorkerMark);
}

QUrl PreviewSchemeHandler::ownTextUrl(const QUrl &url)
{
    return withMark(url, OwnTextMark);
}

bool PreviewSchemeHandler::isOwnTextUrl(const QUrl &url)
{
    return hasMark(url, OwnTextMark);
}

void PreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    if (url.host() != m_folder.host) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QString path = localPathOf(url);
    if (!m_pagePath.isEmpty() && path == m_pagePath) {
        auto *page = new QBuffer(job);
        page->setData(!m_ownText.isNull() && isOwnTextUrl(url) ? m_ownText
                                                               : m_pageBytes); // shared, not copied
        page->open(QIODevice::ReadOnly);
        job->reply(m_pageType, page);
        return;
    }
    if (m_folder.root.isEmpty()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // Opened by its bytes: a name that is not UTF-8 still reads its own file.
    // Where the open file really lies is asked again here, as a link may have
    // changed since the request was let through.
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !m_folder.containsOpen(fd)) {
        if (fd >= 0)
            ::close(fd);
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto *file = new QFile(job);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QByteArray type =
        QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
    // Only for a file the page may read, checked as any other above.
    if (const auto text = m_texts.constFind(path); text != m_texts.cend()) {
        auto *buffer = new QBuffer(job);
        buffer->setData(*text);
        buffer->open(QIODevice::ReadOnly);
        job->reply(type, buffer);
        return;
    }
    if (isWorkerScript(url)) {
        auto *script = new QBuffer(job);
        script->setData(pageFetchSource() + '\n' + file->readAll());
        script->open(QIODevice::ReadOnly);
        job->reply("text/javascript", script);
        return;
    }
    job->reply(type, file);
}

} // namespace corvane
