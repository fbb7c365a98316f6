// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's entries for finding and replacing across folders.
#include "editor/shell/uMain.h"

#include "editor/folders/uFindInFiles.h"
#include "editor/folders/uReplaceInFiles.h"

namespace corvane {

void TfrmMain::mnuFindInFilesClick()
{
    TfrmFindInFiles window(*this, this);
    window.exec();
}

void TfrmMain::mnuReplaceInFilesClick()
{
    TfrmReplaceInFiles window(this);
    window.exec();
}

} // namespace corvane
