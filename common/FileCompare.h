// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace corvane {

// How long a beginning two lines share, as a share of the longer one:
// k / L * 100 for k shared leading bytes, 0 when k is 0.
double PrefixMatchPercent(QByteArrayView a, QByteArrayView b);

// The percentage as the report writes it: general form, at most 15
// significant digits, the locale's decimal separator.
QString percentText(double percent, const QLocale &locale = QLocale());

// One pair of lines that differ: its line number counted from 1.
struct LineDifference
{
    qsizetype line = 0;
    double percent = 0;
};

// The outcome of a line-by-line comparison. The entries' texts are made when
// asked for, so a report of a million differences stays a few bytes a line.
struct CompareReport
{
    QList<LineDifference> differences;
    // False when the compare file ran out of lines first: no summary lines.
    bool complete = false;
    qsizetype mainLines = 0;
    qsizetype compareLines = 0;

    qsizetype entryCount() const { return differences.size() + (complete ? 2 : 0); }
    QString entry(qsizetype index, const QLocale &locale = QLocale()) const;
    QStringList entries(const QLocale &locale = QLocale()) const;
};

// Called with the lines compared so far and the main file's line count, each
// time the whole percent of the two changes (and once at 0), so at most 101
// times however long the files are.
using CompareProgress = std::function<void(qsizetype compared, qsizetype total)>;

// Compares two files' texts line by line, pairing lines by position. Lines end
// at CR LF, a lone CR or a lone LF, and the text ends at its first NUL, as a
// text file is read everywhere else. With ignoreCase only a to z fold.
CompareReport compareTexts(QByteArrayView mainText, QByteArrayView compareText, bool ignoreCase,
                           const CompareProgress &progress = {});

// Reads both files (throws "Cannot open file" naming the one that failed)
// and compares them.
CompareReport compareFiles(const QString &mainPath, const QString &comparePath, bool ignoreCase,
                           const CompareProgress &progress = {});

} // namespace corvane
