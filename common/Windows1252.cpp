// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Windows1252.h"

namespace corvane {

namespace {
// 0x80..0x9F; the five unassigned codes keep their C1 control value, as
// Windows itself decodes them.
constexpr char16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

// The euro byte 0x80 becomes 0x20AC through the table, while 0xE9 stays 0x00E9.
char16_t cp1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : char16_t(byte);
}

QString fromWindows1252(QByteArrayView bytes)
{
    // One byte gives exactly one UTF-16 unit, so the size is known beforehand and the loop fills
    // every uninitialized place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes)
        *out++ = QChar(cp1252ToUnicode(static_cast<unsigned char>(c)));
    return text;
}

int unicodeToCp1252(char32_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return int(ch);
    // The unassigned codes are found here as well: 0x81 sits at index 1 and returns 0x81, but
    // U+0080 has no entry and gives -1.
    for (int i = 0; i < 32; ++i) {
        if (High[i] == ch)
            return 0x80 + i;
    }
    return -1;
}

} // namespace corvane
