// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace corvane {

class Document;
class LocalPage;

// The rendered page beside the source. It shows the editor's text, never the
// file, a moment after typing stops; the text is served from memory at the
// document's own address, so what lies beside the file (style sheets,
// pictures, scripts) loads as it would for the saved page. While it is off
// nothing of it runs: no web engine until it is first turned on, no timer.
class LivePreview : public QWidget
{
    Q_OBJECT

public:
    // How long typing must pause before the page is rendered again.
    static constexpr int Delay = 300;

    LivePreview(Document *document, QWidget *parent = nullptr);
    ~LivePreview() override;

    void setActive(bool active);
    bool isActive() const { return m_active; }

    // Null until the preview is first turned on.
    QWidget *view() const { return m_viewWidget; }
    const QTimer &timer() const { return m_timer; }
    // Renders handed to the engine so far.
    int renderCount() const { return m_renders; }

    // Where the page of a document is served: the document's own path, so
    // relative addresses resolve in its folder; a page of its own for an
    // untitled document.
    static QString pagePath(const QString &documentPath);

signals:
    // A render has loaded, scrolled back to where the reader was.
    void rendered(bool ok);

private:
    void createView();
    void editorUpdated(int updated);
    void textChanged();
    void render();
    void loadFinished(bool ok);
    void caretMoved(int line);
    void scrollToFraction(double fraction);

    Document *m_document;
    QTimer m_timer;
    LocalPage *m_view = nullptr;                  // from the web plugin, at the first render
    QPointer<QWidget> m_viewWidget;               // the same view; owned here
    QList<QMetaObject::Connection> m_editorLinks; // only while on
    bool m_active = false;
    bool m_loading = false;
    QString m_shownPath; // what the page shows
    QByteArray m_shownText;
    QPointF m_scroll; // the reader's place, put back after each render
    int m_caretLine = -1;
    int m_renders = 0;
};

} // namespace corvane
