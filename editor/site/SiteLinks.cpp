// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/site/SiteLinks.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace corvane::site {

namespace {

// Finds the references in HTML and CSS by one forward scan over the bytes, without building a
// document tree. html() walks the tags and hands each attribute value to attribute(), which sorts
// it into references, anchors or the base address; style elements and style attributes go on to
// css(), which also serves whole style sheets. All of them pass offsets into the same text, so
// that add() can turn each into a line and column, and all collect into one FileLinks that take()
// moves out at the end. Long scans call poll about once per this many bytes.
constexpr qsizetype PollInterval = 256 << 10;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// ASCII letters only, whatever the locale, so bytes of UTF-8 sequences pass through unchanged.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Only the text is lowered, so the word must be given in lower case; a capital in it would never
// match. A word that would run past the end is no match.
bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    if (at + word.size() > text.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (lower(text[at + i]) != word[i])
            return false;
    return true;
}

// A name of the markup against a lower-case word, letter case ignored.
bool same(QByteArrayView name, QByteArrayView word)
{
    return name.size() == word.size() && startsWithNoCase(name, 0, word);
}

QByteArrayView trimmed(QByteArrayView v)
{
    while (!v.isEmpty() && isSpace(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isSpace(v.back()))
        v.chop(1);
    return v;
}

// Zero, surrogates and values past U+10FFFF can't stand for a character here and become U+FFFD, so
// the output stays valid UTF-8.
void appendUtf8(QByteArray &out, uint code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    const char32_t c = char32_t(code);
    out += QString::fromUcs4(&c, 1).toUtf8();
}

// Line and column of offsets met in ascending order, counting each line
// break once.
class LineCounter
{
public:
    explicit LineCounter(QByteArrayView text)
        : m_text(text)
    {
    }
    void at(qsizetype offset, int &line, int &column)
    {
        // An offset before the last one starts over from the top: the result is right, but the
        // text is scanned again.
        if (offset < m_pos) {
            m_pos = 0;
            m_line = 0;
            m_lineStart = 0;
        }
        const char *base = m_text.data();
        while (const void *nl =
                   m_pos < offset ? std::memchr(base + m_pos, '\n', size_t(offset - m_pos)) : nullptr) {
            m_pos = static_cast<const char *>(nl) - base + 1;
            ++m_line;
            m_lineStart = m_pos;
        }
        m_pos = offset;
        line = m_line;
        column = int(qMin<qsizetype>(offset - m_lineStart, INT_MAX));
    }

private:
    QByteArrayView m_text;
    qsizetype m_pos = 0;
    qsizetype m_lineStart = 0;
    int m_line = 0;
};

// Reads one text once. It keeps a view of the text and a reference to the poll function, so both
// must outlive it, and after take() its result is moved from.
class Reader
{
public:
    Reader(QByteArrayView text, const std::function<void()> &poll)
        : m_text(text)
        , m_lines(text)
        , m_poll(poll)
    {
    }

    void html();
    void css(qsizetype from, qsizetype to, bool inAttribute);
    FileLinks take() { return std::move(m_out); }

private:
    void add(QByteArrayView value, const char *attribute, qsizetype offset, bool characterReferences);
    void addAnchor(QByteArrayView value);
    void attribute(QByteArrayView tag, QByteArrayView name, qsizetype from, qsizetype to);
    void srcset(const char *attribute, qsizetype from, qsizetype to);
    qsizetype rawTextEnd(qsizetype from, QByteArrayView tag) const;
    void pollNow(qsizetype at)
    {
        // Measured from the last call, not from the start, so many short tags or tokens don't each
        // cost a call. An empty function is skipped.
        if (m_poll && at - m_polled > PollInterval) {
            m_polled = at;
            m_poll();
        }
    }

    QByteArrayView m_text;
    LineCounter m_lines;
    const std::function<void()> &m_poll;
    qsizetype m_polled = 0;
    FileLinks m_out;
    // Kept apart from the base itself, since a first base with an empty href must still shut out
    // later ones.
    bool m_baseSeen = false;
};

// The value may view a temporary, as css() passes one, so the reference always gets its own copy.
// Blank values are dropped without being counted; those past MaxReferences are only counted, which
// keeps memory bounded on huge files.
void Reader::add(QByteArrayView value, const char *attribute, qsizetype offset, bool characterReferences)
{
    value = trimmed(value);
    if (value.isEmpty())
        return;
    if (qsizetype(m_out.references.size()) >= MaxReferences) {
        ++m_out.referencesLeft;
        return;
    }
    Reference ref;
    ref.value =
        characterReferences && value.contains('&') ? decodeCharacterReferences(value) : value.toByteArray();
    ref.attribute = attribute;
    m_lines.at(offset, ref.line, ref.column);
    m_out.references.push_back(std::move(ref));
}

// Anchors past the bound are dropped without a count. Unlike references they are not trimmed, so
// spaces in an id remain part of it.
void Reader::addAnchor(QByteArrayView value)
{
    if (value.isEmpty() || qsizetype(m_out.anchors.size()) >= MaxAnchors)
        return;
    m_out.anchors.push_back(value.contains('&') ? decodeCharacterReferences(value) : value.toByteArray());
}

// In "a.png 1x, b.png 2x" the address ends at the space, the descriptor 1x runs to the comma, and
// the next round skips comma and space to reach b.png. A comma inside an address, as in a,b.png,
// stays part of it.
void Reader::srcset(const char *attribute, qsizetype from, qsizetype to)
{
    qsizetype i = from;
    while (i < to) {
        while (i < to && (isSpace(m_text[i]) || m_text[i] == ','))
            ++i;
        const qsizetype start = i;
        while (i < to && !isSpace(m_text[i]))
            ++i;
        qsizetype end = i;
        const bool ended = end > start && m_text[end - 1] == ',';
        while (end > start && m_text[end - 1] == ',')
            --end;
        if (end > start)
            add(m_text.sliced(start, end - start), attribute, start, true);
        // A comma right after the address already ended the candidate. Going on to the descriptors
        // would swallow b.png in "a.png, b.png".
        if (ended)
            continue;
        // The descriptors, up to the comma outside parentheses.
        int depth = 0;
        while (i < to && (depth > 0 || m_text[i] != ',')) {
            if (m_text[i] == '(')
                ++depth;
            else if (m_text[i] == ')' && depth > 0)
                --depth;
            ++i;
        }
    }
}

void Reader::attribute(QByteArrayView tag, QByteArrayView name, qsizetype from, qsizetype to)
{
    const QByteArrayView value = m_text.sliced(from, to - from);
    const auto is = [&name](const char *n) { return same(name, n); };
    if (is("id")) {
        addAnchor(value);
    } else if (is("name")) {
        if (same(tag, "a"))
            addAnchor(value);
    } else if (is("href") || is("xlink:href")) {
        // The base is kept aside and not listed as a reference. Only the first base with an href
        // counts.
        if (same(tag, "base")) {
            if (!m_baseSeen)
                m_out.base = decodeCharacterReferences(trimmed(value));
            m_baseSeen = true;
        } else {
            add(value, "href", from, true);
        }
    } else if (is("src")) {
        add(value, "src", from, true);
    } else if (is("srcset") || is("imagesrcset")) {
        srcset(same(tag, "link") ? "imagesrcset" : "srcset", from, to);
    } else if (is("action") && same(tag, "form")) {
        add(value, "action", from, true);
    } else if (is("formaction")) {
        add(value, "formaction", from, true);
    } else if (is("poster")) {
        add(value, "poster", from, true);
    } else if (is("data") && same(tag, "object")) {
        add(value, "data", from, true);
    } else if (is("background")) {
        add(value, "background", from, true);
    } else if (is("style")) {
        // The style text is scanned where it stands, not as a decoded copy, so its offsets still
        // give places in the file.
        css(from, to, true);
    }
}

// Gives the offset of the '<' that opens the matching end tag, or the text's end if there is none.
// The byte after the name is checked, so </scripts> doesn't close a script.
qsizetype Reader::rawTextEnd(qsizetype from, QByteArrayView tag) const
{
    const char *base = m_text.data();
    qsizetype i = from;
    while (i < m_text.size()) {
        const void *lt = std::memchr(base + i, '<', size_t(m_text.size() - i));
        if (!lt)
            return m_text.size();
        i = static_cast<const char *>(lt) - base;
        if (i + 1 < m_text.size() && m_text[i + 1] == '/' && startsWithNoCase(m_text, i + 2, tag)) {
            const qsizetype after = i + 2 + tag.size();
            if (after >= m_text.size() || isSpace(m_text[after]) || m_text[after] == '/' ||
                m_text[after] == '>')
                return i;
        }
        ++i;
    }
    return m_text.size();
}

void Reader::html()
{
    const qsizetype n = m_text.size();
    const char *base = m_text.data();
    qsizetype i = 0;
    while (i < n) {
        pollNow(i);
        const void *lt = std::memchr(base + i, '<', size_t(n - i));
        if (!lt)
            break;
        i = static_cast<const char *>(lt) - base + 1;
        if (i >= n)
            break;
        if (m_text.sliced(i).startsWith("!--")) {
            // Now just past "!--". <!--> and <!---> are complete, empty comments; searching them
            // for "-->" would hide the markup up to the next comment's end. A comment never closed
            // takes the rest of the text.
            i += 3;
            if (i < n && m_text[i] == '>')
                continue;
            if (m_text.sliced(i).startsWith("->")) {
                i += 2;
                continue;
            }
            const qsizetype end = m_text.sliced(i).indexOf("-->");
            i = end < 0 ? n : i + end + 3;
            continue;
        }
        const char first = m_text[i];
        if (first == '!' || first == '?' || first == '/') {
            const void *gt = std::memchr(base + i, '>', size_t(n - i));
            i = gt ? static_cast<const char *>(gt) - base + 1 : n;
            continue;
        }
        // A '<' before anything but a letter is plain text, as in "a < b". Nothing more is
        // skipped, so in "<<a" the second one still opens a tag.
        if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')))
            continue;
        const qsizetype tagStart = i;
        while (i < n && !isSpace(m_text[i]) && m_text[i] != '/' && m_text[i] != '>')
            ++i;
        const QByteArrayView tag = m_text.sliced(tagStart, i - tagStart);
        // The attributes, up to the tag's end.
        while (i < n) {
            while (i < n && (isSpace(m_text[i]) || m_text[i] == '/'))
                ++i;
            if (i >= n || m_text[i] == '>')
                break;
            const qsizetype nameStart = i;
            // The first byte is taken whatever it is, so a stray '=' there becomes part of the
            // name.
            do
                ++i;
            while (i < n && !isSpace(m_text[i]) && m_text[i] != '/' && m_text[i] != '>' && m_text[i] != '=');
            const QByteArrayView name = m_text.sliced(nameStart, i - nameStart);
            while (i < n && isSpace(m_text[i]))
                ++i;
            // An attribute without a value refers to nothing. The scan already stands at the next
            // name or the tag's end.
            if (i >= n || m_text[i] != '=')
                continue;
            ++i;
            while (i < n && isSpace(m_text[i]))
                ++i;
            if (i >= n)
                break;
            qsizetype from = i;
            qsizetype to = i;
            if (m_text[i] == '"' || m_text[i] == '\'') {
                const void *close = std::memchr(base + i + 1, m_text[i], size_t(n - i - 1));
                from = i + 1;
                to = close ? static_cast<const char *>(close) - base : n;
                // With no closing quote the value runs to the text's end and this leaves i at n +
                // 1, so the tests that follow must compare with i < n, not i != n.
                i = to + 1;
            } else {
                // A slash belongs to an unquoted value: <a href=a/b/> refers to a/b/.
                while (i < n && !isSpace(m_text[i]) && m_text[i] != '>')
                    ++i;
                to = i;
            }
            attribute(tag, name, from, to);
        }
        if (i < n)
            ++i; // the '>'
        // The content of these elements is text, not markup, so a tag written inside a script's
        // string must not be read as a link.
        static constexpr const char *RawText[] = {"script", "style",   "textarea", "title",    "xmp",
                                                  "iframe", "noembed", "noframes", "plaintext"};
        for (const char *raw : RawText) {
            if (!same(tag, raw))
                continue;
            const qsizetype end = same(tag, "plaintext") ? n : rawTextEnd(i, raw);
            if (same(tag, "style"))
                css(i, end, false);
            // Stops at the end tag's '<', which the main loop then skips like any other end tag.
            i = end;
            break;
        }
    }
}

// Picks out only comments, strings, @import and url(); the rest passes byte by byte. Comments and
// strings have to be recognized so that a url( inside them isn't taken for a reference.
void Reader::css(qsizetype from, qsizetype to, bool inAttribute)
{
    const auto identChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || (unsigned char)c >= 0x80;
    };
    // A string's end: the closing quote, past escapes; a line break ends an
    // unclosed one.
    const auto stringEnd = [this, to](qsizetype open) {
        const char quote = m_text[open];
        qsizetype j = open + 1;
        while (j < to && m_text[j] != quote && m_text[j] != '\n') {
            if (m_text[j] == '\\')
                ++j;
            ++j;
        }
        // A backslash as the last byte moves j one past the range, hence the bound.
        return qMin(j, to);
    };
    const auto value = [this, inAttribute](qsizetype a, qsizetype b) {
        QByteArray v = cssUnescape(m_text.sliced(a, b - a));
        if (inAttribute) {
            v = decodeCharacterReferences(v);
            // url(&quot;x&quot;) in a style attribute
            const QByteArrayView t = trimmed(v);
            // The quotes can show up only after decoding: &quot;x&quot; becomes "x" with its
            // quotes, three bytes, and then x. The length test keeps a lone quote from counting as
            // both ends.
            if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front())
                v = t.sliced(1, t.size() - 2).toByteArray();
        }
        return v;
    };
    // Set between @import and its address. It tells the string in @import "a.css", which is a
    // reference, from the one in content: "a.css", which is not.
    bool importPending = false;
    qsizetype i = from;
    while (i < to) {
        pollNow(i);
        const char c = m_text[i];
        if (c == '/' && i + 1 < to && m_text[i + 1] == '*') {
            const qsizetype end = m_text.sliced(i + 2, to - i - 2).indexOf("*/");
            i = end < 0 ? to : i + 2 + end + 2;
        } else if (c == '"' || c == '\'') {
            const qsizetype end = stringEnd(i);
            if (importPending)
                add(value(i + 1, end), "@import", i + 1, false);
            importPending = false;
            i = end + 1;
        } else if (c == '@') {
            // "import" fills i + 1 to i + 6, so the byte at i + 7 must not continue the name, or
            // @imports would match. Any other at-rule clears the flag. The text is cut at the
            // range's end so that the match can't reach beyond it.
            importPending = startsWithNoCase(m_text.first(to), i + 1, "import") &&
                            (i + 7 >= to || !identChar(m_text[i + 7]));
            ++i;
            while (i < to && identChar(m_text[i]))
                ++i;
        } else if ((c == 'u' || c == 'U') && startsWithNoCase(m_text.first(to), i, "url(") &&
                   (i == from || !identChar(m_text[i - 1]))) {
            // The byte before was checked too, so myurl( is no match. A quoted address ends at its
            // quote and whatever follows up to the ')' is passed over; an unquoted one runs to the
            // ')', and add() trims its spaces. Without a ')' the range is used up.
            qsizetype j = i + 4;
            while (j < to && isSpace(m_text[j]))
                ++j;
            if (j < to && (m_text[j] == '"' || m_text[j] == '\'')) {
                const qsizetype end = stringEnd(j);
                add(value(j + 1, end), "url()", j + 1, false);
                j = end + 1;
                while (j < to && m_text[j] != ')')
                    ++j;
            } else {
                const qsizetype start = j;
                while (j < to && m_text[j] != ')')
                    ++j;
                add(value(start, j), "url()", start, false);
            }
            importPending = false;
            i = j + 1;
        } else {
            if (c == ';' || c == '{' || c == '}')
                importPending = false;
            ++i;
        }
    }
}

} // namespace

// Decodes the six names tested below and numeric references, each only with its semicolon.
// Anything else, such as &eacute; or the & in ?a=1&b=2, stays as written.
QByteArray decodeCharacterReferences(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '&') {
            out += c;
            ++i;
            continue;
        }
        const qsizetype semi = text.sliced(i).indexOf(';');
        // A body has 1 to 11 bytes: for &amp; the semicolon is at 4 and the body is the 3 bytes
        // between. An empty body, a distant semicolon or none leaves it empty, which matches no
        // case.
        const QByteArrayView body = semi > 1 && semi <= 12 ? text.sliced(i + 1, semi - 1) : QByteArrayView();
        bool done = true;
        if (body == "amp")
            out += '&';
        else if (body == "lt")
            out += '<';
        else if (body == "gt")
            out += '>';
        else if (body == "quot")
            out += '"';
        else if (body == "apos")
            out += '\'';
        else if (body == "nbsp")
            out += "\xC2\xA0";
        else if (body.size() > 1 && body.front() == '#') {
            bool ok = false;
            const bool hex = body[1] == 'x' || body[1] == 'X';
            // &#x41; is read as 41 in base 16, 65, and gives A. Digits that don't parse or
            // overflow leave ok false, and the text is kept.
            const uint code = body.sliced(hex ? 2 : 1).toByteArray().toUInt(&ok, hex ? 16 : 10);
            if (ok)
                appendUtf8(out, code);
            done = ok;
        } else {
            done = false;
        }
        if (done) {
            i += semi + 1;
        } else {
            // Only the '&' is copied, since a real reference may start within the failed one:
            // "&x&amp;" gives "&x&".
            out += c;
            ++i;
        }
    }
    return out;
}

QByteArray cssUnescape(QByteArrayView text)
{
    if (!text.contains('\\'))
        return text.toByteArray();
    QByteArray out;
    qsizetype i = 0;
    const auto hexDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    while (i < text.size()) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i++];
            continue;
        }
        ++i;
        qsizetype j = i;
        // At most six hex digits, then one space that ends the number and is dropped. So "\20 a"
        // gives a space and an a, whereas "\20a" is the single character U+020A.
        while (j < text.size() && j - i < 6 && hexDigit(text[j]))
            ++j;
        if (j > i) {
            appendUtf8(out, text.sliced(i, j - i).toByteArray().toUInt(nullptr, 16));
            if (j < text.size() && isSpace(text[j]))
                ++j;
            i = j;
        } else if (text[i] == '\n') {
            ++i; // a line continued
        } else {
            out += text[i++];
        }
    }
    return out;
}

FileLinks readHtml(QByteArrayView text, const std::function<void()> &poll)
{
    Reader reader(text, poll);
    reader.html();
    FileLinks links = reader.take();
    // Sorted by bytes, so letter case counts and a binary search can find an anchor; duplicates
    // stay. The references keep the order of the text.
    std::sort(links.anchors.begin(), links.anchors.end());
    return links;
}

FileLinks readCss(QByteArrayView text, const std::function<void()> &poll)
{
    Reader reader(text, poll);
    reader.css(0, text.size(), false);
    // No sorting here, since css() adds references only and never an anchor.
    return reader.take();
}

} // namespace corvane::site
