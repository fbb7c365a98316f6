// SPDX-License-Identifier: GPL-3.0-or-later
// Tidy's findings land on the character they are about, in the editor's own
// counting, whatever the page's encoding, tabs and line ends; and the main
// window's Check Page lists them and jumps to them without touching the page.
#include "editor/base/EditorText.h"
#include "editor/base/Settings.h"
#include "editor/check/PageCheck.h"
#include "editor/check/PageCheckPanel.h"
#include "editor/check/PageCheckRun.h"
#include "editor/check/PageCheckWire.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <limits>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

using namespace corvane;
using Sci = QsciScintillaBase;

namespace {

QByteArray page(const QByteArray &faultLine, const QByteArray &eol = "\n", const QByteArray &start = {})
{
    return start + "<!DOCTYPE html>" + eol + "<html><head><title>t</title></head><body>" + eol + faultLine +
           eol + "</body></html>" + eol;
}

// Where the editor puts the caret for a finding, as a byte position in page.
long caretFor(QsciScintilla &editor, const PageFinding &finding)
{
    editor.setCursorPosition(finding.line - 1, finding.column - 1);
    return test::sci(editor, Sci::SCI_GETCURRENTPOS);
}

// "<foo> is not recognized!" is about "<foo>", "discarding unexpected </foo>"
// about "</foo>": the text each finding points at, or empty for others.
QByteArray pointsAt(const PageFinding &finding)
{
    // At most one of the two groups captures, and the other gives an empty string, so joining them
    // yields whichever tag was found. The anchors keep out messages that merely contain such a
    // phrase.
    static const QRegularExpression tagMessage(
        QStringLiteral("^(?:(<\\w+>) is not recognized!|discarding unexpected (</?\\w+>))$"));
    const QRegularExpressionMatch m = tagMessage.match(finding.message);
    return m.hasMatch() ? (m.captured(1) + m.captured(2)).toLatin1() : QByteArray();
}

// Waits for the check the window runs to end.
bool checkEnded(TfrmMain &w, int ms = 20000)
{
    auto *panel = w.findChild<PageCheckPanel *>();
    return panel && QTest::qWaitFor([panel] { return !panel->run()->isRunning(); }, ms);
}

} // namespace

class tst_PageCheck : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    void cleanup() { m_settings.reset(); }

    void caretOnTheFault_data();
    void caretOnTheFault();
    void levels_data();
    void levels();
    void cleanPage();
    void emptyDocument();
    void everyErrorIsReported();
    void printsNothing();

    void mainWindowListsAndJumps();
    void otherDocumentsGetAMessage();

    void findingsBeyondTheBoundAreCounted();
    void windowShowsTheBound();
    void hostilePagesLeaveTheWindowStanding_data();
    void hostilePagesLeaveTheWindowStanding();
    void hostilePagesEndInAMessage_data();
    void hostilePagesEndInAMessage();
    void stopEndsTheCheckAtOnce();
    void findingsBelongToTheirDocument_data();
    void findingsBelongToTheirDocument();
    void numbersFromAnotherProgramNameAPlace_data();
    void numbersFromAnotherProgramNameAPlace();
    void findingsPastTheTextLandOnIt_data();
    void findingsPastTheTextLandOnIt();
    void brokenHelpersEndInAMessage_data();
    void brokenHelpersEndInAMessage();
    void checkEndsWithAKilledEditor();
    void stopEndsWhatTheHelperStarted();

public:
    // Run as the editor of checkEndsWithAKilledEditor: starts a long check,
    // prints its process id and waits to be killed.
    static void initMain();

private:
    // Held from init to cleanup, so it outlives the windows a test creates on its stack.
    std::unique_ptr<test::IsolatedSettings> m_settings;
};

// A row needs an unknown tag with its closing tag, and each tag text may occur just once in the
// bytes, because the test looks up the expected position with indexOf. The rows differ in what
// stands before the fault, where bytes, characters and columns drift apart.
void tst_PageCheck::caretOnTheFault_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain ASCII") << page("<p>ab<foo>x</foo></p>");
    QTest::newRow("UTF-8, multi-byte characters before")
        << page("<p>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80<foo>x</foo></p>");
    QTest::newRow("UTF-8, a noncharacter the editor shows byte by byte")
        << page("<p>\xEF\xBF\xBE<foo>x</foo></p>");
    QTest::newRow("Windows-1252, high bytes before") << page("<p>\xE9\x80\x93<foo>x</foo></p>");
    QTest::newRow("Windows-1252, a byte pair the editor reads as one character")
        << page("<p>\xC3\xA9\xE9<foo>x</foo></p>");
    QTest::newRow("tabs before") << page("<p>a\tb\t<foo>x</foo></p>");
    QTest::newRow("a tab after a multi-byte character") << page("<p>\xC3\xA9\t<foo>x</foo></p>");
    QTest::newRow("control characters before") << page("<p>a\x01\x1B<foo>x</foo></p>");
    QTest::newRow("CR LF line ends") << page("<p>ab<foo>x</foo></p>", "\r\n");
    QTest::newRow("lone CR line ends") << page("<p>ab<foo>x</foo></p>", "\r");
    // The 0xE9 sits between the two faults, so the second is found only if the count stays right
    // after the first.
    QTest::newRow("two faults on one line") << page("<p><foo>x</foo>\xE9<bar>y</bar></p>");
    QTest::newRow("byte order mark, fault on the first line") << page("<foo>x</foo>", "\n", "\xEF\xBB\xBF");
    QTest::newRow("byte order mark on a Windows-1252 page")
        << page("<p>\xE9<foo>x</foo></p>", "\n", "\xEF\xBB\xBF");
    // Declared UTF-8, as the previews read it: each stray byte, and each
    // sequence cut short, is one character to Tidy.
    QTest::newRow("declared UTF-8, Windows-1252 bytes before")
        << page("<p>caf\xE9 \xE9\xE9x<foo>x</foo></p>", "\n", "<meta charset=\"utf-8\">");
    QTest::newRow("declared UTF-8, a sequence cut short before")
        << page("<p>\xE2\x82<foo>x</foo></p>", "\n", "<meta charset=\"utf-8\">");
}

void tst_PageCheck::caretOnTheFault()
{
    QFETCH(QByteArray, bytes);

    const QList<PageFinding> findings = checkPage(bytes).findings;
    QsciScintilla editor;
    editor.setUtf8(true);
    editortext::load(&editor, bytes);
    int checked = 0;
    for (const PageFinding &finding : findings) {
        const QByteArray target = pointsAt(finding);
        if (target.isEmpty())
            continue;
        QVERIFY2(finding.line > 0 && finding.column > 0, qPrintable(finding.message));
        QCOMPARE(caretFor(editor, finding), bytes.indexOf(target));
        ++checked;
    }
    QVERIFY(checked >= 3); // the unknown tag and both of its discarded halves
}

void tst_PageCheck::levels_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");

    QTest::newRow("unknown element: error")
        << page("<p><foo>x</foo></p>") << int(PageFinding::Error) << "<foo> is not recognized!" << 3;
    QTest::newRow("unknown entity: warning")
        << page("<p>&bogus;</p>") << int(PageFinding::Warning) << "unknown entity \"&bogus\"" << 3;
    QTest::newRow("declared UTF-8, bytes that are not: warning")
        << page("<p>caf\xE9</p>", "\n", "<meta charset=\"utf-8\">") << int(PageFinding::Warning)
        << "replacing invalid UTF-8 bytes" << 3;
    QTest::newRow("about the whole page: info, on no line")
        << page("<p>x</p>") << int(PageFinding::Info) << "Document content looks like HTML5" << 0;
}

void tst_PageCheck::levels()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, level);
    QFETCH(QString, message);
    QFETCH(int, line);

    const QList<PageFinding> findings = checkPage(bytes).findings;
    const auto found = std::find_if(findings.begin(), findings.end(),
                                    [&](const PageFinding &f) { return f.message.contains(message); });
    QVERIFY2(found != findings.end(), qPrintable(message));
    QCOMPARE(int(found->level), level);
    QCOMPARE(found->line, line);
    QCOMPARE(found->column == 0, line == 0);
}

void tst_PageCheck::cleanPage()
{
    for (const PageFinding &f : checkPage(page("<p>Caf\xC3\xA9</p>")).findings)
        QCOMPARE(int(f.level), int(PageFinding::Info));
}

void tst_PageCheck::emptyDocument()
{
    const QList<PageFinding> findings = checkPage({}).findings;
    QVERIFY(!findings.isEmpty()); // at least the missing title
    for (const PageFinding &f : findings) {
        if (f.line > 0) {
            QCOMPARE(f.line, 1);
            QCOMPARE(f.column, 1);
        }
    }
}

// Tidy shows only the first six errors unless told otherwise.
void tst_PageCheck::everyErrorIsReported()
{
    QByteArray tags;
    for (char c = 'a'; c <= 'j'; ++c)
        tags += QByteArray("<x") + c + ">";
    const QList<PageFinding> findings = checkPage(page(tags)).findings;
    QCOMPARE(std::count_if(findings.begin(), findings.end(),
                           [](const PageFinding &f) { return f.level == PageFinding::Error; }),
             10);
}

void tst_PageCheck::printsNothing()
{
#ifdef Q_OS_UNIX
    QTemporaryFile sink;
    QVERIFY(sink.open());
    fflush(stdout);
    fflush(stderr);
    const int savedOut = dup(STDOUT_FILENO);
    const int savedErr = dup(STDERR_FILENO);
    dup2(sink.handle(), STDOUT_FILENO);
    dup2(sink.handle(), STDERR_FILENO);
    const qsizetype count = checkPage(page("<p><foo>\xE9</p>")).findings.size();
    fflush(stdout);
    fflush(stderr);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(savedOut);
    close(savedErr);
    QVERIFY(count > 0);
    QCOMPARE(sink.readAll(), QByteArray());
#else
    QSKIP("needs POSIX descriptors");
#endif
}

// Shift+F9 on a saved Windows-1252 page with CR LF, then on the page once
// changed: the list fills, the page stays as it was, and a double click or
// Enter puts the caret on the fault in the editor.
void tst_PageCheck::mainWindowListsAndJumps()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    const QByteArray bytes = page("\t<p>\xE9t\xE9<foo>x</foo></p>", "\r\n");
    test::writeFile(path, bytes);
    test::ScriptedDialogs dialogs;
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.LoadFile(path);
    QsciScintilla *editor = w.editor();

    for (const bool changed : {false, true}) {
        if (changed)
            QTest::keyClicks(editor, QStringLiteral("a"));
        const QByteArray before = editortext::bytes(editor).toByteArray();
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_F9, Qt::ShiftModifier);
        QCOMPARE(editortext::bytes(editor).toByteArray(), before);
        QCOMPARE(w.document()->isModified(), changed);

        auto *list = w.findChild<QTreeWidget *>(QStringLiteral("lvPageCheck"));
        QVERIFY(list && list->isVisible());
        QCOMPARE(QApplication::focusWidget(), list);
        QVERIFY(checkEnded(w));
        QCOMPARE(QApplication::focusWidget(), list);
        QTreeWidgetItem *unknown = nullptr;
        QTreeWidgetItem *closing = nullptr;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = list->topLevelItem(i);
            if (item->text(3) == QLatin1String("<foo> is not recognized!"))
                unknown = item;
            if (item->text(3) == QLatin1String("discarding unexpected </foo>"))
                closing = item;
        }
        QVERIFY(unknown && closing);
        QCOMPARE(unknown->text(2), QStringLiteral("Error"));
        QCOMPARE(unknown->text(0), QStringLiteral("2")); // as the gutter numbers the third line

        list->scrollToItem(unknown);
        QTRY_VERIFY(list->viewport()->rect().contains(list->visualItemRect(unknown))); // laid out
        const QRect row = list->visualItemRect(unknown);
        // A real double click: the first click, then the second as Qt Test sends it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(test::sci(editor, Sci::SCI_GETCURRENTPOS), before.indexOf("<foo>"));
        QCOMPARE(QApplication::focusWidget(), editor);

        list->setFocus();
        list->setCurrentItem(closing);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(test::sci(editor, Sci::SCI_GETCURRENTPOS), before.indexOf("</foo>"));

        list->setFocus();
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor);
    }
    QVERIFY(dialogs.messages.isEmpty());
    editortext::setUnmodified(editor);
}

void tst_PageCheck::otherDocumentsGetAMessage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.css"));
    test::writeFile(path, "p { color: red }\n");
    test::ScriptedDialogs dialogs;
    TfrmMain w;
    w.LoadFile(path);
    // Triggers the action directly, so the window needs neither showing nor focus.
    w.action(QStringLiteral("mnuCheckPage"))->trigger();
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages.first().text.contains(QLatin1String("HTML")));
    // findChild also finds hidden widgets, so this means the list was not even created for a style
    // sheet.
    QVERIFY(!w.findChild<QTreeWidget *>(QStringLiteral("lvPageCheck")));
}

// A page with many faults keeps the first ones and counts the rest, and
// counts errors and warnings over all of them.
void tst_PageCheck::findingsBeyondTheBoundAreCounted()
{
    const PageFindings all = checkPage(page(QByteArray("<p>&bogus;</p>\n").repeated(12)));
    const PageFindings some = checkPage(page(QByteArray("<p>&bogus;</p>\n").repeated(12)), 5);
    QVERIFY(all.findings.size() > 12);
    QCOMPARE(all.more, 0);
    QCOMPARE(some.findings.size(), 5);
    QCOMPARE(some.more, all.findings.size() - 5);
    QCOMPARE(some.warnings, all.warnings);
    QCOMPARE(some.errors, all.errors);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(some.findings[i].line, all.findings[i].line);
        QCOMPARE(some.findings[i].column, all.findings[i].column);
        QCOMPARE(some.findings[i].message, all.findings[i].message);
    }
}

// In the window: the first PageFindingsKept findings, then one row with
// the count of the rest; the title counts all.
void tst_PageCheck::windowShowsTheBound()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.html"));
    test::writeFile(path, page(QByteArray("<p>&bogus;</p>\n").repeated(PageFindingsKept + 50)));
    test::ScriptedDialogs dialogs;
    TfrmMain w;
    w.LoadFile(path);
    w.action(QStringLiteral("mnuCheckPage"))->trigger();
    QVERIFY(checkEnded(w));
    auto *list = w.findChild<QTreeWidget *>(QStringLiteral("lvPageCheck"));
    QCOMPARE(list->topLevelItemCount(), PageFindingsKept + 1);
    const QTreeWidgetItem *last = list->topLevelItem(PageFindingsKept);
    QVERIFY2(last->text(3).contains(QRegularExpression(QStringLiteral("^\u2026 and \\d+ more findings$"))),
             qPrintable(last->text(3)));
    QVERIFY(last->text(0).isEmpty());
    const QString title = w.findChild<QDockWidget *>(QStringLiteral("opPageCheck"))->windowTitle();
    QVERIFY2(title.endsWith(QStringLiteral("warnings: %1)").arg(QLocale().toString(PageFindingsKept + 50))),
             qPrintable(title));
    QVERIFY(dialogs.messages.isEmpty());
}

namespace {
QByteArray nested(const QByteArray &open, int depth, const QByteArray &close = {})
{
    return "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n" + open.repeated(depth) + "x" +
           close.repeated(depth) + "\n</body></html>\n";
}
} // namespace

// Pages that made Tidy recurse past the end of the window's stack: checked
// to the end in the check's own process, the window standing.
void tst_PageCheck::hostilePagesLeaveTheWindowStanding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::newRow("100,000 nested div")
        << nested("<div>", 100'000, "</div>") << QStringLiteral("Page Check (errors: 0, warnings: 0)");
    QTest::newRow("30,000 nested table, tr, td")
        << nested("<table><tr><td>", 30'000)
        << QStringLiteral("Page Check (errors: 0, warnings: %1)").arg(QLocale().toString(30'000));
}

void tst_PageCheck::hostilePagesLeaveTheWindowStanding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deep.html"));
    test::writeFile(path, bytes);
    test::ScriptedDialogs dialogs;
    TfrmMain w;
    w.LoadFile(path);
    w.action(QStringLiteral("mnuCheckPage"))->trigger();
    QVERIFY(checkEnded(w, 120'000));
    QCOMPARE(w.findChild<QDockWidget *>(QStringLiteral("opPageCheck"))->windowTitle(), title);
    QVERIFY(dialogs.messages.isEmpty());
}

// Beyond the check's stack or memory, its process ends and the window says
// so in a message and in the list.
void tst_PageCheck::hostilePagesEndInAMessage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("stack");
    QTest::addColumn<qint64>("memory");
    const PageCheckRun::Limits normal;
    QTest::newRow("nested deeper than the stack")
        << nested("<div>", 100'000, "</div>") << qint64(256 << 10) << normal.memoryBytes;
    QTest::newRow("more memory than allowed")
        << nested("<span>", (8 << 20) / 6) << normal.stackBytes << qint64(150 << 20);
}

void tst_PageCheck::hostilePagesEndInAMessage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, stack);
    QFETCH(qint64, memory);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.html"));
    test::writeFile(path, bytes);
    test::ScriptedDialogs dialogs;
    TfrmMain w;
    w.LoadFile(path);
    w.action(QStringLiteral("mnuCheckPage"))->trigger();
    auto *panel = w.findChild<PageCheckPanel *>();
    QVERIFY(panel);
    PageCheckRun::Limits limits = panel->run()->limits();
    limits.stackBytes = stack;
    limits.memoryBytes = memory;
    limits.memoryPerPageByte = 0;
    panel->run()->setLimits(limits);
    w.action(QStringLiteral("mnuCheckPage"))->trigger(); // again, within these limits
    QVERIFY(checkEnded(w, 60'000));
    QCOMPARE(dialogs.messages.size(), 1);
    const QString message = dialogs.messages.first().text;
    QVERIFY2(message.startsWith(QLatin1String("The page could not be checked")), qPrintable(message));
    QCOMPARE(panel->list()->topLevelItem(0)->text(3), message);
    QCOMPARE(w.editor()->length(), bytes.size());
}

// 100,000 nested <b> keep Tidy busy for most of a minute: the window goes on
// answering, and Stop ends the check's process before it returns.
void tst_PageCheck::stopEndsTheCheckAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slow.html"));
    // One tag a line: the editor lays out a long line on the window's thread, which
    // would hold the ticks up under load whatever the check does.
    test::writeFile(path, nested("<b>\n", 100'000));
    test::ScriptedDialogs dialogs;
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.LoadFile(path);
    QTest::keyClick(w.editor(), Qt::Key_F9, Qt::ShiftModifier);
    auto *panel = w.findChild<PageCheckPanel *>();
    QVERIFY(panel && panel->run()->isRunning());
    QPointer<QProcess> process = panel->run()->process();
    const qint64 pid = process->processId();
    QVERIFY(pid > 0);

    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
    tick.start(10);
    QTest::qWait(300);
    QVERIFY(ticks > 5);
    QVERIFY(panel->run()->isRunning());

    auto *stop = panel->findChild<QPushButton *>(QStringLiteral("btnStopCheck"));
    QVERIFY(stop && stop->isVisible());
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(!panel->run()->isRunning());
    QVERIFY(!process || process->state() == QProcess::NotRunning);
#ifdef Q_OS_UNIX
    QCOMPARE(::kill(pid_t(pid), 0), -1); // gone and reaped
#endif
    QVERIFY(!stop->isVisible());
    QCOMPARE(panel->windowTitle(), QStringLiteral("Page Check (stopped)"));
    QCOMPARE(panel->list()->topLevelItem(0)->text(3), QStringLiteral("The check was stopped."));
    QVERIFY(dialogs.messages.isEmpty());
}

// The findings point into the text they were made for: when another text
// takes the document's place or another document comes in front, they go,
// and a check still running is stopped.
void tst_PageCheck::findingsBelongToTheirDocument_data()
{
    QTest::addColumn<bool>("tabs");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("running");
    for (const bool running : {false, true}) {
        const char *when = running ? ", check running" : ", check done";
        QTest::addRow("one document, Open%s", when) << false << "open" << running;
        QTest::addRow("one document, New%s", when) << false << "new" << running;
        QTest::addRow("tabs, another tab%s", when) << true << "open" << running;
    }
}

void tst_PageCheck::findingsBelongToTheirDocument()
{
    QFETCH(bool, tabs);
    QFETCH(QString, how);
    QFETCH(bool, running);
    if (tabs) {
        auto store = settings::open();
        store->setValue(QStringLiteral("%1/DocumentTabs").arg(settings::MainInterface), true);
    }
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.html"));
    const QString second = dir.filePath(QStringLiteral("second.html"));
    test::writeFile(first, running ? nested("<b>", 100'000) : page("<p><foo>x</foo></p>"));
    test::writeFile(second, "<p>\n<p>\n<p>\nsecond\n");
    test::ScriptedDialogs dialogs;
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.LoadFile(first);
    w.action(QStringLiteral("mnuCheckPage"))->trigger();
    auto *panel = w.findChild<PageCheckPanel *>();
    QVERIFY(panel);
    if (!running)
        QVERIFY(checkEnded(w));
    QVERIFY(panel->list()->topLevelItemCount() > 0);

    if (how == QLatin1String("new"))
        w.action(QStringLiteral("EditorFile1"))->trigger();
    else
        w.LoadFile(second);
    QCOMPARE(w.documentsInTabs(), tabs);
    QVERIFY(!panel->run()->isRunning());
    QVERIFY(!panel->isVisible());
    QCOMPARE(panel->list()->topLevelItemCount(), 0);
    // The list shown again by hand offers nothing to jump to.
    panel->show();
    w.editor()->setCursorPosition(0, 0);
    for (int i = 0; i < panel->list()->topLevelItemCount(); ++i)
        emit panel->list()->itemActivated(panel->list()->topLevelItem(i), 0);
    QCOMPARE(test::sci(w.editor(), Sci::SCI_GETCURRENTPOS), 0);
    QVERIFY(dialogs.messages.isEmpty());
}

// A finding's numbers as the helper's answer carries them: whatever another
// program wrote there, a finding names a line and a column from 1, or
// neither.
void tst_PageCheck::numbersFromAnotherProgramNameAPlace_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("wantLine");
    QTest::addColumn<int>("wantColumn");
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    QTest::newRow("a place") << 3 << 2 << 3 << 2;
    QTest::newRow("the largest numbers") << most << most << most << most;
    QTest::newRow("negative line") << -5 << 1 << 0 << 0;
    QTest::newRow("smallest line") << least << 7 << 0 << 0;
    QTest::newRow("negative column") << 5 << -2 << 5 << 1;
    QTest::newRow("smallest column") << 5 << least << 5 << 1;
    QTest::newRow("column 0 on a line") << 4 << 0 << 4 << 1;
    QTest::newRow("a column without a line") << 0 << 5 << 0 << 0;
}

void tst_PageCheck::numbersFromAnotherProgramNameAPlace()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, wantLine);
    QFETCH(int, wantColumn);
    PageFindings sent;
    sent.findings.append({line, column, PageFinding::Error, QStringLiteral("m")});
    const std::optional<PageFindings> got = decodePageFindings(encodePageFindings(sent));
    QVERIFY(got && got->findings.size() == 1);
    QCOMPARE(got->findings[0].line, wantLine);
    QCOMPARE(got->findings[0].column, wantColumn);
}

// A finding whose line or column the text no longer has (edits since, or a
// helper's numbers) puts the caret at the end of what is there, never on
// another line, and at once.
void tst_PageCheck::findingsPastTheTextLandOnIt_data()
{
    // Lines from 0 as the gutter numbers them: "<p>x</p>", "\xC3\xA9\xC3\xA9\xC3\xA9", "end".
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("wantLine");
    QTest::addColumn<int>("wantIndex");
    constexpr int most = std::numeric_limits<int>::max();
    QTest::newRow("a place on the line") << 1 << 4 << 0 << 3;
    QTest::newRow("just past the line's end") << 1 << 10 << 0 << 8;
    QTest::newRow("the largest column") << 1 << most << 0 << 8;
    QTest::newRow("past three characters of two bytes each") << 2 << 6 << 1 << 6;
    QTest::newRow("a line past the text") << 1000 << 2 << 2 << 1;
    QTest::newRow("the largest line and column") << most << most << 2 << 3;
}

void tst_PageCheck::findingsPastTheTextLandOnIt()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, wantLine);
    QFETCH(int, wantIndex);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.html"));
    test::writeFile(path, "<p>x</p>\n\xC3\xA9\xC3\xA9\xC3\xA9\nend");
    test::ScriptedDialogs dialogs;
    TfrmMain w;
    w.LoadFile(path);
    w.action(QStringLiteral("mnuCheckPage"))->trigger();
    QVERIFY(checkEnded(w));
    auto *panel = w.findChild<PageCheckPanel *>();
    PageFindings findings;
    findings.findings.append({line, column, PageFinding::Error, QStringLiteral("there")});
    panel->showFindings(findings);
    emit panel->list()->itemActivated(panel->list()->topLevelItem(0), 0);
    int caretLine = -1;
    int caretIndex = -1;
    w.editor()->getCursorPosition(&caretLine, &caretIndex);
    QCOMPARE(caretLine, wantLine);
    QCOMPARE(test::sci(w.editor(), Sci::SCI_GETCURRENTPOS) -
                 test::sci(w.editor(), Sci::SCI_POSITIONFROMLINE, caretLine),
             wantIndex);
    QVERIFY(dialogs.messages.isEmpty());
}

// In place of corvane-pagecheck, a program that is not it (a broken install,
// a process killed from outside): the check ends in a message that says
// which, and the editor takes in no more of its answer than the helper's
// largest.
void tst_PageCheck::brokenHelpersEndInAMessage_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: the real helper, killed
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray("-") << QStringLiteral("could not start %1: ");
    QTest::newRow("no answer") << QByteArray("#!/bin/sh\nexit 0\n")
                               << QStringLiteral("the check ended without an answer");
    QTest::newRow("an answer longer than any")
        << QByteArray("#!/bin/sh\nhead -c 1000000 /dev/zero\n")
        << QStringLiteral("answered with more than any page's findings");
    QTest::newRow("an answer without end") << QByteArray("#!/bin/sh\nexec yes\n")
                                           << QStringLiteral("answered with more than any page's findings");
    QTest::newRow("killed from outside") << QByteArray() << QStringLiteral("ended from outside");
}

void tst_PageCheck::brokenHelpersEndInAMessage()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    test::writeFile(path, script.isEmpty() ? nested("<b>", 100'000) : page("<p>x</p>"));
    const QString helper = dir.filePath(QStringLiteral("corvane-pagecheck"));
    if (!script.isEmpty() && script != "-") {
        test::writeFile(helper, script);
        QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    test::ScriptedDialogs dialogs;
    TfrmMain w;
    w.LoadFile(path);
    w.action(QStringLiteral("mnuCheckPage"))->trigger();
    auto *panel = w.findChild<PageCheckPanel *>();
    QVERIFY(panel);
    panel->run()->stop();
    PageCheckRun::Limits limits = panel->run()->limits();
    limits.keep = 1; // an answer of a few kilobytes at most
    panel->run()->setLimits(limits);
    if (!script.isEmpty())
        panel->run()->setProgram(helper);
    w.action(QStringLiteral("mnuCheckPage"))->trigger();
    if (script.isEmpty()) {
        QVERIFY(panel->run()->isRunning());
        ::kill(pid_t(panel->run()->process()->processId()), SIGKILL);
    }
    QVERIFY(checkEnded(w));
    QCOMPARE(dialogs.messages.size(), 1);
    const QString text = dialogs.messages.first().text;
    QVERIFY2(text.contains(message.contains(QLatin1String("%1")) ? message.arg(helper) : message),
             qPrintable(text));
    QCOMPARE(panel->list()->topLevelItem(0)->text(3), text);
#else
    QSKIP("needs POSIX processes");
#endif
}

namespace {
// The state letter of a process ("R", "Z"), or empty once it is gone.
QByteArray processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1);
}
} // namespace

void tst_PageCheck::initMain()
{
    if (!qEnvironmentVariableIsSet("CORVANE_TEST_CHECK_AND_WAIT"))
        return;
    int argc = 1;
    char name[] = "tst_PageCheck";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    PageCheckRun run;
    run.start(nested("<b>", 100'000));
    // All of the page in: a helper cut short would end by itself.
    while (run.process()->bytesToWrite() > 0)
        run.process()->waitForBytesWritten(-1);
    std::printf("%lld\n", static_cast<long long>(run.process()->processId()));
    std::fflush(stdout);
    std::_Exit(app.exec());
}

// The check of a page Tidy takes minutes over ends with the editor that
// started it, even when that editor is killed and cannot stop it.
void tst_PageCheck::checkEndsWithAKilledEditor()
{
#ifdef Q_OS_LINUX
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVANE_TEST_CHECK_AND_WAIT"), QStringLiteral("1"));
    editor.setProcessEnvironment(environment);
    editor.start(QCoreApplication::applicationFilePath(), {});
    while (!editor.canReadLine())
        QVERIFY(editor.waitForReadyRead(20'000));
    const qint64 helper = editor.readLine().trimmed().toLongLong();
    QVERIFY(helper > 0);
    QVERIFY(!processState(helper).isEmpty());
    editor.kill();
    QVERIFY(editor.waitForFinished());
    const bool ended = QTest::qWaitFor(
        [helper] {
            const QByteArray state = processState(helper);
            return state.isEmpty() || state == "Z";
        },
        5'000);
    if (!ended)
        ::kill(pid_t(helper), SIGKILL);
    QVERIFY(ended);
#else
    QSKIP("needs Linux's parent-death signal");
#endif
}

// A program in the helper's place that starts others (a script, say): Stop
// ends them with it, not only the first process.
void tst_PageCheck::stopEndsWhatTheHelperStarted()
{
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    test::writeFile(path, page("<p>x</p>"));
    const QString helper = dir.filePath(QStringLiteral("corvane-pagecheck"));
    const QString started = dir.filePath(QStringLiteral("started"));
    test::writeFile(helper, "#!/bin/sh\nsleep 1000 &\necho $! > '" + started.toUtf8() + "'\nwait\n");
    QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::ScriptedDialogs dialogs;
    TfrmMain w;
    w.LoadFile(path);
    w.action(QStringLiteral("mnuCheckPage"))->trigger();
    auto *panel = w.findChild<PageCheckPanel *>();
    QVERIFY(panel);
    panel->run()->stop();
    panel->run()->setProgram(helper);
    w.action(QStringLiteral("mnuCheckPage"))->trigger();
    QVERIFY(QTest::qWaitFor([&started] { return QFileInfo(started).size() > 0; }, 10'000));
    const qint64 sleeper = test::readFile(started).trimmed().toLongLong();
    QVERIFY(sleeper > 0);
    panel->stop();
    QVERIFY(!panel->run()->isRunning());
    const bool ended = QTest::qWaitFor(
        [sleeper] {
            const QByteArray state = processState(sleeper);
            return state.isEmpty() || state == "Z";
        },
        5'000);
    if (!ended)
        ::kill(pid_t(sleeper), SIGKILL);
    QVERIFY(ended);
    QVERIFY(dialogs.messages.isEmpty());
#else
    QSKIP("needs Linux processes");
#endif
}

// Widgets need a full QApplication, which this main function sets up.
QTEST_MAIN(tst_PageCheck)
#include "tst_PageCheck.moc"
