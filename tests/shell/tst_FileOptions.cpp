// SPDX-License-Identifier: GPL-3.0-or-later
// The Files page's options through the real window: the last session opened
// again at start, and the site's folder for the Local panel and the dialogs.
#include "editor/base/EditorOptions.h"
#include "editor/base/SciCalls.h"
#include "editor/files/FolderList.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using Sci = QsciScintillaBase;

// The tests run real windows over files written to m_dir. For the session tests, setOption() sets
// the switch, endWith() runs a first window until it closes, and a second window built in the same
// process must then show what was kept. Only the settings installed by init() and the files on
// disk link the two windows, so the option has to be set before endWith() and the second window
// built after it.
class tst_FileOptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    // Lives as long as the test object, so files written by one test or data row are still there
    // for the next. Each test writes the names it uses again before opening them.
    QTemporaryDir m_dir;

    static void setOption(const char *key, bool on)
    {
        EditorOptions::instance().setValue(QLatin1String(key), on);
    }
    // Numbers the lines from zero: "a" and 2 give "a0\na1\n". The callers ask for hundreds, so
    // that the lines endWith() scrolls to exist.
    static QByteArray lines(const char *word, int count)
    {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += word + QByteArray::number(i) + '\n';
        return text;
    }
    static long caret(QsciScintilla *editor) { return sci(editor, Sci::SCI_GETCURRENTPOS); }
    static long topLine(QsciScintilla *editor) { return sci(editor, Sci::SCI_GETFIRSTVISIBLELINE); }
    // A document without a file name gives an empty string, so a window holding just an untitled
    // one yields a list of one empty entry, not an empty list.
    static QStringList names(const TfrmMain &w)
    {
        QStringList list;
        for (const Document *document : w.documents())
            list << QFileInfo(document->fileName()).fileName();
        return list;
    }
    // Opens the files, puts each caret and view somewhere of its own, and
    // closes the window with the second in front.
    void endWith(bool tabs, const QStringList &paths)
    {
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.action("mnuDocumentTabs")->setChecked(tabs);
        for (int i = 0; i < paths.size(); ++i) {
            w.LoadFile(paths[i]);
            sci(w.editor(), Sci::SCI_GOTOLINE, 100 + 50 * i);
            sci(w.editor(), Sci::SCI_SETFIRSTVISIBLELINE, 80 + 50 * i);
        }
        // Loading leaves the last file in front. Choosing the middle one makes the front tab
        // something that opening the files in order would not give by itself.
        if (tabs)
            w.documentTabs()->setCurrentIndex(1);
        QVERIFY(w.close());
    }

private slots:
    // Qt Test calls init() and cleanup() around each data row too, so no option or session passes
    // from one row to the next.
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    void cleanup() { m_settings.reset(); }

    void reopensTheLastSession_data()
    {
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QStringList>("reopened");
        QTest::newRow("in tabs: every one, the same in front")
            << true << true << QStringList{"a.html", "b.css", "c.js"};
        QTest::newRow("one document: the one in front") << false << true << QStringList{"c.js"};
        QTest::newRow("option off: nothing") << true << false << QStringList{""};
    }

    void reopensTheLastSession()
    {
        QFETCH(bool, tabs);
        QFETCH(bool, on);
        QFETCH(QStringList, reopened);
        // Set up before either window exists, so a message from the closing window counts as well
        // as one from the opening window.
        test::ScriptedDialogs dialogs;
        const QStringList paths{test::writeFile(m_dir, "a.html", lines("a", 400)),
                                test::writeFile(m_dir, "b.css", lines("b", 400)),
                                test::writeFile(m_dir, "c.js", lines("c", 400))};
        setOption("Sessions", on);
        endWith(tabs, paths);

        TfrmMain w;
        w.show();
        // Reopening may finish after show() returns, hence the polling. With the option off the
        // list can match at once, so it is compared again after a pause to catch documents that
        // arrive late.
        QTRY_COMPARE(names(w), reopened);
        QTest::qWait(50); // the opening has ended
        QCOMPARE(names(w), reopened);
        QVERIFY(dialogs.messages.isEmpty());
        if (!on)
            return;
        // The one in front is the one that was; each caret and view where it was.
        const QString front = tabs ? "b.css" : "c.js";
        // Has to come before the loop, which changes the current tab.
        QCOMPARE(QFileInfo(w.document()->fileName()).fileName(), front);
        for (int i = 0; i < reopened.size(); ++i) {
            const int was = int(paths.indexOf(m_dir.filePath(reopened[i])));
            if (tabs)
                w.documentTabs()->setCurrentIndex(i);
            QsciScintilla *editor = w.editor();
            QCOMPARE(sci(editor, Sci::SCI_LINEFROMPOSITION, caret(editor)), 100L + 50 * was);
            QCOMPARE(topLine(editor), 80L + 50 * was);
        }
    }

    void aGoneFileIsToldOnTheBarAndTheRestOpen()
    {
        test::ScriptedDialogs dialogs;
        const QStringList paths{test::writeFile(m_dir, "a.html", lines("a", 300)),
                                test::writeFile(m_dir, "b.html", lines("b", 300)),
                                test::writeFile(m_dir, "c.html", "short\n")};
        setOption("Sessions", true);
        endWith(true, paths);
        // Removed only after the window has closed, so the session still names it. It is also the
        // tab endWith() left in front.
        QFile::remove(paths[1]);
        // Shorter now: the caret and view stay within the text.
        test::writeFile(m_dir, "c.html", "one\ntwo\n");

        TfrmMain w;
        w.show();
        auto *bar = w.findChild<QWidget *>("openFailureBar");
        // isHidden() reads the bar's own flag, whatever the state of its parents.
        QTRY_VERIFY(!bar->isHidden());
        QCOMPARE(names(w), (QStringList{"a.html", "c.html"}));
        QCOMPARE(w.findChild<QLabel *>("openFailureBarText")->text(), "Cannot open file " + paths[1]);
        QVERIFY(dialogs.messages.isEmpty());
        // Index 1 is c.html now, as b.html has no tab.
        w.documentTabs()->setCurrentIndex(1);
        QVERIFY(caret(w.editor()) <= sci(w.editor(), Sci::SCI_GETLENGTH));
    }

    void filesNamedAtStartOpenAsBefore()
    {
        const QStringList paths{test::writeFile(m_dir, "a.html", "a\n"),
                                test::writeFile(m_dir, "b.html", "b\n")};
        setOption("Sessions", true);
        endWith(true, paths);
        const QString named = test::writeFile(m_dir, "named.html", "n\n");
        TfrmMain w({named});
        w.show();
        // That nothing more opens cannot be polled for, so a fixed time has to pass first.
        QTest::qWait(100);
        QCOMPARE(names(w), QStringList{"named.html"});
    }

    void siteFolderForTheLocalPanelAndTheDialogs_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on: the document's folder") << true;
        QTest::newRow("off: as before") << false;
    }

    void siteFolderForTheLocalPanelAndTheDialogs()
    {
        QFETCH(bool, on);
        QVERIFY(QDir(m_dir.path()).mkpath("site/css"));
        const QString page = test::writeFile(m_dir, "site/index.html", "<p>\n");
        const QString sheet = test::writeFile(m_dir, "site/css/main.css", "p {}\n");
        setOption("SiteFolder", on);
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.show();
        auto *folders = w.findChild<FolderList *>();
        // Taken before any file is loaded: with the option off, the panel must keep this folder
        // through every later step.
        const QString programs = folders->directory();
        w.action("mnuDocumentTabs")->setChecked(true);
        w.LoadFile(page);
        // The panel gives its folder with a closing slash, while the dialog requests below are
        // compared without one.
        QCOMPARE(folders->directory(), on ? m_dir.filePath("site/") : programs);
        w.LoadFile(sheet);
        QCOMPARE(folders->directory(), on ? m_dir.filePath("site/css/") : programs);
        w.documentTabs()->setCurrentIndex(0); // back to the page
        QCOMPARE(folders->directory(), on ? m_dir.filePath("site/") : programs);

        // The page is in front again, so both dialogs must start in site, not in the folder of the
        // sheet loaded last.
        w.Open1Click();
        w.SaveAs1Click();
        QCOMPARE(dialogs.fileDialogs.size(), 2);
        for (const ui::FileDialogRequest &asked : std::as_const(dialogs.fileDialogs))
            QCOMPARE(asked.directory, on ? m_dir.filePath("site") : QString());

        // An untitled document leaves it where it is.
        w.btnNewClick();
        QCOMPARE(folders->directory(), on ? m_dir.filePath("site/") : programs);
    }
};

QTEST_MAIN(tst_FileOptions)
#include "tst_FileOptions.moc"
