// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RegularFile.h"
#include "common/TreeScan.h"
#include "common/uFileUtils.h"
#include "editor/folders/uReplaceInFiles.h"
#include "tests/folders/FolderFixture.h"
#include "tests/support/AccessKeys.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;

namespace {
QString question(const QString &name)
{
    // The tests compare this text exactly, so its spelling has to match the window's question
    // letter for letter.
    return "Do you wish to replace all occurances in (" + name + ")?";
}
} // namespace

// Each test drives the real window with simulated clicks and typing, then checks the bytes left on
// disk and the messages shown. Qt Test runs the private slots as tests in the order declared here.
// A slot whose name ends in _data is not a test but fills the rows for the slot it is named after.
class tst_ReplaceInFiles : public QObject
{
    Q_OBJECT

private slots:
    // init and cleanup run around each test and each data row, so no files, settings or answers
    // carry over between them.
    void init();
    void cleanup();

    void asksForEveryFile();
    void withoutPromptEveryFileIsWritten();
    void multiLineFindOverLfFile();
    void emptyFindDoesNothing();
    void readOnlyFileStopsTheRun();
    void fileReachedTwiceIsReplacedOnce();
    void fileChangedOnceWhateverItsInode_data();
    void fileChangedOnceWhateverItsInode();
    void runKeepsAJournalOfWhatItChanged();
    void fileLeftAloneIsNeverNotedAsChanging_data();
    void fileLeftAloneIsNeverNotedAsChanging();
    void secondPressReplacesNothingTwice();
    void filesThatAreNotTextAreLeftAlone();
    void deeperThanAPath();
    void textsAreReadAnewForEveryFile();
    void accessKeysReachTheirBoxes();
    void settingsSurviveReopening();
    void patternAsksOnlyAboutFilesWithMatches();
    void badPatternTouchesNothing();
    void matchLimitNamesTheFileAndStopsTheRun();
    void slowPatternStopsAtClose();

private:
    void open();
    void run(const QStringList &find, const QStringList &replacement, const QString &mask, bool noPrompt);

    // Declared in the order they are built. Members are destroyed in reverse, so the window goes
    // first even if cleanup did not run.
    std::unique_ptr<IsolatedSettings> m_settings;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmReplaceInFiles> m_window;
};

void tst_ReplaceInFiles::init()
{
    m_settings = std::make_unique<IsolatedSettings>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_dir = std::make_unique<QTemporaryDir>();
    // The window comes last, so that it is built with the isolated settings and the scripted
    // dialogs already in place.
    open();
}

void tst_ReplaceInFiles::cleanup()
{
    m_window.reset();
    m_dir.reset();
    m_dialogs.reset();
    m_settings.reset();
}

// Also called in the middle of a test to reopen the window. The new window is constructed before
// the assignment destroys the old one. A failing QVERIFY leaves only this method, not its caller.
void tst_ReplaceInFiles::open()
{
    m_window = std::make_unique<TfrmReplaceInFiles>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Fills in the fields and presses the button, always on the test's own folder. The click returns
// once the run is over, so callers can check the files straight away.
void tst_ReplaceInFiles::run(const QStringList &find, const QStringList &replacement, const QString &mask,
                             bool noPrompt)
{
    typeLines(m_window->memFind, find);
    typeLines(m_window->memReplace, replacement);
    typeInto(m_window->cboFiles, mask);
    typeInto(m_window->cboDirectory, m_dir->path());
    // A click toggles the box, so this ticks it only because it starts unticked. A second call
    // with noPrompt in the same window would untick it again.
    if (noPrompt)
        QTest::mouseClick(m_window->chkNoPrompt, Qt::LeftButton);
    QTest::mouseClick(m_window->Button1, Qt::LeftButton);
}

void tst_ReplaceInFiles::asksForEveryFile()
{
    const QString root = m_dir->path();
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        writeFile(root + "/" + name, "old\n");
    writeFile(root + "/e.htm", "old\n"); // not matching the pattern: not asked
    // The answers are used up in the order queued, one for each question: a.txt Yes, b.txt Cancel,
    // c.txt No, d.txt Yes.
    m_dialogs->answerMessage(QMessageBox::Yes);
    m_dialogs->answerMessage(QMessageBox::Cancel); // does not stop the run
    m_dialogs->answerMessage(QMessageBox::No);
    m_dialogs->answerMessage(QMessageBox::Yes);
    run({"old"}, {"new"}, "*.txt", false);
    QCOMPARE(m_dialogs->messageTexts(),
             (QStringList{question("a.txt"), question("b.txt"), question("c.txt"), question("d.txt")}));
    const ui::MessageRequest &asked = m_dialogs->messages.first();
    QCOMPARE(asked.icon, QMessageBox::Question);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // A written file comes out with CR LF line ends. The bare LF still in b.txt and c.txt
    // therefore shows that they were not written at all.
    QCOMPARE(readFile(root + "/a.txt"), "new\r\n");
    QCOMPARE(readFile(root + "/b.txt"), "old\n");
    QCOMPARE(readFile(root + "/c.txt"), "old\n");
    QCOMPARE(readFile(root + "/d.txt"), "new\r\n");
    QCOMPARE(readFile(root + "/e.htm"), "old\n");
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Replace In Files"));
}

void tst_ReplaceInFiles::withoutPromptEveryFileIsWritten()
{
    const QString root = m_dir->path();
    // A lone CR counts as a line end, and the last line has none. Both come out as CR LF, giving
    // "one old and new\r\ntwo\r\n".
    writeFile(root + "/with.txt", "one old\rtwo");
    writeFile(root + "/without.txt", "one\ntwo");
    writeFile(root + "/sub/deep.txt", "old");
    QTest::mouseClick(m_window->chkSub, Qt::LeftButton);
    // "OLD" finds "old" because match case is not ticked. The replacement holds the search text
    // itself, so a search that went on inside inserted text would show up as repeated words.
    run({"OLD"}, {"old and new"}, "*.txt", true);
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(readFile(root + "/with.txt"), "one old and new\r\ntwo\r\n");
    // A plain run without questions rewrites even a file with no match, which changes its line
    // ends. Pattern runs differ: see patternAsksOnlyAboutFilesWithMatches.
    QCOMPARE(readFile(root + "/without.txt"), "one\r\ntwo\r\n");
    QCOMPARE(readFile(root + "/sub/deep.txt"), "old and new\r\n");
}

void tst_ReplaceInFiles::multiLineFindOverLfFile()
{
    writeFile(m_dir->path() + "/page.htm", "<p>\none\ntwo\n</p>\n");
    m_window->chkMatchCase->setChecked(true);
    // The empty last item ends the replacement with a line break. That break adds to the one that
    // already followed "two" in the file, hence the blank line before </p>. The two-line search
    // text also has to match across the file's bare LF.
    run({"one", "two"}, {"1", "2", ""}, "*.htm", true);
    QCOMPARE(readFile(m_dir->path() + "/page.htm"), "<p>\r\n1\r\n2\r\n\r\n</p>\r\n");
}

void tst_ReplaceInFiles::emptyFindDoesNothing()
{
    writeFile(m_dir->path() + "/a.txt", "a\n");
    run({}, {"x"}, "*.txt", true);
    QCOMPARE(readFile(m_dir->path() + "/a.txt"), "a\n");
    // The mask was typed but is not in the list of earlier masks, so the run ended before it
    // remembered its fields.
    QVERIFY(m_window->cboFiles->items().isEmpty());
}

void tst_ReplaceInFiles::readOnlyFileStopsTheRun()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "old");
    writeFile(root + "/b.txt", "old");
    writeFile(root + "/c.txt", "old");
    // Takes write permission away from the middle file, so there is one file before the failure
    // and one after it.
    QVERIFY(QFile::setPermissions(root + "/b.txt", QFile::ReadOwner | QFile::ReadGroup));
    run({"old"}, {"new"}, "*.txt", true);
    QCOMPARE(m_dialogs->messageTexts(),
             QStringList{"Cannot create file " + root + "/b.txt: Permission denied"});
    // Files are taken in name order and the first failure ends the run. What was written before it
    // stays, nothing is rolled back, and c.txt is not reached.
    QCOMPARE(readFile(root + "/a.txt"), "new\r\n");
    QCOMPARE(readFile(root + "/b.txt"), "old");
    QCOMPARE(readFile(root + "/c.txt"), "old");
    // The run is over, so the caption says so.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Replace In Files"));
}

void tst_ReplaceInFiles::fileReachedTwiceIsReplacedOnce()
{
    const QString root = m_dir->path();
    makeLinkedTree(root);
    writeFile(root + "/g.txt", "foo g");
    // A hard link gives one file two names with equal standing, unlike the symbolic links, which
    // can be told apart from their target.
    QVERIFY(::link(QFile::encodeName(root + "/g.txt").constData(),
                   QFile::encodeName(root + "/h.txt").constData()) == 0);
    QTest::mouseClick(m_window->chkSub, Qt::LeftButton);
    // The replacement contains the search text, so a second pass over a file would show: "foo"
    // becomes "foobar", and then "foobarbar".
    run({"foo"}, {"foobar"}, "*", true);
    QCOMPARE(readFile(root + "/d/x.txt"), "foobar x\r\n");
    QCOMPARE(readFile(root + "/f.txt"), "foobar f\r\n");
    QCOMPARE(readFile(root + "/g.txt"), "foobar g\r\n");
    QCOMPARE(readFile(root + "/h.txt"), "foobar g\r\n"); // still the same file
    QVERIFY(QFileInfo(root + "/f-link.txt").isSymLink());
}

void tst_ReplaceInFiles::fileChangedOnceWhateverItsInode_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("link"); // met after the file, or before it
    QTest::addColumn<bool>("pattern");
    for (const bool pattern : {false, true}) {
        const char *kind = pattern ? ", pattern" : ", plain";
        // Files in the root are met before those in subfolders, so target.h comes before sub/up.h.
        // In the other row folder a comes before folder z, so the link is met first.
        QTest::addRow("link met after the file%s", kind) << "target.h"
                                                         << "sub/up.h" << pattern;
        QTest::addRow("link met before the file%s", kind) << "z/target.h"
                                                          << "a/up.h" << pattern;
    }
}

// A replaced file is a new inode: the link that reaches it later is still
// the file already changed.
void tst_ReplaceInFiles::fileChangedOnceWhateverItsInode()
{
    QFETCH(QString, file);
    QFETCH(QString, link);
    QFETCH(bool, pattern);
    const QString root = m_dir->path();
    writeFile(root + "/" + file, "u32 target\n");
    // symlink does not create folders, so the one that holds the link has to exist first.
    QVERIFY(QDir(root).mkpath(QFileInfo(link).path()));
    const QString up = "../" + file; // the link is one folder down
    QVERIFY(::symlink(QFile::encodeName(up).constData(), QFile::encodeName(root + "/" + link).constData()) ==
            0);
    QTest::mouseClick(m_window->chkSub, Qt::LeftButton);
    if (pattern)
        QTest::mouseClick(m_window->chkRegex, Qt::LeftButton);
    // $0 stands for the whole match, so both kinds turn "u32" into "[u32]" and share one expected
    // result. A second pass would give "[[u32]]".
    run({"u32"}, {pattern ? "[$0]" : "[u32]"}, "*.h", true);
    QCOMPARE(readFile(root + "/" + file), "[u32] target\r\n");
    // Writing through the link must not put a regular file in its place.
    QVERIFY(QFileInfo(root + "/" + link).isSymLink());
    QCOMPARE(m_dialogs->messageTexts(), QStringList());
}

// While a run goes, its journal names the files changed so far, for a next
// start to tell should the run be cut short; an ended run leaves none.
void tst_ReplaceInFiles::runKeepsAJournalOfWhatItChanged()
{
    const QString root = m_dir->path();
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        writeFile(root + "/" + name, "a\n");
    const QDir runs(userStateFolder() + "/runs");
    QStringList seen;
    // Each question is a moment when the run is paused with its journal on disk, so the handler
    // takes a copy of the journal before it answers.
    ui::setMessageHandler([&](QWidget *, const ui::MessageRequest &) {
        QString journal;
        for (const QString &name : runs.entryList({"*.journal"}, QDir::Files))
            journal += QString::fromUtf8(readFile(runs.filePath(name)));
        seen.append(journal);
        return QMessageBox::Yes;
    });
    run({"a"}, {"aa"}, "*.txt", false);
    // The heading line, written before the first question, says what is replaced, where and with
    // which mask.
    const QString what = "replacing \u201ca\u201d with \u201caa\u201d in " + root + " (*.txt)\n";
    // Each file is noted as being changed once the answer lets it be, and
    // as changed once it is.
    const QString a = "\\?" + root + "/a.txt\n" + root + "/a.txt\n";
    const QString b = "\\?" + root + "/b.txt\n" + root + "/b.txt\n";
    // Three questions give three copies: the heading alone, then with a.txt, then with a.txt and
    // b.txt. The lines for c.txt come after the last question, so no copy has them.
    QCOMPARE(seen, QStringList({what, what + a, what + a + b}));
    QCOMPARE(readFile(root + "/c.txt"), "aa\r\n");
    // Lists files of every name, so a leftover under another name would fail the test too.
    QCOMPARE(runs.entryList(QDir::Files), QStringList());
}

void tst_ReplaceInFiles::fileLeftAloneIsNeverNotedAsChanging_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("pattern");
    for (const bool pattern : {false, true}) {
        const char *kind = pattern ? ", pattern" : ", plain";
        // The length is given because the content holds a NUL byte, where a plain C string would
        // end. Both rows contain the byte "a", so the search text alone would not rule the files
        // out.
        QTest::addRow("NUL byte%s", kind) << QByteArray("a\0a\n", 4) << pattern;
        // The literal is split after \xfe because a hex escape takes in all hex digits that
        // follow, and "a" is one.
        QTest::addRow("UTF-16 mark%s", kind) << QByteArray("\xff\xfe"
                                                           "a\0\n\0",
                                                           6)
                                             << pattern;
    }
}

// A kill later in the run must not name, as maybe changed, a file agreed to
// but left as it was: the journal has no line for it.
void tst_ReplaceInFiles::fileLeftAloneIsNeverNotedAsChanging()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, pattern);
    const QString root = m_dir->path();
    writeFile(root + "/a.bin", content);
    writeFile(root + "/b.txt", "a\n");
    writeFile(root + "/c.txt", "a\n");
    const QDir runs(userStateFolder() + "/runs");
    QStringList seen;
    ui::setMessageHandler([&](QWidget *, const ui::MessageRequest &) {
        QString journal;
        for (const QString &name : runs.entryList({"*.journal"}, QDir::Files))
            journal += QString::fromUtf8(readFile(runs.filePath(name)));
        // Drops the heading line and keeps only the notes about files.
        seen.append(journal.section('\n', 1));
        return QMessageBox::Yes;
    });
    if (pattern)
        QTest::mouseClick(m_window->chkRegex, Qt::LeftButton);
    run({"a"}, {"aa"}, "*", false);
    const QString b = "\\?" + root + "/b.txt\n" + root + "/b.txt\n";
    // Only the last two questions, for b.txt and c.txt, are compared, so it does not matter
    // whether a.bin was asked about. Before b.txt there is no note, and before c.txt only those of
    // b.txt.
    QCOMPARE(seen.mid(seen.size() - 2), QStringList({"", b}));
    QCOMPARE(readFile(root + "/a.bin"), content);
    QCOMPARE(readFile(root + "/c.txt"), "aa\r\n");
}

void tst_ReplaceInFiles::secondPressReplacesNothingTwice()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "foo");
    writeFile(root + "/sub/b.txt", "foo");
    QTest::mouseClick(m_window->chkSub, Qt::LeftButton);
    // The second press of a double click arrives while the run lets events
    // run at its first folder.
    QTimer::singleShot(0, m_window.get(), [this] { QTest::mouseClick(m_window->Button1, Qt::LeftButton); });
    run({"foo"}, {"foobar"}, "*.txt", true);
    QCOMPARE(readFile(root + "/a.txt"), "foobar\r\n");
    QCOMPARE(readFile(root + "/sub/b.txt"), "foobar\r\n");
    QVERIFY(m_dialogs->messages.isEmpty());
}

void tst_ReplaceInFiles::filesThatAreNotTextAreLeftAlone()
{
    const QString root = m_dir->path();
    QProcess gzip;
    gzip.start("gzip", {"-c"});
    gzip.write(QByteArray("foo and more foo\n").repeated(1000));
    // gzip reads until its input ends. Without this it would go on waiting and waitForFinished
    // would time out.
    gzip.closeWriteChannel();
    QVERIFY(gzip.waitForFinished());
    const QByteArray gz = gzip.readAllStandardOutput();
    // The length is explicit because of the NUL bytes: 8 bytes of signature, 4 of chunk length, 4
    // of "IHDR" and 4 more make 20.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
    writeFile(root + "/notes.txt.gz", gz);
    writeFile(root + "/logo.png", png);
    writeFile(root + "/page.htm", "foo\n");
    run({"foo"}, {"bar"}, "*", true);
    QCOMPARE(readFile(root + "/notes.txt.gz"), gz);
    QCOMPARE(readFile(root + "/logo.png"), png);
    // gzip -t checks the archive's own checksum and exits with 0 when it is intact.
    QCOMPARE(QProcess::execute("gzip", {"-t", root + "/notes.txt.gz"}), 0);
    // Shows that the run did go through this folder and passed over the other two files without a
    // message.
    QCOMPARE(readFile(root + "/page.htm"), "bar\r\n");
    QVERIFY(m_dialogs->messages.isEmpty());
}

void tst_ReplaceInFiles::deeperThanAPath()
{
    const QString root = m_dir->path() + "/deep";
    // 3000 levels of "d/" come to 6000 bytes, more than the 4096 Linux takes in one path, so no
    // single call can open m.txt by its full name.
    writeDeepFile(root, QByteArrayList(3000, "d"), "m.txt", "old\n");
    writeFile(root + "/top.txt", "old\n");
    QTest::mouseClick(m_window->chkSub, Qt::LeftButton);
    // The fields are filled in here because run() always searches the temporary folder itself, not
    // the one below it.
    typeLines(m_window->memFind, {"old"});
    typeLines(m_window->memReplace, {"new"});
    typeInto(m_window->cboFiles, "*.txt");
    typeInto(m_window->cboDirectory, root);
    QTest::mouseClick(m_window->chkNoPrompt, Qt::LeftButton);
    QTest::mouseClick(m_window->Button1, Qt::LeftButton);
    // Read back the way it was written: folder by folder.
    QByteArray deep;
    {
        TTreeScanner scan;
        scan.FileMask = "m.txt";
        scan.InitialDirectory = root;
        // The file is read inside the callback, through the place the scanner has reached, since
        // its full path is too long to open.
        scan.OnFileFound = [&deep](TTreeScanner &s) { deep = RegularFile(s.FoundAt()).readAll(); };
        scan.StartScan();
    }
    // Removed before the checks, because a failing check returns at once and would leave the deep
    // tree behind.
    removeTree(root);
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(deep, "new\r\n");
}

void tst_ReplaceInFiles::textsAreReadAnewForEveryFile()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "old");
    writeFile(root + "/b.txt", "old");
    writeFile(root + "/c.txt", "old");
    int asked = 0;
    ui::setMessageHandler([&](QWidget *, const ui::MessageRequest &) {
        // While the question for b.txt is up, the user changes the
        // replacement and ticks "Do Not Prompt".
        if (++asked == 2) {
            m_window->memReplace->selectAll();
            QTest::keyClicks(m_window->memReplace, "later");
            // Takes effect within the same run: c.txt is written without a question, which is why
            // only two are counted.
            m_window->chkNoPrompt->setChecked(true);
        }
        return QMessageBox::Yes;
    });
    run({"old"}, {"first"}, "*.txt", false);
    QCOMPARE(asked, 2);
    QCOMPARE(readFile(root + "/a.txt"), "first\r\n");
    // The question for b.txt was already up when the text changed, so the replacement is read
    // after the answer, not before.
    QCOMPARE(readFile(root + "/b.txt"), "later\r\n");
    QCOMPARE(readFile(root + "/c.txt"), "later\r\n");
}

void tst_ReplaceInFiles::accessKeysReachTheirBoxes()
{
    // Focus and access keys work only in an active window, so the test waits for activation before
    // it sends keys.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    checkLabelAccessKeys(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), m_window->memReplace);
    // Tab is typed into the box, not used to move on.
    QTest::keyClicks(m_window->memReplace, "a\tb");
    QCOMPARE(m_window->memReplace->toPlainText(), QStringLiteral("a\tb"));
}

void tst_ReplaceInFiles::settingsSurviveReopening()
{
    writeFile(m_dir->path() + "/a.txt", "x");
    QTest::mouseClick(m_window->chkMatchCase, Qt::LeftButton);
    // Nothing in a.txt matches. The run is there to get the fields filled in and remembered.
    run({"one", "two"}, {"three", ""}, "*.txt", true);
    QTest::mouseClick(m_window->btnCancel, Qt::LeftButton);
    QVERIFY(!m_window->isVisible());

    open();
    QCOMPARE(m_window->memFind->toPlainText(), QStringLiteral("one\ntwo"));
    // The trailing line break is part of the replacement and has to survive storing, or the next
    // run would insert different text.
    QCOMPARE(m_window->memReplace->toPlainText(), QStringLiteral("three\n"));
    QCOMPARE(m_window->cboFiles->currentText(), QStringLiteral("*.txt"));
    QCOMPARE(m_window->cboFiles->items(), QStringList{"*.txt"});
    QCOMPARE(m_window->cboDirectory->currentText(), m_dir->path());
    QVERIFY(m_window->chkMatchCase->isChecked());
    QVERIFY(!m_window->chkNoPrompt->isChecked()); // never stored
    const QVariantMap stored = storedValues(
        "Talvoren", "Corvane", {"ReplaceInFiles/memFind.Lines", "ReplaceInFiles/chkNoPrompt.Checked"});
    QCOMPARE(stored.value("ReplaceInFiles/memFind.Lines").toStringList(), (QStringList{"one", "two"}));
    // An invalid value means that the key is missing altogether, not that it was stored as
    // unticked.
    QVERIFY(!stored.value("ReplaceInFiles/chkNoPrompt.Checked").isValid());
}

// A class renamed across a site, confirmed file by file: only the files that
// hold a match are asked about, and only the intended bytes change.
void tst_ReplaceInFiles::patternAsksOnlyAboutFilesWithMatches()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.html", "<a class=\"old-nav\">\r\n<b class=\"old-x\" id=\"old-y\">\r\n");
    // Bare LF line ends make a needless rewrite visible, as a written file would get CR LF.
    writeFile(root + "/b.html", "<p class=\"new\">\n"); // no match, LF line ends
    writeFile(root + "/c.html", "<i class=\"old-z\">\r\n");
    writeFile(root + "/d.html", "<u class=\"old-w\">\r\n");
    const QFileInfo untouched(root + "/b.html");
    const QDateTime written = untouched.lastModified();
    // Three answers for four files, since b.html must not use one up.
    m_dialogs->answerMessage(QMessageBox::Yes);
    m_dialogs->answerMessage(QMessageBox::No);
    m_dialogs->answerMessage(QMessageBox::Yes);
    QTest::mouseClick(m_window->chkRegex, Qt::LeftButton);
    // The group keeps the rest of the name, so class="old-nav" becomes class="new-nav". id="old-y"
    // stays because the pattern requires class= in front. The two matches in a.html lead to one
    // question.
    run({"class=\"old-(\\w+)\""}, {"class=\"new-$1\""}, "*.html", false);
    QCOMPARE(m_dialogs->messageTexts(),
             (QStringList{question("a.html"), question("c.html"), question("d.html")}));
    QCOMPARE(readFile(root + "/a.html"),
             QByteArray("<a class=\"new-nav\">\r\n<b class=\"new-x\" id=\"old-y\">\r\n"));
    QCOMPARE(readFile(root + "/b.html"), QByteArray("<p class=\"new\">\n"));
    // The same time of last change shows that the file was not even rewritten with equal content.
    QCOMPARE(QFileInfo(root + "/b.html").lastModified(), written);
    QCOMPARE(readFile(root + "/c.html"), QByteArray("<i class=\"old-z\">\r\n"));
    QCOMPARE(readFile(root + "/d.html"), QByteArray("<u class=\"new-w\">\r\n"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Replace In Files"));
}

void tst_ReplaceInFiles::badPatternTouchesNothing()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "a(b\n");
    QTest::mouseClick(m_window->chkRegex, Qt::LeftButton);
    run({"a(b"}, {"x"}, "*.txt", true);
    // Position 3 is the end of the three-character pattern, where the closing parenthesis was
    // still expected.
    QCOMPARE(m_dialogs->messageTexts(), QStringList{"missing closing parenthesis at 3"});
    QCOMPARE(readFile(root + "/a.txt"), QByteArray("a(b\n"));
    // Fixed, with a replacement that names a group the pattern lacks.
    m_window->memFind->setPlainText("a(b)");
    m_window->memReplace->setPlainText("$2");
    // Presses the button directly: run() would click chkNoPrompt again and untick it. The pattern
    // box stays ticked from before.
    QTest::mouseClick(m_window->Button1, Qt::LeftButton);
    QCOMPARE(m_dialogs->messageTexts().last(),
             QStringLiteral("The replacement refers to a group the pattern lacks: $2"));
    QCOMPARE(readFile(root + "/a.txt"), QByteArray("a(b\n"));
    m_dialogs->messages.clear();
}

// A pattern that backtracks past the match limit in one file: the message
// names that file and says what became of the run.
void tst_ReplaceInFiles::matchLimitNamesTheFileAndStopsTheRun()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "aa\n");
    // The 40 letters can be split into groups in 2 to the power 39 ways, and each fails at $
    // because "b" follows. In a.txt the line ends after "aa", so the first try matches.
    writeFile(root + "/b.txt", QByteArray(40, 'a') + "b\n");
    writeFile(root + "/c.txt", "aa\n");
    QTest::mouseClick(m_window->chkRegex, Qt::LeftButton);
    run({"(a+)+$"}, {"x"}, "*.txt", true);
    QCOMPARE(readFile(root + "/a.txt"), QByteArray("x\r\n"));
    QCOMPARE(readFile(root + "/b.txt"), QByteArray(40, 'a') + "b\n");
    QCOMPARE(readFile(root + "/c.txt"), QByteArray("aa\n"));
    QCOMPARE(m_dialogs->messageTexts(),
             QStringList{
                 "The regular expression needs too many steps on this text (match limit reached) in " + root +
                 "/b.txt.\nThe run stopped there: this file and those after it are as they "
                 "were; the files before it stay replaced."});
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Replace In Files"));
    m_dialogs->messages.clear();
}

// A pattern that backtracks at every start, below the match limit: Cancel
// ends the run at once and the file is left as it was.
void tst_ReplaceInFiles::slowPatternStopsAtClose()
{
    const QString root = m_dir->path();
    // A million possible starts and no "c" or "d" anywhere, so the pattern fails at each of them
    // only after trying its many ways to share out the letters.
    const QByteArray text = QByteArray(1 << 20, 'a') + "\n";
    writeFile(root + "/a.txt", text);
    // This file would match and become "x", so finding it unchanged shows that the run did not go
    // on to it.
    writeFile(root + "/b.txt", "c\n");
    QTest::mouseClick(m_window->chkRegex, Qt::LeftButton);
    bool answered = false;
    // Can fire only if the run handles events while it is still matching. The reference to the
    // local variable stays valid because run() does not return before the run is over.
    QTimer::singleShot(300, m_window.get(), [this, &answered] {
        answered = true;
        m_window->btnCancel->click();
    });
    run({"[ab]{0,2000}[ab]{0,2000}[cd]"}, {"x"}, "*.txt", true);
    // Fails if the run ended before the timer fired, in which case nothing would have been
    // cancelled.
    QVERIFY(answered);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(readFile(root + "/a.txt"), text);
    QCOMPARE(readFile(root + "/b.txt"), QByteArray("c\n"));
    QVERIFY(m_dialogs->messages.isEmpty());
}

// Supplies main with a QApplication, which widgets need. The class is declared in a .cpp file, so
// the moc output has to be included after it.
QTEST_MAIN(tst_ReplaceInFiles)
#include "tst_ReplaceInFiles.moc"
