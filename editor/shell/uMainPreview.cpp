// The main window's preview tabs and printing.
#include "editor/shell/uMain.h"

namespace corvane {

void TfrmMain::PageControl1Change(int /*index*/)
{
}

void TfrmMain::Print1Click()
{
}

void TfrmMain::PrintSetup1Click()
{
}

} // namespace corvane
