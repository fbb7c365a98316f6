// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/LivePreview.h"

#include "editor/base/SciCalls.h"

#include "common/HtmlEncoding.h"
#include "editor/document/Document.h"
#include "editor/pages/WebPartsLoader.h"
#include "editor/site/SiteLinks.h"
#include "editor/webparts/WebParts.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>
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
    m_sheetTimer.setInterval(Delay);
    connect(&m_sheetTimer, &QTimer::timeout, this, &LivePreview::checkStyleSheets);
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
    if (document == m_document) {
        m_front.clear();
        return;
    }
    if (keepsPageFor(document))
        return;
    m_front.clear();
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
    m_sheetTimer.start();
}

void LivePreview::unlink()
{
    m_timer.stop();
    m_sheetTimer.stop();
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
    m_view->setElementMarks(true);
    m_view->setCtrlClickHandler([this](QPoint point) { ctrlClicked(point); });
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
        caretMoved(caret, int(sci(editor, QsciScintillaBase::SCI_LINEFROMPOSITION, caret)));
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
    // The editor holds no mark of the page's encoding.
    const bool mark = text.startsWith("\xEF\xBB\xBF") &&
                      sci(m_document->editor(), QsciScintillaBase::SCI_GETCHARAT, 0) != -17;
    m_marks = PageMarks(text, mark ? 3 : 0);
    m_outlined = -1;
    findStyleSheets(text, path);
    // The page's scripts reading its own address get the text without the marks.
    m_view->showMemoryPage(pagePath(path), type, m_marks.marked(), !path.isEmpty(), text);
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
    if (ok && m_document)
        outline(elementAtCaret());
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

void LivePreview::caretMoved(long caret, int line)
{
    const bool lineChanged = line != m_caretLine;
    m_caretLine = line;
    // While a render loads, its end outlines the element at the caret.
    if (m_loading || !m_viewWidget || m_view->url().isEmpty())
        return;
    Q_UNUSED(caret);
    const int element = elementAtCaret();
    outline(element);
    // Outside every element, moving to another line takes the page to the
    // same proportion of it; typing along a line leaves it where it is.
    if (element >= 0 || !lineChanged)
        return;
    const int lines = m_document->editor()->lines();
    scrollToFraction(lines > 1 ? double(line) / (lines - 1) : 0.0);
}

int LivePreview::elementAtCaret() const
{
    QsciScintilla *editor = m_document->editor();
    const long caret = sci(editor, QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line = sci(editor, QsciScintillaBase::SCI_LINEFROMPOSITION, caret);
    const long column = caret - sci(editor, QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    return m_marks.elementAt(m_marks.offsetOf(int(line), column));
}

void LivePreview::outline(int element)
{
    if (element == m_outlined)
        return;
    m_outlined = element;
    QPointer<LivePreview> self = this;
    m_view->showMarkedElement(element, [self, element](bool shown) {
        if (self)
            emit self->elementOutlined(element, shown);
    });
}

QStringList LivePreview::styleSheets() const
{
    QStringList paths;
    for (const Sheet &sheet : m_sheets)
        paths.append(sheet.path);
    return paths;
}

namespace {
constexpr int MaxSheets = 64;
constexpr int RecentPages = 8;
constexpr qsizetype LargestSheet = 4 << 20;

bool isStyleSheetName(const QString &path)
{
    return path.endsWith(QLatin1String(".css"), Qt::CaseInsensitive);
}
} // namespace

void LivePreview::findStyleSheets(const QByteArray &text, const QString &path)
{
    // The sheets the source links by a local address, with what each is served as now.
    std::vector<Sheet> sheets;
    if (!path.isEmpty()) {
        const QDir folder = QFileInfo(path).absoluteDir();
        for (const site::Reference &ref : site::readHtml(text).references) {
            if (qstrcmp(ref.attribute, "href") != 0 && qstrcmp(ref.attribute, "@import") != 0 &&
                qstrcmp(ref.attribute, "url()") != 0)
                continue;
            const QUrl url(QString::fromUtf8(ref.value));
            if (!url.isRelative() || url.path().isEmpty() || !isStyleSheetName(url.path()))
                continue;
            const QString sheet = QDir::cleanPath(folder.absoluteFilePath(url.path()));
            if (std::any_of(sheets.begin(), sheets.end(),
                            [&sheet](const Sheet &s) { return s.path == sheet; }))
                continue;
            Sheet entry{sheet, fileStamp(sheet), {}};
            for (const Sheet &old : m_sheets)
                if (old.path == sheet)
                    entry.served = old.served;
            sheets.push_back(std::move(entry));
            if (int(sheets.size()) >= MaxSheets)
                break;
        }
    }
    for (const Sheet &old : m_sheets)
        if (!old.served.isNull() &&
            std::none_of(sheets.begin(), sheets.end(), [&old](const Sheet &s) { return s.path == old.path; }))
            m_view->setFileText(old.path, {});
    m_sheets = std::move(sheets);
    QStringList paths = styleSheets();
    m_recentPages.removeIf(
        [this](const ShownPage &page) { return !page.document || page.document == m_document; });
    m_recentPages.append({m_document, paths});
    while (m_recentPages.size() > RecentPages)
        m_recentPages.removeFirst();
    checkStyleSheets();
}

void LivePreview::checkStyleSheets()
{
    if (!m_viewWidget || !m_shown)
        return;
    for (Sheet &sheet : m_sheets) {
        // A sheet with unsaved changes in a tab is shown as it is there.
        Document *open = m_lookup ? m_lookup(sheet.path) : nullptr;
        QByteArray text;
        if (open && open != m_document && open->isModified() && open->editor()->length() <= LargestSheet)
            text = open->pageBytes();
        if (!text.isNull()) {
            if (text == sheet.served)
                continue;
            sheet.served = text;
            m_view->setFileText(sheet.path, text);
            if (!m_loading)
                m_view->reloadStyleSheet(sheet.path);
            continue;
        }
        const FileStamp now = fileStamp(sheet.path);
        if (sheet.served.isNull() && now == sheet.disk)
            continue;
        sheet.disk = now;
        if (!sheet.served.isNull()) {
            sheet.served = {};
            m_view->setFileText(sheet.path, {});
        }
        if (!m_loading)
            m_view->reloadStyleSheet(sheet.path);
    }
}

bool LivePreview::keepsPageFor(Document *styleSheet)
{
    if (!styleSheet || !isStyleSheetName(styleSheet->fileName()))
        return false;
    const QString path = QDir::cleanPath(styleSheet->fileName());
    for (qsizetype i = m_recentPages.size(); i-- > 0;) {
        const ShownPage &page = m_recentPages.at(i);
        if (!page.document || !page.sheets.contains(path))
            continue;
        Document *keep = page.document;
        m_front = styleSheet;
        if (keep != m_document) {
            if (m_active)
                unlink();
            m_document = keep;
            m_scroll = {};
            if (m_active) {
                dropPage();
                link();
                render();
            }
        }
        // Should the page's own tab close meanwhile, the preview follows the
        // document in front again.
        connect(keep, &QObject::destroyed, this, [this, keep] {
            if (m_document != keep)
                return;
            m_document = m_front ? m_front.data() : nullptr;
            m_front.clear();
            m_editorLinks.clear();
            m_timer.stop();
            m_shown = false;
            // Not now: the window may be closing, taking this along.
            QTimer::singleShot(0, this, [this] {
                if (!m_document || !m_active || m_shown)
                    return;
                dropPage();
                link();
                render();
            });
        });
        return true;
    }
    return false;
}

void LivePreview::ctrlClicked(QPoint point)
{
    if (m_loading || m_view->url().isEmpty())
        return;
    const int render = m_renders;
    QPointer<LivePreview> self = this;
    m_view->markedElementAt(point, [self, render](int element) {
        // The answer comes from the page's process: only a number of this
        // render's marks is taken.
        if (!self || !self->m_document || self->m_renders != render || element < 0 ||
            element >= self->m_marks.count())
            return;
        QsciScintilla *editor = self->m_document->editor();
        int line = 0;
        qsizetype column = 0;
        self->m_marks.placeOf(self->m_marks.start(element), line, column);
        const long lineStart = sci(editor, QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        if (lineStart < 0)
            return; // the text has fewer lines by now
        const long lineEnd = sci(editor, QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
        sci(editor, QsciScintillaBase::SCI_GOTOPOS, std::min<long>(lineStart + long(column), lineEnd));
        sci(editor, QsciScintillaBase::SCI_SCROLLCARET);
        editor->setFocus();
    });
}

void LivePreview::scrollToFraction(double fraction)
{
    m_view->runScript(QStringLiteral("window.scrollTo(window.scrollX, %1 * Math.max(0, "
                                     "document.documentElement.scrollHeight - window.innerHeight))")
                          .arg(fraction, 0, 'f', 6));
}

} // namespace corvane
