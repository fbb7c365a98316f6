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

// Walks a text's lines by the same rule as views into it, without copying
// them. The next CR and LF are remembered, so a text that uses only one kind
// of line end is still searched once, not once per line.
class TextLineCursor
{
public:
    explicit TextLineCursor(QByteArrayView text);

    // The next line, without its line end; false after the last one.
    bool next(QByteArrayView &line);
    // How many lines are left; walks them.
    qsizetype countRest();

private:
    const char *find(char c) const;

    const char *m_pos;
    const char *m_end;
    const char *m_cr = nullptr;
    const char *m_lf = nullptr;
};
// Each line followed by lineEnd, the last line included.
QByteArray joinTextLines(const TextLines &lines, QByteArrayView lineEnd = "\r\n");

TextLines readTextLines(const QString &path);                     // throws "Cannot open file"
void writeTextLines(const QString &path, const TextLines &lines); // throws "Cannot create file"

} // namespace corvane
