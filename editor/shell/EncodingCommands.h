// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace corvane {

class Document;

// How the document in front holds its text: the status panel that shows its
// encoding and line break, File > Reopen with Encoding (the same bytes read
// another way) and File > Convert To (the one command that changes the
// bytes, one undo step), and the word when a character the page's code page
// lacks was taken out of an insertion.
class EncodingCommands : public QObject
{
    Q_OBJECT

public:
    // The submenus go into fileMenu before `before`; panel shows the state.
    EncodingCommands(QMenu *fileMenu, QAction *before, QLabel *panel, QWidget *window);

    // The document in front; null for none.
    void setDocument(Document *document);

signals:
    // A character the page's code page lacks was taken out: the window tells
    // it without a message box, which would take the keys typed next.
    void insertRefused(const QString &message);

private:
    void showState();
    void reopenAs(int kind);
    void convertTo(int kind);

    QPointer<QWidget> m_window;
    QPointer<QLabel> m_panel;
    QMenu *m_reopen = nullptr;
    QMenu *m_convert = nullptr;
    QPointer<Document> m_document;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace corvane
