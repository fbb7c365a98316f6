// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace corvane {

// Makes the preview's scheme known to the web engine. Call it before the
// first page is made (the engine takes no schemes once it has started).
void registerPreviewScheme();
bool previewSchemeRegistered();

// The web engine takes a ".~htm" file for plain text. Pages too large to hand
// over inline are read through this scheme instead: the preview file as HTML,
// every other local file (style sheets, scripts, pictures beside it) with the
// type its name gives.
class PreviewSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    static constexpr char Scheme[] = "corvane-preview";

    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // Carries the path's exact bytes, names that are not UTF-8 included.
    static QUrl urlFor(const QString &localPath);
    // The local path an address of the scheme stands for.
    static QString localPathOf(const QUrl &url);
    // The preview file and its type, "text/html" with its character set.
    void setHtmlFile(const QString &path, const QByteArray &type)
    {
        m_htmlFile = path;
        m_htmlType = type;
    }
    // A page served from memory at that path, never read from disk: the live
    // view's text. Without local files nothing else is served, so a page of
    // an untitled document has no folder to reach into.
    void setMemoryPage(const QString &path, const QByteArray &type, const QByteArray &bytes,
                       bool localFiles = true)
    {
        m_memoryPath = path;
        m_memoryType = type;
        m_memoryBytes = bytes;
        m_localFiles = localFiles;
    }
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    QString m_htmlFile;
    QByteArray m_htmlType;
    QString m_memoryPath;
    QByteArray m_memoryType;
    QByteArray m_memoryBytes;
    bool m_localFiles = true;
};

} // namespace corvane
