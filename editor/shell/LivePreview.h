// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/shell/PageMarks.h"
#include "editor/shell/PageWatchdog.h"

#include "common/RegularFile.h"

#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

namespace corvane {

class Document;
class LocalPage;

// The rendered page beside the source. It shows the editor's text, never the
// file, a moment after typing stops; the text is served from memory at the
// document's own address, so what lies beside the file (style sheets,
// pictures, scripts) loads as it would for the saved page. While it is off
// nothing of it runs: no web engine until it is first turned on, no timer,
// no page. The page's script never opens a box here, and a render that does
// not finish in time is stopped. The element the caret is in is outlined in
// the page, and a Ctrl+click on the page puts the caret on the start tag of
// the element clicked. A style sheet the page links is applied anew, the
// page not reloaded, when it changes on disk or in another tab; a style
// sheet in front keeps the last page that links it.
class LivePreview : public QWidget
{
    Q_OBJECT

public:
    // How long typing must pause before the page is rendered again.
    static constexpr int Delay = 300;
    // The largest page rendered at each pause, in bytes: larger ones take
    // the engine minutes each time.
    static constexpr qsizetype LargestPage = 16 * 1024 * 1024;

    LivePreview(Document *document, QWidget *parent = nullptr);
    ~LivePreview() override;

    void setActive(bool active);
    // Shows that document's text from now on; it must outlive this or be
    // replaced first.
    void setDocument(Document *document);
    bool isActive() const { return m_active; }

    // Null until the preview is first turned on.
    QWidget *view() const { return m_viewWidget; }
    const QTimer &timer() const { return m_timer; }
    // Renders handed to the engine so far.
    int renderCount() const { return m_renders; }
    // The line above the page that tells what the page's script asked or
    // that it was stopped; hidden while there is nothing to tell.
    QLabel *notice() const { return m_notice; }
    // Tests shorten the render limit here.
    void setRenderLimit(int milliseconds) { m_watchdog.setLimit(milliseconds); }

    // How the preview finds the open document of a file: a style sheet the
    // page links that is edited in another tab is shown as edited.
    void setDocumentLookup(std::function<Document *(const QString &path)> lookup)
    {
        m_lookup = std::move(lookup);
    }
    // The style sheets of the page shown, by their paths.
    QStringList styleSheets() const;

    // Where the page of a document is served: the document's own path, so
    // relative addresses resolve in its folder; a page of its own for an
    // untitled document.
    static QString pagePath(const QString &documentPath);

signals:
    // A render has loaded, scrolled back to where the reader was; false
    // when it failed or was stopped.
    void rendered(bool ok);
    // The page has outlined the element at the caret (its number in the
    // source), or taken the outline away (-1, or an element it no longer holds).
    void elementOutlined(int element, bool shown);

private:
    void createView();
    void link();
    void unlink();
    void editorUpdated(int updated);
    void textChanged();
    void render();
    void loadFinished(bool ok);
    void finishRender(bool ok);
    void renderCaught();
    void rendererLost(bool launchFailed);
    void dropPage();
    void showNotice(const QString &text);
    void caretMoved(long caret, int line);
    void outline(int element);
    int elementAtCaret() const;
    void ctrlClicked(QPoint point);
    void scrollToFraction(double fraction);
    void findStyleSheets(const QByteArray &text, const QString &path);
    void checkStyleSheets();
    bool keepsPageFor(Document *styleSheet);

    Document *m_document;
    QTimer m_timer;
    PageWatchdog m_watchdog; // times the first of the unfinished renders
    QLabel *m_notice = nullptr;
    LocalPage *m_view = nullptr;                  // from the web plugin, at the first render
    QPointer<QWidget> m_viewWidget;               // the same view; owned here
    QList<QMetaObject::Connection> m_editorLinks; // only while on
    bool m_active = false;
    bool m_loading = false; // a render has not finished yet
    bool m_shown = false;   // the page holds, or is loading, m_shownPath and m_shownText
    QString m_shownPath;
    QByteArray m_shownText;
    QByteArray m_watchedText; // the render the watchdog times, the first of those unfinished
    QString m_watchedPath;
    bool m_freshPage = true;    // no render went into the view's page yet
    bool m_watchedFresh = true; // the watched render started the page
    QByteArray m_lostText;      // the text whose renderer ended by itself last
    QString m_lostPath;
    QPointF m_scroll; // the reader's place, put back after each render
    int m_caretLine = -1;
    int m_renders = 0;
    PageMarks m_marks;   // of the text shown
    int m_outlined = -1; // the element outlined in the page
    // The style sheets the page links: each as last served, a document's
    // text or the file as it was then.
    struct Sheet
    {
        QString path;
        FileStamp disk;
        QByteArray served; // null: the file
    };
    std::vector<Sheet> m_sheets;
    QTimer m_sheetTimer;
    std::function<Document *(const QString &)> m_lookup;
    // Pages shown lately with their style sheets, the newest last, so that a
    // style sheet in front keeps the last page that links it.
    struct ShownPage
    {
        QPointer<Document> document;
        QStringList sheets;
    };
    QList<ShownPage> m_recentPages;
    QPointer<Document> m_front; // the document in front, when it is not m_document
};

} // namespace corvane
