// SPDX-License-Identifier: GPL-3.0-or-later
// The fixtures in tests/data/encodings/ were written by Python's codecs
// (make.py there), not by the code under test.
#include "common/TextEncoding.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

using namespace corvane;

// Lets the enum be a column of test data. The macro has to stand outside every namespace and
// before the first addColumn() or QFETCH() that uses the type.
Q_DECLARE_METATYPE(TextEncoding::Kind)

namespace {

QString fixture(const QString &name)
{
    // The macro is joined to the literal beside it at compile time, so it must be a string literal
    // itself. An empty name gives the folder, which fixtures_data() uses to list it.
    return QStringLiteral(CORVANE_TEST_DATA "/encodings/") + name;
}

// The start of a fixture's name says how it is encoded. A name with none of the first three
// prefixes counts as UTF-32BE, so a fixture of another kind needs a branch of its own here.
TextEncoding::Kind kindOf(const QString &caseName)
{
    if (caseName.startsWith(QLatin1String("u16le")))
        return TextEncoding::Utf16Le;
    if (caseName.startsWith(QLatin1String("u16be")))
        return TextEncoding::Utf16Be;
    if (caseName.startsWith(QLatin1String("u32le")))
        return TextEncoding::Utf32Le;
    return TextEncoding::Utf32Be;
}

} // namespace

// Checks that text survives the way from file bytes to UTF-8 and back. decodeText() turns the
// bytes into text and leaves what fits no whole unit in the TextEncoding; encodeText() takes that
// same object, gives back the bytes, or reports the offset of the first thing it cannot write. The
// wide encodings are tested against fixture files, the code pages over all 256 bytes and against
// Qt's decoders.
class tst_TextEncoding : public QObject
{
    Q_OBJECT

private slots:
    void mark_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<TextEncoding::Kind>("kind");
        // The length is given because the bytes include NUL, where a plain literal would be cut
        // off.
        QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE<\0", 4) << TextEncoding::Utf16Le;
        QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF\0<", 4) << TextEncoding::Utf16Be;
        // The first two bytes are also the whole UTF-16LE mark, so the longer mark has to be
        // looked for first. With only one NUL after them, two rows down, it is UTF-16LE again.
        QTest::newRow("UTF-32LE") << QByteArray("\xFF\xFE\0\0", 4) << TextEncoding::Utf32Le;
        QTest::newRow("UTF-32BE") << QByteArray("\0\0\xFE\xFF", 4) << TextEncoding::Utf32Be;
        QTest::newRow("UTF-16LE, one NUL after") << QByteArray("\xFF\xFE\0", 3) << TextEncoding::Utf16Le;
        // UTF-8 needs no conversion, so its mark does not make it one of the wide kinds.
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBFx") << TextEncoding::Bytes;
        QTest::newRow("half a UTF-32BE mark") << QByteArray("\0\0\xFE", 3) << TextEncoding::Bytes;
        QTest::newRow("one byte of a mark") << QByteArray("\xFF") << TextEncoding::Bytes;
        QTest::newRow("empty") << QByteArray() << TextEncoding::Bytes;
        QTest::newRow("text") << QByteArray("<p>") << TextEncoding::Bytes;
    }

    void mark()
    {
        QFETCH(QByteArray, start);
        QFETCH(TextEncoding::Kind, kind);
        QCOMPARE(encodingOfMark(start), kind);
    }

    // Every fixture decodes to the text Python reads in it, and encodes back
    // to the very bytes of the file.
    void fixtures_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList inputs =
            QDir(fixture({})).entryList({QStringLiteral("*.bytes")}, QDir::Files, QDir::Name);
        // A missing folder would give an empty list and so no rows at all; the lower bound turns
        // that into a failure.
        QVERIFY(inputs.size() >= 19);
        for (const QString &in : inputs) {
            // Drops ".bytes", six characters, and leaves the name shared by the input and its
            // .utf8 partner.
            const QString name = in.chopped(6);
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void fixtures()
    {
        QFETCH(QString, name);
        const QByteArray file = test::readFile(fixture(name + ".bytes"));
        QCOMPARE(encodingOfMark(file), kindOf(name));
        TextEncoding encoding{kindOf(name), {}};
        const QByteArray text = decodeText(file, encoding);
        // A fixture without a .utf8 partner has no outside reading to compare with, so the round
        // trip below is its only check on the text.
        if (QFile::exists(fixture(name + ".utf8")))
            QCOMPARE(text, test::readFile(fixture(name + ".utf8")));
        qsizetype badAt = 0;
        // The encoding has to be the object decodeText() has just filled: the bytes it keeps in
        // trailing are needed to give back the file in full.
        QCOMPARE(encodeText(text, encoding, &badAt), file);
        QCOMPARE(badAt, qsizetype(-1));
    }

    void trailingBytesAreKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("trailing");
        // A UTF-16 unit is two bytes, so at most one can be left over; with the four of UTF-32 it
        // can be up to three.
        QTest::newRow("UTF-16LE, odd byte") << "u16le-odd-byte" << QByteArray("A");
        QTest::newRow("UTF-16BE, odd NUL") << "u16be-lone-surrogate-odd-byte" << QByteArray(1, '\0');
        QTest::newRow("UTF-32LE, three") << "u32le-surrogate-trailing" << QByteArray("\x01\x02\x03");
        QTest::newRow("none") << "u16le-crlf" << QByteArray();
    }

    void trailingBytesAreKept()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, trailing);
        // Starts with old content on purpose: decodeText() has to replace it even when nothing is
        // left over, as in the last row.
        TextEncoding encoding{kindOf(name), "stale"};
        decodeText(test::readFile(fixture(name + ".bytes")), encoding);
        QCOMPARE(encoding.trailing, trailing);
    }

    // UTF-32 units above U+10FFFF, which no codec reads, are held as UTF-8's
    // long forms.
    void unitsBeyondUnicode()
    {
        for (const QString &name :
             {QStringLiteral("u32le-beyond-unicode"), QStringLiteral("u32be-beyond-unicode")}) {
            TextEncoding encoding{kindOf(name), {}};
            const QByteArray text = decodeText(test::readFile(fixture(name + ".bytes")), encoding);
            // Both byte orders must give the same text. Six bytes reach 7FFFFFFF, which is 31
            // bits, so FFFFFFFF needs a seventh. D800, half of a surrogate pair, is held in three
            // bytes like any other unit of its size.
            QCOMPARE(text, QByteArray("\xF4\x90\x80\x80"             // 110000
                                      "\xED\xA0\x80"                 // D800
                                      "\xFE\x83\xBF\xBF\xBF\xBF\xBF" // FFFFFFFF
                                      "\xFD\xBF\xBF\xBF\xBF\xBF"     // 7FFFFFFF
                                      "A\n"));
            QCOMPARE(encoding.trailing, QByteArray("\x09\x08"));
        }
    }

    // What cannot be written is refused, at its first byte, never guessed at.
    void unwritableText_data()
    {
        QTest::addColumn<TextEncoding::Kind>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qsizetype>("badAt");
        const auto u16 = TextEncoding::Utf16Le;
        const auto u32 = TextEncoding::Utf32Be;
        QTest::newRow("lone continuation") << u16 << QByteArray("ab\x80") << qsizetype(2);
        QTest::newRow("Windows-1252 byte") << u32 << QByteArray("caf\xE9!") << qsizetype(3);
        // Two bytes for U+0000, which fits in one. If this were accepted, two different texts
        // would give the same file and the round trip would no longer be exact.
        QTest::newRow("two-byte form too long") << u16 << QByteArray("\xC0\x80") << qsizetype(0);
        QTest::newRow("three-byte form too long") << u32 << QByteArray("x\xE0\x80\x80") << qsizetype(1);
        QTest::newRow("cut off") << u16 << QByteArray("\xE2\x82") << qsizetype(0);
        // The first two bytes of a euro sign, with a line break where the third belongs. The
        // offset names the start of the broken character, not the byte that broke it.
        QTest::newRow("cut off by a line break") << u16 << QByteArray("\xE2\x82\n") << qsizetype(0);
        QTest::newRow("FF") << u32 << QByteArray("\xFF") << qsizetype(0);
        // Surrogate pairs reach no further than U+10FFFF, so UTF-16 has no way to write 110000.
        // The last row has the same four bytes accepted for UTF-32, whose units have room for it.
        QTest::newRow("above U+10FFFF in UTF-16") << u16 << QByteArray("\n\xF4\x90\x80\x80") << qsizetype(1);
        // This is 200000, the smallest value that needs five bytes, so it is refused for its size
        // and not as a form that is too long.
        QTest::newRow("long form in UTF-16") << u16 << QByteArray("\xF8\x88\x80\x80\x80") << qsizetype(0);
        // A lone surrogate is no fault: UTF-16 files can hold one, and it has to come back as it
        // was.
        QTest::newRow("fine") << u16 << QByteArray("\xE2\x82\xAC\xED\xA0\x80") << qsizetype(-1);
        QTest::newRow("above U+10FFFF in UTF-32") << u32 << QByteArray("\xF4\x90\x80\x80") << qsizetype(-1);
    }

    void unwritableText()
    {
        QFETCH(TextEncoding::Kind, kind);
        QFETCH(QByteArray, text);
        QFETCH(qsizetype, badAt);
        // No row expects 99, so the comparison also proves that encodeText() sets the offset both
        // when it succeeds and when it fails.
        qsizetype at = 99;
        const QByteArray out = encodeText(text, {kind, {}}, &at);
        QCOMPARE(at, badAt);
        // A refusal gives back nothing at all, not the part that came before the bad byte.
        QCOMPARE(out.isEmpty(), badAt >= 0);
    }

    // Every byte of every code page is a character of its own: all 256 come
    // back, and each reads as Qt's own decoder reads it, where Qt knows the
    // code page and the byte.
    void codePagesRoundTrip_data()
    {
        QTest::addColumn<TextEncoding::Kind>("kind");
        // Runs over the enum's values, so a code page added between the two bounds is tested
        // without a new row; the values between them must have no gaps.
        for (int k = TextEncoding::FirstCodePage; k <= TextEncoding::LastCodePage; ++k) {
            const auto kind = TextEncoding::Kind(k);
            QTest::newRow(qPrintable(encodingName(kind))) << kind;
        }
    }

    void codePagesRoundTrip()
    {
        QFETCH(TextEncoding::Kind, kind);
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        TextEncoding encoding{kind, {}};
        const QByteArray text = decodeText(all, encoding);
        const QString shown = QString::fromUtf8(text);
        // Bytes that are not UTF-8 would have become replacement characters in shown and would not
        // come back the same.
        QCOMPARE(shown.toUtf8(), text); // valid UTF-8
        QCOMPARE(shown.size(), 256);    // one character a byte
        // No two bytes may share a character, or encodeText() could not tell which of them to
        // write.
        QCOMPARE(QSet<QChar>(shown.begin(), shown.end()).size(), 256);
        qsizetype badAt = 0;
        QCOMPARE(encodeText(text, encoding, &badAt), all);
        QCOMPARE(badAt, qsizetype(-1));
        QCOMPARE(codePageOfLabel(codePageLabel(kind)), kind);

        // Comes after the round trip, so a code page unknown to Qt still has its own table checked
        // and misses only the comparison.
        if (!QStringDecoder(codePageLabel(kind).constData()).isValid())
            QSKIP("Qt does not know this code page");
        // A byte the table's source leaves undefined holds a stand-in (the C1
        // control of its number, or U+F700 and the byte), which other sources
        // may fill otherwise.
        int agreed = 0;
        for (int b = 0x80; b < 256; ++b) {
            // A new decoder for each byte, so that an error or a state left by one cannot colour
            // the next.
            QStringDecoder qt(codePageLabel(kind).constData(), QStringDecoder::Flag::Stateless);
            const QString one = qt(all.sliced(b, 1));
            const char16_t ours = shown.at(b).unicode();
            // In a code page with no character for 81, ours is U+0081; a gap at D2 may hold U+F7D2
            // instead. Such bytes are passed over and not counted as agreed.
            if ((b < 0xA0 && ours == b) || ours == 0xF700 + b)
                continue;
            QVERIFY2(!qt.hasError() && one.size() == 1, qPrintable(QString::number(b, 16)));
            QCOMPARE(shown.at(b), one.at(0));
            ++agreed;
        }
        // Guards against a loop that skipped nearly everything. If all 32 bytes from 80 to 9F are
        // passed over, 96 are left, so 90 allows for six more gaps.
        QVERIFY2(agreed >= 90, qPrintable(QString::number(agreed)));
    }

    // Labels as pages write them.
    void codePageLabels_data()
    {
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<TextEncoding::Kind>("kind");
        QTest::newRow("Windows-1252") << QByteArray("Windows-1252") << TextEncoding::Windows1252;
        QTest::newRow("latin1") << QByteArray("latin1") << TextEncoding::Iso8859_1;
        // Upper and lower case are the same, and a space in front is ignored.
        QTest::newRow("ISO-8859-15") << QByteArray(" ISO-8859-15") << TextEncoding::Iso8859_15;
        QTest::newRow("cp1251") << QByteArray("cp1251") << TextEncoding::Windows1251;
        QTest::newRow("KOI8-R") << QByteArray("KOI8-R") << TextEncoding::Koi8R;
        // This label leads to the Windows code page, while latin1 above keeps the ISO one. A name
        // that is no code page here, such as shift_jis, gives Bytes.
        QTest::newRow("iso-8859-9 is Windows-1254") << QByteArray("iso-8859-9") << TextEncoding::Windows1254;
        QTest::newRow("utf-8") << QByteArray("utf-8") << TextEncoding::Bytes;
        QTest::newRow("Shift_JIS") << QByteArray("shift_jis") << TextEncoding::Bytes;
        QTest::newRow("empty") << QByteArray() << TextEncoding::Bytes;
    }

    void codePageLabels()
    {
        QFETCH(QByteArray, label);
        QFETCH(TextEncoding::Kind, kind);
        QCOMPARE(codePageOfLabel(label), kind);
    }

    // What a code page cannot hold is refused at its first byte.
    void codePageRefuses_data()
    {
        QTest::addColumn<TextEncoding::Kind>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qsizetype>("badAt");
        QTest::newRow("Cyrillic in Windows-1252")
            << TextEncoding::Windows1252 << QByteArray("ab Ж") << qsizetype(3);
        QTest::newRow("euro in ISO-8859-1")
            << TextEncoding::Iso8859_1 << QByteArray("\xE2\x82\xAC") << qsizetype(0);
        // E9 is a letter in Windows-1251, but the input has to be UTF-8, so the byte is refused
        // and not passed through.
        QTest::newRow("not UTF-8") << TextEncoding::Windows1251 << QByteArray("x\xE9") << qsizetype(1);
        // The offset counts UTF-8 bytes: the Cyrillic letter before the emoji takes two.
        QTest::newRow("emoji in KOI8-R") << TextEncoding::Koi8R << QByteArray("Щ😀") << qsizetype(2);
        QTest::newRow("held") << TextEncoding::Iso8859_15 << QByteArray("€Šœ") << qsizetype(-1);
    }

    void codePageRefuses()
    {
        QFETCH(TextEncoding::Kind, kind);
        QFETCH(QByteArray, text);
        QFETCH(qsizetype, badAt);
        qsizetype at = 99;
        const QByteArray out = encodeText(text, {kind, {}}, &at);
        QCOMPARE(at, badAt);
        QCOMPARE(out.isEmpty(), badAt >= 0);
    }

    // Two lone halves that an edit brings together make one character.
    void halvesMadeNeighboursPair()
    {
        qsizetype at = 0;
        // The input is D83D and DE00, each held in three bytes. Written side by side after the
        // mark they form the pair for U+1F600. The length is given because the expected bytes end
        // in NUL.
        QCOMPARE(encodeText("\xED\xA0\xBD\xED\xB8\x80", {TextEncoding::Utf16Be, {}}, &at),
                 QByteArray("\xFE\xFF\xD8\x3D\xDE\x00", 6));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_TextEncoding)
#include "tst_TextEncoding.moc"
