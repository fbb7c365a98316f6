// The main window's editor settings, search, replace and go to line.
#include "editor/shell/uMain.h"

#include <Qsci/qsciscintilla.h>

namespace corvane {

void TfrmMain::configureEditor()
{
    m_editor->setMarginLineNumbers(0, true);
    m_editor->setMarginWidth(0, QStringLiteral("00000"));
}

void TfrmMain::Find1Click()
{
}

void TfrmMain::Find2Click()
{
}

void TfrmMain::Find3Click()
{
}

void TfrmMain::Replace1Click()
{
}

void TfrmMain::GoTo1Click()
{
}

} // namespace corvane
