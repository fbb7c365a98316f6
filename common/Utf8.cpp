// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Utf8.h"

#include <cstdint>
#include <cstring>

namespace corvane::utf8 {

// Decodes and checks UTF-8, reading no byte at or past end. isValid alternates the other two
// functions: asciiRun skips plain bytes, then decode judges the sequence that stopped it. The
// length decode gives moves the check on or, when 0, ends it.
Character decode(const unsigned char *p, const unsigned char *end)
{
    if (p >= end)
        return {};
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return {lead, 1};
    int length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {}; // a continuation byte, or F8 to FF
    }
    // The loop below reads up to p[length - 1] without looking at end again.
    if (end - p < length)
        return {};
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (p[i] & 0x3F);
    }
    // C0 80 gets through the loop as code 0, under its least of 0x80, and is refused here.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

qsizetype asciiRun(const unsigned char *p, const unsigned char *end)
{
    const unsigned char *start = p;
    while (end - p >= 32) {
        std::uint64_t words[4];
        // Copied, since p may not be aligned for a 64-bit read.
        std::memcpy(words, p, sizeof words);
        // A high bit anywhere in the 32 bytes leaves finding its place to the loops below.
        if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL)
            break;
        p += 32;
    }
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
        p += 8;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p - start;
}

bool isValid(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        p += asciiRun(p, end);
        if (p >= end)
            break;
        const int length = decode(p, end).length;
        // Going on with 0 would leave p in place and never end.
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

} // namespace corvane::utf8
