// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/PreviewPane.h"

#include "common/HtmlEncoding.h"
#include "editor/pages/PrinterSeams.h"
#include "editor/pages/WebPartsLoader.h"
#include "editor/shell/InternalViewer.h"
#include "editor/shell/PreviewFindBar.h"
#include "editor/webparts/WebParts.h"

#include <QLabel>
#include <QPrinter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace corvane {

PreviewPane::PreviewPane(QWidget *parent)
    : QWidget(parent)
{
    // The web engine is costly to start; its view is created at the first web preview.
    setObjectName(QStringLiteral("IEWBHost"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_notice = makePageNotice(this, QStringLiteral("lblPreviewNotice"));
    layout->addWidget(m_notice);
    connect(&m_watchdog, &PageWatchdog::caught, this, &PreviewPane::webCaught);
    m_intWB = new InternalViewer(this);
    m_intWB->setObjectName(QStringLiteral("IntWB"));
    m_intWB->hide(); // until a page control takes it
}

PreviewPane::~PreviewPane()
{
    // The page must go before its profile, which is the older child.
    delete m_ieWBWidget;
}

void PreviewPane::show(Page page, const QString &documentPath, const QByteArray &text)
{
    try {
        m_previewFileName = m_previewFile.write(documentPath, text);
        if (page == Page::Web)
            showWeb(m_previewFileName, text);
        else
            showInternal(m_previewFileName);
    } catch (const std::exception &) {
        // A preview is a convenience: when it cannot be written or shown the
        // page keeps its earlier content and the document is untouched.
        m_previewFileName = m_previewFile.path();
    }
}

void PreviewPane::deletePreviewFile(const QString &documentPath)
{
    m_previewFile.remove(documentPath);
    m_previewFileName.clear();
}

void PreviewPane::createWebView()
{
    m_ieWB = createLocalPage(this);
    if (!m_ieWB)
        return;
    m_ieWBWidget = m_ieWB->widget();
    layout()->addWidget(m_ieWBWidget);
    m_watchdog.setPage(m_ieWB);
    // The view goes before this object, so these never outlive it. A box
    // would hold the whole window for as long as the page asks again; the
    // question is told on the line instead and answered Cancel.
    m_ieWB->setLoadHandler([this](bool ok) { webLoaded(ok); });
    m_ieWB->setDialogHandler([this](LocalPage::Dialog kind, const QString &text) {
        const QString line = text.simplified();
        showNotice(kind == LocalPage::Dialog::Alert ? tr("The page says: %1").arg(line)
                                                    : tr("The page asks: %1 (answered Cancel)").arg(line));
    });
}

void PreviewPane::stopWebPage()
{
    m_watchdog.stop();
    m_loading = false;
    m_notice->hide();
    if (m_ieWBWidget)
        m_ieWB->dropPage();
}

void PreviewPane::webLoaded(bool ok)
{
    if (!m_loading)
        return;
    if (!ok) {
        m_loading = false;
        m_watchdog.stop();
        return;
    }
    // The page is done once it answers a script: one that keeps its
    // renderer busy after loading does not answer, and the watchdog ends it.
    QPointer<PreviewPane> self = this;
    m_ieWB->runScript(QStringLiteral("0"), [self] {
        if (self && self->m_loading) {
            self->m_loading = false;
            self->m_watchdog.stop();
        }
    });
}

void PreviewPane::webCaught()
{
    if (!m_loading)
        return;
    stopWebPage();
    showNotice(tr("The page's script did not finish, so the page was stopped."));
}

void PreviewPane::showNotice(const QString &text)
{
    m_notice->setText(text);
    m_notice->show();
}

void PreviewPane::showWeb(const QString &path, const QByteArray &text)
{
    if (!m_ieWBWidget)
        createWebView();
    if (!m_ieWBWidget)
        return; // no web engine: the page stays empty
    // The engine takes a ".~htm" file for plain text, so the page is handed
    // over as HTML with the preview file as its address: relative links,
    // style sheets, scripts and images resolve beside the document. The
    // character set is decided here, as for the internal viewer.
    m_notice->hide();
    m_loading = true;
    m_watchdog.watch();
    m_ieWB->showPreview(path, text, "text/html;charset=" + htmlCharset(text));
}

void PreviewPane::configureInternalViewer()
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
    connect(m_intWB, &QTextBrowser::historyChanged, m_intWB, [viewer = m_intWB.data()] {
        if (viewer->isBackwardAvailable() || viewer->isForwardAvailable())
            viewer->clearHistory();
    });
}

void PreviewPane::showInternal(const QString &path)
{
    if (!m_intWB)
        return;
    configureInternalViewer();
    const QUrl url = QUrl::fromLocalFile(path);
    // The same address would only scroll; the file has new content.
    if (m_intWB->source() == url)
        m_intWB->reload();
    else
        m_intWB->setSource(url, QTextDocument::HtmlResource);
    m_intWB->clearHistory();
}

// ---- Find -----------------------------------------------------------------

void PreviewPane::find(Page page)
{
    QWidget *target = page == Page::Web ? m_ieWBWidget.data() : m_intWB.data();
    if (!target)
        return; // no page has been shown yet
    if (!m_findBar) {
        m_findBar = new PreviewFindBar(this);
        connect(m_findBar, &PreviewFindBar::findRequested, this, &PreviewPane::runFind);
        connect(m_findBar, &PreviewFindBar::closed, this, [this] {
            if (m_ieWBWidget)
                m_ieWB->find(QString(), false, false, {}); // clears the highlighted matches
        });
    }
    m_findPage = page == Page::Web ? static_cast<QWidget *>(this) : m_intWB.data();
    m_findBar->showOn(m_findPage);
}

void PreviewPane::hideFind()
{
    if (m_findBar)
        m_findBar->hide();
}

void PreviewPane::runFind(const QString &text, bool backward, bool matchCase)
{
    if (m_findPage == this && m_ieWBWidget) {
        QPointer<PreviewFindBar> bar = m_findBar;
        m_ieWB->find(text, backward, matchCase, [bar](bool found) {
            if (bar)
                bar->setFound(found);
        });
    } else if (m_findPage && m_findPage == m_intWB) {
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

// ---- Print ----------------------------------------------------------------

void PreviewPane::print(const std::shared_ptr<QPrinter> &printer)
{
    if (m_printing || !printer || !m_ieWBWidget || m_ieWB->url().isEmpty())
        return;
    if (!printing::showDialog(window(), *printer, printing::DialogKind::BrowserPrint) ||
        !printing::canPrint(*printer))
        return;
    m_printing = true;
    // The page prints on its own time; its errors are of no consequence here.
    QPointer<PreviewPane> self = this;
    m_ieWB->print(printer, [self](bool) {
        if (self)
            self->m_printing = false;
    });
}

} // namespace corvane
