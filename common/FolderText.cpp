// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FolderText.h"

#include "common/RegularFile.h"
#include "common/TextLines.h"
#include "common/uESStrUtils.h"
#include "common/uFileUtils.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace corvane::foldertext {

namespace {

// A small file is read in one go, a big one a megabyte at a time.
qsizetype chunkSizeFor(qint64 fileSize)
{
    return qsizetype(std::clamp<qint64>(fileSize + 1, 64 * 1024, 1 << 20));
}

// Only A to Z: accented letters and the bytes of other scripts match exactly.
// Eight bytes at a time: in each byte, bit 7 of (b & 0x7f) + 0x3f says b >= 'A'
// and of (b & 0x7f) + 0x25 says b > 'Z'; a byte with bit 7 set is no ASCII.
inline void foldAscii(char *data, qsizetype size)
{
    constexpr quint64 ones = 0x0101010101010101ull;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 x;
        std::memcpy(&x, data + i, 8);
        const quint64 low = x & (0x7f * ones);
        const quint64 upper = ~x & ((low + 0x3f * ones) ^ (low + 0x25 * ones)) & (0x80 * ones);
        x |= upper >> 2;
        std::memcpy(data + i, &x, 8);
    }
    for (; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        data[i] = static_cast<char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
    }
}

QByteArray folded(QByteArrayView bytes)
{
    QByteArray copy = bytes.toByteArray();
    foldAscii(copy.data(), copy.size());
    return copy;
}

// The same as joining the text's lines with CR LF after each, in one pass and
// without a list of lines. Stops at the first NUL.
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

bool holdsLineEnd(QByteArrayView needle)
{
    return needle.contains('\r') || needle.contains('\n');
}

// The text as lines joined with CR LF, searched as it stands: the plain form
// of the rule, used for a needle that itself spans lines.
bool joinedHoldsText(QByteArrayView bytes, QByteArrayView needle, bool matchCase)
{
    QByteArray joined = withCrLf(bytes);
    if (matchCase)
        return joined.contains(needle);
    foldAscii(joined.data(), joined.size());
    return joined.contains(folded(needle));
}

bool found(const char *data, qsizetype size, QByteArrayView needle)
{
    return ::memmem(data, size_t(size), needle.data(), size_t(needle.size())) != nullptr;
}

} // namespace

// A needle without CR or LF that occurs in the lines joined with CR LF lies
// inside one line, and every line is a run of the bytes before the first NUL
// as they stand; the other way round, a match among those bytes holds no line
// end, so it lies inside one line too. So such a needle is looked for in the
// raw bytes up to the first NUL, without splitting or joining anything, and a
// file is read a chunk at a time, each chunk keeping the needle's length less
// one byte of the one before so that no match is missed at a seam.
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
    const QByteArray key = matchCase ? needle.toByteArray() : folded(needle);
    const qsizetype overlap = key.size() - 1;

    thread_local std::vector<char> buffer;
    buffer.resize(size_t(chunkSize + overlap));
    char *data = buffer.data();
    qsizetype kept = 0; // bytes carried over from the chunk before, already folded
    for (;;) {
        const qint64 got = read(data + kept, chunkSize);
        if (got <= 0)
            return false;
        qsizetype fresh = qsizetype(got);
        const void *nul = std::memchr(data + kept, 0, size_t(fresh));
        if (nul)
            fresh = static_cast<const char *>(nul) - (data + kept);
        if (!matchCase)
            foldAscii(data + kept, fresh);
        const qsizetype total = kept + fresh;
        if (found(data, total, key))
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
    qsizetype at = 0;
    const auto read = [&bytes, &at](char *data, qint64 max) {
        const qint64 n = qMin<qint64>(max, bytes.size() - at);
        if (n > 0)
            std::memcpy(data, bytes.data() + at, size_t(n));
        at += n;
        return n;
    };
    return streamHoldsText(read, needle, matchCase, qMax<qsizetype>(bytes.size(), 1));
}

bool fileHoldsText(const QString &path, QByteArrayView needle, bool matchCase,
                   const std::function<void()> &betweenChunks)
{
    RegularFile file(path);
    const auto read = [&file](char *data, qint64 max) { return file.read(data, max); };
    return streamHoldsText(read, needle, matchCase, chunkSizeFor(file.size()), betweenChunks);
}

QByteArray replaceInText(QByteArrayView textPart, const QByteArray &find, const QByteArray &replacement,
                         bool matchCase)
{
    const int flags = rfReplaceAll | (matchCase ? 0 : rfIgnoreCase);
    return withCrLf(ReplaceString(withCrLf(textPart), find, replacement, flags));
}

void replaceInFile(const QString &path, const QByteArray &find, const QByteArray &replacement, bool matchCase)
{
    // The text model ends at the first NUL, but the file does not: the text
    // part is rewritten and everything from the NUL on is copied after it
    // byte for byte, straight from the old file, so a file holding binary
    // data keeps it and a big binary file is never held in memory.
    RegularFile file(path);
    QByteArray text;
    QByteArray chunk(chunkSizeFor(file.size()), Qt::Uninitialized);
    QByteArrayView binary;
    while (const qint64 got = file.read(chunk.data(), chunk.size())) {
        const QByteArrayView piece(chunk.constData(), got);
        const qsizetype nul = piece.indexOf('\0');
        if (nul >= 0) {
            text.append(piece.first(nul));
            binary = piece.sliced(nul);
            break;
        }
        text.append(piece);
    }
    const QByteArray newText = replaceInText(text, find, replacement, matchCase);
    writeWholeFile(path, {newText, binary}, binary.isEmpty() ? nullptr : &file);
}

} // namespace corvane::foldertext
