// SPDX-License-Identifier: GPL-3.0-or-later
// Replace In Files on one file: its text streamed through the line rule and
// the replacement, plain or by pattern.
#include "common/FolderText.h"

#include "common/Errors.h"
#include "common/HtmlEncoding.h"
#include "common/RegexPattern.h"
#include "common/RegularFile.h"
#include "common/TextEncoding.h"
#include "common/TextLines.h"
#include "common/Utf8.h"
#include "common/uESStrUtils.h"
#include "common/uFileUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace corvane::foldertext {

namespace {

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
                                               bool ignoreCase, bool textIsUtf8)
{
    return LineWiseChange<StringReplacer>(onlyCrLfPairs(find) && onlyCrLfPairs(replacement), find,
                                          replacement, ignoreCase, textIsUtf8);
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
            RegexPattern::Match match;
            if (m_afterEmpty) {
                // After an empty match, one that is not empty may start there.
                match = m_pattern.findNonEmptyAt(text, m_pos, m_utf8, !last);
                if (match.partial)
                    return;
                m_afterEmpty = false;
                if (!match.found())
                    m_pos = RegexPattern::nextStart(text, {m_pos, m_pos}, m_utf8);
            }
            if (!match.found())
                match = m_pattern.find(text, m_pos, m_utf8, !last);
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
            m_pos = match.end;
            m_afterEmpty = match.start == match.end;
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
    bool m_afterEmpty = false; // an empty match ended at m_pos
};

} // namespace

QByteArray replaceInText(QByteArrayView textPart, const QByteArray &find, const QByteArray &replacement,
                         bool matchCase, qsizetype chunkSize)
{
    const qsizetype nul = textPart.indexOf('\0');
    if (nul >= 0)
        textPart = textPart.first(nul);
    auto change = textReplacement(find, replacement, !matchCase, !matchCase && isValidUtf8(textPart));
    QByteArray out;
    chunkSize = qMax<qsizetype>(chunkSize, 1);
    for (qsizetype at = 0; at < textPart.size(); at += chunkSize)
        change.feed(textPart.sliced(at, qMin(chunkSize, textPart.size() - at)), out);
    change.finish(out);
    return out;
}

std::unique_ptr<FileReplacement> prepareReplaceInFile(const FileAt &at, const QByteArray &typedFind,
                                                      const QByteArray &typedReplacement, bool matchCase,
                                                      const std::function<void()> &betweenChunks)
{
    RegularFile file(at);
    if (isWideText(file))
        return {};
    const qsizetype chunkSize = chunkSizeFor(file.size());
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    const auto readPiece = [&file, &chunk] { return nextPiece(file, chunk); };

    // A legacy page is searched and changed in the bytes of its code page; one
    // that cannot hold the replacement is left as it is.
    QByteArray find = typedFind;
    QByteArray replacement = typedReplacement;
    if ((!isAscii(find) || !isAscii(replacement)) && utf8::isValid(find) && utf8::isValid(replacement)) {
        if (const auto first = readPiece()) {
            const auto kind = codePageOfStart(*first, first->size() == chunkSize);
            if (kind != TextEncoding::Bytes && !(inCodePage(find, kind) && inCodePage(replacement, kind)))
                return {};
        }
        file.rewind();
    }

    bool utf8Text = false;
    if (!matchCase) {
        // How case is ignored hangs on whether the whole text is UTF-8: a
        // first pass tells, and finds a NUL before anything is written.
        Utf8Check utf8;
        while (const auto piece = readPiece()) {
            if (holdsNul(*piece))
                return {};
            utf8.feed(*piece);
        }
        utf8Text = utf8.valid();
        file.rewind();
    }

    auto output = std::make_unique<FileReplacement>(at);
    auto change = textReplacement(find, replacement, !matchCase, utf8Text);
    QByteArray out;
    while (const auto piece = readPiece()) {
        if (holdsNul(*piece))
            return {}; // the new file is dropped; the old one stays as it is
        out.resize(0);
        change.feed(*piece, out);
        output->write(out);
        if (betweenChunks && piece->size() == chunkSize)
            betweenChunks();
    }
    out.resize(0);
    change.finish(out);
    output->write(out);
    return output;
}

bool replaceInFile(const FileAt &at, const QByteArray &find, const QByteArray &replacement, bool matchCase,
                   const std::function<void()> &betweenChunks)
{
    const auto output = prepareReplaceInFile(at, find, replacement, matchCase, betweenChunks);
    if (output)
        output->commit();
    return output != nullptr;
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

qsizetype prepareRegexReplaceInFile(const FileAt &at, RegexPattern &pattern,
                                    const RegexReplacement &replacement,
                                    std::unique_ptr<FileReplacement> &output,
                                    const std::function<void()> &betweenChunks,
                                    const std::function<bool()> &mayChange)
{
    output.reset();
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
            output = std::make_unique<FileReplacement>(at);
            writeUnchanged(file, chunk, unchanged, *output);
        }
        output->write(out);
    };
    try {
        while (const auto piece = readPiece()) {
            if (holdsNul(*piece)) {
                output.reset(); // changed since the first pass; the new file is dropped
                return NotText;
            }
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
    } catch (...) {
        output.reset();
        throw;
    }
    return output ? change.change().count() : 0;
}

qsizetype regexReplaceInFile(const FileAt &at, RegexPattern &pattern, const RegexReplacement &replacement,
                             const std::function<void()> &betweenChunks,
                             const std::function<bool()> &mayChange)
{
    std::unique_ptr<FileReplacement> output;
    const qsizetype count =
        prepareRegexReplaceInFile(at, pattern, replacement, output, betweenChunks, mayChange);
    if (output)
        output->commit();
    return count;
}

qsizetype regexReplaceInFile(const QString &path, RegexPattern &pattern, const RegexReplacement &replacement,
                             const std::function<void()> &betweenChunks,
                             const std::function<bool()> &mayChange)
{
    return regexReplaceInFile(FileAt::fromPath(path), pattern, replacement, betweenChunks, mayChange);
}

} // namespace corvane::foldertext
