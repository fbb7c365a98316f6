// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "common/FolderText.h"
#include "common/RegularFile.h"
#include "common/TextLines.h"
#include "common/TreeScan.h"
#include "common/uESStrUtils.h"
#include "common/uFileUtils.h"
#include "tests/support/DurableSteps.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;

namespace {

// Gives the message of the Error thrown, or an empty string when there is none, so comparing with
// a message also checks that something was thrown. Other exceptions pass through.
QString errorOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}

// The plain rule, step by step, for the streamed search to agree with.
bool literalRule(const QByteArray &file, const QByteArray &needle, bool matchCase)
{
    // Each line gets a CR LF, the last one too even if the file has none there. So "ab" becomes
    // "ab\r\n" and holds "b\r\n".
    QByteArray joined;
    for (const QByteArray &line : splitTextLines(file))
        joined += line + "\r\n";
    if (matchCase)
        return joined.contains(needle);
    // Adds 32 to the bytes A to Z only, as from 41 to 61 in hex. Bytes of accented letters stay as
    // they are, in UTF-8 and in Latin-1 alike.
    const auto fold = [](QByteArray s) {
        for (char &c : s)
            if (c >= 'A' && c <= 'Z')
                c += 32;
        return s;
    };
    return fold(joined).contains(fold(needle));
}

} // namespace

class tst_FolderText : public QObject
{
    Q_OBJECT

private slots:
    void holdsText_data();
    void holdsText();
    void chunkSeams();
    void everyByteFoldsOnlyAtoZ();
    void unreadableFiles_data();
    void unreadableFiles();
    void hugeSparseFile();
    void trustedListing_data();
    void trustedListing();
    void sameFilesAsGrep();
    void replace_data();
    void replace();
    void typedTextInLegacyPages_data();
    void typedTextInLegacyPages();
    void wholeTextEndingInACutCharacter();
    void replaceInPieces_data();
    void replaceInPieces();
    void replaceLetsEventsRun();
    void fileWithNulIsLeftAlone_data();
    void fileWithNulIsLeftAlone();
    void wideTextIsLeftAlone_data();
    void wideTextIsLeftAlone();
    void replaceKeepsModeAndLinks();
    void readOnlyFileIsRefused();
    void killedRunLeavesWholeFile();
    void replacedFileIsDurable();
};

// A replaced file's new content is on the disk before it takes the name, and
// the name before the file counts as done.
void tst_FolderText::replacedFileIsDurable()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    test::writeFile(path, "old text\n");
    test::DurableSteps recorded;
    QVERIFY(foldertext::replaceInFile(path, "old", "new", true));
    QCOMPARE(recorded.steps(), QStringList({"flush file", "rename", "flush folder"}));
    QCOMPARE(test::readFile(path), QByteArray("new text\r\n"));
}

void tst_FolderText::holdsText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("found");
    QTest::newRow("small finds capitals") << QByteArray("<TITLE>x") << QByteArray("title") << false << true;
    QTest::newRow("match case exact") << QByteArray("<TITLE>x") << QByteArray("title") << true << false;
    // É and é differ in their second byte, 89 against A9, and neither is an ASCII letter, so
    // ignoring case does not bring them together.
    QTest::newRow("accented capital is not folded")
        << QByteArray("caf\xc3\xa9") << QByteArray("CAF\xc3\x89") << false << false;
    QTest::newRow("latin-1 accent is not folded")
        << QByteArray("\xe9t\xe9") << QByteArray("\xc9T\xc9") << false << false;
    // The lengths in these rows keep the bytes behind the NUL, which the constructor would
    // otherwise drop.
    QTest::newRow("only after NUL") << QByteArray("abc\0needle", 10) << QByteArray("needle") << true << false;
    QTest::newRow("before NUL") << QByteArray("needle\0abc", 10) << QByteArray("needle") << true << true;
    QTest::newRow("does not span a line end") << QByteArray("ab\ncd") << QByteArray("bc") << true << false;
    // The file's LF is taken as CR LF before comparing, so a find text of two lines needs only the
    // one form.
    QTest::newRow("two lines match any line end")
        << QByteArray("ab\ncd") << QByteArray("b\r\nc") << true << true;
    QTest::newRow("line end at the very end") << QByteArray("ab") << QByteArray("b\r\n") << true << true;
    QTest::newRow("lone CR is a line end") << QByteArray("ab\rcd") << QByteArray("B\r\nC") << false << true;
    // The text ends before its first NUL, so a needle that holds one can never be found, not even
    // in an identical file.
    QTest::newRow("needle with NUL") << QByteArray("a\0b", 3) << QByteArray("a\0b", 3) << true << false;
    QTest::newRow("empty file") << QByteArray() << QByteArray("a") << true << false;
    QTest::newRow("whole file") << QByteArray("abc") << QByteArray("abc") << true << true;
    QTest::newRow("utf-8 text") << QByteArray("gr\xc3\xbc\xc3\x9f") << QByteArray("\xc3\xbc\xc3\x9f") << false
                                << true;
}

void tst_FolderText::holdsText()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, needle);
    QFETCH(bool, matchCase);
    QFETCH(bool, found);
    // The rule is checked against the row first. A failure here points at the row or the rule, one
    // further down at the search itself.
    QCOMPARE(literalRule(file, needle, matchCase), found);
    QCOMPARE(foldertext::textHoldsText(file, needle, matchCase), found);
    QTemporaryDir tmp;
    writeFile(tmp.path() + "/f.txt", file);
    // The same again through a file, so that opening and reading in chunks must give the answer
    // found in memory.
    QCOMPARE(foldertext::fileHoldsText(tmp.path() + "/f.txt", needle, matchCase), found);
}

void tst_FolderText::chunkSeams()
{
    // A match across every possible seam between chunks, and a NUL in a later
    // chunk, for every chunk size up to past the text.
    const QByteArray file = QByteArray("0123456789abcdefXYZ") + QByteArray("\0needle", 7);
    // The file has 26 bytes, so chunks run from 1, with a seam between any two bytes, to 27, where
    // everything fits into one read.
    for (qsizetype chunk = 1; chunk <= file.size() + 1; ++chunk) {
        // In turn: a match as written, a match only with case ignored, and a text that stands only
        // behind the NUL.
        for (const QByteArray &needle : {QByteArray("9abcd"), QByteArray("xyz"), QByteArray("needle")}) {
            qsizetype at = 0;
            int between = 0;
            // Hands out the next bytes, never more than asked for, and returns 0 at the end. "at"
            // starts afresh for each needle.
            const auto read = [&](char *data, qint64 max) {
                const qint64 n = qMin<qint64>(max, file.size() - at);
                memcpy(data, file.constData() + at, size_t(n));
                at += n;
                return n;
            };
            const bool got =
                foldertext::streamHoldsText(read, needle, false, chunk, [&between] { ++between; });
            QVERIFY2(got == (needle != "needle"), qPrintable(QString("chunk %1, %2").arg(chunk).arg(needle)));
            // The callback may run at most once per full chunk: up to 26 times with chunks of 1,
            // and not at all with chunks of 27.
            QVERIFY(between <= file.size() / chunk);
        }
    }
}

void tst_FolderText::everyByteFoldsOnlyAtoZ()
{
    // Each byte in a run long enough for the word-at-a-time folding, looked
    // for as itself and as its other ASCII case.
    for (int b = 1; b < 256; ++b) {
        // These two would break the run into lines. NUL is left out by starting at 1, since it
        // would end the text.
        if (b == '\r' || b == '\n')
            continue;
        const QByteArray file = "x" + QByteArray(20, char(b)) + "y";
        // Flipping this bit swaps the case of a letter, but also turns "@" into a backquote. A
        // fold that worked by the bit alone would wrongly match such pairs.
        const char other = char(b ^ 0x20);
        const bool letter = (b | 0x20) >= 'a' && (b | 0x20) <= 'z';
        // As long as the file's text and fixed by "x" and "y" at its ends, so it can match in one
        // place only, and there only if the changed byte folds.
        const QByteArray needle = "x" + QByteArray(1, other) + QByteArray(19, char(b)) + "y";
        QVERIFY2(foldertext::textHoldsText(file, QByteArray(20, char(b)), false),
                 qPrintable(QString::number(b)));
        // For a space the flipped byte is NUL; like the other bytes that are not letters, it must
        // not match.
        QCOMPARE(foldertext::textHoldsText(file, needle, false), letter && other != 0);
        QCOMPARE(foldertext::textHoldsText(file, needle, false), literalRule(file, needle, false));
    }
}

void tst_FolderText::unreadableFiles_data()
{
    addOddInputRows();
}

void tst_FolderText::unreadableFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir tmp;
    const QString path = oddInput(kind, tmp.path());
    // Whatever the kind of input, searching and replacing must both refuse it, with the same
    // message and the path as given.
    QCOMPARE(errorOf([&] { foldertext::fileHoldsText(path, "x", true); }), "Cannot open file " + path);
    QCOMPARE(errorOf([&] { foldertext::replaceInFile(path, "x", "y", true); }), "Cannot open file " + path);
}

void tst_FolderText::hugeSparseFile()
{
    // 2 GB of holes after a little text: the search reads up to the first NUL only.
    QTemporaryDir tmp;
    const QString path = tmp.path() + "/big.bin";
    writeFile(path, "head text\n");
    // Growing a file with truncate() leaves a hole that reads as zeros. The LL matters: 2 << 30
    // does not fit into a 32-bit int.
    QVERIFY(::truncate(QFile::encodeName(path).constData(), 2LL << 30) == 0);
    QVERIFY(foldertext::fileHoldsText(path, "TEXT", false));
    QVERIFY(!foldertext::fileHoldsText(path, "absent", false));
}

void tst_FolderText::trustedListing_data()
{
    // What a search reads of a name its folder's listing called a plain file,
    // opened without the stat call: the same as a full check reads, also when
    // something else has taken the name since.
    QTest::addColumn<QString>("kind");
    // Either the answer, or the beginning of an error message to which the test adds the path, as
    // that is not known here.
    QTest::addColumn<QString>("expected");
    QTest::newRow("text in the last chunk") << "tail"
                                            << "found";
    QTest::newRow("text across two chunks") << "seam"
                                            << "found";
    QTest::newRow("text after a NUL in a later chunk") << "nul"
                                                       << "absent";
    QTest::newRow("empty") << "empty"
                           << "absent";
    QTest::newRow("now a link to a file") << "link"
                                          << "found";
    // Opening a pipe for reading normally waits until someone writes to it, so a search that did
    // not refuse it could hang.
    QTest::newRow("now a link to a pipe") << "link to pipe"
                                          << "Cannot open file ";
    QTest::newRow("now a folder") << "folder"
                                  << "Cannot open file ";
}

// Puts something under the name, then searches it through the folder's descriptor with the flag
// that calls it a plain file, even where that is no longer so.
void tst_FolderText::trustedListing()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    const QByteArray name = "f.txt";
    constexpr qsizetype Chunk = 64 * 1024; // the first read of a file of unknown size
    // The tail starts 100 bytes into the fourth chunk. In the seam case "needle" starts three
    // bytes before the first chunk's end, so each side has half of it. The NUL case has both NUL
    // and needle in the second chunk.
    if (kind == "tail")
        writeFile(dir + "/f.txt", QByteArray(3 * Chunk + 100, 'x') + "needle");
    else if (kind == "seam")
        writeFile(dir + "/f.txt", QByteArray(Chunk - 3, 'x') + "needle" + QByteArray(Chunk, 'y'));
    else if (kind == "nul")
        writeFile(dir + "/f.txt", QByteArray(Chunk + 5, 'x') + QByteArray("\0needle", 7));
    else if (kind == "empty")
        writeFile(dir + "/f.txt", QByteArray());
    else if (kind == "link" || kind == "link to pipe") {
        const QString target = kind == "link" ? dir + "/target.txt" : oddInput("fifo", dir);
        if (kind == "link")
            writeFile(target, "a needle");
        QVERIFY(QFile::link(target, dir + "/f.txt"));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir).mkdir("f.txt"));
    }
    // The name is opened relative to this descriptor, so it has to stay open until the search is
    // done.
    const int folder = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    // The last value is true for each kind, also for the link and the folder: that is the outdated
    // listing being tested.
    const FileAt at{folder, name, dir + "/f.txt", true};
    QString got;
    // The message is kept as the result instead of leaving the function, so the descriptor is
    // closed in the error cases too.
    try {
        got = foldertext::fileHoldsText(at, "needle", true) ? "found" : "absent";
    } catch (const Error &e) {
        got = e.message();
    }
    ::close(folder);
    QCOMPARE(got, expected == "Cannot open file " ? expected + at.path : expected);
}

void tst_FolderText::sameFilesAsGrep()
{
    const QString grep = QStandardPaths::findExecutable("grep");
    if (grep.isEmpty())
        QSKIP("grep is not installed");
    // A tree of small text files without NUL bytes, the needle in some of
    // them, split over line ends in others, in varied case and across lines.
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/tree";
    QRandomGenerator random(20261215);
    // Neighbouring pieces can join into a match, as "n" and "eedle" do, while the pieces with a
    // break inside must not match by themselves.
    const QByteArrayList pieces = {"needle", "NeEdLe", "nee\ndle", "nee\r\ndle", "needl", "\r", "\n",
                                   "\r\n",   "x",      "\xc3\xa9", "eedle",      " ",     "n"};
    for (int i = 0; i < 120; ++i) {
        QByteArray text;
        const int count = random.bounded(12);
        for (int j = 0; j < count; ++j)
            text += pieces.at(random.bounded(pieces.size()));
        // Adding i to the length shifts the pieces by ten bytes from one such file to the next, so
        // they do not all lie alike in the last read.
        if (i % 10 == 0) // several reads long, with the pieces at the end
            text.prepend(QByteArray(150 * 1024 + i, 'z'));
        writeFile(QString("%1/d%2/s%3/f%4.txt").arg(root).arg(i % 3).arg(i % 2).arg(i), text);
    }
    writeFile(root + "/.hidden/f.txt", "needle"); // neither of us enters hidden folders
    QDir(root).mkpath("empty");

    for (const bool matchCase : {true, false}) {
        TTreeScanner scan;
        scan.InitialDirectory = root;
        scan.FileMask = "*.*";
        QStringList ours;
        // Called during StartScan() for each file found. The file is searched right there, through
        // the scanner's own FoundAt().
        scan.OnFileFound = [&ours, matchCase](TTreeScanner &s) {
            if (foldertext::fileHoldsText(s.FoundAt(), "needle", matchCase))
                ours << s.FileFound();
        };
        scan.StartScan();

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // In the C locale grep's -i folds ASCII letters only, which is the rule our search
        // follows.
        env.insert("LC_ALL", "C");
        run.setProcessEnvironment(env);
        // The options read: through all folders, names only, fixed text, and with "i" case
        // ignored. The root is given in full, so the names can be compared as they come.
        run.start(grep, {matchCase ? "-rlF" : "-rliF", "--exclude-dir=.*", "needle", root});
        QVERIFY(run.waitForFinished(30000));
        QStringList theirs;
        for (const QByteArray &line : run.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                theirs << QString::fromUtf8(line);
        // The two walks may visit the folders in different orders; only the set of files matters.
        ours.sort();
        theirs.sort();
        // Two empty lists would be equal too, for instance if grep had failed to run.
        QVERIFY(!theirs.isEmpty());
        QCOMPARE(ours, theirs);
    }
}

void tst_FolderText::replace_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("find");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("no occurrence still gets CR LF")
        << QByteArray("a\nb") << QByteArray("zz") << QByteArray("y") << true << QByteArray("a\r\nb\r\n");
    QTest::newRow("two lines over LF ends") << QByteArray("one\ntwo\nthree\n") << QByteArray("one\r\ntwo")
                                            << QByteArray("1") << true << QByteArray("1\r\nthree\r\n");
    QTest::newRow("replacement holding the find text")
        << QByteArray("aa") << QByteArray("a") << QByteArray("aa") << true << QByteArray("aaaa\r\n");
    QTest::newRow("case ignored") << QByteArray("Hello hello") << QByteArray("HELLO") << QByteArray("x")
                                  << false << QByteArray("x x\r\n");
    QTest::newRow("case kept") << QByteArray("Hello hello") << QByteArray("HELLO") << QByteArray("x") << true
                               << QByteArray("Hello hello\r\n");
    QTest::newRow("replacement with a line break")
        << QByteArray("a-b") << QByteArray("-") << QByteArray("\n") << true << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty file stays empty")
        << QByteArray() << QByteArray("a") << QByteArray("b") << true << QByteArray();
    // Typed text in a legacy page: in the bytes of its code page.
    QTest::newRow("Windows-1252 page")
        << QByteArray("caf\xE9 cr\xE8me\n") << QByteArray("café") << QByteArray("thé €") << true
        << QByteArray("th\xE9 \x80 cr\xE8me\r\n");
    QTest::newRow("Windows-1251 page, declared")
        << QByteArray("<meta charset=windows-1251>\xCF\xF0\xE8\xE2\xE5\xF2\n") << QByteArray("Привет")
        << QByteArray("Ok") << true << QByteArray("<meta charset=windows-1251>Ok\r\n");
    QTest::newRow("replacement the code page lacks: left alone")
        << QByteArray("caf\xE9\n") << QByteArray("café") << QByteArray("Ж") << true
        << QByteArray("caf\xE9\n");
    QTest::newRow("UTF-8 page stays UTF-8") << QByteArray("caf\xC3\xA9\n") << QByteArray("café")
                                            << QByteArray("thé") << true << QByteArray("th\xC3\xA9\r\n");
}

// Text typed for Find In Files is looked for as a legacy page shows it, in
// the code page its first chunk tells; elsewhere as UTF-8.
void tst_FolderText::typedTextInLegacyPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("holds");
    QTest::newRow("Windows-1252, undeclared") << "cp1252-undeclared"
                                              << "naïve “quoted” €5" << true;
    QTest::newRow("Windows-1252, its holes") << "cp1252-holes"
                                             << "ÿ and ž" << true;
    QTest::newRow("Windows-1251, declared") << "cp1251-declared"
                                            << "Ёлка №5" << true;
    QTest::newRow("KOI8-R, declared") << "koi8-r-declared"
                                      << "булок" << true;
    QTest::newRow("ISO-8859-15, declared") << "iso-8859-15-declared"
                                           << "10 € - Šárka" << true;
    QTest::newRow("absent") << "cp1251-declared"
                            << "Ёлки" << false;
    QTest::newRow("a character the page lacks") << "cp1252-undeclared"
                                                << "Привет" << false;
    QTest::newRow("the UTF-8 bytes are not the text") << "cp1252-undeclared"
                                                      << "Ã©" << false;
}

void tst_FolderText::typedTextInLegacyPages()
{
    QFETCH(QString, page);
    QFETCH(QString, typed);
    QFETCH(bool, holds);
    const QString path = QStringLiteral(CORVANE_TEST_DATA "/legacy/") + page + ".bytes";
    QCOMPARE(foldertext::fileHoldsText(path, typed.toUtf8(), true), holds);
    // Read a few bytes at a time: only the first chunk tells the code page.
    const QByteArray bytes = readFile(path);
    QCOMPARE(foldertext::streamHoldsText(foldertext::readerOf(bytes), typed.toUtf8(), true, 64), holds);
}

// Read whole, nothing follows the text: a lead byte at its end makes it no
// UTF-8, so it is a legacy page, which has no byte for U+02BF.
void tst_FolderText::wholeTextEndingInACutCharacter()
{
    const QByteArray page("A\xca\xbf A \xca");
    QVERIFY(!foldertext::textHoldsText(page, "\xca\xbf", true));
    QVERIFY(foldertext::textHoldsText(page.chopped(1), "\xca\xbf", true));
}

void tst_FolderText::replace()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, find);
    QFETCH(QByteArray, replacement);
    QFETCH(bool, matchCase);
    QFETCH(QByteArray, result);
    QTemporaryDir tmp;
    const QString path = tmp.path() + "/page.htm";
    writeFile(path, file);
    foldertext::replaceInFile(path, find, replacement, matchCase);
    QCOMPARE(readFile(path), result);
    // Hidden files are listed too, so a temporary file left beside the page would show up.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.htm"});
}

void tst_FolderText::replaceInPieces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("find");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<bool>("matchCase");
    // A seam may fall between the CR and the LF of one line end, which must not then count as two.
    QTest::newRow("line ends of every kind")
        << QByteArray("a\r\nb\rc\nd\r\r\n\n") << QByteArray("b\r\nc") << QByteArray("X") << true;
    // "bab" stands at 1, 3 and 5 in the first line, but taken from the left the one at 3 overlaps
    // the first. Starting afresh at a seam could wrongly pick it.
    QTest::newRow("matches meeting at seams")
        << QByteArray("abababab\nabab") << QByteArray("bab") << QByteArray("-") << true;
    QTest::newRow("last line without its end")
        << QByteArray("one\ntwo") << QByteArray("two") << QByteArray("2") << true;
    // Replacing leaves a bare "x", and writing it as a line puts the CR LF back. The end must not
    // get lost or doubled.
    QTest::newRow("final line end replaced away")
        << QByteArray("x\r\n") << QByteArray("\r\n") << QByteArray("") << true;
    QTest::newRow("replacement with lone breaks")
        << QByteArray("a-b-c") << QByteArray("-") << QByteArray("\r|\n") << true;
    // Letters whose other case is longer or shorter in UTF-8.
    QTest::newRow("utf-8 case of other lengths")
        << QByteArray("\xc4\xb1 I \xc3\xa9t\xc3\xa9 \xc3\x89T\xc3\x89") << QByteArray("I")
        << QByteArray("[i]") << false;
    // With small pieces a seam falls between the two bytes of é, so half a character must be held
    // back until the rest is there.
    QTest::newRow("utf-8 word over seams") << QByteArray("caf\xc3\xa9 CAF\xc3\x89\ncaf\xc3\xa9")
                                           << QByteArray("caf\xc3\xa9") << QByteArray("tea") << false;
    // The find text can match only from the second word on, and only if C9 is taken for E9 and 9A
    // for 8A, which are pairs of case in Windows-1252.
    QTest::newRow("windows-1252 case")
        << QByteArray("caf\xe9 CAF\xc9 \x9a\x8a") << QByteArray("CAF\xe9 \x8a") << QByteArray("x") << false;
}

void tst_FolderText::replaceInPieces()
{
    // Worked through a piece at a time, as a file of any size is, the result
    // is the plain rule's, whatever the pieces' size.
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, find);
    QFETCH(QByteArray, replacement);
    QFETCH(bool, matchCase);
    const int flags = rfReplaceAll | (matchCase ? 0 : rfIgnoreCase);
    // The inner split and join give the text CR LF ends, so a find text with CR LF can match. The
    // outer pair does the same for breaks that the replacement brought in.
    const QByteArray expected = joinTextLines(
        splitTextLines(ReplaceString(joinTextLines(splitTextLines(text)), find, replacement, flags)));
    // From a seam after each byte up to a piece that takes the whole text at once.
    for (qsizetype chunk = 1; chunk <= text.size() + 1; ++chunk)
        QVERIFY2(foldertext::replaceInText(text, find, replacement, matchCase, chunk) == expected,
                 qPrintable(QString("pieces of %1").arg(chunk)));
}

void tst_FolderText::replaceLetsEventsRun()
{
    // A big file is worked through a chunk at a time, with the window's
    // events let in between; its lines still come out whole.
    QTemporaryDir tmp;
    const QString path = tmp.path() + "/big.txt";
    writeFile(path, QByteArray("an old line\n").repeated(400000)); // 4.8 MB
    int between = 0;
    // True says that the file was rewritten; a file left alone because of a NUL gives false.
    QVERIFY(foldertext::replaceInFile(path, "old", "new", false, [&between] { ++between; }));
    QVERIFY(between >= 4);
    QCOMPARE(readFile(path), QByteArray("an new line\r\n").repeated(400000));
}

void tst_FolderText::fileWithNulIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("matchCase");
    // The first NUL comes after eight bytes and "old" after that. The line ends before it would
    // change if the file were rewritten as text.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR old", 21);
    QTest::newRow("picture, case kept") << png << true;
    QTest::newRow("picture, case ignored") << png << false;
    // The NUL far past the first chunk: nothing may have been written by then.
    QTest::newRow("NUL after megabytes of text")
        << QByteArray("old\nline\r").repeated(1 << 19) + QByteArray("\0tail", 5) << true;
}

void tst_FolderText::fileWithNulIsLeftAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, matchCase);
    QTemporaryDir tmp;
    const QString path = tmp.path() + "/file.bin";
    writeFile(path, bytes);
    // Set back by days so that a rewrite shows in the file's time, however soon after its creation
    // it happens.
    const QDateTime written = QDateTime::currentDateTime().addDays(-3);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    // A new file renamed over this name could have the same bytes and time, but not the same
    // identity.
    const auto inode = fileIdentity(path);

    QVERIFY(!foldertext::replaceInFile(path, "old", "new", matchCase));
    QCOMPARE(readFile(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), written);
    QCOMPARE(fileIdentity(path), inode);
    // No temporary file may be left either, even if one was begun before the NUL was reached.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file.bin"});
    // Find still lists it for text before the NUL, and only for that.
    QCOMPARE(foldertext::fileHoldsText(path, "old", matchCase),
             bytes.first(bytes.indexOf('\0')).contains("old"));
}

// A file with a UTF-16 or UTF-32 mark is text in that encoding: the byte
// rule would cut its units at bytes that look like line breaks and add
// single bytes to it, so it is left as it is, NUL or not.
void tst_FolderText::wideTextIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("matchCase");
    // Units 0A4E and 0D4E hold the bytes of LF and CR, and none a NUL.
    QTest::newRow("UTF-16LE, units with line-break bytes")
        << QByteArray("\xFF\xFE\x4E\x0A\x4E\x0D\x2D\x4Eold") << true;
    QTest::newRow("UTF-16LE, case ignored") << QByteArray("\xFF\xFE\x2D\x4E\x87\x65old") << false;
    QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF\x4E\x2Dold") << true;
    QTest::newRow("UTF-32LE") << QByteArray("\xFF\xFE\0\0o\0\0\0l\0\0\0d\0\0\0", 16) << true;
    QTest::newRow("mark only") << QByteArray("\xFE\xFF") << true;
}

void tst_FolderText::wideTextIsLeftAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, matchCase);
    QTemporaryDir tmp;
    const QString path = tmp.path() + "/wide.txt";
    writeFile(path, bytes);
    const auto inode = fileIdentity(path);
    QVERIFY(!foldertext::replaceInFile(path, "old", "new", matchCase));
    QCOMPARE(readFile(path), bytes);
    QCOMPARE(fileIdentity(path), inode);
}

void tst_FolderText::replaceKeepsModeAndLinks()
{
    QTemporaryDir tmp;
    const QString target = tmp.path() + "/target.txt";
    const QString link = tmp.path() + "/link.txt";
    writeFile(target, "old");
    // Owner 7, group 4 and others 0: the 0740 expected at the end, with an execute bit that a
    // newly made file would not normally have.
    QVERIFY(QFile::setPermissions(target,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup));
    QVERIFY(QFile::link(target, link));
    foldertext::replaceInFile(link, "old", "new", true);
    // A rename onto the link's own name would have put a plain file in its place and left the
    // target old.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFile(target), "new\r\n");
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
    // The mask drops the file type, which st_mode also holds, and keeps the permission bits.
    QCOMPARE(st.st_mode & 07777, mode_t(0740));
}

void tst_FolderText::readOnlyFileIsRefused()
{
    QTemporaryDir tmp; // the folder itself is writable
    const QString path = tmp.path() + "/locked.txt";
    writeFile(path, "old\n");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QCOMPARE(errorOf([&] { foldertext::replaceInFile(path, "old", "new", true); }),
             "Cannot create file " + path + ": Permission denied");
    QCOMPARE(readFile(path), "old\n");
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"locked.txt"});
}

void tst_FolderText::killedRunLeavesWholeFile()
{
    // A run killed while it writes leaves either the old file or the new one,
    // never a mix: the new text goes to a file beside it that is renamed.
    QTemporaryDir tmp;
    const QString path = tmp.path() + "/big.txt";
    // 18 bytes times 4,194,304 lines. Old and new text are equally long and already end their
    // lines in CR LF, so the size could not betray a mix; the whole content is compared.
    const QByteArray before = QByteArray("old line of text\r\n").repeated(4 << 20); // 72 MiB
    const QByteArray after = QByteArray("new line of text\r\n").repeated(4 << 20);
    writeFile(path, before);
    // The kill may come before, during or after the writing, depending on the machine, which is
    // why both contents are accepted below.
    for (const int delayMs : {5, 40, 150}) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child must leave through _exit() on each path. Returning would carry on the test in
        // a second process and run the destructor of "tmp", which deletes the folder the parent
        // still uses.
        if (child == 0) {
            try {
                foldertext::replaceInFile(path, "old", "new", true);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        // If the child has already finished, its process id stays taken until waitpid(), so the
        // signal cannot hit another process.
        QTest::qSleep(delayMs);
        ::kill(child, SIGKILL);
        // Waiting comes before reading, so the child can no longer change the file. The status is
        // not checked, as a kill and a normal end are both fine.
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        const QByteArray now = readFile(path);
        QVERIFY2(now == before || now == after, qPrintable(QString("killed after %1 ms").arg(delayMs)));
        // Each round starts from the old text again. Files left by earlier kills stay in the
        // folder, so the check below may meet several.
        writeFile(path, before);
        // What a kill leaves beside it is hidden and named as ours.
        for (const QString &name : QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(name == "big.txt" || name.startsWith(TemporaryFilePrefix), qPrintable(name));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_FolderText)
#include "tst_FolderText.moc"
