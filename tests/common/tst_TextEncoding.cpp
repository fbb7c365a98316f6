// SPDX-License-Identifier: GPL-3.0-or-later
// The fixtures in tests/data/encodings/ were written by Python's codecs
// (make.py there), not by the code under test.
#include "common/TextEncoding.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(TextEncoding::Kind)

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(CORVANE_TEST_DATA "/encodings/") + name;
}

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

class tst_TextEncoding : public QObject
{
    Q_OBJECT

private slots:
    void mark_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<TextEncoding::Kind>("kind");
        QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE<\0", 4) << TextEncoding::Utf16Le;
        QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF\0<", 4) << TextEncoding::Utf16Be;
        QTest::newRow("UTF-32LE") << QByteArray("\xFF\xFE\0\0", 4) << TextEncoding::Utf32Le;
        QTest::newRow("UTF-32BE") << QByteArray("\0\0\xFE\xFF", 4) << TextEncoding::Utf32Be;
        QTest::newRow("UTF-16LE, one NUL after") << QByteArray("\xFF\xFE\0", 3) << TextEncoding::Utf16Le;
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
        QVERIFY(inputs.size() >= 19);
        for (const QString &in : inputs) {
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
        if (QFile::exists(fixture(name + ".utf8")))
            QCOMPARE(text, test::readFile(fixture(name + ".utf8")));
        qsizetype badAt = 0;
        QCOMPARE(encodeText(text, encoding, &badAt), file);
        QCOMPARE(badAt, qsizetype(-1));
    }

    void trailingBytesAreKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("trailing");
        QTest::newRow("UTF-16LE, odd byte") << "u16le-odd-byte" << QByteArray("A");
        QTest::newRow("UTF-16BE, odd NUL") << "u16be-lone-surrogate-odd-byte" << QByteArray(1, '\0');
        QTest::newRow("UTF-32LE, three") << "u32le-surrogate-trailing" << QByteArray("\x01\x02\x03");
        QTest::newRow("none") << "u16le-crlf" << QByteArray();
    }

    void trailingBytesAreKept()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, trailing);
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
        QTest::newRow("two-byte form too long") << u16 << QByteArray("\xC0\x80") << qsizetype(0);
        QTest::newRow("three-byte form too long") << u32 << QByteArray("x\xE0\x80\x80") << qsizetype(1);
        QTest::newRow("cut off") << u16 << QByteArray("\xE2\x82") << qsizetype(0);
        QTest::newRow("cut off by a line break") << u16 << QByteArray("\xE2\x82\n") << qsizetype(0);
        QTest::newRow("FF") << u32 << QByteArray("\xFF") << qsizetype(0);
        QTest::newRow("above U+10FFFF in UTF-16") << u16 << QByteArray("\n\xF4\x90\x80\x80") << qsizetype(1);
        QTest::newRow("long form in UTF-16") << u16 << QByteArray("\xF8\x88\x80\x80\x80") << qsizetype(0);
        QTest::newRow("fine") << u16 << QByteArray("\xE2\x82\xAC\xED\xA0\x80") << qsizetype(-1);
        QTest::newRow("above U+10FFFF in UTF-32") << u32 << QByteArray("\xF4\x90\x80\x80") << qsizetype(-1);
    }

    void unwritableText()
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
        QCOMPARE(encodeText("\xED\xA0\xBD\xED\xB8\x80", {TextEncoding::Utf16Be, {}}, &at),
                 QByteArray("\xFE\xFF\xD8\x3D\xDE\x00", 6));
    }
};

QTEST_GUILESS_MAIN(tst_TextEncoding)
#include "tst_TextEncoding.moc"
