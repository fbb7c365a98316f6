// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's page check: Tidy's findings in a list below the editor,
// each a double click away from its place in the source.
#include "editor/shell/uMain.h"

#include "editor/base/EditorText.h"
#include "editor/check/PageCheck.h"
#include "editor/check/PageCheckPanel.h"
#include "widgets/UiSeams.h"

#include <Qsci/qsciscintilla.h>

#include <QTabWidget>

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
            m_pages->setCurrentIndex(0); // the caret is only seen on "Source"
            m_editor->setCursorPosition(line - 1, column - 1);
            m_editor->setFocus();
        });
        connect(m_pageCheck, &PageCheckPanel::dismissed, this, [this] { m_editor->setFocus(); });
    }
    // The editor's own bytes, not the file's: the findings point into them.
    m_pageCheck->showFindings(checkPage(editortext::bytes(m_editor)));
}

} // namespace corvane
