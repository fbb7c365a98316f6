// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Utf8.h"

#include <QTest>

using namespace corvane;

// The cases follow the definition of UTF-8 (RFC 3629, Unicode chapter 3,
// table 3-7 of well-formed byte sequences).
class tst_Utf8 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot with the _data suffix first, then calls the slot of the same name once
    // for each row.
    void decode_data();
    void decode();
    void isValid_data();
    void isValid();
    void nonCharacters();
};

void tst_Utf8::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Rows with length 0 carry a filler 0 here, which decode() does not compare.
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("length"); // 0: no character starts here
    QTest::newRow("ASCII") << QByteArray("A") << 0x41u << 1;
    // Built by count, since a string literal would end at the NUL and give an empty array. Length
    // 1 sets a real U+0000 apart from a refusal.
    QTest::newRow("NUL") << QByteArray(1, '\0') << 0u << 1;
    QTest::newRow("two bytes, lowest") << QByteArray("\xC2\x80") << 0x80u << 2;
    // 3 << 6 plus 0x29 gives 0xE9. The bytes that follow must not affect the length.
    QTest::newRow("two bytes, e acute") << QByteArray("\xC3\xA9 rest") << 0xE9u << 2;
    QTest::newRow("three bytes, euro") << QByteArray("\xE2\x82\xAC") << 0x20ACu << 3;
    QTest::newRow("three bytes, last before surrogates") << QByteArray("\xED\x9F\xBF") << 0xD7FFu << 3;
    QTest::newRow("three bytes, U+FFFF") << QByteArray("\xEF\xBF\xBF") << 0xFFFFu << 3;
    QTest::newRow("four bytes, lowest") << QByteArray("\xF0\x90\x80\x80") << 0x10000u << 4;
    QTest::newRow("four bytes, highest") << QByteArray("\xF4\x8F\xBF\xBF") << 0x10FFFFu << 4;
    QTest::newRow("lone continuation byte") << QByteArray("\x80") << 0u << 0;
    QTest::newRow("overlong two bytes (C0)") << QByteArray("\xC0\x80") << 0u << 0;
    // The bits would give 0x7F, which fits in one byte, so the longer form is refused.
    QTest::newRow("overlong two bytes (C1)") << QByteArray("\xC1\xBF") << 0u << 0;
    // This would give 0x7FF, which two bytes can hold; the lead E0 needs a second byte of at least
    // A0.
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x9F\xBF") << 0u << 0;
    QTest::newRow("overlong four bytes") << QByteArray("\xF0\x8F\xBF\xBF") << 0u << 0;
    // The bits would give 0xD800, the first surrogate.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << 0u << 0;
    // One step past the highest row above: the bits would give 0x110000.
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 0u << 0;
    QTest::newRow("F5 lead") << QByteArray("\xF5\x80\x80\x80") << 0u << 0;
    QTest::newRow("FF") << QByteArray("\xFF") << 0u << 0;
    QTest::newRow("cut short by the end") << QByteArray("\xE2\x82") << 0u << 0;
    // The literal is split because "\x82A" would be read as a single, longer hex escape.
    QTest::newRow("cut short by ASCII") << QByteArray("\xE2\x82"
                                                      "A")
                                        << 0u << 0;
    QTest::newRow("nothing") << QByteArray() << 0u << 0;
}

void tst_Utf8::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(uint, code);
    QFETCH(int, length);
    const utf8::Character c = utf8::decode(bytes, 0);
    QCOMPARE(c.length, length);
    if (length > 0)
        QCOMPARE(uint(c.code), code);
}

void tst_Utf8::isValid_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    // No bytes at all are valid text, although decode() finds no character in them.
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("long ASCII") << QByteArray("The quick brown fox jumps over the lazy dog.") << true;
    // Past the eight-byte steps over ASCII, at every position.
    for (int at = 0; at < 17; ++at) {
        QByteArray mixed(17, 'a');
        mixed.insert(at, "\xE2\x82\xAC");
        QTest::addRow("euro at %d", at) << mixed << true;
        QByteArray broken(17, 'a');
        // An 'a' always follows the two bytes, so the sequence is broken by ASCII rather than by
        // the end of the input.
        broken.insert(at, "\xE2\x82");
        QTest::addRow("cut euro at %d", at) << broken << false;
    }
    QTest::newRow("surrogate among ASCII") << QByteArray("abcdefgh\xED\xA0\x80ijklmnop") << false;
    // E9 opens a three-byte sequence, but a space follows it.
    QTest::newRow("Windows-1252 text") << QByteArray("caf\xE9 cr\xE8me") << false;
}

void tst_Utf8::isValid()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(utf8::isValid(bytes), valid);
}

void tst_Utf8::nonCharacters()
{
    for (char32_t c : {0xFDD0u, 0xFDEFu, 0xFFFEu, 0xFFFFu, 0x1FFFEu, 0x10FFFFu})
        QVERIFY2(utf8::isNonCharacter(c), qPrintable(QString::number(uint(c), 16)));
    // Mostly the nearest neighbours of the values above: FDCF and FDF0 enclose the FDD0 to FDEF
    // block, FFFD and 10000 the pair at the end of the first plane.
    for (char32_t c : {0xFDCFu, 0xFDF0u, 0xFFFDu, 0x10000u, 0x41u})
        QVERIFY2(!utf8::isNonCharacter(c), qPrintable(QString::number(uint(c), 16)));
}

QTEST_APPLESS_MAIN(tst_Utf8)
#include "tst_Utf8.moc"
