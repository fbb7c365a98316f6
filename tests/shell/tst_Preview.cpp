#include "editor/base/EditorText.h"
#include "editor/shell/InternalViewer.h"
#include "editor/shell/PreviewFindBar.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace corvane;
using corvane::test::readFile;
using corvane::test::writeFile;

namespace {

enum Tab { Source = 0, WebPreview = 1, InternalPreview = 2 };

QString pagePlainText(QWebEngineView *view)
{
    QString result;
    bool done = false;
    view->page()->toPlainText([&](const QString &text) {
        result = text;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("the page did not answer");
    return result;
}

QVariant evaluate(QWebEngineView *view, const QString &script)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("the page did not answer");
    return result;
}

} // namespace

class tst_Preview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void webEngineWaitsForTheFirstPreview();
    void untitledDocumentWritesNothing();
    void webPreviewShowsUnsavedTextBesideTheDocument();
    void largePageIsShownAsHtml();
    void internalPreviewShowsThePageWithItsSettings();
    void bothPreviewsReadAWindows1252Page_data();
    void bothPreviewsReadAWindows1252Page();
    void internalPreviewAppliesLinkedStyleSheets();
    void styleSheetLinksGetTheirType_data();
    void styleSheetLinksGetTheirType();
    void bothPreviewsShareOneFileUntilSource();
    void previewOfADotHtmDocumentLeavesTheDocumentAlone();
    void unwritableFolderChangesTheTabSilently();
    void viewerKeepsTheOldPageAfterOpeningAnotherFile();
    void closingDeletesThePreviewFile();
    void documentSavedOverThePreviewSurvivesClosing();
    void findInTheInternalViewer();
    void findInTheWebPage();

private:
    void open(const QString &path, const QByteArray &bytes);
    void choose(Tab tab) { m_pages->setCurrentIndex(tab); }
    QWebEngineView *loadedWebView();

    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
    QTabWidget *m_pages = nullptr;
    QTextBrowser *m_intWB = nullptr;
};

void tst_Preview::init()
{
    m_settings = std::make_unique<test::IsolatedSettings>();
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<TfrmMain>();
    m_pages = m_window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    m_intWB = m_window->findChild<QTextBrowser *>(QStringLiteral("IntWB"));
    QVERIFY(m_pages && m_intWB);
}

void tst_Preview::cleanup()
{
    m_window.reset();
    m_dir.reset();
    m_dialogs.reset();
    m_settings.reset();
}

void tst_Preview::open(const QString &path, const QByteArray &bytes)
{
    writeFile(path, bytes);
    m_window->LoadFile(path);
    QCOMPARE(m_window->document()->fileName(), path);
}

QWebEngineView *tst_Preview::loadedWebView()
{
    auto *view = m_window->findChild<QWebEngineView *>(QStringLiteral("IEWB"));
    if (!view)
        return nullptr;
    // The page arrives on its own time after the tab change.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    if (!loaded.wait(20000))
        return nullptr;
    return loaded.first().first().toBool() ? view : nullptr;
}

void tst_Preview::webEngineWaitsForTheFirstPreview()
{
    m_window->show();
    QVERIFY(m_window->findChildren<QWebEngineView *>().isEmpty());
    open(m_dir->filePath(QStringLiteral("a.html")), "<p>a</p>\r\n");
    choose(InternalPreview);
    choose(Source);
    QVERIFY(m_window->findChildren<QWebEngineView *>().isEmpty());
    choose(WebPreview);
    QCOMPARE(m_window->findChildren<QWebEngineView *>().size(), 1);
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("IEWBHost"))->isAncestorOf(
        m_window->findChild<QWebEngineView *>(QStringLiteral("IEWB"))));
}

void tst_Preview::untitledDocumentWritesNothing()
{
    m_window->InsertText("<p>untitled</p>");
    choose(WebPreview);
    choose(InternalPreview);
    QVERIFY(m_window->findChildren<QWebEngineView *>().isEmpty());
    QVERIFY(m_intWB->toPlainText().isEmpty());
    QVERIFY(m_window->previewFileName().isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 0);
    choose(Source);
}

void tst_Preview::webPreviewShowsUnsavedTextBesideTheDocument()
{
    // A style sheet and a picture beside the document must reach the page.
    const QString doc = m_dir->filePath(QStringLiteral("index.html"));
    writeFile(m_dir->filePath(QStringLiteral("site.css")), "body { background-color: rgb(255, 0, 0); }\n");
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(m_dir->filePath(QStringLiteral("dot.png"))));
    open(doc, "<html><head><link rel=\"stylesheet\" href=\"site.css\"></head>\r\n"
              "<body><p>Saved text</p><img src=\"dot.png\"></body></html>\r\n");
    m_window->editor()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    m_window->InsertText("<!-- edited -->\r\n<h1>Unsaved heading</h1>\r\n");
    QVERIFY(m_window->document()->isModified());
    const QByteArray expected = editortext::bytes(m_window->editor()).toByteArray();

    choose(WebPreview);
    const QString preview = m_dir->filePath(QStringLiteral("index.~htm"));
    QCOMPARE(m_window->previewFileName(), preview);
    QCOMPARE(readFile(preview), expected);
    QWebEngineView *view = loadedWebView();
    QVERIFY(view);
    QCOMPARE(view->url(), QUrl::fromLocalFile(preview));
    QVERIFY(pagePlainText(view).contains(QStringLiteral("Unsaved heading")));
    QCOMPARE(evaluate(view, QStringLiteral("getComputedStyle(document.body).backgroundColor")).toString(),
             QStringLiteral("rgb(255, 0, 0)"));
    QCOMPARE(evaluate(view, QStringLiteral("document.images[0].naturalWidth")).toInt(), 7);

    // A second visit shows the text as it is then.
    choose(Source);
    QVERIFY(!QFile::exists(preview));
    m_window->InsertText("<h2>Later edit</h2>\r\n");
    choose(WebPreview);
    QVERIFY(loadedWebView());
    QVERIFY(pagePlainText(view).contains(QStringLiteral("Later edit")));

    choose(Source);
    QVERIFY(!QFile::exists(preview));
    QVERIFY(m_window->document()->isModified());
    QCOMPARE(readFile(doc).left(6), QByteArray("<html>"));
    QCOMPARE(m_window->document()->fileName(), doc);
}

// A page too large to hand over inline still arrives as HTML, with the
// style sheet beside it.
void tst_Preview::largePageIsShownAsHtml()
{
    const QString doc = m_dir->filePath(QStringLiteral("big.html"));
    writeFile(m_dir->filePath(QStringLiteral("big.css")), "body { background-color: rgb(0, 128, 0); }\n");
    QByteArray page("<html><head><title>Big page</title><link rel=\"stylesheet\" href=\"big.css\"></head>\r\n<body>\r\n");
    while (page.size() < 3 * 1024 * 1024)
        page += "<p>A paragraph of the big page.</p>\r\n";
    page += "</body></html>\r\n";
    open(doc, page);
    choose(WebPreview);
    QWebEngineView *view = loadedWebView();
    QVERIFY(view);
    QCOMPARE(view->title(), QStringLiteral("Big page"));
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementsByTagName('p').length > 1000")).toBool(), true);
    QCOMPARE(evaluate(view, QStringLiteral("getComputedStyle(document.body).backgroundColor")).toString(),
             QStringLiteral("rgb(0, 128, 0)"));
    choose(Source);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("big.~htm"))));
}

void tst_Preview::internalPreviewShowsThePageWithItsSettings()
{
    const QString doc = m_dir->filePath(QStringLiteral("page"));
    open(doc, "<p>Internal <a href=\"other.html\">link</a></p>\n<pre>fixed</pre>\n");
    writeFile(m_dir->filePath(QStringLiteral("other.html")), "<p>Other page</p>");
    choose(InternalPreview);
    const QString preview = m_dir->filePath(QStringLiteral("page.~htm"));
    QCOMPARE(m_window->previewFileName(), preview);
    QCOMPARE(readFile(preview), QByteArray("<p>Internal <a href=\"other.html\">link</a></p>\n<pre>fixed</pre>\n"));
    QVERIFY(m_intWB->toPlainText().startsWith(QStringLiteral("Internal link")));
    QCOMPARE(m_intWB->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(m_intWB->document()->defaultFont().family(), QStringLiteral("Times New Roman"));
    QVERIFY(m_intWB->document()->defaultStyleSheet().contains(QStringLiteral("Courier New")));
    QVERIFY(m_intWB->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(!m_intWB->isBackwardAvailable());

    // Following a link inside the viewer keeps no history either.
    m_intWB->setSource(QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("other.html"))));
    QCOMPARE(m_intWB->toPlainText().trimmed(), QStringLiteral("Other page"));
    QVERIFY(!m_intWB->isBackwardAvailable());
    choose(Source);
    QVERIFY(!QFile::exists(preview));
}

void tst_Preview::bothPreviewsReadAWindows1252Page_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("padding"); // bytes of comment that make the page too large to hand over inline
    QTest::newRow("Preview (IE)") << int(WebPreview) << 0;
    QTest::newRow("Preview (IE), large page") << int(WebPreview) << 2 * 1024 * 1024;
    QTest::newRow("Preview (Internal)") << int(InternalPreview) << 0;
}

// A page written in Windows-1252 that names no character set.
void tst_Preview::bothPreviewsReadAWindows1252Page()
{
    QFETCH(int, tab);
    QFETCH(int, padding);
    open(m_dir->filePath(QStringLiteral("legacy.html")),
         "<html><head><title>Legacy</title></head><body><p>Caf\xe9 \x80 5 \x93quoted\x94</p><!--"
             + QByteArray(padding, '-') + "--></body></html>\r\n");
    choose(Tab(tab));
    QString shown;
    if (tab == WebPreview) {
        QWebEngineView *view = loadedWebView();
        QVERIFY(view);
        shown = pagePlainText(view);
    } else {
        shown = m_intWB->toPlainText();
    }
    QVERIFY2(shown.contains(QStringLiteral("Caf\u00e9 \u20ac 5 \u201cquoted\u201d")), qPrintable(shown));
    choose(Source);
}

void tst_Preview::internalPreviewAppliesLinkedStyleSheets()
{
    // Linked the way the program's own snippets and wizard write it: no type.
    writeFile(m_dir->filePath(QStringLiteral("style.css")), "p { color: #ff0000; }\n.note { color: #0000ff; }\n");
    writeFile(m_dir->filePath(QStringLiteral("typed.css")), "h1 { color: #00ff00; }\n");
    open(m_dir->filePath(QStringLiteral("styled.html")),
         "<html><head><link rel=\"stylesheet\" href=\"style.css\">\r\n"
         "<link href='typed.css' rel='stylesheet' type='text/css'></head>\r\n"
         "<body><h1>Heading</h1><p>Red text</p><p class=\"note\">Blue note</p></body></html>\r\n");
    choose(InternalPreview);
    const auto colourOf = [this](const QString &text) {
        QTextCursor found = m_intWB->document()->find(text);
        return found.isNull() ? QColor() : found.charFormat().foreground().color();
    };
    QCOMPARE(colourOf(QStringLiteral("Red")), QColor(Qt::red));
    QCOMPARE(colourOf(QStringLiteral("Blue")), QColor(Qt::blue));
    QCOMPARE(colourOf(QStringLiteral("Heading")), QColor(Qt::green));
    choose(Source);
}

void tst_Preview::styleSheetLinksGetTheirType_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no type") << "<LINK rel=\"stylesheet\" href=\"a.css\">"
                             << "<LINK type=\"text/css\" rel=\"stylesheet\" href=\"a.css\">";
    QTest::newRow("unquoted, among other words") << "<link href=a.css rel=Stylesheet>x<link rel='preload stylesheet' href=b.css>"
                                                 << "<link type=\"text/css\" href=a.css rel=Stylesheet>x"
                                                    "<link type=\"text/css\" rel='preload stylesheet' href=b.css>";
    QTest::newRow("typed already") << "<link rel=\"stylesheet\" type=\"text/css\" href=\"a.css\">"
                                   << "<link rel=\"stylesheet\" type=\"text/css\" href=\"a.css\">";
    QTest::newRow("alternate sheet") << "<link rel=\"alternate stylesheet\" href=\"a.css\">"
                                     << "<link rel=\"alternate stylesheet\" href=\"a.css\">";
    QTest::newRow("not a sheet") << "<link rel=\"icon\" href=\"stylesheet.ico\"><p>rel=stylesheet</p>"
                                 << "<link rel=\"icon\" href=\"stylesheet.ico\"><p>rel=stylesheet</p>";
}

void tst_Preview::styleSheetLinksGetTheirType()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(typeStyleSheetLinks(html), expected);
}

void tst_Preview::bothPreviewsShareOneFileUntilSource()
{
    const QString doc = m_dir->filePath(QStringLiteral("both.htm"));
    open(doc, "<p>one</p>\r\n");
    const QString preview = m_dir->filePath(QStringLiteral("both.~htm"));
    choose(WebPreview);
    QVERIFY(QFile::exists(preview));
    m_window->InsertText("<p>two</p>\r\n");
    choose(InternalPreview);
    QCOMPARE(readFile(preview), QByteArray("<p>two</p>\r\n<p>one</p>\r\n"));
    QVERIFY(m_intWB->toPlainText().contains(QStringLiteral("two")));
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.~htm")}, QDir::Files).size(), 1);
    choose(Source);
    QVERIFY(!QFile::exists(preview));
    QCOMPARE(readFile(doc), QByteArray("<p>one</p>\r\n"));
}

void tst_Preview::previewOfADotHtmDocumentLeavesTheDocumentAlone()
{
    const QString doc = m_dir->filePath(QStringLiteral("draft.~htm"));
    open(doc, "<p>on disk</p>\r\n");
    m_window->InsertText("<p>unsaved</p>\r\n");
    choose(InternalPreview);
    QVERIFY(m_window->previewFileName() != doc);
    QVERIFY(m_intWB->toPlainText().contains(QStringLiteral("unsaved")));
    QCOMPARE(readFile(doc), QByteArray("<p>on disk</p>\r\n"));
    choose(Source);
    QCOMPARE(readFile(doc), QByteArray("<p>on disk</p>\r\n"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("draft.~htm")});
}

void tst_Preview::unwritableFolderChangesTheTabSilently()
{
    // The document's folder went away: the preview cannot be written.
    QTemporaryDir gone;
    const QString doc = gone.filePath(QStringLiteral("lost.html"));
    open(doc, "<p>lost</p>");
    QVERIFY(gone.remove());
    choose(InternalPreview);
    QCOMPARE(m_pages->currentIndex(), int(InternalPreview));
    QVERIFY(m_intWB->toPlainText().isEmpty());
    QVERIFY(m_window->previewFileName().isEmpty());
    choose(Source);
    QVERIFY(m_dialogs->messages.isEmpty());
}

void tst_Preview::viewerKeepsTheOldPageAfterOpeningAnotherFile()
{
    open(m_dir->filePath(QStringLiteral("first.html")), "<p>First page</p>");
    choose(InternalPreview);
    open(m_dir->filePath(QStringLiteral("second.html")), "<p>Second page</p>");
    QCOMPARE(m_intWB->toPlainText().trimmed(), QStringLiteral("First page"));
    choose(Source);
    choose(InternalPreview);
    QCOMPARE(m_intWB->toPlainText().trimmed(), QStringLiteral("Second page"));
    // The same preview file again, with new text: shown anew, not from before.
    choose(Source);
    m_window->InsertText("<p>Edited</p>");
    choose(InternalPreview);
    QVERIFY(m_intWB->toPlainText().startsWith(QStringLiteral("Edited")));
    QVERIFY(!m_intWB->isBackwardAvailable());
    choose(Source);
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.~htm")}, QDir::Files).size(), 0);
}

void tst_Preview::closingDeletesThePreviewFile()
{
    open(m_dir->filePath(QStringLiteral("close.html")), "<p>c</p>");
    choose(InternalPreview);
    const QString preview = m_window->previewFileName();
    QVERIFY(QFile::exists(preview));
    m_window->show();
    QVERIFY(m_window->close());
    QVERIFY(!QFile::exists(preview));
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("close.html"))));
}

void tst_Preview::documentSavedOverThePreviewSurvivesClosing()
{
    open(m_dir->filePath(QStringLiteral("keep.html")), "<p>k</p>\r\n");
    choose(InternalPreview);
    const QString preview = m_window->previewFileName();
    // Save As onto the preview's own name makes that file the document.
    m_dialogs->answerFileDialog({preview});
    m_window->SaveAs1Click();
    QCOMPARE(m_window->document()->fileName(), preview);
    m_window->show();
    QVERIFY(m_window->close());
    QCOMPARE(readFile(preview), QByteArray("<p>k</p>\r\n"));
}

void tst_Preview::findInTheInternalViewer()
{
    open(m_dir->filePath(QStringLiteral("find.html")), "<p>alpha beta Alpha gamma</p>");
    choose(Source);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "previewFind")); // nothing on the source tab
    QVERIFY(!m_window->findChild<PreviewFindBar *>());
    choose(InternalPreview);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "previewFind"));
    auto *bar = m_window->findChild<PreviewFindBar *>();
    QVERIFY(bar && bar->isVisibleTo(m_window.get()));
    auto *text = bar->findChild<QLineEdit *>(QStringLiteral("txtPreviewFind"));
    auto *next = bar->findChild<QToolButton *>(QStringLiteral("btnPreviewFindNext"));
    text->setText(QStringLiteral("alpha"));
    next->click();
    QCOMPARE(m_intWB->textCursor().selectionStart(), 0);
    next->click();
    QCOMPARE(m_intWB->textCursor().selectionStart(), 11); // "Alpha": case ignored
    next->click();
    QCOMPARE(m_intWB->textCursor().selectionStart(), 0); // round again
    bar->findChild<QCheckBox *>()->setChecked(true);
    text->setText(QStringLiteral("ALPHA"));
    next->click();
    QVERIFY(!text->styleSheet().isEmpty()); // not found, marked
    QCOMPARE(m_intWB->textCursor().selectionStart(), 0);
    choose(Source);
    QVERIFY(!bar->isVisibleTo(m_window.get()));
}

void tst_Preview::findInTheWebPage()
{
    m_window->show();
    choose(WebPreview);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "previewFind")); // no page yet: nothing
    QVERIFY(!m_window->findChild<PreviewFindBar *>());
    choose(Source);

    open(m_dir->filePath(QStringLiteral("web.html")), "<p>needle in a haystack</p>");
    choose(WebPreview);
    QVERIFY(loadedWebView());
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "previewFind"));
    auto *bar = m_window->findChild<PreviewFindBar *>();
    QVERIFY(bar && bar->isVisibleTo(m_window.get()));
    auto *text = bar->findChild<QLineEdit *>(QStringLiteral("txtPreviewFind"));
    auto *next = bar->findChild<QToolButton *>(QStringLiteral("btnPreviewFindNext"));
    text->setText(QStringLiteral("no such words"));
    next->click();
    QTRY_VERIFY_WITH_TIMEOUT(!text->styleSheet().isEmpty(), 10000);
    text->setText(QStringLiteral("needle"));
    // The page answers finds once it has been laid out; ask until it does,
    // one request at a time (a new one cancels the one in flight).
    bool found = false;
    for (int attempt = 0; attempt < 20 && !found; ++attempt) {
        next->click();
        found = QTest::qWaitFor([&] { return text->styleSheet().isEmpty(); }, 1000);
    }
    QVERIFY(found);
}

QTEST_MAIN(tst_Preview)
#include "tst_Preview.moc"
