// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/search/EditorSearch.h"

#include <QObject>
#include <QPointer>

class QWidget;
class QsciScintilla;

namespace corvane {

class TConfirmReplaceDialog;

// The Search menu's runs on one editor: the search kept between uses, where
// the next run starts, the search and replace dialogs and the question asked
// about each match. The dialogs belong to window, and the question is placed
// against its client area.
class SearchRun : public QObject
{
    Q_OBJECT

public:
    SearchRun(QsciScintilla *editor, QWidget *window);
    ~SearchRun() override;

    // Runs on that editor from now on; the kept search stays.
    void setEditor(QsciScintilla *editor) { m_editor = editor; }

    const EditorSearchState &state() const { return m_state; }
    // False until a dialog's search has run: the first search covers the
    // whole text unless "from caret" was ticked.
    bool resumeAtCaret() const { return m_resumeAtCaret; }

    // Asks for the search (or replace) in its dialog and, on OK, runs it.
    void ShowEditorSearchDialog(bool replace);
    // Runs the kept search once more; Find Next and Find Last never replace.
    void RunEditorSearch(bool replace, bool backwards);
    void findNext() { RunEditorSearch(false, false); }
    void findLast() { RunEditorSearch(false, true); }

private:
    // The question asked about each match of a replace run.
    search::ReplaceAction askAboutMatch(const search::ReplaceQuestion &match);

    QsciScintilla *m_editor;
    QPointer<QWidget> m_window;
    EditorSearchState m_state;
    bool m_resumeAtCaret = false;
    QPointer<TConfirmReplaceDialog> m_confirmReplace; // lives for one replace run
};

} // namespace corvane
