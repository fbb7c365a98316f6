// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of local files: the Manager's "&Local" panel and the
// File Browser window.
#include "editor/shell/uMain.h"

#include "editor/base/AppPaths.h"
#include "editor/browser/uBrowser.h"
#include "editor/files/LocalFilePanel.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace corvane {

void TfrmMain::setUpLocalFiles()
{
    auto *tsLocal = m_pageControl3->findChild<QWidget *>(QStringLiteral("tsLocal"));
    m_localFiles = new LocalFilePanel(*this, tsLocal);
    auto *layout = new QVBoxLayout(tsLocal);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_localFiles);
    m_pageControl3->setCurrentWidget(tsLocal);
    guarded([this] { m_localFiles->setFolder(programFolder()); });
}

void TfrmMain::mnuBrowserClick()
{
    printer(); // the browser prints where the main window does
    TfrmBrowser frmBrowser(*this, m_printer, this);
    frmBrowser.exec();
}

} // namespace corvane
