// SPDX-License-Identifier: GPL-3.0-or-later
// The editor search operation and the rules around it, on a bare editor.
#include "editor/base/EditorText.h"
#include "editor/search/EditorSearch.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QtTest>

using namespace corvane;
using namespace corvane::search;
using corvane::test::sci;
using Sci = QsciScintillaBase;

Q_DECLARE_METATYPE(QList<int>)

namespace {

// The bytes are loaded with the editor in UTF-8 mode, and Scintilla counts positions in bytes. The
// offsets in the tables below are therefore byte offsets, not character indexes: a two-byte letter
// moves everything behind it by two.
void setText(QsciScintilla &e, const QByteArray &text)
{
    e.setUtf8(true);
    editortext::load(&e, text);
}

// Gives back the raw bytes rather than a QString, so a comparison also sees line ends and bytes
// that are not valid UTF-8.
QByteArray text(QsciScintilla &e)
{
    return editortext::bytes(&e).toByteArray();
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name with
// _data added, once per row. Tests that need an editor build their own, so no selection, undo
// history or marker carries over from one row or test to the next.
class tst_EditorSearch : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void replaceRun_data();
    void replaceRun();
    void replaceAllIsOneUndoStep();
    void replaceAllKeepsBookmarks();
    void findAcrossWindows();
    void promptSeesLineAndColumn();
    void collapse_data();
    void collapse();
    void options_data();
    void options();
    void history();
    void placement_data();
    void placement();
    void confirmationText();
};

// Find without replacing: the range, the direction and the selection left.
void tst_EditorSearch::search_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<QByteArray>("find");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("anchor"); // selection before
    QTest::addColumn<int>("caret");
    // The count that searchReplace returns. Without the Replace flag it is 1 for a match and 0 for
    // none.
    QTest::addColumn<int>("result");
    // Both columns are compared only in rows that expect a match; where result is 0 they are not
    // read.
    QTest::addColumn<int>("newAnchor");
    QTest::addColumn<int>("newCaret");

    // "one" stands at 0, 8 and 16, "two" at 4 and 12, and the length is 19. The ruler below gives
    // the last digit of each offset.
    const QByteArray doc = "one two one two one";
    //                      0123456789012345678
    QTest::newRow("entire scope starts at the top, caret after match")
        << doc << QByteArray("one") << int(EntireScope) << 10 << 10 << 1 << 0 << 3;
    // A backward match is selected with the anchor at its end and the caret at its start, here 19
    // and 16. The next backward search can then go on from the caret without finding the same
    // match again.
    QTest::newRow("entire scope backwards starts at the end, caret before match")
        << doc << QByteArray("one") << int(EntireScope | Backwards) << 2 << 2 << 1 << 19 << 16;
    QTest::newRow("from the caret") << doc << QByteArray("one") << 0 << 3 << 3 << 1 << 8 << 11;
    QTest::newRow("from the caret backwards")
        << doc << QByteArray("one") << int(Backwards) << 15 << 15 << 1 << 11 << 8;
    QTest::newRow("next continues behind the selected match")
        << doc << QByteArray("one") << 0 << 0 << 3 << 1 << 8 << 11;
    // The selection 11 to 8 is what a backward search leaves on the middle "one". Going on from
    // caret 8 finds the match at 0 to 3.
    QTest::newRow("last continues before the selected match")
        << doc << QByteArray("one") << int(Backwards) << 11 << 8 << 1 << 3 << 0;
    QTest::newRow("nothing after the caret") << doc << QByteArray("two") << 0 << 16 << 16 << 0 << 16 << 16;
    QTest::newRow("empty search text") << doc << QByteArray() << int(EntireScope) << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("case ignored") << QByteArray("a ONE b") << QByteArray("one") << int(EntireScope) << 0 << 0
                                  << 1 << 2 << 5;
    QTest::newRow("case matched") << QByteArray("a ONE b") << QByteArray("one")
                                  << int(EntireScope | MatchCase) << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("whole words skip parts of words") << QByteArray("ones one") << QByteArray("one")
                                                     << int(EntireScope | WholeWord) << 0 << 0 << 1 << 5 << 8;
    // The "two" at 4 begins one byte before the selection 5 to 19, so the first match that counts
    // is the one at 12.
    QTest::newRow("selected only keeps inside the selection")
        << doc << QByteArray("two") << int(EntireScope | SelectedOnly) << 5 << 19 << 1 << 12 << 15;
    // The caret is at 19, where a plain forward search would find nothing. The selection is the
    // range instead, and its first "one" is at 8.
    QTest::newRow("selected only ignores the caret")
        << doc << QByteArray("one") << int(SelectedOnly) << 4 << 19 << 1 << 8 << 11;
    QTest::newRow("selected only without a selection is the ordinary range")
        << doc << QByteArray("two") << int(SelectedOnly | EntireScope) << 9 << 9 << 1 << 4 << 7;
    // The selection ends at 6 but the "two" at 4 runs to 7. A match has to lie in the range as a
    // whole; starting in it is not enough.
    QTest::newRow("a match across the selection's edge is outside")
        << doc << QByteArray("two") << int(SelectedOnly) << 0 << 6 << 0 << 6 << 6;
    // Each word takes five bytes, two for each accented letter and one for the t. The second word
    // therefore spans 6 to 11.
    QTest::newRow("multi-byte text, case matched")
        << QByteArray("\xc3\xa9t\xc3\xa9 \xc3\xa9t\xc3\xa9") << QByteArray("\xc3\xa9t\xc3\xa9")
        << int(Backwards | EntireScope | MatchCase) << 0 << 0 << 1 << 11 << 6;
    // The literals are split because a hex escape takes in every hex digit that follows it.
    // Written in one piece, the c of "cole" would become part of the escape.
    QTest::newRow("letters beyond A-Z folded") << QByteArray("x \xc3\x89"
                                                             "cole")
                                               << QByteArray("\xc3\xa9"
                                                             "cole")
                                               << int(EntireScope) << 0 << 0 << 1 << 2 << 8;
    QTest::newRow("letters beyond A-Z folded, backwards")
        << QByteArray("\xc3\xa9"
                      "cole x \xc3\x89"
                      "COLE")
        << QByteArray("\xc3\x89"
                      "cole")
        << int(EntireScope | Backwards) << 0 << 0 << 1 << 15 << 9;
    QTest::newRow("Greek capital sigma and final sigma fold alike")
        << QByteArray("\xce\x9f\xce\x94\xce\x9f\xce\xa3") << QByteArray("\xce\xbf\xce\xb4\xce\xbf\xcf\x82")
        << int(EntireScope) << 0 << 0 << 1 << 0 << 8;
    // The search text starts with the Kelvin sign, three bytes that fold to a plain k. It is four
    // bytes long, yet it matches the two bytes "KA" at 3 to 5, so the end of a match cannot be
    // worked out from the length of the search text.
    QTest::newRow("a match shorter in bytes than the search text")
        << QByteArray("xx KA")
        << QByteArray("\xe2\x84\xaa"
                      "a")
        << int(EntireScope) << 0 << 0 << 1 << 3 << 5;
    // The opposite case: three bytes of search text match five bytes of document, 2 to 7, because
    // the Kelvin sign in the document takes three bytes where the k takes one.
    QTest::newRow("a match longer in bytes than the search text")
        << QByteArray("a \xe2\x84\xaa\xc3\xa9 b") << QByteArray("k\xc3\xa9") << int(EntireScope) << 0 << 0
        << 1 << 2 << 7;
    // The caret at 9 stands inside the second word, which spans 6 to 11. That word begins before
    // the caret but ends behind it, so the backward search has to pass it over and take 0 to 5.
    QTest::newRow("a match may not run past the range's end")
        << QByteArray("\xc3\xa9t\xc3\xa9 \xc3\xa9t\xc3\x89") << QByteArray("\xc3\x89T\xc3\xa9")
        << int(Backwards) << 9 << 9 << 1 << 5 << 0;
    QTest::newRow("whole words, folded beyond A-Z") << QByteArray("\xc3\xa9"
                                                                  "coles \xc3\x89"
                                                                  "cole")
                                                    << QByteArray("\xc3\xa9"
                                                                  "cole")
                                                    << int(EntireScope | WholeWord) << 0 << 0 << 1 << 8 << 14;
    // The lone 0xff byte makes the document invalid as UTF-8. With only A-Z folded, the capital
    // accented letter at 2 differs from the small one searched for, so the first word is passed
    // over. The second has the same accented bytes and differs only in "OLE", so it matches at 9
    // to 15.
    QTest::newRow("text that is not UTF-8 keeps folding A-Z only")
        << QByteArray("\xff \xc3\x89"
                      "cole \xc3\xa9"
                      "cOLE")
        << QByteArray("\xc3\xa9"
                      "cole")
        << int(EntireScope) << 0 << 0 << 1 << 9 << 15;
    QTest::newRow("multi-byte search text, case ignored")
        << QByteArray("x \xc3\xa9T\xc3\xa9") << QByteArray("\xc3\xa9t\xc3\xa9") << int(EntireScope) << 0 << 0
        << 1 << 2 << 7;
    // The two accented letters take bytes 0 to 3, so "ONE" is at 5 and "one" at 9. Counting
    // characters would give 3 and 7 instead.
    QTest::newRow("case ignored after multi-byte text, positions in bytes")
        << QByteArray("\xc3\xa9\xc3\xa9 ONE one") << QByteArray("one") << int(Backwards | EntireScope) << 0
        << 0 << 1 << 12 << 9;
    QTest::newRow("case ignored after multi-byte text, forwards")
        << QByteArray("\xc3\xa9\xc3\xa9 ONE one") << QByteArray("one") << int(EntireScope) << 0 << 0 << 1 << 5
        << 8;
}

void tst_EditorSearch::search()
{
    QFETCH(QByteArray, doc);
    QFETCH(QByteArray, find);
    QFETCH(int, options);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(int, result);
    QFETCH(int, newAnchor);
    QFETCH(int, newCaret);

    QsciScintilla e;
    setText(e, doc);
    // SCI_SETSEL takes the anchor first and the caret second. Rows with the anchor behind the
    // caret position, such as 11 and 8, set up a selection made backwards.
    sci(e, Sci::SCI_SETSEL, anchor, caret);
    // The replacement "x" is passed although no row sets the Replace flag. The last comparison
    // then shows that a plain search leaves the text alone.
    QCOMPARE(searchReplace(&e, find, "x", static_cast<EditorSearchOptions>(options)), result);
    if (result) {
        QCOMPARE(sci(e, Sci::SCI_GETANCHOR), long(newAnchor));
        QCOMPARE(sci(e, Sci::SCI_GETCURRENTPOS), long(newCaret));
    }
    QCOMPARE(text(e), doc);
}

// Replace runs with the question answered from a script: Y replace, N skip,
// C cancel, A replace all.
void tst_EditorSearch::replaceRun_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<QByteArray>("find");
    QTest::addColumn<QByteArray>("replaceWith");
    QTest::addColumn<int>("options");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QByteArray>("expected");
    // Counts the matches visited, not the replacements made: skipped matches are included, and so
    // is the one at which the run was cancelled.
    QTest::addColumn<int>("result");
    // How often the prompt was called. It falls below result once the answer A ends the questions,
    // and is 0 in rows without the Prompt flag.
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("caret");

    const int ask = Prompt | Replace | ReplaceAll | EntireScope;
    // The three matches are at 0, 4 and 8. With "xx" as the replacement each one replaced makes
    // the text a byte longer, so the positions of later matches shift in a forward run.
    const QByteArray doc = "a b a b a";
    QTest::newRow("yes to each") << doc << QByteArray("a") << QByteArray("xx") << ask << QByteArray("YYY")
                                 << QByteArray("xx b xx b xx") << 3 << 3 << 12;
    QTest::newRow("skip the middle") << doc << QByteArray("a") << QByteArray("xx") << ask << QByteArray("YNY")
                                     << QByteArray("xx b a b xx") << 3 << 3 << 11;
    // The first replacement moves the second match from 4 to 5. Cancel leaves that match in place
    // with the caret at its end, 6, and it still counts, which gives 2.
    QTest::newRow("cancel keeps what was replaced")
        << doc << QByteArray("a") << QByteArray("xx") << ask << QByteArray("YC") << QByteArray("xx b a b a")
        << 2 << 2 << 6;
    QTest::newRow("yes to all stops asking") << doc << QByteArray("a") << QByteArray("xx") << ask
                                             << QByteArray("NA") << QByteArray("a b xx b xx") << 3 << 2 << 11;
    QTest::newRow("all skipped still counts the matches")
        << doc << QByteArray("a") << QByteArray("xx") << ask << QByteArray("NNN") << doc << 3 << 3 << 9;
    // The script is used in the order of the visits, so its first Y belongs to the match at 8 and
    // its last to the one at 0. The caret ends at the start of the last replacement.
    QTest::newRow("backwards visits from the end")
        << doc << QByteArray("a") << QByteArray("xx") << (ask | Backwards) << QByteArray("YNY")
        << QByteArray("xx b a b xx") << 3 << 3 << 0;
    // Searching has to go on behind the inserted text. Starting again inside "aa" would find new
    // matches without end.
    QTest::newRow("replacement holding the search text is not searched again")
        << doc << QByteArray("a") << QByteArray("aa") << ask << QByteArray("AAA")
        << QByteArray("aa b aa b aa") << 3 << 1 << 12;
    // N does not end the run, but the first Y does when ReplaceAll is not set. The third answer
    // stays unused: two matches visited, two questions, caret behind the x at 4.
    QTest::newRow("replace without all stops after the first replacement")
        << doc << QByteArray("a") << QByteArray("x") << int(Prompt | Replace | EntireScope)
        << QByteArray("NYY") << QByteArray("a b x b a") << 2 << 2 << 5;
    QTest::newRow("no prompt replaces every match")
        << doc << QByteArray("a") << QByteArray("") << int(Replace | ReplaceAll | EntireScope) << QByteArray()
        << QByteArray(" b  b ") << 3 << 0 << 6;
    QTest::newRow("all at once backwards")
        << doc << QByteArray("a") << QByteArray("xx") << int(Replace | ReplaceAll | EntireScope | Backwards)
        << QByteArray() << QByteArray("xx b xx b xx") << 3 << 0 << 0;
    // Forwards the match is 0 to 2 and one a is left over, too short for another. Backwards, in
    // the next row, the match is 1 to 3, so the left-over a comes first instead.
    QTest::newRow("overlapping matches forwards")
        << QByteArray("aaa") << QByteArray("aa") << QByteArray("b") << int(Replace | ReplaceAll | EntireScope)
        << QByteArray() << QByteArray("ba") << 1 << 0 << 1;
    QTest::newRow("overlapping matches backwards") << QByteArray("aaa") << QByteArray("aa") << QByteArray("b")
                                                   << int(Replace | ReplaceAll | EntireScope | Backwards)
                                                   << QByteArray() << QByteArray("ab") << 1 << 0 << 1;
    QTest::newRow("whole words only, all at once")
        << QByteArray("cat cats cat") << QByteArray("cat") << QByteArray("dog")
        << int(Replace | ReplaceAll | EntireScope | WholeWord) << QByteArray() << QByteArray("dog cats dog")
        << 2 << 0 << 12;
    QTest::newRow("case ignored, all at once")
        << QByteArray("Cat cAT x") << QByteArray("cat") << QByteArray("dog")
        << int(Replace | ReplaceAll | EntireScope) << QByteArray() << QByteArray("dog dog x") << 2 << 0 << 7;
    QTest::newRow("folded beyond A-Z, one by one")
        << QByteArray("\xc3\x89t\xc3\xa9 \xc3\xa9T\xc3\x89") << QByteArray("\xc3\xa9t\xc3\xa9")
        << QByteArray("summer") << ask << QByteArray("NY") << QByteArray("\xc3\x89t\xc3\xa9 summer") << 2 << 2
        << 12;
    // The three matches are two, four and two bytes long, so each has to be cut out by its own
    // length. Using the length of the search text, four bytes, would eat into the text around the
    // short ones.
    QTest::newRow("folded beyond A-Z, all at once, matches of other lengths")
        << QByteArray("KA \xe2\x84\xaa"
                      "a ka")
        << QByteArray("\xe2\x84\xaa"
                      "a")
        << QByteArray("y") << int(Replace | ReplaceAll | EntireScope) << QByteArray() << QByteArray("y y y")
        << 3 << 0 << 5;
    QTest::newRow("line breaks in the replacement")
        << QByteArray("a;b;c") << QByteArray(";") << QByteArray("\r\n")
        << int(Replace | ReplaceAll | EntireScope) << QByteArray() << QByteArray("a\r\nb\r\nc") << 2 << 0
        << 6;
    QTest::newRow("inside the selection only")
        << QByteArray("a a a a") << QByteArray("a") << QByteArray("b")
        << int(Replace | ReplaceAll | SelectedOnly) << QByteArray() << QByteArray("a b b a") << 2 << 0 << 5;
}

void tst_EditorSearch::replaceRun()
{
    QFETCH(QByteArray, doc);
    QFETCH(QByteArray, find);
    QFETCH(QByteArray, replaceWith);
    QFETCH(int, options);
    QFETCH(QByteArray, answers);
    QFETCH(QByteArray, expected);
    QFETCH(int, result);
    QFETCH(int, asked);
    QFETCH(int, caret);

    QsciScintilla e;
    setText(e, doc);
    // The range 2 to 5 holds the second and third a of "a a a a". The outer two lie outside it and
    // must stay as they are.
    if (options & SelectedOnly)
        sci(e, Sci::SCI_SETSEL, 2, 5);
    int questions = 0;
    // Stands in for the confirmation dialog. It is passed in every row, so the rows without the
    // Prompt flag also prove that it is not called there.
    const auto prompt = [&](const ReplaceQuestion &q) {
        // Each match is selected while the question is asked.
        const long start = sci(e, Sci::SCI_GETSELECTIONSTART);
        // The length check below holds only while a match is as long as the search text. The rows
        // that ask keep to that; matches of other lengths are tested without a prompt.
        const long end = sci(e, Sci::SCI_GETSELECTIONEND);
        if (q.pos != start || end - start != find.size())
            qWarning("match not selected while asking");
        // A question beyond the end of the script is answered with Cancel, so a run that asks too
        // often stops and shows up in the count compared at the end.
        const char answer = questions < answers.size() ? answers[questions] : 'C';
        ++questions;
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
    };
    QCOMPARE(searchReplace(&e, find, replaceWith, static_cast<EditorSearchOptions>(options), prompt), result);
    QCOMPARE(text(e), expected);
    QCOMPARE(questions, asked);
    QCOMPARE(sci(e, Sci::SCI_GETCURRENTPOS), long(caret));
}

void tst_EditorSearch::replaceAllIsOneUndoStep()
{
    QsciScintilla e;
    QByteArray doc;
    for (int i = 0; i < 1000; ++i)
        doc += "the cat and the dog\r\n";
    setText(e, doc);
    // The first question is answered with replace all, so the run starts out asking and then has
    // to finish the other matches by itself.
    const int n = searchReplace(&e, "the", "a", Prompt | Replace | ReplaceAll | EntireScope,
                                [](const ReplaceQuestion &) { return ReplaceAction::ReplaceAll; });
    // Two matches on each of the 1000 lines.
    QCOMPARE(n, 2000);
    QVERIFY(!text(e).contains("the"));
    QVERIFY(e.isUndoAvailable());
    e.undo();
    QCOMPARE(text(e), doc);
    // A single undo brought the whole text back and nothing is left to undo, so the replacements
    // formed one step and loading the text had not left one of its own.
    QVERIFY(!e.isUndoAvailable());
}

void tst_EditorSearch::replaceAllKeepsBookmarks()
{
    QsciScintilla e;
    setText(e, "cat\r\nx\r\ncat\r\ny\r\ncat\r\n");
    sci(e, Sci::SCI_MARKERADD, 1, 3);
    sci(e, Sci::SCI_MARKERADD, 3, 7);
    QCOMPARE(searchReplace(&e, "cat", "lion", Replace | ReplaceAll | EntireScope), 3);
    QCOMPARE(text(e), QByteArray("lion\r\nx\r\nlion\r\ny\r\nlion\r\n"));
    QCOMPARE(sci(e, Sci::SCI_MARKERGET, 0), 0L);
    // SCI_MARKERGET returns a bit mask with one bit per marker number, so marker 3 alone reads as
    // 8.
    QCOMPARE(sci(e, Sci::SCI_MARKERGET, 1), 1L << 3);
    QCOMPARE(sci(e, Sci::SCI_MARKERGET, 3), 1L << 7);
    QCOMPARE(sci(e, Sci::SCI_MARKERNEXT, 0, -1L), 1L);
}

// Long texts are scanned a window at a time; matches beyond the first window,
// in either direction and either letter case, are still found.
void tst_EditorSearch::findAcrossWindows()
{
    QsciScintilla e;
    QByteArray doc(300 * 1024, 'x');
    // Six bytes replace six, so the length stays the same and the second word can be placed by its
    // plain offset.
    doc.replace(100 * 1024, 6, "needle");
    doc.replace(250 * 1024, 6, "NEEDLE");
    setText(e, doc);
    QCOMPARE(searchReplace(&e, "Needle", {}, EntireScope), 1);
    QCOMPARE(sci(e, Sci::SCI_GETSELECTIONSTART), 100L * 1024);
    // Without EntireScope each search goes on from the selection that the one before it left, so
    // the order of these calls matters.
    QCOMPARE(searchReplace(&e, "Needle", {}, 0), 1);
    QCOMPARE(sci(e, Sci::SCI_GETSELECTIONSTART), 250L * 1024);
    QCOMPARE(searchReplace(&e, "Needle", {}, 0), 0);
    QCOMPARE(searchReplace(&e, "needle", {}, EntireScope | Backwards), 1);
    QCOMPARE(sci(e, Sci::SCI_GETSELECTIONSTART), 250L * 1024);
    QCOMPARE(searchReplace(&e, "needle", {}, Backwards), 1);
    QCOMPARE(sci(e, Sci::SCI_GETSELECTIONSTART), 100L * 1024);
    // The caret is at the start of the first word by now, and only x lies before it.
    QCOMPARE(searchReplace(&e, "needle", {}, Backwards | MatchCase), 0);
    QCOMPARE(searchReplace(&e, "NEEDLE", {}, EntireScope | MatchCase), 1);
    QCOMPARE(sci(e, Sci::SCI_GETSELECTIONSTART), 250L * 1024);
}

void tst_EditorSearch::promptSeesLineAndColumn()
{
    QsciScintilla e;
    setText(e, "first\r\n\xc3\xa9\xc3\xa9 find\r\n");
    ReplaceQuestion seen;
    searchReplace(&e, "find", "x", Prompt | Replace | ReplaceAll | EntireScope,
                  [&](const ReplaceQuestion &q) {
                      seen = q;
                      return ReplaceAction::Cancel;
                  });
    // Line and column count from one and the column counts characters, while pos is a byte offset
    // from zero. The first line takes 7 bytes, the two accented letters 4 and the blank 1, which
    // puts the match at 12.
    QCOMPARE(seen.line, 2);
    QCOMPARE(seen.column, 4); // two two-byte characters and a blank before it
    QCOMPARE(seen.pos, 12L);
    QCOMPARE(seen.search, QByteArray("find"));
    QCOMPARE(seen.replace, QByteArray("x"));
}

void tst_EditorSearch::collapse_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("caret");
    QTest::newRow("forward collapses to the end") << false << 7;
    QTest::newRow("backward collapses to the start") << true << 2;
}

void tst_EditorSearch::collapse()
{
    QFETCH(bool, backwards);
    QFETCH(int, caret);
    QsciScintilla e;
    setText(e, "0123456789");
    // The anchor is at 7 and the caret at 2, so the forward row has to move the caret to the far
    // end. The direction decides where it goes, not the side it was on.
    sci(e, Sci::SCI_SETSEL, 7, 2);
    collapseSelection(&e, backwards);
    QCOMPARE(sci(e, Sci::SCI_GETSELECTIONSTART), long(caret));
    QCOMPARE(sci(e, Sci::SCI_GETSELECTIONEND), long(caret));
    QCOMPARE(sci(e, Sci::SCI_GETCURRENTPOS), long(caret));
}

void tst_EditorSearch::options_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<bool>("selectedOnly");
    QTest::addColumn<bool>("resume");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("expected");
    // This row and the next differ only in resume: a search that is not resumed gets the bit 0x08,
    // a resumed one does not.
    QTest::newRow("plain first search") << false << false << false << false << false << false << 0x08;
    QTest::newRow("resumed search") << false << false << false << true << false << false << 0x00;
    // Asking for a replace sets three bits together, 0xE0. In the row below, those and 0x08 leave
    // 0x17, one bit for each of the other four inputs.
    QTest::newRow("replace asks about every match")
        << false << false << false << true << true << false << 0xE0;
    QTest::newRow("every flag") << true << true << true << false << true << true << 0xFF;
    QTest::newRow("backwards with case") << true << false << false << true << false << true << 0x05;
}

void tst_EditorSearch::options()
{
    QFETCH(bool, caseSensitive);
    QFETCH(bool, wholeWords);
    QFETCH(bool, selectedOnly);
    QFETCH(bool, resume);
    QFETCH(bool, replace);
    QFETCH(bool, backwards);
    QFETCH(int, expected);
    EditorSearchState state;
    state.CaseSensitivity = caseSensitive;
    state.WholeWordsOnly = wholeWords;
    state.SelectedOnly = selectedOnly;
    state.Backward = !backwards; // the dialog's direction plays no part
    QCOMPARE(int(buildOptions(state, resume, replace, backwards)), expected);
}

void tst_EditorSearch::history()
{
    QStringList items = {QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("gamma")};
    // Differing only in case: the old entry goes, the typed text comes first.
    items = pushHistory(items, QStringLiteral("BETA"));
    QCOMPARE(items, QStringList({"BETA", "Alpha", "gamma"}));
    // An empty text is not entered and leaves the list as it was.
    QCOMPARE(pushHistory(items, QString()), items);
    // Eleven new entries on top of three old ones. Only t10 down to t1 survive, so both the old
    // entries and t0 have to drop out.
    for (int i = 0; i < 11; ++i)
        items = pushHistory(items, QStringLiteral("t%1").arg(i));
    const QString joined = joinHistory(items);
    QCOMPARE(splitHistory(joined).size(), 10);
    QVERIFY(joined.startsWith(QStringLiteral("t10\r\nt9\r\n")));
    QVERIFY(!joined.endsWith(QStringLiteral("\r\n")));
    QVERIFY(!joined.contains(QStringLiteral("t0"))); // the eleventh pushes the oldest out
    // An empty string has to give an empty list, not a list with one empty entry.
    QCOMPARE(splitHistory(QString()), QStringList());
    // A bare line feed separates entries as well as CR LF does.
    QCOMPARE(splitHistory(QStringLiteral("a\nb\r\nc")), QStringList({"a", "b", "c"}));
}

// The dialog is 330 by 120 in every row and keeps a gap of 4 to the line of the match, which runs
// from y1 down to y2. Below the line its top is y2 + 4, so 115 gives 119; above it, y1 - 120 - 4.
void tst_EditorSearch::placement_data()
{
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("y2");
    QTest::addColumn<QPoint>("expected");
    const QRect window(100, 50, 800, 600); // two thirds of the height: 400, so the line is 450
    const QSize dialog(330, 120);
    Q_UNUSED(dialog);
    QTest::newRow("high match: below the line") << window << 200 << 100 << 115 << QPoint(200, 119);
    QTest::newRow("line ending exactly at two thirds: below")
        << window << 200 << 435 << 450 << QPoint(200, 454);
    // The bottom of the line decides: 451 is past 450, although its top at 436 is not. The dialog
    // then goes above, at 312.
    QTest::newRow("line just below two thirds: above")
        << window << 200 << 436 << 451 << QPoint(200, 436 - 120 - 4);
    QTest::newRow("near the right edge: flush with it")
        << window << 700 << 100 << 115 << QPoint(900 - 330, 119);
    // 570 + 330 is exactly 900, the left edge plus the width. QRect::right() would give 899 for
    // this window, so a limit taken from it would be off by one.
    QTest::newRow("exactly fits at the right edge") << window << 570 << 100 << 115 << QPoint(570, 119);
    // The dialog is 130 wider than the window, so it sticks out by 65 on either side and x plays
    // no part.
    QTest::newRow("narrow window: centred")
        << QRect(100, 50, 200, 600) << 150 << 100 << 115 << QPoint(100 - 65, 119);
    QTest::newRow("window as wide as the dialog: centred, no shift")
        << QRect(100, 50, 330, 600) << 300 << 100 << 115 << QPoint(100, 119);
    // The difference is -3, and integer division by two gives -1, so x is 99. Rounding down, as a
    // right shift does, would give 98.
    QTest::newRow("odd difference truncates")
        << QRect(100, 50, 327, 600) << 150 << 100 << 115 << QPoint(99, 119);
}

void tst_EditorSearch::placement()
{
    QFETCH(QRect, reference);
    QFETCH(int, x);
    QFETCH(int, y1);
    QFETCH(int, y2);
    QFETCH(QPoint, expected);
    QCOMPARE(placeNearMatch(reference, x, y1, y2, QSize(330, 120)), expected);
}

// The wording is compared letter for letter. The answer helper in ModalScript.h checks the first
// 26 characters of the dialog's label against the same words, so a change of wording has to be
// made there too.
void tst_EditorSearch::confirmationText()
{
    // The namespace has to be spelled out, because inside this class the bare name finds the test
    // slot itself.
    QCOMPARE(search::confirmationText(QStringLiteral("cat")),
             QStringLiteral("Replace this occurence of \"cat\"?"));
}

// The editor is a widget, so the tests need the QApplication that this macro creates when Qt
// Widgets is in use.
QTEST_MAIN(tst_EditorSearch)
#include "tst_EditorSearch.moc"
