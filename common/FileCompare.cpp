// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileCompare.h"

#include "common/RegularFile.h"
#include "common/TextLines.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace corvane {

namespace {

// Compares two texts by line position and words the outcome as report lines. compareTexts moves a
// cursor over each text, scores a pair by its shared leading bytes and stores only line number and
// percentage; CompareReport::entry builds the sentence later. Nothing realigns the texts, so a
// line inserted in one shifts the pairs after it.
char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
}

// The number of leading bytes a and b share.
qsizetype sharedPrefix(QByteArrayView a, QByteArrayView b, bool ignoreCase)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    const char *p = a.data();
    const char *q = b.data();
    qsizetype i = 0;
    if (ignoreCase) {
        while (i < shorter && upperAscii(p[i]) == upperAscii(q[i]))
            ++i;
        return i;
    }
    // Eight bytes at a time up to the first word that differs.
    for (; i + 8 <= shorter; i += 8) {
        std::uint64_t x, y;
        // memcpy reads a word at any address; the lines need not start on an eight-byte boundary.
        std::memcpy(&x, p + i, 8);
        std::memcpy(&y, q + i, 8);
        if (x != y)
            break;
    }
    // Finds the exact byte within the word that differed, or finishes a tail shorter than eight:
    // with a difference at byte 10, the loop above stops at 8 and this one moves i to 10.
    while (i < shorter && p[i] == q[i])
        ++i;
    return i;
}

double percentOf(qsizetype shared, qsizetype longer)
{
    // Two empty lines given to PrefixMatchPercent make longer 0 as well; returning here avoids 0 /
    // 0.
    if (shared == 0)
        return 0;
    // k / L first, then times 100: the report must show 1 of 3 as
    // 33.333333333333336, which 100 / 3 does not give.
    return double(shared) / double(longer) * 100;
}

} // namespace

double PrefixMatchPercent(QByteArrayView a, QByteArrayView b)
{
    return percentOf(sharedPrefix(a, b, false), std::max(a.size(), b.size()));
}

QString percentText(double percent, const QLocale &locale)
{
    return locale.toString(percent, 'g', 15);
}

QString CompareReport::entry(qsizetype index, const QLocale &locale) const
{
    if (index < differences.size()) {
        const LineDifference &d = differences.at(index);
        return QCoreApplication::translate("corvane::TfrmFileCompare", "Line:%1 Only Matches %2%")
            .arg(QString::number(d.line), percentText(d.percent, locale));
    }
    // The summary lines follow the differences: with 3 of them, index 3 is the main count and 4
    // the compare count. complete is not checked here, so index must stay below entryCount().
    if (index == differences.size())
        return QCoreApplication::translate("corvane::TfrmFileCompare", "Main file has (%1) Lines")
            .arg(mainLines);
    return QCoreApplication::translate("corvane::TfrmFileCompare", "Compare file has (%1) Lines")
        .arg(compareLines);
}

QStringList CompareReport::entries(const QLocale &locale) const
{
    QStringList list;
    list.reserve(entryCount());
    for (qsizetype i = 0; i < entryCount(); ++i)
        list.append(entry(i, locale));
    return list;
}

CompareReport compareTexts(QByteArrayView mainText, QByteArrayView compareText, bool ignoreCase,
                           const CompareProgress &progress)
{
    CompareReport report;
    report.mainLines = TextLineCursor(mainText).countRest();
    const qsizetype total = report.mainLines;
    qsizetype shownPercent = 0;
    if (progress)
        progress(0, total);

    TextLineCursor mainLines(mainText);
    TextLineCursor compareLines(compareText);
    QByteArrayView a, b;
    qsizetype index = 0;
    while (mainLines.next(a)) {
        // compareLines stays 0 on this path, and the differences found so far are kept.
        if (!compareLines.next(b))
            return report; // the compare file ended first: no summary
        const qsizetype shared = sharedPrefix(a, b, ignoreCase);
        // The sizes must match too: "ab" against "abc" shares all of a, yet is reported with 2 /
        // 3.
        if (shared != a.size() || a.size() != b.size())
            report.differences.append({index + 1, percentOf(shared, std::max(a.size(), b.size()))});
        ++index;
        if (progress) {
            // Whole-number division: of 300 lines, the first two give 0 and call nothing, the
            // third gives 1.
            const qsizetype percent = index * 100 / total;
            if (percent != shownPercent) {
                shownPercent = percent;
                progress(index, total);
            }
        }
    }
    report.complete = true;
    // The loop has already consumed index lines of the compare text, so 5 pairs and 2 lines left
    // over give 7.
    report.compareLines = index + compareLines.countRest();
    return report;
}

CompareReport compareFiles(const QString &mainPath, const QString &comparePath, bool ignoreCase,
                           const CompareProgress &progress)
{
    const QByteArray mainText = RegularFile(mainPath).readAll();
    const QByteArray compareText = RegularFile(comparePath).readAll();
    return compareTexts(mainText, compareText, ignoreCase, progress);
}

} // namespace corvane
