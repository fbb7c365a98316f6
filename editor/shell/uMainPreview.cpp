// The main window's preview tabs and printing.
#include "editor/shell/uMain.h"

#include "common/uFileUtils.h"
#include "editor/base/EditorText.h"
#include "widgets/UiSeams.h"
#include "editor/shell/HtmlEncoding.h"
#include "editor/shell/InternalViewer.h"
#include "editor/shell/PagePrint.h"
#include "editor/shell/PreviewFindBar.h"
#include "editor/shell/PreviewScheme.h"
#include "editor/shell/PrintSource.h"
#include "editor/shell/PrinterSeams.h"

#include <Qsci/qsciscintilla.h>

#include <QPrinter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace corvane {

namespace {
const QString NoPrinterText = QStringLiteral("There is no default printer currently selected");
// Base64 makes four bytes of three; the engine's data addresses end at 2 MB.
constexpr qsizetype LargestInlinePage = (2 * 1024 * 1024 - 1024) / 4 * 3;
}

// ---- Preview ------------------------------------------------------------

QWidget *TfrmMain::createPreviewHost()
{
    // The web engine is costly to start; its view is created at the first preview.
    m_ieHost = new QWidget(this);
    m_ieHost->setObjectName(QStringLiteral("IEWBHost"));
    auto *layout = new QVBoxLayout(m_ieHost);
    layout->setContentsMargins(0, 0, 0, 0);
    return m_ieHost;
}

QTextBrowser *TfrmMain::createInternalViewer()
{
    auto *viewer = new InternalViewer(this);
    viewer->setObjectName(QStringLiteral("IntWB"));
    return viewer;
}

void TfrmMain::PageControl1Change(int /*index*/)
{
    if (m_findBar)
        m_findBar->hide();
    if (m_document->fileName().isEmpty())
        return;
    QWidget *page = m_pageControl1->currentWidget();
    try {
        if (page == m_ieHost || page == m_intWB) {
            const QByteArray text = m_document->fileBytes();
            m_previewFileName = m_previewFile.write(m_document->fileName(), text);
            if (page == m_ieHost)
                showWebPreview(m_previewFileName, text);
            else
                showInternalPreview(m_previewFileName);
        } else {
            deletePreviewFile();
        }
    } catch (const std::exception &) {
        // A preview is a convenience: when it cannot be written or shown the
        // tab keeps its earlier content and the document is untouched.
        m_previewFileName = m_previewFile.path();
    }
}

void TfrmMain::deletePreviewFile()
{
    m_previewFile.remove(m_document->fileName());
    m_previewFileName.clear();
}

void TfrmMain::showWebPreview(const QString &path, const QByteArray &text)
{
    if (!m_ieWB) {
        // Off the record: a preview leaves no cache or cookies behind.
        auto *profile = new QWebEngineProfile(this);
        profile->settings()->setDefaultTextEncoding(QStringLiteral("UTF-8"));
        m_ieWB = new QWebEngineView(m_ieHost);
        m_ieWB->setObjectName(QStringLiteral("IEWB"));
        m_previewScheme = new PreviewSchemeHandler(profile);
        profile->installUrlSchemeHandler(PreviewSchemeHandler::Scheme, m_previewScheme);
        m_ieWB->setPage(new QWebEnginePage(profile, m_ieWB));
        m_ieHost->layout()->addWidget(m_ieWB);
    }
    // The engine takes a ".~htm" file for plain text, so the page is handed
    // over as HTML with the preview file as its address: relative links,
    // style sheets, scripts and images resolve beside the document. The
    // engine passes content as a data address of at most 2 MB; a larger page
    // is read from the file through our own scheme, which serves it as HTML.
    // The character set is decided here, as for the internal viewer.
    const QByteArray type = "text/html;charset=" + htmlCharset(text);
    if (text.size() <= LargestInlinePage) {
        m_ieWB->setContent(text, QString::fromLatin1(type), QUrl::fromLocalFile(path));
    } else {
        m_previewScheme->setHtmlFile(path, type);
        m_ieWB->load(PreviewSchemeHandler::urlFor(path));
    }
}

void TfrmMain::configureInternalViewer()
{
    if (m_intWBConfigured)
        return;
    m_intWBConfigured = true;
    QPalette palette = m_intWB->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_intWB->setPalette(palette);
    QFont proportional(QStringLiteral("Times New Roman"));
    proportional.setStyleHint(QFont::Serif);
    m_intWB->setFont(proportional);
    m_intWB->document()->setDefaultFont(proportional);
    m_intWB->document()->setDefaultStyleSheet(
        QStringLiteral("pre, code, tt, kbd, samp { font-family: 'Courier New', monospace; }"));
    m_intWB->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_intWB->setLineWidth(1);
    m_intWB->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_intWB->setOpenExternalLinks(false);
    // No navigation history, whichever way a page arrives.
    connect(m_intWB, &QTextBrowser::historyChanged, m_intWB, [viewer = m_intWB] {
        if (viewer->isBackwardAvailable() || viewer->isForwardAvailable())
            viewer->clearHistory();
    });
}

void TfrmMain::showInternalPreview(const QString &path)
{
    configureInternalViewer();
    const QUrl url = QUrl::fromLocalFile(path);
    // The same address would only scroll; the file has new content.
    if (m_intWB->source() == url)
        m_intWB->reload();
    else
        m_intWB->setSource(url, QTextDocument::HtmlResource);
    m_intWB->clearHistory();
}

void TfrmMain::previewFind()
{
    QWidget *page = m_pageControl1->currentWidget();
    if (page == m_ieHost && !m_ieWB)
        return; // no page has been shown yet
    if (page != m_ieHost && page != m_intWB)
        return;
    if (!m_findBar) {
        m_findBar = new PreviewFindBar(page);
        connect(m_findBar, &PreviewFindBar::findRequested, this, &TfrmMain::runPreviewFind);
        connect(m_findBar, &PreviewFindBar::closed, this, [this] {
            if (m_ieWB)
                m_ieWB->findText(QString()); // clears the highlighted matches
        });
    }
    m_findBar->showOn(page);
}

void TfrmMain::runPreviewFind(const QString &text, bool backward, bool matchCase)
{
    QWidget *page = m_pageControl1->currentWidget();
    if (page == m_ieHost && m_ieWB) {
        QWebEnginePage::FindFlags flags;
        if (backward)
            flags |= QWebEnginePage::FindBackward;
        if (matchCase)
            flags |= QWebEnginePage::FindCaseSensitively;
        QPointer<PreviewFindBar> bar = m_findBar;
        m_ieWB->findText(text, flags, [bar](const QWebEngineFindTextResult &result) {
            if (bar)
                bar->setFound(result.numberOfMatches() > 0);
        });
    } else if (page == m_intWB) {
        QTextDocument::FindFlags flags;
        if (backward)
            flags |= QTextDocument::FindBackward;
        if (matchCase)
            flags |= QTextDocument::FindCaseSensitively;
        bool found = m_intWB->find(text, flags);
        if (!found) {
            // Go round once from the other end, as the web view does.
            const QTextCursor before = m_intWB->textCursor();
            m_intWB->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
            found = m_intWB->find(text, flags);
            if (!found)
                m_intWB->setTextCursor(before);
        }
        if (m_findBar)
            m_findBar->setFound(found);
    }
}

// ---- Printing -----------------------------------------------------------

QPrinter &TfrmMain::printer()
{
    // Created at the first use: asking the system for its printers takes time.
    if (!m_printer)
        m_printer = printing::newPrinter();
    QPrinter &target = *m_printer;
    target.setDocName(fileNamePart(m_document->fileName()));
    // Without a printer the print goes into a PDF named after the document,
    // unless the user chose another file.
    if (target.outputFormat() == QPrinter::PdfFormat
        && (target.outputFileName().isEmpty() || target.outputFileName() == m_defaultPrintFile)) {
        m_defaultPrintFile = printing::defaultPdfFile(m_document->fileName());
        target.setOutputFileName(m_defaultPrintFile);
    }
    return target;
}

void TfrmMain::Print1Click()
{
    if (m_browserPrinting)
        return; // the printer is still busy with the page
    QPrinter &target = printer();
    if (!printing::showDialog(this, target, printing::DialogKind::Print))
        return;
    if (!printing::canPrint(target)) {
        ui::showPlainMessage(this, NoPrinterText);
        return;
    }
    if (m_pageControl1->currentWidget() == m_ieHost)
        browserPrint();
    else
        PrintSource();
}

void TfrmMain::PrintSource()
{
    printStyledSource(styledSourceOf(m_editor), printer(), fileNamePart(m_document->fileName()));
}

void TfrmMain::browserPrint()
{
    if (!m_ieWB || m_ieWB->url().isEmpty())
        return;
    QPrinter &target = printer();
    if (!printing::showDialog(this, target, printing::DialogKind::BrowserPrint) || !printing::canPrint(target))
        return;
    m_browserPrinting = true;
    // The page prints on its own time; its errors are of no consequence here.
    auto *job = new PagePrintJob(m_ieWB->page(), m_printer, this);
    connect(job, &PagePrintJob::finished, this, [this] { m_browserPrinting = false; });
    job->start();
}

void TfrmMain::PrintSetup1Click()
{
    if (m_browserPrinting)
        return;
    QPrinter &target = printer();
    if (!printing::canPrint(target)) {
        ui::showPlainMessage(this, NoPrinterText);
        return;
    }
    printing::showDialog(this, target, printing::DialogKind::PageSetup);
}

} // namespace corvane
