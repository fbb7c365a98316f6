// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileCompare.h"

#include "common/RegularFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace corvane {

namespace {

// Walks a text's lines as views into it, by the same rule as splitTextLines,
// without copying them. The next CR and LF are remembered, so a file that
// uses only one kind of line end is still searched once, not once per line.
class LineCursor
{
public:
    explicit LineCursor(QByteArrayView text)
        : m_pos(text.data())
        , m_end(text.data() + text.size())
    {
        if (const void *nul = std::memchr(m_pos, 0, size_t(text.size())))
            m_end = static_cast<const char *>(nul);
        m_cr = find('\r');
        m_lf = find('\n');
    }

    bool next(QByteArrayView &line)
    {
        if (m_pos == m_end)
            return false;
        if (m_cr < m_pos)
            m_cr = find('\r');
        if (m_lf < m_pos)
            m_lf = find('\n');
        const char *stop = std::min(m_cr, m_lf);
        line = QByteArrayView(m_pos, stop - m_pos);
        if (stop == m_end) {
            m_pos = m_end;
            return true;
        }
        m_pos = stop + 1;
        if (*stop == '\r' && m_pos < m_end && *m_pos == '\n')
            ++m_pos;
        return true;
    }

    qsizetype countRest()
    {
        qsizetype count = 0;
        for (QByteArrayView line; next(line);)
            ++count;
        return count;
    }

private:
    const char *find(char c) const
    {
        const void *at = std::memchr(m_pos, c, size_t(m_end - m_pos));
        return at ? static_cast<const char *>(at) : m_end;
    }

    const char *m_pos;
    const char *m_end;
    const char *m_cr = nullptr;
    const char *m_lf = nullptr;
};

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
        std::memcpy(&x, p + i, 8);
        std::memcpy(&y, q + i, 8);
        if (x != y)
            break;
    }
    while (i < shorter && p[i] == q[i])
        ++i;
    return i;
}

double percentOf(qsizetype shared, qsizetype longer)
{
    if (shared == 0)
        return 0;
    // k / L first, then times 100: 1 of 3 gives 33.333333333333336, as the
    // report has always shown it, not 100 / 3.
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
    report.mainLines = LineCursor(mainText).countRest();
    const qsizetype total = report.mainLines;
    qsizetype shownPercent = 0;
    if (progress)
        progress(0, total);

    LineCursor mainLines(mainText);
    LineCursor compareLines(compareText);
    QByteArrayView a, b;
    qsizetype index = 0;
    while (mainLines.next(a)) {
        if (!compareLines.next(b))
            return report; // the compare file ended first: no summary
        const qsizetype shared = sharedPrefix(a, b, ignoreCase);
        if (shared != a.size() || a.size() != b.size())
            report.differences.append({index + 1, percentOf(shared, std::max(a.size(), b.size()))});
        ++index;
        if (progress) {
            const qsizetype percent = index * 100 / total;
            if (percent != shownPercent) {
                shownPercent = percent;
                progress(index, total);
            }
        }
    }
    report.complete = true;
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
