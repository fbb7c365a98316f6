// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/HtmlEncoding.h"

#include <QTest>

using namespace corvane;

// Checks how the character set of HTML bytes is chosen and how the bytes are then decoded. Rows of
// raw bytes pair the set name expected from htmlCharset with the text expected from decodeHtml,
// and one test body runs both on the same bytes. The rows cover the order of evidence: a byte
// order mark, then a declaration near the start of the markup, then whether the bytes are valid
// UTF-8, with Windows-1252 as the fallback.
class tst_HtmlEncoding : public QObject
{
    Q_OBJECT

private slots:
    void charsetAndText_data();
    void charsetAndText();
};

void tst_HtmlEncoding::charsetAndText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain ASCII") << QByteArray("<p>abc</p>") << QByteArray("UTF-8")
                                 << QStringLiteral("<p>abc</p>");
    QTest::newRow("valid UTF-8") << QByteArray("<p>Caf\xc3\xa9 \xe2\x82\xac</p>") << QByteArray("UTF-8")
                                 << QStringLiteral("<p>Caf\u00e9 \u20ac</p>");
    QTest::newRow("not UTF-8: Windows-1252")
        << QByteArray("<p>Caf\xe9 \x80 \x93q\x94</p>") << QByteArray("windows-1252")
        << QStringLiteral("<p>Caf\u00e9 \u20ac \u201cq\u201d</p>");
    QTest::newRow("UTF-8 BOM wins over the bytes")
        << QByteArray("\xef\xbb\xbf<p>\xe9</p>") << QByteArray("UTF-8") << QStringLiteral("<p>\ufffd</p>");
    // The explicit length is needed because the literal holds NUL bytes; without it the array
    // would end after "<".
    QTest::newRow("UTF-16LE BOM") << QByteArray("\xff\xfe<\0p\0>\0", 8) << QByteArray("UTF-16LE")
                                  << QStringLiteral("<p>");
    // The label ISO-8859-1 is reported as windows-1252, and the two bytes of a UTF-8 e-acute come
    // out as two letters.
    QTest::newRow("meta charset wins over valid UTF-8")
        << QByteArray("<meta charset=\"ISO-8859-1\"><p>\xc3\xa9</p>") << QByteArray("windows-1252")
        << QStringLiteral("<meta charset=\"ISO-8859-1\"><p>\u00c3\u00a9</p>");
    QTest::newRow("http-equiv wins over the bytes")
        << QByteArray("<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=UTF-8'>\xe9")
        << QByteArray("UTF-8")
        << QStringLiteral("<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=UTF-8'>\ufffd");
    QTest::newRow("another declared set") << QByteArray("<meta charset=koi8-r>\xc1") << QByteArray("koi8-r")
                                          << QStringLiteral("<meta charset=koi8-r>\u0430");
    // The name is reported as declared, though the text is decoded as Windows-1252: byte E9
    // becomes U+00E9.
    QTest::newRow("unknown declared set falls back")
        << QByteArray("<meta charset=\"no-such-set\">\xe9") << QByteArray("no-such-set")
        << QStringLiteral("<meta charset=\"no-such-set\">\u00e9");
    QTest::newRow("declaration after the first kilobyte is not read")
        << QByteArray(1100, ' ') + "<meta charset=\"utf-8\">\xe9" << QByteArray("windows-1252")
        << QString(1100, QLatin1Char(' ')) + QStringLiteral("<meta charset=\"utf-8\">\u00e9");
}

void tst_HtmlEncoding::charsetAndText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, charset);
    QFETCH(QString, text);
    QCOMPARE(htmlCharset(bytes), charset);
    QCOMPARE(decodeHtml(bytes), text);
}

QTEST_GUILESS_MAIN(tst_HtmlEncoding)
#include "tst_HtmlEncoding.moc"
