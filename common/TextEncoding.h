// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// How a document's file holds its text. The editor always holds UTF-8: a
// file in another encoding is decoded into it at load and encoded back at
// save, so search, the page check and the previews read the text as shown.
// Bytes is every file without a mark named here that is UTF-8 (or that no
// code page was chosen for): its bytes go into the editor as they are. The
// 8-bit code pages, from Windows1252 on, map every one of the 256 bytes to a
// character of its own, so every file comes back as it was read.
struct TextEncoding
{
    enum Kind {
        Bytes,
        Utf16Le,
        Utf16Be,
        Utf32Le,
        Utf32Be,
        // In the order of CodePages (common/CodePageTables.h).
        Windows1252,
        Iso8859_1,
        Iso8859_15,
        Windows1250,
        Iso8859_2,
        Windows1251,
        Iso8859_5,
        Koi8R,
        Koi8U,
        Windows1253,
        Iso8859_7,
        Windows1254,
        Windows1257,
    };
    static constexpr Kind FirstCodePage = Windows1252;
    static constexpr Kind LastCodePage = Windows1257;
    Kind kind = Bytes;
    // A file cut off inside a code unit: the bytes after the last whole one,
    // written back after the text.
    QByteArray trailing;

    friend bool operator==(const TextEncoding &, const TextEncoding &) = default;
};

// The encoding whose byte-order mark the file starts with; Bytes for none.
// FF FE 00 00 is UTF-32LE, not UTF-16LE and a NUL.
TextEncoding::Kind encodingOfMark(QByteArrayView fileStart);

// "UTF-16LE", "Windows-1252" and the like, for messages; empty for Bytes.
QString encodingName(TextEncoding::Kind kind);

constexpr bool isCodePage(TextEncoding::Kind kind)
{
    return kind >= TextEncoding::FirstCodePage && kind <= TextEncoding::LastCodePage;
}

// The code page a page's declaration names ("latin1", "cp1251", "KOI8-R", in
// any case); Bytes when it is none of ours.
TextEncoding::Kind codePageOfLabel(QByteArrayView label);
// The name pages declare it by ("windows-1252"); empty for the others.
QByteArray codePageLabel(TextEncoding::Kind kind);

// The byte that stands for ch in a code page, or -1 when it has none.
int codePageByte(TextEncoding::Kind kind, char32_t ch);

// The file's text in UTF-8, without the mark. In a code page every byte
// becomes its character. A code unit that is no
// character (a lone surrogate, a UTF-32 unit above U+10FFFF) is held as its
// number in UTF-8's long form (a lone surrogate: ED A0 80 to ED BF BF), which
// valid UTF-8 never holds, so the editor shows it as odd bytes and
// encodeText writes the same unit back. Sets encoding's trailing bytes.
QByteArray decodeText(QByteArrayView fileBytes, TextEncoding &encoding);

// The file's bytes for UTF-8 text: the mark, the text, the trailing bytes.
// Text that the encoding cannot hold (bytes that are not UTF-8 nor such a
// unit, or in UTF-16 a number above U+10FFFF) gives an empty result and the
// offset of its first byte in badAt; badAt is -1 otherwise. In a code page,
// text that is not UTF-8 or a character that has no byte there is refused.
QByteArray encodeText(QByteArrayView text, const TextEncoding &encoding, qsizetype *badAt);

} // namespace corvane
