// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/InternalViewer.h"
#include "editor/shell/PreviewFindBar.h"
#include "editor/shell/PreviewPane.h"
#include "tests/support/PageScript.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace corvane;
using corvane::test::evaluate;
using corvane::test::readFile;
using corvane::test::writeFile;

namespace {

using Page = PreviewPane::Page;

// Runs a PreviewPane on files in a temporary folder and checks what its web view and its internal
// viewer show, and what is left on disk. A test calls preview, which makes sure the document
// exists and hands the pane the text to show. The pane writes that text to a .~htm file beside the
// document, shared by both kinds of preview until deletePreviewFile. A web page arrives later, so
// loadedWebView has to come before questions put to it through pagePlainText or evaluate; the
// internal viewer can be read at once.
QString pagePlainText(QWebEngineView *view)
{
    QString result;
    // Tells an empty page from a page that has not answered, which the text alone could not. The
    // answer comes by callback, so events must run until it is there.
    bool done = false;
    view->page()->toPlainText([&](const QString &text) {
        result = text;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("the page did not answer");
    return result;
}

} // namespace

// The web view is looked up in the pane when a test needs it, because it does not exist before the
// first web preview.
class tst_Preview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void webEngineWaitsForTheFirstPreview();
    void webPreviewShowsTheTextBesideTheDocument();
    void largePageIsShownAsHtml();
    void internalPreviewShowsThePageWithItsSettings();
    void bothPreviewsReadAWindows1252Page_data();
    void bothPreviewsReadAWindows1252Page();
    void internalPreviewAppliesLinkedStyleSheets();
    void styleSheetLinksGetTheirType_data();
    void styleSheetLinksGetTheirType();
    void bothPreviewsShareOneFileUntilDeleted();
    void previewOfADotHtmDocumentLeavesTheDocumentAlone();
    void unwritableFolderLeavesThePageAsItWas();
    void internalPreviewNeverWaitsOnAPipe_data();
    void internalPreviewNeverWaitsOnAPipe();
    void internalViewerReadsRegularFilesOnly_data();
    void internalViewerReadsRegularFilesOnly();
    void findInTheInternalViewer();
    void findInTheWebPage();
    void scriptsReadNoFileOutsideThePageFolder_data();
    void scriptsReadNoFileOutsideThePageFolder();

private:
    // Shows the bytes as the preview of the document, which is written with
    // the bytes it has on disk.
    void preview(Page page, const QString &doc, const QByteArray &onDisk, const QByteArray &shown);
    // Gives null when there is no view, when the load fails or when it takes over a minute, so
    // callers check the result before using it.
    QWebEngineView *loadedWebView();
    QList<QWebEngineView *> webViews() const { return m_pane->findChildren<QWebEngineView *>(); }

    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PreviewPane> m_pane;
    // Belongs to the pane; init fetches it anew for each test.
    QTextBrowser *m_intWB = nullptr;
};

void tst_Preview::init()
{
    // Made first and released last, so it is in place for the pane's whole life.
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_pane = std::make_unique<PreviewPane>();
    m_intWB = m_pane->internalViewer();
    QVERIFY(m_intWB);
}

void tst_Preview::cleanup()
{
    // The pane goes before the folder that holds its preview file.
    m_pane.reset();
    m_dir.reset();
    m_dialogs.reset();
}

void tst_Preview::preview(Page page, const QString &doc, const QByteArray &onDisk, const QByteArray &shown)
{
    // A document already there is left as it is, so a later preview in the same test cannot hide a
    // change the pane made to it.
    if (!QFile::exists(doc))
        writeFile(doc, onDisk);
    m_pane->show(page, doc, shown);
}

QWebEngineView *tst_Preview::loadedWebView()
{
    auto *view = m_pane->findChild<QWebEngineView *>(QStringLiteral("IEWB"));
    if (!view)
        return nullptr;
    // The page arrives on its own time after it was asked for; a large one
    // under load may take long, and the wait ends as soon as it is there.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    // The spy sees signals from its creation on, so this helper must be called right after
    // preview, before anything else lets events run.
    if (!loaded.wait(60000))
        return nullptr;
    // The signal's argument says whether the load succeeded; a page that ended in an error counts
    // as no page.
    return loaded.first().first().toBool() ? view : nullptr;
}

// Neither showing the pane, nor an internal preview, nor deleting its file may create a web view;
// the first web preview creates exactly one.
void tst_Preview::webEngineWaitsForTheFirstPreview()
{
    m_pane->show();
    QVERIFY(webViews().isEmpty());
    const QString doc = m_dir->filePath(QStringLiteral("a.html"));
    preview(Page::Internal, doc, "<p>a</p>\r\n", "<p>a</p>\r\n");
    m_pane->deletePreviewFile(doc);
    QVERIFY(webViews().isEmpty());
    preview(Page::Web, doc, "<p>a</p>\r\n", "<p>a</p>\r\n");
    QCOMPARE(webViews().size(), 1);
    QVERIFY(m_pane->isAncestorOf(m_pane->findChild<QWebEngineView *>(QStringLiteral("IEWB"))));
    QCOMPARE(m_pane->objectName(), QStringLiteral("IEWBHost"));
}

void tst_Preview::webPreviewShowsTheTextBesideTheDocument()
{
    // A style sheet and a picture beside the document must reach the page.
    const QString doc = m_dir->filePath(QStringLiteral("index.html"));
    writeFile(m_dir->filePath(QStringLiteral("site.css")), "body { background-color: rgb(255, 0, 0); }\n");
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(m_dir->filePath(QStringLiteral("dot.png"))));
    const QByteArray saved("<html><head><link rel=\"stylesheet\" href=\"site.css\"></head>\r\n"
                           "<body><p>Saved text</p><img src=\"dot.png\"></body></html>\r\n");
    // The new lines go in front of the saved page, so the edited text still links the style sheet
    // and the picture.
    const QByteArray edited = "<!-- edited -->\r\n<h1>Unsaved heading</h1>\r\n" + saved;

    preview(Page::Web, doc, saved, edited);
    // The preview file takes the document's name with its extension replaced: index.html gives
    // index.~htm.
    const QString file = m_dir->filePath(QStringLiteral("index.~htm"));
    QCOMPARE(m_pane->previewFileName(), file);
    QCOMPARE(readFile(file), edited);
    QWebEngineView *view = loadedWebView();
    QVERIFY(view);
    // Served through our own scheme, at the preview file's own path.
    QCOMPARE(view->url().scheme(), QStringLiteral("corvane-preview"));
    QCOMPARE(view->url().path(), file);
    QVERIFY(pagePlainText(view).contains(QStringLiteral("Unsaved heading")));
    // The colour is set nowhere but in site.css, so seeing it proves that the relative link was
    // resolved in the document's folder.
    QCOMPARE(evaluate(view, QStringLiteral("getComputedStyle(document.body).backgroundColor")).toString(),
             QStringLiteral("rgb(255, 0, 0)"));
    // The picture is 7 pixels wide; one that failed to load would report 0.
    QCOMPARE(evaluate(view, QStringLiteral("document.images[0].naturalWidth")).toInt(), 7);

    // A second visit shows the text as it is then.
    m_pane->deletePreviewFile(doc);
    QVERIFY(!QFile::exists(file));
    QVERIFY(m_pane->previewFileName().isEmpty());
    preview(Page::Web, doc, saved, "<h2>Later edit</h2>\r\n" + edited);
    QVERIFY(loadedWebView());
    // Uses the pointer from the first load, as the pane keeps its one web view for later previews.
    QVERIFY(pagePlainText(view).contains(QStringLiteral("Later edit")));

    m_pane->deletePreviewFile(doc);
    QVERIFY(!QFile::exists(file));
    // With the preview file gone, the document must still hold what was saved and none of the
    // edits.
    QCOMPARE(readFile(doc), saved);
}

// A page too large to hand over inline still arrives as HTML, with the
// style sheet beside it.
void tst_Preview::largePageIsShownAsHtml()
{
    const QString doc = m_dir->filePath(QStringLiteral("big.html"));
    writeFile(m_dir->filePath(QStringLiteral("big.css")), "body { background-color: rgb(0, 128, 0); }\n");
    QByteArray page(
        "<html><head><title>Big page</title><link rel=\"stylesheet\" href=\"big.css\"></head>\r\n<body>\r\n");
    // Well past the 2 MB that Qt WebEngine takes as inline content. At 37 bytes a paragraph this
    // makes about 85,000 of them, far more than the 1000 asked for below.
    while (page.size() < 3 * 1024 * 1024)
        page += "<p>A paragraph of the big page.</p>\r\n";
    page += "</body></html>\r\n";
    preview(Page::Web, doc, page, page);
    QWebEngineView *view = loadedWebView();
    QVERIFY(view);
    QCOMPARE(view->title(), QStringLiteral("Big page"));
    // Counts elements, not words: a page shown as plain text would have its tags on screen and no
    // p elements.
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementsByTagName('p').length > 1000")).toBool(),
             true);
    QCOMPARE(evaluate(view, QStringLiteral("getComputedStyle(document.body).backgroundColor")).toString(),
             QStringLiteral("rgb(0, 128, 0)"));
    m_pane->deletePreviewFile(doc);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("big.~htm"))));
}

void tst_Preview::internalPreviewShowsThePageWithItsSettings()
{
    // A document without an extension gets the preview extension added: page gives page.~htm.
    const QString doc = m_dir->filePath(QStringLiteral("page"));
    const QByteArray text("<p>Internal <a href=\"other.html\">link</a></p>\n<pre>fixed</pre>\n");
    writeFile(m_dir->filePath(QStringLiteral("other.html")), "<p>Other page</p>");
    preview(Page::Internal, doc, text, text);
    const QString file = m_dir->filePath(QStringLiteral("page.~htm"));
    QCOMPARE(m_pane->previewFileName(), file);
    QCOMPARE(readFile(file), text);
    QVERIFY(m_intWB->toPlainText().startsWith(QStringLiteral("Internal link")));
    QCOMPARE(m_intWB->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(m_intWB->document()->defaultFont().family(), QStringLiteral("Times New Roman"));
    QVERIFY(m_intWB->document()->defaultStyleSheet().contains(QStringLiteral("Courier New")));
    QVERIFY(m_intWB->textInteractionFlags() & Qt::TextSelectableByMouse);
    // A QTextBrowser normally remembers where it has been; here a preview must leave nothing to go
    // back to.
    QVERIFY(!m_intWB->isBackwardAvailable());

    // Following a link inside the viewer keeps no history either.
    m_intWB->setSource(QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("other.html"))));
    QCOMPARE(m_intWB->toPlainText().trimmed(), QStringLiteral("Other page"));
    QVERIFY(!m_intWB->isBackwardAvailable());
    m_pane->deletePreviewFile(doc);
    QVERIFY(!QFile::exists(file));
}

void tst_Preview::bothPreviewsReadAWindows1252Page_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<int>("padding"); // bytes of comment that make the page too large to hand over inline
    QTest::newRow("Preview (IE)") << Page::Web << 0;
    QTest::newRow("Preview (IE), large page") << Page::Web << 2 * 1024 * 1024;
    QTest::newRow("Preview (Internal)") << Page::Internal << 0;
}

// A page written in Windows-1252 that names no character set.
void tst_Preview::bothPreviewsReadAWindows1252Page()
{
    QFETCH(Page, page);
    QFETCH(int, padding);
    // The byte e9 is an accented e, 80 the euro sign, and 93 and 94 are curly quotes. Latin-1 has
    // control characters at the last three, and the bytes are not valid UTF-8, so only
    // Windows-1252 gives the expected words. With no padding the comment is the empty "<!---->".
    const QByteArray text =
        "<html><head><title>Legacy</title></head><body><p>Caf\xe9 \x80 5 \x93quoted\x94</p><!--" +
        QByteArray(padding, '-') + "--></body></html>\r\n";
    preview(page, m_dir->filePath(QStringLiteral("legacy.html")), text, text);
    QString shown;
    if (page == Page::Web) {
        QWebEngineView *view = loadedWebView();
        QVERIFY(view);
        shown = pagePlainText(view);
    } else {
        shown = m_intWB->toPlainText();
    }
    QVERIFY2(shown.contains(QStringLiteral("Caf\u00e9 \u20ac 5 \u201cquoted\u201d")), qPrintable(shown));
}

void tst_Preview::internalPreviewAppliesLinkedStyleSheets()
{
    // Linked the way the program's own snippets and wizard write it: no type.
    writeFile(m_dir->filePath(QStringLiteral("style.css")),
              "p { color: #ff0000; }\n.note { color: #0000ff; }\n");
    writeFile(m_dir->filePath(QStringLiteral("typed.css")), "h1 { color: #00ff00; }\n");
    const QByteArray text(
        "<html><head><link rel=\"stylesheet\" href=\"style.css\">\r\n"
        "<link href='typed.css' rel='stylesheet' type='text/css'></head>\r\n"
        "<body><h1>Heading</h1><p>Red text</p><p class=\"note\">Blue note</p></body></html>\r\n");
    preview(Page::Internal, m_dir->filePath(QStringLiteral("styled.html")), text, text);
    // find returns a cursor with the match selected, whose format carries the colour in effect
    // there. Text that is not found gives an invalid colour, which equals none of those expected.
    const auto colourOf = [this](const QString &text) {
        QTextCursor found = m_intWB->document()->find(text);
        return found.isNull() ? QColor() : found.charFormat().foreground().color();
    };
    QCOMPARE(colourOf(QStringLiteral("Red")), QColor(Qt::red));
    // The paragraph matches both rules of style.css, and the class rule must win over the one for
    // p.
    QCOMPARE(colourOf(QStringLiteral("Blue")), QColor(Qt::blue));
    // Qt::green is #00ff00, as typed.css has it, not the darker colour that CSS calls green.
    QCOMPARE(colourOf(QStringLiteral("Heading")), QColor(Qt::green));
}

void tst_Preview::styleSheetLinksGetTheirType_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    // The type goes directly behind the tag name, and the tag keeps its upper case.
    QTest::newRow("no type") << "<LINK rel=\"stylesheet\" href=\"a.css\">"
                             << "<LINK type=\"text/css\" rel=\"stylesheet\" href=\"a.css\">";
    // The word is recognised without quotes, in other letter case and as one of several in rel.
    QTest::newRow("unquoted, among other words")
        << "<link href=a.css rel=Stylesheet>x<link rel='preload stylesheet' href=b.css>"
        << "<link type=\"text/css\" href=a.css rel=Stylesheet>x"
           "<link type=\"text/css\" rel='preload stylesheet' href=b.css>";
    QTest::newRow("typed already") << "<link rel=\"stylesheet\" type=\"text/css\" href=\"a.css\">"
                                   << "<link rel=\"stylesheet\" type=\"text/css\" href=\"a.css\">";
    // An alternate sheet is not in use by default, so it must not be given a type that would apply
    // it.
    QTest::newRow("alternate sheet") << "<link rel=\"alternate stylesheet\" href=\"a.css\">"
                                     << "<link rel=\"alternate stylesheet\" href=\"a.css\">";
    // The word stylesheet in an address or in the page's text does not make a link a style sheet.
    QTest::newRow("not a sheet") << "<link rel=\"icon\" href=\"stylesheet.ico\"><p>rel=stylesheet</p>"
                                 << "<link rel=\"icon\" href=\"stylesheet.ico\"><p>rel=stylesheet</p>";
}

void tst_Preview::styleSheetLinksGetTheirType()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    // Qt's rich text loads a linked sheet only when its type is text/css, which is why the viewer
    // needs the attribute filled in.
    QCOMPARE(typeStyleSheetLinks(html), expected);
}

void tst_Preview::bothPreviewsShareOneFileUntilDeleted()
{
    const QString doc = m_dir->filePath(QStringLiteral("both.htm"));
    const QString file = m_dir->filePath(QStringLiteral("both.~htm"));
    preview(Page::Web, doc, "<p>one</p>\r\n", "<p>one</p>\r\n");
    QVERIFY(QFile::exists(file));
    // The document exists by now, so preview does not write it again; the new text goes to the
    // shared preview file alone.
    preview(Page::Internal, doc, "<p>one</p>\r\n", "<p>two</p>\r\n<p>one</p>\r\n");
    QCOMPARE(readFile(file), QByteArray("<p>two</p>\r\n<p>one</p>\r\n"));
    QVERIFY(m_intWB->toPlainText().contains(QStringLiteral("two")));
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.~htm")}, QDir::Files).size(), 1);
    m_pane->deletePreviewFile(doc);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(readFile(doc), QByteArray("<p>one</p>\r\n"));
}

void tst_Preview::previewOfADotHtmDocumentLeavesTheDocumentAlone()
{
    // The usual name for the preview file would be the document's own here, so the pane must
    // choose another, and must later delete that one and not the document.
    const QString doc = m_dir->filePath(QStringLiteral("draft.~htm"));
    preview(Page::Internal, doc, "<p>on disk</p>\r\n", "<p>unsaved</p>\r\n<p>on disk</p>\r\n");
    QVERIFY(m_pane->previewFileName() != doc);
    QVERIFY(m_intWB->toPlainText().contains(QStringLiteral("unsaved")));
    QCOMPARE(readFile(doc), QByteArray("<p>on disk</p>\r\n"));
    m_pane->deletePreviewFile(doc);
    QCOMPARE(readFile(doc), QByteArray("<p>on disk</p>\r\n"));
    // The document is the sole file left, so the preview file was removed under whatever name it
    // had.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("draft.~htm")});
}

void tst_Preview::unwritableFolderLeavesThePageAsItWas()
{
    // The document's folder went away: the preview cannot be written.
    QTemporaryDir gone;
    const QString doc = gone.filePath(QStringLiteral("lost.html"));
    writeFile(doc, "<p>lost</p>");
    QVERIFY(gone.remove());
    // Calls the pane directly because the preview helper would try to write the missing document
    // again.
    m_pane->show(Page::Internal, doc, "<p>lost</p>");
    QVERIFY(m_intWB->toPlainText().isEmpty());
    // A failed write leaves no file name behind, so the delete below has nothing to remove and
    // must stay quiet.
    QVERIFY(m_pane->previewFileName().isEmpty());
    m_pane->deletePreviewFile(doc);
    QVERIFY(m_dialogs->messages.isEmpty());
}

void tst_Preview::internalPreviewNeverWaitsOnAPipe_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("picture") << QByteArray("<p>before</p><img src=\"fifo.png\"><p>after</p>");
    QTest::newRow("style sheet") << QByteArray("<html><head><link rel=stylesheet href=\"fifo.png\"></head>"
                                               "<body><p>before</p><p>after</p></body></html>");
}

// A pipe under a picture's name would hold the window until some program
// wrote into it. Should the viewer wait, a helper opens the pipe's other end
// after a while and records that it had to.
void tst_Preview::internalPreviewNeverWaitsOnAPipe()
{
    QFETCH(QByteArray, page);
    const QString fifo = m_dir->filePath(QStringLiteral("fifo.png"));
    // Opening a pipe for reading blocks until some program opens it for writing.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> rescued = false;
    // Waits three seconds for the test to report that the preview is done. If that does not come,
    // it opens the writing end, which frees a blocked reader, so the test fails instead of
    // hanging.
    std::thread helper([&] {
        std::unique_lock<std::mutex> held(lock);
        // The condition is checked before waiting and after each wake-up, so a notice sent early
        // or a wake-up without cause does no harm.
        if (finished.wait_for(held, std::chrono::seconds(3), [&] { return done; }))
            return;
        rescued = true;
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
        if (fd >= 0)
            ::close(fd);
    });
    // On a window, as on its tab, so that the page is laid out and painted.
    QWidget window;
    // From here the local window owns the viewer and deletes it when the test ends, before cleanup
    // releases the pane.
    m_intWB->setParent(&window);
    m_intWB->setGeometry(0, 0, 400, 300);
    m_intWB->show();
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    preview(Page::Internal, m_dir->filePath(QStringLiteral("pipe.html")), page, page);
    // Painting may be what first asks for the picture, so it has to happen before the helper is
    // told that all is done.
    m_intWB->grab();
    {
        std::lock_guard<std::mutex> held(lock);
        done = true;
    }
    finished.notify_one();
    // Joined before rescued is read, so its value is final.
    helper.join();
    QVERIFY(!rescued);
    // A picture stands in the plain text as an object replacement character; with it removed, both
    // rows expect the same words.
    QCOMPARE(m_intWB->toPlainText().simplified().remove(QChar::ObjectReplacementCharacter).trimmed(),
             QStringLiteral("before after"));
}

void tst_Preview::internalViewerReadsRegularFilesOnly_data()
{
    QTest::addColumn<QString>("name"); // beside the page, or a whole path
    QTest::addColumn<bool>("read");    // else the viewer gets no bytes
    QTest::newRow("picture beside the page") << "dot.png" << true;
    QTest::newRow("picture in a folder below") << "img/dot.png" << true;
    QTest::newRow("device") << "/dev/null" << false;
    QTest::newRow("folder") << "img" << false;
    QTest::newRow("larger than the viewer takes") << "huge.png" << false;
    QTest::newRow("missing") << "none.png" << false;
}

void tst_Preview::internalViewerReadsRegularFilesOnly()
{
    QFETCH(QString, name);
    QFETCH(bool, read);
    writeFile(m_dir->filePath(QStringLiteral("dot.png")), "picture bytes");
    writeFile(m_dir->filePath(QStringLiteral("img/dot.png")), "picture bytes");
    QFile huge(m_dir->filePath(QStringLiteral("huge.png")));
    // One byte over the limit, the smallest size that must be refused. Setting the length makes
    // the file that large without writing its contents.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(InternalViewer::ResourceLimit + 1));
    huge.close();
    const QString doc = m_dir->filePath(QStringLiteral("page.html"));
    preview(Page::Internal, doc, "<p>page</p>", "<p>page</p>");
    // A relative name is resolved against the page being shown, so the preview above has to come
    // first.
    const QUrl url = name.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(name) : QUrl(name);
    const QVariant data =
        static_cast<InternalViewer *>(m_intWB)->loadResource(QTextDocument::ImageResource, url);
    QVERIFY(!data.isNull()); // or the document would open the file itself
    // A refusal is an empty byte array, not a null value.
    QCOMPARE(data.toByteArray(), read ? QByteArray("picture bytes") : QByteArray());
}

void tst_Preview::findInTheInternalViewer()
{
    const QString doc = m_dir->filePath(QStringLiteral("find.html"));
    preview(Page::Internal, doc, "<p>alpha beta Alpha gamma</p>", "<p>alpha beta Alpha gamma</p>");
    m_pane->find(Page::Internal);
    auto *bar = m_pane->findChild<PreviewFindBar *>();
    // The pane is never shown in this test, so the bar is asked whether it would be visible within
    // the viewer.
    QVERIFY(bar && bar->isVisibleTo(m_intWB));
    auto *text = bar->findChild<QLineEdit *>(QStringLiteral("txtPreviewFind"));
    auto *next = bar->findChild<QToolButton *>(QStringLiteral("btnPreviewFindNext"));
    text->setText(QStringLiteral("alpha"));
    next->click();
    QCOMPARE(m_intWB->textCursor().selectionStart(), 0);
    next->click();
    // "alpha " takes 6 characters and "beta " 5, so the second match starts at 11.
    QCOMPARE(m_intWB->textCursor().selectionStart(), 11); // "Alpha": case ignored
    next->click();
    QCOMPARE(m_intWB->textCursor().selectionStart(), 0); // round again
    // The bar's one check box makes letter case count, so "ALPHA" matches neither word.
    bar->findChild<QCheckBox *>()->setChecked(true);
    text->setText(QStringLiteral("ALPHA"));
    next->click();
    QVERIFY(!text->styleSheet().isEmpty()); // not found, marked
    // A failed search leaves the earlier selection in place.
    QCOMPARE(m_intWB->textCursor().selectionStart(), 0);
    m_pane->hideFind();
    QVERIFY(!bar->isVisibleTo(m_intWB));
}

void tst_Preview::findInTheWebPage()
{
    m_pane->show();
    m_pane->find(Page::Web); // no page yet: nothing
    QVERIFY(!m_pane->findChild<PreviewFindBar *>());

    const QString doc = m_dir->filePath(QStringLiteral("web.html"));
    preview(Page::Web, doc, "<p>needle in a haystack</p>", "<p>needle in a haystack</p>");
    QVERIFY(loadedWebView());
    m_pane->find(Page::Web);
    auto *bar = m_pane->findChild<PreviewFindBar *>();
    QVERIFY(bar && bar->isVisibleTo(m_pane.get()));
    auto *text = bar->findChild<QLineEdit *>(QStringLiteral("txtPreviewFind"));
    auto *next = bar->findChild<QToolButton *>(QStringLiteral("btnPreviewFindNext"));
    // Starts with words that are not there, so that the field gets its mark and a later hit shows
    // as the mark going away.
    text->setText(QStringLiteral("no such words"));
    next->click();
    // The web page answers a search later, unlike the internal viewer, so the mark has to be
    // waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!text->styleSheet().isEmpty(), 10000);
    text->setText(QStringLiteral("needle"));
    // The page answers finds once it has been laid out; ask until it does,
    // one request at a time (a new one cancels the one in flight).
    bool found = false;
    // Up to 20 tries of one second each. The wait after a click ends early when the mark clears,
    // and that also ends the loop.
    for (int attempt = 0; attempt < 20 && !found; ++attempt) {
        next->click();
        found = QTest::qWaitFor([&] { return text->styleSheet().isEmpty(); }, 1000);
    }
    QVERIFY(found);
}

void tst_Preview::scriptsReadNoFileOutsideThePageFolder_data()
{
    // With 0 the page goes to the view inline; with 2 MiB it is read from the preview file. The
    // two ways load differently, and scripts must be held to the folder in both.
    QTest::addColumn<int>("padding"); // bytes of comment that make the page too large to hand over inline
    QTest::newRow("page handed over inline") << 0;
    QTest::newRow("large page read from the preview file") << 2 * 1024 * 1024;
}

void tst_Preview::scriptsReadNoFileOutsideThePageFolder()
{
    QFETCH(int, padding);
    const test::ReadProbeSite site(m_dir->path());
    // The padding follows the site's own text, so its markup and scripts are the same in both
    // rows.
    const QByteArray text = site.text + "<!--" + QByteArray(padding, '-') + "-->\n";
    preview(Page::Web, site.page, text, text);
    QWebEngineView *view = loadedWebView();
    QVERIFY(view);
    test::ReadProbeSite::verifyReads(view);
}

QTEST_MAIN(tst_Preview)
#include "tst_Preview.moc"
