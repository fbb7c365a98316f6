// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RegularFile.h"
#include "common/TreeScan.h"
#include "common/uFileUtils.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;

namespace {

void put(const QString &path, qint64 size = 0)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}

// With ahead set, each file is tested on the walk's own thread: the answer
// is its length as read through what the walk handed over.
void testAhead(TTreeScanner &scan, bool ahead)
{
    if (ahead)
        scan.TestAhead = [](const FileAt &at, std::any &) { return int(RegularFile(at).readAll().size()); };
}

// Whether the report of a file came with the answer for that very file, or
// with none, when the file is left to the report.
bool answerFits(const TTreeScanner &s)
{
    return s.AheadResult() == TTreeScanner::NotTested ||
           s.AheadResult() == RegularFile(s.FoundAt()).readAll().size();
}

// Every event as one line: "dir P", "file P size", "done P", paths relative to root.
struct Recorder
{
    QString root;
    QStringList log;
    void attach(TTreeScanner &scan, bool folders = true)
    {
        const auto rel = [this](const QString &p) { return p.mid(root.size()); };
        if (folders) {
            scan.OnDirectoryFound = [this, rel](TTreeScanner &s) { log << "dir " + rel(s.FileFound()); };
            scan.OnDirectoryDone = [this, rel](TTreeScanner &s) { log << "done " + rel(s.FileFound()); };
        }
        scan.OnFileFound = [this, rel](TTreeScanner &s) {
            log << QStringLiteral("file %1 %2%3")
                       .arg(rel(s.FileFound()))
                       .arg(s.FileSize())
                       .arg(answerFits(s) ? "" : " (answer for another file)");
        };
    }
};

void addAheadRows()
{
    QTest::addColumn<bool>("ahead");
    QTest::newRow("here") << false;
    QTest::newRow("tested ahead") << true;
}

} // namespace

class tst_TreeScan : public QObject
{
    Q_OBJECT

private slots:
    void orderAndSeparators_data() { addAheadRows(); }
    void orderAndSeparators();
    void notRecursiveReportsSubfolders();
    void masks_data();
    void masks();
    void missingFolderReportsNothing();
    void emptyStartIsTheCurrentFolder();
    void eachFolderOnce();
    void uniqueRegularFiles_data();
    void uniqueRegularFiles();
    void plainOnlyWhereReadsEndShort();
    void temporariesOfOurs();
    void deepTree();
    void deeperThanAPath_data() { addAheadRows(); }
    void deeperThanAPath();
    void handlerErrorEndsTheScan_data() { addAheadRows(); }
    void handlerErrorEndsTheScan();
    void aheadAnswersFollowTheirFiles();
    void testersOnManyCores_data();
    void testersOnManyCores();
};

void tst_TreeScan::orderAndSeparators()
{
    QFETCH(bool, ahead);
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/root";
    put(root + "/b.txt", 2);
    put(root + "/A.txt", 1);
    put(root + "/.hiddenfile", 3);
    put(root + "/sub/z.txt");
    put(root + "/Sub2/deeper/y.txt", 5);
    put(root + "/.git/config"); // hidden folder: neither entered nor reported

    TTreeScanner scan;
    testAhead(scan, ahead);
    Recorder rec{root + "/", {}};
    rec.attach(scan);
    scan.FileMask = "*.*";
    scan.InitialDirectory = root; // no separator: the scan adds one
    scan.StartScan();

    QCOMPARE(scan.InitialDirectory, root + "/");
    QVERIFY(!scan.SearchInProgress());
    const QStringList expected{
        "dir ", // the start folder
        "file .hiddenfile 3",
        "file A.txt 1",
        "file b.txt 2", // files first, case ignored
        "dir sub/",
        "file sub/z.txt 0",
        "done sub/z.txt",
        "dir Sub2/",
        "dir Sub2/deeper/",
        "file Sub2/deeper/y.txt 5",
        "done Sub2/deeper/y.txt",
        "done Sub2/deeper/y.txt", // the last path reported stays
        "done Sub2/deeper/y.txt",
    };
    QCOMPARE(rec.log, expected);
}

void tst_TreeScan::notRecursiveReportsSubfolders()
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    put(root + "b/inner.txt");
    put(root + "a/inner.txt");
    put(root + "page.htm", 7);

    TTreeScanner scan;
    Recorder rec{root, {}};
    rec.attach(scan);
    scan.FileMask = "*.*";
    scan.InitialDirectory = root;
    scan.Recursive = false;
    scan.StartScan();
    QCOMPARE(rec.log, (QStringList{"dir ", "file page.htm 7", "dir a/", "dir b/", "done b/"}));
}

void tst_TreeScan::masks_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("found");
    const QStringList all{"a.htm", "B.HTM", "c.html", "d.htm.bak", "noext", "x.txt"};
    QTest::newRow("*.htm, any case") << "*.htm" << QStringList{"a.htm", "B.HTM"};
    QTest::newRow("*.HTM") << "*.HTM" << QStringList{"a.htm", "B.HTM"};
    QTest::newRow("? is one character") << "?.txt" << QStringList{"x.txt"};
    QTest::newRow("*.* is everything") << "*.*" << all;
    QTest::newRow("* is everything") << "*" << all;
    QTest::newRow("empty lists nothing") << "" << QStringList{};
    QTest::newRow("a list is one pattern") << "*.htm;*.txt" << QStringList{};
    QTest::newRow("star in the middle") << "*.htm*" << QStringList{"a.htm", "B.HTM", "c.html", "d.htm.bak"};
}

void tst_TreeScan::masks()
{
    QFETCH(QString, mask);
    QFETCH(QStringList, found);
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    for (const char *name : {"a.htm", "B.HTM", "c.html", "d.htm.bak", "noext", "x.txt"})
        put(root + name);
    put(root + "sub.htm/inside.htm"); // a folder never counts as a file

    TTreeScanner scan;
    QStringList names;
    scan.OnFileFound = [&names, root](TTreeScanner &s) { names << s.FileFound().mid(root.size()); };
    scan.FileMask = mask;
    scan.InitialDirectory = root;
    scan.Recursive = false;
    scan.StartScan();
    QCOMPARE(names, found);
}

void tst_TreeScan::missingFolderReportsNothing()
{
    QTemporaryDir tmp;
    const QString missing = tmp.path() + "/gone";
    TTreeScanner scan;
    Recorder rec{missing + "/", {}};
    rec.attach(scan);
    scan.FileMask = "*.*";
    scan.InitialDirectory = missing;
    scan.StartScan();
    QCOMPARE(rec.log, (QStringList{"dir ", "done "}));
    QVERIFY(!scan.SearchInProgress());
}

void tst_TreeScan::emptyStartIsTheCurrentFolder()
{
    QTemporaryDir tmp;
    put(tmp.path() + "/here.txt");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tmp.path()));
    TTreeScanner scan;
    QStringList found;
    scan.OnFileFound = [&found](TTreeScanner &s) { found << s.FileFound(); };
    scan.FileMask = "*.txt";
    scan.StartScan();
    QDir::setCurrent(before);
    QCOMPARE(found, QStringList{QDir(tmp.path()).canonicalPath() + "/here.txt"});
}

void tst_TreeScan::eachFolderOnce()
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    put(root + "a/file.txt");
    QVERIFY(QFile::link(root, root + "a/loop"));       // back to the start
    QVERIFY(QFile::link(root + "a", root + "a/self")); // to itself
    put(root + "elsewhere/other.txt");
    QVERIFY(QFile::link(root + "elsewhere", root + "a/side")); // not above: followed, once

    TTreeScanner scan;
    QStringList found;
    scan.OnFileFound = [&found, root](TTreeScanner &s) { found << s.FileFound().mid(root.size()); };
    scan.FileMask = "*.txt";
    scan.InitialDirectory = root;
    scan.StartScan();
    QCOMPARE(found, (QStringList{"a/file.txt", "a/side/other.txt"}));
}

void tst_TreeScan::uniqueRegularFiles_data()
{
    QTest::addColumn<bool>("unique");
    QTest::addColumn<bool>("ahead");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("every name") << false << false
                                << QStringList{"a.txt",    "b-link.txt", "dangling.txt", "fifo.txt",
                                               "hard.txt", "socket.txt", "d/x.txt"};
    QTest::newRow("each regular file once") << true << false << QStringList{"a.txt", "d/x.txt"};
    QTest::newRow("each regular file once, tested ahead") << true << true << QStringList{"a.txt", "d/x.txt"};
}

void tst_TreeScan::uniqueRegularFiles()
{
    QFETCH(bool, unique);
    QFETCH(bool, ahead);
    QFETCH(QStringList, expected);
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    put(root + "d/x.txt");
    QVERIFY(QFile::link(root + "d", root + "e-alias")); // a folder is entered once in any case
    put(root + "a.txt");
    QVERIFY(QFile::link(root + "a.txt", root + "b-link.txt"));
    QVERIFY(::link(QFile::encodeName(root + "a.txt").constData(),
                   QFile::encodeName(root + "hard.txt").constData()) == 0);
    QVERIFY(QFile::link(root + "nowhere", root + "dangling.txt"));
    QVERIFY(::mkfifo(QFile::encodeName(root + "fifo.txt").constData(), 0600) == 0);
    makeSocketFile(root + "socket.txt");

    TTreeScanner scan;
    scan.UniqueRegularFiles = unique;
    testAhead(scan, ahead);
    QStringList found;
    scan.OnFileFound = [&found, root](TTreeScanner &s) {
        found << s.FileFound().mid(root.size()) + (answerFits(s) ? "" : " (answer for another file)");
    };
    scan.FileMask = "*.txt";
    scan.InitialDirectory = root;
    scan.StartScan();
    QCOMPARE(found, expected);
}

void tst_TreeScan::plainOnlyWhereReadsEndShort()
{
    // A search trusts the listing (no stat call, a short read is the end) for
    // plain files on disks only: never for a link, nor where reads come short
    // before the end, as under /proc.
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    put(root + "a.txt", 1);
    QVERIFY(QFile::link(root + "a.txt", root + "b-link.txt"));
    const QString disk = QStorageInfo(root).fileSystemType();
    const bool diskKnown =
        QStringList{"ext2", "ext3", "ext4", "xfs", "btrfs", "tmpfs", "f2fs", "overlay", "zfs"}.contains(disk);
    const QStringList expected = {"a.txt " + QString(diskKnown ? "plain" : "checked"), "b-link.txt checked",
                                  "/proc/self/status checked"};
    QStringList found;
    for (const QString &start : {root, QStringLiteral("/proc/self/")}) {
        TTreeScanner scan;
        scan.Recursive = false;
        scan.FileMask = start == root ? "*.txt" : "status";
        scan.InitialDirectory = start;
        scan.OnFileFound = [&found, root](TTreeScanner &s) {
            QString name = s.FileFound();
            if (name.startsWith(root))
                name = name.mid(root.size());
            found << name + (s.FoundAt().listedPlain ? " plain" : " checked");
        };
        scan.StartScan();
    }
    QCOMPARE(found, expected);
}

void tst_TreeScan::temporariesOfOurs()
{
    // Left by a program killed while it wrote: never reported, and removed
    // by a scan that is told to once they are a day old.
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    const QString fresh = root + TemporaryFilePrefix + "a1-page.htm";
    const QString stale = root + "sub/" + TemporaryFilePrefix + "b2-page.htm";
    put(root + "page.htm");
    put(fresh);
    put(stale);
    QFile old(stale);
    QVERIFY(old.open(QIODevice::ReadWrite));
    QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    old.close();

    for (const bool remove : {false, true}) {
        TTreeScanner scan;
        scan.RemoveStaleTemporaries = remove;
        QStringList found;
        scan.OnFileFound = [&found, root](TTreeScanner &s) { found << s.FileFound().mid(root.size()); };
        scan.FileMask = "*";
        scan.InitialDirectory = root;
        scan.StartScan();
        QCOMPARE(found, QStringList{"page.htm"});
        QVERIFY(QFile::exists(fresh));
        QCOMPARE(QFile::exists(stale), !remove);
    }
}

void tst_TreeScan::deepTree()
{
    // Deep enough that a scan recursing once per level would need a large
    // stack, while the paths still fit the system's limit.
    QTemporaryDir tmp;
    QString path = tmp.path();
    const int depth = 1000;
    QDir dir(path);
    for (int i = 0; i < depth; ++i) {
        QVERIFY(dir.mkdir("d"));
        QVERIFY(dir.cd("d"));
    }
    put(dir.path() + "/bottom.txt");

    TTreeScanner scan;
    int folders = 0;
    QStringList found;
    scan.OnDirectoryFound = [&folders](TTreeScanner &) { ++folders; };
    scan.OnFileFound = [&found](TTreeScanner &s) { found << s.FileFound(); };
    scan.FileMask = "*.txt";
    scan.InitialDirectory = tmp.path();
    scan.StartScan();
    QCOMPARE(folders, depth + 1);
    QCOMPARE(found, QStringList{dir.path() + "/bottom.txt"});
}

void tst_TreeScan::handlerErrorEndsTheScan()
{
    QFETCH(bool, ahead);
    QTemporaryDir tmp;
    put(tmp.path() + "/a.txt");
    put(tmp.path() + "/b.txt");
    // Enough for a walk ahead to be under way when the error comes.
    for (int i = 0; i < 200; ++i)
        put(tmp.path() + QStringLiteral("/sub%1/c.txt").arg(i));
    TTreeScanner scan;
    testAhead(scan, ahead);
    int calls = 0;
    scan.OnFileFound = [&calls](TTreeScanner &) {
        ++calls;
        throw std::runtime_error("stop");
    };
    scan.FileMask = "*.txt";
    scan.InitialDirectory = tmp.path();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, scan.StartScan());
    QCOMPARE(calls, 1);
    QVERIFY(scan.SearchInProgress());
}

void tst_TreeScan::deeperThanAPath()
{
    QFETCH(bool, ahead);
    // 3,000 levels make paths of over 6,000 bytes. Beside the chain, at some
    // depths, a folder "e" holds a file: the walk must come back up to each
    // after the bottom, with most folders of the chain closed meanwhile, and
    // at depth 50 the chain goes on through a link to a folder elsewhere, so
    // ".." does not lead back.
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/root";
    const QString away = tmp.path() + "/away";
    const QList<int> depths{10, 1000, 2000, 2100, 3000};
    for (int depth : depths) {
        const int belowLink = depth - 50;
        if (depth > 50)
            writeDeepFile(away, QByteArrayList(belowLink, "d") << "e", "hit.txt", QByteArray::number(depth));
        else
            writeDeepFile(root, QByteArrayList(depth, "d") << "e", "hit.txt", QByteArray::number(depth));
    }
    writeDeepFile(root, QByteArrayList(49, "d"), "keep", "");
    QVERIFY(QFile::link(away, root + QString("/d").repeated(49) + "/d"));

    TTreeScanner scan;
    scan.UniqueRegularFiles = true;
    testAhead(scan, ahead);
    QStringList contents;
    int longest = 0;
    scan.OnFileFound = [&](TTreeScanner &s) {
        QVERIFY(s.FileFound().endsWith("/e/hit.txt"));
        QVERIFY(answerFits(s));
        longest = qMax(longest, int(s.FileFound().size()));
        contents << QString(RegularFile(s.FoundAt()).readAll());
    };
    scan.FileMask = "*.txt";
    scan.InitialDirectory = root;
    scan.StartScan();
    removeTree(tmp.path());
    QVERIFY(longest > 6000);
    QCOMPARE(contents, (QStringList{"3000", "2100", "2000", "1000", "10"}));
}

void tst_TreeScan::aheadAnswersFollowTheirFiles()
{
    // Many folders and one big one, so the walk runs well ahead and waits
    // for room; files of every length, so a mixed-up answer shows. A handler
    // lets events run, as a window's does, and the first one runs a whole
    // second scan of the same tree.
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    QStringList expected;
    for (int i = 0; i < 150; ++i) {
        for (int j = 0; j < 3; ++j) {
            const QString name = QStringLiteral("f%1/%2.txt").arg(i, 3, 10, QLatin1Char('0')).arg(j);
            put(root + name, (i * 3 + j) % 97);
            expected << name;
        }
    }
    QStringList big;
    for (int i = 0; i < 700; ++i) {
        const QString name = QStringLiteral("big/%1.txt").arg(i, 4, 10, QLatin1Char('0'));
        put(root + name, i % 89);
        big << name;
    }
    expected = big + expected;

    int answered = 0;
    const auto scanAll = [&](TTreeScanner &scan, QStringList &found, const std::function<void()> &first) {
        testAhead(scan, true);
        scan.UniqueRegularFiles = true;
        scan.FileMask = "*.txt";
        scan.InitialDirectory = root;
        scan.OnFileFound = [&found, &root, &answered, first](TTreeScanner &s) {
            if (found.isEmpty() && first)
                first();
            answered += s.AheadResult() != TTreeScanner::NotTested;
            found << s.FileFound().mid(root.size()) + (answerFits(s) ? "" : " (answer for another file)");
            QCoreApplication::processEvents();
        };
        scan.StartScan();
    };
    TTreeScanner outer;
    TTreeScanner inner;
    QStringList outerFound;
    QStringList innerFound;
    scanAll(outer, outerFound, [&] { scanAll(inner, innerFound, {}); });
    QCOMPARE(innerFound, expected);
    QCOMPARE(outerFound, expected);
    QVERIFY(!outer.SearchInProgress());
    QVERIFY(answered > 0);
}

void tst_TreeScan::testersOnManyCores_data()
{
    QTest::addColumn<int>("testers");
    QTest::addColumn<int>("stopAfter"); // a handler's error at that file; -1: none
    QTest::newRow("eight testers") << 8 << -1;
    QTest::newRow("eight testers, stopped early") << 8 << 10;
    QTest::newRow("one tester, stopped late") << 1 << 900;
}

void tst_TreeScan::testersOnManyCores()
{
    // As many testers as asked for, whatever the machine: every answer
    // follows its own file, in the walk's order, with small folders and a
    // big one, and an error from a handler ends the scan there.
    QFETCH(int, testers);
    QFETCH(int, stopAfter);
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/";
    QStringList expected;
    for (int i = 0; i < 600; ++i) {
        const QString name = QStringLiteral("big/%1.txt").arg(i, 4, 10, QLatin1Char('0'));
        put(root + name, i % 83);
        expected << name;
    }
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 4; ++j) {
            const QString name = QStringLiteral("f%1/%2.txt").arg(i, 3, 10, QLatin1Char('0')).arg(j);
            put(root + name, (i * 4 + j) % 97);
            expected << name;
        }
    }
    TTreeScanner scan;
    testAhead(scan, true);
    scan.Testers = testers;
    scan.UniqueRegularFiles = true;
    scan.FileMask = "*.txt";
    scan.InitialDirectory = root;
    QStringList found;
    int answered = 0;
    scan.OnFileFound = [&](TTreeScanner &s) {
        answered += s.AheadResult() != TTreeScanner::NotTested;
        found << s.FileFound().mid(root.size()) + (answerFits(s) ? "" : " (answer for another file)");
        if (found.size() == stopAfter)
            throw std::runtime_error("stop");
    };
    if (stopAfter < 0) {
        scan.StartScan();
        QCOMPARE(found, expected);
        QVERIFY(answered > 0);
    } else {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, scan.StartScan());
        QCOMPARE(found, expected.first(stopAfter));
    }
}

QTEST_GUILESS_MAIN(tst_TreeScan)
#include "tst_TreeScan.moc"
