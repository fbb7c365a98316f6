// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextLines.h"

#include "common/uFileUtils.h"

#include <cstring>

namespace corvane {

TextLines splitTextLines(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    if (const void *nul = std::memchr(bytes.data(), 0, bytes.size()))
        bytes = bytes.first(static_cast<const char *>(nul) - bytes.data());
    TextLines lines;
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    const char *start = p;
    while (p < end) {
        const char c = *p;
        if (c != '\n' && c != '\r') {
            ++p;
            continue;
        }
        lines.append(QByteArray(start, p - start));
        ++p;
        if (c == '\r' && p < end && *p == '\n')
            ++p;
        start = p;
    }
    if (start < end)
        lines.append(QByteArray(start, end - start));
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
