// The main window's converter entries.
#include "editor/shell/uMain.h"

#include "editor/convert/uRTFConv.h"

namespace corvane {

// ---- text to HTML ----

void TfrmMain::mnuPlaintagClick()
{
}

// ---- separates the two converters ----

// ---- RTF to HTML ----

void TfrmMain::mnuRTFToHTMClick()
{
    TfrmRTFConvert form(this);
    form.exec();
}

} // namespace corvane
