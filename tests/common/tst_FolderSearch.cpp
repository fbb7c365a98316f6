// SPDX-License-Identifier: GPL-3.0-or-later
// Find In Files' per-file search: plain texts and patterns, and the lines
// that hold matches; checked against ripgrep on a generated tree.
#include "common/Errors.h"
#include "common/FolderSearch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <set>

using namespace corvane;

namespace {

// "line:column-line:column", with "xN" when the line holds N matches.
QString describe(const FileMatches &found)
{
    // Lines and columns count from 0, and columns count bytes, so "é" in UTF-8 takes two. The
    // range is that of the line's first match. No lines give an empty string, which the tables use
    // for "no match".
    QStringList out;
    for (const LineMatch &line : found.lines) {
        QString row = QStringLiteral("%1:%2-%3:%4")
                          .arg(line.start.line)
                          .arg(line.start.column)
                          .arg(line.end.line)
                          .arg(line.end.column);
        if (line.count > 1)
            row += QStringLiteral("x%1").arg(line.count);
        out << row;
    }
    return out.join(u' ');
}

} // namespace

// Many rows here are checked twice, in one piece and in small ones, or with lines and without. The
// answers must agree, since neither the piece size nor the wish for lines may change what matches.
class tst_FolderSearch : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void longLineIsCutAroundTheMatch();
    void linesAcrossPieces();
    void smallPieces_data();
    void smallPieces();
    void seamsAsIfWhole_data();
    void seamsAsIfWhole();
    void linesKeptAreBounded();
    void badPatternAndMatchLimit();
    void sameAsRipgrep_data();
    void sameAsRipgrep();
};

// The utf8 column says how the text should have been read. It is compared only in rows with a
// match.
void tst_FolderSearch::lines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("utf8");

    QTest::newRow("plain, case ignored, two on a line")
        << QByteArray("Cat\r\ncat dog CAT\n") << "cat" << false << false << "0:0-0:3 1:0-1:3x2" << true;
    QTest::newRow("plain, case kept")
        << QByteArray("Cat\r\ncat dog CAT\n") << "CAT" << true << false << "1:8-1:11" << true;
    // The first word begins with a capital "É", which plain search does not fold, so it is passed
    // over. It and the space take 6 bytes, and the second word runs from 6 to 11.
    QTest::newRow("plain, only A to Z folded") << QByteArray("\xc3\x89t\xc3\xa9 \xc3\xa9t\xc3\xa9")
                                               << "\u00e9t\u00e9" << false << false << "0:6-0:11" << true;
    QTest::newRow("plain text across lines, any line ends")
        << QByteArray("ab\ncd\rab\r\ncd") << "b\r\ncd" << false << false << "0:1-1:2 2:1-3:2" << true;
    QTest::newRow("pattern, lone CR, LF and CR LF end lines")
        << QByteArray("a1\rb22\nc\r\nd333") << "\\d+" << true << true << "0:1-0:2 1:1-1:3 3:1-3:4" << true;
    // A match over two lines is one entry, listed under the line where it starts.
    QTest::newRow("pattern across a line break")
        << QByteArray("x\ny\r\nx\r\ny") << "x\\Ry" << true << true << "0:0-1:1 2:0-3:1" << true;
    QTest::newRow("empty matches at line starts")
        << QByteArray("a\nb") << "^" << true << true << "0:0-0:0 1:0-1:0" << true;
    // Unlike plain search, a pattern folds letters beyond A to Z, so "été" finds "ÉTÉ", five bytes
    // long.
    QTest::newRow("pattern, case ignored by Unicode")
        << QByteArray("\xc3\x89T\xc3\x89") << "\u00e9t\u00e9" << false << true << "0:0-0:5" << true;
    // Here "é" is the single byte 0xE9, so the match ends at column 7; in UTF-8 it would be 8.
    QTest::newRow("Windows-1252 text, the pattern's letters in its code")
        << QByteArray("un caf\xe9\n") << "caf\u00e9" << true << true << "0:3-0:7" << false;
    // The length is given so that the array keeps the bytes after the NUL. The third "abc" stands
    // there and must not be reported, while the two before it are.
    QTest::newRow("the text stops at the first NUL")
        << QByteArray("abc\nabc\0abc\n", 12) << "abc" << true << false << "0:0-0:3 1:0-1:3" << true;
    QTest::newRow("same with a pattern")
        << QByteArray("abc\nabc\0abc\n", 12) << "b" << true << true << "0:1-0:2 1:1-1:2" << true;
    QTest::newRow("nothing") << QByteArray("abc") << "x" << false << true << "" << true;
    // A pattern's plain beginning is looked for first: never where it may be missing.
    QTest::newRow("optional last letter of a beginning")
        << QByteArray("xac") << "ab?c" << true << true << "0:1-0:3" << true;
    // "c*" may match nothing, so only "ab" is sure to begin a match. Looking for "abc" first would
    // miss this text.
    QTest::newRow("repeated last letter of a beginning")
        << QByteArray("ab") << "abc*" << true << true << "0:0-0:2" << true;
    // The alternatives share no beginning. A first look for "ab" would pass over "xy".
    QTest::newRow("alternatives") << QByteArray("xy") << "ab|xy" << true << true << "0:0-0:2" << true;
    QTest::newRow("a beginning, case ignored")
        << QByteArray("x ABC") << "abc\\b" << false << true << "0:2-0:5" << true;
    // The Kelvin sign folds to "k" but is three other bytes in UTF-8, so looking for "k" or "K"
    // first would miss it. The literal is in two parts because the "e" would otherwise be read as
    // another hex digit.
    QTest::newRow("Kelvin sign for k, case ignored") << QByteArray("\xe2\x84\xaa"
                                                                   "ey")
                                                     << "key" << false << true << "0:0-0:5" << true;
}

void tst_FolderSearch::lines()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, find);
    QFETCH(bool, matchCase);
    QFETCH(bool, regex);
    QFETCH(QString, expected);
    QFETCH(bool, utf8);

    // The braces hold the text to find, whether case matters, whether it is a pattern, and whether
    // the matching lines are wanted. A fifth value, used further down, sets the piece size.
    const FileMatches found = FolderSearch({find, matchCase, regex, true}).searchText(text);
    QCOMPARE(describe(found), expected);
    QCOMPARE(found.holds, !expected.isEmpty());
    if (found.holds)
        QCOMPARE(found.utf8, utf8);
    // Without lines only the answer: the same one.
    QCOMPARE(FolderSearch({find, matchCase, regex, false}).searchText(text).holds, found.holds);
}

void tst_FolderSearch::longLineIsCutAroundTheMatch()
{
    const QByteArray text = QByteArray(5000, 'a') + "\xc3\xa9needle" + QByteArray(5000, 'b') + "\r\nnext";
    const FileMatches found = FolderSearch({QStringLiteral("needle"), false, false, true}).searchText(text);
    QCOMPARE(found.lines.size(), size_t(1));
    const LineMatch &line = found.lines.front();
    // The column belongs to the whole line: 5000 letters and the two bytes of "é". The marks
    // checked below count from the start of the cut text instead.
    QCOMPARE(line.start.column, 5002);
    QVERIFY(line.text.size() <= FolderSearch::LineTextLimit);
    QCOMPARE(line.text.mid(line.markStart, line.markEnd - line.markStart), QByteArray("needle"));
    QVERIFY(QString::fromUtf8(line.text).toUtf8() == line.text); // not cut inside a character
    QVERIFY(!line.text.contains('\r'));
}

// A file bigger than one piece: line numbers go on across the seams.
void tst_FolderSearch::linesAcrossPieces()
{
    // Numbered lines with LF, CR LF and lone CR ends, and now and then a line
    // of its own between them.
    QByteArray text;
    text.reserve(20 << 20);
    qint64 line = 0;
    std::map<int, qint64> lineOf;
    // Goes on for a megabyte past the first piece, so that the second is sure to hold many
    // numbers.
    for (int i = 0; text.size() <= FolderSearch::PieceSize + (1 << 20); ++i) {
        lineOf[i] = line++;
        text += QByteArray::number(i).rightJustified(8, '0');
        // A lone CR stays alone because the next byte is a digit or an "x". Were it an LF, the two
        // would be one line end and the line count would be off.
        text += i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r\n" : "\r";
        if (i % 7 == 0) {
            text += "x\n";
            ++line;
        }
    }
    const int last = int(lineOf.size()) - 1;
    // A thousand numbered lines with the "x" lines among them take less than 10000 bytes, so this
    // one lies well within the last megabyte.
    const int middle = last - 1000; // in the second piece
    // The plain text with case ignored is read from a copy of each piece.
    for (const auto &[regex, matchCase] :
         {std::pair(false, true), std::pair(false, false), std::pair(true, true)}) {
        // With eight digits each number occurs once, so the plain search finds one line. The
        // pattern names two numbers and takes the line end too, which brings a line break into
        // each match.
        const QString find = regex ? QStringLiteral("^0*(%1|%2)\\R").arg(middle).arg(last)
                                   : QString::number(middle).rightJustified(8, u'0');
        const FileMatches found = FolderSearch({find, matchCase, regex, true}).searchText(text);
        QStringList at;
        for (const LineMatch &match : found.lines)
            at << QString::number(match.start.line);
        QStringList expected{QString::number(lineOf[middle])};
        if (regex)
            expected << QString::number(lineOf[last]);
        QCOMPARE(at, expected);
    }
}

// Pieces of two bytes: every line a piece of its own, or more.
void tst_FolderSearch::smallPieces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QString>("expected");

    // Each line start may lie at the end of one piece and the start of the next, and must still be
    // found once.
    QTest::newRow("^ once per line") << QByteArray("a\nb\r\nc") << "^" << true << "0:0-0:0 1:0-1:0 2:0-2:0";
    QTest::newRow("$ only at line ends") << QByteArray("ab\ncd") << "$" << true << "0:2-0:2 1:2-1:2";
    QTest::newRow("empty matches not twice at a seam")
        << QByteArray("ab\ncd") << "x*" << true << "0:0-0:0x3 1:0-1:0x3";
    QTest::newRow("pieces without a pattern's beginning still count their lines")
        << QByteArray("ab\ncd\nzzq") << "zq" << true << "2:1-2:3";
    QTest::newRow("no line start after the last line end")
        << QByteArray("ab\n\ncd\n") << "^" << true << "0:0-0:0 1:0-1:0 2:0-2:0";
    // The line is longer than the piece size of two bytes, yet the match of four bytes inside it
    // is found.
    QTest::newRow("a long line read whole") << QByteArray("abcdefg\nx") << "cdef" << false << "0:2-0:6";
}

void tst_FolderSearch::smallPieces()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, find);
    QFETCH(bool, regex);
    QFETCH(QString, expected);
    QCOMPARE(describe(FolderSearch({find, true, regex, true, 2}).searchText(text)), expected);
}

// Pieces of a few bytes: a pattern matches as in the whole text, whatever
// it looks at before, after or across a seam.
void tst_FolderSearch::seamsAsIfWhole_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<int>("piece");
    QTest::addColumn<QString>("expected");

    // The second line begins in a later piece. \A must not hold there, though it may be the first
    // byte of what is being searched.
    QTest::newRow("\\A at the text's start only")
        << QByteArray("<!DOCTYPE a>\n<!DOCTYPE b>") << "\\A<!DOCTYPE" << true << 4 << "0:0-0:9";
    // Only the line end after "c" is directly followed by another, so "$" holds after it. The ends
    // after "a" and "b" might look the same if a piece stopped right behind them.
    QTest::newRow("\\n$ before a blank line only")
        << QByteArray("a\nb\nc\n\nd") << "\\n$" << true << 2 << "2:1-3:0";
    QTest::newRow("\\z at the end only") << QByteArray("a\nb\nc") << "\\z" << true << 2 << "2:1-2:1";
    QTest::newRow("a match across seams")
        << QByteArray("ab\ncd\nef") << "b\\Rcd\\Re" << true << 2 << "0:1-2:1";
    QTest::newRow("a match held over many pieces") << QByteArray("a\n") + QByteArray("x\n").repeated(30) + "z"
                                                   << "a[\\s\\S]*z" << true << 2 << "0:0-31:1";
    QTest::newRow("lookbehind across a seam")
        << QByteArray("ab\ncd\nxd") << "(?<=b\\n)c|(?<!\\n)d" << true << 2 << "1:0-1:1x2 2:1-2:2";
    // The second "b" might still become "b", a line break and "z", which the next line decides.
    // Both matches must end up in one entry with count 2, not in two entries for the same line.
    QTest::newRow("a line with matches before and after a held one")
        << QByteArray("ab ab\nxy\n") << "b|b\\Rz" << true << 2 << "0:1-0:2x2";
    // After an empty match, one that is not empty may start there, as in
    // the editor and Python's re.
    QTest::newRow("a match right after an empty one")
        << QByteArray("ab\nxb") << "x*|b" << true << 2 << "0:0-0:0x4 1:0-1:1x4";
    QTest::newRow("a lazy match after its empty one")
        << QByteArray("aa\naa") << "a??" << true << 2 << "0:0-0:0x5 1:0-1:0x5";
    // Found by the folder_search fuzz target.
    QTest::newRow("$ at a piece's end") << QByteArray("\r\r\x17RRDDDDDDD\r") << "\r\r$" << false << 12 << "";
    // Taken alone, the piece with "zzzz" ends in a line end, and \Z would hold before it. Only the
    // end of the whole text counts.
    QTest::newRow("\\Z before a piece's last line end")
        << QByteArray("zzzz\nb") << "\\Z" << true << 3 << "1:1-1:1";
}

void tst_FolderSearch::seamsAsIfWhole()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, find);
    QFETCH(bool, matchCase);
    QFETCH(int, piece);
    QFETCH(QString, expected);
    // The search without a piece size comes first, so a wrong expectation shows here before the
    // seams come into it.
    QCOMPARE(describe(FolderSearch({find, true, true, true}).searchText(text)), expected);
    QCOMPARE(describe(FolderSearch({find, matchCase, true, true, piece}).searchText(text)), expected);
}

// A file where every line matches keeps LinesPerFile of them and counts the
// rest; all the files of one search keep LinesPerRun.
void tst_FolderSearch::linesKeptAreBounded()
{
    // One object serves all the calls below, as the lines kept are added up over its searches. A
    // new object for each call would start that sum again.
    const FolderSearch search({QStringLiteral("x"), true, false, true});
    const FileMatches one = search.searchText(QByteArray("x x\n").repeated(FolderSearch::LinesPerFile + 5));
    QCOMPARE(qsizetype(one.lines.size()), FolderSearch::LinesPerFile);
    QCOMPARE(one.lines.back().count, 2);
    // The five lines beyond the limit are not kept but are still counted.
    QCOMPARE(one.moreLines, 5);
    const QByteArray full = QByteArray("x\n").repeated(FolderSearch::LinesPerFile);
    qint64 kept = qint64(one.lines.size());
    while (kept < FolderSearch::LinesPerRun)
        kept += qint64(search.searchText(full).lines.size());
    QCOMPARE(kept, FolderSearch::LinesPerRun);
    // With the run's limit used up, the file is still reported as a match. None of its lines are
    // kept, and all of them appear in the count of further lines.
    const FileMatches late = search.searchText(full);
    QVERIFY(late.holds);
    QVERIFY(late.lines.empty());
    QCOMPARE(late.moreLines, FolderSearch::LinesPerFile);
}

void tst_FolderSearch::badPatternAndMatchLimit()
{
    // The unclosed bracket is refused when the search is made, before there is a text to look
    // through.
    QVERIFY_THROWS_EXCEPTION(Error, FolderSearch({QStringLiteral("a(b"), false, true, false}));
    const FolderSearch catastrophic({QStringLiteral("(a+)+$"), false, true, true});
    // Forty letters can be split between the two "+" in more ways than the match limit allows. The
    // search must end with an error rather than say that nothing matched.
    QVERIFY_THROWS_EXCEPTION(Error, catastrophic.searchText(QByteArray(40, 'a') + "b"));
}

// A generated tree searched by us and by ripgrep: the same files, and the
// same lines (ripgrep counts lines from 1).
void tst_FolderSearch::sameAsRipgrep_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QStringList>("rgOptions");

    // Must find "zq_ABC_1f00d" but not "zq_ABC_1F", so a search that ignored case by mistake would
    // differ from ripgrep. The options repeat in ripgrep's terms what the two flags say: -F for
    // plain text, -i for case ignored.
    QTest::newRow("fixed string") << "zq_ABC_1f" << true << false << QStringList{"-F"};
    QTest::newRow("pattern") << "zq_[A-Z]+_[0-9a-f]{5}" << true << true << QStringList{};
    QTest::newRow("case ignored") << "Zq_abc" << false << false << QStringList{"-F", "-i"};
    QTest::newRow("pattern, case ignored") << "zq_(abc|de)_\\d" << false << true << QStringList{"-i"};
}

void tst_FolderSearch::sameAsRipgrep()
{
    QFETCH(QString, find);
    QFETCH(bool, matchCase);
    QFETCH(bool, regex);
    QFETCH(QStringList, rgOptions);

    const QString rg = QStandardPaths::findExecutable(QStringLiteral("rg"));
    if (rg.isEmpty())
        QSKIP("ripgrep is not installed (tools/install-deps --test installs it)");

    QTemporaryDir dir;
    // The fixed seed gives the same files on each run, so a difference can be looked at again.
    QRandomGenerator random(20261216);
    const char *const words[] = {"zq_ABC_1f00d", "zq_abc_1", "ZQ_DE_7",  "zq_XY_0a1b2c",
                                 "plain",        "text",     "zq_",      "<p>",
                                 "caf\xc3\xa9",  "zq_de_9",  "zq_ABC_1F"};
    for (int f = 0; f < 120; ++f) {
        QByteArray bytes;
        const int lineCount = int(random.bounded(1, 60));
        for (int l = 0; l < lineCount; ++l) {
            const int n = int(random.bounded(0, 8));
            for (int w = 0; w < n; ++w)
                bytes += QByteArray(words[random.bounded(int(std::size(words)))]) + ' ';
            // No lone CR here: ripgrep ends lines at LF alone, and its line numbers would no
            // longer be ours.
            bytes += random.bounded(2) ? "\r\n" : "\n";
        }
        QFile file(dir.filePath(QStringLiteral("f%1.txt").arg(f)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // ripgrep may report files in any order, so both sides are gathered by name and sorted before
    // they are compared.
    std::map<QString, std::set<qint64>> ours;
    const FolderSearch search({find, matchCase, regex, true});
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files)) {
        const FileMatches found = search.search(FileAt::fromPath(dir.filePath(name)));
        // ripgrep prints nothing for a file without matches. Leaving here keeps such a file out of
        // the map, as the lookup below would add an empty entry for it.
        if (!found.holds)
            continue;
        auto &lines = ours[name];
        for (const LineMatch &line : found.lines)
            lines.insert(line.start.line + 1);
    }

    QProcess process;
    process.setWorkingDirectory(dir.path());
    // The options fix the form of each row as name, line number and text, whatever the number of
    // files. --no-ignore keeps ignore files from hiding any of them, and -e marks the next
    // argument as the pattern.
    process.start(
        rg, rgOptions + QStringList{"-n", "--no-heading", "--with-filename", "--no-ignore", "-e", find, "."});
    QVERIFY(process.waitForFinished(60000));
    std::map<QString, std::set<qint64>> theirs;
    for (const QByteArray &row : process.readAllStandardOutput().split('\n')) {
        if (row.isEmpty())
            continue;
        // ./name:line:text
        const QList<QByteArray> parts = row.split(':');
        QVERIFY(parts.size() >= 3);
        // Takes off the "./" that comes from searching ".", so the names equal those from the
        // folder listing.
        theirs[QString::fromUtf8(parts[0].mid(2))].insert(parts[1].toLongLong());
    }
    // If ripgrep failed and printed nothing, an equally empty result of ours would pass the
    // comparison. Each row of the table is meant to match something.
    QVERIFY(!theirs.empty());
    QCOMPARE(ours, theirs);
}

QTEST_GUILESS_MAIN(tst_FolderSearch)
#include "tst_FolderSearch.moc"
