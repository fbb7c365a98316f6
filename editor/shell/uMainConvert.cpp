// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's converter entries.
#include "editor/shell/uMain.h"

#include "editor/convert/uRTFConv.h"
#include "editor/convert/uTxtConvert.h"

namespace corvane {

void TfrmMain::mnuPlaintagClick()
{
    TfrmPlaintag window(this);
    window.exec();
}

void TfrmMain::mnuRTFToHTMClick()
{
    TfrmRTFConvert form(this);
    form.exec();
}

} // namespace corvane
