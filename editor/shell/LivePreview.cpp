// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/LivePreview.h"

#include "editor/shell/Document.h"
#include "editor/shell/HtmlEncoding.h"
#include "editor/shell/WebPartsLoader.h"
#include "editor/web/WebParts.h"

#include <Qsci/qsciscintilla.h>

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
    m_timer.setSingleShot(true);
    m_timer.setInterval(Delay);
    connect(&m_timer, &QTimer::timeout, this, &LivePreview::render);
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
        m_timer.stop();
        for (const auto &link : std::as_const(m_editorLinks))
            disconnect(link);
        m_editorLinks.clear();
        return;
    }
    if (!m_viewWidget)
        createView();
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
    render();
}

void LivePreview::createView()
{
    m_view = createLocalPage(this);
    if (!m_view)
        return;
    m_viewWidget = m_view->widget();
    m_viewWidget->setObjectName(QStringLiteral("LiveWB"));
    layout()->addWidget(m_viewWidget);
    m_view->setLoadHandler([this](bool ok) { loadFinished(ok); }); // the view goes first
}

void LivePreview::editorUpdated(int updated)
{
    if (updated & QsciScintillaBase::SC_UPDATE_CONTENT)
        textChanged();
    if (updated & QsciScintillaBase::SC_UPDATE_SELECTION) {
        QsciScintilla *editor = m_document->editor();
        const long caret = editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        caretMoved(int(editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, caret)));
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
    const QByteArray text = m_document->fileBytes();
    // The editor's updates include colouring; a page that has not changed
    // is left as it is.
    if (!m_view->url().isEmpty() && path == m_shownPath && text == m_shownText)
        return;
    m_shownPath = path;
    m_shownText = text;
    // A render that starts while the last one still loads keeps the place
    // the reader had before either.
    if (!m_loading && !m_view->url().isEmpty())
        m_scroll = m_view->scrollPosition();
    m_loading = true;
    ++m_renders;
    const QByteArray type = "text/html;charset=" + htmlCharset(text);
    m_view->showMemoryPage(pagePath(path), type, text, !path.isEmpty());
}

void LivePreview::loadFinished(bool ok)
{
    if (!m_loading)
        return;
    m_loading = false;
    if (!ok || m_scroll.isNull()) {
        emit rendered(ok);
        return;
    }
    QPointer<LivePreview> self = this;
    m_view->runScript(QStringLiteral("window.scrollTo(%1, %2)").arg(m_scroll.x()).arg(m_scroll.y()),
                      [self, ok] {
                          if (self)
                              emit self->rendered(ok);
                      });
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
