/*
 * Opens, edits and saves real files through TfrmMain and compares the bytes in the editor and on
 * disk with the expected ones, along with file name, title, highlighter, modified state and recent
 * files. A test writes its input into a temporary folder, loads it by LoadFile(), the Open dialog,
 * the recent files or the constructor's arguments, and then saves or changes document. Messages
 * and file dialogs are answered by a ScriptedDialogs object, which has to exist, with its answers
 * queued, before the step that asks. A file dialog without a queued answer counts as cancelled.
 */
#include "common/Errors.h"
#include "editor/base/EditorText.h"
#include "editor/shell/MRUFileList.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace corvane;

namespace {
QByteArray editorBytes(TfrmMain &w)
{
    return editortext::bytes(w.editor()).toByteArray();
}

// Puts the bytes at the end of the text directly, not as key presses, so line breaks go in just as
// given. The length is passed along, so the text need not end at a NUL.
void typeText(TfrmMain &w, const QByteArray &text)
{
    w.editor()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    w.editor()->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, static_cast<unsigned long>(text.size()),
                              text.constData());
}
} // namespace

class tst_Document : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    // Lives as long as the test object, so files stay behind from test to test, while the settings
    // are renewed for each row.
    QTemporaryDir m_dir;

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        test::writeFile(path, bytes);
        return path;
    }

private slots:
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    void cleanup() { m_settings.reset(); }

    // Open and save without edits gives back the same bytes, apart from a
    // missing final break, and mixed breaks become CR LF.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\nb\n");
        QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        // The added break follows the file's own style, here LF.
        QTest::newRow("no final break") << QByteArray("a\nb") << QByteArray("a\nb\n");
        // The loaded text still has its mixed breaks, as roundTrip() checks before saving. They
        // become CR LF in the save, and so does the added final one.
        QTest::newRow("mixed") << QByteArray("a\nb\r\nc") << QByteArray("a\r\nb\r\nc\r\n");
        // The length of 7 is needed because the text contains a NUL, where a plain string would
        // end. 0xc3 would begin a two-byte character in UTF-8, but "(" cannot continue it.
        QTest::newRow("invalid UTF-8 and NUL") << QByteArray("\xff\xfe\0x\xc3(\n", 7) << QByteArray("\xff\xfe\0x\xc3(\n", 7);
        // 0xe9, 0x93 and 0x94 are not valid UTF-8 where they stand, so these bytes survive only if
        // nothing is decoded and encoded again with losses.
        QTest::newRow("windows-1252") << QByteArray("caf\xe9 \x93q\x94\r\n") << QByteArray("caf\xe9 \x93q\x94\r\n");
        // A single CR beside an LF does not count as a mix of styles: unlike the row with LF and
        // CR LF, nothing is converted.
        QTest::newRow("lone CR kept") << QByteArray("a\rb\n") << QByteArray("a\rb\n");
        QTest::newRow("CR only") << QByteArray("mac1\rmac2\rmac3\r") << QByteArray("mac1\rmac2\rmac3\r");
        QTest::newRow("CR only, no final break") << QByteArray("a\rb") << QByteArray("a\rb\r");
        // An empty file stays empty; no final break is added.
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        const QString path = file("round.txt", bytes);
        TfrmMain w;
        w.LoadFile(path);
        QCOMPARE(editorBytes(w), bytes);
        QVERIFY(!w.isModified());
        // Saves although nothing was modified, so the file really is written through the save
        // path.
        w.Save1Click();
        QCOMPARE(test::readFile(path), saved);
    }

    void typedLinesFollowFileStyle_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("LF") << QByteArray("one\n") << QByteArray("one\ntwo\n");
        QTest::newRow("CRLF") << QByteArray("one\r\n") << QByteArray("one\r\ntwo\r\n");
        QTest::newRow("CR") << QByteArray("one\r") << QByteArray("one\rtwo\r");
    }

    void typedLinesFollowFileStyle()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        const QString path = file("typed.html", bytes);
        TfrmMain w;
        w.LoadFile(path);
        w.editor()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        // Real key presses here, unlike typeText(): Return has to insert the break that the editor
        // took from the file.
        QTest::keyClicks(w.editor(), "two");
        QTest::keyClick(w.editor(), Qt::Key_Return);
        QVERIFY(w.isModified());
        w.Save1Click();
        QCOMPARE(test::readFile(path), saved);
        QVERIFY(!w.isModified());
    }

    void openThroughDialog()
    {
        const QString a = file("a.sql", "select 1;\n");
        const QString b = file("b.html", "<p>\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        // Two files are picked, but the first is the one shown in the window, and it alone goes
        // into the recent files.
        dialogs.answerFileDialog({a, b});
        w.Open1Click();
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QCOMPARE(dialogs.fileDialogs[0].title, QString("Open File"));
        QCOMPARE(dialogs.fileDialogs[0].kind, ui::FileDialogRequest::OpenFiles);
        QVERIFY(dialogs.fileDialogs[0].filter.startsWith("All Known Types ("));
        // Style sheets, PHP and Python can be picked as well.
        QVERIFY(dialogs.fileDialogs[0].filter.endsWith(";;Script Files (*.sql *.tcl *.pl *.perl *.ps);;All files (*)"));
        // Three separators, so the filter has four entries.
        QCOMPARE(dialogs.fileDialogs[0].filter.count(";;"), 3);
        QCOMPARE(w.fileName(), a);
        QCOMPARE(w.windowTitle(), QString("a.sql"));
        QCOMPARE(w.highlighter(), Highlighter::Sql);
        QCOMPARE(w.recentFiles()->items(), QStringList{a});
        QVERIFY(w.action("Find1")->isEnabled());

        w.Open1Click(); // cancelled: nothing changes
        QCOMPARE(w.fileName(), a);
    }

    void saveAsKeepsHighlighterAndRecentFiles()
    {
        const QString html = file("page.html", "<p>\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(html);
        const QString target = m_dir.filePath("query.sql");
        dialogs.answerFileDialog({target});
        w.SaveAs1Click();
        QCOMPARE(dialogs.fileDialogs[0].title, QString("Save File"));
        QCOMPARE(dialogs.fileDialogs[0].defaultSuffix, QString("html"));
        QVERIFY(dialogs.fileDialogs[0].filter.endsWith(";;All files (*)"));
        QCOMPARE(w.fileName(), target);
        QCOMPARE(w.windowTitle(), QString("query.sql"));
        // The name and the title follow the new file, but the highlighter stays the one of the
        // loaded page in spite of the .sql ending.
        QCOMPARE(w.highlighter(), Highlighter::Html);
        // Neither LoadFile() nor Save As adds to the recent files; compare openThroughDialog(),
        // where the Open dialog does.
        QVERIFY(w.recentFiles()->items().isEmpty());
        QCOMPARE(test::readFile(target), QByteArray("<p>\n"));
    }

    void saveUntitledAsksForName()
    {
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        typeText(w, "hello");
        // No answer is queued, so the dialog counts as cancelled, and the text stays modified and
        // without a name.
        w.Save1Click(); // cancelled
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QVERIFY(w.isModified());
        QVERIFY(w.fileName().isEmpty());
        const QString target = m_dir.filePath("new.html");
        dialogs.answerFileDialog({target});
        w.Save1Click();
        // A text that never came from a file and has no break of its own gets CR LF at its end.
        QCOMPARE(test::readFile(target), QByteArray("hello\r\n"));
        QVERIFY(!w.isModified());
    }

    void newKeepsCaptionAndHighlighter()
    {
        const QString css = file("s.css", "p{}\n");
        TfrmMain w;
        w.LoadFile(css);
        w.btnNewClick();
        QVERIFY(w.fileName().isEmpty());
        QCOMPARE(w.windowTitle(), QString("s.css"));
        QCOMPARE(w.highlighter(), Highlighter::Css);
        QVERIFY(editorBytes(w).isEmpty());
        QVERIFY(!w.isModified());
        // The new document takes over the LF of the style sheet loaded before it.
        QCOMPARE(w.lineBreak(), LineBreak::Lf);
        // The commands follow at the next update.
        QVERIFY(w.action("Save1")->isEnabled());
        // Save stays enabled until the commands are updated, so the state has to be checked after
        // this call.
        w.UpdateCommands();
        QVERIFY(!w.action("Save1")->isEnabled());
    }

    void undoToLoadedStateAsksNothing()
    {
        const QString path = file("u.html", "x\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(path);
        typeText(w, "abc");
        QVERIFY(w.isModified());
        // typeText() adds its bytes in one go, so one undo takes them all back and the text is
        // again as loaded. The new document then replaces it without a question.
        w.editor()->undo();
        QVERIFY(!w.isModified());
        w.btnNewClick();
        QVERIFY(dialogs.messages.isEmpty());
    }

    void promptYesSavesBeforeNextDocument()
    {
        const QString first = file("first.html", "1\n");
        const QString second = file("second.html", "2\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(first);
        typeText(w, "more\n");
        dialogs.answerMessage(QMessageBox::Yes);
        // The question is asked and the old text saved within this call, before the second file
        // takes its place.
        w.LoadFile(second);
        QCOMPARE(dialogs.messageTexts(), QStringList{"File Has Changed, Do You Wish To Save"});
        QCOMPARE(test::readFile(first), QByteArray("1\nmore\n"));
        QCOMPARE(w.fileName(), second);
    }

    void untitledYesThenCancelLosesChanges()
    {
        const QString next = file("next.html", "n\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        typeText(w, "scratch");
        // Only the question has an answer queued. The save dialog it leads to has none and counts
        // as cancelled, and the load goes ahead.
        dialogs.answerMessage(QMessageBox::Yes);
        w.LoadFile(next); // the save dialog is cancelled
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QCOMPARE(w.fileName(), next);
        QCOMPARE(editorBytes(w), QByteArray("n\n"));
    }

    // A failed read leaves the previous document exactly as it was, so a later
    // save cannot write an emptied text over the previous file.
    void failedReadKeepsDocument_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("directory") << "directory";
        QTest::newRow("endless device") << "device";
        QTest::newRow("pipe without writer") << "fifo";
    }

    void failedReadKeepsDocument()
    {
        QFETCH(QString, kind);
        const QString kept = file("kept.css", "p{}\n");
        // The folder itself stands for "directory"; the two special kinds replace the path below.
        QString bad = kind == "missing" ? m_dir.filePath("missing.sql") : m_dir.path();
        // Reading this device never reaches an end, so a load that read until the end would not
        // return.
        if (kind == "device")
            bad = "/dev/zero";
        if (kind == "fifo") {
            bad = m_dir.filePath("pipe.txt");
            // mkfifo() fails if the name is already taken. Opening a pipe for reading normally
            // waits for a writer, so without a check beforehand the load would hang.
            QFile::remove(bad);
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        }
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(kept);
        typeText(w, "x");
        // No gives up the typed "x", yet it must still be there afterwards: the old text may go
        // only once the new file has been read.
        dialogs.answerMessage(QMessageBox::No);
        try {
            // Called directly, the load reports its failure as an Error to the caller and not in a
            // message.
            w.LoadFile(bad);
            QFAIL("no error");
        } catch (const Error &e) {
            QCOMPARE(e.message(), "Cannot open file " + bad);
        }
        QCOMPARE(w.fileName(), kept);
        QCOMPARE(w.windowTitle(), QString("kept.css"));
        QCOMPARE(w.highlighter(), Highlighter::Css);
        QCOMPARE(editorBytes(w), QByteArray("p{}\nx"));
        QVERIFY(w.isModified());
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
            QFile::remove(bad);
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        }
        test::ScriptedDialogs dialogs;
        // Given as an argument, the bad file leads to a message and not to an exception out of the
        // constructor, so the window can still be shown, without a file name.
        TfrmMain w({bad});
        w.show();
        QCOMPARE(dialogs.messageTexts(), QStringList{"Cannot open file " + bad});
        QVERIFY(w.isVisible());
        QVERIFY(w.fileName().isEmpty());
    }

    void failedSaveKeepsFileAndFlag()
    {
        const QString path = file("ro.html", "old\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(path);
        typeText(w, "new");
        // Needs to run as an ordinary user, since root can write to a read-only file all the same.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        // Triggered through the action, where the failure ends in a message.
        w.action("Save1")->trigger();
        QCOMPARE(dialogs.messageTexts(), QStringList{"Cannot create file " + path});
        // The old content has to be whole: a save that emptied the file before failing would show
        // up here.
        QCOMPARE(test::readFile(path), QByteArray("old\n"));
        QVERIFY(w.isModified());
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Marks the text as saved, so the window goes away without unsaved changes.
        w.editor()->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    }

    void saveIntoVanishedFolder()
    {
        // A folder of its own, as it is removed halfway through; the shared one has to stay for
        // the other tests.
        QTemporaryDir folder;
        const QString path = folder.filePath("page.html");
        test::writeFile(path, "a\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(path);
        typeText(w, "b");
        folder.remove();
        w.action("Save1")->trigger();
        QCOMPARE(dialogs.messageTexts(), QStringList{"Cannot create file " + path});
        QVERIFY(w.isModified());
        w.editor()->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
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
        // The menu lists the files in the order they were opened, so the first entry is a.
        // Reopened, it leaves the list, and b remains.
        w.recentFiles()->reopenMenu()->actions()[0]->trigger();
        QCOMPARE(w.fileName(), a);
        QCOMPARE(w.highlighter(), Highlighter::JavaScript);
        QCOMPARE(w.recentFiles()->items(), QStringList{b});
    }

    void recentFilesSurviveRestart()
    {
        const QString a = file("keep.html", "k\n");
        {
            test::ScriptedDialogs dialogs;
            // The first window is destroyed at the end of this block, before the second is built.
            // Both use the same settings, so the list has to come from there.
            TfrmMain w;
            dialogs.answerFileDialog({a});
            w.Open1Click();
        }
        TfrmMain again;
        QCOMPARE(again.recentFiles()->items(), QStringList{a});
    }

    void largeAndOddFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray longLine(10 * 1024 * 1024, 'x');
        longLine.append('\n');
        QTest::newRow("10 MB on one line") << longLine;
        // 7919 is odd, so the low byte runs through all 256 values before it repeats: 0, 239, 222
        // and so on. NUL, CR and LF are therefore all in the data, and the last byte is 17, not a
        // line break.
        QByteArray binary(256 * 1024, '\0');
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 7919) & 0xff);
        QTest::newRow("binary") << binary;
    }

    void largeAndOddFiles()
    {
        QFETCH(QByteArray, bytes);
        const QString path = file("big.bin", bytes);
        TfrmMain w;
        w.LoadFile(path);
        // Sizes are compared first, so a text cut short in the editor shows up before the save.
        QCOMPARE(editorBytes(w).size(), bytes.size());
        w.Save1Click();
        const QByteArray saved = test::readFile(path);
        // A binary file gains at most a final line break.
        QVERIFY(saved == bytes || saved == bytes + "\n" || saved == bytes + "\r\n");
    }
};

QTEST_MAIN(tst_Document)
#include "tst_Document.moc"
