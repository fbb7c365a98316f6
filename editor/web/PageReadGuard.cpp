// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/web/PageReadGuard.h"

#include <QByteArray>
#include <QWebEngineUrlRequestInfo>

namespace corvane {

namespace {
bool navigates(QWebEngineUrlRequestInfo::ResourceType type)
{
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeObject:
    case QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadSubFrame:
        return true;
    default:
        return false;
    }
}
} // namespace

bool PageReadGuard::allows(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type, const QUrl &origin,
                           const PageFolder &folder, const QString &pagePath)
{
    // A page of another folder still running while the view moves on to
    // this one: it may not read the new folder's files.
    if (origin.scheme() == QLatin1String(PreviewSchemeHandler::Scheme) && origin.host() != folder.host)
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String(PreviewSchemeHandler::Scheme)) {
        if (url.host() != folder.host)
            return false; // another folder's origin
        const QString path = PreviewSchemeHandler::localPathOf(url);
        return (!pagePath.isEmpty() && path == pagePath) || folder.contains(path);
    }
    // Made by the page itself from what it holds already: a data address
    // is its own bytes, a blob of its own origin the page's own object.
    if (scheme == QLatin1String("data"))
        return !navigates(type);
    if (scheme == QLatin1String("blob")) {
        const QUrl inner(url.path());
        return inner.scheme() == QLatin1String(PreviewSchemeHandler::Scheme) && inner.host() == folder.host;
    }
    return false; // file, http, https, ws, wss, ftp and all the rest
}

void PageReadGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    if (!allows(url, info.resourceType(), info.initiator(), m_folder, m_pagePath)) {
        info.block(true);
        return;
    }
    // Only the view's own load of the page is served what it is shown from;
    // the page's scripts and frames reading its address are sent to its text.
    if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
        url.scheme() == QLatin1String(PreviewSchemeHandler::Scheme) && !m_pagePath.isEmpty() &&
        PreviewSchemeHandler::localPathOf(url) == m_pagePath && !PreviewSchemeHandler::isOwnTextUrl(url)) {
        info.redirect(PreviewSchemeHandler::ownTextUrl(url));
        return;
    }
    // A worker's script is asked for again, marked, so that it is served
    // with the page's fetch() before it.
    const bool worker = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeWorker ||
                        info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeSharedWorker;
    if (worker && url.scheme() == QLatin1String(PreviewSchemeHandler::Scheme) &&
        !PreviewSchemeHandler::isWorkerScript(url))
        info.redirect(PreviewSchemeHandler::workerScriptUrl(url));
}

EngineNetworkClosed::EngineNetworkClosed()
{
    static bool closed = false;
    if (closed)
        return; // the engine has its flags already
    closed = true;
    m_changed = true;
    m_wasSet = qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS");
    m_was = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Last among the flags, so that these win over any the user gave. The
    // proxy address is one no connection can be made to; loopback addresses
    // are sent to it too, and peer connections use nothing but it.
    QByteArray flags = m_was;
    flags += " --proxy-server=http://0.0.0.0:0 --proxy-bypass-list=<-loopback>"
             " --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

EngineNetworkClosed::~EngineNetworkClosed()
{
    if (!m_changed)
        return;
    if (m_wasSet)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", m_was);
    else
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
}

} // namespace corvane
