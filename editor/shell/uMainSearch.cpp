// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's editor settings, search, replace and go to line.
#include "editor/shell/uMain.h"

#include "editor/search/SearchRun.h"
#include "editor/search/uGotoLine.h"

#include <QMenuBar>
#include <QTabWidget>

namespace corvane {

void TfrmMain::setUpSearch()
{
    // Each document's editor gets its look, gutter and key map as it is made;
    // the search runs on the current one.
    m_search = new SearchRun(m_editor, this);
}

// ---- Search menu --------------------------------------------------------

void TfrmMain::Find1Click()
{
    if (m_pages->currentIndex() != 0) {
        previewFind();
        return;
    }
    m_search->ShowEditorSearchDialog(false);
}

void TfrmMain::Find2Click()
{
    m_search->findNext();
}

void TfrmMain::Find3Click()
{
    m_search->findLast();
}

void TfrmMain::Replace1Click()
{
    m_search->ShowEditorSearchDialog(true);
}

void TfrmMain::GoTo1Click()
{
    GoToLine(m_editor, this);
}

} // namespace corvane
