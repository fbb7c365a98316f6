// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "common/RegexPattern.h"
#include "common/Utf8.h"

#include <QElapsedTimer>
#include <QTest>

using namespace corvane;

namespace {

// Every match in text as "start-end", found the way a search walks on.
QStringList allMatches(RegexPattern &pattern, QByteArrayView text)
{
    // Decided once for the whole text and handed to both find() and nextStart(), so that the two
    // agree on what one character is. A single stray byte, as in "un caf\xe9 noir", puts the whole
    // text into byte mode.
    const bool utf8 = utf8::isValid(text);
    QStringList found;
    // The end of the text is itself a valid start: an empty match can sit there, and an empty text
    // gets its one try at 0.
    for (qsizetype from = 0; from <= text.size();) {
        const RegexPattern::Match m = pattern.find(text, from, utf8);
        if (!m.found())
            break;
        found << QStringLiteral("%1-%2").arg(m.start).arg(m.end);
        // After an empty match the next start must lie beyond m.end, or the loop would find the
        // same match for ever. For x* over "ab" the starts are 0, 1, 2 and then 3, which ends the
        // loop.
        from = RegexPattern::nextStart(text, m, utf8);
    }
    return found;
}

} // namespace

// Checks searching first (spans, faults in patterns, the brakes on slow ones), then text that is
// still growing, then replacements built from the groups of a match. Qt Test runs a slot that has
// a _data partner once for each row, and the values of a row must follow the order of its
// addColumn() calls. Each test builds its own RegexPattern, so no watch or match carries over to
// the next.
class tst_RegexPattern : public QObject
{
    Q_OBJECT

private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        // Positions are bytes. Expected spans worked out by hand from the text.
        QTest::newRow("class names") << "zq_[A-Z]+_[0-9a-f]{5}" << false << false
                                     << QByteArray("a zq_AB_0f3a9 zq_x_00000 zq_Q_abcde")
                                     << QStringList{"2-13", "25-35"};
        QTest::newRow("case ignored")
            << "<IMG" << true << false << QByteArray("<img><Img><IMG") << QStringList{"0-4", "5-9", "10-14"};
        QTest::newRow("case kept") << "<IMG" << false << false << QByteArray("<img><Img><IMG")
                                   << QStringList{"10-14"};
        // The word boundaries have to hold around the whole alternation. Set around the bare text,
        // as \bcat|dog\b, they would also let through 4-7 in "catalog" and 15-18 in "hotdog".
        QTest::newRow("whole words") << "cat|dog" << false << true << QByteArray("cat catalog hotdog dog")
                                     << QStringList{"0-3", "19-22"};
        // UTF-8: "." is one character, case folds beyond ASCII.
        QTest::newRow("utf-8 dot") << "caf." << false << false << QByteArray("caf\xc3\xa9!")
                                   << QStringList{"0-5"};
        // The text literal is split because "c" is a hex digit and would otherwise be read as part
        // of \x89. The capital letter takes two bytes, so the match ends at 6, not 5.
        QTest::newRow("utf-8 case") << "\u00e9cole" << true << false
                                    << QByteArray("\xc3\x89"
                                                  "cole")
                                    << QStringList{"0-6"};
        // Not UTF-8: bytes, and the pattern's letters in Windows-1252.
        QTest::newRow("windows-1252 letter")
            << "caf\u00e9" << false << false << QByteArray("un caf\xe9 noir") << QStringList{"3-7"};
        // The "a" at 0 is followed by \xff and then "z", so only the second one can match. There
        // the dot takes the lone byte \x80 as one character.
        QTest::newRow("byte mode dot") << "a.b" << false << false
                                       << QByteArray("a\xffz a\x80"
                                                     "b")
                                       << QStringList{"4-7"};
        // ^ and $ at every line end.
        QTest::newRow("lf") << "^x$" << false << false << QByteArray("x\nx\ny") << QStringList{"0-1", "2-3"};
        // The $ matches in front of the CR, so the span leaves the whole line end out, and the
        // next ^ matches only after the LF, at 3.
        QTest::newRow("cr lf") << "^x$" << false << false << QByteArray("x\r\nx\r\ny")
                               << QStringList{"0-1", "3-4"};
        QTest::newRow("lone cr") << "^x$" << false << false << QByteArray("x\rx\ry")
                                 << QStringList{"0-1", "2-3"};
        // \R takes CR LF as one break: the middle match is four bytes long, the other two are
        // three.
        QTest::newRow("any break") << "a\\Rb" << false << false << QByteArray("a\nb a\r\nb a\rb")
                                   << QStringList{"0-3", "4-8", "9-12"};
        // Empty matches move on by one character, and never split CR LF or UTF-8.
        QTest::newRow("empty everywhere")
            << "x*" << false << false << QByteArray("ab") << QStringList{"0-0", "1-1", "2-2"};
        // The LF at 2 follows a CR, yet 2 is no line start, since the pair is a single line end.
        QTest::newRow("empty at line starts")
            << "^" << false << false << QByteArray("a\r\nb") << QStringList{"0-0", "3-3"};
        QTest::newRow("empty over utf-8")
            << "" << false << false << QByteArray("\xc3\xa9z") << QStringList{"0-0", "2-2", "3-3"};
        QTest::newRow("empty text") << "a*" << false << false << QByteArray() << QStringList{"0-0"};
    }

    void matches()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, ignoreCase);
        QFETCH(bool, wholeWords);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        // The options are given by position, ignoreCase before wholeWords; both are bool, so
        // swapping them would still compile.
        RegexPattern p(pattern, {ignoreCase, wholeWords});
        QCOMPARE(allMatches(p, text), expected);
    }

    void badPatternsNameTheFault_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QString>("message");
        QTest::newRow("parenthesis") << "(abc" << false << "missing closing parenthesis at 4";
        // The position must count in the pattern as the user typed it. Anything put around it to
        // match whole words must not shift the 4.
        QTest::newRow("same, as words") << "(abc" << true << "missing closing parenthesis at 4";
        // The position counts characters: the first letter, the bracket and the "a" make 3, where
        // UTF-8 bytes would make 4.
        QTest::newRow("after a letter beyond ASCII")
            << "\u00e9[a" << false << "missing terminating ] for character class at 3";
        QTest::newRow("quantifier") << "a{2,1}" << false << "numbers out of order in {} quantifier at 5";
        // Opening verbs count towards the position: 7 characters for (*CRLF), 6 for (*UCP), and
        // then the 5 of the row above.
        QTest::newRow("after the opening verbs")
            << "(*CRLF)(*UCP)a{2,1}" << false << "numbers out of order in {} quantifier at 18";
    }

    void badPatternsNameTheFault()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, wholeWords);
        QFETCH(QString, message);
        // The constructor alone must throw, since no search is made. QFAIL() is reached only if it
        // accepted the pattern.
        try {
            RegexPattern p(pattern, {false, wholeWords});
            QFAIL("no error");
        } catch (const Error &e) {
            QCOMPARE(e.message(), message);
        }
    }

    void catastrophicPatternStops()
    {
        RegexPattern p("(a+)+$");
        // The closing "!" keeps $ from matching after the run of "a", so the nested quantifiers
        // would go on to try every way of splitting up 5000 letters. No watch is set here: the
        // match limit has to end the search by itself.
        const QByteArray line = QByteArray(5000, 'a') + '!';
        QElapsedTimer timer;
        timer.start();
        try {
            p.find(line, 0, true);
            QFAIL("no error");
        } catch (const Error &e) {
            QVERIFY(e.message().contains("match limit"));
        }
        QVERIFY2(timer.elapsed() < 5000, "stopped, not hung");
    }

    // A pattern that backtracks slowly at every start, though below the match
    // limit, is stopped by its watch; without one it would run for minutes.
    // Verbs and groups in front of it change nothing.
    void watchStopsASlowMatch_data()
    {
        QTest::addColumn<QString>("pattern");
        // The text has no "c" or "d", so every start fails, but only after the two counted repeats
        // have been tried against each other: up to 2001 times 2001 ways, about four million, for
        // each start.
        const QString slow = QStringLiteral("[ab]{0,2000}[ab]{0,2000}[cd]");
        QTest::newRow("plain") << slow;
        // A newline verb counts only at the very start of a pattern, so whatever the watch needs
        // must not be put in front of it.
        QTest::newRow("newline verb") << "(*CR)" + slow;
        QTest::newRow("no JIT") << "(*NO_JIT)" + slow;
        QTest::newRow("options") << "(*UTF)(*NO_START_OPT)(*LIMIT_MATCH=100000000)" + slow;
        // The pattern's own callout must neither take the place of the watch nor be taken for it.
        QTest::newRow("user's callout") << "(?C1)" + slow;
        // (*FAIL) looks like an opening verb but belongs to the first alternative, which fails at
        // once. All the slow work is in the second, so a watch tied to the first alone would not
        // be asked.
        QTest::newRow("fail, then an alternative") << "(*FAIL)|" + slow;
        QTest::newRow("short fail, then an alternative") << "(*F)|" + slow;
        QTest::newRow("mark") << "(*MARK:m)" + slow;
        QTest::newRow("mark, then an alternative") << "(*:m)(*F)|" + slow;
        QTest::newRow("alpha lookahead, then an alternative") << "(*pla:x)|" + slow;
        QTest::newRow("atomic group") << "(*atomic:(?:a|b)" + slow + ")";
    }
    void watchStopsASlowMatch()
    {
        QFETCH(QString, pattern);
        RegexPattern p(pattern);
        const QByteArray line(200'000, 'a');
        int asked = 0;
        // True means go on. The first two calls give 1 < 3 and 2 < 3, the third gives 3 < 3 and so
        // asks for the stop.
        p.setWatch([&asked] { return ++asked < 3; });
        QElapsedTimer timer;
        timer.start();
        QVERIFY_THROWS_EXCEPTION(MatchStopped, p.find(line, 0, true));
        // Exactly three: the refusal is obeyed at once and the watch is not asked again.
        QCOMPARE(asked, 3);
        QVERIFY2(timer.elapsed() < 5000, "stopped, not run to its end");
        // Asked no more once it is taken away.
        p.setWatch({});
        // The rows do not share one right answer for "xxbc": the plain pattern matches at 2, the
        // lookahead for "x" already at 0. An unwatched twin supplies the start to compare with.
        RegexPattern unwatched(pattern);
        QCOMPARE(p.find("xxbc", 0, true).start, unwatched.find("xxbc", 0, true).start);
        QCOMPARE(asked, 3);
    }

    // The verbs that must open a pattern still do.
    void openingVerbs()
    {
        RegexPattern p("(*CR)a$");
        // With CR as the only line end, the LF after the first "a" ends no line. Were the verb
        // lost, $ would match there and the start would be 0.
        QCOMPARE(p.find("a\nb a\rb", 0, true).start, 4);
    }

    void textWithMoreToCome_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected"); // "start-end", "partial at N" or "none"
        QTest::newRow("cut short") << "abc" << QByteArray("xxab") << "partial at 2";
        QTest::newRow("greedy could take more") << "ab+" << QByteArray("xab") << "partial at 1";
        // One "b" is enough for a lazy repeat, so later text cannot change this match; the greedy
        // form above has to wait.
        QTest::newRow("lazy is settled") << "ab+?" << QByteArray("xab") << "1-3";
        QTest::newRow("line end not yet seen") << "a$" << QByteArray("xa") << "partial at 1";
        QTest::newRow("line end seen") << "a$" << QByteArray("xa\r\ny") << "1-2";
        // The ^ holds right after the last break although no character follows it yet, because the
        // text is known to go on.
        QTest::newRow("line start after the last line end") << "\\R^" << QByteArray("a\r\n") << "1-3";
        QTest::newRow("word end not yet seen") << "cat\\b" << QByteArray("a cat") << "partial at 2";
        // The "a" at 0 settles that no "x" follows, so the empty match is final. In the next row
        // nothing has been seen yet, and it stays open.
        QTest::newRow("empty before a character") << "x*" << QByteArray("ab") << "0-0";
        QTest::newRow("empty at the end") << "x*" << QByteArray() << "partial at 0";
        QTest::newRow("nothing that could match") << "abc" << QByteArray("xyz") << "none";
    }

    void textWithMoreToCome()
    {
        QFETCH(QString, pattern);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        RegexPattern p(pattern);
        const RegexPattern::Match m = p.find(text, 0, true, true);
        // partial is asked first, so an undecided match is never reported as a finished span,
        // whatever found() answers for it.
        const QString got = m.partial   ? QStringLiteral("partial at %1").arg(m.start)
                            : m.found() ? QStringLiteral("%1-%2").arg(m.start).arg(m.end)
                                        : QStringLiteral("none");
        QCOMPARE(got, expected);
        // An undecided match runs up to the end of what is there: "ab" in "xxab" is 2 to 4. The
        // bytes from start on are the ones more text can still change.
        if (m.partial)
            QCOMPARE(m.end, text.size());
    }

    void lookBehind_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<qsizetype>("characters");
        QTest::newRow("none") << "abc" << qsizetype(0);
        QTest::newRow("word boundary") << "\\bx" << qsizetype(1);
        QTest::newRow("lookbehind") << "(?<=<b>)x" << qsizetype(3);
        // The count is in characters, not bytes, and the longest lookbehind decides: four letters
        // make 4, though they take eight bytes in UTF-8. A negative lookbehind counts like a
        // positive one.
        QTest::newRow("longest of several") << "(?<=a)x|(?<!\u00e9\u00e9\u00e9\u00e9)y" << qsizetype(4);
    }

    void lookBehind()
    {
        QFETCH(QString, pattern);
        QFETCH(qsizetype, characters);
        QCOMPARE(RegexPattern(pattern).lookBehind(), characters);
    }

    void replacements_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected"); // the first match replaced
        QTest::newRow("groups") << "(\\w+)@(\\w+)"
                                << "$2 at $1 ($0)" << QByteArray("mail bob@home now")
                                << QByteArray("mail home at bob (bob@home) now");
        QTest::newRow("named") << "(?<cls>btn-\\w+)"
                               << "x-${cls}-${1}" << QByteArray("<a class=\"btn-big\">")
                               << QByteArray("<a class=\"x-btn-big-btn-big\">");
        // $$ gives one dollar sign, and \r, \n and \t give the control characters. A doubled
        // backslash gives one, while \q is no known escape and keeps its backslash, hence two in a
        // row in the result.
        QTest::newRow("dollar and breaks")
            << "b"
            << "$$\\r\\n\\t\\\\\\q" << QByteArray("abc") << QByteArray("a$\r\n\t\\\\qc");
        QTest::newRow("group that took nothing") << "a(x)?b"
                                                 << "[$1]" << QByteArray("ab") << QByteArray("[]");
        // Both digits are read when there is such a group: $10 is "j", not group 1 followed by a
        // "0".
        QTest::newRow("ten groups") << "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)"
                                    << "$10$1" << QByteArray("abcdefghij") << QByteArray("ja");
        // There is no group 12, so the reference shrinks to $1 and the "2" stays as text.
        QTest::newRow("$12 with one group") << "(a)"
                                            << "$12" << QByteArray("a") << QByteArray("a2");
        // The replacement follows the encoding of the text: its last letter goes in as the single
        // byte E9, not as two UTF-8 bytes.
        QTest::newRow("legacy text") << "caf\u00e9"
                                     << "th\u00e9" << QByteArray("un caf\xe9") << QByteArray("un th\xe9");
    }

    void replacements()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        RegexPattern p(pattern);
        // The replacement is checked against the groups of this pattern as it is built, so the
        // pattern has to come first.
        const RegexReplacement r(replacement, p);
        const bool utf8 = utf8::isValid(text);
        const RegexPattern::Match m = p.find(text, 0, utf8);
        QVERIFY(m.found());
        // expand() is given the pattern and the text but not m, so it has to follow the find()
        // whose groups it fills in, with the same text and the same mode. The two outer pieces
        // show that the bytes around the match stay as they were.
        QCOMPARE(text.left(m.start) + r.expand(p, text, utf8) + text.mid(m.end), expected);
    }

    void replacementReferencesAreChecked()
    {
        RegexPattern p("(a)");
        // The pattern has one group and no names. Unlike $12, $2 has no shorter number to fall
        // back on, so it is refused.
        for (const char *bad : {"$2", "${name}", "${3}"}) {
            try {
                RegexReplacement r(QString::fromLatin1(bad), p);
                QFAIL(bad);
            } catch (const Error &e) {
                // The message ends with the reference just as it was typed, braces included, so
                // that the user can find it.
                QVERIFY(e.message().endsWith(QString::fromLatin1(bad)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_RegexPattern)
#include "tst_RegexPattern.moc"
