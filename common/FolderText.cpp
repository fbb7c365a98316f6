// SPDX-License-Identifier: GPL-3.0-or-later
// Find In Files on one file, and the pieces both folder runs share.
#include "common/FolderText.h"

#include "common/HtmlEncoding.h"
#include "common/ReadBuffer.h"
#include "common/RegularFile.h"
#include "common/TextLines.h"
#include "common/TextMatcher.h"
#include "common/Utf8.h"

#include <algorithm>
#include <cstring>

namespace corvane::foldertext {

QByteArray withCrLf(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 16 + 2);
    TextLineCursor cursor(bytes);
    for (QByteArrayView line; cursor.next(line);) {
        out.append(line);
        out.append("\r\n", 2);
    }
    return out;
}

qsizetype chunkSizeFor(qint64 fileSize)
{
    return qsizetype(std::clamp<qint64>(fileSize + 1, 64 * 1024, 1 << 20));
}

ReadFunction readerOf(QByteArrayView bytes)
{
    return [bytes, at = qsizetype(0)](char *data, qint64 max) mutable -> qint64 {
        const qint64 n = qMin<qint64>(max, bytes.size() - at);
        if (n > 0)
            std::memcpy(data, bytes.data() + at, size_t(n));
        at += qsizetype(n);
        return n;
    };
}

namespace {

bool holdsLineEnd(QByteArrayView needle)
{
    return needle.contains('\r') || needle.contains('\n');
}

LetterCase caseRule(bool matchCase)
{
    return matchCase ? LetterCase::Exact : LetterCase::AtoZ;
}

// The text as lines joined with CR LF, searched as it stands: the plain form
// of the rule, used for a needle that itself spans lines.
bool joinedHoldsText(QByteArrayView bytes, QByteArrayView needle, bool matchCase)
{
    TextMatcher matcher;
    matcher.setPattern(needle, caseRule(matchCase));
    return matcher.foundIn(withCrLf(bytes));
}

} // namespace

// A needle without CR or LF that occurs in the lines joined with CR LF lies
// inside one line, and every line is a run of the bytes before the first NUL
// as they stand; the other way round, a match among those bytes holds no line
// end, so it lies inside one line too. So such a needle is looked for in the
// raw bytes up to the first NUL, without splitting or joining anything, and a
// file is read a chunk at a time, each chunk keeping the needle's length less
// one byte of the one before so that no match is missed at a seam.
bool inCodePage(QByteArray &text, TextEncoding::Kind kind)
{
    qsizetype badAt = -1;
    QByteArray encoded = encodeText(text, {kind, {}}, &badAt);
    if (badAt >= 0)
        return false;
    text = std::move(encoded);
    return true;
}

bool streamHoldsText(const ReadFunction &read, QByteArrayView needle, bool matchCase, qsizetype chunkSize,
                     const std::function<void()> &betweenChunks)
{
    chunkSize = qMax<qsizetype>(chunkSize, 1);
    if (holdsLineEnd(needle)) {
        // Lines matter here; the text part is needed whole.
        QByteArray text;
        QByteArray chunk(chunkSize, Qt::Uninitialized);
        while (const qint64 got = read(chunk.data(), chunkSize)) {
            const QByteArrayView piece(chunk.constData(), got);
            const qsizetype nul = piece.indexOf('\0');
            text.append(nul < 0 ? piece : piece.first(nul));
            if (nul >= 0)
                break;
            if (betweenChunks)
                betweenChunks();
        }
        return joinedHoldsText(text, needle, matchCase);
    }
    if (needle.isEmpty())
        return true;
    if (needle.contains('\0'))
        return false; // the text stops before any NUL
    TextMatcher matcher;
    matcher.setPattern(needle, caseRule(matchCase));
    const qsizetype overlap = needle.size() - 1;

    ReadBuffer buffer;
    buffer.bytes().resize(chunkSize + overlap);
    char *data = buffer.bytes().data();
    qsizetype kept = 0; // bytes carried over from the chunk before
    for (bool first = true;; first = false) {
        const qint64 got = read(data + kept, chunkSize);
        if (got <= 0)
            return false;
        qsizetype fresh = qsizetype(got);
        const void *nul = std::memchr(data + kept, 0, size_t(fresh));
        if (nul)
            fresh = static_cast<const char *>(nul) - (data + kept);
        const qsizetype total = kept + fresh;
        // A legacy page holds text typed (UTF-8) as the editor shows it, in
        // the bytes of its code page; bytes that are no UTF-8 are bytes.
        if (first && !isAscii(needle) && utf8::isValid(needle)) {
            const TextEncoding::Kind kind = codePageOfStart(QByteArrayView(data, total), got == chunkSize);
            if (kind != TextEncoding::Bytes) {
                QByteArray inPage = needle.toByteArray();
                if (!inCodePage(inPage, kind))
                    return false;
                matcher.setPattern(inPage, caseRule(matchCase));
            }
        }
        if (matcher.foundIn(QByteArrayView(data, total)))
            return true;
        if (nul)
            return false;
        kept = qMin(total, overlap);
        std::memmove(data, data + total - kept, size_t(kept));
        if (betweenChunks && got == chunkSize)
            betweenChunks();
    }
}

bool textHoldsText(QByteArrayView bytes, QByteArrayView needle, bool matchCase)
{
    // One byte over the text's size: the read then says no more follows, so a
    // character cut off at its end is the text's own.
    return streamHoldsText(readerOf(bytes), needle, matchCase, bytes.size() + 1);
}

ReadFunction readerOf(RegularFile &file)
{
    // As far as the size it had when opened, which saves asking again only
    // to hear that it has ended; a size of 0 may be untrue (/proc).
    const qint64 size = file.size();
    return [&file, size, total = qint64(0)](char *data, qint64 max) mutable -> qint64 {
        if (size > 0 && total >= size)
            return 0;
        const qint64 got = file.read(data, max);
        total += got;
        return got;
    };
}

bool fileHoldsText(RegularFile &file, QByteArrayView needle, bool matchCase,
                   const std::function<void()> &betweenChunks)
{
    return streamHoldsText(readerOf(file), needle, matchCase, chunkSizeFor(file.size()), betweenChunks);
}

bool fileHoldsText(const FileAt &at, QByteArrayView needle, bool matchCase,
                   const std::function<void()> &betweenChunks)
{
    RegularFile file(at, RegularFile::TrustListing);
    return fileHoldsText(file, needle, matchCase, betweenChunks);
}

bool fileHoldsText(const QString &path, QByteArrayView needle, bool matchCase,
                   const std::function<void()> &betweenChunks)
{
    return fileHoldsText(FileAt::fromPath(path), needle, matchCase, betweenChunks);
}

} // namespace corvane::foldertext
