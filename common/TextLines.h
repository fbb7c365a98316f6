// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace corvane {

// A text file as a list of 8-bit lines: split at CR LF, a lone CR or a lone LF,
// reading stops at the first NUL byte. Writing puts CR LF after every line.
using TextLines = QList<QByteArray>;

TextLines splitTextLines(QByteArrayView bytes);
// Each line followed by lineEnd, the last line included.
QByteArray joinTextLines(const TextLines &lines, QByteArrayView lineEnd = "\r\n");

TextLines readTextLines(const QString &path);                     // throws "Cannot open file"
void writeTextLines(const QString &path, const TextLines &lines); // throws "Cannot create file"

} // namespace corvane
