// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 8-bit code pages a document can be shown in, in the order of their
// kinds in TextEncoding. Bytes below 0x80 are ASCII in every one of them.
namespace corvane {

struct CodePage
{
    const char *name;   // as shown: "Windows-1252"
    const char *label;  // as pages name it: "windows-1252"
    char16_t high[128]; // the characters of the bytes 0x80 to 0xFF
};

constexpr int CodePageCount = 13;
extern const CodePage CodePages[CodePageCount];

} // namespace corvane
