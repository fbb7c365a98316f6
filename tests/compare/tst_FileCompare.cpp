// SPDX-License-Identifier: GPL-3.0-or-later
// The line comparison behind File Compare: the shared-beginning percentage,
// its text, the report and the progress it gives.
#include "common/Errors.h"
#include "common/FileCompare.h"
#include "common/RegularFile.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;

// Works from the smallest part upwards: the percentage for two lines, its text in a locale, the
// report for two texts in memory, and last the comparison of real files, where opening can fail.
// Most slots take their cases from the _data slot beside them and run once per row.
class tst_FileCompare : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after every test row, even a failed one, so a locale set by one test cannot
    // reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void prefixMatchPercent_data();
    void prefixMatchPercent();
    void percentText_data();
    void percentText();
    void report_data();
    void report();
    void entriesUseTheDefaultLocale();
    void progress_data();
    void progress();
    void unreadableFiles_data();
    void unreadableFiles();
    void fileNameThatIsNotUtf8();
};

// The percentage is the number of equal bytes at the start, divided by the length of the longer
// line. For abc against abcd that is 3 of 4, or 75. Bytes that agree again after the first
// difference count for nothing.
void tst_FileCompare::prefixMatchPercent_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<double>("percent");
    QTest::newRow("equal") << QByteArray("abc") << QByteArray("abc") << 100.0;
    QTest::newRow("half of four") << QByteArray("abcd") << QByteArray("abxy") << 50.0;
    QTest::newRow("start of a longer line") << QByteArray("abc") << QByteArray("abcd") << 75.0;
    QTest::newRow("first byte differs, rest alike") << QByteArray("xbcd") << QByteArray("abcd") << 0.0;
    QTest::newRow("empty against text") << QByteArray() << QByteArray("abc") << 0.0;
    // Neither line has a length to divide by, and the answer is defined as 0, not 100. A caller
    // therefore cannot use the percentage alone to tell whether two lines are equal.
    QTest::newRow("both empty") << QByteArray() << QByteArray() << 0.0;
    QTest::newRow("one third") << QByteArray("a") << QByteArray("abc") << 1.0 / 3 * 100;
    QTest::newRow("two thirds") << QByteArray("ab") << QByteArray("abX") << 2.0 / 3 * 100;
    // Past the first eight bytes, and a difference inside the second eight.
    QTest::newRow("long lines") << QByteArray("0123456789abcdefXY") << QByteArray("0123456789abcdefXZ")
                                << 17.0 / 18 * 100;
    // The difference is at index 11, the fourth byte of the second group of eight, so 11 of 18
    // bytes are shared. A count in whole groups only would give 8.
    QTest::newRow("differs mid-word")
        << QByteArray("01234567890x234567") << QByteArray("01234567890y234567") << 11.0 / 18 * 100;
    QTest::newRow("case counts") << QByteArray("Abc") << QByteArray("abc") << 0.0;
    // Bytes are compared, not letters: E9 and C9 differ although they are the two cases of one
    // letter in Latin-1.
    QTest::newRow("high bytes") << QByteArray("\xe9t\xe9") << QByteArray("\xe9t\xc9") << 2.0 / 3 * 100;
}

// Checked in both orders, since the result must not depend on which line comes from the main file.
void tst_FileCompare::prefixMatchPercent()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(double, percent);
    QCOMPARE(PrefixMatchPercent(a, b), percent);
    QCOMPARE(PrefixMatchPercent(b, a), percent);
}

// The text has up to 15 significant digits and no trailing zeros: 50 stays 50, and a third gives
// 33 followed by 13 decimals. The locale decides the decimal sign, a comma in German.
void tst_FileCompare::percentText_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("german");
    QTest::newRow("fifty") << 50.0 << "50"
                           << "50";
    QTest::newRow("zero") << 0.0 << "0"
                          << "0";
    QTest::newRow("whole") << 100.0 << "100"
                           << "100";
    // The input is computed by the function under test, so the text is checked for the very value
    // a report would hold.
    QTest::newRow("one third") << PrefixMatchPercent("a", "abc") << "33.3333333333333"
                               << "33,3333333333333";
    QTest::newRow("two thirds") << PrefixMatchPercent("ab", "abc") << "66.6666666666667"
                                << "66,6666666666667";
    QTest::newRow("seventy-five") << 75.0 << "75"
                                  << "75";
    QTest::newRow("one of eight") << 12.5 << "12.5"
                                  << "12,5";
}

void tst_FileCompare::percentText()
{
    QFETCH(double, percent);
    QFETCH(QString, c);
    QFETCH(QString, german);
    // The namespace is needed, because the plain name would find this test slot.
    QCOMPARE(corvane::percentText(percent, QLocale::c()), c);
    QCOMPARE(corvane::percentText(percent, QLocale(QLocale::German, QLocale::Germany)), german);
}

// Each differing line gives one entry, numbered from 1, and the two line counts follow at the end.
// Percentages count bytes: in UTF-8, é and É share their first byte, so the accented words agree
// in 4 of 5 bytes and give 80%, while in Windows-1252 they agree in 3 of 4 and give 75%.
void tst_FileCompare::report_data()
{
    QTest::addColumn<QByteArray>("main");
    QTest::addColumn<QByteArray>("compare");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QStringList>("entries");

    const QStringList same3 = {"Main file has (3) Lines", "Compare file has (3) Lines"};
    QTest::newRow("identical files") << QByteArray("a\nb\nc\n") << QByteArray("a\nb\nc\n") << false << same3;
    // The kind of line ending is not part of the line, and an ending after the last line does not
    // start a further one, so both texts have three lines.
    QTest::newRow("LF against CR LF")
        << QByteArray("a\nb\nc") << QByteArray("a\r\nb\r\nc\r\n") << false << same3;
    QTest::newRow("CR alone against LF")
        << QByteArray("a\rb\rc\r") << QByteArray("a\nb\nc") << false << same3;
    QTest::newRow("half of line 2") << QByteArray("same\nabcd\nend") << QByteArray("same\nabxy\nend") << false
                                    << QStringList{"Line:2 Only Matches 50%", "Main file has (3) Lines",
                                                   "Compare file has (3) Lines"};
    QTest::newRow("case differs") << QByteArray("Hello\nworld") << QByteArray("hello\nWORLD") << false
                                  << QStringList{"Line:1 Only Matches 0%", "Line:2 Only Matches 0%",
                                                 "Main file has (2) Lines", "Compare file has (2) Lines"};
    QTest::newRow("case ignored, A to Z")
        << QByteArray("Hello\nworld") << QByteArray("hello\nWORLD") << true
        << QStringList{"Main file has (2) Lines", "Compare file has (2) Lines"};
    // é and É, in UTF-8 and in Windows-1252: only a to z fold.
    QTest::newRow("accented letters still differ")
        << QByteArray("caf\xc3\xa9\ncaf\xe9") << QByteArray("CAF\xc3\x89\nCAF\xc9") << true
        << QStringList{"Line:1 Only Matches 80%", "Line:2 Only Matches 75%", "Main file has (2) Lines",
                       "Compare file has (2) Lines"};
    // Folding comes before the measuring: abc and ABC count as equal, X and y do not, which leaves
    // 3 of 4 bytes.
    QTest::newRow("prefix after folding")
        << QByteArray("abcX") << QByteArray("ABCy") << true
        << QStringList{"Line:1 Only Matches 75%", "Main file has (1) Lines", "Compare file has (1) Lines"};
    QTest::newRow("main file longer: no summary")
        << QByteArray("a\nx\nc\nd") << QByteArray("a\nb") << false << QStringList{"Line:2 Only Matches 0%"};
    // Surplus lines of the compare file give no entries of their own and show only in its count.
    QTest::newRow("compare file longer")
        << QByteArray("a") << QByteArray("a\nb\nc") << false
        << QStringList{"Main file has (1) Lines", "Compare file has (3) Lines"};
    QTest::newRow("empty main file") << QByteArray() << QByteArray("a\nb") << false
                                     << QStringList{"Main file has (0) Lines", "Compare file has (2) Lines"};
    QTest::newRow("both empty") << QByteArray() << QByteArray() << false
                                << QStringList{"Main file has (0) Lines", "Compare file has (0) Lines"};
    // The same rule as for a longer main file: the compare file ends before the first line, so
    // nothing at all is reported.
    QTest::newRow("empty compare file") << QByteArray("a") << QByteArray() << false << QStringList{};
    QTest::newRow("trailing blanks differ")
        << QByteArray("ab\n") << QByteArray("ab \n") << false
        << QStringList{"Line:1 Only Matches 66.6666666666667%", "Main file has (1) Lines",
                       "Compare file has (1) Lines"};
    // The lengths are given explicitly, because a byte array built from a plain literal would end
    // at the NUL. In the main text, everything from the NUL on is ignored, including zz, so it has
    // two lines. The literals are split after 7f because the E would otherwise be read as another
    // hex digit.
    QTest::newRow("binary: up to the first NUL")
        << QByteArray("\x7f"
                      "ELF\n\x01\0\nzz\n",
                      10)
        << QByteArray("\x7f"
                      "ELF\n\x02\n",
                      7)
        << false
        << QStringList{"Line:2 Only Matches 0%", "Main file has (2) Lines", "Compare file has (2) Lines"};
    // A line ending at the very start makes an empty first line, which is compared and counted
    // like the others.
    QTest::newRow("empty line against text")
        << QByteArray("\nb") << QByteArray("a\nb") << false
        << QStringList{"Line:1 Only Matches 0%", "Main file has (2) Lines", "Compare file has (2) Lines"};
}

void tst_FileCompare::report()
{
    QFETCH(QByteArray, main);
    QFETCH(QByteArray, compare);
    QFETCH(bool, ignoreCase);
    QFETCH(QStringList, entries);
    const CompareReport report = compareTexts(main, compare, ignoreCase);
    QCOMPARE(report.entries(QLocale::c()), entries);
    // The count must agree with the list, so that a caller can rely on it without building the
    // texts.
    QCOMPARE(report.entryCount(), entries.size());
}

void tst_FileCompare::entriesUseTheDefaultLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const CompareReport report = compareTexts("a\nabc\n", "abc\nab\n", false);
    QCOMPARE(report.entries(),
             (QStringList{"Line:1 Only Matches 33,3333333333333%", "Line:2 Only Matches 66,6666666666667%",
                          "Main file has (2) Lines", "Compare file has (2) Lines"}));
}

// There is one call with 0 at the start, then at most one for each further whole percent of the
// main file. 1000 lines give 1 + 100 calls, and 3 lines give 1 + 3, as each line passes several
// percent at once. With 500 of 1000 lines compared, it stops at 50 percent, after 51 calls.
void tst_FileCompare::progress_data()
{
    QTest::addColumn<int>("mainLines");
    QTest::addColumn<int>("compareLines");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("lastCompared");
    QTest::newRow("many lines: one call a percent") << 1000 << 1000 << 101 << 1000;
    QTest::newRow("few lines") << 3 << 3 << 4 << 3;
    QTest::newRow("stopped early") << 1000 << 500 << 51 << 500;
    // Even with nothing to compare there is one call, with 0 compared out of 0, so a receiver that
    // divides by the total has to allow for zero.
    QTest::newRow("empty main file") << 0 << 5 << 1 << 0;
}

void tst_FileCompare::progress()
{
    QFETCH(int, mainLines);
    QFETCH(int, compareLines);
    QFETCH(int, calls);
    QFETCH(int, lastCompared);
    const QByteArray main = QByteArray("a line\n").repeated(mainLines);
    const QByteArray compare = QByteArray("b line\n").repeated(compareLines);
    QList<qsizetype> seen;
    // The total is the number of lines in the main file, even when the compare file is shorter. A
    // failing QCOMPARE in here leaves only the lambda, and the comparison itself runs on.
    compareTexts(main, compare, false, [&](qsizetype compared, qsizetype total) {
        QCOMPARE(total, qsizetype(mainLines));
        seen.append(compared);
    });
    QCOMPARE(seen.size(), calls);
    QCOMPARE(seen.first(), 0);
    QCOMPARE(seen.last(), lastCompared);
    // Progress may never go backwards. Equal neighbours would pass this check, but the exact
    // number of calls is fixed above.
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
}

// Every kind of unreadable input is tried in both places, since either file can be the one that
// fails.
void tst_FileCompare::unreadableFiles_data()
{
    QTest::addColumn<bool>("mainIsOdd");
    QTest::addColumn<QString>("kind"); // as oddInput makes them
    for (const QString kind : {"missing", "directory", "device", "fifo"}) {
        QTest::addRow("main file: %s", qPrintable(kind)) << true << kind;
        QTest::addRow("compare file: %s", qPrintable(kind)) << false << kind;
    }
}

void tst_FileCompare::unreadableFiles()
{
    QFETCH(bool, mainIsOdd);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString good = dir.filePath("good.txt");
    writeFile(good, "a\nb\n");
    const QString odd = oddInput(kind, dir.path());
    // QFAIL is reached only if no exception came. The message must name the odd file and not the
    // good one, whichever place it was given in.
    try {
        mainIsOdd ? compareFiles(odd, good, false) : compareFiles(good, odd, false);
        QFAIL("no error");
    } catch (const Error &e) {
        QCOMPARE(e.message(), "Cannot open file " + odd);
    }
}

void tst_FileCompare::fileNameThatIsNotUtf8()
{
    QTemporaryDir dir;
    // The single byte E9 is not valid UTF-8, so the name is put together from bytes and then
    // decoded, not written as a string literal.
    const QString name = decodeFileName(encodeFileName(dir.path()) + "/caf\xe9.txt");
    writeFile(dir.filePath("plain.txt"), "abcd\n");
    const QByteArray native = encodeFileName(name);
    // Created through the C library with the raw bytes, so that the file exists under exactly this
    // name whatever Qt does with it.
    FILE *f = std::fopen(native.constData(), "wb");
    QVERIFY(f);
    std::fputs("abxy\n", f);
    std::fclose(f);
    const CompareReport report = compareFiles(dir.filePath("plain.txt"), name, false);
    ::unlink(native.constData()); // QDir cannot name it to remove it
    // The lines share ab, 2 of 4 bytes. Seeing the 50% shows that the content was really read
    // through the odd name.
    QCOMPARE(report.entries(QLocale::c()), (QStringList{"Line:1 Only Matches 50%", "Main file has (1) Lines",
                                                        "Compare file has (1) Lines"}));
}

QTEST_GUILESS_MAIN(tst_FileCompare)
#include "tst_FileCompare.moc"
