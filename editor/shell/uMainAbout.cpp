// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's About entry.
#include "editor/about/uAbout.h"
#include "editor/aids/ProgramEnd.h"
#include "editor/shell/uMain.h"

namespace corvane {

void TfrmMain::About1Click()
{
    TfrmAbout form(this);
    form.setProgramEnd(&requestProgramEnd);
    form.exec();
}

} // namespace corvane
