// The main window's converter entries.
#include "editor/shell/uMain.h"

namespace corvane {

// ---- text to HTML ----

void TfrmMain::mnuPlaintagClick()
{
}

// ---- separates the two converters ----

// ---- RTF to HTML ----

void TfrmMain::mnuRTFToHTMClick()
{
}

} // namespace corvane
