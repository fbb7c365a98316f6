// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the file compare. PrefixMatchPercent is checked against
// a plain count (k / L * 100, 0 when k is 0, within 0..100, the same both
// ways round); the comparison of two texts against one built the long way, on
// split line lists with the lines upper-cased by copy; the progress calls
// against their bound; the report's texts against the numbers they carry.
// Input: a flag byte, two bytes giving where the main text ends, then the
// main text and the compare text.
#include "common/FileCompare.h"
#include "common/TextLines.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace corvane;

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "prefix_match_fuzzer: %s\n", what);
        std::abort();
    }
}

double referencePercent(const QByteArray &a, const QByteArray &b)
{
    const qsizetype longer = std::max(a.size(), b.size());
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype k = 0;
    while (k < shorter && a[k] == b[k])
        ++k;
    if (k == 0)
        return 0;
    return double(k) / double(longer) * 100;
}

QByteArray upperAZ(QByteArray line)
{
    for (char &c : line)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    return line;
}

void checkPercent(const QByteArray &a, const QByteArray &b)
{
    const double p = PrefixMatchPercent(a, b);
    check(p == referencePercent(a, b), "percent differs from the plain count");
    check(p == PrefixMatchPercent(b, a), "percent not symmetric");
    check(p >= 0 && p <= 100, "percent out of range");
    check((p == 100) == (a == b && !a.isEmpty()), "100 for lines that differ");
    // The text carries the number to 15 digits, in any separator.
    const QString text = percentText(p, QLocale::c());
    bool ok = false;
    const double back = text.toDouble(&ok);
    check(ok && std::fabs(back - p) <= 1e-13 * std::max(1.0, p), "percent text does not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool ignoreCase = data[0] & 1;
    const std::size_t rest = size - 3;
    const std::size_t split = ((std::size_t(data[1]) << 8) | data[2]) % (rest + 1);
    const QByteArray mainText(reinterpret_cast<const char *>(data + 3), qsizetype(split));
    const QByteArray compareText(reinterpret_cast<const char *>(data + 3 + split), qsizetype(rest - split));

    checkPercent(mainText, compareText);

    qsizetype calls = 0;
    qsizetype lastCompared = -1;
    qsizetype total = -1;
    const CompareReport report =
        compareTexts(mainText, compareText, ignoreCase, [&](qsizetype compared, qsizetype lines) {
            check(compared > lastCompared, "progress goes back");
            check(compared <= lines, "progress past the end");
            lastCompared = compared;
            total = lines;
            ++calls;
        });
    check(calls >= 1 && calls <= 101, "progress called too often");

    // The same comparison, the long way.
    const TextLines mainLines = splitTextLines(mainText);
    const TextLines compareLines = splitTextLines(compareText);
    check(total == mainLines.size() && report.mainLines == mainLines.size(), "main line count");
    QList<LineDifference> expected;
    bool complete = true;
    for (qsizetype i = 0; i < mainLines.size(); ++i) {
        if (i >= compareLines.size()) {
            complete = false;
            break;
        }
        const QByteArray a = ignoreCase ? upperAZ(mainLines[i]) : mainLines[i];
        const QByteArray b = ignoreCase ? upperAZ(compareLines[i]) : compareLines[i];
        checkPercent(a, b);
        if (a != b)
            expected.append({i + 1, referencePercent(a, b)});
    }
    check(report.complete == complete, "early stop differs");
    if (complete) {
        check(report.compareLines == compareLines.size(), "compare line count");
        check(lastCompared == mainLines.size(), "progress does not reach the end");
    }
    check(report.differences.size() == expected.size(), "number of differences");
    for (qsizetype i = 0; i < expected.size(); ++i) {
        check(report.differences[i].line == expected[i].line, "difference at another line");
        check(report.differences[i].percent == expected[i].percent, "difference with another percent");
    }

    const QStringList entries = report.entries(QLocale::c());
    check(entries.size() == expected.size() + (complete ? 2 : 0), "entry count");
    for (qsizetype i = 0; i < expected.size(); ++i)
        check(entries[i] == QStringLiteral("Line:%1 Only Matches %2%")
                                .arg(expected[i].line)
                                .arg(percentText(expected[i].percent, QLocale::c())),
              "entry text");
    return 0;
}
