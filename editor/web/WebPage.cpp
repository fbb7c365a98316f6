// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/web/WebPage.h"

#include "editor/web/ElementMarks.h"
#include "editor/web/PageFetch.h"
#include "editor/web/PagePrint.h"
#include "editor/web/PageReadGuard.h"
#include "editor/web/PreviewScheme.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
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
                       const PageFolder &folder, const QByteArray &ownText)
{
    m_guard->setPage(folder, path);
    m_scheme->setPage(folder, path, type, bytes, ownText);
    m_folderHost = folder.host;
    m_folderRoot = folder.root;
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
                             bool localFiles, const QByteArray &ownText)
{
    showPage(path, type, bytes, PageFolder::of(localFiles ? path : QString()), ownText);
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

void WebPage::setElementMarks(bool on)
{
    if (on == m_marks)
        return;
    m_marks = on;
    QWebEngineScriptCollection *scripts = m_profile->scripts();
    if (on) {
        scripts->insert(elementMarksScript());
        return;
    }
    for (const QWebEngineScript &script : scripts->find(elementMarksScript().name()))
        scripts->remove(script);
}

void WebPage::showMarkedElement(int n, std::function<void(bool shown)> done)
{
    if (!m_marks) {
        if (done)
            done(false);
        return;
    }
    page()->runJavaScript(QStringLiteral("window.corvaneMarks ? corvaneMarks.show(%1) : false").arg(n),
                          QWebEngineScript::ApplicationWorld,
                          [done = std::move(done)](const QVariant &shown) {
                              if (done)
                                  done(shown.typeId() == QMetaType::Bool && shown.toBool());
                          });
}

void WebPage::markedElementAt(QPoint point, std::function<void(int n)> done)
{
    if (!m_marks) {
        done(-1);
        return;
    }
    // The page lays itself out in its own pixels, the view's scaled by the zoom.
    const double zoom = zoomFactor() > 0 ? zoomFactor() : 1.0;
    const QString script = QStringLiteral("window.corvaneMarks ? corvaneMarks.at(%1, %2) : -1")
                               .arg(point.x() / zoom, 0, 'f', 1)
                               .arg(point.y() / zoom, 0, 'f', 1);
    page()->runJavaScript(
        script, QWebEngineScript::ApplicationWorld, [done = std::move(done)](const QVariant &answer) {
            // Only a whole number counts, whatever came back.
            const int type = answer.typeId();
            const bool number = type == QMetaType::Int || type == QMetaType::LongLong ||
                                type == QMetaType::UInt || type == QMetaType::ULongLong ||
                                type == QMetaType::Double;
            bool ok = false;
            const double value = number ? answer.toDouble(&ok) : -1;
            const bool whole = ok && value >= 0 && value <= 2147483647.0 && value == double(int(value));
            done(whole ? int(value) : -1);
        });
}

void WebPage::setCtrlClickHandler(std::function<void(QPoint point)> handler)
{
    m_ctrlClickHandler = std::move(handler);
}

void WebPage::setFileText(const QString &path, const QByteArray &bytes)
{
    m_scheme->setFileText(path, bytes);
}

void WebPage::reloadStyleSheet(const QString &path)
{
    PageFolder folder;
    folder.host = m_folderHost;
    folder.root = m_folderRoot;
    if (folder.root.isEmpty())
        return;
    // Each link to the sheet gets an address of its own that no cache holds;
    // the engine swaps the sheet once the new one has loaded.
    const QString url = PreviewSchemeHandler::urlFor(folder, path).toString(QUrl::FullyEncoded);
    const QString quoted =
        QString::fromUtf8(QJsonDocument(QJsonArray{url}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    page()->runJavaScript(
        QStringLiteral(
            "((url, mark) => { for (const link of document.querySelectorAll('link[rel~=\"stylesheet\" "
            "i]')) { const now = new URL(link.href, document.baseURI); now.search = ''; now.hash = '';"
            " if (now.href !== url) continue; now.search = mark; link.href = now.href; } })(%1, %2)")
            .arg(quoted, QStringLiteral("'corvane-sheet=%1'").arg(++m_sheetLoads)),
        QWebEngineScript::ApplicationWorld);
}

bool WebPage::event(QEvent *event)
{
    // The engine draws the page, and takes its input, in a child widget it
    // makes anew with each renderer.
    if (event->type() == QEvent::ChildAdded) {
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
    }
    return QWebEngineView::event(event);
}

bool WebPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_ctrlClickHandler && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                               type == QEvent::MouseButtonRelease)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool ctrl = mouse->modifiers() & Qt::ControlModifier;
        if (mouse->button() == Qt::LeftButton && type != QEvent::MouseButtonRelease && ctrl) {
            m_ctrlPressed = true;
            auto *widget = static_cast<QWidget *>(watched);
            m_ctrlClickHandler(widget->mapTo(this, mouse->position().toPoint()));
            return true;
        }
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton && m_ctrlPressed) {
            m_ctrlPressed = false;
            return true;
        }
    }
    return QWebEngineView::eventFilter(watched, event);
}

LocalPage *WebPartsImpl::createLocalPage(QWidget *parent)
{
    return new WebPage(parent);
}

} // namespace corvane
