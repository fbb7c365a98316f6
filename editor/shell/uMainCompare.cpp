// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file compare entry.
#include "editor/shell/uMain.h"

#include "editor/compare/uFileCompare.h"

namespace corvane {

void TfrmMain::mnuCompareClick()
{
    TfrmFileCompare window(this);
    window.exec();
}

} // namespace corvane
