// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uESStrUtils.h"

#include <QTest>

using namespace corvane;

// Pins down three byte and text helpers: replacing within a byte string, splitting a string at a
// delimiter, and judging whether bytes are well-formed UTF-8. Each table slot feeds the test slot
// of the same name, which makes one call and compares the whole result. Splitting an empty text
// has its own test, because there the list passed in must survive, while other texts overwrite it.
// The tests share no state, so their order does not matter.
class tst_uESStrUtils : public QObject
{
    Q_OBJECT

private slots:
    void replaceString_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QByteArray>("replacement");
        // As the rows use it, 1 replaces every match instead of the first, 2 ignores case, and 3
        // does both.
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("all, any case")
            << QByteArray("Hello hello") << QByteArray("HELLO") << QByteArray("x") << 3 << QByteArray("x x");
        QTest::newRow("all, exact case: no match") << QByteArray("Hello hello") << QByteArray("HELLO")
                                                   << QByteArray("x") << 1 << QByteArray("Hello hello");
        QTest::newRow("first only, any case") << QByteArray("Hello hello") << QByteArray("HELLO")
                                              << QByteArray("x") << 2 << QByteArray("x hello");
        QTest::newRow("first only, exact")
            << QByteArray("a-a-a") << QByteArray("a") << QByteArray("b") << 0 << QByteArray("b-a-a");
        // An empty pattern matches nowhere, and the text comes back as it was.
        QTest::newRow("empty pattern")
            << QByteArray("abc") << QByteArray() << QByteArray("x") << 3 << QByteArray("abc");
        QTest::newRow("empty text") << QByteArray() << QByteArray("a") << QByteArray("x") << 3
                                    << QByteArray();
        // After the match at 0 the search resumes at 2, where a single 'a' is left and stays.
        QTest::newRow("no overlap") << QByteArray("aaa") << QByteArray("aa") << QByteArray("b") << 1
                                    << QByteArray("ba");
        // Inserted text is not searched again; if it were, this replacement would never end.
        QTest::newRow("replacement holds pattern")
            << QByteArray("ab ab") << QByteArray("ab") << QByteArray("abab") << 1 << QByteArray("abab abab");
        // What lies between matches must come from the original text, not from a folded copy.
        QTest::newRow("text between keeps its case") << QByteArray("Foo BAR foo") << QByteArray("foo")
                                                     << QByteArray("x") << 3 << QByteArray("x BAR x");
        QTest::newRow("utf-8 letters fold")
            << QByteArray("Ärger ärger") << QByteArray("ÄRGER") << QByteArray("x") << 3 << QByteArray("x x");
        // A lower-case letter of two bytes next to an upper-case one of two bytes:
        // matching must not drift off the character boundaries.
        QTest::newRow("utf-8 positions stay aligned")
            << QByteArray("éa ÉA") << QByteArray("A") << QByteArray("-") << 3 << QByteArray("é- É-");
        // These bytes are not valid UTF-8, yet 0xE4 and 0xC4 still match, unlike in TextMatcher,
        // which folds only A to Z in such text.
        QTest::newRow("windows-1252 letters fold")
            << QByteArray("\xe4rger \xc4RGER") << QByteArray("\xc4rger") << QByteArray("x") << 3
            << QByteArray("x x");
        // The explicit size of 5 keeps the bytes after the NUL. The literals are split so that the
        // 'a' and 'z' stand apart from the hex escape.
        QTest::newRow("binary passes through") << QByteArray("a\0b\xff"
                                                             "a",
                                                             5)
                                               << QByteArray("a") << QByteArray("z") << 1
                                               << QByteArray("z\0b\xff"
                                                             "z",
                                                             5);
    }

    void replaceString()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, pattern);
        QFETCH(QByteArray, replacement);
        QFETCH(int, flags);
        QFETCH(QByteArray, expected);
        QCOMPARE(ReplaceString(text, pattern, replacement, flags), expected);
    }

    void splitString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("delimiter");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("final delimiter dropped") << "a*b*" << QChar('*') << QStringList{"a", "b"};
        // Only one final delimiter is dropped, so the one before it still closes an empty piece.
        QTest::newRow("two final delimiters") << "a*b**" << QChar('*') << QStringList{"a", "b", ""};
        QTest::newRow("leading delimiter") << "*a" << QChar('*') << QStringList{"", "a"};
        // The piece before the delimiter counts even when empty, so the result is one empty string
        // and not an empty list.
        QTest::newRow("only the delimiter") << "*" << QChar('*') << QStringList{""};
        QTest::newRow("no delimiter") << "abc" << QChar('*') << QStringList{"abc"};
        // The sign takes two bytes in UTF-8 but is one QChar, 0xAC, so the text is decoded before
        // it is split.
        QTest::newRow("not sign") << QString::fromUtf8("<b>¬</b>") << QChar(0xAC)
                                  << QStringList{"<b>", "</b>"};
    }

    void splitString()
    {
        QFETCH(QString, text);
        QFETCH(QChar, delimiter);
        QFETCH(QStringList, expected);
        // Starts with an entry so that a split which appended instead of replacing would fail.
        QStringList list{"stale"};
        SplitString(list, text, delimiter);
        QCOMPARE(list, expected);
    }

    void splitStringOfEmptyTextKeepsList()
    {
        // An empty text yields no pieces and leaves the list untouched, so a caller who wants it
        // empty must clear it first.
        QStringList list{"x", "y"};
        SplitString(list, QString(), QChar('*'));
        QCOMPARE(list, (QStringList{"x", "y"}));
    }

    void validUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("abc") << true;
        QTest::newRow("two and four bytes") << QByteArray("é😀") << true;
        QTest::newRow("lone continuation") << QByteArray("\x80") << false;
        // The bits would give 0x2F, a plain slash, which has to be written as one byte.
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
        // The lead E2 calls for three bytes and only two are there.
        QTest::newRow("truncated") << QByteArray("\xe2\x82") << false;
    }

    void validUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(isValidUtf8(bytes), valid);
    }
};

QTEST_GUILESS_MAIN(tst_uESStrUtils)
#include "tst_uESStrUtils.moc"
