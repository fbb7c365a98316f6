// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "common/FolderText.h"
#include "common/RegexPattern.h"
#include "common/RegularFile.h"
#include "common/TextLines.h"
#include "common/Utf8.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace corvane;
using namespace corvane::test;

namespace {

// Gives the message of the Error that run throws, or an empty string when it returns normally.
// Tests that expect an error therefore fail on a quiet success too, as an empty text contains none
// of the words they look for. Exceptions of other types pass through.
QString errorOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}

// The rule in one piece: the whole text joined with CR LF, searched from
// start to end, and the result's lines joined again.
QByteArray wholeTextRule(const QByteArray &file, const QString &find, const QString &with, qsizetype *count)
{
    RegexPattern pattern(find);
    const RegexReplacement replacement(with, pattern);
    // Splitting and joining brings each line end to CR LF and ends the last line as well: "a\nb"
    // becomes "a\r\nb\r\n". Empty text stays empty. All positions below are positions in this
    // text, not in the file.
    const QByteArray text = joinTextLines(splitTextLines(file));
    // Decided once for the whole text, line by line would give other results: a single stray byte
    // at the far end changes how "é" matches at the start.
    const bool utf8 = utf8::isValid(text);
    QByteArray out;
    qsizetype done = 0;
    *count = 0;
    bool lastWasEmpty = false;
    for (qsizetype from = 0;;) {
        RegexPattern::Match m;
        // An empty match does not move the search on, so the same place is tried once more for a
        // match with some length. If there is none, the start moves one character ahead, which
        // keeps the loop from finding the same empty match for ever. CR LF is passed in one step.
        if (lastWasEmpty) {
            m = pattern.findNonEmptyAt(text, from, utf8);
            if (!m.found())
                from = RegexPattern::nextStart(text, {from, from}, utf8);
        }
        if (!m.found())
            m = pattern.find(text, from, utf8);
        // A match that starts at the very end stands after the last line end, where there is no
        // line, and is dropped. For "a\r\nb\r\n", "$" counts at 1 and 4 but not at 6.
        if (!m.found() || m.start == text.size())
            break;
        // The text between the last match and this one goes out unchanged, then the expanded
        // replacement. The expansion comes before the next search, while the pattern still holds
        // this match's groups.
        out += text.mid(done, m.start - done) + replacement.expand(pattern, text, utf8);
        ++*count;
        done = m.end;
        from = m.end;
        lastWasEmpty = m.start == m.end;
    }
    out += text.mid(done);
    // The replacement may have brought in line breaks of its own or taken away the last one, so
    // the lines are split and joined again: "a,\nb" leaves here as "a,\r\nb\r\n".
    return joinTextLines(splitTextLines(out));
}

// A file whose last change lies days back, to tell a rewrite from none.
void ageFile(const QString &path)
{
    QFile file(path);
    // ReadWrite keeps the file's bytes, where WriteOnly would empty it. A failed QVERIFY leaves
    // this helper only; the test that called it is marked as failed but runs on.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
}

// A picture of a file and its folder, taken before a call and compared with one taken after. Equal
// bytes are not enough, since a file rewritten with the same text has them too; the modification
// time and the identity are there to tell.
struct Untouched
{
    QByteArray bytes;
    QDateTime modified;
    std::optional<FileIdentity> identity;
    // Hidden names are listed as well, so a temporary file left beside the original makes the two
    // pictures differ.
    QStringList folder;

    explicit Untouched(const QString &path)
        : bytes(readFile(path))
        , modified(QFileInfo(path).lastModified())
        , identity(fileIdentity(path))
        , folder(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden))
    {
    }
    // The default comparison covers each field, so a field added to the struct is compared without
    // further work.
    bool operator==(const Untouched &) const = default;
};

} // namespace

// Holds the replacement in pieces, both in memory and in a file, to one rule: the result must be
// what a search of the whole joined text gives, wherever the pieces are cut. The other tests cover
// what happens to the file itself: its mode, its links, and that refusals and errors leave it
// alone.
class tst_FolderRegex : public QObject
{
    Q_OBJECT

private slots:
    void replace_data();
    void replace();
    void piecesAgreeWithWholeText_data();
    void piecesAgreeWithWholeText();
    void matchAcrossFileChunks();
    void fileLeftAlone_data();
    void fileLeftAlone();
    void matchLimitLeavesFileAlone();
    void tooLongMatchIsRefused();
    void keepsModeAndLinks();
    void readOnlyFileIsRefused();
};

// The result column is the whole new text with CR LF ends, also where the input has other ends or
// none after its last line. The count is the number of matches replaced, not of lines changed.
void tst_FolderRegex::replace_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<int>("count");
    QTest::newRow("groups") << QByteArray("bob@home\nann@work\n") << "(\\w+)@(\\w+)"
                            << "$2 at $1" << QByteArray("home at bob\r\nwork at ann\r\n") << 2;
    QTest::newRow("named group") << QByteArray("<b>x</b> <i>y</i>") << "<(?<tag>[bi])>"
                                 << "<${tag}${tag}>" << QByteArray("<bb>x</b> <ii>y</i>\r\n") << 2;
    // "$$" stands for one dollar sign and "$0" for the whole match, so "$$$0" turns "12" into
    // "$12".
    QTest::newRow("$0 and $$") << QByteArray("a 12 b 3") << "\\d+"
                               << "$$$0" << QByteArray("a $12 b $3\r\n") << 2;
    QTest::newRow("\\n in the replacement is CR LF") << QByteArray("a, b, c") << ", "
                                                     << ",\\n"
                                                     << QByteArray("a,\r\nb,\r\nc\r\n") << 2;
    // The CR and LF of the replacement make one line break together. Were they taken one by one,
    // an empty line would stand between "a," and "b".
    QTest::newRow("\\r\\n in the replacement") << QByteArray("a, b") << ", "
                                               << ",\\r\\n"
                                               << QByteArray("a,\r\nb\r\n") << 1;
    QTest::newRow("\\r in the replacement") << QByteArray("a, b") << ", "
                                            << "\\r" << QByteArray("a\r\nb\r\n") << 1;
    // "\r\n" in the pattern is a line break whatever the file's own ends.
    QTest::newRow("LF file") << QByteArray("a\nb\nc\n") << "a\\r\\nb"
                             << "X" << QByteArray("X\r\nc\r\n") << 1;
    QTest::newRow("CR file") << QByteArray("a\rb\rc\r") << "a\\r\\nb"
                             << "X" << QByteArray("X\r\nc\r\n") << 1;
    QTest::newRow("CR LF file") << QByteArray("a\r\nb\r\nc\r\n") << "a\\r\\nb"
                                << "X" << QByteArray("X\r\nc\r\n") << 1;
    // The first match takes "a", a line break and "b", so the next search starts at the break
    // before "c". That break belongs to no match and stays, which leaves two lines.
    QTest::newRow("mixed ends, \\R") << QByteArray("a\nb\rc\r\nd") << "(\\w)\\R(\\w)"
                                     << "$1+$2" << QByteArray("a+b\r\nc+d\r\n") << 2;
    // \R takes the line's own end into the match, so the line goes away altogether rather than
    // leaving an empty one.
    QTest::newRow("a line and its end removed") << QByteArray("keep\ndrop me\nkeep\n") << "^drop.*\\R"
                                                << "" << QByteArray("keep\r\nkeep\r\n") << 1;
    QTest::newRow("^ and $") << QByteArray("one\ntwo") << "^(.*)$"
                             << "[$1]" << QByteArray("[one]\r\n[two]\r\n") << 2;
    QTest::newRow("$ adds no line after the last") << QByteArray("a\nb\n") << "$"
                                                   << ";" << QByteArray("a;\r\nb;\r\n") << 2;
    // The text is "abc\r\n". Empty matches at 0, 1, 2 and 3 count; the step from 3 goes over CR LF
    // to 5, the end of the text, where the match is dropped. That makes four.
    QTest::newRow("empty matches") << QByteArray("abc") << "x*"
                                   << "-" << QByteArray("-a-b-c-\r\n") << 4;
    // After an empty match, one that is not empty may start there, as in
    // Python's re.sub.
    QTest::newRow("a match right after an empty one") << QByteArray("ab\nxb\n") << "x*|b"
                                                      << "-" << QByteArray("-a---\r\n----\r\n") << 8;
    // In "aa\r\n" the lazy pattern first matches nothing at 0, then "a" on the second try there;
    // the same happens at 1, and at 2 it matches nothing once more. Five matches, with both
    // letters replaced.
    QTest::newRow("a lazy match after its empty one") << QByteArray("aa") << "a??"
                                                      << "-" << QByteArray("-----\r\n") << 5;
    QTest::newRow("empty matches over lines") << QByteArray("a\nb") << "x*"
                                              << "-" << QByteArray("-a-\r\n-b-\r\n") << 4;
    // The joined text is empty, so the match at 0 is already at the end and does not count.
    QTest::newRow("empty text") << QByteArray() << "x*"
                                << "-" << QByteArray() << 0;
    // Whether a line starts after a piece's last line end hangs on what follows.
    QTest::newRow("line breaks between lines") << QByteArray("a\nb\n") << "\\R^"
                                               << "|" << QByteArray("a|b\r\n") << 1;
    // Both breaks are followed by the start of a line, the first by that of the empty line. The
    // break added after "b" has no line behind it and is not matched.
    QTest::newRow("line breaks before empty lines") << QByteArray("a\n\nb") << "\\R^"
                                                    << "|" << QByteArray("a||b\r\n") << 2;
    QTest::newRow("empty lines") << QByteArray("\n\n") << "^"
                                 << "#" << QByteArray("#\r\n#\r\n") << 2;
    // In pieces of one byte the run is cut after each letter. A match that touches the end of the
    // text read so far may still grow, so it must wait for what follows; otherwise one run would
    // give several matches.
    QTest::newRow("greedy run across pieces") << QByteArray("xaaaaaay aa") << "a+"
                                              << "a" << QByteArray("xay a\r\n") << 2;
    // The order of the alternatives decides, not their length: "ab" is taken although "abcd" fits
    // too. Waiting for more text must not change that choice.
    QTest::newRow("first alternative wins") << QByteArray("abcd") << "ab|abcd"
                                            << "X" << QByteArray("Xcd\r\n") << 1;
    // The "<b>" before the word is outside the match but has to be still at hand when the word is
    // searched, also when a cut falls between them.
    QTest::newRow("lookbehind") << QByteArray("<b>bold</b> <i>it</i>") << "(?<=<b>)\\w+"
                                << "X" << QByteArray("<b>X</b> <i>it</i>\r\n") << 1;
    // A cut after "cat" in "cats" looks like the end of a word until the next byte is known.
    QTest::newRow("word boundaries") << QByteArray("cat concat cats cat") << "\\bcat\\b"
                                     << "dog" << QByteArray("dog concat cats dog\r\n") << 2;
    QTest::newRow("block over lines") << QByteArray("<p>\nhello\n</p>\n") << "<p>\\R(\\w+)\\R</p>"
                                      << "<p>$1</p>" << QByteArray("<p>hello</p>\r\n") << 1;
    // Anchors at the text's ends hold at those ends only, not at a piece's.
    QTest::newRow("\\A at the start only")
        << QByteArray("<!DOCTYPE a>\n<!DOCTYPE b>\n") << "\\A<!DOCTYPE"
        << "<!doctype" << QByteArray("<!doctype a>\r\n<!DOCTYPE b>\r\n") << 1;
    // \Z holds at two places in "a\r\nb\r\n": before the last line end, at 4, and at the very end,
    // at 6. The second is dropped like other matches there, so the count is one.
    QTest::newRow("\\Z before the last line end") << QByteArray("a\nb\n") << "\\Z"
                                                  << "|" << QByteArray("a\r\nb|\r\n") << 1;
    // The match takes the last line end away, and joining the lines puts one back after the ";".
    QTest::newRow("\\R\\z: the last line end") << QByteArray("a\nb\n") << "\\R\\z"
                                               << ";" << QByteArray("a\r\nb;\r\n") << 1;
    // "$" holds after b's line end because the blank line's own end follows directly. That second
    // line end is not part of the match and ends the line "B".
    QTest::newRow("\\n$ before a blank line") << QByteArray("a\nb\n\nc") << "b\\r\\n$"
                                              << "B" << QByteArray("a\r\nB\r\nc\r\n") << 1;
    // The text comes back with CR LF although nothing matched. The file on the disk keeps its LF,
    // since a count of 0 must leave it unwritten.
    QTest::newRow("no match") << QByteArray("abc\n") << "z"
                              << "y" << QByteArray("abc\r\n") << 0;
    // UTF-8: "." takes a whole character, "é" in the pattern is U+00E9.
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9 caf\xc3\xa9") << "caf.\\b"
                           << "t\u00e9" << QByteArray("t\xc3\xa9 t\xc3\xa9\r\n") << 2;
    // Not UTF-8: the pattern's and the replacement's é are byte 0xE9.
    QTest::newRow("windows-1252") << QByteArray("un caf\xe9\nCAF\xc9") << "caf\u00e9"
                                  << "th\u00e9" << QByteArray("un th\xe9\r\nCAF\xc9\r\n") << 1;
    // One stray byte at the end makes the whole text bytes, even the UTF-8
    // before it, which then holds no é.
    QTest::newRow("one stray byte decides") << QByteArray("\xc3\xa9t\xc3\xa9 \xe9") << "\u00e9"
                                            << "e" << QByteArray("\xc3\xa9t\xc3\xa9 e\r\n") << 1;
}

void tst_FolderRegex::replace()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QByteArray, result);
    QFETCH(int, count);
    // Starts at -1, which no row expects, so a count that was not set fails even where 0 is right.
    qsizetype wholeCount = -1;
    QCOMPARE(wholeTextRule(file, pattern, replacement, &wholeCount), result);
    QCOMPARE(wholeCount, count);

    // Every cut between pieces, and no cut.
    RegexPattern p(pattern);
    const RegexReplacement r(replacement, p);
    // The last size is one more than the file's length and leaves it in one piece: "abc" is tried
    // with 1, 2, 3 and 4. An empty file still gets one turn, with 1.
    for (qsizetype chunk = 1; chunk <= file.size() + 1; ++chunk) {
        qsizetype got = -1;
        QVERIFY2(foldertext::regexReplaceInText(file, p, r, &got, chunk) == result,
                 qPrintable(QString("pieces of %1").arg(chunk)));
        QCOMPARE(got, count);
    }

    QTemporaryDir tmp;
    const QString path = writeFile(tmp, "page.htm", file);
    ageFile(path);
    // Taken after the file was aged, as the changed time is part of what is compared.
    const Untouched before(path);
    QCOMPARE(foldertext::regexReplaceInFile(path, p, r), count);
    if (count == 0) {
        QVERIFY(Untouched(path) == before);
    } else {
        QCOMPARE(readFile(path), result);
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.htm"});
    }
}

void tst_FolderRegex::piecesAgreeWithWholeText_data()
{
    QTest::addColumn<QByteArray>("file");
    // Longer than what is kept behind the search, so the kept text moves on
    // many times, with matches of all kinds at every sort of seam.
    QRandomGenerator random(20261216);
    // Words that end in CR and words that start with LF may land next to each other and form one
    // line break, so the number of lines is not that of the break words.
    const QByteArrayList words = {"cat",      "concat", "<b>", "</b>", "\n",  "\r\n", "\r", " ",
                                  "\xc3\xa9", "aaa",    "x1",  "\n\n", "tag", "<p>",  "\t"};
    QByteArray file;
    while (file.size() < 300 * 1024)
        file += words.at(random.bounded(words.size()));
    QTest::newRow("utf-8") << file;
    // The one byte 0xE9 at the end makes the whole text bytes. The "é" of the pattern then matches
    // that last byte alone, not the two-byte letters before it.
    QTest::newRow("bytes") << file + "\xe9";
}

void tst_FolderRegex::piecesAgreeWithWholeText()
{
    QFETCH(QByteArray, file);
    // Each pattern asks for something else at a seam: text before it, text after it, a line break
    // across it, an empty match right on it, or a match over many lines.
    const QStringList patterns = {"\\bcat\\b", "(?<=<b>)\\w*", "\\R\\R",    "^\\s*$\\R?",
                                  "a+\\R?<",   "x*",           "(?<=\\n)t", "\u00e9$",
                                  "\\R^",      "\\w+(?=\\R)",  "\\Z",       "(?s)<b>.*?</b>"};
    for (const QString &pattern : patterns) {
        qsizetype expectedCount = 0;
        // "[$0]" puts brackets around each match and keeps its text, so the output shows where
        // matches began and ended, with "[]" for the empty ones.
        const QByteArray expected = wholeTextRule(file, pattern, "[$0]", &expectedCount);
        RegexPattern p(pattern);
        const RegexReplacement r("[$0]", p);
        for (const qsizetype chunk : {qsizetype(997), qsizetype(4096), qsizetype(65537)}) {
            qsizetype count = 0;
            QVERIFY2(foldertext::regexReplaceInText(file, p, r, &count, chunk) == expected,
                     qPrintable(QString("%1 in pieces of %2").arg(pattern).arg(chunk)));
            QCOMPARE(count, expectedCount);
        }
    }
}

void tst_FolderRegex::matchAcrossFileChunks()
{
    // A big file is read a megabyte at a time, with the window's events let
    // in between; a match over three lines straddles the first seam.
    const QByteArray line("some filler line\n");
    const qsizetype seam = 1 << 20;
    QByteArray head = line.repeated(seam / line.size());
    // The filler line has 17 bytes, so 61680 of them make 1048560. Nine "y" and a line end bring
    // the head to 1048570, six bytes before the seam. "<p>\n" takes four of these, and the cut
    // falls after "sp".
    head += QByteArray(seam - head.size() - 7, 'y') + "\n";
    const QByteArray block("<p>\nsplit\n</p>\n"); // the seam falls inside "split"
    // Adds 1360000 bytes, which takes the file past two megabytes. It is read in three pieces,
    // with two gaps between them for the callback counted below.
    const QByteArray tail = line.repeated(80000);
    QTemporaryDir tmp;
    const QString path = writeFile(tmp, "big.htm", head + block + tail);
    RegexPattern p("<p>\\R(\\w+)\\R</p>");
    const RegexReplacement r("<P>$1</P>", p);
    int between = 0;
    QCOMPARE(foldertext::regexReplaceInFile(path, p, r, [&between] { ++between; }), 1);
    QVERIFY(between >= 2);
    QCOMPARE(readFile(path), joinTextLines(splitTextLines(head + "<P>split</P>\n" + tail)));
}

void tst_FolderRegex::fileLeftAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("answer");
    // The length is given because the bytes hold NULs, where a plain C string would end. They also
    // hold "old", which the pattern matches, so a picture taken for text would be changed.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR old", 21);
    QTest::newRow("picture") << png << foldertext::NotText;
    // The NUL far past the first chunk, after text that matches.
    QTest::newRow("NUL after megabytes of text")
        << QByteArray("old\nline\r").repeated(1 << 19) + QByteArray("\0tail", 5) << foldertext::NotText;
    // LF and lone CR ends in 2.5 megabytes of text: with no match they must stay as they are, not
    // become CR LF.
    QTest::newRow("no match") << QByteArray("new\nlines\r").repeated(1 << 18) << qsizetype(0);
    QTest::newRow("empty") << QByteArray() << qsizetype(0);
    // Text in another encoding, without a NUL: lines cut between bytes
    // would break its units.
    QTest::newRow("UTF-16LE without a NUL")
        << QByteArray("\xFF\xFEold\x4E\x0A\x2D\x4E") << foldertext::NotText;
    // After the byte order mark come the plain bytes "old", so a file taken for text would show up
    // as one replacement instead of NotText.
    QTest::newRow("UTF-16BE without a NUL") << QByteArray("\xFE\xFFold\x0A\x4E") << foldertext::NotText;
}

void tst_FolderRegex::fileLeftAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, answer);
    QTemporaryDir tmp;
    const QString path = writeFile(tmp, "file.bin", bytes);
    ageFile(path);
    const Untouched before(path);
    RegexPattern p("o(ld)");
    const RegexReplacement r("$1", p);
    QCOMPARE(foldertext::regexReplaceInFile(path, p, r), answer);
    QVERIFY(Untouched(path) == before);
}

void tst_FolderRegex::matchLimitLeavesFileAlone()
{
    // A match in the first megabyte, so the new file is under way when the
    // pattern gives up in the second.
    QTemporaryDir tmp;
    // The run of "a" starts at byte 1400011, beyond the first 1048576, while "here" stands in the
    // first line.
    const QString path = writeFile(tmp, "page.htm",
                                   "match here\n" + QByteArray("filler\n").repeated(200000) +
                                       QByteArray(5000, 'a') + "b\nmore\n");
    ageFile(path);
    const Untouched before(path);
    // The "b" after the run keeps "$" from holding, so the pattern tries the ways to split 5000
    // letters between the two "+". Their number doubles with each letter, and the match limit ends
    // it.
    RegexPattern p("here|(a+)+$");
    const RegexReplacement r("X", p);
    QVERIFY(errorOf([&] { foldertext::regexReplaceInFile(path, p, r); }).contains("match limit"));
    QVERIFY(Untouched(path) == before);
}

void tst_FolderRegex::tooLongMatchIsRefused()
{
    // A tag that may go on and on is held back whole; past 16 pieces of
    // text it is refused rather than held in memory without bound.
    RegexPattern p("<[^>]*>");
    const RegexReplacement r("[]", p);
    // The tag is 2002 bytes long. Sixteen pieces of 64 bytes are 1024, too few for it; sixteen of
    // 200 are 3200, so the same pattern and text then go through.
    const QByteArray text = "a <" + QByteArray(2000, 'x') + "> b";
    QVERIFY(errorOf([&] { foldertext::regexReplaceInText(text, p, r, nullptr, 64); }).contains("might span"));
    qsizetype count = 0;
    QCOMPARE(foldertext::regexReplaceInText(text, p, r, &count, 200), QByteArray("a [] b\r\n"));
    QCOMPARE(count, 1);
}

void tst_FolderRegex::keepsModeAndLinks()
{
    QTemporaryDir tmp;
    const QString target = tmp.path() + "/target.txt";
    const QString link = tmp.path() + "/link.txt";
    writeFile(target, "old");
    // Owner read, write and execute and group read make 0740, an unlikely mode for a newly created
    // file, so a mode that was not carried over is noticed.
    QVERIFY(QFile::setPermissions(target,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup));
    QVERIFY(QFile::link(target, link));
    RegexPattern p("o(l)d");
    const RegexReplacement r("n$1w", p);
    QCOMPARE(foldertext::regexReplaceInFile(link, p, r), 1);
    // The call was given the link's path. The link must still be one, with the new text in the
    // file it points to.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFile(target), "nlw\r\n");
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0740));
}

void tst_FolderRegex::readOnlyFileIsRefused()
{
    QTemporaryDir tmp; // the folder itself is writable
    const QString path = writeFile(tmp, "locked.txt", "old\n");
    // The file can still be read, and its folder would allow a new file to be renamed over it. The
    // refusal must come from the file's own missing write permission.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const Untouched before(path);
    RegexPattern p("old");
    const RegexReplacement r("new", p);
    QCOMPARE(errorOf([&] { foldertext::regexReplaceInFile(path, p, r); }),
             "Cannot create file " + path + ": Permission denied");
    QVERIFY(Untouched(path) == before);
}

// Runs the tests without a display. The moc file has to be included after it because the class
// with Q_OBJECT is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(tst_FolderRegex)
#include "tst_FolderRegex.moc"
