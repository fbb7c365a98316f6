// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextToHtml.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace corvane {

namespace {

// Turns plain text that arrives in pieces into one HTML page held in memory, in two passes.
// TextInputMeasure first counts the lines and their escaped bytes; TextToHtmlBuilder takes that
// size, allocates the page once and writes head, header, lines, footer and tail into it in that
// order. Both cut lines with splitPiece and finishSplit, so the same text gives both the same
// lines. In each pass, add must get the pieces in text order, and finish comes once, after the
// last.
constexpr QByteArrayView LineEnd("\r\n");

// Byte classes for escaping.
enum : unsigned char { Plain, Lt, Gt, Quot };

constexpr std::array<unsigned char, 256> makeClasses()
{
    // Zero-filled, so each byte not set below is Plain.
    std::array<unsigned char, 256> t{};
    t['<'] = Lt;
    t['>'] = Gt;
    t['"'] = Quot;
    return t;
}
constexpr std::array<unsigned char, 256> Classes = makeClasses();

// Bytes an escape adds, by class: "&lt;" and "&gt;" replace one byte by four, "&quot;" by six.
constexpr qsizetype EscapeGrowth[] = {0, 3, 3, 5};

inline unsigned char classOf(char c)
{
    // char may be signed, and a byte from 0x80 up would then be a negative index without the cast.
    return Classes[static_cast<unsigned char>(c)];
}

// Writes the escaped [p, end) at out and returns the position after it.
char *writeEscaped(char *out, const char *p, const char *end)
{
    // Nothing here checks the room at out: the caller must have reserved escapedSize bytes. For
    // a<b" that is 4 + 3 + 5 = 12: two plain bytes, four for the sign and six for the quote. Runs
    // of plain bytes are copied in one go.
    while (p < end) {
        const char *start = p;
        while (p < end && classOf(*p) == Plain)
            ++p;
        std::memcpy(out, start, p - start);
        out += p - start;
        if (p == end)
            break;
        switch (classOf(*p)) {
        case Lt:
            std::memcpy(out, "&lt;", 4);
            out += 4;
            break;
        case Gt:
            std::memcpy(out, "&gt;", 4);
            out += 4;
            break;
        // Only Quot gets here, as the run above stops at nothing Plain.
        default:
            std::memcpy(out, "&quot;", 6);
            out += 6;
            break;
        }
        ++p;
    }
    return out;
}

char *writeBytes(char *out, QByteArrayView bytes)
{
    if (bytes.isEmpty()) // an empty view may hold no pointer at all
        return out;
    std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

qsizetype linesSize(const TextLines &lines)
{
    qsizetype size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + LineEnd.size();
    return size;
}

char *writeLines(char *out, const TextLines &lines)
{
    for (const QByteArray &line : lines) {
        out = writeBytes(out, line);
        out = writeBytes(out, LineEnd);
    }
    return out;
}

// Must agree byte for byte with what writeEscaped writes, since buffers are sized by it.
qsizetype escapedSize(QByteArrayView line)
{
    qsizetype size = line.size();
    for (const char c : line) {
        const unsigned char k = classOf(c);
        if (k >= Lt && k <= Quot)
            size += EscapeGrowth[k];
    }
    return size;
}

// Splits the next piece of a text into lines, calling onLine for each line it
// completes. A line cut by the piece's end waits in the state's carry.
template <typename OnLine> void splitPiece(TextSplitState &state, QByteArrayView piece, OnLine onLine)
{
    if (state.ended || piece.isEmpty())
        return;
    // The text stops at its first NUL: what stands before it in this piece is still split, and
    // later pieces are ignored.
    if (const void *nul = std::memchr(piece.data(), 0, piece.size())) {
        piece = piece.first(static_cast<const char *>(nul) - piece.data());
        state.ended = true;
    }
    const char *p = piece.data();
    const char *end = p + piece.size();
    if (state.pendingCr && p < end) {
        state.pendingCr = false;
        if (*p == '\n')
            ++p;
    }
    while (p < end) {
        const char *start = p;
        while (p < end && *p != '\n' && *p != '\r')
            ++p;
        if (p == end) {
            state.carry.append(start, p - start);
            break;
        }
        if (state.carry.isEmpty()) {
            onLine(QByteArrayView(start, p - start));
        } else {
            state.carry.append(start, p - start);
            onLine(QByteArrayView(state.carry));
            state.carry.clear();
        }
        if (*p++ == '\r') {
            // Whether an LF follows is known only from the next piece; without the flag, a CR LF
            // cut in two would count as an extra empty line.
            if (p == end)
                state.pendingCr = true;
            else if (*p == '\n')
                ++p;
        }
    }
}

// The end of the text: a last line without a line end still counts.
template <typename OnLine> void finishSplit(TextSplitState &state, OnLine onLine)
{
    if (!state.carry.isEmpty())
        onLine(QByteArrayView(state.carry));
    // Drops the carried bytes but leaves the split ended, so a piece added later yields nothing.
    state = TextSplitState();
    state.ended = true;
}

} // namespace

TextLines textToHtmlHead(const TTextToHtmlOptions &o)
{
    TextLines lines;
    lines.append("<HTML><HEAD><TITLE>" + o.Title + "</TITLE></HEAD>\n\r");
    lines.append("<BODY TEXT=\"" + o.TextColor + "\" BGCOLOR=\"" + o.BackgroundColor + "\" LINK=\"" +
                 o.LinkColor + "\" VLINK=\"" + o.VisitedLinkColor + "\" ALINK=\"" + o.ActiveLinkColor +
                 "\">");
    lines.append("<H1 align=\"Center\">" + o.Title + "</H1>");
    return lines;
}

TextLines textToHtmlTail(const TTextToHtmlOptions &o)
{
    return {"</BODY>", "</HTML>", o.GeneratorComment};
}

// lfPlain gets empty affixes; its lines still end in CR LF, which the builder adds.
LineAffixes lineAffixes(TLineForm form, const TTextToHtmlOptions &o)
{
    switch (form) {
    case lfParagraph:
        return {o.ParagraphOpenTag, "</P>"};
    case lfBreak:
        return {{}, "<BR>"};
    case lfPlain:
        break;
    }
    return {};
}

void TextInputMeasure::add(QByteArrayView piece)
{
    splitPiece(m_split, piece, [this](QByteArrayView line) {
        ++m_size.lines;
        m_size.escapedBytes += escapedSize(line);
    });
}

TextInputMeasure::Size TextInputMeasure::finish()
{
    finishSplit(m_split, [this](QByteArrayView line) {
        ++m_size.lines;
        m_size.escapedBytes += escapedSize(line);
    });
    return m_size;
}

TextToHtmlBuilder::TextToHtmlBuilder(const TTextToHtmlOptions &options, const TextLines &header,
                                     const TextLines &footer, TextInputMeasure::Size expected,
                                     TextToHtmlProgress progress)
    : m_options(options)
    , m_footer(footer)
    , m_progress(std::move(progress))
    , m_expectedLines(expected.lines)
{
    // The bytes one input line costs besides its text, summed over the forms. With <P> as the open
    // tag, lfParagraph alone costs 3 + 4 + 2 = 9, so the line a<b takes 9 + 6 = 15.
    for (const TLineForm form : options.LineForms) {
        const LineAffixes a = lineAffixes(form, options);
        m_affixBytes += a.before.size() + a.after.size() + LineEnd.size();
    }
    const TextLines head = textToHtmlHead(options);
    const qsizetype forms = options.LineForms.size();
    // resize() leaves the new bytes uninitialised: they are written below.
    m_page.resize(linesSize(head) + linesSize(header) + forms * expected.escapedBytes +
                  expected.lines * m_affixBytes + linesSize(footer) + linesSize(textToHtmlTail(options)));
    m_used = writeLines(writeLines(m_page.data(), head), header) - m_page.data();
}

// Growing by at least half keeps repeated calls from copying the page each time: a full page of
// 1000 bytes that needs 10 more becomes 1500. The resize may move the buffer, so pointers into it
// must be taken afterwards.
void TextToHtmlBuilder::reserveFor(qsizetype bytes)
{
    // Only when the input grew after it was measured.
    if (m_used + bytes > m_page.size())
        m_page.resize(std::max(m_used + bytes, m_page.size() + m_page.size() / 2));
}

void TextToHtmlBuilder::appendBytes(QByteArrayView bytes)
{
    reserveFor(bytes.size());
    m_used = writeBytes(m_page.data() + m_used, bytes) - m_page.data();
}

void TextToHtmlBuilder::appendLine(QByteArrayView line)
{
    const qsizetype forms = m_options.LineForms.size();
    if (forms > 0) {
        // Reserves for all forms at once, so out stays valid throughout the loop.
        reserveFor(forms * escapedSize(line) + m_affixBytes);
        char *out = m_page.data() + m_used;
        for (const TLineForm form : m_options.LineForms) {
            const LineAffixes a = lineAffixes(form, m_options);
            out = writeBytes(out, a.before);
            out = writeEscaped(out, line.data(), line.data() + line.size());
            out = writeBytes(out, a.after);
            out = writeBytes(out, LineEnd);
        }
        m_used = out - m_page.data();
    }
    // Reported even when no form is chosen. The total is raised to at least m_line + 1, so the
    // position stays below it when more lines come than were measured.
    if (m_progress)
        m_progress(m_line, std::max(m_expectedLines, m_line + 1));
    ++m_line;
}

void TextToHtmlBuilder::add(QByteArrayView piece)
{
    splitPiece(m_split, piece, [this](QByteArrayView line) { appendLine(line); });
}

QByteArray TextToHtmlBuilder::finish()
{
    // May still write a last line without a line end, so it has to run before the footer.
    finishSplit(m_split, [this](QByteArrayView line) { appendLine(line); });
    for (const QByteArray &line : m_footer) {
        appendBytes(line);
        appendBytes(LineEnd);
    }
    if (m_progress)
        m_progress(0, std::max(m_expectedLines, m_line));
    for (const QByteArray &line : textToHtmlTail(m_options)) {
        appendBytes(line);
        appendBytes(LineEnd);
    }
    // Shorter only when the input shrank after it was measured.
    m_page.truncate(m_used);
    // The page is moved out, not copied, so the builder is spent after this.
    return std::move(m_page);
}

QByteArray escapeHtmlLine(QByteArrayView line)
{
    const qsizetype size = escapedSize(line);
    // Each escape makes the text longer, so an equal size means there is nothing to escape.
    if (size == line.size())
        return line.toByteArray();
    QByteArray out(size, Qt::Uninitialized);
    writeEscaped(out.data(), line.data(), line.data() + line.size());
    return out;
}

} // namespace corvane
