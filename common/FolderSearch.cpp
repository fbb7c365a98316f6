// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FolderSearch.h"

#include "common/FolderText.h"
#include "common/ReadBuffer.h"
#include "common/Utf8.h"
#include "common/uESStrUtils.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>

namespace corvane {

// Compiled patterns, one per thread at work: a pattern keeps its last match.
struct FolderSearch::Pool
{
    QString pattern;
    RegexOptions options;
    std::mutex mutex;
    std::vector<std::unique_ptr<RegexPattern>> free;

    std::unique_ptr<RegexPattern> take()
    {
        {
            const std::lock_guard lock(mutex);
            if (!free.empty()) {
                auto pattern = std::move(free.back());
                free.pop_back();
                return pattern;
            }
        }
        return std::make_unique<RegexPattern>(pattern, options);
    }
    void give(std::unique_ptr<RegexPattern> pattern)
    {
        const std::lock_guard lock(mutex);
        free.push_back(std::move(pattern));
    }
};

namespace {

// Follows positions through a text in order, counting its lines as the
// editor does: a CR LF is one line end, and so is a lone CR or LF.
class LineCounter
{
public:
    LineCounter(QByteArrayView text, qint64 firstLine)
        : m_text(text)
        , m_line(firstLine)
    {
    }

    TextSpot spotAt(qsizetype pos)
    {
        const char *data = m_text.data();
        const qsizetype size = m_text.size();
        while (m_at < pos) {
            // The next line end, from the next CR and the next LF.
            if (m_nextCr < m_at)
                m_nextCr = nextOf(data, m_at, size, '\r');
            if (m_nextLf < m_at)
                m_nextLf = nextOf(data, m_at, size, '\n');
            const qsizetype end = std::min(m_nextCr, m_nextLf);
            if (end >= pos) {
                m_at = pos;
                break;
            }
            m_at = end + 1;
            if (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
                continue; // the LF after it ends the line
            ++m_line;
            m_lineStart = end + 1;
        }
        return {m_line, pos - m_lineStart};
    }
    qsizetype lineStart() const { return m_lineStart; }
    qint64 line() const { return m_line; }

private:
    static qsizetype nextOf(const char *data, qsizetype from, qsizetype size, char c)
    {
        const void *at = std::memchr(data + from, c, size_t(size - from));
        return at ? static_cast<const char *>(at) - data : size;
    }

    QByteArrayView m_text;
    qint64 m_line;
    qsizetype m_at = 0;
    qsizetype m_lineStart = 0;
    qsizetype m_nextCr = -1;
    qsizetype m_nextLf = -1;
};

qsizetype lineEndFrom(QByteArrayView text, qsizetype pos)
{
    for (qsizetype i = pos; i < text.size(); ++i)
        if (text[i] == '\r' || text[i] == '\n')
            return i;
    return text.size();
}

// Not inside a UTF-8 sequence.
qsizetype characterStart(QByteArrayView text, qsizetype pos, qsizetype floor)
{
    while (pos > floor && pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
        --pos;
    return pos;
}

// The pieces a file is read in end at a line end, so no line is split; the
// rest waits for the next piece. A CR at the very end may be the first half
// of a CR LF.
qsizetype lastLineEnd(QByteArrayView bytes)
{
    for (qsizetype i = bytes.size() - 1; i >= 0; --i) {
        if (bytes[i] == '\n')
            return i + 1;
        if (bytes[i] == '\r' && i + 1 < bytes.size())
            return i + 1;
    }
    return -1;
}

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The start of the line that holds pos, not before floor (a line start).
qsizetype lineStartBefore(QByteArrayView text, qsizetype pos, qsizetype floor)
{
    for (qsizetype i = pos; i > floor; --i) {
        const char c = text[i - 1];
        if (c == '\n' || (c == '\r' && (i == text.size() || text[i] != '\n')))
            return i;
    }
    return floor;
}

// The line ends in text: CR LF counts once.
qint64 lineEnds(QByteArrayView text)
{
    qint64 n = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++n;
    return n;
}

class Collector
{
public:
    Collector(FileMatches &result, bool lines, std::atomic<qint64> &linesKept)
        : m_result(result)
        , m_lines(lines)
        , m_linesKept(linesKept)
    {
    }

    // A piece of whole lines, starting at line firstLine; matches come in order.
    void startPiece(QByteArrayView piece, qint64 firstLine, bool utf8)
    {
        m_piece = piece;
        m_counter.emplace(piece, firstLine);
        m_utf8 = utf8;
    }

    // False once no more matches are needed.
    bool add(qsizetype start, qsizetype end)
    {
        m_result.holds = true;
        if (!m_lines)
            return false;
        const TextSpot from = m_counter->spotAt(start);
        const qsizetype lineStart = m_counter->lineStart();
        if (from.line == m_lastLine) {
            if (m_lastKept)
                ++m_result.lines.back().count;
            m_counter->spotAt(std::max(start, end));
            return true;
        }
        m_lastLine = from.line;
        m_lastKept = qsizetype(m_result.lines.size()) < FolderSearch::LinesPerFile &&
                     m_linesKept.fetch_add(1, std::memory_order_relaxed) < FolderSearch::LinesPerRun;
        if (!m_lastKept) {
            ++m_result.moreLines;
            m_counter->spotAt(std::max(start, end));
            return true;
        }
        LineMatch match;
        match.start = from;
        match.count = 1;
        const qsizetype lineEnd = lineEndFrom(m_piece, start);
        qsizetype first = lineStart;
        qsizetype last = lineEnd;
        if (last - first > FolderSearch::LineTextLimit) {
            first = std::max(lineStart, start - FolderSearch::LineTextLimit / 3);
            last = std::min(lineEnd, first + FolderSearch::LineTextLimit);
            if (m_utf8) {
                first = characterStart(m_piece, first, lineStart);
                last = characterStart(m_piece, last, first);
            }
        }
        match.text = m_piece.sliced(first, last - first).toByteArray();
        match.markStart = start - first;
        match.markEnd = std::clamp(end, start, last) - first;
        match.end = m_counter->spotAt(std::max(start, end));
        if (m_result.lines.empty())
            m_result.utf8 = m_utf8;
        else if (!m_utf8)
            m_result.utf8 = false;
        m_result.lines.push_back(std::move(match));
        return true;
    }

private:
    FileMatches &m_result;
    bool m_lines;
    QByteArrayView m_piece;
    std::optional<LineCounter> m_counter;
    bool m_utf8 = true;
    qint64 m_lastLine = -1;
    bool m_lastKept = false;
    std::atomic<qint64> &m_linesKept;
};

// The ASCII text every match of a pattern begins with, when the pattern
// plainly has one (letters, digits and signs that stand for themselves, up
// to the first that does not); empty when in doubt. A piece without it holds
// no match, so it need not be checked for UTF-8 or matched at all.
QByteArray literalPrefix(const QString &pattern, bool ignoreCase)
{
    if (pattern.contains(u'|'))
        return {};
    static const QString Plain = QStringLiteral("_-<>=\"'/:;,@#%&!~` ");
    QByteArray prefix;
    for (const QChar c : pattern) {
        const bool literal = c.unicode() < 0x80 && (c.isLetterOrNumber() || Plain.contains(c));
        // Caseless in UTF-8, "k" and "s" also match letters beyond ASCII.
        const bool foldsBeyondAscii = ignoreCase && QStringLiteral("kKsS").contains(c);
        if (!literal || foldsBeyondAscii) {
            if (c == u'?' || c == u'*' || c == u'{')
                prefix.chop(1); // the letter before may be missing
            break;
        }
        prefix += char(c.unicode());
    }
    return prefix.size() >= 2 ? prefix : QByteArray();
}

} // namespace

FolderSearch::FolderSearch(const Options &options)
    : m_options(options)
{
    if (options.regex) {
        m_pool = std::make_shared<Pool>();
        m_pool->pattern = options.text;
        m_pool->options.ignoreCase = !options.matchCase;
        m_pool->give(
            std::make_unique<RegexPattern>(options.text, m_pool->options)); // a bad pattern throws here
    }
    m_linesKept = std::make_shared<std::atomic<qint64>>(0);
    const LetterCase rule = options.matchCase ? LetterCase::Exact : LetterCase::AtoZ;
    if (options.regex) {
        const QByteArray prefix = literalPrefix(options.text, !options.matchCase);
        m_hasPrefix = !prefix.isEmpty();
        m_prefix.setPattern(prefix, rule);
    }
    m_text = options.text.toUtf8();
    m_plain.setPattern(m_text, rule);
}

FolderSearch::~FolderSearch() = default;

FileMatches FolderSearch::search(RegularFile &file, const std::function<void()> &betweenChunks,
                                 const std::function<void()> &whileMatching) const
{
    return run(foldertext::readerOf(file), file.size(), betweenChunks, whileMatching);
}

FileMatches FolderSearch::search(const FileAt &file, const std::function<void()> &betweenChunks,
                                 const std::function<void()> &whileMatching) const
{
    RegularFile opened(file, RegularFile::TrustListing);
    return search(opened, betweenChunks, whileMatching);
}

FileMatches FolderSearch::searchText(QByteArrayView bytes) const
{
    return run(foldertext::readerOf(bytes), bytes.size(), {});
}

FileMatches FolderSearch::run(const Read &read, qint64 sizeHint, const std::function<void()> &betweenChunks,
                              const std::function<void()> &whileMatching) const
{
    if (stopped())
        throw MatchStopped();
    FileMatches result;
    const qsizetype readSize = foldertext::chunkSizeFor(sizeHint);
    if (!m_options.regex && !m_options.lines) {
        // Whether the file holds the text is the plain search's own answer.
        result.holds =
            foldertext::streamHoldsText(read, m_text, m_options.matchCase, readSize, betweenChunks);
        return result;
    }

    std::unique_ptr<RegexPattern> pattern;
    if (m_pool)
        pattern = m_pool->take();
    struct GiveBack
    {
        Pool *pool;
        std::unique_ptr<RegexPattern> &pattern;
        ~GiveBack()
        {
            if (pool && pattern) {
                pattern->setWatch({});
                pool->give(std::move(pattern));
            }
        }
    } giveBack{m_pool.get(), pattern};
    if (pattern)
        pattern->setWatch([this, &whileMatching] {
            if (whileMatching)
                whileMatching();
            return !stopped();
        });

    const bool plainAcrossLines = !m_options.regex && (m_text.contains('\r') || m_text.contains('\n'));
    Collector collect(result, m_options.lines, *m_linesKept);
    ReadBuffer readBuffer;
    QByteArray &buffer = readBuffer.bytes();
    // A plain text that spans lines is searched in the piece's lines joined
    // with CR LF; the lines are read from that copy until the next piece.
    QByteArray joined;
    qint64 line = 0;
    bool ended = false;
    bool anyText = false;
    // The buffer holds, before the piece, text already searched, so that a
    // pattern's "\A" and lookbehinds see what lies before the piece; the
    // piece itself starts at a line start. A match that more text could make
    // or change (PCRE2's partial match) is settled with the next piece.
    const qsizetype context = pattern ? ContextBytes + 16 * pattern->lookBehind() : 0;
    qsizetype start = 0;     // of the piece in buffer
    qsizetype resume = 0;    // where the pattern goes on, in the piece
    bool afterEmpty = false; // an empty match ended at resume
    qsizetype wanted = m_options.pieceSize;
    while (!ended) {
        const qsizetype kept = buffer.size();
        buffer.resize(kept + readSize);
        const qint64 got = read(buffer.data() + kept, readSize);
        buffer.resize(kept + qsizetype(std::max<qint64>(got, 0)));
        if (got <= 0)
            ended = true;
        const qsizetype nul = QByteArrayView(buffer).sliced(kept).indexOf('\0');
        if (nul >= 0) {
            buffer.truncate(kept + nul); // the text stops at the first NUL
            ended = true;
        }
        if (!ended && got == readSize && betweenChunks)
            betweenChunks();
        qsizetype cut = buffer.size();
        if (!ended) {
            if (buffer.size() - start < wanted)
                continue;
            const qsizetype end = lastLineEnd(QByteArrayView(buffer).sliced(start));
            if (end > 0)
                cut = start + end;
            else if (buffer.size() - start < LongestLine * wanted)
                continue; // a long line is read whole, up to a point
        }
        const QByteArrayView piece = QByteArrayView(buffer).sliced(start, cut - start);
        qsizetype next = cut; // where the next piece starts
        bool more = true;
        if (piece.isEmpty() && anyText) {
            // The text ended with the piece before; a "^" here would be a
            // line after its end.
        } else if (m_options.regex && m_hasPrefix && !m_prefix.foundIn(piece.sliced(resume - start))) {
            collect.startPiece(piece, line, true); // no match here; its lines still count
        } else if (m_options.regex) {
            // Held back too long: matched as it stands, as if the text ended.
            const bool settle = ended || cut - start > MaxHeld;
            // Whether a line starts after the last line end hangs on what
            // follows, so that end waits for the next piece: PCRE2 sees the
            // text end before it and tells a match that needs more.
            qsizetype windowEnd = cut;
            if (!settle && windowEnd > start &&
                (buffer[windowEnd - 1] == '\n' || buffer[windowEnd - 1] == '\r'))
                windowEnd -=
                    windowEnd - start >= 2 && buffer[windowEnd - 2] == '\r' && buffer[windowEnd - 1] == '\n'
                        ? 2
                        : 1;
            const QByteArrayView window = QByteArrayView(buffer).first(windowEnd);
            const bool utf8 = isValidUtf8(window);
            collect.startPiece(piece, line, utf8);
            qsizetype decided = windowEnd; // matches starting before it are told
            for (qsizetype pos = resume; more && pos <= windowEnd;) {
                RegexPattern::Match match;
                if (afterEmpty) {
                    // After an empty match, one that is not empty may start there.
                    match = pattern->findNonEmptyAt(window, pos, utf8, !settle);
                    if (match.partial) {
                        decided = match.start;
                        break;
                    }
                    if (!match.found()) {
                        afterEmpty = false;
                        pos = RegexPattern::nextStart(window, {pos, pos}, utf8);
                    }
                }
                if (!match.found()) {
                    match = pattern->find(window, pos, utf8, !settle);
                    if (match.partial) {
                        decided = match.start;
                        break;
                    }
                }
                // A match at the end is found again with the next piece.
                if (!match.found() || (match.start == windowEnd && !settle))
                    break;
                more = collect.add(match.start - start, match.end - start);
                pos = match.end;
                afterEmpty = match.start == match.end;
            }
            if (!settle) {
                // The line that holds the first undecided spot is searched
                // again with the next piece, from that spot on.
                next = lineStartBefore(buffer, decided, start);
                resume = decided;
            }
        } else {
            const bool utf8 = isValidUtf8(piece);
            if (plainAcrossLines)
                joined = foldertext::withCrLf(piece);
            const QByteArrayView searched = plainAcrossLines ? QByteArrayView(joined) : piece;
            // Line numbers and columns are the same in the joined text: its
            // lines are the piece's, with other ends.
            collect.startPiece(searched, line, utf8);
            for (qsizetype pos = 0; more;) {
                const TextMatcher::Match match = m_plain.findFrom(searched, pos);
                if (!match.found())
                    break;
                more = collect.add(match.start, match.end);
                pos = match.start + std::max<qsizetype>(match.end - match.start, 1);
            }
        }
        if (!more)
            return result;
        // Still undecided from the piece's start: read on, twice as far.
        wanted = next == start ? 2 * std::max<qsizetype>(cut - start, 1) : m_options.pieceSize;
        if (next == cut && resume != cut) {
            resume = cut;
            afterEmpty = false;
        }
        if (m_options.lines && !ended)
            line += lineEnds(QByteArrayView(buffer).sliced(start, next - start));
        anyText = anyText || cut > 0;
        // Kept: the piece's last bytes, from a whole character and line end.
        qsizetype drop = std::max<qsizetype>(0, next - context);
        while (drop > 0 && drop < next && (isContinuation(buffer[drop]) || buffer[drop] == '\n'))
            ++drop;
        buffer.remove(0, drop);
        start = next - drop;
        resume -= drop;
        if (!ended && betweenChunks)
            betweenChunks(); // a piece is matched between two of the window's events
        if (stopped())
            throw MatchStopped();
    }
    return result;
}

} // namespace corvane
