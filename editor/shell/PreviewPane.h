// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/shell/PageWatchdog.h"
#include "editor/shell/PreviewFile.h"

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>
#include <memory>

class QLabel;
class QPrinter;

namespace corvane {

class LocalPage;
class PreviewFindBar;

// The rendered previews of the document. The pane itself is the
// "Preview (IE)" page, which holds the web view once the first web preview
// asks for it; the built-in viewer is a page of its own, which the window puts
// on its "Preview (Internal)" tab. Both show the preview file that the pane
// writes beside the document.
class PreviewPane : public QWidget
{
    Q_OBJECT

public:
    enum class Page { Web, Internal };

    explicit PreviewPane(QWidget *parent = nullptr);
    ~PreviewPane() override;

    using QWidget::show;
    // Writes the text as the document's preview file and shows that file on
    // the page. Errors are swallowed: the page keeps what it showed before.
    void show(Page page, const QString &documentPath, const QByteArray &text);
    // Ends the web page, whatever its script is doing: its tab was left.
    void stopWebPage();
    // The line above the web page that tells what the page's script asked,
    // or that it was stopped; hidden while there is nothing to tell. The
    // page's script never opens a box.
    QLabel *notice() const { return m_notice; }
    // Tests shorten the render limit here.
    void setRenderLimit(int milliseconds) { m_watchdog.setLimit(milliseconds); }
    // Deletes the preview file unless it is the document; errors are ignored.
    void deletePreviewFile(const QString &documentPath);
    // The file the last preview wrote; empty when there is none.
    QString previewFileName() const { return m_previewFileName; }

    // The "Preview (Internal)" page. The web view, once there, is the child
    // "IEWB" of the pane.
    QTextBrowser *internalViewer() const { return m_intWB; }

    // Opens the find bar on the page; nothing while that page shows nothing yet.
    void find(Page page);
    void hideFind();

    // Prints the web page through its own print dialog, on its own time.
    // Nothing happens when no page is shown or the dialog is cancelled.
    void print(const std::shared_ptr<QPrinter> &printer);
    bool isPrinting() const { return m_printing; }

private:
    void createWebView();
    void showWeb(const QString &path, const QByteArray &text);
    void showInternal(const QString &path);
    void configureInternalViewer();
    void runFind(const QString &text, bool backward, bool matchCase);
    void webLoaded(bool ok);
    void webCaught();
    void showNotice(const QString &text);

    PreviewFile m_previewFile;
    QString m_previewFileName;
    QPointer<QTextBrowser> m_intWB; // the window's tab widget may own it
    LocalPage *m_ieWB = nullptr;    // from the web plugin, at the first web preview
    QPointer<QWidget> m_ieWBWidget; // the same view; the pane owns it
    QPointer<PreviewFindBar> m_findBar;
    QPointer<QWidget> m_findPage;
    QLabel *m_notice = nullptr;
    PageWatchdog m_watchdog;
    bool m_loading = false;
    bool m_intWBConfigured = false;
    bool m_printing = false;
};

} // namespace corvane
