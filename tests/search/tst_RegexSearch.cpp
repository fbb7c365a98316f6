// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's search and replace with a regular expression, on a bare editor.
#include "common/Errors.h"
#include "editor/base/EditorText.h"
#include "editor/search/EditorSearch.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

using namespace corvane;
using namespace corvane::search;
using corvane::test::sci;
using Sci = QsciScintillaBase;

namespace {

// Text goes in as raw bytes and no row names an encoding. The Windows-1252 rows come through here
// too; their lone \xe9 and \xe8 bytes, which are not valid UTF-8, are the one sign of the code
// page that these tests give.
void setText(QsciScintilla &e, const QByteArray &text)
{
    e.setUtf8(true);
    editortext::load(&e, text);
}

// Bytes rather than a QString, so that a changed line end or a re-encoded letter fails the
// comparison instead of being evened out by a conversion.
QByteArray text(QsciScintilla &e)
{
    return editortext::bytes(&e).toByteArray();
}

// Answers from a script, Y replace, N skip, C cancel, A replace all, and
// notes each question as "matched>replacement".
struct ScriptedPrompt
{
    QByteArray answers;
    QByteArrayList asked;
    // One call is one question. The answer depends on how many were asked before, so the same
    // object has to serve the whole run; the tests pass it with std::ref for that reason.
    ReplaceAction operator()(const ReplaceQuestion &q)
    {
        if (!q.regex)
            qWarning("a plain question in a pattern run");
        // The length of asked, before this question is added, is the index of its answer: with
        // "YNY" the first question reads index 0, 'Y'. Past the end of the script the answer is
        // 'C', so a run that asks too often ends, and the surplus question still shows up in
        // asked.
        const char answer = asked.size() < answers.size() ? answers[asked.size()] : 'C';
        // Noted before the answer is acted on, so a question answered with Cancel is listed too.
        // An empty match leaves nothing before the '>', as in ">-".
        asked << q.search + '>' + q.replace;
        switch (answer) {
        case 'Y':
            return ReplaceAction::Replace;
        case 'N':
            return ReplaceAction::Skip;
        case 'A':
            return ReplaceAction::ReplaceAll;
        default:
            return ReplaceAction::Cancel;
        }
    }
};

} // namespace

class tst_RegexSearch : public QObject
{
    Q_OBJECT

private slots:
    void findAgainAndAgain_data();
    void findAgainAndAgain();
    void replace_data();
    void replace();
    void faultsChangeNothing_data();
    void faultsChangeNothing();
    void oneUndoStep();
    void caretAfterReplaceAll_data();
    void caretAfterReplaceAll();
    void slowPatternStops_data();
    void slowPatternStops();
};

// Find Next (or Find Last) pressed until nothing more is found: the
// selections visited, "start-end" in bytes, the caret side last.
void tst_RegexSearch::findAgainAndAgain_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("visited");

    // QtTest wants each value in a row to have its column's exact type, so flags go in as int. A
    // bare string literal is stored as a QString, which suits the visited column but is why the
    // byte columns spell out QByteArray.
    const int back = Backwards;
    QTest::newRow("forwards") << QByteArray("a1 b22 c333") << QByteArray("\\d+") << 0 << "1-2 4-6 8-11";
    // Backwards the anchor is at the match's end and the caret at its start, hence 11-8. The next
    // search goes left from the caret at 8 and so cannot find the same digits again.
    QTest::newRow("backwards") << QByteArray("a1 b22 c333") << QByteArray("\\d+") << back << "11-8 6-4 2-1";
    // An empty match leaves the caret where it was. Unless the next search steps past it, 0-0
    // would be found again on each press; the end of the text, 2-2, counts as a place for a match
    // as well.
    QTest::newRow("empty matches forwards step on")
        << QByteArray("ab") << QByteArray("x*") << 0 << "0-0 1-1 2-2";
    QTest::newRow("empty matches backwards step back")
        << QByteArray("ab") << QByteArray("x*") << back << "2-2 1-1 0-0";
    // The bytes are a0 CR1 LF2 b3 CR4 c5 LF6 d7, so all three kinds of line end start a line
    // within one text, and CR LF counts as one end.
    QTest::newRow("^ after LF, CR LF and a lone CR")
        << QByteArray("a\r\nb\rc\nd") << QByteArray("^\\w") << 0 << "0-1 3-4 5-6 7-8";
    QTest::newRow("$ before CR LF, not between CR and LF")
        << QByteArray("ab\r\ncd") << QByteArray("\\w$") << 0 << "1-2 5-6";
    // \R takes CR LF as one break: the first match covers a, CR, LF and b, four bytes, the second
    // a, LF and b, three.
    QTest::newRow("a pattern across a line break")
        << QByteArray("a\r\nb a\nb") << QByteArray("a\\Rb") << 0 << "0-4 5-8";
    QTest::newRow("case ignored") << QByteArray("Cat cAT") << QByteArray("CAT") << 0 << "0-3 4-7";
    QTest::newRow("case kept") << QByteArray("Cat cAT CAT") << QByteArray("CAT") << int(MatchCase) << "8-11";
    // At 0 the alternative "cat" fits first but is followed by an s. The search has to go on to
    // "cats?" at the same place to get 0-4, so the word limits must take part in the matching;
    // testing a finished match for them would lose "cats".
    QTest::newRow("whole words") << QByteArray("cats cat") << QByteArray("cat|cats?") << int(WholeWord)
                                 << "0-4 5-8";
    // The dot has to take both bytes of the second letter, 2 to 4. Matched byte by byte, the
    // result would end at 3, in the middle of a character.
    QTest::newRow("UTF-8: a dot is one character, letters fold")
        << QByteArray("\xc3\xa9\xc3\x89x") << QByteArray("\xc3\xa9.") << 0 << "0-4";
    // The pattern arrives in UTF-8, where the last letter is the two bytes c3 a9, while the page
    // holds the single byte e9. The pattern has to be brought to the page's code before it can
    // match.
    QTest::newRow("Windows-1252: the pattern's letters in the page's code")
        << QByteArray("caf\xe9 CAF\xe9") << QByteArray("caf\xc3\xa9") << 0 << "0-4 5-9";
    // One match, not two: the second search starts at 1, which is not a line's start. ^ is judged
    // by the text before the caret, not by where the search begins.
    QTest::newRow("Windows-1252: a dot is one byte")
        << QByteArray("\xe9\xe8") << QByteArray("^.") << 0 << "0-1";
    // Bytes 2 to 6 are selected, " a2 ". The a at 6 is just outside and a1 lies before, so 3-5 is
    // what remains.
    QTest::newRow("inside the selection only")
        << QByteArray("a1 a2 a3") << QByteArray("a\\d") << int(SelectedOnly) << "3-5";
    // As Python's re.finditer: a search going on at a line's start sees the
    // line end before it.
    QTest::newRow("lookbehind back across the line end where the search goes on")
        << QByteArray("a\nb") << QByteArray("\n|(?<!\n)b") << 0 << "1-2";
}

// Each run starts from the selection the run before it left, so the list shows both what is
// matched and how the search moves on.
void tst_RegexSearch::findAgainAndAgain()
{
    QFETCH(QByteArray, doc);
    QFETCH(QByteArray, pattern);
    QFETCH(int, options);
    QFETCH(QString, visited);

    QsciScintilla e;
    setText(e, doc);
    // SelectedOnly goes to the search together with EntireScope. The row expects 3-5, not a1 at
    // the start of the text, so the selection has to win.
    if (options & SelectedOnly)
        sci(e, Sci::SCI_SETSEL, 2, 6);
    QStringList seen;
    // The first run covers the whole text, the next go on from the caret.
    int scope = EntireScope;
    // Twenty runs are more than any row needs. A search that no longer moves on then fails with a
    // long list of equal entries instead of hanging the test.
    for (int run = 0; run < 20; ++run) {
        if (!searchReplace(&e, pattern, {}, EditorSearchOptions(options | scope), {}, true))
            break;
        seen << QStringLiteral("%1-%2").arg(sci(e, Sci::SCI_GETANCHOR)).arg(sci(e, Sci::SCI_GETCURRENTPOS));
        scope = 0;
        if (options & SelectedOnly)
            break; // the match is the selection now
    }
    // The first comparison also fails when a search stops too early or finds one match too many,
    // since the whole list is compared. The second makes sure that searching alone leaves the text
    // as it was.
    QCOMPARE(seen.join(u' '), visited);
    QCOMPARE(text(e), doc);
}

void tst_RegexSearch::replace_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<int>("options");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArrayList>("asked");
    QTest::addColumn<int>("caret");

    // The two sets differ in Prompt alone, so a pair of rows with the same pattern can check that
    // asking and not asking give the same text. The caret column is the end of the last
    // replacement going forwards, and its start going backwards.
    const int ask = Prompt | Replace | ReplaceAll | EntireScope;
    const int all = Replace | ReplaceAll | EntireScope;
    const QByteArray abc = "a1 b2 c3";
    // The replacement is worked out anew for each match, as the questions show. The skipped b2
    // keeps its bytes, and the caret ends at 8, behind "3c".
    QTest::newRow("groups, one by one")
        << abc << QByteArray("(\\w)(\\d)") << QByteArray("$2$1") << ask << QByteArray("YNY")
        << QByteArray("1a b2 3c") << QByteArrayList{"a1>1a", "b2>2b", "c3>3c"} << 8;
    QTest::newRow("groups, backwards")
        << abc << QByteArray("(\\w)(\\d)") << QByteArray("$2$1") << (ask | Backwards) << QByteArray("YNY")
        << QByteArray("1a b2 3c") << QByteArrayList{"c3>3c", "b2>2b", "a1>1a"} << 0;
    // The answer A covers the match being asked about and the ones after it: b2 and c3 change with
    // no third question, while a1, refused earlier, stays.
    QTest::newRow("yes to all after a no")
        << abc << QByteArray("(\\w)(\\d)") << QByteArray("$2$1") << ask << QByteArray("NA")
        << QByteArray("a1 2b 3c") << QByteArrayList{"a1>1a", "b2>2b"} << 8;
    QTest::newRow("yes to all backwards after a no")
        << abc << QByteArray("(\\w)(\\d)") << QByteArray("$2$1") << (ask | Backwards) << QByteArray("NA")
        << QByteArray("1a 2b c3") << QByteArrayList{"c3>3c", "b2>2b"} << 0;
    // The id is left alone because the pattern begins with class=". The caret stands behind the
    // second new class: 19 bytes for the first tag and 16 up to the closing quote give 35.
    QTest::newRow("a class renamed across a page")
        << QByteArray("<a class=\"old-nav\"><b class=\"old-x\" id=\"old-y\">")
        << QByteArray("class=\"old-(\\w+)\"") << QByteArray("class=\"new-$1\"") << all << QByteArray()
        << QByteArray("<a class=\"new-nav\"><b class=\"new-x\" id=\"old-y\">") << QByteArrayList{} << 35;
    // "$$$0" reads as $$, a plain dollar sign, and then $0, the whole match: 22 becomes "22=$22".
    QTest::newRow("named group, $0 and $$")
        << QByteArray("a1 b22") << QByteArray("(?<n>\\d+)") << QByteArray("${n}=$$$0") << all << QByteArray()
        << QByteArray("a1=$1 b22=$22") << QByteArrayList{} << 13;
    QTest::newRow("line breaks and tabs in the replacement")
        << QByteArray("a;b") << QByteArray(";") << QByteArray("\\r\\n\\t") << all << QByteArray()
        << QByteArray("a\r\n\tb") << QByteArrayList{} << 4;
    // Four places match, before each letter and at the end. A run that skipped the end of the text
    // would leave out the last dash.
    QTest::newRow("empty matches, all at once")
        << QByteArray("abc") << QByteArray("x*") << QByteArray("-") << all << QByteArray()
        << QByteArray("-a-b-c-") << QByteArrayList{} << 7;
    QTest::newRow("empty matches, one by one")
        << QByteArray("ab") << QByteArray("x*") << QByteArray("-") << ask << QByteArray("YYY")
        << QByteArray("-a-b-") << QByteArrayList{">-", ">-", ">-"} << 5;
    // After an empty match, one that is not empty may start right there, as
    // in Python's re.sub.
    QTest::newRow("a match right after an empty one, all at once")
        << QByteArray("ab") << QByteArray("x*|b") << QByteArray("-") << all << QByteArray()
        << QByteArray("-a---") << QByteArrayList{} << 5;
    QTest::newRow("a match right after an empty one, one by one")
        << QByteArray("ab") << QByteArray("x*|b") << QByteArray("-") << ask << QByteArray("YYYY")
        << QByteArray("-a---") << QByteArrayList{">-", ">-", "b>-", ">-"} << 5;
    // The empty match at 1 and the b at 1 are separate questions. Refusing the first must not step
    // over the b, and refusing both leaves it in the text: "-ab-".
    QTest::newRow("a match right after an empty one, skipped")
        << QByteArray("ab") << QByteArray("x*|b") << QByteArray("-") << ask << QByteArray("YNNY")
        << QByteArray("-ab-") << QByteArrayList{">-", ">-", "b>-", ">-"} << 4;
    // With A given at the empty match at 1, the b that starts at the same place and the empty
    // match at the end are replaced unasked, for the same text as in the rows above.
    QTest::newRow("a match right after an empty one, yes to all")
        << QByteArray("ab") << QByteArray("x*|b") << QByteArray("-") << ask << QByteArray("YA")
        << QByteArray("-a---") << QByteArrayList{">-", ">-"} << 5;
    // The direction changes the caret, not the set of matches: going backwards still gives
    // "-a---", with the caret at the first replacement.
    QTest::newRow("a match right after an empty one, backwards")
        << QByteArray("ab") << QByteArray("x*|b") << QByteArray("-") << (all | Backwards) << QByteArray()
        << QByteArray("-a---") << QByteArrayList{} << 0;
    QTest::newRow("a lazy match after its empty one")
        << QByteArray("aa") << QByteArray("a??") << QByteArray("-") << all << QByteArray()
        << QByteArray("-----") << QByteArrayList{} << 5;
    // Around each a there is a boundary, the letter and another boundary. The second boundary is
    // where the letter's match ended, and an empty match there still counts.
    QTest::newRow("word boundaries and letters")
        << QByteArray("a a") << QByteArray("\\b|a") << QByteArray("-") << ask << QByteArray("YYYYYY")
        << QByteArray("--- ---") << QByteArrayList{">-", "a>-", ">-", ">-", "a>-", ">-"} << 7;
    // $ matches at 1, 4 and 6: before each CR LF and at the very end, but not between a CR and its
    // LF, where a semicolon would split the line end.
    QTest::newRow("empty matches at line ends")
        << QByteArray("a\r\nb\r\n") << QByteArray("$") << QByteArray(";") << all << QByteArray()
        << QByteArray("a;\r\nb;\r\n;") << QByteArrayList{} << 9;
    // $1 puts back bytes of the page while the letter written out in the replacement comes in
    // UTF-8, so the two need different treatment: c3 a8 has to become the single byte e8.
    QTest::newRow("Windows-1252 page: groups keep their bytes, letters are written in its code")
        << QByteArray("caf\xe9 th\xe9") << QByteArray("(\\w+)\xc3\xa9") << QByteArray("$1\xc3\xa8") << ask
        << QByteArray("YY") << QByteArray("caf\xe8 th\xe8")
        << QByteArrayList{"caf\xe9>caf\xe8", "th\xe9>th\xe8"} << 8;
    QTest::newRow("inside the selection only")
        << QByteArray("a1 a2 a3") << QByteArray("a(\\d)") << QByteArray("<$1>")
        << int(Replace | ReplaceAll | SelectedOnly) << QByteArray() << QByteArray("a1 <2> a3")
        << QByteArrayList{} << 6;

    // The whole text before a match is in view, as it was before the run:
    // the results are pcre2test's (multiline, newline=anycrlf, global replace).
    const QByteArray crLf = "one\r\nthree\r\n\r\nfour\r\n";
    QTest::newRow("\\A only at the text's start, all at once")
        << crLf << QByteArray("\\A.*\\R") << QByteArray("X") << all << QByteArray()
        << QByteArray("Xthree\r\n\r\nfour\r\n") << QByteArrayList{} << 1;
    // Four answers are ready but one question may come. Were the rest of the text searched as if
    // it were a new text, \A would match again at "three".
    QTest::newRow("\\A only at the text's start, one by one")
        << crLf << QByteArray("\\A.*\\R") << QByteArray("X") << ask << QByteArray("YYYY")
        << QByteArray("Xthree\r\n\r\nfour\r\n") << QByteArrayList{"one\r\n>X"} << 1;
    QTest::newRow("lookbehind across the line end, all at once")
        << QByteArray("line1\nxline2\n") << QByteArray("\\n|(?<!\\n)x") << QByteArray("_") << all
        << QByteArray() << QByteArray("line1_xline2_") << QByteArrayList{} << 13;
    // After the first answer the editor holds "line1_x". A lookbehind on that text would no longer
    // find the line end before x and would take it, so the matching needs the text from before the
    // run.
    QTest::newRow("lookbehind sees the text as it was, one by one")
        << QByteArray("line1\nxline2\n") << QByteArray("\\n|(?<!\\n)x") << QByteArray("_") << ask
        << QByteArray("YYY") << QByteArray("line1_xline2_") << QByteArrayList{"\n>_", "\n>_"} << 13;
    QTest::newRow("lookbehind over a CR LF")
        << QByteArray("ab\r\ncd") << QByteArray("(?<=b\\r\\n)c") << QByteArray("X") << all << QByteArray()
        << QByteArray("ab\r\nXd") << QByteArrayList{} << 5;
    // The x at 3 stays: what stands before it was an x, not a line end. The x at 5 counts, and the
    // third answer goes unused.
    QTest::newRow("lookbehind of a replaced line end, one by one")
        << QByteArray("x\nxx\nx") << QByteArray("(?<=\\n)x") << QByteArray("_") << ask << QByteArray("YYY")
        << QByteArray("x\n_x\n_") << QByteArrayList{"x>_", "x>_"} << 6;
    QTest::newRow("^ after CR LF and a lone CR")
        << QByteArray("x\r\nxx\rx") << QByteArray("^x") << QByteArray("_") << all << QByteArray()
        << QByteArray("_\r\n_x\r_") << QByteArrayList{} << 7;
}

void tst_RegexSearch::replace()
{
    QFETCH(QByteArray, doc);
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArray, replacement);
    QFETCH(int, options);
    QFETCH(QByteArray, answers);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArrayList, asked);
    QFETCH(int, caret);

    QsciScintilla e;
    setText(e, doc);
    if (options & SelectedOnly)
        sci(e, Sci::SCI_SETSEL, 2, 6);
    ScriptedPrompt prompt{answers, {}};
    // std::ref matters: a callable taken by value would gather the questions in a copy, and
    // prompt.asked would still be empty below.
    searchReplace(&e, pattern, replacement, EditorSearchOptions(options), std::ref(prompt), true);
    QCOMPARE(text(e), expected);
    QCOMPARE(prompt.asked, asked);
    QCOMPARE(sci(e, Sci::SCI_GETCURRENTPOS), long(caret));
}

// A bad pattern, a reference to a missing group and a pattern that would
// backtrack for ever are told as errors; the text stays as it was.
void tst_RegexSearch::faultsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QString>("message");

    // The place is an offset into the pattern: "a(b" has three characters, and the missing
    // parenthesis is noticed at its end.
    QTest::newRow("bad pattern") << QByteArray("a(b") << QByteArray("x")
                                 << "missing closing parenthesis at 3";
    QTest::newRow("missing group") << QByteArray("(a)") << QByteArray("$2") << "$2";
    // The 40 letters can be split into runs in 2^39 ways, and the b behind them makes each way
    // fail at $. The match limit has to end this, and it must reach the caller as an error, not as
    // "nothing found".
    QTest::newRow("match limit") << QByteArray("(a+)+$") << QByteArray("x") << "match limit reached";
}

void tst_RegexSearch::faultsChangeNothing()
{
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArray, replacement);
    QFETCH(QString, message);

    QsciScintilla e;
    const QByteArray doc = QByteArray(40, 'a') + "b\r\n";
    setText(e, doc);
    QString told;
    try {
        searchReplace(&e, pattern, replacement, Replace | ReplaceAll | EntireScope, {}, true);
    } catch (const Error &error) {
        told = error.message();
    }
    // If nothing was thrown, told is still empty and this fails. The row's message may be just a
    // part of the full text.
    QVERIFY2(told.contains(message), qPrintable(told));
    QCOMPARE(text(e), doc);
    // Equal text would not show a change that was made and taken back; an empty undo list does. It
    // relies on loading the text leaving no undo step behind.
    QCOMPARE(sci(e, Sci::SCI_CANUNDO), 0L);
}

void tst_RegexSearch::oneUndoStep()
{
    QsciScintilla e;
    const QByteArray doc = "x1 x2 x3\r\nx4\r\n";
    setText(e, doc);
    ScriptedPrompt prompt{"YNA", {}};
    // The answers mix both ways of replacing: x1 by Yes, x2 skipped, x3 and x4 by Yes to all. One
    // undo has to bring back x1 as well as the two that were not asked about.
    searchReplace(&e, "x(\\d)", "y$1$1", Prompt | Replace | ReplaceAll | EntireScope, std::ref(prompt), true);
    QCOMPARE(text(e), QByteArray("y11 x2 y33\r\ny44\r\n"));
    sci(e, Sci::SCI_UNDO);
    QCOMPARE(text(e), doc);
}

// After a Replace All the caret stands behind the last replacement, scrolled
// into view; on a line of megabytes only the line is brought into view, for
// showing its far end would have the editor lay out all of it.
void tst_RegexSearch::caretAfterReplaceAll_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<bool>("scrolled");
    // The limit for scrolling sideways lies somewhere between these two lengths. The plain text
    // row makes sure it holds without a regular expression too.
    QTest::newRow("a line of a few thousand bytes") << 5000 << true << true;
    QTest::newRow("a line of a megabyte") << (1 << 20) + 5000 << true << false;
    QTest::newRow("a line of a megabyte, plain text") << (1 << 20) + 5000 << false << false;
}

void tst_RegexSearch::caretAfterReplaceAll()
{
    QFETCH(int, length);
    QFETCH(bool, regex);
    QFETCH(bool, scrolled);
    QsciScintilla e;
    e.resize(400, 200);
    e.show();
    // Whether the caret is in view depends on the real size of the window, so the editor must be
    // on screen before the replacement.
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    const QByteArray doc = "first\n" + QByteArray(length, 'a') + "z\n";
    setText(e, doc);
    // The result is the number of replacements. There is a single z, and Z has the same length, so
    // the caret belongs at doc.size() - 1, before the last line feed.
    QCOMPARE(
        searchReplace(&e, regex ? "z$" : "z", "Z", Replace | ReplaceAll | EntireScope | MatchCase, {}, regex),
        1);
    QCOMPARE(text(e), "first\n" + QByteArray(length, 'a') + "Z\n");
    QCOMPARE(sci(e, Sci::SCI_GETCURRENTPOS), long(doc.size() - 1));
    QCOMPARE(sci(e, Sci::SCI_GETANCHOR), long(doc.size() - 1));
    // Thousands of letters do not fit into 400 pixels, so the offset tells the cases apart: above
    // zero when the caret was scrolled to, zero when only its line was.
    QCOMPARE(sci(e, Sci::SCI_GETXOFFSET) > 0, scrolled);
}

// A pattern that backtracks at every start, below the match limit, would
// run for minutes: a window soon offers Stop, which ends the run with
// nothing changed.
void tst_RegexSearch::slowPatternStops_data()
{
    QTest::addColumn<int>("options");
    QTest::newRow("find") << int(EntireScope);
    QTest::newRow("find backwards") << int(EntireScope | Backwards);
    QTest::newRow("replace all") << int(Replace | ReplaceAll | EntireScope);
}

void tst_RegexSearch::slowPatternStops()
{
    QFETCH(int, options);
    QsciScintilla e;
    // The text has no c or d, so each start fails, but only after the two runs of up to 2000
    // letters have been tried in up to 2001 × 2001 lengths, some four million.
    const QByteArray doc(200'000, 'a');
    setText(e, doc);
    bool stopped = false;
    QTimer poll;
    // searchReplace blocks this function, so Stop has to be pressed from a timer that fires while
    // the progress window handles events. Checking the object name keeps it from pressing a button
    // in another modal window.
    connect(&poll, &QTimer::timeout, &e, [&stopped] {
        auto *dialog = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("dlgPatternRun"))
            return;
        stopped = true;
        QVERIFY(dialog->findChild<QPushButton *>());
        dialog->findChild<QPushButton *>()->click();
    });
    poll.start(50);
    QVERIFY_THROWS_EXCEPTION(Cancelled, searchReplace(&e, "[ab]{0,2000}[ab]{0,2000}[cd]", "x",
                                                      EditorSearchOptions(options), {}, true));
    // Shows that the exception came after the window had been offered, not from a run that gave up
    // by itself.
    QVERIFY(stopped);
    QCOMPARE(text(e), doc);
    QCOMPARE(sci(e, Sci::SCI_CANUNDO), 0L);
    QVERIFY(!QApplication::activeModalWidget());
}

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(tst_RegexSearch)
#include "tst_RegexSearch.moc"
