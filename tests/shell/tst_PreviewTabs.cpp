// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the preview: its tabs write and delete the
// preview file from the editor's text, and closing deletes it.
#include "editor/base/EditorText.h"
#include "editor/shell/PreviewFindBar.h"
#include "editor/shell/PreviewPane.h"
#include "editor/shell/uMain.h"
#include "tests/support/PageScript.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWebEngineView>

using namespace corvane;
using corvane::test::evaluate;
using corvane::test::readFile;
using corvane::test::writeFile;

namespace {
// Drives the real main window through its tabs and checks what the previews do to files, to the
// web engine and to the window's response. A new window, folder, settings and dialog script are
// built before each data row, so no window state carries over. A typical test opens a file,
// perhaps edits it, switches tab, and then looks at the preview file, the notice line or the
// renderer process. Switching back to the source tab is the step that deletes the preview and ends
// a stuck page. The values here are tab indexes, which init compares with the widgets it finds.
enum Tab { Source = 0, WebPreview = 1, InternalPreview = 2 };
constexpr int EngineStart = 60000; // the first page starts the engine

// Whether a process runs: it exists and has not ended.
bool processRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // An ended and reaped process has no entry under /proc, so a failed open counts as not
    // running.
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The line reads like "42 (a) b) S 1": the name stands in brackets and may hold brackets
    // itself, so the last one is sought, and 2 steps over it and the space to the state letter.
    const qsizetype state = line.lastIndexOf(')') + 2; // the name may hold anything
    // A killed process stays as a zombie, Z, until its parent collects it; without this check it
    // would still count as running.
    return state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

// Records and closes every modal window that opens while it lives.
class ModalWatch : public QObject
{
public:
    ModalWatch()
    {
        // The timer also fires inside the event loop that a modal dialog runs, so a box that would
        // block the test is closed within about 50 ms.
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                // The title is recorded before closing, and a window without one still adds an
                // entry, so an empty list means that no modal window was caught.
                opened.append(modal->windowTitle());
                modal->close();
            }
        });
        m_timer.start();
    }
    QStringList opened;

private:
    QTimer m_timer;
};
} // namespace

class tst_PreviewTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void untitledDocumentWritesNothing();
    void previewTabShowsUnsavedTextUntilSource_data();
    void previewTabShowsUnsavedTextUntilSource();
    void viewerKeepsTheOldPageAfterOpeningAnotherFile();
    void closingDeletesThePreviewFile();
    void documentSavedOverThePreviewSurvivesClosing();
    void findBarLeavesWithThePreviewTab();
    void pageBoxesBecomeALine_data();
    void pageBoxesBecomeALine();
    void endlessScriptIsStopped_data();
    void endlessScriptIsStopped();
    void bigPageWithoutScriptIsShown_data();
    void bigPageWithoutScriptIsShown();

private:
    // Null as long as the window has no web view, which is still so after previewing an untitled
    // document. Tests that need the view therefore ask for it after choosing the web tab.
    QWebEngineView *webView() const { return m_window->findChild<QWebEngineView *>(QStringLiteral("IEWB")); }
    void open(const QString &path, const QByteArray &bytes);
    // Choosing the tab that is already current changes nothing in a QTabWidget, so a test that
    // wants a fresh preview goes through Source first.
    void choose(Tab tab) { m_pages->setCurrentIndex(tab); }
    QString previewFileName() const { return m_pane->previewFileName(); }

    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
    // These three belong to the window and dangle once cleanup has reset it, until init looks them
    // up again.
    QTabWidget *m_pages = nullptr;
    PreviewPane *m_pane = nullptr;
    QTextBrowser *m_intWB = nullptr;
};

void tst_PreviewTabs::initTestCase() {}

void tst_PreviewTabs::init()
{
    // Settings and scripted dialogs are set up before the window, so they are in place when its
    // constructor runs.
    m_settings = std::make_unique<test::IsolatedSettings>();
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<TfrmMain>();
    m_pages = m_window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    m_pane = m_window->findChild<PreviewPane *>();
    m_intWB = m_window->findChild<QTextBrowser *>(QStringLiteral("IntWB"));
    QVERIFY(m_pages && m_pane && m_intWB);
    // Ties the enum to the real tab order; if the tabs were rearranged, choose would open the
    // wrong one.
    QCOMPARE(m_pages->widget(WebPreview), m_pane);
    QCOMPARE(m_pages->widget(InternalPreview), m_intWB);
}

void tst_PreviewTabs::cleanup()
{
    // Reverse order of init: the window closes down while its folder, dialogs and settings still
    // exist.
    m_window.reset();
    m_dir.reset();
    m_dialogs.reset();
    m_settings.reset();
}

void tst_PreviewTabs::open(const QString &path, const QByteArray &bytes)
{
    writeFile(path, bytes);
    m_window->LoadFile(path);
    // A failure here returns from this helper alone, so the calling test still runs on with the
    // wrong document.
    QCOMPARE(m_window->document()->fileName(), path);
}

void tst_PreviewTabs::untitledDocumentWritesNothing()
{
    m_window->InsertText("<p>untitled</p>");
    choose(WebPreview);
    choose(InternalPreview);
    // Without a file name there is no folder to write beside, so the web view is not even created.
    QVERIFY(m_window->findChildren<QWebEngineView *>().isEmpty());
    QVERIFY(m_intWB->toPlainText().isEmpty());
    QVERIFY(previewFileName().isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 0);
    choose(Source);
}

void tst_PreviewTabs::previewTabShowsUnsavedTextUntilSource_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Preview (IE)") << int(WebPreview);
    QTest::newRow("Preview (Internal)") << int(InternalPreview);
}

void tst_PreviewTabs::previewTabShowsUnsavedTextUntilSource()
{
    QFETCH(int, tab);
    const QString doc = m_dir->filePath(QStringLiteral("index.html"));
    open(doc, "<html><body><p>Saved text</p></body></html>\r\n");
    // Puts the caret at the start, so the insertion comes before the saved paragraph and the text
    // differs from the file on disk.
    test::sci(m_window->editor(), QsciScintillaBase::SCI_GOTOPOS, 0UL);
    m_window->InsertText("<!-- edited -->\r\n<h1>Unsaved heading</h1>\r\n");
    QVERIFY(m_window->document()->isModified());
    // Taken before the tab changes, so the preview is compared with the exact bytes of the editor,
    // line ends included.
    const QByteArray expected = editortext::bytes(m_window->editor()).toByteArray();

    choose(Tab(tab));
    const QString preview = m_dir->filePath(QStringLiteral("index.~htm"));
    QCOMPARE(previewFileName(), preview);
    QCOMPARE(readFile(preview), expected);
    if (tab == WebPreview) {
        auto *view = m_window->findChild<QWebEngineView *>(QStringLiteral("IEWB"));
        QVERIFY(view);
        // Attaching the spy after the tab change is early enough, because loadFinished arrives
        // through the event loop, which has not run since.
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        QVERIFY(loaded.wait(60000));
        // Served through our own scheme, at the preview file's own path.
        QCOMPARE(view->url().scheme(), QStringLiteral("corvane-preview"));
        QCOMPARE(view->url().path(), preview);
    } else {
        QVERIFY(m_intWB->toPlainText().contains(QStringLiteral("Unsaved heading")));
    }

    choose(Source);
    QVERIFY(!QFile::exists(preview));
    QVERIFY(previewFileName().isEmpty());
    // Writing a preview is not a save: the modified flag and the old bytes on disk both have to
    // survive it.
    QVERIFY(m_window->document()->isModified());
    QCOMPARE(readFile(doc), QByteArray("<html><body><p>Saved text</p></body></html>\r\n"));
    QCOMPARE(m_window->document()->fileName(), doc);
}

void tst_PreviewTabs::viewerKeepsTheOldPageAfterOpeningAnotherFile()
{
    open(m_dir->filePath(QStringLiteral("first.html")), "<p>First page</p>");
    choose(InternalPreview);
    open(m_dir->filePath(QStringLiteral("second.html")), "<p>Second page</p>");
    // Opening a file does not refresh the viewer; the round trip through Source below does.
    QCOMPARE(m_intWB->toPlainText().trimmed(), QStringLiteral("First page"));
    choose(Source);
    choose(InternalPreview);
    QCOMPARE(m_intWB->toPlainText().trimmed(), QStringLiteral("Second page"));
    // The same preview file again, with new text: shown anew, not from before.
    choose(Source);
    m_window->InsertText("<p>Edited</p>");
    choose(InternalPreview);
    QVERIFY(m_intWB->toPlainText().startsWith(QStringLiteral("Edited")));
    // Each preview must replace the last one without leaving a history entry, or Back would lead
    // to a page whose file is gone.
    QVERIFY(!m_intWB->isBackwardAvailable());
    choose(Source);
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.~htm")}, QDir::Files).size(), 0);
}

void tst_PreviewTabs::closingDeletesThePreviewFile()
{
    open(m_dir->filePath(QStringLiteral("close.html")), "<p>c</p>");
    choose(InternalPreview);
    // Kept in a variable because the pane forgets the name when the preview is deleted.
    const QString preview = previewFileName();
    QVERIFY(QFile::exists(preview));
    m_window->show();
    QVERIFY(m_window->close());
    QVERIFY(!QFile::exists(preview));
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("close.html"))));
}

void tst_PreviewTabs::documentSavedOverThePreviewSurvivesClosing()
{
    open(m_dir->filePath(QStringLiteral("keep.html")), "<p>k</p>\r\n");
    choose(InternalPreview);
    const QString preview = previewFileName();
    // Save As onto the preview's own name makes that file the document.
    m_dialogs->answerFileDialog({preview});
    // The answer has to be queued first, since the dialog asks for it during this call.
    m_window->SaveAs1Click();
    QCOMPARE(m_window->document()->fileName(), preview);
    m_window->show();
    QVERIFY(m_window->close());
    QCOMPARE(readFile(preview), QByteArray("<p>k</p>\r\n"));
}

void tst_PreviewTabs::findBarLeavesWithThePreviewTab()
{
    open(m_dir->filePath(QStringLiteral("find.html")), "<p>alpha</p>");
    choose(InternalPreview);
    m_window->Find1Click();
    auto *bar = m_window->findChild<PreviewFindBar *>();
    // The window is not shown in this test, so isVisible would be false regardless; isVisibleTo
    // tells whether the bar would show along with the window.
    QVERIFY(bar && bar->isVisibleTo(m_window.get()));
    choose(Source);
    QVERIFY(!bar->isVisibleTo(m_window.get()));
}

void tst_PreviewTabs::pageBoxesBecomeALine_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("line");
    // The doubled backslash reaches the script as \n, so the message holds a line break and two
    // spaces, which the notice folds into one space.
    QTest::newRow("alert") << "alert('Again\\n  and again')"
                           << "The page says: Again and again";
    QTest::newRow("confirm") << "confirm('Stay?')"
                             << "The page asks: Stay? (answered Cancel)";
    QTest::newRow("prompt") << "prompt('Name?', 'Ann')"
                            << "The page asks: Name? (answered Cancel)";
}

// A page that asks without end must not hold the window: the question is a
// line above the page, the keys still work, and leaving the tab ends it.
void tst_PreviewTabs::pageBoxesBecomeALine()
{
    QFETCH(QString, call);
    QFETCH(QString, line);
    ModalWatch modals;
    const QString doc = m_dir->filePath(QStringLiteral("asks.html"));
    // The timer lets the page get past its script element before the endless questions begin.
    open(doc, ("<html><body><p>asks</p><script>setTimeout(function () { while (true) " + call +
               "; }, 0);</script></body></html>\n")
                  .toUtf8());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    choose(WebPreview);
    QTRY_VERIFY_WITH_TIMEOUT(m_pane->notice()->isVisible(), EngineStart);
    QCOMPARE(m_pane->notice()->text(), line);
    QVERIFY2(modals.opened.isEmpty(), qPrintable(modals.opened.join(' ')));
    QTRY_VERIFY_WITH_TIMEOUT(webView()->page()->renderProcessPid() != 0, EngineStart);
    // Noted before the tab is left, so that this very process can be followed to its end.
    const qint64 renderer = webView()->page()->renderProcessPid();

    choose(Source);
    QTRY_VERIFY_WITH_TIMEOUT(!processRunning(renderer), 5000);
    QsciScintilla *editor = m_window->editor();
    editor->setFocus();
    test::sci(editor, QsciScintillaBase::SCI_DOCUMENTEND);
    // Typing and Ctrl+S go through real key events, so the text reaching the disk proves that the
    // window still takes input.
    QTest::keyClicks(editor, "<p>saved</p>");
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(readFile(doc).contains("<p>saved</p>"));
    QVERIFY(modals.opened.isEmpty());
}

void tst_PreviewTabs::endlessScriptIsStopped_data()
{
    QTest::addColumn<bool>("leave"); // the tab, instead of waiting for the limit
    QTest::newRow("after the render limit") << false;
    QTest::newRow("when the tab is left") << true;
}

// After a page caught in its script, the next page shows.
void tst_PreviewTabs::endlessScriptIsStopped()
{
    QFETCH(bool, leave);
    // Ten minutes, 600000 ms, is far beyond the waits below, so in that row leaving the tab must
    // be what ends the script. The other row cuts the limit to one second.
    m_pane->setRenderLimit(leave ? 10 * 60 * 1000 : 1000);
    const QString doc = m_dir->filePath(QStringLiteral("loop.html"));
    open(doc, "<html><body><p id=t>caught</p><script>while (true) {}</script></body></html>\n");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    choose(WebPreview);
    QWebEngineView *view = webView();
    QVERIFY(view);
    // The script loops while the page is being parsed, so loading does not finish and the process
    // id is the sign that the page has started.
    QTRY_VERIFY_WITH_TIMEOUT(view->page()->renderProcessPid() != 0, EngineStart);
    const qint64 renderer = view->page()->renderProcessPid();
    if (leave) {
        choose(Source);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(m_pane->notice()->isVisible(), EngineStart);
        QCOMPARE(m_pane->notice()->text(),
                 QStringLiteral("The page's script did not finish, so the page was stopped."));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!processRunning(renderer), 5000);

    choose(Source);
    QsciScintilla *editor = m_window->editor();
    editor->selectAll();
    editortext::insert(editor, "<html><body><p id=t>fixed</p></body></html>\n");
    // Made before the tab is chosen so the signal cannot be missed. It listens to the view from
    // before, which has to work again after losing its renderer.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    choose(WebPreview);
    QVERIFY(loaded.wait(EngineStart));
    // Both pages use the id t, so "fixed" can come only from the new text and not from the stopped
    // page.
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('t').textContent")).toString(),
             QStringLiteral("fixed"));
    QVERIFY(!m_pane->notice()->isVisible());
}

void tst_PreviewTabs::bigPageWithoutScriptIsShown_data()
{
    QTest::addColumn<int>("megabytes");
    // The limit is cut to two seconds, which its load takes twice over; a
    // busy machine may hold one answer of the renderer for over a second.
    QTest::newRow("3 MB") << 3;
}

// A page that takes long to load is not a script caught in a loop.
void tst_PreviewTabs::bigPageWithoutScriptIsShown()
{
    QFETCH(int, megabytes);
    m_pane->setRenderLimit(2000);
    QByteArray page("<html><body>\n");
    const QByteArray row("<div><p>A paragraph of a big page, <b>with</b> <i>some</i> markup.</p></div>\n");
    page.reserve(megabytes * 1024 * 1024 + 100);
    // Grows by whole rows until the page holds at least 3 * 1024 * 1024 = 3145728 bytes.
    while (page.size() < megabytes * 1024 * 1024)
        page += row;
    page += "<p id=t>end</p></body></html>\n";
    open(m_dir->filePath(QStringLiteral("big.html")), page);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QElapsedTimer clock;
    clock.start();
    choose(WebPreview);
    QWebEngineView *view = webView();
    QVERIFY(view);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    // Ends on either outcome, so a page wrongly stopped by the limit fails at once with the
    // notice's text instead of after three minutes.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() || m_pane->notice()->isVisible(), 180000);
    qInfo("%d MB: %lld ms", megabytes, clock.elapsed());
    QVERIFY2(!m_pane->notice()->isVisible(), qPrintable(m_pane->notice()->text()));
    // The wait ended without a notice, so the list holds a signal; its first argument tells
    // whether the load succeeded.
    QVERIFY(loaded.first().first().toBool());
    // The marked paragraph is the last one in the page, so finding it shows that the page was
    // loaded to its end.
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('t').textContent")).toString(),
             QStringLiteral("end"));
    QVERIFY(!m_pane->notice()->isVisible());
}

QTEST_MAIN(tst_PreviewTabs)
#include "tst_PreviewTabs.moc"
