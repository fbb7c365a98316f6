// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's entry for checking a whole site.
#include "editor/shell/uMain.h"

#include "editor/document/Document.h"
#include "editor/site/uCheckSite.h"

#include <QFileInfo>

namespace corvane {

void TfrmMain::mnuCheckSiteClick()
{
    TfrmCheckSite window(*this, this);
    if (!m_document->fileName().isEmpty())
        window.setFolder(QFileInfo(m_document->fileName()).absolutePath());
    window.exec();
}

} // namespace corvane
