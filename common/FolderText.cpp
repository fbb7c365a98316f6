// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FolderText.h"

#include "common/Errors.h"
#include "common/RegexPattern.h"
#include "common/RegularFile.h"
#include "common/TextEncoding.h"
#include "common/TextLines.h"
#include "common/uESStrUtils.h"
#include "common/uFileUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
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

// The next piece of a file, read into chunk; none at the end.
std::optional<QByteArrayView> nextPiece(RegularFile &file, QByteArray &chunk)
{
    const qint64 got = file.read(chunk.data(), chunk.size());
    return got > 0 ? std::optional<QByteArrayView>(QByteArrayView(chunk.constData(), got)) : std::nullopt;
}

// A file with a UTF-16 or UTF-32 mark is text in that encoding, whose
// units the byte-wise line rule would cut: not text for a replace, like a
// file with a NUL. The file is read again from its start.
bool isWideText(RegularFile &file)
{
    char start[4];
    const qint64 got = file.read(start, sizeof start);
    file.rewind();
    return got > 0 && encodingOfMark(QByteArrayView(start, got)) != TextEncoding::Bytes;
}

bool holdsNul(QByteArrayView piece)
{
    return std::memchr(piece.data(), 0, size_t(piece.size())) != nullptr;
}

// A regular expression's match that more text could still make or change is
// held back whole until it is settled; one longer than this many chunks is
// refused, so that memory stays bounded.
constexpr qsizetype MaxHeldChunks = 16;

// Splitting a text into lines and joining them with CR LF after each, for a
// text that arrives in pieces: every CR LF, lone CR and lone LF becomes
// CR LF, and a last line without an end gets one.
class LineEnds
{
public:
    // A text whose only line ends are CR LF already needs no more than a
    // last line end.
    explicit LineEnds(bool onlyCrLf = false)
        : m_onlyCrLf(onlyCrLf)
    {
    }

    void feed(QByteArrayView in, QByteArray &out)
    {
        if (in.isEmpty())
            return;
        if (m_onlyCrLf) {
            out.append(in);
            m_open = in.back() != '\n';
            return;
        }
        const char *p = in.data();
        const char *const end = p + in.size();
        if (m_afterCr) {
            if (*p == '\n')
                ++p; // the second half of a CR LF split between pieces
            m_afterCr = false;
        }
        // Room for the worst case, every byte a line end, written through a
        // pointer: a file of short lines has millions of them.
        const qsizetype start = out.size();
        out.resize(start + 2 * (end - p));
        char *w = out.data() + start;
        const char *cr = nullptr;
        const char *lf = nullptr;
        while (p < end) {
            if (cr < p)
                cr = nextOf(p, end, '\r');
            if (lf < p)
                lf = nextOf(p, end, '\n');
            const char *lineEnd = std::min(cr, lf);
            if (lineEnd > p) {
                std::memcpy(w, p, size_t(lineEnd - p));
                w += lineEnd - p;
                m_open = true;
            }
            if (lineEnd == end)
                break;
            *w++ = '\r';
            *w++ = '\n';
            m_open = false;
            p = lineEnd + 1;
            if (*lineEnd == '\r') {
                if (p == end)
                    m_afterCr = true;
                else if (*p == '\n')
                    ++p;
            }
        }
        out.resize(w - out.constData());
    }

    void finish(QByteArray &out)
    {
        if (m_open)
            out.append("\r\n", 2);
        m_open = false;
    }

private:
    static const char *nextOf(const char *p, const char *end, char c)
    {
        const void *at = std::memchr(p, c, size_t(end - p));
        return at ? static_cast<const char *>(at) : end;
    }

    bool m_onlyCrLf;
    bool m_afterCr = false;
    bool m_open = false; // the text so far ends inside a line
};

// Whether every CR and LF in bytes is part of a CR LF.
bool onlyCrLfPairs(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
    }
    return true;
}

// Whether a text that arrives in pieces is UTF-8 as a whole.
class Utf8Check
{
public:
    void feed(QByteArrayView piece)
    {
        if (!m_valid)
            return;
        QByteArray data = m_tail + piece.toByteArray();
        // A sequence cut at the end of the piece waits for the next one.
        qsizetype cut = data.size();
        for (qsizetype i = data.size() - 1; i >= 0 && i >= data.size() - 3; --i) {
            const auto c = uchar(data.at(i));
            if ((c & 0xC0) == 0x80)
                continue;
            const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (i + length > data.size())
                cut = i;
            break;
        }
        m_tail = data.mid(cut);
        m_valid = isValidUtf8(QByteArrayView(data).first(cut));
    }
    bool valid() const { return m_valid && m_tail.isEmpty(); }

private:
    QByteArray m_tail;
    bool m_valid = true;
};

// The whole change of a file's text, a piece at a time: its lines, the
// change (a StringReplacer or a RegexChange), and the lines of the result.
template <class Change> class LineWiseChange
{
public:
    // resultLinesWhole: the result's lines end in CR LF already, as when
    // neither the find text nor the replacement holds another line end.
    template <class... Args>
    explicit LineWiseChange(bool resultLinesWhole, Args &&...args)
        : m_change(std::forward<Args>(args)...)
        , m_resultLines(resultLinesWhole)
    {
    }

    // Buffers are emptied, not freed: each piece fills them again.
    void feed(QByteArrayView piece, QByteArray &out)
    {
        m_lines.resize(0);
        m_replaced.resize(0);
        m_textLines.feed(piece, m_lines);
        m_change.feed(m_lines, m_replaced);
        m_resultLines.feed(m_replaced, out);
    }

    void finish(QByteArray &out)
    {
        m_lines.resize(0);
        m_replaced.resize(0);
        m_textLines.finish(m_lines);
        m_change.feed(m_lines, m_replaced);
        m_change.finish(m_replaced);
        m_resultLines.feed(m_replaced, out);
        m_resultLines.finish(out);
    }

    const Change &change() const { return m_change; }

private:
    LineEnds m_textLines;
    Change m_change;
    LineEnds m_resultLines;
    QByteArray m_lines;
    QByteArray m_replaced;
};

// The text's lines end in CR LF only; when the texts' do too, no match can
// split one, and so the result's are whole as well.
LineWiseChange<StringReplacer> textReplacement(const QByteArray &find, const QByteArray &replacement,
                                               StringReplacer::Compare compare)
{
    return LineWiseChange<StringReplacer>(onlyCrLfPairs(find) && onlyCrLfPairs(replacement), find,
                                          replacement, compare);
}

// Every match of a pattern in a text that arrives in pieces, replaced. What
// is kept of the text reaches from a little before where the search goes on
// (for the pattern's lookbehinds) to the end of the pieces so far, so it is
// small unless a match that more text could still make or change is long.
class RegexChange
{
public:
    RegexChange(RegexPattern &pattern, const RegexReplacement &replacement, bool utf8, qsizetype maxHeld)
        : m_pattern(pattern)
        , m_replacement(replacement)
        , m_utf8(utf8)
        , m_context(ContextBytes + 16 * pattern.lookBehind())
        , m_maxHeld(maxHeld)
    {
    }

    // Appends to out the result for as much of the text as is settled.
    void feed(QByteArrayView piece, QByteArray &out)
    {
        m_text.append(piece);
        // PCRE2 is told the text is UTF-8, so a character cut at the end of
        // the piece waits for the rest. So does a last line end: a line
        // starts after it only if more text follows, which PCRE2 must know.
        m_end = m_utf8 ? wholeCharacters(m_text) : m_text.size();
        if (m_end >= 2 && m_text.at(m_end - 2) == '\r' && m_text.at(m_end - 1) == '\n')
            m_end -= 2;
        run(false, out);
        if (m_end - m_pos > m_maxHeld)
            throw Error(QCoreApplication::translate("corvane::foldertext",
                                                    "A match of the regular expression might span more "
                                                    "than %L1 bytes")
                            .arg(m_maxHeld));
        out.append(QByteArrayView(m_text).sliced(m_done, m_pos - m_done));
        m_done = m_pos;
        qsizetype drop = m_pos - m_context;
        if (drop <= 0)
            return;
        // The kept text starts with a whole character and a whole line end.
        while (drop < m_pos && ((m_utf8 && isContinuation(m_text.at(drop))) || m_text.at(drop) == '\n'))
            ++drop;
        m_text.remove(0, drop);
        m_pos -= drop;
        m_done -= drop;
        m_end -= drop;
    }

    void finish(QByteArray &out)
    {
        m_end = m_text.size();
        run(true, out);
        out.append(QByteArrayView(m_text).sliced(m_done));
        m_done = m_pos = m_end = 0;
        m_text.clear();
    }

    qsizetype count() const { return m_count; }

private:
    static constexpr qsizetype ContextBytes = 64 * 1024;

    static bool isContinuation(char c) { return (uchar(c) & 0xC0) == 0x80; }

    // The length of bytes without a last character that is cut short.
    static qsizetype wholeCharacters(QByteArrayView bytes)
    {
        for (qsizetype i = bytes.size() - 1; i >= 0 && i >= bytes.size() - 3; --i) {
            const auto c = uchar(bytes[i]);
            if ((c & 0xC0) == 0x80)
                continue;
            const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            return i + length > bytes.size() ? i : bytes.size();
        }
        return bytes.size();
    }

    // Replaces the matches from m_pos on that no more text can change.
    void run(bool last, QByteArray &out)
    {
        const QByteArrayView text(m_text.constData(), m_end);
        for (;;) {
            const RegexPattern::Match match = m_pattern.find(text, m_pos, m_utf8, !last);
            // After the last line's CR LF no line is left: nothing starts
            // there, so "$" or "x*" add no line to the text.
            if (match.partial || (match.found() && match.start == text.size())) {
                m_pos = std::max(m_pos, match.start);
                return;
            }
            if (!match.found()) {
                m_pos = text.size();
                return;
            }
            out.append(text.sliced(m_done, match.start - m_done));
            out.append(m_replacement.expand(m_pattern, text, m_utf8));
            ++m_count;
            m_done = match.end;
            m_pos = RegexPattern::nextStart(text, match, m_utf8);
        }
    }

    RegexPattern &m_pattern;
    const RegexReplacement &m_replacement;
    const bool m_utf8;
    const qsizetype m_context; // bytes kept before where the search goes on
    const qsizetype m_maxHeld;
    QByteArray m_text;
    qsizetype m_end = 0;  // of the whole characters in m_text
    qsizetype m_pos = 0;  // where the search goes on
    qsizetype m_done = 0; // m_text before this is in the result
    qsizetype m_count = 0;
};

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

QByteArray replaceInText(QByteArrayView textPart, const QByteArray &find, const QByteArray &replacement,
                         bool matchCase, qsizetype chunkSize)
{
    const qsizetype nul = textPart.indexOf('\0');
    if (nul >= 0)
        textPart = textPart.first(nul);
    auto change = textReplacement(find, replacement,
                                  StringReplacer::compareFor(!matchCase, isValidUtf8(textPart), find));
    QByteArray out;
    chunkSize = qMax<qsizetype>(chunkSize, 1);
    for (qsizetype at = 0; at < textPart.size(); at += chunkSize)
        change.feed(textPart.sliced(at, qMin(chunkSize, textPart.size() - at)), out);
    change.finish(out);
    return out;
}

bool replaceInFile(const FileAt &at, const QByteArray &find, const QByteArray &replacement, bool matchCase,
                   const std::function<void()> &betweenChunks)
{
    RegularFile file(at);
    if (isWideText(file))
        return false;
    const qsizetype chunkSize = chunkSizeFor(file.size());
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    const auto readPiece = [&file, &chunk] { return nextPiece(file, chunk); };

    StringReplacer::Compare compare = StringReplacer::Compare::Exact;
    if (!matchCase) {
        // How case is ignored hangs on whether the whole text is UTF-8: a
        // first pass tells, and finds a NUL before anything is written.
        Utf8Check utf8;
        while (const auto piece = readPiece()) {
            if (holdsNul(*piece))
                return false;
            utf8.feed(*piece);
        }
        compare = StringReplacer::compareFor(true, utf8.valid(), find);
        file.rewind();
    }

    FileReplacement output(at);
    auto change = textReplacement(find, replacement, compare);
    QByteArray out;
    while (const auto piece = readPiece()) {
        if (holdsNul(*piece))
            return false; // the new file is dropped; the old one stays as it is
        out.resize(0);
        change.feed(*piece, out);
        output.write(out);
        if (betweenChunks && piece->size() == chunkSize)
            betweenChunks();
    }
    out.resize(0);
    change.finish(out);
    output.write(out);
    output.commit();
    return true;
}

bool replaceInFile(const QString &path, const QByteArray &find, const QByteArray &replacement, bool matchCase,
                   const std::function<void()> &betweenChunks)
{
    return replaceInFile(FileAt::fromPath(path), find, replacement, matchCase, betweenChunks);
}

QByteArray regexReplaceInText(QByteArrayView textPart, RegexPattern &pattern,
                              const RegexReplacement &replacement, qsizetype *count, qsizetype chunkSize)
{
    const qsizetype nul = textPart.indexOf('\0');
    if (nul >= 0)
        textPart = textPart.first(nul);
    chunkSize = qMax<qsizetype>(chunkSize, 1);
    LineWiseChange<RegexChange> change(false, pattern, replacement, isValidUtf8(textPart),
                                       MaxHeldChunks * chunkSize);
    QByteArray out;
    for (qsizetype at = 0; at < textPart.size(); at += chunkSize)
        change.feed(textPart.sliced(at, qMin(chunkSize, textPart.size() - at)), out);
    change.finish(out);
    if (count)
        *count = change.change().count();
    return out;
}

namespace {

// Writes the file's text as lines with CR LF, length bytes of it, from the
// start: the result before the first replacement. The file is then read on
// from where it was.
void writeUnchanged(RegularFile &file, QByteArray &chunk, qint64 length, FileReplacement &output)
{
    const qint64 resume = file.position();
    file.rewind();
    LineEnds lines;
    QByteArray out;
    while (file.position() < resume) {
        const qint64 got = file.read(chunk.data(), qMin<qint64>(chunk.size(), resume - file.position()));
        if (got <= 0)
            throwCannotOpen(file.path()); // cut short meanwhile: what was read is not there to write
        if (length == 0)
            continue;
        out.resize(0);
        lines.feed(QByteArrayView(chunk.constData(), got), out);
        const qsizetype take = qsizetype(qMin<qint64>(out.size(), length));
        output.write(QByteArrayView(out).first(take));
        length -= take;
    }
    if (length > 0)
        throwCannotOpen(file.path());
}

} // namespace

qsizetype regexReplaceInFile(const FileAt &at, RegexPattern &pattern, const RegexReplacement &replacement,
                             const std::function<void()> &betweenChunks,
                             const std::function<bool()> &mayChange)
{
    struct Declined
    {
    };
    RegularFile file(at);
    if (isWideText(file))
        return NotText;
    const qsizetype chunkSize = chunkSizeFor(file.size());
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    const auto readPiece = [&file, &chunk] { return nextPiece(file, chunk); };

    // The pattern matches in UTF-8 or byte by byte as the whole text is or
    // is not UTF-8: a first pass tells, and finds a NUL before anything is
    // written.
    Utf8Check utf8;
    while (const auto piece = readPiece()) {
        if (holdsNul(*piece))
            return NotText;
        utf8.feed(*piece);
    }
    file.rewind();

    // The new file is begun at the first replacement, and till then the
    // result is the text as it was, of which only the length is counted.
    LineWiseChange<RegexChange> change(false, pattern, replacement, utf8.valid(), MaxHeldChunks * chunkSize);
    std::optional<FileReplacement> output;
    qint64 unchanged = 0;
    QByteArray out;
    const auto put = [&] {
        if (!output && change.change().count() == 0) {
            unchanged += out.size();
            return;
        }
        if (!output) {
            if (mayChange && !mayChange())
                throw Declined();
            output.emplace(at);
            writeUnchanged(file, chunk, unchanged, *output);
        }
        output->write(out);
    };
    try {
        while (const auto piece = readPiece()) {
            if (holdsNul(*piece))
                return NotText; // changed since the first pass; the new file is dropped
            out.resize(0);
            change.feed(*piece, out);
            put();
            if (betweenChunks && piece->size() == chunkSize)
                betweenChunks();
        }
        out.resize(0);
        change.finish(out);
        put();
    } catch (const Declined &) {
        return 0;
    }
    if (!output)
        return 0;
    output->commit();
    return change.change().count();
}

qsizetype regexReplaceInFile(const QString &path, RegexPattern &pattern, const RegexReplacement &replacement,
                             const std::function<void()> &betweenChunks,
                             const std::function<bool()> &mayChange)
{
    return regexReplaceInFile(FileAt::fromPath(path), pattern, replacement, betweenChunks, mayChange);
}

} // namespace corvane::foldertext
