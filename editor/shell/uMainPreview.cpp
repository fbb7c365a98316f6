// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's preview tabs and printing: the tabs hand over to the
// preview pane; the source prints from here.
#include "editor/shell/uMain.h"

#include "common/uFileUtils.h"
#include "editor/base/EditorText.h"
#include "editor/pages/PrintSource.h"
#include "editor/pages/PrinterSeams.h"
#include "editor/shell/LivePreview.h"
#include "editor/shell/PreviewPane.h"
#include "widgets/UiSeams.h"

#include <Qsci/qsciscintilla.h>

#include <QPrinter>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>

namespace corvane {

// ---- Preview ------------------------------------------------------------

void TfrmMain::PageControl1Change(int /*index*/)
{
    m_preview->hideFind();
    QWidget *page = m_pages->currentWidget();
    // A page left behind runs nothing: whatever its script does ends here.
    if (page != m_preview)
        m_preview->stopWebPage();
    if (m_document->fileName().isEmpty())
        return;
    if (page == m_preview || page == m_preview->internalViewer()) {
        const auto kind = page == m_preview ? PreviewPane::Page::Web : PreviewPane::Page::Internal;
        m_preview->show(kind, m_document->fileName(), m_document->pageBytes());
    } else {
        m_preview->deletePreviewFile(m_document->fileName());
    }
}

void TfrmMain::mnuLivePreviewClick(bool checked)
{
    if (!checked && m_livePreview->isActive())
        m_sourceSizes = m_splSource->sizes();
    m_livePreview->setActive(checked);
    if (!checked)
        return;
    if (m_sourceSizes.size() == 2 && m_sourceSizes[0] > 0 && m_sourceSizes[1] > 0) {
        m_splSource->setSizes(m_sourceSizes);
    } else {
        // Half the page each, the first time.
        const int half = m_splSource->width() / 2;
        m_splSource->setSizes({half, m_splSource->width() - half});
    }
}

void TfrmMain::previewFind()
{
    QWidget *page = m_pages->currentWidget();
    if (page == m_preview)
        m_preview->find(PreviewPane::Page::Web);
    else if (page == m_preview->internalViewer())
        m_preview->find(PreviewPane::Page::Internal);
}

// ---- Printing -----------------------------------------------------------

QPrinter &TfrmMain::printer()
{
    // Created at the first use: asking the system for its printers takes time.
    if (!m_printer)
        m_printer = printing::newPrinter();
    QPrinter &target = *m_printer;
    const QString &name = m_document->fileName();
    target.setDocName(fileNamePart(name));
    // Without a printer each document prints into a PDF beside it, named
    // after it, unless the user chose another file for it.
    if (target.outputFormat() == QPrinter::PdfFormat)
        target.setOutputFileName(m_printFiles.value(name, printing::defaultPdfFile(name)));
    return target;
}

void TfrmMain::rememberPrintFile()
{
    const QString &name = m_document->fileName();
    const QString chosen = m_printer->outputFileName();
    if (m_printer->outputFormat() != QPrinter::PdfFormat || chosen == printing::defaultPdfFile(name))
        m_printFiles.remove(name);
    else
        m_printFiles.insert(name, chosen);
}

void TfrmMain::Print1Click()
{
    if (m_preview->isPrinting())
        return; // the printer is still busy with the page
    QPrinter &target = printer();
    if (!printing::showDialog(this, target, printing::DialogKind::Print))
        return;
    rememberPrintFile();
    if (!printing::canPrint(target)) {
        ui::showPlainMessage(this, printing::noPrinterText());
        return;
    }
    if (m_pages->currentWidget() == m_preview)
        m_preview->print(m_printer);
    else
        PrintSource();
}

void TfrmMain::PrintSource()
{
    printStyledSource(styledSourceOf(m_editor), printer(), fileNamePart(m_document->fileName()));
}

void TfrmMain::PrintSetup1Click()
{
    if (m_preview->isPrinting())
        return;
    QPrinter &target = printer();
    if (!printing::canPrint(target)) {
        ui::showPlainMessage(this, printing::noPrinterText());
        return;
    }
    printing::showDialog(this, target, printing::DialogKind::PageSetup);
}

} // namespace corvane
