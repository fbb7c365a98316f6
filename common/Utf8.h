// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// The one UTF-8 decoder. Strict: an overlong form, an encoded surrogate, a
// code point past U+10FFFF or a sequence cut short is no character. What a
// caller does with such bytes (keep them, show U+FFFD, step over one byte) is
// its own rule.
namespace corvane::utf8 {

struct Character
{
    char32_t code = 0;
    int length = 0; // bytes; 0 when no valid character starts here
};

// The character starting at p; end is one past the last byte there is.
Character decode(const unsigned char *p, const unsigned char *end);

inline Character decode(QByteArrayView bytes, qsizetype at)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    return decode(data + at, data + bytes.size());
}

// Whether all of bytes is UTF-8 by the rule above.
bool isValid(QByteArrayView bytes);

// How many bytes from p on are ASCII, read a word at a time: whole documents
// and every file of a folder search pass through here.
qsizetype asciiRun(const unsigned char *p, const unsigned char *end);

// U+FDD0 to U+FDEF, and the last two code points of every plane.
constexpr bool isNonCharacter(char32_t code)
{
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

} // namespace corvane::utf8
