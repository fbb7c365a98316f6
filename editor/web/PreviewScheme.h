// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace corvane {

// Makes the preview's scheme known to the web engine. Call it before the
// first page is made (the engine takes no schemes once it has started).
void registerPreviewScheme();
bool previewSchemeRegistered();

// The folder tree a page may see. Every folder is a host of its own, so its
// pages are an origin of their own: storage and scripts never cross folders.
struct PageFolder
{
    QString root; // the real path, links followed; empty: the page has no folder
    QString host;

    // The folder of the page at path; none for an empty path.
    static PageFolder of(const QString &pagePath);
    // Whether path, links followed, lies in the tree. False for what does
    // not exist.
    bool contains(const QString &path) const;
    // Whether the real path of an open file lies in the tree.
    bool containsOpen(int fd) const;
};

// Every page is served through this scheme, at
// corvane-preview://FOLDER-HOST/ABSOLUTE-PATH, so relative addresses resolve
// as beside the file. Only files of the page's own folder tree are served,
// and only to that folder's host.
class PreviewSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    static constexpr char Scheme[] = "corvane-preview";

    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // Carries the path's exact bytes, names that are not UTF-8 included.
    static QUrl urlFor(const PageFolder &folder, const QString &localPath);
    // The local path an address of the scheme stands for.
    static QString localPathOf(const QUrl &url);
    // The address of a worker's script, marked to be served after the
    // page's fetch(), and whether an address is so marked.
    static QUrl workerScriptUrl(const QUrl &url);
    static bool isWorkerScript(const QUrl &url);
    // The page's address as anything but the view's own load reads it, and
    // whether an address is so marked.
    static QUrl ownTextUrl(const QUrl &url);
    static bool isOwnTextUrl(const QUrl &url);

    // The page shown from now on: bytes served from memory as the page at
    // path, never read from disk, and the files of its folder beside it.
    // An address of the page marked ownTextUrl gets ownText, when it is not
    // null, in place of bytes.
    void setPage(const PageFolder &folder, const QString &path, const QByteArray &type,
                 const QByteArray &bytes, const QByteArray &ownText = {})
    {
        m_folder = folder;
        m_pagePath = path;
        m_pageType = type;
        m_pageBytes = bytes;
        m_ownText = ownText;
    }
    // Bytes served for the file at path in place of its own; null: the file.
    void setFileText(const QString &path, const QByteArray &bytes)
    {
        if (bytes.isNull())
            m_texts.remove(path);
        else
            m_texts.insert(path, bytes);
    }
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    PageFolder m_folder;
    QString m_pagePath;
    QByteArray m_pageType;
    QByteArray m_pageBytes;
    QByteArray m_ownText;
    QHash<QString, QByteArray> m_texts;
};

} // namespace corvane
