// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the per-file test of Find In Files. The first byte
// picks Match Case and the chunk size, the second the needle's length; then
// come the needle and the file. The answer, read in chunks of that size, must
// be the one of the literal rule: lines up to the first NUL, joined with
// CR LF, A to Z folded unless Match Case, then a substring search. A needle
// beyond ASCII is looked for in a legacy page's code page, which the start of
// the file decides: read whole, that is the file; in chunks, the first read,
// however short, so the chunked answer is held to the rule only for needles
// that no code page changes. Replacing,
// whole or in pieces of the chunk size, must give what splitting, joining,
// ReplaceString, splitting and joining give.
#include "common/FolderText.h"
#include "common/HtmlEncoding.h"
#include "common/TextEncoding.h"
#include "common/TextLines.h"
#include "common/Utf8.h"
#include "common/uESStrUtils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace corvane;

namespace {

QByteArray foldedAtoZ(QByteArray text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

bool reference(const QByteArray &file, const QByteArray &needle, bool matchCase)
{
    const QByteArray joined = joinTextLines(splitTextLines(file));
    if (matchCase)
        return joined.contains(needle);
    return foldedAtoZ(joined).contains(foldedAtoZ(needle));
}

// The needle as a page shown in its code page holds it; nothing when the
// code page has no bytes for it.
std::optional<QByteArray> asShownIn(const QByteArray &file, const QByteArray &needle)
{
    // A needle across lines is matched in the joined lines as they stand.
    if (isAscii(needle) || !utf8::isValid(needle) || needle.contains('\r') || needle.contains('\n'))
        return needle;
    const qsizetype nul = file.indexOf('\0');
    const TextEncoding::Kind kind = codePageOfStart(nul < 0 ? file : file.left(nul), false);
    if (kind == TextEncoding::Bytes)
        return needle;
    qsizetype badAt = -1;
    QByteArray encoded = encodeText(needle, {kind, {}}, &badAt);
    if (badAt >= 0)
        return std::nullopt;
    return encoded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool matchCase = data[0] & 1;
    const qsizetype chunk = 1 + (data[0] >> 1) % 24;
    const std::size_t needleSize = std::min<std::size_t>(data[1] % 16, size - 2);
    const QByteArray needle(reinterpret_cast<const char *>(data + 2), qsizetype(needleSize));
    const QByteArray file(reinterpret_cast<const char *>(data + 2 + needleSize),
                          qsizetype(size - 2 - needleSize));

    qsizetype at = 0;
    int chunks = 0;
    const auto read = [&](char *out, qint64 max) {
        // Short reads now and then, as a pipe or a signal may give.
        qint64 n = std::min<qint64>(max, file.size() - at);
        if (n > 1 && (at + chunks) % 3 == 0)
            n = n / 2;
        std::memcpy(out, file.constData() + at, size_t(n));
        at += n;
        return n;
    };
    const std::optional<QByteArray> shown = asShownIn(file, needle);
    const bool expected = shown && reference(file, *shown, matchCase);
    const bool oneChunk = isAscii(needle) || !utf8::isValid(needle);
    const bool streamed =
        foldertext::streamHoldsText(read, needle, matchCase, chunk, [&chunks] { ++chunks; });
    const bool whole = foldertext::textHoldsText(file, needle, matchCase);
    if ((oneChunk && streamed != expected) || whole != expected) {
        fprintf(stderr, "folder_find_fuzzer: expected %d, streamed %d, whole %d\n", expected, streamed,
                whole);
        std::abort();
    }
    // Replacing goes through the same line rule, in one pass instead of lists.
    const int flags = rfReplaceAll | (matchCase ? 0 : rfIgnoreCase);
    const QByteArray replacement = needle.isEmpty() ? QByteArray("R") : needle.left(1) + "\nR";
    const QByteArray literal = joinTextLines(
        splitTextLines(ReplaceString(joinTextLines(splitTextLines(file)), needle, replacement, flags)));
    // The same in pieces of the chunk size, as a file is streamed.
    if (foldertext::replaceInText(file, needle, replacement, matchCase) != literal ||
        foldertext::replaceInText(file, needle, replacement, matchCase, chunk) != literal) {
        fprintf(stderr, "folder_find_fuzzer: replacement differs\n");
        std::abort();
    }
    return 0;
}
