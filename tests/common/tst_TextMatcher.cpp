// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextMatcher.h"
#include "common/uESStrUtils.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

using namespace corvane;

namespace {

// The plain rule, place by place, for the windowed scan to agree with: A to
// Z folded unless matchCase.
TextMatcher::Match naiveFind(const QByteArray &text, const QByteArray &needle, bool matchCase, bool backwards)
{
    // Adding 32 turns an ASCII capital into its small letter, as in 'A' (65) to 'a' (97). Bytes
    // from 0x80 up stay as they are, so this rule agrees with the matcher only on texts without
    // accented letters.
    const auto fold = [matchCase](char c) { return !matchCase && c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    // There is no bounds check here: the caller must keep i between 0 and last, so that i + k
    // stays inside the text.
    const auto at = [&](qsizetype i) {
        for (qsizetype k = 0; k < needle.size(); ++k)
            if (fold(text[i + k]) != fold(needle[k]))
                return false;
        return true;
    };
    // A needle longer than the text makes this negative, as 2 - 3 = -1, so the loop never runs and
    // the empty Match is returned.
    const qsizetype last = text.size() - needle.size();
    for (qsizetype n = 0; n <= last; ++n) {
        // Backwards, places are tried from last down to 0, so the first hit is the match with the
        // highest start. For "ab" in "ab ab ab" that is 6, tried before 3 and 0.
        const qsizetype i = backwards ? last - n : n;
        if (at(i))
            return {i, i + needle.size()};
    }
    return {};
}

// The bytes are taken as written, with no conversion, so the rows can hold text that is not valid
// UTF-8. The text ends at its first NUL.
QByteArray u8(const char *text)
{
    return QByteArray(text);
}

} // namespace

// Checks the matcher from three sides: fixed rows with known offsets, random texts compared with
// naiveFind, and the time that walking many close matches takes. Each test sets the pattern first
// and then searches. The function given to setPattern answers whether the text is UTF-8, which
// decides how bytes from 0x80 up are compared.
class tst_TextMatcher : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void farApartAndEitherWay();
    void acceptCanRefuse();
    void agreesWithThePlainRule();
    void eachSearchItsRule_data();
    void eachSearchItsRule();
    void walkingDenseMatches_data();
    void walkingDenseMatches();
};

// The offsets count bytes, not characters, and end is one past the last byte. A search that finds
// nothing gives -1 for both.
void tst_TextMatcher::find_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("end");
    QTest::newRow("capitals ignored")
        << u8("a TITLE b") << u8("title") << false << false << qsizetype(2) << qsizetype(7);
    QTest::newRow("match case") << u8("a TITLE b title") << u8("title") << true << false << qsizetype(10)
                                << qsizetype(15);
    QTest::newRow("backwards finds the last")
        << u8("ab ab ab") << u8("AB") << false << true << qsizetype(6) << qsizetype(8);
    QTest::newRow("none") << u8("abc") << u8("abd") << false << false << qsizetype(-1) << qsizetype(-1);
    QTest::newRow("longer than the text")
        << u8("ab") << u8("abc") << false << true << qsizetype(-1) << qsizetype(-1);
    // The try at 0 fails on its third byte, and the match starts at 1, inside the stretch just
    // tried. A scan that skipped a whole needle after a failure would miss it.
    QTest::newRow("overlapping candidates")
        << u8("aaab") << u8("aab") << true << false << qsizetype(1) << qsizetype(4);
    // "\u00e9" and "\u00c9" fold together in UTF-8 text; the Kelvin sign (three
    // bytes) folds to a one-byte k.
    QTest::newRow("accent folds in UTF-8")
        << u8("caf\xc3\x89!") << u8("caf\xc3\xa9") << false << false << qsizetype(0) << qsizetype(5);
    // No match here because the text ends after "iwi", while the needle still wants an accented
    // letter.
    QTest::newRow("Kelvin sign is a k")
        << u8("x \xe2\x84\xaaiwi") << u8("Kiwi\xc3\xa9") << false << false << qsizetype(-1) << qsizetype(-1);
    // The match is longer than the needle: 3 + 1 + 1 + 2 = 7 bytes from offset 2 gives end 9,
    // though the needle has only 5. The end therefore can't be worked out as start plus needle
    // size.
    QTest::newRow("Kelvin sign, three bytes for one") << u8("x \xe2\x84\xaaiw\xc3\xa9") << u8("kiw\xc3\xa9")
                                                      << false << false << qsizetype(2) << qsizetype(9);
    QTest::newRow("not UTF-8: A to Z only")
        << u8("caf\xc9 CAF\xe9") << u8("caf\xe9") << false << false << qsizetype(5) << qsizetype(9);
    // The needle alone is not valid UTF-8, so it may match the second byte of a two-byte
    // character.
    QTest::newRow("a stray byte is looked for as a byte")
        << u8("\xc3\x89") << u8("\x89") << false << false << qsizetype(1) << qsizetype(2);
}

void tst_TextMatcher::find()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, needle);
    QFETCH(bool, matchCase);
    QFETCH(bool, backwards);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, end);
    TextMatcher matcher;
    matcher.setPattern(needle, matchCase, [&text] { return isValidUtf8(text); });
    const TextMatcher::Match got = matcher.find(text, backwards);
    QCOMPARE(got.start, start);
    QCOMPARE(got.end, end);
}

void tst_TextMatcher::farApartAndEitherWay()
{
    // Candidates a window and more apart, a lead byte that never occurs, and
    // matches at the very ends.
    const QByteArray filler(200 * 1024, '.');
    const QByteArray text = "Needle" + filler + "needle" + filler + "x" + filler + "NEEDLE";
    TextMatcher matcher;
    matcher.setPattern("needle", false, [] { return true; });
    for (const bool backwards : {false, true}) {
        QList<qsizetype> starts;
        for (QByteArrayView rest = text; !rest.isEmpty();) {
            const TextMatcher::Match m = matcher.find(rest, backwards);
            if (!m.found())
                break;
            // Going forwards, rest is the tail of the text and m.start counts from its beginning,
            // so the bytes already cut off are added. After the first match 6 bytes are gone, and
            // the second is found at filler.size() within rest. Going backwards, rest still begins
            // where the text does.
            starts << (backwards ? m.start : m.start + (text.size() - rest.size()));
            // Each cut drops the match itself, so the loop moves on by at least its 6 bytes and
            // must end.
            rest = backwards ? rest.first(m.start) : rest.sliced(m.end);
        }
        const QList<qsizetype> forwards = {0, 6 + filler.size(), text.size() - 6};
        QCOMPARE(starts, backwards ? QList<qsizetype>(forwards.rbegin(), forwards.rend()) : forwards);
    }
}

void tst_TextMatcher::acceptCanRefuse()
{
    // A whole-word rule turns candidates down; the scan goes on past them.
    TextMatcher matcher;
    matcher.setPattern("cat", true, [] { return true; });
    const auto firstWord = [&matcher](const QByteArray &text, bool backwards) {
        // The cast is needed because std::isalnum is undefined for negative values, which a plain
        // char above 0x7f may be.
        const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        return matcher
            .find(text, backwards,
                  [&text, &isWord](qsizetype at, qsizetype n) {
                      // The tests for the ends of the text come first, so that neither text[-1]
                      // nor the byte past the end is read.
                      return (at == 0 || !isWord(text[at - 1])) &&
                             (at + n == text.size() || !isWord(text[at + n]));
                  })
            .start;
    };
    // The candidate at 3 is refused for the "n" before it and the one at 7 for the "s" after it.
    // The one at 12 stands, since an apostrophe is no word character.
    QCOMPARE(firstWord("concat cats cat's", false), qsizetype(12));
    QCOMPARE(firstWord("cat cats concat", true), qsizetype(0));
    QCOMPARE(firstWord("concat cats", true), qsizetype(-1));
}

void tst_TextMatcher::agreesWithThePlainRule()
{
    // Random texts over a small alphabet, both ways, both cases.
    QRandomGenerator random(20261216);
    // The seed above is fixed, so each run makes the same texts and a failure can be repeated.
    const QByteArray alphabet = "aAbB.";
    for (int round = 0; round < 2000; ++round) {
        QByteArray text(random.bounded(40), Qt::Uninitialized);
        for (char &c : text)
            c = alphabet[random.bounded(alphabet.size())];
        // The needle has 1 to 3 bytes and is never empty, while the text may be, with 0 to 39
        // bytes.
        QByteArray needle(1 + random.bounded(3), Qt::Uninitialized);
        // Only the first four letters are drawn, so the "." in the texts is a byte that no needle
        // contains.
        for (char &c : needle)
            c = alphabet[random.bounded(4)];
        const bool matchCase = random.bounded(2);
        const bool backwards = random.bounded(2);
        TextMatcher matcher;
        matcher.setPattern(needle, matchCase, [] { return true; });
        const TextMatcher::Match got = matcher.find(text, backwards);
        const TextMatcher::Match want = naiveFind(text, needle, matchCase, backwards);
        QVERIFY2(got.start == want.start && got.end == want.end,
                 qPrintable(QString("%1 in %2").arg(needle, text)));
    }
}

void tst_TextMatcher::eachSearchItsRule_data()
{
    // Where the rules part: the start found by Exact, A to Z (Find In
    // Files), Folded (the Search menu) and Locale (Replace In Files).
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<QList<qsizetype>>("starts");
    using S = QList<qsizetype>;
    QTest::newRow("A to Z") << u8("x TITLE") << u8("title") << S{-1, 2, 2, 2};
    QTest::newRow("accent, UTF-8") << u8("x \xc3\x89t\xc3\xa9") << u8("\xc3\xa9T\xc3\x89") << S{-1, -1, 2, 2};
    QTest::newRow("accent, Windows-1252") << u8("x \xc9t\xe9") << u8("\xe9T\xc9") << S{-1, -1, -1, 2};
    QTest::newRow("dotless i upper-cases to I") << u8("x \xc4\xb1") << u8("I") << S{-1, -1, -1, 2};
    // Folded: U+1E9E folds to \u00df; upper-cased, \u00df stays itself.
    QTest::newRow("capital sharp s") << u8("x \xe1\xba\x9e") << u8("\xc3\x9f") << S{-1, -1, 2, -1};
    QTest::newRow("final sigma") << u8("x \xce\xa3") << u8("\xcf\x82") << S{-1, -1, 2, 2};
    // Folding turns the Kelvin sign into k. Upper-casing leaves it as it is while k becomes K, so
    // the Locale rule sees two different letters.
    QTest::newRow("Kelvin sign") << u8("x \xe2\x84\xaa\xc3\xa9") << u8("k\xc3\xa9") << S{-1, -1, 2, -1};
    // The literals are split because an "a" right after \x80 would be read as a further hex digit.
    QTest::newRow("beyond U+20000") << u8("x \xf0\xa0\x80\x80"
                                          "a")
                                    << u8("\xf0\xa0\x80\x80"
                                          "A")
                                    << S{-1, 2, 2, 2};
    QTest::newRow("none") << u8("abc") << u8("abd") << S{-1, -1, -1, -1};
}

void tst_TextMatcher::eachSearchItsRule()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, needle);
    QFETCH(QList<qsizetype>, starts);
    // The order must be that of the starts in each row, since both are indexed by i.
    const LetterCase rules[] = {LetterCase::Exact, LetterCase::AtoZ, LetterCase::Folded, LetterCase::Locale};
    for (int i = 0; i < 4; ++i) {
        TextMatcher matcher;
        matcher.setPattern(needle, rules[i], [&text] { return isValidUtf8(text); });
        // No row's text holds more than one match, so both directions must give the same start.
        for (const bool backwards : {false, true})
            QCOMPARE(matcher.find(text, backwards).start, starts[i]);
    }
}

// Find In Files and Replace In Files ask again from each match's end. A lead
// byte that the text lacks (here the capital of the needle's rarest letter)
// must not be looked for far ahead at every asking: walking every match costs
// about what a plain byte search's walk does.
void tst_TextMatcher::walkingDenseMatches_data()
{
    QTest::addColumn<int>("ruleNumber");
    QTest::newRow("A to Z") << int(LetterCase::AtoZ);
    QTest::newRow("Windows-1252 letters") << int(LetterCase::Locale);
    QTest::newRow("characters") << int(LetterCase::Folded);
}

void tst_TextMatcher::walkingDenseMatches()
{
    QFETCH(int, ruleNumber);
    const auto rule = LetterCase(ruleNumber);
    QByteArray text;
    for (int i = 0; i < 200'000; ++i)
        text += "<tr><td>" + QByteArray::number(i) + "</td>";
    // The needle is in capitals that the text lacks in that form, so each match depends on the
    // letter-case rule.
    const QByteArray needle = rule == LetterCase::Folded ? QByteArray("T\xc3\xa9") : QByteArray("TD");
    if (rule == LetterCase::Folded)
        text.replace("td>", "t\xc3\xa9>");
    const QByteArray plain = rule == LetterCase::Folded ? QByteArray("t\xc3\xa9") : QByteArray("td");
    TextMatcher matcher;
    matcher.setPattern(needle, rule, [rule] { return rule == LetterCase::Folded; });
    const auto walk = [&text](const auto &findFrom) {
        QElapsedTimer timer;
        timer.start();
        int count = 0;
        for (qsizetype from = 0;; ++count) {
            const qsizetype at = findFrom(from);
            if (at < 0)
                break;
            // The next search starts one byte after the last match's start, not at its end, so the
            // walk always moves forward.
            from = at + 1;
        }
        return std::pair{count, timer.nsecsElapsed()};
    };
    // The best of three rounds counts, which keeps a pause of the machine in one round from
    // deciding the result.
    qint64 best = std::numeric_limits<qint64>::max();
    qint64 bestPlain = best;
    for (int round = 0; round < 3; ++round) {
        const auto [count, ns] = walk([&](qsizetype from) { return matcher.findFrom(text, from).start; });
        const auto [plainCount, plainNs] =
            walk([&](qsizetype from) { return QByteArrayView(text).indexOf(plain, from); });
        // Both walks must find two matches in each of the 200,000 pieces; otherwise their times
        // would not be for the same work.
        QCOMPARE(count, 400'000);
        QCOMPARE(plainCount, count);
        best = std::min(best, ns);
        bestPlain = std::min(bestPlain, plainNs);
    }
    // The fixed 20 ms keep a very short plain walk from making the limit too tight: a plain walk
    // of 2 ms allows 8 * 2 + 20 = 36 ms.
    QVERIFY2(best < 8 * bestPlain + 20'000'000, // the fault walked 45 times slower
             qPrintable(QStringLiteral("%1 ms, a plain walk %2 ms").arg(best / 1e6).arg(bestPlain / 1e6)));
}

QTEST_MAIN(tst_TextMatcher)
#include "tst_TextMatcher.moc"
