// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/LivePreview.h"

#include "editor/base/SciCalls.h"

#include "common/HtmlEncoding.h"
#include "editor/document/Document.h"
#include "editor/pages/WebPartsLoader.h"
#include "editor/webparts/WebParts.h"

#include <Qsci/qsciscintilla.h>

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {
// An untitled page lives nowhere: nothing beside it is served.
constexpr char UntitledPath[] = "/untitled";
} // namespace

LivePreview::LivePreview(Document *document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("LivePreview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_notice = makePageNotice(this, QStringLiteral("lblLiveNotice"));
    layout->addWidget(m_notice);
    m_timer.setSingleShot(true);
    m_timer.setInterval(Delay);
    connect(&m_timer, &QTimer::timeout, this, &LivePreview::render);
    connect(&m_watchdog, &PageWatchdog::caught, this, &LivePreview::renderCaught);
    QWidget::setVisible(false);
}

LivePreview::~LivePreview()
{
    // The page must go before its profile, which is the older child.
    delete m_viewWidget;
}

QString LivePreview::pagePath(const QString &documentPath)
{
    return documentPath.isEmpty() ? QString::fromLatin1(UntitledPath) : documentPath;
}

void LivePreview::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    setVisible(active);
    if (!active) {
        unlink();
        // Off means no renderer either: whatever the page's script is
        // doing ends now. The reader's place is kept for the next time.
        if (m_viewWidget && !m_loading && !m_view->url().isEmpty())
            m_scroll = m_view->scrollPosition();
        dropPage();
        return;
    }
    if (!m_viewWidget)
        createView();
    link();
    render();
}

void LivePreview::setDocument(Document *document)
{
    if (document == m_document)
        return;
    if (m_active)
        unlink();
    m_document = document;
    m_scroll = {}; // the place was in the other page
    if (!m_active)
        return;
    dropPage();
    link();
    render();
}

void LivePreview::link()
{
    QsciScintilla *editor = m_document->editor();
    int index = 0;
    editor->getCursorPosition(&m_caretLine, &index);
    // The editor reports no single edits (they would cost a keystroke too
    // much in a long text); its view updates say what changed instead.
    m_editorLinks = {
        connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, &LivePreview::editorUpdated),
        // Save As moves the page to another folder.
        connect(m_document, &Document::named, this, &LivePreview::textChanged),
    };
}

void LivePreview::unlink()
{
    m_timer.stop();
    for (const auto &link : std::as_const(m_editorLinks))
        disconnect(link);
    m_editorLinks.clear();
}

void LivePreview::createView()
{
    m_view = createLocalPage(this);
    if (!m_view)
        return;
    m_viewWidget = m_view->widget();
    m_viewWidget->setObjectName(QStringLiteral("LiveWB"));
    m_watchdog.setPage(m_view);
    layout()->addWidget(m_viewWidget);
    // The view goes before this object, so these never outlive it.
    m_view->setLoadHandler([this](bool ok) { loadFinished(ok); });
    m_view->setRendererLostHandler([this](bool launchFailed) { rendererLost(launchFailed); });
    // A box would take the keyboard from the editor at every render; the
    // page's question is told on the line instead and answered Cancel.
    m_view->setDialogHandler([this](LocalPage::Dialog kind, const QString &text) {
        const QString line = text.simplified();
        showNotice(kind == LocalPage::Dialog::Alert ? tr("The page says: %1").arg(line)
                                                    : tr("The page asks: %1 (answered Cancel)").arg(line));
    });
}

void LivePreview::editorUpdated(int updated)
{
    if (updated & QsciScintillaBase::SC_UPDATE_CONTENT)
        textChanged();
    if (updated & QsciScintillaBase::SC_UPDATE_SELECTION) {
        QsciScintilla *editor = m_document->editor();
        const long caret = sci(editor, QsciScintillaBase::SCI_GETCURRENTPOS);
        caretMoved(int(sci(editor, QsciScintillaBase::SCI_LINEFROMPOSITION, caret)));
    }
}

void LivePreview::textChanged()
{
    // Restarted on every change: the page follows once typing pauses.
    m_timer.start();
}

void LivePreview::render()
{
    m_timer.stop();
    if (!m_viewWidget)
        return;
    const QString path = m_document->fileName();
    const QByteArray text = m_document->pageBytes();
    // The editor's updates include colouring; a page that has not changed
    // is left as it is, and so is one that was stopped in its script.
    if (m_shown && path == m_shownPath && text == m_shownText)
        return;
    if (text.size() > LargestPage) {
        dropPage();
        m_shown = true;
        m_shownPath = path;
        m_shownText = text;
        showNotice(tr("The page is too large for the live view (%1 MB); Preview (IE) shows it.")
                       .arg((text.size() + 1024 * 1024 - 1) / (1024 * 1024)));
        emit rendered(false);
        return;
    }
    m_shown = true;
    m_shownPath = path;
    m_shownText = text;
    // A render that starts while the last one still loads keeps the place
    // the reader had before either, and the time the first one started.
    if (!m_loading) {
        if (!m_view->url().isEmpty())
            m_scroll = m_view->scrollPosition();
        m_watchedPath = path;
        m_watchedText = text;
        m_watchedFresh = m_freshPage;
    }
    m_freshPage = false;
    m_loading = true;
    ++m_renders;
    m_notice->hide();
    m_watchdog.watch();
    const QByteArray type = "text/html;charset=" + htmlCharset(text);
    m_view->showMemoryPage(pagePath(path), type, text, !path.isEmpty());
}

void LivePreview::loadFinished(bool ok)
{
    if (!m_loading)
        return;
    if (!ok) {
        finishRender(false);
        return;
    }
    // The page is done once it answers a script: one that keeps its
    // renderer busy after loading does not answer, and the watchdog ends it.
    const int render = m_renders;
    QPointer<LivePreview> self = this;
    const QString script =
        m_scroll.isNull() ? QStringLiteral("0")
                          : QStringLiteral("window.scrollTo(%1, %2)").arg(m_scroll.x()).arg(m_scroll.y());
    m_view->runScript(script, [self, render] {
        if (self && self->m_loading && self->m_renders == render)
            self->finishRender(true);
    });
}

void LivePreview::finishRender(bool ok)
{
    m_loading = false;
    m_watchdog.stop();
    emit rendered(ok);
}

void LivePreview::renderCaught()
{
    if (!m_loading)
        return;
    // A render that went into a page whose script was caught since it was
    // shown is not this text's fault: it gets a fresh page as well.
    const bool newer = m_shownPath != m_watchedPath || m_shownText != m_watchedText || !m_watchedFresh;
    const QString path = m_shownPath;
    const QByteArray text = m_shownText;
    dropPage();
    showNotice(tr("The page's script did not finish, so the page was stopped."));
    if (newer) {
        // The text changed while the renderer was caught, or the renderer
        // was caught before: the text gets a fresh page of its own.
        render();
        return;
    }
    // Kept as shown, so that the same text is not rendered into the same trap.
    m_shown = true;
    m_shownPath = path;
    m_shownText = text;
    emit rendered(false);
}

void LivePreview::rendererLost(bool launchFailed)
{
    const QString path = m_shownPath;
    const QByteArray text = m_shownText;
    const bool again = m_shown && path == m_lostPath && text == m_lostText;
    dropPage();
    if (launchFailed) {
        // Nothing in this run can bring the engine's helpers back; each
        // change or turning the view on tries once more.
        m_shown = true;
        showNotice(tr("The web engine can no longer start a page; the live view works again once Corvane "
                      "is started anew."));
        emit rendered(false);
        return;
    }
    if (again) {
        // The same text took its renderer down twice: it waits for a change.
        m_shown = true;
        showNotice(tr("The page's renderer ended unexpectedly again; the page is shown once it changes."));
        emit rendered(false);
        return;
    }
    m_lostPath = path;
    m_lostText = text;
    render();
    showNotice(tr("The page's renderer ended unexpectedly, so the page was shown anew."));
}

void LivePreview::dropPage()
{
    m_watchdog.stop();
    m_loading = false;
    m_shown = false;
    m_freshPage = true;
    m_notice->hide();
    if (m_viewWidget)
        m_view->dropPage();
}

void LivePreview::showNotice(const QString &text)
{
    m_notice->setText(text);
    m_notice->show();
}

void LivePreview::caretMoved(int line)
{
    // Typing along a line leaves the page where it is; moving to another
    // line takes it to the same proportion of the page.
    if (line == m_caretLine)
        return;
    m_caretLine = line;
    if (m_loading || !m_viewWidget || m_view->url().isEmpty())
        return;
    const int lines = m_document->editor()->lines();
    scrollToFraction(lines > 1 ? double(line) / (lines - 1) : 0.0);
}

void LivePreview::scrollToFraction(double fraction)
{
    m_view->runScript(QStringLiteral("window.scrollTo(window.scrollX, %1 * Math.max(0, "
                                     "document.documentElement.scrollHeight - window.innerHeight))")
                          .arg(fraction, 0, 'f', 6));
}

} // namespace corvane
