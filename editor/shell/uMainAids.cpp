// The main window's side of the authoring aids: shortcut bars, snippets,
// special characters and meta tags.
#include "editor/shell/uMain.h"

namespace corvane {

void TfrmMain::setUpAids()
{
}

void TfrmMain::mnuCharsClick()
{
}

void TfrmMain::mnuMetaClick()
{
}

} // namespace corvane
