// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's page check: Tidy's findings in a list below the editor,
// each a double click away from its place in the source.
#include "editor/shell/uMain.h"

#include "common/HtmlEncoding.h"
#include "editor/base/EditorText.h"
#include "editor/base/SciCalls.h"
#include "editor/check/PageCheckPanel.h"
#include "editor/document/Document.h"
#include "widgets/UiSeams.h"

#include <Qsci/qsciscintilla.h>

#include <QTabWidget>

#include <algorithm>

namespace corvane {

void TfrmMain::mnuCheckPageClick()
{
    if (m_document->highlighter() != Highlighter::Html) {
        ui::showPlainMessage(this, tr("The page check is for HTML documents only."));
        return;
    }
    if (!m_pageCheck) {
        m_pageCheck = new PageCheckPanel(this);
        addDockWidget(Qt::BottomDockWidgetArea, m_pageCheck);
        connect(m_pageCheck, &PageCheckPanel::findingActivated, this, [this](int line, int column) {
            if (m_pageCheck->owner() != m_document)
                return;                  // made for a text no longer in front
            m_pages->setCurrentIndex(0); // the caret is only seen on "Source"
            // A line past the text (edits since, a broken helper) is the
            // last line, a column past its line that line's end; the editor
            // counts an index a character at a time, so never more than the
            // line holds.
            const int row = std::min(line - 1, std::max(0, m_editor->lines() - 1));
            const long start = sci(m_editor, QsciScintilla::SCI_POSITIONFROMLINE, row);
            const long end = sci(m_editor, QsciScintilla::SCI_GETLINEENDPOSITION, row);
            const int index = int(std::min<long>(column - 1, end - start));
            sci(m_editor, QsciScintilla::SCI_GOTOPOS,
                std::min<long>(m_editor->positionFromLineIndex(row, index), end));
            m_editor->setFocus();
        });
        connect(m_pageCheck, &PageCheckPanel::dismissed, this, [this] { m_editor->setFocus(); });
        connect(m_pageCheck, &PageCheckPanel::failed, this,
                [this](const QString &message) { ui::showPlainMessage(this, message); });
    }
    // The editor's own bytes, not the file's: the findings point into them,
    // until another text takes the document's place (New, Open in
    // one-document mode, Reload).
    // A text read in another encoding is held in UTF-8 whatever its page
    // declares: the check is told so by the declaration itself, rewritten
    // in as many bytes, so every finding keeps its place.
    QByteArray text = editortext::bytes(m_editor).toByteArray();
    if (m_document->encoding().kind != TextEncoding::Bytes) {
        const auto [at, length] = declaredCharsetSpan(text);
        const bool quoted =
            at >= 0 && at + length < text.size() && (text[at + length] == '"' || text[at + length] == '\'');
        const qsizetype room = length + (quoted ? 1 : 0);
        const QByteArray utf8 = quoted ? QByteArray("utf-8") + text[at + length] : QByteArray("utf-8");
        if (at >= 0 && room >= utf8.size())
            text.replace(at, room, utf8 + QByteArray(room - utf8.size(), ' '));
    }
    m_pageCheck->check(std::move(text), m_document, &Document::textReplaced);
}

} // namespace corvane
