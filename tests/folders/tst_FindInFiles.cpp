// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RegularFile.h"
#include "common/TreeScan.h"
#include "editor/base/EditorText.h"
#include "editor/folders/uFindInFiles.h"
#include "tests/folders/FolderFixture.h"
#include "tests/support/AccessKeys.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;

// Drives the real Find In Files window by mouse and keyboard over small trees in a temporary
// folder, and checks what it lists, opens, reports and remembers. Qt Test calls init and cleanup
// around each test and each data row, so each starts with fresh settings, folder, host and window.
// A typical test writes files, calls search and reads the rows back through listed. The press of
// Find returns when the run is over, so results are checked straight after it, and whatever must
// happen during a run is put on a single-shot timer beforehand.
class tst_FindInFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsMatchingFiles_data();
    void listsMatchingFiles();
    void repeatedSearchKeepsLists();
    void emptyFindDoesNothing();
    void unreadableFileStopsTheSearch();
    void oddTreesNeverStop_data();
    void oddTreesNeverStop();
    void fileReachedTwiceIsListedOnce();
    void secondPressDuringSearchStartsNothing();
    void deeperThanAPath();
    void nameThatIsNotUtf8IsOpenedByItsBytes();
    void doubleClickOpensTheFile();
    void browsePicksTheFolder();
    void closeWaitsForTheSearch();
    void slowPatternStopsAtClose_data();
    void slowPatternStopsAtClose();
    void slowPatternInManyFilesStopsAtCancel_data();
    void slowPatternInManyFilesStopsAtCancel();
    void enterAndEscapePressNothing();
    void accessKeysReachTheirBoxes();
    void settingsSurviveReopening();
    void matchingLinesJumpToTheMatch();
    void badPatternSearchesNothing();
    void linesBeyondTheBoundAreCounted();

private:
    void open();
    void search(const QString &find, const QString &mask, const QString &folder, bool sub, bool matchCase);
    QStringList listed(const QString &root) const;

    // Members are destroyed in reverse order of declaration, so the window goes before the host it
    // was given by reference, and the settings go last.
    std::unique_ptr<IsolatedSettings> m_settings;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RecordingHost> m_host;
    std::unique_ptr<TfrmFindInFiles> m_window;
};

// The isolated settings and scripted dialogs have to be in place before the window is built, since
// it restores its boxes from the settings. The host comes before it too, as the window's
// constructor takes it.
void tst_FindInFiles::init()
{
    m_settings = std::make_unique<IsolatedSettings>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<RecordingHost>();
    open();
}

// Takes down in the reverse order of init: the window while its host still lives, and both while
// the settings are still the isolated ones.
void tst_FindInFiles::cleanup()
{
    m_window.reset();
    m_host.reset();
    m_dir.reset();
    m_dialogs.reset();
    m_settings.reset();
}

// Also called in the middle of settingsSurviveReopening. The new window is built before the
// assignment destroys the old one, so whatever the old window passes on must have been stored when
// it closed, not in its destructor.
void tst_FindInFiles::open()
{
    m_window = std::make_unique<TfrmFindInFiles>(*m_host, m_host->hostWidget());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Fills in the window and presses Find. typeInto appends to what a box holds, so the boxes must be
// empty on entry; a second search in the same window has to clear them first. An empty string
// types nothing and leaves its box alone. The check boxes not named here, chkRegex and chkLines,
// keep the state the test gave them.
void tst_FindInFiles::search(const QString &find, const QString &mask, const QString &folder, bool sub,
                             bool matchCase)
{
    typeInto(m_window->cboFind, find);
    typeInto(m_window->cboFiles, mask);
    typeInto(m_window->cboDirectory, folder);
    m_window->chkSub->setChecked(sub);
    m_window->chkMatchCase->setChecked(matchCase);
    QTest::mouseClick(m_window->Button1, Qt::LeftButton);
}

// Gives the rows as paths below root, in list order, so that comparing them checks the order as
// well. The 1 is for the slash: with root "/tmp/q", mid(7) turns "/tmp/q/sub/d.htm" into
// "sub/d.htm".
QStringList tst_FindInFiles::listed(const QString &root) const
{
    QStringList paths;
    for (int i = 0; i < m_window->lbFiles->count(); ++i)
        paths << m_window->lbFiles->item(i)->text().mid(root.size() + 1);
    return paths;
}

void tst_FindInFiles::listsMatchingFiles_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("sub");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("small letters find capitals")
        << "title" << true << false << QStringList{"A.htm", "sub/d.htm"};
    QTest::newRow("match case") << "title" << true << true << QStringList{"sub/d.htm"};
    // Without match case only ASCII letters are folded. "CAFÉ" finds "CafÉ" in F.HTM, whose last
    // letter is the same bytes C3 89, but not "café" in sub/d.htm, which ends in C3 A9.
    QTest::newRow("accented capital matches only itself")
        << QString::fromUtf8("CAFÉ") << true << false << QStringList{"F.HTM"};
    QTest::newRow("not below the folder") << "title" << false << false << QStringList{"A.htm"};
}

void tst_FindInFiles::listsMatchingFiles()
{
    QFETCH(QString, find);
    QFETCH(bool, sub);
    QFETCH(bool, matchCase);
    QFETCH(QStringList, expected);
    const QString root = m_dir->path();
    writeFile(root + "/A.htm", "<TITLE>Page</TITLE>\r\n");
    // The length is given because a plain C string would end at the NUL: 4 + 1 + 5 = 10 bytes. The
    // file is expected in no row, as searching stops at the NUL.
    writeFile(root + "/b.htm", QByteArray("text\0title", 10)); // only after the NUL
    writeFile(root + "/c.txt", "title");                       // not *.htm
    // The capitals in the name show that the mask *.htm ignores case even when the search text
    // does not.
    writeFile(root + "/F.HTM", "Caf\xc3\x89");
    writeFile(root + "/sub/d.htm", "caf\xc3\xa9 title");
    // Holds the text and fits the mask, yet no row expects it: folders whose names start with a
    // dot are not entered.
    writeFile(root + "/.hidden/e.htm", "title");

    search(find, "*.htm", root, sub, matchCase);
    QCOMPARE(listed(root), expected);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Find In Files"));
    QVERIFY(m_dialogs->messages.isEmpty());
}

void tst_FindInFiles::repeatedSearchKeepsLists()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "word");
    search("word", "*.txt", root, false, false);
    // Without this typeInto would append, and the second search would be for "wordWORD".
    m_window->cboFind->setEditText(QString());
    typeInto(m_window->cboFind, "WORD"); // the lookup ignores case
    QTest::mouseClick(m_window->Button1, Qt::LeftButton);
    // Each list still has one entry, and the first spelling stays: "WORD" was found as "word" and
    // not added beside it.
    QCOMPARE(m_window->cboFind->items(), QStringList{"word"});
    QCOMPARE(m_window->cboFiles->items(), QStringList{"*.txt"});
    QCOMPARE(m_window->cboDirectory->items(), QStringList{root});
    // Cleared before each search, so the file is listed once.
    QCOMPARE(listed(root), QStringList{"a.txt"});
}

void tst_FindInFiles::emptyFindDoesNothing()
{
    writeFile(m_dir->path() + "/a.txt", "x");
    // Stands for the result of an earlier search. Pressing Find with no text leaves the list alone
    // and does not put the mask in its history.
    m_window->lbFiles->addItem("earlier");
    search(QString(), "*.*", m_dir->path(), true, false);
    QCOMPARE(m_window->lbFiles->count(), 1);
    QVERIFY(m_window->cboFiles->items().isEmpty());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Find In Files"));
}

void tst_FindInFiles::unreadableFileStopsTheSearch()
{
    // A regular file whose reading fails, whoever runs the test: this
    // process's own memory, from address 0.
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "needle");
    const QString unreadable = root + "/b.txt";
    // Opening the link works and the first read fails, so this reaches the failure in the middle
    // of reading. Taking away read permission would not do, as root can read such a file all the
    // same.
    QVERIFY(QFile::link("/proc/self/mem", unreadable));
    writeFile(root + "/c.txt", "needle");
    search("needle", "*.txt", root, true, true);
    QCOMPARE(m_dialogs->messageTexts(), QStringList{"Cannot open file " + unreadable});
    // a.txt was listed before the failure and stays. c.txt holds the text too, but comes after
    // b.txt and is never reported.
    QCOMPARE(listed(root), QStringList{"a.txt"});
    // The run is over, so the caption says so.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Find In Files"));
}

void tst_FindInFiles::oddTreesNeverStop_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("unreadable"); // the file the search stops at
    QTest::newRow("empty folder") << "empty"
                                  << "*.*" << QStringList{} << "";
    QTest::newRow("missing folder") << "missing"
                                    << "*.*" << QStringList{} << "";
    // An unclosed bracket is not a set but the character itself. It matches neither a.htm nor
    // b.txt here, while in the next row it finds the file named "[".
    QTest::newRow("mask of [") << "files"
                               << "[" << QStringList{} << "";
    QTest::newRow("mask of [ matches its name") << "bracket"
                                                << "[" << QStringList{"["} << "";
    // A mask is one pattern and the semicolon is part of it, so a.htm and b.txt both fail to fit.
    QTest::newRow("two masks joined") << "files"
                                      << "*.htm;*.txt" << QStringList{} << "";
    QTest::newRow("empty mask") << "files"
                                << "" << QStringList{} << "";
    // Mask *.* fits a.txt, which can also be reached as back/a.txt, back/back/a.txt and so on; it
    // is listed once and the walk ends.
    QTest::newRow("link back up") << "loop"
                                  << "*.*" << QStringList{"a.txt"} << "";
    // Not files to search: passed over, as grep -r does.
    QTest::newRow("link to itself") << "self"
                                    << "*.*" << QStringList{"a.txt"} << "";
    QTest::newRow("dangling link, pipe, socket, device") << "special"
                                                         << "*.*" << QStringList{"a.txt", "z.txt"} << "";
    QTest::newRow("binary and big files") << "binary"
                                          << "*.*" << QStringList{"big.bin", "mixed.bin"} << "";
}

// Builds the tree named by kind, then searches it for "needle" with subfolders and match case on.
// A kind without a branch here would search a folder that does not exist, and pass if its row
// expected no files.
void tst_FindInFiles::oddTreesNeverStop()
{
    QFETCH(QString, kind);
    QFETCH(QString, mask);
    QFETCH(QStringList, expected);
    QFETCH(QString, unreadable);
    QString root = m_dir->path() + "/root";
    if (kind == "missing") {
        root = m_dir->path() + "/nothing here";
    } else if (kind == "empty") {
        QVERIFY(QDir().mkpath(root));
    } else if (kind == "files") {
        writeFile(root + "/a.htm", "needle");
        writeFile(root + "/b.txt", "needle");
    } else if (kind == "bracket") {
        writeFile(root + "/[", "needle");
        writeFile(root + "/a", "needle");
    } else if (kind == "loop") {
        writeFile(root + "/a.txt", "needle");
        QVERIFY(QFile::link(root, root + "/back"));
    } else if (kind == "self") {
        writeFile(root + "/a.txt", "needle");
        QVERIFY(QFile::link(root + "/self", root + "/self"));
    } else if (kind == "special") {
        writeFile(root + "/a.txt", "needle");
        QVERIFY(QFile::link(root + "/nowhere", root + "/dangling.txt"));
        // Opening a pipe for reading blocks until someone writes to it, and nobody does here;
        // reading /dev/zero, linked below, never comes to an end. Either would hang the run if it
        // were treated as a file.
        QVERIFY(::mkfifo(QFile::encodeName(root + "/pipe.txt").constData(), 0600) == 0);
        QVERIFY(QFile::link("/dev/zero", root + "/zero.txt"));
        makeSocketFile(root + "/socket.txt");
        // Sorts after the dangling link, the pipe, the socket and the device, so its row shows
        // that the walk got past them all.
        writeFile(root + "/z.txt", "needle");
    } else if (kind == "binary") {
        // A sparse 2 GB file is read up to its first NUL only.
        writeFile(root + "/big.bin", "needle\n");
        // Growing the file fills it with zeros, so its first NUL is at offset 7, right after
        // "needle\n", and the text before it counts. The LL is needed because 2 << 30 does not fit
        // an int.
        QVERIFY(::truncate(QFile::encodeName(root + "/big.bin").constData(), 2LL << 30) == 0);
        // The literal is split because E is a hex digit and would be read as part of \x7f. The
        // length is 1 + 3 + 1 + 6 + 2 + 1 = 14, and "needle" ends before the first NUL, so the
        // file is listed.
        writeFile(root + "/mixed.bin", QByteArray("\x7f"
                                                  "ELF\x01needle\0\0\xff",
                                                  14));
        // Starts with its NUL, so nothing is left to search and the file is not expected.
        writeFile(root + "/zero.bin", QByteArray("\0needle", 7));
    }
    search("needle", mask, root, true, true);
    QCOMPARE(listed(root), expected);
    if (unreadable.isEmpty()) {
        QCOMPARE(m_dialogs->messageTexts(), QStringList{});
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Find In Files"));
    } else {
        QCOMPARE(m_dialogs->messageTexts(), QStringList{"Cannot open file " + root + "/" + unreadable});
    }
}

void tst_FindInFiles::fileReachedTwiceIsListedOnce()
{
    const QString root = m_dir->path();
    makeLinkedTree(root);
    search("foo", "*", root, true, true);
    const QStringList found = listed(root);
    // The tree offers four paths to two files. Which name of a file gets listed is left open, so
    // the check below compares contents instead of paths.
    QCOMPARE(found.size(), 2);
    QSet<QByteArray> contents;
    for (const QString &name : found)
        contents.insert(readFile(root + "/" + name));
    QCOMPARE(contents, (QSet<QByteArray>{"foo x", "foo f"}));
}

void tst_FindInFiles::secondPressDuringSearchStartsNothing()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "xxneedle12");
    // The file that tells the two texts apart: it holds "xxneedle1" but not "xxneedle12". Had the
    // run kept the text it was started with, b.txt would be listed as well.
    writeFile(root + "/b.txt", "xxneedle1");
    writeFile(root + "/sub/c.txt", "xxneedle12");
    // While the search lets events run at its first folder, the user types
    // one more character and presses Find again: the search under way goes
    // on with the new text, and no second one starts.
    QTimer::singleShot(0, m_window.get(), [this] {
        typeInto(m_window->cboFind, "2");
        QTest::mouseClick(m_window->Button1, Qt::LeftButton);
    });
    search("xxneedle1", "*.txt", root, true, true);
    QCOMPARE(listed(root), (QStringList{"a.txt", "sub/c.txt"}));
    // The history got the text as it was at the first press; the character typed later changed
    // what was searched for, but not this entry.
    QCOMPARE(m_window->cboFind->items(), QStringList{"xxneedle1"});
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Find In Files"));
}

void tst_FindInFiles::deeperThanAPath()
{
    const QString root = m_dir->path() + "/deep";
    // Each level adds two characters, "/d", so 2000 levels make about 4000 and 2100 pass 4200,
    // either side of the 4096 bytes Linux allows in one path. The deepest file has to be reached
    // without naming it in a single call.
    for (int depth : {10, 1000, 2000, 2100, 3000})
        writeDeepFile(root, QByteArrayList(depth, "d"), "m.txt", "needle");
    writeFile(root + "/e/m.txt", "needle"); // a short row after the longest
    search("needle", "*.txt", root, true, true);
    QListWidget *list = m_window->lbFiles;
    const int rows = list->count();
    // With five depths and e/m.txt there are 6 rows, and the 3000-level file is the fifth. The
    // guard keeps item(4) from being null when the count is wrong; the check on rows then reports
    // it.
    const QString longest = rows == 6 ? list->item(4)->text() : QString();
    // Removed before the first check, because a failing check returns at once and would leave the
    // tree behind.
    removeTree(root);
    QCOMPARE(rows, 6);
    QVERIFY(longest.size() > 6000);
    // The list scrolls as far as the end of its longest row.
    QCoreApplication::processEvents();
    // The widest visible extent is the scroll range plus one viewport. The short row added last
    // makes sure that the width comes from the longest row and not from the latest one.
    QVERIFY(list->horizontalScrollBar()->maximum() + list->viewport()->width() >=
            list->fontMetrics().horizontalAdvance(longest));
    QVERIFY(m_dialogs->messages.isEmpty());
}

void tst_FindInFiles::nameThatIsNotUtf8IsOpenedByItsBytes()
{
    const QByteArray root = QFile::encodeName(m_dir->path());
    // E9 is é in Latin-1, but followed by a dot it is not valid UTF-8, so the name has no plain
    // QString form.
    const QByteArray raw = root + "/caf\xe9.htm";
    writeFile(root + "/cafe.htm", "other"); // the name a careless decoder might reach
    // Qt's own removal cannot name this file: it goes by its bytes.
    struct Unlink
    {
        QByteArray path;
        ~Unlink() { ::unlink(path.constData()); }
    } unlinkAfter{raw};
    {
        QFile f(decodeFileName(raw));
        QVERIFY(!f.exists());
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "needle", 6), ssize_t(6));
        ::close(fd);
    }
    search("needle", "*.htm", m_dir->path(), false, true);
    QCOMPARE(m_window->lbFiles->count(), 1);
    QListWidgetItem *item = m_window->lbFiles->item(0);
    // The row shows the odd byte spelled out as the four characters \xe9. This is for reading
    // only: the path handed to the host must encode back to the raw bytes, as the last check
    // demands.
    QCOMPARE(item->text(), m_dir->path() + "/caf\\xe9.htm");
    QTest::mouseClick(m_window->lbFiles->viewport(), Qt::LeftButton, {},
                      m_window->lbFiles->visualItemRect(item).center());
    QTest::mouseDClick(m_window->lbFiles->viewport(), Qt::LeftButton, {},
                       m_window->lbFiles->visualItemRect(item).center());
    QCOMPARE(m_host->loaded.size(), 1);
    QCOMPARE(encodeFileName(m_host->loaded.first()), raw);
}

void tst_FindInFiles::doubleClickOpensTheFile()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "needle");
    writeFile(root + "/b.txt", "needle");
    search("needle", "*.txt", root, false, true);
    // The second row is used so that a window which opened the first row regardless would fail.
    QListWidgetItem *second = m_window->lbFiles->item(1);
    // A real double click starts with a plain click, which makes the row current; the test sends
    // both.
    QTest::mouseClick(m_window->lbFiles->viewport(), Qt::LeftButton, {},
                      m_window->lbFiles->visualItemRect(second).center());
    QTest::mouseDClick(m_window->lbFiles->viewport(), Qt::LeftButton, {},
                       m_window->lbFiles->visualItemRect(second).center());
    QCOMPARE(m_host->loaded, QStringList{root + "/b.txt"});
    QVERIFY(m_window->isVisible()); // the window stays open
}

void tst_FindInFiles::browsePicksTheFolder()
{
    // The answers are used in order: the first dialog picks a folder, the second, with an empty
    // list, is cancelled.
    m_dialogs->answerFileDialog({"/picked/one"});
    m_dialogs->answerFileDialog({});
    QTest::mouseClick(m_window->btnBrowse, Qt::LeftButton);
    QCOMPARE(m_window->cboDirectory->currentText(), QStringLiteral("/picked/one"));
    QTest::mouseClick(m_window->btnBrowse, Qt::LeftButton); // cancelled: the text stays
    QCOMPARE(m_window->cboDirectory->currentText(), QStringLiteral("/picked/one"));
    QCOMPARE(m_dialogs->fileDialogs.size(), 2);
    for (const ui::FileDialogRequest &r : m_dialogs->fileDialogs) {
        QCOMPARE(r.kind, ui::FileDialogRequest::Directory);
        QCOMPARE(r.title, QStringLiteral("Browse For Folder To Search"));
    }
    // The second dialog opened at the folder the box already held.
    QCOMPARE(m_dialogs->fileDialogs.at(1).directory, QStringLiteral("/picked/one"));
}

void tst_FindInFiles::closeWaitsForTheSearch()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "needle");
    writeFile(root + "/sub/b.txt", "needle");
    // Pressed while the scan lets events run at its first folder.
    QTimer::singleShot(0, m_window->btnCancel, [this] { m_window->btnCancel->click(); });
    search("needle", "*.txt", root, true, true);
    // The press came before either file was listed, yet both are here: the window stayed until the
    // run had ended, and by the time search returned it was hidden and rejected.
    QCOMPARE(listed(root), (QStringList{"a.txt", "sub/b.txt"}));
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Rejected));
}

// A pattern that backtracks at every start, though below the match limit,
// would search for minutes: Cancel or the title bar's close ends the run,
// and the window answers meanwhile. A file up to 4 MiB is searched on the
// walk's thread, a bigger one on the window's.
void tst_FindInFiles::slowPatternStopsAtClose_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("lines");
    // 1 << 20 is 1048576 bytes, under the 4 MiB bound, and 5 << 20 is 5242880, over it, so the
    // rows cover a slow match on each of the two threads.
    QTest::newRow("1 MB, Cancel") << (1 << 20) << true << false;
    QTest::newRow("1 MB, closed, matching lines") << (1 << 20) << false << true;
    QTest::newRow("5 MB, Cancel") << (5 << 20) << true << false;
}

void tst_FindInFiles::slowPatternStopsAtClose()
{
    QFETCH(int, size);
    QFETCH(bool, cancel);
    QFETCH(bool, lines);
    const QString root = m_dir->path();
    // The pattern needs a c or d at its end and the file has neither, so it can never match. At a
    // start far from the end of the file, each repeat can take 0 to 2000 letters, about four
    // million pairs to try before giving up.
    writeFile(root + "/a.txt", QByteArray(size, 'a'));
    m_window->chkRegex->setChecked(true);
    m_window->chkLines->setChecked(lines);
    bool answered = false;
    QTimer::singleShot(300, m_window.get(), [this, &answered, cancel] {
        answered = true;
        if (cancel)
            m_window->btnCancel->click();
        else
            m_window->close();
    });
    search("[ab]{0,2000}[ab]{0,2000}[cd]", "*.txt", root, false, true);
    // Set by the timer while search was still running, so it proves that the window handled events
    // during the match.
    QVERIFY(answered);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Rejected));
    QCOMPARE(m_window->lbFiles->count(), 0);
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Find In Files"));
}

// Every thread that tests is in a slow match when Cancel comes, the
// window's too, which tests files ahead while it waits for the others.
void tst_FindInFiles::slowPatternInManyFilesStopsAtCancel_data()
{
    QTest::addColumn<int>("testers");
    QTest::newRow("the walk and the window") << 0;
    QTest::newRow("four testers besides") << 4;
}

void tst_FindInFiles::slowPatternInManyFilesStopsAtCancel()
{
    QFETCH(int, testers);
    const QString root = m_dir->path();
    // 64 files are far more than the threads that test them, so each thread has a file of its own
    // to be stuck in when Cancel comes.
    for (int i = 0; i < 64; ++i)
        writeFile(root + QStringLiteral("/a%1.txt").arg(i), QByteArray(64 << 10, 'a'));
    // Set before the search, which starts the testers; 0 leaves just the walk's thread and the
    // window's.
    m_window->sysScan->Testers = testers;
    m_window->chkRegex->setChecked(true);
    bool answered = false;
    QTimer::singleShot(300, m_window.get(), [this, &answered] {
        answered = true;
        m_window->btnCancel->click();
    });
    search("[ab]{0,2000}[ab]{0,2000}[cd]", "*.txt", root, false, true);
    QVERIFY(answered);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->lbFiles->count(), 0);
}

void tst_FindInFiles::enterAndEscapePressNothing()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "needle");
    // Filled in by hand, as search would press the button. All is ready for a run that would list
    // a.txt, and the find box is typed last so that it has the focus.
    typeInto(m_window->cboFiles, "*.txt");
    typeInto(m_window->cboDirectory, root);
    typeInto(m_window->cboFind, "needle");
    // A QDialog by itself passes Enter to its default button and closes on Escape; this window
    // must do neither.
    QTest::keyClick(m_window->cboFind, Qt::Key_Return);
    QCOMPARE(m_window->lbFiles->count(), 0);
    QTest::keyClick(m_window->cboFind, Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
}

void tst_FindInFiles::accessKeysReachTheirBoxes()
{
    // Access keys are shortcuts, which Qt delivers only in the active window.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    checkLabelAccessKeys(m_window.get());
    // "&Find" is both a label and the button: the key hands the focus round
    // them, and typing after it reaches the box once it is there.
    QTest::keyClick(m_window.get(), Qt::Key_I, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), m_window->cboFiles);
    QTest::keyClick(m_window.get(), Qt::Key_D, Qt::AltModifier);
    // Typed into whatever has the focus, not into the box by name, so the next check shows that
    // Alt+D really moved it there.
    QTest::keyClicks(QApplication::focusWidget(), "/tmp");
    QCOMPARE(m_window->cboDirectory->currentText(), QStringLiteral("/tmp"));
}

void tst_FindInFiles::settingsSurviveReopening()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "needle");
    m_window->chkLines->setChecked(true);
    search("needle", "*.txt", root, true, true);
    typeInto(m_window->cboFind, " more"); // typed after the search: kept as the text
    QTest::mouseClick(m_window->btnCancel, Qt::LeftButton);
    QVERIFY(!m_window->isVisible());

    open();
    // The text and the history are kept apart: the box comes back as it was left, while the list
    // holds just what was searched for.
    QCOMPARE(m_window->cboFind->currentText(), QStringLiteral("needle more"));
    QCOMPARE(m_window->cboFind->items(), QStringList{"needle"});
    QCOMPARE(m_window->cboFiles->currentText(), QStringLiteral("*.txt"));
    QCOMPARE(m_window->cboFiles->items(), QStringList{"*.txt"});
    QCOMPARE(m_window->cboDirectory->currentText(), root);
    QCOMPARE(m_window->cboDirectory->items(), QStringList{root});
    QVERIFY(m_window->chkMatchCase->isChecked());
    QVERIFY(m_window->chkSub->isChecked());
    QVERIFY(m_window->chkLines->isChecked());
    QVERIFY(!m_window->chkRegex->isChecked());
    QCOMPARE(m_window->lbFiles->count(), 0); // the results are not kept
    // Read from the store itself and not through a window, so the key's name is checked too;
    // renaming it would lose what users have saved.
    const QVariantMap stored =
        storedValues("Talvoren", "Corvane", {"FindInFiles/cboFind.Text", "FindInFiles/chkSub.Checked"});
    QCOMPARE(stored.value("FindInFiles/cboFind.Text").toString(), QStringLiteral("needle more"));
}

// The pattern and the lines ticked by their access keys: each file's row,
// its matching lines under it, and a double click on a line opens the file
// with that match selected.
void tst_FindInFiles::matchingLinesJumpToTheMatch()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.html", "<a class=\"old-nav\">\n<b>\r\n  <i class=\"old-x\"> class=\"old-y\"");
    writeFile(root + "/b.html", "class=\"new\"");
    // Opens with a UTF-8 byte order mark, which must not show in the row. The literal is split
    // because the c of "class" is a hex digit. The accented letters are found only if \w covers
    // more than ASCII.
    writeFile(root + "/c.html", "\xef\xbb\xbf"
                                "class=\"old-\xc3\xa9t\xc3\xa9\"");
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(m_window.get(), Qt::Key_L, Qt::AltModifier);
    // A check box pressed by its access key toggles a moment later, through an animated click, so
    // the test has to wait for both.
    QTRY_VERIFY(m_window->chkRegex->isChecked() && m_window->chkLines->isChecked());
    search("class=\"old-(\\w+)\"", "*.html", root, false, true);

    QVERIFY(m_window->lvLines->isVisible());
    QVERIFY(!m_window->lbFiles->isVisible());
    QAbstractItemModel *model = m_window->lvLines->model();
    QStringList rows;
    for (int i = 0; i < model->rowCount(); ++i)
        rows << model->index(i, 0).data().toString().remove(root + '/');
    QCOMPARE(rows,
             (QStringList{"a.html", "0: <a class=\"old-nav\">", "2: <i class=\"old-x\"> class=\"old-y\" (2)",
                          "c.html", "0: class=\"old-\u00e9t\u00e9\""}));

    // The second line row: the file opens, its first match on line 2 selected.
    struct LoadingHost : RecordingHost
    {
        void LoadFile(const QString &path) override
        {
            RecordingHost::LoadFile(path);
            editortext::load(editor(), readFile(path));
        }
    } host;
    TfrmFindInFiles window(host);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Set instead of typed: this replaces whatever text the new window has restored, where
    // typeInto would append to it.
    window.cboFind->setEditText(QStringLiteral("class=\"old-(\\w+)\""));
    window.cboFiles->setEditText(QStringLiteral("*.html"));
    window.cboDirectory->setEditText(root);
    window.chkRegex->setChecked(true);
    window.chkLines->setChecked(true);
    window.chkSub->setChecked(false);
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    const QRect second = window.lvLines->visualRect(window.lvLines->model()->index(2, 0));
    QTest::mouseClick(window.lvLines->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(window.lvLines->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(host.loaded, QStringList{root + "/a.html"});
    QsciScintilla *editor = host.editor();
    const QByteArray text = editortext::bytes(editor).toByteArray();
    const long start = test::sci(editor, QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = test::sci(editor, QsciScintillaBase::SCI_GETSELECTIONEND);
    // Of the two matches on the line, the first is selected. Positions are bytes: the lines before
    // take 20 and 5, then come two spaces and "<i ", so the match starts at 30 and is 13 long.
    QCOMPARE(text.mid(start, end - start), QByteArray("class=\"old-x\""));
    QCOMPARE(start, long(text.indexOf("class=\"old-x\"")));
}

void tst_FindInFiles::badPatternSearchesNothing()
{
    const QString root = m_dir->path();
    // Holds the pattern's characters literally, so falling back to a plain text search would list
    // the file and fail the test.
    writeFile(root + "/a.txt", "a(b");
    m_window->chkRegex->setChecked(true);
    search("a(b", "*.txt", root, false, true);
    // The position is an offset into the pattern: "a(b" has 3 characters, and the missing bracket
    // is noticed at its end.
    QCOMPARE(m_dialogs->messageTexts(), QStringList{"missing closing parenthesis at 3"});
    QCOMPARE(m_window->lbFiles->count(), 0);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Find In Files"));
    QVERIFY(m_window->cboFind->items().isEmpty()); // not kept as a search either
}

void tst_FindInFiles::linesBeyondTheBoundAreCounted()
{
    const QString root = m_dir->path();
    // Built from the constant itself, so the test still holds when the bound changes; exactly 3
    // lines are always left over.
    writeFile(root + "/all.txt", QByteArray("needle\n").repeated(FolderSearch::LinesPerFile + 3));
    m_window->chkLines->setChecked(true);
    search("needle", "*.txt", root, false, true);
    const QAbstractItemModel *model = m_window->lvLines->model();
    // One row for the file, one for each line up to the bound, and a last one that counts the
    // rest.
    QCOMPARE(model->rowCount(), int(1 + FolderSearch::LinesPerFile + 1));
    QCOMPARE(model->index(model->rowCount() - 1, 0).data().toString(),
             QStringLiteral("    \u2026 and 3 more lines with matches"));
}

QTEST_MAIN(tst_FindInFiles)
#include "tst_FindInFiles.moc"
