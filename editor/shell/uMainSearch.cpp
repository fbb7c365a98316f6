// The main window's editor settings, search, replace and go to line.
#include "editor/shell/uMain.h"

#include "editor/search/EditorSearch.h"
#include "editor/search/dlgConfirmReplace.h"
#include "editor/search/dlgReplaceText.h"
#include "editor/search/dlgSearchText.h"
#include "editor/search/uGotoLine.h"
#include "editor/shell/EditorSetup.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>

#include <memory>

namespace corvane {

namespace {
using Sci = QsciScintillaBase;
}

void TfrmMain::configureEditor()
{
    applyEditorLook(m_editor);
    m_gutter = new LineNumberGutter(m_editor);
    m_editorKeys = new EditorKeys(m_editor, menuBar());
}

// ---- Search menu --------------------------------------------------------

void TfrmMain::Find1Click()
{
    if (m_pageControl1->currentIndex() != 0) {
        previewFind();
        return;
    }
    ShowEditorSearchDialog(false);
}

void TfrmMain::Find2Click()
{
    RunEditorSearch(false, false);
}

void TfrmMain::Find3Click()
{
    RunEditorSearch(false, true);
}

void TfrmMain::Replace1Click()
{
    ShowEditorSearchDialog(true);
}

void TfrmMain::ShowEditorSearchDialog(bool replace)
{
    std::unique_ptr<TTextSearchDialog> dialog;
    if (replace)
        dialog = std::make_unique<TTextReplaceDialog>(this);
    else
        dialog = std::make_unique<TTextSearchDialog>(this);
    dialog->fill(m_searchState);
    if (dialog->exec() != QDialog::Accepted)
        return;
    dialog->readInto(m_searchState);
    m_resumeAtCaret = m_searchState.FromCaret;
    dialog.reset();
    if (!m_searchState.LastSearch.isEmpty()) {
        RunEditorSearch(replace, m_searchState.Backward);
        m_resumeAtCaret = true;
    }
}

void TfrmMain::RunEditorSearch(bool replace, bool backwards)
{
    // The question dialog lives for this run only, whichever way it ends.
    struct ConfirmDialogScope
    {
        QPointer<TConfirmReplaceDialog> &dialog;
        ~ConfirmDialogScope() { delete dialog.data(); }
    } scope{m_confirmReplace};

    const search::EditorSearchOptions options
        = search::buildOptions(m_searchState, m_resumeAtCaret, replace, backwards);
    const int found = search::searchReplace(
        m_editor, m_searchState.LastSearch.toUtf8(), m_searchState.LastReplace.toUtf8(), options,
        [this](const search::ReplaceQuestion &q) {
            // Replacing a text by the same bytes changes nothing: no question.
            if (q.search == q.replace)
                return search::ReplaceAction::Skip;
            search::ReplaceAction action = search::ReplaceAction::Cancel;
            editorReplaceText(m_editor, QString::fromUtf8(q.search), QString::fromUtf8(q.replace),
                              q.line, q.column, action);
            return action;
        });
    if (found == 0) {
        QApplication::beep();
        search::collapseSelection(m_editor, backwards);
    }
}

void TfrmMain::editorReplaceText(QObject *, const QString &ASearch, const QString &AReplace, int Line,
                                 int Column, search::ReplaceAction &Action)
{
    if (ASearch == AReplace) {
        Action = search::ReplaceAction::Skip;
        return;
    }
    const long lineStart = m_editor->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(Line - 1));
    const long pos = m_editor->SendScintilla(Sci::SCI_POSITIONRELATIVE, static_cast<unsigned long>(lineStart),
                                             static_cast<long>(Column - 1));
    const QPoint inEditor(static_cast<int>(m_editor->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, pos)),
                          static_cast<int>(m_editor->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, pos)));
    const QPoint match = m_editor->viewport()->mapToGlobal(inEditor);
    const int lineHeight = static_cast<int>(
        m_editor->SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(Line - 1)));
    const QRect reference(mapToGlobal(QPoint(0, 0)), size());

    // Not owned by the main window: the run deletes it when it ends.
    if (!m_confirmReplace)
        m_confirmReplace = new TConfirmReplaceDialog(nullptr);
    m_confirmReplace->PlaceNearMatch(reference, match.x(), match.y(), match.y() + lineHeight, ASearch);
    Action = TConfirmReplaceDialog::answerFor(m_confirmReplace->exec());
}

// ---- Go to line ---------------------------------------------------------

void TfrmMain::GoTo1Click()
{
    // Whatever goes wrong here is dropped without a message; the caret simply
    // stays where it was.
    try {
        TfrmGoto dialog(this);
        const long lineCount = m_editor->SendScintilla(Sci::SCI_GETLINECOUNT);
        const long caret = m_editor->SendScintilla(Sci::SCI_GETCURRENTPOS);
        const long caretLine = m_editor->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
        dialog.seLine->setMaximum(static_cast<int>(std::max(0L, lineCount - 1)));
        dialog.seLine->setValue(static_cast<int>(caretLine));
        if (dialog.exec() != QDialog::Accepted)
            return;
        const int value = dialog.seLine->typedValue();

        // The caret keeps its column as on a vertical move, on an existing line.
        const long line = std::clamp<long>(value, 0, lineCount - 1);
        const long column = m_editor->SendScintilla(Sci::SCI_GETCOLUMN, static_cast<unsigned long>(caret));
        const long pos = m_editor->SendScintilla(Sci::SCI_FINDCOLUMN, static_cast<unsigned long>(line), column);
        m_editor->SendScintilla(Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(pos));

        // Scroll no more than needed to show the caret.
        const long first = m_editor->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
        const long onScreen = std::max(1L, m_editor->SendScintilla(Sci::SCI_LINESONSCREEN));
        const long visibleLine = m_editor->SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(line));
        if (visibleLine < first)
            m_editor->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(visibleLine));
        else if (visibleLine > first + onScreen - 1)
            m_editor->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(visibleLine - onScreen + 1));
        // Horizontally the caret goes to the nearest visible column; then the
        // editor's usual caret policy comes back.
        m_editor->SendScintilla(Sci::SCI_SETXCARETPOLICY, static_cast<unsigned long>(Sci::CARET_EVEN), 0L);
        m_editor->SendScintilla(Sci::SCI_SCROLLCARET);
        m_editor->SendScintilla(Sci::SCI_SETXCARETPOLICY, static_cast<unsigned long>(Sci::CARET_SLOP | Sci::CARET_EVEN), 50L);
    } catch (...) {
    }
}

} // namespace corvane
