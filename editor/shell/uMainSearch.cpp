// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's editor settings, search, replace and go to line.
#include "editor/shell/uMain.h"

#include "editor/document/EditorSetup.h"
#include "editor/search/SearchRun.h"
#include "editor/search/uGotoLine.h"

#include <QMenuBar>
#include <QTabWidget>

namespace corvane {

void TfrmMain::configureEditor()
{
    applyEditorLook(m_editor);
    // The editor owns its gutter and key map.
    new LineNumberGutter(m_editor);
    new EditorKeys(m_editor, menuBar());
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
