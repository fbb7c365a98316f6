// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/complete/CompletionContext.h"
#include "editor/complete/WebData.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QsciScintilla;

namespace corvane::complete {

// Completion while typing a page or a style sheet: after "<" the elements,
// in a start tag the attributes, in a quoted value the attribute's values,
// after "&" the entities, in CSS the properties and their keywords. The
// list is Scintilla's own; the description of the entry picked shows beside
// it. One per editor, its child, only while the option is on.
class HtmlCompletion : public QObject
{
    Q_OBJECT

public:
    explicit HtmlCompletion(QsciScintilla *editor);

    // Turns completion on or off for one editor.
    static void apply(QsciScintilla *editor, bool on);
    static HtmlCompletion *of(QsciScintilla *editor);

    // What the list now showing offers (empty while none shows).
    const QList<Entry> &entries() const { return m_entries; }
    ListKind kind() const { return m_context.kind; }
    QLabel *descriptionBox() const { return m_description; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void charAdded(int ch);
    bool stepOverQuote();
    void show(const CompletionContext &context);
    void selectionChanged(const char *selection);
    void chosen(const char *selection, int position);
    void listClosed();
    void placeDescription();

    QsciScintilla *m_editor;
    CompletionContext m_context;
    QList<Entry> m_entries;
    QLabel *m_description;
};

} // namespace corvane::complete
