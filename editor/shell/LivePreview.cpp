// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/LivePreview.h"

#include "editor/shell/Document.h"
#include "editor/shell/HtmlEncoding.h"
#include "editor/shell/PreviewScheme.h"

#include <Qsci/qsciscintilla.h>

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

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
    delete m_view;
}

QWebEngineView *LivePreview::view() const
{
    return m_view;
}

QUrl LivePreview::pageUrl(const QString &documentPath)
{
    return PreviewSchemeHandler::urlFor(documentPath.isEmpty() ? QLatin1String(UntitledPath) : documentPath);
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
    if (!m_view)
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
    const LocalPageView made = createLocalPageView(this);
    m_view = made.view;
    m_view->setObjectName(QStringLiteral("LiveWB"));
    m_scheme = made.scheme;
    layout()->addWidget(m_view);
    connect(m_view, &QWebEngineView::loadFinished, this, &LivePreview::loadFinished);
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
    if (!m_view)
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
        m_scroll = m_view->page()->scrollPosition();
    m_loading = true;
    ++m_renders;
    const QByteArray type = "text/html;charset=" + htmlCharset(text);
    if (m_scheme) {
        m_scheme->setMemoryPage(path.isEmpty() ? QLatin1String(UntitledPath) : path, type, text,
                                !path.isEmpty());
        m_view->load(pageUrl(path));
    } else {
        // Without the scheme the page goes inline, at most 2 MB.
        m_view->setContent(text, QString::fromLatin1(type),
                           path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    }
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
    m_view->page()->runJavaScript(
        QStringLiteral("window.scrollTo(%1, %2)").arg(m_scroll.x()).arg(m_scroll.y()),
        [self, ok](const QVariant &) {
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
    if (m_loading || !m_view || m_view->url().isEmpty())
        return;
    const int lines = m_document->editor()->lines();
    scrollToFraction(lines > 1 ? double(line) / (lines - 1) : 0.0);
}

void LivePreview::scrollToFraction(double fraction)
{
    m_view->page()->runJavaScript(
        QStringLiteral("window.scrollTo(window.scrollX, %1 * Math.max(0, "
                       "document.documentElement.scrollHeight - window.innerHeight))")
            .arg(fraction, 0, 'f', 6));
}

} // namespace corvane
