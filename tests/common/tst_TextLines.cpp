// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DocumentBytes.h"
#include "common/Errors.h"
#include "common/TextLines.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

// Checks the conversion between bytes and lines in both directions, and the line breaks of a saved
// document. Splitting drops the breaks and joining puts one after every line, so a text without a
// final break gains one on the way through. The file functions are tested for agreement with those
// two and for the error when a file is missing. documentFileBytes and detectLineBreak follow rules
// of their own for CR, which splitting treats as a break but an LF or CRLF document keeps as data.
class tst_TextLines : public QObject
{
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
        QTest::newRow("no final break") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
        QTest::newRow("final break adds no line") << QByteArray("a\n") << QList<QByteArray>{"a"};
        QTest::newRow("all three breaks")
            << QByteArray("a\r\nb\rc\nd") << QList<QByteArray>{"a", "b", "c", "d"};
        // Only CR followed by LF is a pair. In the opposite order each ends a line, which leaves
        // an empty line between them.
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"};
        QTest::newRow("empty lines") << QByteArray("\n\n") << QList<QByteArray>{"", ""};
        // The length is given so that the bytes after the NUL are really in the array; otherwise
        // the row would pass without testing the stop.
        QTest::newRow("stops at NUL") << QByteArray("a\nb\0c\nd", 7) << QList<QByteArray>{"a", "b"};
        QTest::newRow("high bytes kept") << QByteArray("\xe9\xff\n") << QList<QByteArray>{"\xe9\xff"};
    }

    void split()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, lines);
        QCOMPARE(splitTextLines(bytes), lines);
    }

    // Every line gets its end, the last one too; the default end is CR LF.
    void join_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QByteArray>("joined");
        // The null array stands for calling joinTextLines without a line end, which is how join
        // reaches the default.
        QTest::newRow("default CR LF")
            << QList<QByteArray>{"a", "", "b"} << QByteArray() << QByteArray("a\r\n\r\nb\r\n");
        QTest::newRow("LF") << QList<QByteArray>{"a", "", "b"} << QByteArray("\n") << QByteArray("a\n\nb\n");
        // With no lines there is nothing to end, so the result is empty and not a lone break.
        QTest::newRow("no lines") << QList<QByteArray>{} << QByteArray("\n") << QByteArray();
        QTest::newRow("high bytes kept")
            << QList<QByteArray>{"\xe9"} << QByteArray("\n") << QByteArray("\xe9\n");
    }

    void join()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QByteArray, lineEnd);
        QFETCH(QByteArray, joined);
        // isNull tells an omitted line end from one that is given; isEmpty would treat an explicit
        // empty one as omitted too.
        QCOMPARE(lineEnd.isNull() ? joinTextLines(lines) : joinTextLines(lines, lineEnd), joined);
    }

    // Reads the file raw before reading it as lines, since a fault shared by the writer and the
    // reader would cancel out in a round trip.
    void writeAndRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("out.txt");
        writeTextLines(path, {"one", "", "three"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("one\r\n\r\nthree\r\n"));
        QCOMPARE(readTextLines(path), (TextLines{"one", "", "three"}));
    }

    // A missing file must throw with its path in the message, so that it cannot be mistaken for an
    // empty file, which gives no lines.
    void readMissingFileFails()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing.txt");
        try {
            readTextLines(path);
            QFAIL("no error");
        } catch (const Error &e) {
            QCOMPARE(e.message(), "Cannot open file " + path);
        }
    }

    // What the editor writes for its text: every break in the file's style,
    // a final break added; lone CR kept as data unless the style is CR.
    void documentBytes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("style");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("LF kept") << QByteArray("a\nb\n") << QByteArray("lf") << QByteArray("a\nb\n");
        QTest::newRow("CRLF kept") << QByteArray("a\r\nb\r\n") << QByteArray("crlf")
                                   << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR kept") << QByteArray("mac1\rmac2\rmac3\r") << QByteArray("cr")
                                 << QByteArray("mac1\rmac2\rmac3\r");
        QTest::newRow("final break added, LF")
            << QByteArray("a\nb") << QByteArray("lf") << QByteArray("a\nb\n");
        QTest::newRow("final break added, CRLF")
            << QByteArray("a") << QByteArray("crlf") << QByteArray("a\r\n");
        QTest::newRow("final break added, CR")
            << QByteArray("a\rb") << QByteArray("cr") << QByteArray("a\rb\r");
        // Lone LFs become CR LF while the existing pair stays one break; replacing every LF
        // blindly would produce CR CR LF.
        QTest::newRow("mixed becomes CRLF")
            << QByteArray("a\nb\r\nc\n") << QByteArray("crlf") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("pasted CRLF under LF")
            << QByteArray("a\r\nb\n") << QByteArray("lf") << QByteArray("a\nb\n");
        // The pasted pair becomes a single CR, not two, and the unfinished last line gets its CR
        // as well.
        QTest::newRow("pasted CRLF and LF under CR")
            << QByteArray("a\rb\r\nc\nd") << QByteArray("cr") << QByteArray("a\rb\rc\rd\r");
        QTest::newRow("lone CR is data") << QByteArray("a\rb\n") << QByteArray("lf") << QByteArray("a\rb\n");
        // The final break is added only to text that has some content, so an empty document is
        // written as an empty file.
        QTest::newRow("empty stays empty") << QByteArray() << QByteArray("crlf") << QByteArray();
        QTest::newRow("empty stays empty, CR") << QByteArray() << QByteArray("cr") << QByteArray();
        QTest::newRow("only a break") << QByteArray("\n") << QByteArray("lf") << QByteArray("\n");
        QTest::newRow("NUL and invalid UTF-8")
            << QByteArray("\0\xff\xfe\n", 4) << QByteArray("lf") << QByteArray("\0\xff\xfe\n", 4);
    }

    void documentBytes()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, style);
        QFETCH(QByteArray, written);
        // Any style name other than "crlf" and "cr" means LF, so a misspelt one in a row would
        // silently test LF.
        const LineBreak lineBreak = style == "crlf" ? LineBreak::CrLf
                                    : style == "cr" ? LineBreak::Cr
                                                    : LineBreak::Lf;
        QCOMPARE(documentFileBytes(text, lineBreak), written);
    }

    // A single CR LF is enough to choose CR LF, even after a lone LF. CR is chosen only when there
    // is no LF at all, and text without any break counts as LF.
    void detectStyle()
    {
        QCOMPARE(detectLineBreak("a\nb\n"), LineBreak::Lf);
        QCOMPARE(detectLineBreak("a\nb\r\n"), LineBreak::CrLf);
        QCOMPARE(detectLineBreak("a\rb"), LineBreak::Cr);
        QCOMPARE(detectLineBreak("mac1\rmac2\rmac3\r"), LineBreak::Cr);
        // Here the CR is data within a line ended by LF, which matches how documentFileBytes keeps
        // it under the LF style.
        QCOMPARE(detectLineBreak("a\rb\n"), LineBreak::Lf);
        QCOMPARE(detectLineBreak(""), LineBreak::Lf);
    }
};

QTEST_GUILESS_MAIN(tst_TextLines)
#include "tst_TextLines.moc"
