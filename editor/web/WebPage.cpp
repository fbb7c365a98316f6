// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/web/WebPage.h"

#include "editor/web/PageFetch.h"
#include "editor/web/PagePrint.h"
#include "editor/web/PageReadGuard.h"
#include "editor/web/PreviewScheme.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace corvane {

namespace {
// The engine's own question before leaving a page that asks to stay.
constexpr char EngineContext[] = "QWebEnginePage";
constexpr char LeaveQuestion[] =
    "Are you sure you want to leave this page? Changes that you made may not be saved.";
} // namespace

// A page whose script boxes can be taken over by the view's owner.
class ViewPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

    std::function<void(LocalPage::Dialog, const QString &)> dialogs;

protected:
    void javaScriptAlert(const QUrl &origin, const QString &text) override
    {
        if (!dialogs)
            return QWebEnginePage::javaScriptAlert(origin, text);
        dialogs(LocalPage::Dialog::Alert, text);
    }
    bool javaScriptConfirm(const QUrl &origin, const QString &text) override
    {
        if (!dialogs)
            return QWebEnginePage::javaScriptConfirm(origin, text);
        // The engine asks whether a page that wants to stay may be left in
        // this same way, in its own words. It is only ever left for the next
        // page the owner shows, which no page may hold up.
        if (text == QCoreApplication::translate(EngineContext, LeaveQuestion))
            return true;
        dialogs(LocalPage::Dialog::Confirm, text);
        return false;
    }
    bool javaScriptPrompt(const QUrl &origin, const QString &text, const QString &value,
                          QString *result) override
    {
        if (!dialogs)
            return QWebEnginePage::javaScriptPrompt(origin, text, value, result);
        dialogs(LocalPage::Dialog::Prompt, text);
        return false;
    }
};

WebPage::WebPage(QWidget *parent)
    : QWebEngineView(parent)
{
    setObjectName(QStringLiteral("IEWB"));
    // Both before the first profile starts the engine.
    registerPreviewScheme();
    {
        const EngineNetworkClosed closed;
        // Off the record: a page view leaves no cache or cookies behind. The
        // profile is the parent's child, as the view must go before it.
        m_profile = new QWebEngineProfile(parent);
    }
    QWebEngineSettings *settings = m_profile->settings();
    settings->setDefaultTextEncoding(QStringLiteral("UTF-8"));
    // Pages come through our scheme only; what they may load is the guard's
    // to say. Local content reaching other local content would let one
    // folder's page read another's.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    m_guard = new PageReadGuard(m_profile);
    m_profile->setUrlRequestInterceptor(m_guard);
    m_scheme = new PreviewSchemeHandler(m_profile);
    m_profile->installUrlSchemeHandler(PreviewSchemeHandler::Scheme, m_scheme);
    m_profile->scripts()->insert(pageFetchScript());
    setPage(newPage());
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (m_loadHandler)
            m_loadHandler(ok);
    });
}

ViewPage *WebPage::newPage()
{
    auto *page = new ViewPage(m_profile, this);
    page->dialogs = m_dialogHandler;
    // A page dropped here is deleted first, so this tells only of a renderer
    // that ended by itself. The page it leaves is put aside for a fresh one.
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this, page](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (QWebEngineView::page() != page)
                    return;
                setPage(newPage());
                page->deleteLater();
                // The engine reports a renderer it could not start by a status
                // of its own, outside those it names.
                const bool started = status >= QWebEnginePage::NormalTerminationStatus &&
                                     status <= QWebEnginePage::KilledTerminationStatus;
                if (m_rendererLostHandler)
                    m_rendererLostHandler(!started);
            });
    return page;
}

void WebPage::showPage(const QString &path, const QByteArray &type, const QByteArray &bytes,
                       const PageFolder &folder)
{
    m_guard->setPage(folder, path);
    m_scheme->setPage(folder, path, type, bytes);
    const QUrl url = PreviewSchemeHandler::urlFor(folder, path);
    // A load of the same address would take what the page links from the
    // engine's memory; a reload that bypasses it reads each file as it is now.
    if (url == QWebEngineView::url())
        triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
    else
        load(url);
}

void WebPage::showPreview(const QString &path, const QByteArray &text, const QByteArray &type)
{
    showPage(path, type, text, PageFolder::of(path));
}

void WebPage::showFile(const QString &path)
{
    const PageFolder folder = PageFolder::of(path);
    m_guard->setPage(folder, {});
    m_scheme->setPage(folder, {}, {}, {});
    load(PreviewSchemeHandler::urlFor(folder, path));
}

void WebPage::showMemoryPage(const QString &path, const QByteArray &type, const QByteArray &bytes,
                             bool localFiles)
{
    showPage(path, type, bytes, PageFolder::of(localFiles ? path : QString()));
}

void WebPage::setLoadHandler(std::function<void(bool)> handler)
{
    m_loadHandler = std::move(handler);
}

bool WebPage::hasRenderer() const
{
    return page()->renderProcessPid() != 0;
}

void WebPage::dropPage()
{
    // Deleting the page ends its renderer, even one caught in an endless
    // script, which no stop or new load would reach.
    QWebEnginePage *old = page();
    setPage(newPage());
    delete old;
}

void WebPage::setRendererLostHandler(std::function<void(bool launchFailed)> handler)
{
    m_rendererLostHandler = std::move(handler);
}

void WebPage::setDialogHandler(std::function<void(Dialog kind, const QString &text)> handler)
{
    m_dialogHandler = std::move(handler);
    static_cast<ViewPage *>(page())->dialogs = m_dialogHandler;
}

QPointF WebPage::scrollPosition() const
{
    return page()->scrollPosition();
}

void WebPage::runScript(const QString &script, std::function<void()> done)
{
    if (!done) {
        page()->runJavaScript(script);
        return;
    }
    page()->runJavaScript(script, [done = std::move(done)](const QVariant &) { done(); });
}

void WebPage::find(const QString &text, bool backward, bool matchCase, std::function<void(bool found)> done)
{
    QWebEnginePage::FindFlags flags;
    if (backward)
        flags |= QWebEnginePage::FindBackward;
    if (matchCase)
        flags |= QWebEnginePage::FindCaseSensitively;
    findText(text, flags, [done = std::move(done)](const QWebEngineFindTextResult &result) {
        if (done)
            done(result.numberOfMatches() > 0);
    });
}

void WebPage::copy()
{
    triggerPageAction(QWebEnginePage::Copy); // nothing when no page is shown
}

void WebPage::print(std::shared_ptr<QPrinter> printer, std::function<void(bool ok)> done)
{
    auto *job = new PagePrintJob(page(), std::move(printer), this);
    connect(job, &PagePrintJob::finished, this, [done = std::move(done)](bool ok) {
        if (done)
            done(ok);
    });
    job->start();
}

LocalPage *WebPartsImpl::createLocalPage(QWidget *parent)
{
    return new WebPage(parent);
}

} // namespace corvane
