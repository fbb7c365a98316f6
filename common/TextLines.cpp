// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextLines.h"

#include "common/uFileUtils.h"

#include <algorithm>
#include <cstring>

namespace corvane {

// Walks a text line by line through views, and builds the list-based split, join and file
// functions on that walk. The constructor cuts the text at its first NUL and finds the first CR
// and LF; next() then stops at the nearer one and searches again only for one it has passed. The
// views point into the caller's bytes, which must outlive them, so splitTextLines copies each
// line.
TextLineCursor::TextLineCursor(QByteArrayView text)
    : m_pos(text.data())
    , m_end(text.data() + text.size())
{
    if (text.isEmpty())
        return; // no memchr on what may be a null pointer
    if (const void *nul = std::memchr(m_pos, 0, size_t(text.size())))
        m_end = static_cast<const char *>(nul);
    m_cr = find('\r');
    m_lf = find('\n');
}

const char *TextLineCursor::find(char c) const
{
    const void *at = std::memchr(m_pos, c, size_t(m_end - m_pos));
    return at ? static_cast<const char *>(at) : m_end;
}

bool TextLineCursor::next(QByteArrayView &line)
{
    if (m_pos == m_end)
        return false;
    // A kind of line end that no longer occurs rests at m_end, never behind m_pos, so it is not
    // searched for again.
    if (m_cr < m_pos)
        m_cr = find('\r');
    if (m_lf < m_pos)
        m_lf = find('\n');
    const char *stop = std::min(m_cr, m_lf);
    line = QByteArrayView(m_pos, stop - m_pos);
    // Only a last line without a line end gets here: "a\n" is one line, with no empty one after
    // it.
    if (stop == m_end) {
        m_pos = m_end;
        return true;
    }
    m_pos = stop + 1;
    if (*stop == '\r' && m_pos < m_end && *m_pos == '\n')
        ++m_pos;
    return true;
}

qsizetype TextLineCursor::countRest()
{
    qsizetype count = 0;
    for (QByteArrayView line; next(line);)
        ++count;
    return count;
}

TextLines splitTextLines(QByteArrayView bytes)
{
    TextLines lines;
    TextLineCursor cursor(bytes);
    for (QByteArrayView line; cursor.next(line);)
        lines.append(line.toByteArray());
    return lines;
}

QByteArray joinTextLines(const TextLines &lines, QByteArrayView lineEnd)
{
    qsizetype size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + lineEnd.size();
    QByteArray out;
    out.reserve(size);
    for (const QByteArray &line : lines) {
        out.append(line);
        out.append(lineEnd);
    }
    return out;
}

TextLines readTextLines(const QString &path)
{
    return splitTextLines(readWholeFile(path));
}

void writeTextLines(const QString &path, const TextLines &lines)
{
    writeWholeFile(path, joinTextLines(lines));
}

} // namespace corvane
