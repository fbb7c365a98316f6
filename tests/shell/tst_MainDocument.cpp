// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the document: caption, command state, recent files,
// the command line and the error display. What the document does with its
// bytes is tst_Document's.
#include "common/Errors.h"
#include "common/RegularFile.h"
#include "editor/base/Settings.h"
#include "editor/shell/MRUFileList.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;

// Each test runs against a window it builds itself, after init has put fresh isolated settings in
// place. It drives the window through an action, a method or the constructor's file list, then
// reads back the document's name, the caption, the recent files and the files on disk. Where a
// dialog or message may come up, ScriptedDialogs is created before the window, and its answers are
// queued before the step that needs them.
class tst_MainDocument : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    // One folder for the whole run: unlike the settings it is not renewed between tests, so a file
    // written by one is still there for the next.
    QTemporaryDir m_dir;

    QString file(const QString &name, const QByteArray &bytes) { return test::writeFile(m_dir, name, bytes); }

private slots:
    // Qt Test calls this before each test and each data row, so a recent file stored by one does
    // not turn up in another.
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    // The windows are locals of the tests, so they are already gone when the settings are dropped.
    void cleanup() { m_settings.reset(); }

    // Two files are picked while DocumentTabs is not set: the window takes the first, and caption,
    // document and recent list all name a.sql.
    void openThroughDialog()
    {
        const QString a = file("a.sql", "select 1;\n");
        const QString b = file("b.html", "<p>\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        // Queued first, because trigger() returns only after the dialog has been answered; the
        // count on the line after it relies on that.
        dialogs.answerFileDialog({a, b});
        w.action("Open1")->trigger();
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QCOMPARE(w.document()->fileName(), a);
        QCOMPARE(w.windowTitle(), QString("a.sql"));
        QCOMPARE(w.recentFiles()->items(), QStringList{a});
        QVERIFY(w.action("Find1")->isEnabled());

        w.Open1Click(); // cancelled: nothing changes
        QCOMPARE(w.document()->fileName(), a);
        QCOMPARE(w.recentFiles()->items(), QStringList{a});
    }

    // The text column tells which of two files named b.css was opened: "top" lies in the test's
    // folder, "sub" in its subfolder.
    void relativeNamesBecomeFull_data()
    {
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("full"); // in the test's folder
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("command line") << false << "command line"
                                      << "b.css"
                                      << "b.css" << QByteArray("top\n");
        QTest::newRow("command line, tabs") << true << "command line"
                                            << "b.css"
                                            << "b.css" << QByteArray("top\n");
        QTest::newRow("dot segments") << false << "load"
                                      << "./sub/../b.css"
                                      << "b.css" << QByteArray("top\n");
        QTest::newRow("dot segments, tabs") << true << "load"
                                            << "sub//./b.css"
                                            << "sub/b.css" << QByteArray("sub\n");
        // link -> sub/deep: its ".." is sub, not the folder it sits in.
        QTest::newRow("after a link") << true << "load"
                                      << "link/../b.css"
                                      << "link/../b.css" << QByteArray("sub\n");
        QTest::newRow("picked in the Local panel") << false << "picked"
                                                   << "b.css"
                                                   << "b.css" << QByteArray("top\n");
        QTest::newRow("picked, tabs") << true << "picked"
                                      << "b.css"
                                      << "b.css" << QByteArray("top\n");
    }

    void relativeNamesBecomeFull()
    {
        QFETCH(bool, tabs);
        QFETCH(QString, how);
        QFETCH(QString, name);
        QFETCH(QString, full);
        QFETCH(QByteArray, text);
        // A folder for each row instead of m_dir, since the save below changes b.css and the next
        // row needs it as first written.
        QTemporaryDir dir;
        test::writeFile(dir, "b.css", "top\n");
        test::writeFile(dir, "sub/b.css", "sub\n");
        QVERIFY(QDir(dir.path()).mkpath("sub/deep"));
        // The system resolves link/../b.css to sub/b.css. Shortening the name as text would give
        // b.css, the file that reads "top", so the row fails if ".." is folded across a link.
        QVERIFY(QFile::link(dir.filePath("sub/deep"), dir.filePath("link")));
        QTemporaryDir elsewhere;
        const QString started = QDir::currentPath();
        // The current folder belongs to the whole process. The guard restores it even when a
        // failed check returns early, and being declared after both temporary folders it runs
        // before they are removed.
        const auto back = qScopeGuard([&] { QDir::setCurrent(started); });
        QVERIFY(QDir::setCurrent(dir.path()));
        // Written before the window is built, so the setting is in place whenever the window reads
        // it.
        if (tabs)
            settings::open()->setValue(QStringLiteral("%1/DocumentTabs").arg(settings::MainInterface), true);

        test::ScriptedDialogs dialogs;
        TfrmMain w(how == "command line" ? QStringList{name} : QStringList{});
        w.show();
        if (how == "load")
            w.LoadFile(name);
        else if (how == "picked")
            w.OpenPickedFile(name);
        // Joined as plain text, so that "link/.." stays in the expected name.
        const QString path = dir.path() + "/" + full;
        QCOMPARE(w.document()->fileName(), path);
        QCOMPARE(test::readFile(path), text);

        // Saved after the current folder changed: the same file.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        w.InsertText("more\n");
        w.Save1Click();
        // The caret is at the start after loading, so "top\n" becomes "more\ntop\n".
        QCOMPARE(test::readFile(path), "more\n" + text);
        // A save that resolved the bare name again would have left a b.css here.
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        // A relative name is completed from the folder current at the call, which is now the other
        // one.
        w.SetDocumentName("named.html");
        QCOMPARE(w.document()->fileName(), elsewhere.filePath("named.html"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void captionShowsStrayBytes()
    {
        // Named by bytes that are not UTF-8; Qt's own file classes can't name it.
        const QByteArray native = QFile::encodeName(m_dir.path()) + "/caf\xe9.txt";
        {
            // The block closes the descriptor, which AutoCloseHandle hands over to QFile, so the
            // text is on disk before the window loads it.
            QFile out;
            const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            QVERIFY(out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            out.write("text\n");
        }
        TfrmMain w;
        w.LoadFile(decodeFileName(native));
        ::unlink(native.constData());
        // The doubled backslash is one character: the caption spells the byte E9 as the four
        // characters \xe9.
        QCOMPARE(w.windowTitle(), QString("caf\\xe9.txt"));
    }

    void saveAsNamesWithoutRecentFiles()
    {
        const QString html = file("page.html", "<p>\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(html);
        const QString target = m_dir.filePath("query.sql");
        dialogs.answerFileDialog({target});
        w.action("SaveAs1")->trigger();
        QCOMPARE(w.windowTitle(), QString("query.sql"));
        // The new name ends in .sql, yet the highlighter chosen for page.html stays.
        QCOMPARE(w.document()->highlighter(), Highlighter::Html);
        // Neither LoadFile nor Save As adds to the list; the tests that expect entries open their
        // files through Open1.
        QVERIFY(w.recentFiles()->items().isEmpty());
        QCOMPARE(test::readFile(target), QByteArray("<p>\n"));
    }

    // New empties the document's name but leaves the caption and the highlighter of the file shown
    // before.
    void newKeepsCaption()
    {
        const QString css = file("s.css", "p{}\n");
        TfrmMain w;
        w.LoadFile(css);
        w.btnNewClick();
        QVERIFY(w.document()->fileName().isEmpty());
        QCOMPARE(w.windowTitle(), QString("s.css"));
        QCOMPARE(w.document()->highlighter(), Highlighter::Css);
        // The commands follow at the next update.
        QVERIFY(w.action("Save1")->isEnabled());
        w.UpdateCommands();
        QVERIFY(!w.action("Save1")->isEnabled());
    }

    // Another window names the document through the window.
    void setDocumentNameFromOutside()
    {
        TfrmMain w;
        // The test never creates this file: a document can be named without anything on disk.
        const QString path = m_dir.filePath("sub/named.js");
        w.SetDocumentName(path);
        QCOMPARE(w.document()->fileName(), path);
        QCOMPARE(w.windowTitle(), QString("named.js"));
        QVERIFY(w.findChild<QMenu *>("Edit1")->menuAction()->isVisible());
        QVERIFY(w.action("Save1")->isEnabled());
    }

    void failedReadKeepsCaption_data() { test::addOddInputRows(); }

    // A load that fails must leave the earlier document as it was, with its name, its caption and
    // its unsaved edit.
    void failedReadKeepsCaption()
    {
        QFETCH(QString, kind);
        const QString kept = file("kept.css", "p{}\n");
        const QString bad = test::oddInput(kind, m_dir.path());
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(kept);
        test::typeAtEnd(w.editor(), "x");
        // The typed "x" makes the document modified; No is ready for a question about saving it,
        // so the load can go on to the bad file.
        dialogs.answerMessage(QMessageBox::No);
        try {
            w.LoadFile(bad);
            QFAIL("no error");
        } catch (const Error &e) {
            QCOMPARE(e.message(), "Cannot open file " + bad);
        }
        QCOMPARE(w.document()->fileName(), kept);
        QCOMPARE(w.windowTitle(), QString("kept.css"));
        QVERIFY(w.document()->isModified());
        // Leaves the window no unsaved text to ask about when it is destroyed.
        w.document()->setUnmodified();
    }

    // Named on the command line, what is not a file is refused at once and
    // the window still comes up.
    void commandLineOddFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("endless device") << "device";
        QTest::newRow("pipe without writer") << "fifo";
        QTest::newRow("folder") << "folder";
    }

    void commandLineOddFile()
    {
        QFETCH(QString, kind);
        QString bad = kind == "device" ? QString("/dev/zero") : m_dir.path();
        if (kind == "fifo") {
            bad = m_dir.filePath("start.pipe");
            // The folder is shared and mkfifo fails on a name that exists. Opening a pipe for
            // reading normally blocks until a writer comes, so the window has to refuse it without
            // such a wait.
            QFile::remove(bad);
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        }
        test::ScriptedDialogs dialogs;
        TfrmMain w({bad});
        w.show();
        // LoadFile throws this error to its caller; for a name given at start the window turns it
        // into exactly one message box.
        QCOMPARE(dialogs.messageTexts(), QStringList{"Cannot open file " + bad});
        QVERIFY(w.isVisible());
        QVERIFY(w.document()->fileName().isEmpty());
    }

    // The menu's Save reports a failed write in a message box.
    void failedSaveShowsError()
    {
        const QString path = file("ro.html", "old\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(path);
        test::typeAtEnd(w.editor(), "new");
        // Takes away the owner's write permission so that the save fails. This holds for an
        // ordinary user only, as root is not bound by the permission bits.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        w.action("Save1")->trigger();
        QCOMPARE(dialogs.messageTexts(), QStringList{"Cannot create file " + path + ": Permission denied"});
        // The failed save has not truncated the file, and the document still counts as modified,
        // so the edit can be saved later.
        QCOMPARE(test::readFile(path), QByteArray("old\n"));
        QVERIFY(w.document()->isModified());
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        w.document()->setUnmodified();
    }

    void reopenFromRecentFiles()
    {
        const QString a = file("r1.js", "var a;\n");
        const QString b = file("r2.html", "<b>\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        dialogs.answerFileDialog({a});
        w.Open1Click();
        dialogs.answerFileDialog({b});
        w.Open1Click();
        QCOMPARE(w.recentFiles()->items(), (QStringList{a, b}));
        w.recentFiles()->reopenMenu()->actions()[0]->trigger();
        QCOMPARE(w.document()->fileName(), a);
        QCOMPARE(w.windowTitle(), QString("r1.js"));
        QCOMPARE(w.document()->highlighter(), Highlighter::JavaScript);
        // Reopening takes the entry out of the list: of r1.js and r2.html only r2.html is left.
        QCOMPARE(w.recentFiles()->items(), QStringList{b});
    }

    // The inner block destroys the first window. The second shares only the stored settings with
    // it, so the list must have come through them.
    void recentFilesSurviveRestart()
    {
        const QString a = file("keep.html", "k\n");
        {
            test::ScriptedDialogs dialogs;
            TfrmMain w;
            dialogs.answerFileDialog({a});
            w.Open1Click();
        }
        TfrmMain again;
        QCOMPARE(again.recentFiles()->items(), QStringList{a});
    }
};

QTEST_MAIN(tst_MainDocument)
#include "tst_MainDocument.moc"
