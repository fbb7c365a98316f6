// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview beside the source: it renders the editor's text once typing
// pauses, from memory at the document's address, and costs nothing while off.
#include "editor/shell/LivePreview.h"
#include "editor/shell/uMain.h"
#include "tests/support/PageScript.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <csignal>

using namespace corvane;
using corvane::test::evaluate;
using corvane::test::readFile;
using corvane::test::writeFile;

namespace {
// In milliseconds. It is an upper limit, not a pause: the waits that use it end as soon as the
// signal or the process id arrives.
constexpr int EngineStart = 60000; // the first page starts the engine

// Whether a process runs: it exists and has not ended.
bool processRunning(qint64 pid)
{
    // Linux keeps this entry only while the process id is in use, so a failed open means that the
    // process has gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The line reads "pid (name) state ...", and the name may itself hold brackets. For "42 (a) b)
    // S 1" the last bracket is at 8, so the state is the 'S' at 10. An empty read gives -1 + 2 =
    // 1, which is past the end, and counts as not running. 'Z' is a process that has ended but
    // that its parent has not yet collected, so its entry is still there.
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2; // the name may hold anything
    return state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

// Records and closes every modal window that opens while it lives.
class ModalWatch : public QObject
{
public:
    ModalWatch()
    {
        // Polling works even while a modal window blocks its caller, because the window's own
        // event loop still runs timers. Closing it there lets the test go on to its checks instead
        // of hanging.
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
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

class tst_LivePreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingRunsWhileOff();
    void typingRendersOnceAfterThePause();
    void pageResolvesBesideTheDocument();
    void untitledPageHasNoFolder();
    void scrollPositionSurvivesRenders();
    void stateAndSplitAreKept();
    void scriptsReadNoFileOutsideThePageFolder();
    void pageBoxesBecomeALine_data();
    void pageBoxesBecomeALine();
    void pageCannotRefuseTheNextRender();
    void endlessScriptIsStopped_data();
    void endlessScriptIsStopped();
    void fixedTextIsRenderedAfterALateLoop();
    void bigPagesAreShownOrTold_data();
    void bigPagesAreShownOrTold();
    void linkedFilesAreShownAsTheyAreNow();
    void pageComesBackAfterItsRendererDies_data();
    void pageComesBackAfterItsRendererDies();
    void textThatEndsItsRendererTwiceWaits();
    void caretOutlinesTheElementTheSourceDescribes();
    void ctrlClickPutsTheCaretOnTheStartTag();
    void styleSheetsApplyWithoutAReload();
    void pageNeverLearnsTheMarks_data();
    void pageNeverLearnsTheMarks();
    // Last: no page can be shown in this run after it.
    void allEngineProcessesDie();

private:
    void makeWindow();
    void turnOn();
    QsciScintilla *editor() const { return m_window->editor(); }

    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
    // This and m_entry are looked up anew by makeWindow and own nothing. They are stale once their
    // window is destroyed.
    LivePreview *m_live = nullptr;
    QAction *m_entry = nullptr;
};

void tst_LivePreview::initTestCase() {}

void tst_LivePreview::init()
{
    // Settings and dialogs come before the window, so that it is already built under them.
    m_settings = std::make_unique<test::IsolatedSettings>();
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_dir = std::make_unique<QTemporaryDir>();
    makeWindow();
}

void tst_LivePreview::cleanup()
{
    // Reverse order of init: the window goes first, while the folder, dialogs and settings it may
    // still use exist.
    m_window.reset();
    m_dir.reset();
    m_dialogs.reset();
    m_settings.reset();
}

void tst_LivePreview::makeWindow()
{
    // When a window is already held, the new one is built before the assignment destroys the old
    // one. A test that reopens must therefore call close() first, so that the state is kept before
    // the new window looks for it.
    m_window = std::make_unique<TfrmMain>();
    m_window->show();
    m_live = m_window->findChild<LivePreview *>();
    m_entry = m_window->action(QStringLiteral("mnuLivePreview"));
    QVERIFY(m_live && m_entry && m_entry->isCheckable());
    editor()->setFocus();
}

void tst_LivePreview::turnOn()
{
    // The spy exists before the trigger, so the first render cannot be missed. The trigger flips
    // the entry, so this must be called only while the preview is off.
    QSignalSpy rendered(m_live, &LivePreview::rendered);
    m_entry->trigger();
    QVERIFY(m_live->isActive() && m_live->isVisible() && m_live->view());
    QVERIFY(rendered.wait(EngineStart));
    QVERIFY(rendered.first().first().toBool());
}

void tst_LivePreview::nothingRunsWhileOff()
{
    QTest::keyClicks(editor(), "<p>hidden</p>");
    // Typing while off does not even start the pause's timer, and no web view exists until the
    // preview is first turned on.
    QVERIFY(!m_live->timer().isActive());
    QVERIFY(!m_live->isVisible());
    QVERIFY(m_window->findChildren<QWebEngineView *>().isEmpty());
    QCOMPARE(m_live->renderCount(), 0);

    turnOn();
    QCOMPARE(m_window->findChildren<QWebEngineView *>().size(), 1);

    m_entry->trigger();
    QVERIFY(!m_live->isActive() && !m_live->isVisible());
    // Turning on has already rendered once, so the check compares with the count at this point and
    // not with zero.
    const int renders = m_live->renderCount();
    QTest::keyClicks(editor(), "<p>off again</p>");
    // A render starts from the pause's timer only: none waits to start.
    QCoreApplication::processEvents();
    QVERIFY(!m_live->timer().isActive());
    QCOMPARE(m_live->renderCount(), renders);
}

void tst_LivePreview::typingRendersOnceAfterThePause()
{
    const QString doc = m_dir->filePath(QStringLiteral("index.html"));
    writeFile(doc, "<html><body><p id=t>Saved</p></body></html>\n");
    m_window->LoadFile(doc);
    // "<html>", "<body>" and "<p id=t>" take 6 + 6 + 8 = 20 characters, so the typed text lands
    // right before "Saved".
    editor()->setCursorPosition(0, 20); // after "<p id=t>"
    turnOn();
    const int before = m_live->renderCount();

    QSignalSpy rendered(m_live, &LivePreview::rendered);
    // Pauses shorter than the delay: each keystroke restarts the wait.
    QTest::keyClicks(editor(), "Unsaved ", Qt::NoModifier, LivePreview::Delay / 3);
    // Eight keystrokes, at least a third of the delay apart, last more than two delays in all. A
    // wait that was not restarted would have rendered by now.
    QCOMPARE(m_live->renderCount(), before);
    QVERIFY(rendered.wait(10000));
    // Lets events already queued take effect, so that a second render would show in the checks
    // below.
    QCoreApplication::processEvents();
    QVERIFY(!m_live->timer().isActive()); // no second render waits to start
    QCOMPARE(m_live->renderCount(), before + 1);
    QCOMPARE(rendered.size(), 1);

    // The editor's text, not the file.
    QCOMPARE(evaluate(m_live->view(), QStringLiteral("document.getElementById('t').textContent")).toString(),
             QStringLiteral("Unsaved Saved"));
    QCOMPARE(readFile(doc), QByteArray("<html><body><p id=t>Saved</p></body></html>\n"));
}

void tst_LivePreview::pageResolvesBesideTheDocument()
{
    writeFile(m_dir->filePath(QStringLiteral("style.css")), "p { color: rgb(1, 2, 3); }\n");
    const QString doc = m_dir->filePath(QStringLiteral("page.html"));
    writeFile(doc,
              "<html><head><link rel=stylesheet href=\"style.css\"></head><body><p>x</p></body></html>\n");
    m_window->LoadFile(doc);
    turnOn();
    // The page's address is the document's own path, and the relative link to style.css is
    // resolved against it. The odd colour can come only from that sheet, not from a default.
    QCOMPARE(qobject_cast<QWebEngineView *>(m_live->view())->url().path(), doc);
    QCOMPARE(evaluate(m_live->view(), QStringLiteral("getComputedStyle(document.querySelector('p')).color"))
                 .toString(),
             QStringLiteral("rgb(1, 2, 3)"));
    // Served from memory: nothing is written beside the document.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("page.html"), QStringLiteral("style.css")}));
}

void tst_LivePreview::untitledPageHasNoFolder()
{
    // A style sheet in the current folder must not be reached either.
    writeFile(m_dir->filePath(QStringLiteral("style.css")), "p { color: rgb(1, 2, 3); }\n");
    // The current folder belongs to the whole process and this one is deleted in cleanup. It is
    // put back before the checks, since a failed check leaves the method at once.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    m_window->InsertText(
        "<html><head><link rel=stylesheet href=\"style.css\"></head><body><p>new</p></body></html>");
    turnOn();
    QDir::setCurrent(previous);
    QCOMPARE(evaluate(m_live->view(), QStringLiteral("document.querySelector('p').textContent")).toString(),
             QStringLiteral("new"));
    // Black is the default text colour, so the sheet was not applied.
    QCOMPARE(evaluate(m_live->view(), QStringLiteral("getComputedStyle(document.querySelector('p')).color"))
                 .toString(),
             QStringLiteral("rgb(0, 0, 0)"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("style.css")});
    // Nor can its script read it.
    const QString read =
        QStringLiteral("(function () { try { var x = new XMLHttpRequest(); x.open('GET', '%1', false); "
                       "x.send(); return x.responseText; } catch (e) { return 'refused'; } })()")
            .arg(m_dir->filePath(QStringLiteral("style.css")));
    // The request is synchronous, so its outcome is known when the script returns: a blocked read
    // throws and gives 'refused', while one that got through would give the sheet's text.
    QCOMPARE(evaluate(m_live->view(), read).toString(), QStringLiteral("refused"));
}

void tst_LivePreview::scrollPositionSurvivesRenders()
{
    QByteArray page = "<html><body style=\"margin:0\">\n";
    // 200 blocks of 50 pixels make a page 10000 high, so that scrolling to 1000 is possible in any
    // ordinary window.
    for (int i = 0; i < 200; ++i)
        page += "<div style=\"height:50px\">" + QByteArray::number(i) + "</div>\n";
    page += "</body></html>\n";
    m_window->InsertText(page);
    // Puts the caret on the first line, where the later typing keeps it. A caret that changed
    // lines could move the page by itself.
    editor()->setCursorPosition(0, 0);
    turnOn();
    auto scrollY = [this] { return evaluate(m_live->view(), QStringLiteral("window.scrollY")).toInt(); };
    evaluate(m_live->view(), QStringLiteral("window.scrollTo(0, 1000)"));
    QTRY_COMPARE(scrollY(), 1000);

    // An edit on the same line: the page is rendered anew and stays put.
    QSignalSpy rendered(m_live, &LivePreview::rendered);
    QTest::keyClicks(editor(), "<b>top</b>");
    QVERIFY(rendered.wait(10000));
    QCOMPARE(scrollY(), 1000);

    // The caret at the last line takes the page to its end.
    editor()->setCursorPosition(editor()->lines() - 1, 0);
    // The largest scroll position there is: a page 10000 high in a view 600 high ends at 9400. It
    // is asked of the page because the typed text has added to its height.
    const int bottom = evaluate(m_live->view(), QStringLiteral("document.documentElement.scrollHeight - "
                                                               "window.innerHeight"))
                           .toInt();
    QTRY_COMPARE(scrollY(), bottom);
}

void tst_LivePreview::stateAndSplitAreKept()
{
    turnOn();
    auto *split = m_window->findChild<QSplitter *>(QStringLiteral("splSource"));
    QVERIFY(split);
    const int width = split->width();
    // A quarter and three quarters, for example 200 and 600 of 800. The sizes are read back
    // because the splitter may adjust them for its handle and minimum widths.
    split->setSizes({width / 4, width - width / 4});
    const QList<int> sizes = split->sizes();
    m_window->close();

    makeWindow();
    QVERIFY(m_entry->isChecked());
    // On from the start, without a trigger: the new window took this from the kept state.
    QVERIFY(m_live->isActive() && m_live->view());
    split = m_window->findChild<QSplitter *>(QStringLiteral("splSource"));
    // The old splitter went with its window, hence the new lookup. The layout settles only after
    // the window is shown, so the check is retried, and a few pixels of rounding are allowed: 203
    // passes for 200, 205 does not.
    QTRY_VERIFY(qAbs(split->sizes().value(0) - sizes[0]) <= 4);

    // Off is kept as well, and then nothing starts.
    m_entry->trigger();
    m_window->close();
    makeWindow();
    QVERIFY(!m_entry->isChecked());
    QVERIFY(m_window->findChildren<QWebEngineView *>().isEmpty());
}

void tst_LivePreview::scriptsReadNoFileOutsideThePageFolder()
{
    const test::ReadProbeSite site(m_dir->path());
    writeFile(site.page, site.text);
    m_window->LoadFile(site.page);
    turnOn();
    // Asks the page that is already rendered, so turnOn must have succeeded before.
    test::ReadProbeSite::verifyReads(m_live->view());
}

void tst_LivePreview::pageBoxesBecomeALine_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("answer"); // what the script got back
    // The script sees a line break and two spaces, which the notice shows as a single space to
    // stay on one line.
    QTest::newRow("alert") << "alert('Hello\\n  there')"
                           << "The page says: Hello there"
                           << "undefined";
    QTest::newRow("confirm") << "confirm('Delete it?')"
                             << "The page asks: Delete it? (answered Cancel)"
                             << "false";
    // The suggested 'Ann' must not come back: a cancelled prompt returns null, whatever its
    // default.
    QTest::newRow("prompt") << "prompt('Your name?', 'Ann')"
                            << "The page asks: Your name? (answered Cancel)"
                            << "null";
}

// A page's box would take the keyboard from the editor at every render.
void tst_LivePreview::pageBoxesBecomeALine()
{
    QFETCH(QString, call);
    QFETCH(QString, line);
    QFETCH(QString, answer);
    // Watches from before the first render, as the script asks while the page loads.
    ModalWatch modals;
    // The title keeps what the call returned, as text, so that it can be read after the render.
    m_window->InsertText(
        ("<html><body><p>asks</p><script>document.title = String(" + call + ");</script></body></html>")
            .toUtf8());
    turnOn();
    QCOMPARE(evaluate(m_live->view(), QStringLiteral("document.title")).toString(), answer);
    QVERIFY(m_live->notice()->isVisible());
    QCOMPARE(m_live->notice()->text(), line);
    QVERIFY(modals.opened.isEmpty());

    // Every render asks again, and again only on the line.
    QSignalSpy rendered(m_live, &LivePreview::rendered);
    QTest::keyClicks(editor(), "<p>more</p>");
    QVERIFY(rendered.wait(10000));
    QCOMPARE(m_live->notice()->text(), line);
    QVERIFY(modals.opened.isEmpty());
}

void tst_LivePreview::pageCannotRefuseTheNextRender()
{
    m_window->InsertText("<html><body><p id=t>first</p><script>onbeforeunload = function (e) { "
                         "e.preventDefault(); e.returnValue = 'stay'; };</script></body></html>");
    turnOn();
    // The engine asks about leaving only a page the reader has used.
    auto *view = qobject_cast<QWebEngineView *>(m_live->view());
    // The web view's focus proxy is the widget that takes the input, so the click goes there. It
    // reaches the page in another process, hence the retried check that follows.
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(evaluate(view, QStringLiteral("navigator.userActivation.hasBeenActive")).toBool());
    // The click may have moved the focus into the page.
    editor()->setFocus();
    QSignalSpy rendered(m_live, &LivePreview::rendered);
    QTest::keyClicks(editor(), "<p>second</p>");
    QVERIFY(rendered.wait(10000));
    QVERIFY(rendered.first().first().toBool());
    QCOMPARE(evaluate(view, QStringLiteral("document.body.textContent.includes('second')")).toBool(), true);
    QVERIFY(!m_live->notice()->isVisible());
}

void tst_LivePreview::endlessScriptIsStopped_data()
{
    QTest::addColumn<bool>("turnOff"); // instead of waiting for the limit
    QTest::newRow("after the render limit") << false;
    QTest::newRow("when the preview is turned off") << true;
}

void tst_LivePreview::endlessScriptIsStopped()
{
    QFETCH(bool, turnOff);
    // Turning off must not wait for the limit.
    m_live->setRenderLimit(turnOff ? 10 * 60 * 1000 : 1000);
    const QString doc = m_dir->filePath(QStringLiteral("loop.html"));
    writeFile(doc, "<html><body><p id=t>caught</p><script>while (true) {}</script></body></html>\n");
    m_window->LoadFile(doc);
    // turnOn is not used here, since it expects a render that succeeds.
    QSignalSpy rendered(m_live, &LivePreview::rendered);
    m_entry->trigger();
    auto *view = qobject_cast<QWebEngineView *>(m_live->view());
    QVERIFY(view);
    // The id is 0 until the page has a process. It is kept in a variable because the page may have
    // another process, or none, by the time the old one is checked.
    QTRY_VERIFY_WITH_TIMEOUT(view->page()->renderProcessPid() != 0, EngineStart);
    const qint64 renderer = view->page()->renderProcessPid();
    QVERIFY(processRunning(renderer));

    if (turnOff) {
        m_entry->trigger();
        QVERIFY(!m_live->isActive());
    } else {
        QVERIFY(rendered.wait(EngineStart));
        QCOMPARE(rendered.size(), 1);
        // A stopped render is still reported, once and as failed, and it counts in renderCount.
        QCOMPARE(rendered.first().first().toBool(), false);
        QVERIFY(m_live->notice()->isVisible());
        QCOMPARE(m_live->notice()->text(),
                 QStringLiteral("The page's script did not finish, so the page was stopped."));
        // The same text is not rendered into the same trap again.
        QCoreApplication::processEvents();
        QVERIFY(!m_live->timer().isActive());
        QCOMPARE(m_live->renderCount(), 1);
    }
    // In both rows the process itself must end. Abandoning the load would leave the loop running.
    QTRY_VERIFY_WITH_TIMEOUT(!processRunning(renderer), 5000);

    // The fixed page renders as any other.
    rendered.clear();
    // Typing over the selection replaces the whole looping page.
    editor()->selectAll();
    QTest::keyClicks(editor(), "<html><body><p id=t>fixed</p></body></html>");
    // While off, the typing started no render; turning on renders the finished text. In the other
    // row the preview is still on and the pause after typing does it.
    if (turnOff)
        m_entry->trigger();
    QVERIFY(rendered.wait(EngineStart));
    QCOMPARE(rendered.last().first().toBool(), true);
    // Uses the view fetched before the stop: the view outlives both its ended process and turning
    // the preview off.
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('t').textContent")).toString(),
             QStringLiteral("fixed"));
    QVERIFY(!m_live->notice()->isVisible());
}

// A page whose script is caught only after it was shown: the fix typed then
// goes to the caught renderer, and must still be shown once that is stopped.
void tst_LivePreview::fixedTextIsRenderedAfterALateLoop()
{
    m_live->setRenderLimit(1000);
    m_window->InsertText("<html><body><p id=t>late</p><script>setTimeout(function () { while (true) {} }, "
                         "500);</script></body></html>");
    turnOn();
    auto *view = qobject_cast<QWebEngineView *>(m_live->view());
    QTest::qWait(1000); // caught now
    QSignalSpy rendered(m_live, &LivePreview::rendered);
    editor()->selectAll();
    QTest::keyClicks(editor(), "<html><body><p id=t>fixed</p></body></html>");
    QTRY_VERIFY_WITH_TIMEOUT(!rendered.isEmpty() && rendered.last().first().toBool(), 20000);
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('t').textContent")).toString(),
             QStringLiteral("fixed"));
    QVERIFY(!m_live->notice()->isVisible());
}

void tst_LivePreview::bigPagesAreShownOrTold_data()
{
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<bool>("shown"); // else the line says it is too large
    // Shown with the limit cut to two seconds, which its load takes twice over;
    // a busy machine may hold one answer of the renderer for over a second.
    QTest::newRow("3 MB") << 3 << true;
    QTest::newRow("30 MB") << 30 << false;
    QTest::newRow("100 MB") << 100 << false;
}

// A page without any script that takes long to load is not a script caught
// in a loop.
void tst_LivePreview::bigPagesAreShownOrTold()
{
    QFETCH(int, megabytes);
    QFETCH(bool, shown);
    m_live->setRenderLimit(2000);
    const QString doc = m_dir->filePath(QStringLiteral("big.html"));
    QByteArray page("<html><body>\n");
    const QByteArray row("<div><p>A paragraph of a big page, <b>with</b> <i>some</i> markup.</p></div>\n");
    page.reserve(megabytes * 1024 * 1024 + 100);
    while (page.size() < megabytes * 1024 * 1024)
        page += row;
    page += "<p id=t>end</p></body></html>\n";
    writeFile(doc, page);
    m_window->LoadFile(doc);
    QSignalSpy rendered(m_live, &LivePreview::rendered);
    QElapsedTimer clock;
    clock.start();
    m_entry->trigger();
    QVERIFY(!rendered.isEmpty() || rendered.wait(180000));
    qInfo("%d MB: %lld ms", megabytes, clock.elapsed());
    QCOMPARE(rendered.first().first().toBool(), shown);
    if (!shown) {
        QVERIFY(m_live->notice()->isVisible());
        QCOMPARE(m_live->notice()->text(),
                 QStringLiteral("The page is too large for the live view (%1 MB); Preview (IE) shows it.")
                     .arg(megabytes + 1));
        return;
    }
    QVERIFY(!m_live->notice()->isVisible());
    QCOMPARE(evaluate(m_live->view(), QStringLiteral("document.getElementById('t').textContent")).toString(),
             QStringLiteral("end"));
}

void tst_LivePreview::linkedFilesAreShownAsTheyAreNow()
{
    const auto picture = [this](int width) {
        QImage image(width, 3, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(m_dir->filePath(QStringLiteral("img/logo.png"))));
    };
    writeFile(m_dir->filePath(QStringLiteral("css/style.css")), "p { color: rgb(1, 2, 3); }\n");
    QDir(m_dir->path()).mkpath(QStringLiteral("img"));
    picture(7);
    const QString doc = m_dir->filePath(QStringLiteral("linked.html"));
    writeFile(doc, "<html><head><link rel=stylesheet href=\"css/style.css\"></head>"
                   "<body><p>x</p><img src=\"img/logo.png\"></body></html>\n");
    m_window->LoadFile(doc);
    editor()->setCursorPosition(0, 0);
    turnOn();
    const QString colour = QStringLiteral("getComputedStyle(document.querySelector('p')).color");
    const QString width =
        QStringLiteral("document.images[0].complete ? document.images[0].naturalWidth : -1");
    QCOMPARE(evaluate(m_live->view(), colour).toString(), QStringLiteral("rgb(1, 2, 3)"));
    QTRY_COMPARE(evaluate(m_live->view(), width).toInt(), 7);

    // Changed on disk, then the page is typed in: the render shows them new.
    writeFile(m_dir->filePath(QStringLiteral("css/style.css")), "p { color: rgb(4, 5, 6); }\n");
    picture(9);
    QSignalSpy rendered(m_live, &LivePreview::rendered);
    QTest::keyClicks(editor(), "<!-- -->");
    QVERIFY(rendered.wait(10000));
    QCOMPARE(evaluate(m_live->view(), colour).toString(), QStringLiteral("rgb(4, 5, 6)"));
    QTRY_COMPARE(evaluate(m_live->view(), width).toInt(), 9);
}

void tst_LivePreview::pageComesBackAfterItsRendererDies_data()
{
    QTest::addColumn<bool>("toggle"); // the preview turned off and on again after
    QTest::newRow("by itself") << false;
    QTest::newRow("turned off and on") << true;
}

// The render process of the test's own page is killed, as the system does
// when memory runs out.
void tst_LivePreview::pageComesBackAfterItsRendererDies()
{
    QFETCH(bool, toggle);
    m_window->InsertText("<html><body><p id=t>alive</p></body></html>");
    turnOn();
    auto *view = qobject_cast<QWebEngineView *>(m_live->view());
    const qint64 renderer = view->page()->renderProcessPid();
    QVERIFY(renderer > 0 && processRunning(renderer));
    QSignalSpy rendered(m_live, &LivePreview::rendered);
    QVERIFY(::kill(pid_t(renderer), SIGKILL) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(!processRunning(renderer), 5000);
    if (toggle) {
        QTest::qWait(500);
        m_entry->trigger();
        rendered.clear();
        m_entry->trigger();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!rendered.isEmpty() && rendered.last().first().toBool(), EngineStart);
    QVERIFY(view->page()->renderProcessPid() != renderer);
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('t').textContent")).toString(),
             QStringLiteral("alive"));
    if (!toggle) {
        QVERIFY(m_live->notice()->isVisible());
        QCOMPARE(m_live->notice()->text(),
                 QStringLiteral("The page's renderer ended unexpectedly, so the page was shown anew."));
    }
}

// A page that takes its renderer down each time (as one that exhausts memory
// does) is shown anew once, not in a loop.
void tst_LivePreview::textThatEndsItsRendererTwiceWaits()
{
    m_window->InsertText("<html><body><p id=t>fragile</p></body></html>");
    turnOn();
    auto *view = qobject_cast<QWebEngineView *>(m_live->view());
    QSignalSpy rendered(m_live, &LivePreview::rendered);
    for (int round = 0; round < 2; ++round) {
        if (round == 1) // the page has been shown anew
            QTRY_VERIFY_WITH_TIMEOUT(!rendered.isEmpty() && rendered.last().first().toBool(), EngineStart);
        const qint64 renderer = view->page()->renderProcessPid();
        QVERIFY(renderer > 0 && processRunning(renderer));
        rendered.clear();
        QVERIFY(::kill(pid_t(renderer), SIGKILL) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(!processRunning(renderer), 5000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!rendered.isEmpty(), 10000);
    QCOMPARE(rendered.last().first().toBool(), false);
    QCOMPARE(
        m_live->notice()->text(),
        QStringLiteral("The page's renderer ended unexpectedly again; the page is shown once it changes."));
    const int renders = m_live->renderCount();
    QTest::qWait(1000);
    QCOMPARE(m_live->renderCount(), renders);

    // A change is rendered as any other.
    rendered.clear();
    QTest::keyClicks(editor(), "<p>changed</p>");
    QTRY_VERIFY_WITH_TIMEOUT(!rendered.isEmpty() && rendered.last().first().toBool(), EngineStart);
    QVERIFY(!m_live->notice()->isVisible());
}

// All of the engine's processes that this test started are killed, its
// helpers among them: no page can be started any more in this run, and the
// line says so instead of a blank view.
namespace {
// A page whose scripts change it: an element put before the first one, one
// taken out, and one made from nothing; its clicks counted.
const QByteArray ChangedPage =
    "<html><body id=\"page\" style=\"margin:0\">\n"
    "<div id=\"a\" style=\"height:40px\">first</div>\n"
    "<script>var d = document.createElement('div'); d.id = 'added'; "
    "d.style.height = '40px'; document.body.insertBefore(d, document.body.firstChild);"
    "document.addEventListener('click', () => window.clicks = (window.clicks || 0) + 1);"
    "</script>\n"
    "<p id=\"b\" style=\"height:3000px\">long <span id=\"c\">inner</span></p>\n"
    "<div id=\"gone\">removed</div><script>document.getElementById('gone').remove()</script>\n"
    "<div id=\"far\" style=\"height:40px\">far</div>\n"
    "</body></html>\n";

// The outline's box and an element's, in the page's pixels; "" when
// the outline is not shown.
QString outlineAndElement(QWidget *view, const QString &id)
{
    return evaluate(view,
                    QStringLiteral("(() => { const o = document.querySelector('[data-corvane-outline]');"
                                   "if (!o || o.style.display === 'none') return '';"
                                   "const r = o.getBoundingClientRect();"
                                   "const e = document.getElementById('%1');"
                                   "const s = e ? e.getBoundingClientRect() : {};"
                                   "return [r.left, r.top, r.width, r.height].join() + ' ' +"
                                   "[s.left, s.top, s.width, s.height].join(); })()")
                        .arg(id))
        .toString();
}

bool outlines(QWidget *view, const QString &id)
{
    const QStringList boxes = outlineAndElement(view, id).split(u' ');
    return boxes.size() == 2 && boxes[0] == boxes[1];
}
} // namespace

void tst_LivePreview::caretOutlinesTheElementTheSourceDescribes()
{
    m_window->InsertText(ChangedPage);
    editor()->setCursorPosition(0, 0);
    turnOn();
    QWidget *view = m_live->view();
    // Each move of the caret by a key, and what it must outline.
    struct Move
    {
        QList<Qt::Key> keys;
        const char *element; // "" for none
    };
    const Move moves[] = {
        {{Qt::Key_Down}, "a"}, // not the element the script put before it
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Home}, "b"},
        {QList<Qt::Key>(52, Qt::Key_Right), "c"}, // in "inner"
        {{Qt::Key_End}, "page"},                  // after </p>: the body
        {{Qt::Key_Down, Qt::Key_Home}, ""},       // the element its script removed
        {{Qt::Key_Down}, "far"},                  // below the long paragraph: scrolled to
    };
    QSignalSpy outlined(m_live, &LivePreview::elementOutlined);
    for (const Move &move : moves) {
        outlined.clear();
        QElapsedTimer sinceKey;
        sinceKey.start();
        for (Qt::Key key : move.keys)
            QTest::keyClick(editor(), key);
        // The page has drawn the outline (or taken it away) by then.
        QVERIFY(outlined.wait(2000));
        QVERIFY2(sinceKey.elapsed() <= 100, qPrintable(QString::number(sinceKey.elapsed()) + " ms"));
        const QString id = QString::fromLatin1(move.element);
        QCOMPARE(outlined.last().at(1).toBool(), !id.isEmpty());
        if (id.isEmpty())
            QCOMPARE(outlineAndElement(view, QStringLiteral("b")), QString());
        else
            QVERIFY2(outlines(view, id), qPrintable(id + ": " + outlineAndElement(view, id)));
    }
    // The far element is in view.
    const QVariant inView = evaluate(view, QStringLiteral("(() => { const r = document.getElementById('far')"
                                                          ".getBoundingClientRect(); return r.top >= 0 && "
                                                          "r.bottom <= window.innerHeight; })()"));
    QVERIFY(inView.toBool());
    // The page never saw a mark.
    QCOMPARE(evaluate(view, QStringLiteral("document.querySelectorAll('[data-corvane-src]').length")).toInt(),
             0);
}

void tst_LivePreview::ctrlClickPutsTheCaretOnTheStartTag()
{
    m_window->InsertText(ChangedPage);
    editor()->setCursorPosition(0, 0);
    turnOn();
    QWidget *view = m_live->view();
    QTRY_VERIFY(view->focusProxy());
    const auto centre = [view](const QString &id) {
        const QStringList xy =
            evaluate(view, QStringLiteral("(() => { const r = document.getElementById('%1')"
                                          ".getBoundingClientRect(); return (r.left + r.width / 2)"
                                          " + ',' + (r.top + r.height / 2); })()")
                               .arg(id))
                .toString()
                .split(u',');
        return QPoint(int(xy.value(0).toDouble()), int(xy.value(1).toDouble()));
    };
    const QByteArray text = ChangedPage;
    struct Click
    {
        const char *element;
        QByteArray startTag; // where the caret goes
    };
    const Click clicks[] = {
        {"c", "<span id=\"c\""},
        {"a", "<div id=\"a\""},
        {"added", "<body"}, // made by the script: the element of the source around it
    };
    for (const Click &click : clicks) {
        editor()->setCursorPosition(0, 0);
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, Qt::ControlModifier, centre(click.element));
        QTRY_COMPARE(test::sci(editor(), QsciScintillaBase::SCI_GETCURRENTPOS),
                     long(text.indexOf(click.startTag)));
        QVERIFY(editor()->hasFocus());
    }
    QCOMPARE(evaluate(view, QStringLiteral("window.clicks || 0")).toInt(), 0); // the page saw none of them
    // A plain click is the page's.
    editor()->setCursorPosition(0, 0);
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, centre(QStringLiteral("a")));
    QTRY_COMPARE(evaluate(view, QStringLiteral("window.clicks || 0")).toInt(), 1);
    QCOMPARE(test::sci(editor(), QsciScintillaBase::SCI_GETCURRENTPOS), 0L);
}

void tst_LivePreview::styleSheetsApplyWithoutAReload()
{
    const QString css = m_dir->filePath(QStringLiteral("css/site.css"));
    writeFile(css, "p { color: rgb(1, 2, 3); }\n");
    QByteArray page = "<html><head><link rel=\"stylesheet\" href=\"css/site.css?v=1\"></head>"
                      "<body style=\"margin:0\"><p>x</p>\n";
    for (int i = 0; i < 100; ++i)
        page += "<div style=\"height:50px\">" + QByteArray::number(i) + "</div>\n";
    page += "</body></html>\n";
    const QString doc = m_dir->filePath(QStringLiteral("page.html"));
    writeFile(doc, page);
    m_window->action(QStringLiteral("mnuDocumentTabs"))->trigger();
    m_window->LoadFile(doc);
    editor()->setCursorPosition(0, 0);
    turnOn();
    QWidget *view = m_live->view();
    QCOMPARE(m_live->styleSheets(), QStringList{QDir::cleanPath(css)});
    const QString colour = QStringLiteral("getComputedStyle(document.querySelector('p')).color");
    QCOMPARE(evaluate(view, colour).toString(), QStringLiteral("rgb(1, 2, 3)"));
    evaluate(view, QStringLiteral("window.state = 42; window.scrollTo(0, 1000)"));
    QTRY_COMPARE(evaluate(view, QStringLiteral("window.scrollY")).toInt(), 1000);
    const int renders = m_live->renderCount();
    // The page's state and place survive each change of the sheet.
    const auto samePage = [&] {
        QCOMPARE(evaluate(view, QStringLiteral("window.state")).toInt(), 42);
        QCOMPARE(evaluate(view, QStringLiteral("window.scrollY")).toInt(), 1000);
        QCOMPARE(m_live->renderCount(), renders);
    };

    // Changed on disk.
    writeFile(css, "p { color: rgb(4, 5, 6); }\n");
    QTRY_COMPARE(evaluate(view, colour).toString(), QStringLiteral("rgb(4, 5, 6)"));
    samePage();

    // Opened in a tab of its own, in front: the page stays, and follows the typing.
    m_window->LoadFile(css);
    QsciScintilla *sheet = m_window->editor();
    QVERIFY(sheet != nullptr);
    QTest::qWait(2 * LivePreview::Delay);
    samePage();
    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(sheet, "p { color: rgb(7, 8, 9) }");
    QTRY_COMPARE(evaluate(view, colour).toString(), QStringLiteral("rgb(7, 8, 9)"));
    samePage();
    // The file itself is left as it was.
    QCOMPARE(readFile(css), QByteArray("p { color: rgb(4, 5, 6); }\n"));
}

// Each way a page's script has to read the numbers its copy was served with;
// what it found is in window.leak, which holds no digit while it found none.
void tst_LivePreview::pageNeverLearnsTheMarks_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("its own address read")
        << QByteArray("const r = new XMLHttpRequest(); r.open('GET', location.href, false); r.send(); "
                      "window.leak = r.responseText.match(/data-corvane-src=.[0-9]+/g);");
    QTest::newRow("its own address in a frame") << QByteArray(
        "addEventListener('load', () => { const f = document.createElement('iframe'); f.src = location.href;"
        " f.onload = () => window.leak = f.contentDocument.documentElement.outerHTML"
        ".match(/data-corvane-src=.[0-9]+/g); document.body.appendChild(f); });");
    QTest::newRow("old values observed")
        << QByteArray("window.leak = ''; new MutationObserver(rs => { for (const r of rs) window.leak += "
                      "r.oldValue || ''; })"
                      ".observe(document, {subtree: true, attributes: true, attributeOldValue: true});");
    QTest::newRow("insertions heard")
        << QByteArray("window.leak = ''; document.addEventListener('DOMNodeInserted', e => window.leak += "
                      "(e.target.getAttribute && e.target.getAttribute('data-corvane-src')) || '');");
    QTest::newRow("read while parsed") << QByteArray(
        "window.leak = ''; setTimeout(function f() { for (const e of document.querySelectorAll('*'))"
        " window.leak += e.getAttribute('data-corvane-src') || ''; }, 0);");
}

void tst_LivePreview::pageNeverLearnsTheMarks()
{
    QFETCH(QByteArray, script);
    const QString doc = m_dir->filePath(QStringLiteral("page.html"));
    QByteArray page = "<html><head><script>" + script + "</script></head><body>\n";
    for (int i = 0; i < 200; ++i)
        page += "<div id=\"d" + QByteArray::number(i) + "\"><span>x</span></div>\n";
    page += "<p id=\"end\">end</p></body></html>\n";
    writeFile(doc, page);
    m_window->LoadFile(doc);
    turnOn();
    QWidget *view = m_live->view();
    QTRY_VERIFY(evaluate(view, QStringLiteral("!!document.getElementById('end')")).toBool());
    QTest::qWait(300);
    QTRY_VERIFY(evaluate(view, QStringLiteral("window.leak !== undefined")).toBool());
    const QString leak = evaluate(view, QStringLiteral("String(window.leak)")).toString();
    QEXPECT_FAIL("old values observed",
                 "taking a mark off is a change of the page that its observers are told", Continue);
    QVERIFY2(!leak.contains(QLatin1String("data-corvane-src")) &&
                 !leak.contains(QRegularExpression(QStringLiteral("[0-9]"))),
             qPrintable(leak.left(300)));
}

void tst_LivePreview::allEngineProcessesDie()
{
    m_window->InsertText("<html><body><p id=t>alive</p></body></html>");
    turnOn();
    QList<qint64> pids;
    QList<qint64> parents{QCoreApplication::applicationPid()};
    while (!parents.isEmpty()) {
        const qint64 parent = parents.takeFirst();
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!number || !stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toLongLong() == parent) {
                pids.append(pid);
                parents.append(pid);
            }
        }
    }
    QVERIFY(pids.size() >= 2); // the renderer and the engine's helpers
    for (qint64 pid : std::as_const(pids))
        ::kill(pid_t(pid), SIGKILL);
    const QString told = QStringLiteral(
        "The web engine can no longer start a page; the live view works again once Corvane is started anew.");
    QSignalSpy rendered(m_live, &LivePreview::rendered);
    QTest::keyClicks(editor(), "<p>more</p>");
    QTRY_VERIFY_WITH_TIMEOUT(m_live->notice()->text() == told && m_live->notice()->isVisible(), 20000);
    // Off and on tries once more, and tells the same; nothing renders in a loop.
    m_entry->trigger();
    m_entry->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_live->notice()->text() == told && m_live->notice()->isVisible(), 20000);
    const int renders = m_live->renderCount();
    QTest::qWait(1000);
    QCOMPARE(m_live->renderCount(), renders);
}

// Supplies main() with the QApplication that the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_LivePreview)
#include "tst_LivePreview.moc"
