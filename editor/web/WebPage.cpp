// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/web/WebPage.h"

#include "editor/web/PagePrint.h"
#include "editor/web/PageReadGuard.h"
#include "editor/web/PreviewScheme.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace corvane {

namespace {
// Base64 makes four bytes of three; the engine's data addresses end at 2 MB.
constexpr qsizetype LargestInlinePage = (2 * 1024 * 1024 - 1024) / 4 * 3;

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
    // Off the record: a page view leaves no cache or cookies behind. The
    // profile is the parent's child, as the view must go before it.
    registerPreviewScheme(); // before the first profile starts the engine
    m_profile = new QWebEngineProfile(parent);
    QWebEngineSettings *settings = m_profile->settings();
    settings->setDefaultTextEncoding(QStringLiteral("UTF-8"));
    // Local pages load the files they link only while this is on; what
    // their scripts may read is the guard's to say.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    m_guard = new PageReadGuard(m_profile);
    m_profile->setUrlRequestInterceptor(m_guard);
    if (previewSchemeRegistered()) {
        m_scheme = new PreviewSchemeHandler(m_profile);
        m_profile->installUrlSchemeHandler(PreviewSchemeHandler::Scheme, m_scheme);
    }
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
    return page;
}

void WebPage::guardFolderOf(const QString &path)
{
    m_guard->setFolder(path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
}

void WebPage::showPreview(const QString &path, const QByteArray &text, const QByteArray &type)
{
    // The engine passes content as a data address of at most 2 MB; a larger
    // page is read from the file through our own scheme, as the given type.
    guardFolderOf(path);
    if (text.size() <= LargestInlinePage || !m_scheme) {
        setContent(text, QString::fromLatin1(type), QUrl::fromLocalFile(path));
    } else {
        m_scheme->setHtmlFile(path, type);
        load(PreviewSchemeHandler::urlFor(path));
    }
}

void WebPage::showFile(const QString &path)
{
    guardFolderOf(path);
    load(m_scheme ? PreviewSchemeHandler::urlFor(path) : QUrl::fromLocalFile(path));
}

void WebPage::showMemoryPage(const QString &path, const QByteArray &type, const QByteArray &bytes,
                             bool localFiles)
{
    guardFolderOf(localFiles ? path : QString());
    if (m_scheme) {
        m_scheme->setMemoryPage(path, type, bytes, localFiles);
        load(PreviewSchemeHandler::urlFor(path));
    } else {
        // Without the scheme the page goes inline, at most 2 MB.
        setContent(bytes, QString::fromLatin1(type), localFiles ? QUrl::fromLocalFile(path) : QUrl());
    }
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
