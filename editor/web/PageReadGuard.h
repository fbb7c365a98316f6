// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace corvane {

// A page is shown with whatever it links, wherever its links point, but its
// scripts read local files only inside the page's own folder tree: a page
// opened for a look must not be able to read the user's other files.
class PageReadGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // The folder of the page shown; empty when the page has none.
    void setFolder(const QString &folder) { m_folder = folder; }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    // Whether path lies in folder's tree, links followed.
    static bool insideFolder(const QString &path, const QString &folder);
    // Whether a load of that type hands the file's content to the page's
    // script. Addresses that are not local are left to the engine's rules.
    static bool readsContent(QWebEngineUrlRequestInfo::ResourceType type, const QString &path);

private:
    QString m_folder;
};

} // namespace corvane
