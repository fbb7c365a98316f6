// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/web/PreviewScheme.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace corvane {

// The one place where every request of a page view is decided, whatever
// asks for it (the page, a frame, a worker, a style sheet, a preload): a
// page and what it loads see the files of its own folder tree and nothing
// else, and nothing goes out to the network.
class PageReadGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // The page shown from now on, at pagePath (which may be served from
    // memory), and its folder.
    void setPage(const PageFolder &folder, const QString &pagePath)
    {
        m_folder = folder;
        m_pagePath = pagePath;
    }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    // Whether a request for url, of that type, made by a document of origin
    // (empty when the view itself navigates), may go ahead while the page at
    // pagePath in folder is shown.
    static bool allows(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type, const QUrl &origin,
                       const PageFolder &folder, const QString &pagePath);

private:
    PageFolder m_folder;
    QString m_pagePath;
};

// Closes the web engine's own ways out, which no request reaches the guard
// for (peer connections; a proxy that is not there for anything the guard
// might miss). Make one around the start of the engine (its first profile):
// the engine reads its flags from the environment, and the environment is
// given back as it was once it has, or every program started later (a
// browser, a wizard) would find its network gone.
class EngineNetworkClosed
{
public:
    EngineNetworkClosed();
    ~EngineNetworkClosed();
    EngineNetworkClosed(const EngineNetworkClosed &) = delete;
    EngineNetworkClosed &operator=(const EngineNetworkClosed &) = delete;

private:
    bool m_changed = false;
    bool m_wasSet = false;
    QByteArray m_was;
};

} // namespace corvane
