// SPDX-License-Identifier: GPL-3.0-or-later
// Find In Files on one file, and the pieces both folder runs share.
#include "common/FolderText.h"

#include "common/RegularFile.h"
#include "common/TextLines.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace corvane::foldertext {

// Only A to Z: accented letters and the bytes of other scripts match exactly.
// Eight bytes at a time: in each byte, bit 7 of (b & 0x7f) + 0x3f says b >= 'A'
// and of (b & 0x7f) + 0x25 says b > 'Z'; a byte with bit 7 set is no ASCII.
void foldAscii(char *data, qsizetype size)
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

QByteArray folded(QByteArrayView bytes)
{
    QByteArray copy = bytes.toByteArray();
    foldAscii(copy.data(), copy.size());
    return copy;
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

// A search's buffer: the thread's own, used again from file to file (a
// folder search reads thousands), unless a search started from betweenChunks
// finds it in use and takes one of its own.
class ChunkBuffer
{
public:
    explicit ChunkBuffer(qsizetype size)
    {
        Cache &cache = threadCache();
        if (!cache.busy) {
            cache.busy = true;
            if (qsizetype(cache.data.size()) < size)
                cache.data.resize(size_t(size));
            m_data = cache.data.data();
            m_cached = true;
        } else {
            m_own.reset(new char[size_t(size)]);
            m_data = m_own.get();
        }
    }
    ~ChunkBuffer()
    {
        if (m_cached)
            threadCache().busy = false;
    }
    ChunkBuffer(const ChunkBuffer &) = delete;
    ChunkBuffer &operator=(const ChunkBuffer &) = delete;

    char *data() const { return m_data; }

private:
    struct Cache
    {
        std::vector<char> data;
        bool busy = false;
    };
    static Cache &threadCache()
    {
        thread_local Cache cache;
        return cache;
    }

    std::unique_ptr<char[]> m_own;
    char *m_data = nullptr;
    bool m_cached = false;
};

// Finds a needle in raw bytes, A to Z folded unless the case must match.
// Candidates come from memchr (vectorised in the C library) for the needle's
// rarest byte, in both its cases; each is then compared in full. Folding the
// text first and searching the copy took twice as long.
class NeedleFinder
{
public:
    // key: the needle, folded when case is ignored.
    NeedleFinder(QByteArrayView key, bool matchCase)
        : m_key(key)
        , m_matchCase(matchCase)
    {
        int best = 1 << 30;
        for (qsizetype i = 0; i < key.size(); ++i) {
            const int score = commonness(static_cast<unsigned char>(key[i]));
            if (score < best) {
                best = score;
                m_rare = i;
            }
        }
        m_lower = key.isEmpty() ? '\0' : key[m_rare];
        m_upper = !matchCase && m_lower >= 'a' && m_lower <= 'z' ? char(m_lower - 32) : m_lower;
    }

    bool foundIn(const char *data, qsizetype size) const
    {
        const qsizetype n = m_key.size();
        if (size < n)
            return false;
        const char *const end = data + size;
        const char *const lastStart = end - n;
        const char *from = data + m_rare;
        const char *nextLower = next(from, end, m_lower);
        const char *nextUpper = m_upper == m_lower ? end : next(from, end, m_upper);
        while (from < end) {
            if (nextLower < from)
                nextLower = next(from, end, m_lower);
            if (nextUpper < from)
                nextUpper = next(from, end, m_upper);
            const char *hit = std::min(nextLower, nextUpper);
            if (hit >= end)
                return false;
            const char *start = hit - m_rare;
            if (start > lastStart)
                return false;
            if (equalAt(start))
                return true;
            from = hit + 1;
        }
        return false;
    }

private:
    static const char *next(const char *from, const char *end, char c)
    {
        const void *at = std::memchr(from, c, size_t(end - from));
        return at ? static_cast<const char *>(at) : end;
    }

    bool equalAt(const char *p) const
    {
        if (m_matchCase)
            return std::memcmp(p, m_key.data(), size_t(m_key.size())) == 0;
        for (qsizetype i = 0; i < m_key.size(); ++i) {
            const auto c = static_cast<unsigned char>(p[i]);
            if (char(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0)) != m_key[i])
                return false;
        }
        return true;
    }

    // How often a byte turns up in pages and source text, roughly: white
    // space most, then punctuation and digits, letters by their frequency in
    // English; anything else (bytes beyond ASCII, rare signs) least.
    static int commonness(unsigned char c)
    {
        static constexpr char Letters[] = "zqjxkvbpygfwmucldrhsnioate"; // rarest first
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            return 100;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c + 32);
        if (const char *at = std::strchr(Letters, c); at && c)
            return 20 + int(at - Letters);
        if (c >= '0' && c <= '9')
            return 50;
        if (c < 0x80 && std::strchr("=;(),.-_/<>\"'{}:*#", c) && c)
            return 60;
        return 0;
    }

    QByteArrayView m_key;
    bool m_matchCase;
    qsizetype m_rare = 0;
    char m_lower = 0;
    char m_upper = 0;
};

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
    const NeedleFinder finder(key, matchCase);
    const qsizetype overlap = key.size() - 1;

    const ChunkBuffer buffer(chunkSize + overlap);
    char *data = buffer.data();
    qsizetype kept = 0; // bytes carried over from the chunk before
    for (;;) {
        const qint64 got = read(data + kept, chunkSize);
        if (got <= 0)
            return false;
        qsizetype fresh = qsizetype(got);
        const void *nul = std::memchr(data + kept, 0, size_t(fresh));
        if (nul)
            fresh = static_cast<const char *>(nul) - (data + kept);
        const qsizetype total = kept + fresh;
        if (finder.foundIn(data, total))
            return true;
        if (nul)
            return false;
        kept = qMin(total, overlap);
        std::memmove(data, data + total - kept, size_t(kept));
        if (betweenChunks && got == chunkSize)
            betweenChunks();
    }
}

bool bytesHold(QByteArrayView bytes, QByteArrayView needle, bool matchCase)
{
    const QByteArray key = matchCase ? needle.toByteArray() : folded(needle);
    return NeedleFinder(key, matchCase).foundIn(bytes.data(), bytes.size());
}

bool textHoldsText(QByteArrayView bytes, QByteArrayView needle, bool matchCase)
{
    return streamHoldsText(readerOf(bytes), needle, matchCase, qMax<qsizetype>(bytes.size(), 1));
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
