// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/markup/TagScan.h"

#include "editor/base/SciCalls.h"
#include "editor/markup/HtmlRules.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QList>
#include <algorithm>
#include <cstring>

namespace corvane::markup {

using Sci = QsciScintillaBase;

namespace {

// parseTag gives up this many bytes after the '<', so a quote left open in a tag cannot make each
// look at it read the rest of a long page.
constexpr long MaxTagLength = 64 * 1024;

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The tags after a position, read as a browser's tokenizer does: comments,
// <!...>, PHP and ASP blocks and the text of raw-text elements are skipped.
class ForwardTags
{
public:
    // A negative limit means the whole text. The limit bounds where a tag may start: one that
    // starts before it is still returned when its '>' lies after it, and the searches for the end
    // of a comment or of raw text do not heed it.
    ForwardTags(const TextReader &text, long from, long limit = -1)
        : m_text(text)
        , m_pos(from)
        , m_limit(limit < 0 ? text.length() : std::min(limit, text.length()))
    {
    }

    Tag next()
    {
        while (m_pos >= 0 && m_pos < m_limit) {
            const long lt = m_text.find('<', m_pos);
            if (lt < 0 || lt >= m_limit)
                break;
            const char c = m_text.at(lt + 1);
            // Reading past the end is fine here, as TextReader::at gives 0 there, which matches
            // none of these characters.
            if (c == '!' && m_text.at(lt + 2) == '-' && m_text.at(lt + 3) == '-') {
                m_pos = skipPast("-->", lt + 4);
            } else if (c == '?' || c == '%') {
                // Without a closing mark skipPast gives -1, which ends the walk: the rest of the
                // text belongs to the block.
                m_pos = skipPast(c == '?' ? "?>" : "%>", lt + 2);
            } else if (c == '!') {
                m_pos = skipPast(">", lt + 2);
            } else {
                const Tag tag = parseTag(m_text, lt);
                if (!tag.valid()) {
                    // A '<' that starts no tag, as in "a < b", is plain text. The search goes on
                    // just after it, so a real tag right behind it is still found.
                    m_pos = lt + 1;
                    continue;
                }
                m_pos = tag.end;
                // The position moves over the raw text before the start tag is returned. So
                // position() tells where that text ends as soon as next() has returned, which
                // styleTexts relies on, and the next call finds the end tag itself.
                if (!tag.closing && !tag.selfClosing && isRawTextElement(tag.name))
                    m_pos = rawTextEnd(tag.name, tag.end);
                return tag;
            }
        }
        m_pos = -1;
        return {};
    }

    // From inside a raw-text element's text: on to its end tag.
    void skipRawText(const QByteArray &name) { m_pos = rawTextEnd(name, m_pos); }
    // Where the next tag is looked for (after a raw-text element's start
    // tag: where its text ends); -1 at the end.
    long position() const { return m_pos; }

private:
    long skipPast(const char *what, long from)
    {
        const long at = m_text.findNoCase(what, from);
        return at < 0 ? -1 : at + long(std::strlen(what));
    }
    // Gives the '<' of the end tag, not the place after it, so that next() can still return that
    // tag; -1 when the text runs to the end.
    long rawTextEnd(const QByteArray &name, long from)
    {
        if (from < 0)
            return -1;
        const QByteArray end = "</" + name;
        // The byte after the name must not continue it: for "style", "</style>" and "</style >"
        // match, while "</styles>" is passed over.
        for (long at = m_text.findNoCase(end, from); at >= 0; at = m_text.findNoCase(end, at + 1))
            if (!isNameChar(m_text.at(at + end.size())))
                return at;
        return -1;
    }

    const TextReader &m_text;
    long m_pos;
    long m_limit;
};

// The tags before a position, last first: only those the highlighter
// coloured as tags, so nothing in comments, scripts or PHP.
class BackwardTags
{
public:
    BackwardTags(const TextReader &text, long before, long stop = 0)
        : m_text(text)
        , m_pos(before)
        , m_stop(stop)
    {
    }
    // findBack leaves out the position it starts from, so storing the '<' just found is enough to
    // move on to the one before it. The style is asked before the tag is parsed, which sorts out a
    // '<' in scripts and comments.
    Tag next()
    {
        for (;;) {
            const long lt = m_text.findBack('<', m_pos, m_stop);
            if (lt < 0)
                return {};
            m_pos = lt;
            if (!m_text.isTagStart(lt))
                continue;
            Tag tag = parseTag(m_text, lt);
            if (tag.valid())
                return tag;
        }
    }

private:
    const TextReader &m_text;
    long m_pos;
    long m_stop;
};

// Walks forward with a stack of the elements opened since the start tag. An end tag first closes
// the innermost open element of its name, and counts for the start tag when there is none: in
// <div><div></div></div> the first </div> closes the inner one and the second is returned.
std::optional<Tag> endTagOf(const TextReader &text, const Tag &start, long reach)
{
    if (start.selfClosing || isVoidElement(start.name))
        return std::nullopt;
    ForwardTags tags(text, start.end, reach < 0 ? -1 : start.end + reach);
    if (isRawTextElement(start.name)) {
        // Nothing in raw text is a tag, so no stack is needed: the first tag after the text is the
        // element's own end tag or there is none.
        tags.skipRawText(start.name);
        const Tag end = tags.next();
        if (end.valid() && end.closing && end.name == start.name)
            return end;
        return std::nullopt;
    }
    QList<QByteArray> open;
    for (Tag tag = tags.next(); tag.valid(); tag = tags.next()) {
        if (isVoidElement(tag.name) || tag.selfClosing)
            continue;
        if (!tag.closing) {
            // A start tag can end several open elements one after the other, each of which must
            // leave the stack before the new one goes on it.
            while (!open.isEmpty() && closesImplicitly(tag.name, open.last()))
                open.removeLast();
            // With nothing open in between, the new tag may end the start element itself, which
            // then has no end tag to return.
            if (open.isEmpty() && closesImplicitly(tag.name, start.name))
                return std::nullopt;
            open.append(tag.name);
            continue;
        }
        const qsizetype at = open.lastIndexOf(tag.name);
        if (at >= 0) {
            // Drops the matched element and those opened inside it and left unclosed: with b and i
            // open, </b> is found at 0 and empties the stack.
            open.resize(at);
            continue;
        }
        if (tag.name == start.name)
            return tag;
        // An end tag of an element around the start: it ends it too.
        return std::nullopt;
    }
    return std::nullopt;
}

// The walk of endTagOf turned round: end tags met on the way back wait in a stack until their
// start tags turn up. For the last tag of <ul><li>a</li></ul>, </li> waits, <li> takes it off, and
// <ul> is met with the stack empty and returned.
std::optional<Tag> startTagOf(const TextReader &text, const Tag &end, long reach)
{
    if (isVoidElement(end.name))
        return std::nullopt;
    BackwardTags tags(text, end.start, reach < 0 ? 0 : end.start - reach);
    QList<QByteArray> closed;
    for (Tag tag = tags.next(); tag.valid(); tag = tags.next()) {
        if (isVoidElement(tag.name) || tag.selfClosing)
            continue;
        if (tag.closing) {
            closed.append(tag.name);
        } else if (!closed.isEmpty()) {
            // A start tag whose end is not the next one waiting was left
            // open, and ended by what came after it.
            if (closed.last() == tag.name)
                closed.removeLast();
        } else if (tag.name == end.name) {
            // Reached only with no end tag waiting, so this start tag is at the level of the end
            // tag. One of another name met there was left open inside the element and is passed
            // over.
            return tag;
        }
    }
    return std::nullopt;
}

} // namespace

// The clamp of the gap uses m_length, so m_length must stay declared before m_gap. With the gap at
// the end of the text m_after stays null, and the readers do not touch it, since every position is
// then below m_gap.
TextReader::TextReader(const QsciScintilla *editor)
    : m_editor(editor)
    , m_length(sci(editor, Sci::SCI_GETLENGTH))
    , m_gap(std::clamp(sci(editor, Sci::SCI_GETGAPPOSITION), 0L, m_length))
{
    // Neither range spans the gap, so neither read moves it.
    m_before = sciPointer(editor, Sci::SCI_GETRANGEPOINTER, 0, m_gap);
    if (m_gap < m_length)
        m_after = sciPointer(editor, Sci::SCI_GETRANGEPOINTER, m_gap, m_length - m_gap);
}

// Cuts the range to the text and copies it in up to two pieces. With the gap at 10, bytes(8, 13)
// takes 2 bytes from offset 8 of the first part and 3 from offset 0 of the second.
QByteArray TextReader::bytes(long from, long to) const
{
    from = std::max(from, 0L);
    to = std::min(to, m_length);
    if (to <= from)
        return {};
    QByteArray out;
    out.reserve(to - from);
    if (from < m_gap)
        out.append(m_before + from, std::min(to, m_gap) - from);
    if (to > m_gap)
        out.append(m_after + (std::max(from, m_gap) - m_gap), to - std::max(from, m_gap));
    return out;
}

int TextReader::styleAt(long pos) const
{
    const long styled = sci(m_editor, Sci::SCI_GETENDSTYLED);
    // Styles from the end-styled position on are not up to date. Colouring goes on from there
    // through pos, so a first look far down a long page colours all that lies before it.
    if (pos >= styled)
        sci(m_editor, Sci::SCI_COLOURISE, styled, std::min(pos + 1, m_length));
    return int(sci(m_editor, Sci::SCI_GETSTYLEAT, pos));
}

bool TextReader::isTagStart(long pos) const
{
    if (at(pos) != '<')
        return false;
    const int style = styleAt(pos);
    return style == QsciLexerHTML::Tag || style == QsciLexerHTML::UnknownTag;
}

long TextReader::find(char c, long from) const
{
    from = std::max(from, 0L);
    if (from < m_gap) {
        if (const void *hit = std::memchr(m_before + from, c, size_t(m_gap - from)))
            return static_cast<const char *>(hit) - m_before;
        // Not in the part before the gap: the search continues at the first byte after it.
        from = m_gap;
    }
    if (from < m_length)
        if (const void *hit = std::memchr(m_after + (from - m_gap), c, size_t(m_length - from)))
            return static_cast<const char *>(hit) - m_after + m_gap;
    return -1;
}

// The last c in [stop, before): stop is included, before is not. The part after the gap is
// searched first because it holds the higher positions.
long TextReader::findBack(char c, long before, long stop) const
{
    before = std::min(before, m_length);
    stop = std::max(stop, 0L);
    if (before > m_gap) {
        const long from = std::max(stop, m_gap);
        if (const void *hit = memrchr(m_after + (from - m_gap), c, size_t(before - from)))
            return static_cast<const char *>(hit) - m_after + m_gap;
        before = m_gap;
    }
    if (before > stop)
        if (const void *hit = memrchr(m_before + stop, c, size_t(before - stop)))
            return static_cast<const char *>(hit) - m_before;
    return -1;
}

// An empty needle is found at once at from. A negative from finds nothing, so a -1 from an earlier
// search can be passed on.
long TextReader::findNoCase(QByteArrayView needle, long from) const
{
    if (needle.isEmpty())
        return from;
    const char first = needle[0];
    const bool letter = isLetter(first);
    for (long at = from; at >= 0 && at < m_length; ++at) {
        // The first byte by memchr (both cases of a letter), the rest compared.
        long hit = find(letter ? lower(first) : first, at);
        // A letter is looked for in both cases and the nearer hit is taken; taking the lower-case
        // one first could jump over an earlier match in capitals.
        if (letter) {
            const long upper = find(char(lower(first) - 'a' + 'A'), at);
            if (hit < 0 || (upper >= 0 && upper < hit))
                hit = upper;
        }
        if (hit < 0)
            return -1;
        qsizetype i = 1;
        while (i < needle.size() && lower(this->at(hit + i)) == lower(needle[i]))
            ++i;
        if (i == needle.size())
            return hit;
        // The loop's own step then goes to the byte after this failed hit, so overlapping
        // candidates are still tried.
        at = hit;
    }
    return -1;
}

bool isNameChar(char c)
{
    return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' || c == '.';
}

// Reads from '<' to the '>' that ends the tag. The positions start and end are set only once that
// '>' is found, so a half-written tag comes back invalid.
Tag parseTag(const TextReader &text, long lt)
{
    if (text.at(lt) != '<')
        return {};
    Tag tag;
    long p = lt + 1;
    if (text.at(p) == '/') {
        tag.closing = true;
        ++p;
    }
    if (!isLetter(text.at(p)))
        return {};
    // The name is stored in lower case, which lets the walks compare names byte by byte. The
    // positions still refer to the text as written.
    tag.nameStart = p;
    while (isNameChar(text.at(p)))
        tag.name += lower(text.at(p++));
    tag.nameEnd = p;
    char quote = 0;
    const long limit = std::min(text.length(), lt + MaxTagLength);
    for (; p < limit; ++p) {
        const char c = text.at(p);
        // Inside quotes only the same quote counts, so the first '>' in <a title="x>y"> does not
        // end the tag.
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '<') {
            const char n = text.at(p + 1);
            if (n != '?' && n != '%')
                return {}; // a tag left unfinished before the next one
            const long close = text.findNoCase(n == '?' ? "?>" : "%>", p + 2);
            if (close < 0)
                return {};
            // Both closing marks are two bytes long, so this is the mark's '>', and the loop steps
            // past it. Otherwise that '>' would be taken for the tag's own.
            p = close + 1;
        } else if (c == '>') {
            tag.start = lt;
            tag.end = p + 1;
            tag.selfClosing = !tag.closing && text.at(p - 1) == '/';
            return tag;
        }
    }
    return {};
}

// The tag starts before the given position but may end after it, so callers compare its end with
// the position themselves.
Tag previousTag(const TextReader &text, long before, long stop)
{
    return BackwardTags(text, before, stop).next();
}

Tag tagAt(const TextReader &text, long pos)
{
    constexpr long Reach = 4096;
    // The nearest '<' before (or at) pos that starts a tag; a '>' between
    // that ends a tag means pos is outside.
    long lt = text.findBack('<', pos + 1, pos - Reach);
    while (lt >= 0 && !text.isTagStart(lt))
        lt = text.findBack('<', lt, pos - Reach);
    if (lt < 0)
        return {};
    const Tag tag = parseTag(text, lt);
    // A position just after the '>' still touches the tag: <b> at 10 covers 10 to 13. Between two
    // adjoining tags the second one wins, as its '<' is the nearest.
    if (!tag.valid() || pos > tag.end)
        return {};
    return tag;
}

std::optional<Tag> matchingTag(const TextReader &text, const Tag &tag, long reach)
{
    if (!tag.valid())
        return std::nullopt;
    return tag.closing ? startTagOf(text, tag, reach) : endTagOf(text, tag, reach);
}

// Walks back past elements already closed before pos, matching their end tags as startTagOf does.
// The first start tag with no end tag waiting is the answer, unless a later one at its level has
// ended it.
std::optional<Tag> enclosingStartTag(const TextReader &text, long pos, long reach)
{
    BackwardTags tags(text, pos, reach < 0 ? 0 : pos - reach);
    QList<QByteArray> closed;
    // Start tags at the level looked at, after the one being looked at: one
    // of them may have ended it (a block after an open <p>).
    QList<QByteArray> later;
    for (Tag tag = tags.next(); tag.valid(); tag = tags.next()) {
        if (isVoidElement(tag.name) || tag.selfClosing)
            continue;
        if (tag.closing) {
            closed.append(tag.name);
            continue;
        }
        if (!closed.isEmpty()) {
            if (closed.last() == tag.name) {
                closed.removeLast();
                // Only an element whose end tag was the last one waiting stood at this level;
                // those nested deeper cannot have ended a start tag out here.
                if (closed.isEmpty())
                    later.append(tag.name);
            }
            continue;
        }
        const bool ended = std::any_of(later.begin(), later.end(), [&tag](const QByteArray &next) {
            return closesImplicitly(next, tag.name);
        });
        if (!ended)
            return tag;
        // An element ended this way is itself a later neighbour of those before it and may have
        // ended one of them.
        later.append(tag.name);
    }
    return std::nullopt;
}

// Looks no further back than KeyReach. When pos is inside the start tag, that tag ends after pos
// and the answer is false.
bool inRawText(const TextReader &text, long pos)
{
    const Tag before = previousTag(text, pos, pos - KeyReach);
    return before.valid() && !before.closing && before.end <= pos && isRawTextElement(before.name);
}

// Attribute names are lowered before they are compared, so name must be given in lower case. In <p
// class="a b"> starting at 0, the name is read from 3 to 8 and the value is [10, 13), without its
// quotes. The first attribute of that name with a value is returned.
std::optional<std::pair<long, long>> attributeValue(const TextReader &text, const Tag &tag,
                                                    QByteArrayView name)
{
    long p = tag.nameEnd;
    const long last = tag.end - 1;
    const auto space = [&text](long at) {
        const char c = text.at(at);
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
    };
    while (p < last) {
        while (p < last && (space(p) || text.at(p) == '/'))
            ++p;
        const long nameStart = p;
        while (p < last && !space(p) && text.at(p) != '=' && text.at(p) != '>' && text.at(p) != '/')
            ++p;
        const QByteArray attribute = text.bytes(nameStart, p).toLower();
        while (p < last && space(p))
            ++p;
        if (text.at(p) != '=') {
            // Nothing was read, as with a stray '>' left by a PHP block, so one byte is stepped
            // over; without this the loop would stay here forever.
            if (p == nameStart)
                ++p;
            continue;
        }
        ++p;
        while (p < last && space(p))
            ++p;
        long valueStart = p, valueEnd = p;
        const char quote = text.at(p);
        if (quote == '"' || quote == '\'') {
            valueStart = p + 1;
            valueEnd = valueStart;
            while (valueEnd < last && text.at(valueEnd) != quote)
                ++valueEnd;
            p = valueEnd + 1;
        } else {
            // An unquoted value runs to the next white space, so the slashes of an address stay in
            // it.
            while (valueEnd < last && !space(valueEnd))
                ++valueEnd;
            p = valueEnd;
        }
        if (attribute == name)
            return std::make_pair(valueStart, valueEnd);
    }
    return std::nullopt;
}

QList<StyleText> styleTexts(const TextReader &text, long from, long to)
{
    // A tag or sheet more than this before the view is not looked for.
    constexpr long Reach = 1024 * 1024;
    constexpr long LongSheet = 256 * 1024;
    QList<StyleText> out;
    long walkFrom = from;
    const Tag before = previousTag(text, from, from - Reach);
    // The tag reaches over from: the walk starts at its '<', so that its style attribute is not
    // missed.
    if (before.valid() && before.end > from) {
        walkFrom = before.start;
    } else if (before.valid() && !before.closing && !before.selfClosing && before.name == "style") {
        ForwardTags tags(text, before.end);
        tags.skipRawText(before.name);
        const long end = tags.position() < 0 ? text.length() : tags.position();
        long start = before.end;
        // Deep in a long sheet the text is taken from just after the last '}' in the 256 KB before
        // from, or from there itself when there is none, which keeps the cost of a view bounded.
        if (from - start > LongSheet) {
            const long rule = text.findBack('}', from, from - LongSheet);
            start = rule < 0 ? from : rule + 1;
        }
        out.append({start, end, false});
        // The walk goes on at the sheet's end, so the sheet is not added again and its text is not
        // searched for tags.
        walkFrom = end;
    }
    ForwardTags tags(text, walkFrom);
    for (Tag tag = tags.next(); tag.valid() && tag.start < to; tag = tags.next()) {
        if (tag.closing)
            continue;
        if (const auto value = attributeValue(text, tag, "style"))
            out.append({value->first, value->second, true});
        // position() is read before the next call of next(), while it still marks the end of this
        // element's text. A sheet without an end tag runs to the end of the page.
        if (tag.name == "style" && !tag.selfClosing)
            out.append({tag.end, tags.position() < 0 ? text.length() : tags.position(), false});
    }
    return out;
}

// An editor without a highlighter has a null lexer, for which the cast gives null and the answer
// is false.
bool isHtmlEditor(const QsciScintilla *editor)
{
    return qobject_cast<const QsciLexerHTML *>(editor->lexer()) != nullptr;
}

} // namespace corvane::markup
