// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/SearchRun.h"

#include "editor/base/SciCalls.h"

#include "editor/search/dlgConfirmReplace.h"
#include "editor/search/dlgReplaceText.h"
#include "editor/search/dlgSearchText.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QWidget>

#include <memory>

namespace corvane {

namespace {
using Sci = QsciScintillaBase;
}

// Carries a search or replace from its dialog to the editor and keeps the criteria for later runs.
// ShowEditorSearchDialog fills a dialog from m_state, reads it back on OK and hands over to
// RunEditorSearch, which turns the state into option bits for searchReplace. When that run asks
// about a match, it calls back into askAboutMatch, which shows the question dialog and returns the
// answer. m_resumeAtCaret links the runs by telling the next one where to start.
SearchRun::SearchRun(QsciScintilla *editor, QWidget *window)
    : QObject(window)
    , m_editor(editor)
    , m_window(window)
{
}

SearchRun::~SearchRun()
{
    // The question dialog has no parent to delete it. After a finished run the pointer is already
    // null, and this does nothing.
    delete m_confirmReplace.data();
}

void SearchRun::ShowEditorSearchDialog(bool replace)
{
    std::unique_ptr<TTextSearchDialog> dialog;
    if (replace)
        dialog = std::make_unique<TTextReplaceDialog>(m_window);
    else
        dialog = std::make_unique<TTextSearchDialog>(m_window);
    dialog->fill(m_state);
    if (dialog->exec() != QDialog::Accepted)
        return;
    dialog->readInto(m_state);
    // The dialog's run starts at the caret only if that was ticked. Once it has run, the flag is
    // set, so that a repeated search goes on from the caret instead of covering the whole text
    // again.
    m_resumeAtCaret = m_state.FromCaret;
    dialog.reset();
    if (!m_state.LastSearch.isEmpty()) {
        RunEditorSearch(replace, m_state.Backward);
        m_resumeAtCaret = true;
    }
}

void SearchRun::RunEditorSearch(bool replace, bool backwards)
{
    // The question dialog lives for this run only, whichever way it ends.
    struct ConfirmDialogScope
    {
        // A reference to the member, not a copy: the pointer is still null here, and the dialog is
        // created later, during the run.
        QPointer<TConfirmReplaceDialog> &dialog;
        // Also runs when searchReplace throws. The QPointer then clears itself, so the next run
        // creates a new dialog.
        ~ConfirmDialogScope() { delete dialog.data(); }
    } scope{m_confirmReplace};

    const search::EditorSearchOptions options =
        search::buildOptions(m_state, m_resumeAtCaret, replace, backwards);
    const int found = search::searchReplace(
        m_editor, m_state.LastSearch.toUtf8(), m_state.LastReplace.toUtf8(), options,
        [this](const search::ReplaceQuestion &q) { return askAboutMatch(q); }, m_state.RegularExpression);
    if (found == 0) {
        QApplication::beep();
        search::collapseSelection(m_editor, backwards);
    }
}

search::ReplaceAction SearchRun::askAboutMatch(const search::ReplaceQuestion &match)
{
    // Replacing a text by the same bytes changes nothing: no question.
    if (match.search == match.replace)
        return search::ReplaceAction::Skip;
    const long lineStart = sci(m_editor, Sci::SCI_POSITIONFROMLINE, match.line - 1);
    // Columns count characters but editor positions count bytes, so the step from the line start
    // is made in characters: in UTF-8 "aéb", the b has column 3 and lies 3 bytes in, not 2.
    const long pos = sci(m_editor, Sci::SCI_POSITIONRELATIVE, lineStart, static_cast<long>(match.column - 1));
    const QPoint inEditor(static_cast<int>(sci(m_editor, Sci::SCI_POINTXFROMPOSITION, 0, pos)),
                          static_cast<int>(sci(m_editor, Sci::SCI_POINTYFROMPOSITION, 0, pos)));
    const QPoint at = m_editor->viewport()->mapToGlobal(inEditor);
    const int lineHeight = static_cast<int>(sci(m_editor, Sci::SCI_TEXTHEIGHT, match.line - 1));
    QWidget *window = m_window ? m_window.data() : m_editor->window();
    const QRect reference(window->mapToGlobal(QPoint(0, 0)), window->size());

    // Not owned by the window: the run deletes it when it ends.
    if (!m_confirmReplace)
        m_confirmReplace = new TConfirmReplaceDialog(nullptr);
    m_confirmReplace->PlaceNearMatch(reference, at.x(), at.y(), at.y() + lineHeight,
                                     QString::fromUtf8(match.search));
    // Has to follow PlaceNearMatch, which writes the plain question into the same label.
    if (match.regex)
        m_confirmReplace->setQuestion(search::regexConfirmationText(match));
    return TConfirmReplaceDialog::answerFor(m_confirmReplace->exec());
}

} // namespace corvane
