// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// How a document's file holds its text. The editor always holds UTF-8: a
// file in another encoding is decoded into it at load and encoded back at
// save, so search, the page check and the previews read the text as shown.
// Bytes is every file without a mark named here: its bytes go into the
// editor as they are.
struct TextEncoding
{
    enum Kind { Bytes, Utf16Le, Utf16Be, Utf32Le, Utf32Be };
    Kind kind = Bytes;
    // A file cut off inside a code unit: the bytes after the last whole one,
    // written back after the text.
    QByteArray trailing;

    friend bool operator==(const TextEncoding &, const TextEncoding &) = default;
};

// The encoding whose byte-order mark the file starts with; Bytes for none.
// FF FE 00 00 is UTF-32LE, not UTF-16LE and a NUL.
TextEncoding::Kind encodingOfMark(QByteArrayView fileStart);

// "UTF-16LE" and the like, for messages; empty for Bytes.
QString encodingName(TextEncoding::Kind kind);

// The file's text in UTF-8, without the mark. A code unit that is no
// character (a lone surrogate, a UTF-32 unit above U+10FFFF) is held as its
// number in UTF-8's long form (a lone surrogate: ED A0 80 to ED BF BF), which
// valid UTF-8 never holds, so the editor shows it as odd bytes and
// encodeText writes the same unit back. Sets encoding's trailing bytes.
QByteArray decodeText(QByteArrayView fileBytes, TextEncoding &encoding);

// The file's bytes for UTF-8 text: the mark, the text, the trailing bytes.
// Text that the encoding cannot hold (bytes that are not UTF-8 nor such a
// unit, or in UTF-16 a number above U+10FFFF) gives an empty result and the
// offset of its first byte in badAt; badAt is -1 otherwise.
QByteArray encodeText(QByteArrayView text, const TextEncoding &encoding, qsizetype *badAt);

} // namespace corvane
