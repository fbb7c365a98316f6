// The main window's converter entries.
#include "editor/shell/uMain.h"

#include "editor/convert/uTxtConvert.h"

namespace corvane {

// ---- text to HTML ----

void TfrmMain::mnuPlaintagClick()
{
    guarded([this] {
        TfrmPlaintag window(this);
        window.exec();
    });
}

// ---- separates the two converters ----

// ---- RTF to HTML ----

void TfrmMain::mnuRTFToHTMClick()
{
}

} // namespace corvane
