// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/PageMarks.h"

#include <algorithm>
#include <cstring>

namespace corvane {

namespace {

// Scans HTML source once, tag by tag, and produces a copy with numbered start tags along with
// tables that lead from an offset back to an element. The constructor does all the parsing,
// keeping a stack of open elements and recording the innermost one after each tag. The lookups
// then only search those sorted tables, so the tables must keep source order. Offsets refer to the
// unmarked source, not to the marked copy.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The word must be given in lower case, since only the name is folded.
bool same(QByteArrayView name, const char *word)
{
    const qsizetype n = qsizetype(std::strlen(word));
    if (name.size() != n)
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (lower(name[i]) != word[i])
            return false;
    return true;
}

bool sameNames(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// These elements have no content or end tag, so they must not stay on the stack of open elements.
bool isVoid(QByteArrayView name)
{
    for (const char *v : {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param",
                          "source", "track", "wbr"})
        if (same(name, v))
            return true;
    return false;
}

bool isRawText(QByteArrayView name)
{
    for (const char *v : {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"})
        if (same(name, v))
            return true;
    return false;
}

// The "<" of "</name" at or after from, the name's letter case ignored.
qsizetype endTagOf(QByteArrayView text, qsizetype from, QByteArrayView name)
{
    while (from < text.size()) {
        const qsizetype lt = text.indexOf("</", from);
        if (lt < 0)
            return text.size();
        // The name must end here too: for "script", "</scripts>" is passed over and the search
        // goes on. With no end tag the rest of the text counts as content.
        const qsizetype after = lt + 2 + name.size();
        if (after <= text.size() && sameNames(text.sliced(lt + 2, name.size()), name) &&
            (after == text.size() || isSpace(text[after]) || text[after] == '>' || text[after] == '/'))
            return lt;
        from = lt + 2;
    }
    return text.size();
}

} // namespace

PageMarks::PageMarks(QByteArrayView text, qsizetype textStart)
{
    m_lineStarts.push_back(textStart);
    for (qsizetype at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1))
        m_lineStarts.push_back(at + 1);
    struct Open
    {
        QByteArrayView name;
        int element;
    };
    std::vector<Open> open;
    const auto innermost = [&open] { return open.empty() ? -1 : open.back().element; };
    const qsizetype n = text.size();
    m_marked.reserve(n + n / 16);
    // Source before this offset is already in m_marked; the rest is appended in pieces as marks
    // are inserted.
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = text.indexOf('<', i);
        if (lt < 0 || lt + 1 >= n)
            break;
        i = lt + 1;
        const char first = text[i];
        if (text.sliced(i).startsWith("!--")) {
            const qsizetype end = text.indexOf("-->", i + 2);
            i = end < 0 ? n : end + 3;
            continue;
        }
        if (first == '!' || first == '?') {
            const qsizetype gt = text.indexOf('>', i);
            i = gt < 0 ? n : gt + 1;
            continue;
        }
        const bool closing = first == '/';
        const qsizetype nameStart = closing ? i + 1 : i;
        qsizetype j = nameStart;
        // A "<" with no letter after it, as in "a < b", is text; i is already past it, so the scan
        // goes on from there.
        if (j >= n || !((text[j] >= 'a' && text[j] <= 'z') || (text[j] >= 'A' && text[j] <= 'Z')))
            continue;
        while (j < n && !isSpace(text[j]) && text[j] != '/' && text[j] != '>')
            ++j;
        const QByteArrayView name = text.sliced(nameStart, j - nameStart);
        // The tag's end, past quoted values.
        qsizetype k = j;
        char quote = 0;
        // A ">" inside quotes does not end the tag, as in title="x>y". A quote opens a value only
        // after "=" or a space, so the apostrophe in title=it's does not.
        while (k < n && (quote || text[k] != '>')) {
            if (quote && text[k] == quote)
                quote = 0;
            else if (!quote && (text[k] == '"' || text[k] == '\'') && k > 0 &&
                     (text[k - 1] == '=' || isSpace(text[k - 1])))
                quote = text[k];
            ++k;
        }
        const qsizetype tagEnd = k < n ? k + 1 : n;
        if (closing) {
            // Up to the innermost open element of that name, if any.
            for (size_t o = open.size(); o-- > 0;) {
                if (sameNames(open[o].name, name)) {
                    // Drops the unclosed elements inside it as well: with div and p open, "</div>"
                    // removes both. An end tag that matches nothing leaves the stack alone.
                    open.resize(o);
                    break;
                }
            }
            m_steps.push_back({lt, innermost()});
            i = tagEnd;
            continue;
        }
        const int element = int(m_starts.size());
        if (element < MaxMarks) {
            // The mark goes right after the name: "<p class=..." becomes "<p data-corvane-src="0"
            // class=...".
            m_marked.append(text.sliced(copied, j - copied));
            m_marked.append(" ");
            m_marked.append(MarkAttribute);
            m_marked.append("=\"");
            m_marked.append(QByteArray::number(element));
            m_marked.append("\"");
            copied = j;
        }
        m_starts.push_back(lt);
        m_tagEnds.push_back(tagEnd);
        const bool selfClosed = tagEnd >= 2 && text[tagEnd - 2] == '/';
        if (!isVoid(name) && !selfClosed)
            open.push_back({name, element});
        // For a void element this is its parent: after the br in "<p><br>" the innermost is still
        // p.
        m_steps.push_back({lt, innermost()});
        i = tagEnd;
        if (isRawText(name)) {
            // Jumps to the end tag, not past it, so the next round handles it as usual and closes
            // the element.
            i = endTagOf(text, i, name);
        }
    }
    m_marked.append(text.sliced(copied));
    // Over the limit the copy is plain and the element tables are empty, so elementAt gives -1
    // everywhere. Line starts stay, and places can still be converted.
    if (count() > MaxMarks) {
        m_marked = text.toByteArray();
        m_starts.clear();
        m_tagEnds.clear();
        m_steps.clear();
    }
}

qsizetype PageMarks::offsetOf(int line, qsizetype column) const
{
    if (line < 0 || m_lineStarts.empty())
        return 0;
    const size_t at = std::min(size_t(line), m_lineStarts.size() - 1);
    return m_lineStarts[at] + column;
}

void PageMarks::placeOf(qsizetype offset, int &line, qsizetype &column) const
{
    const auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    line = next == m_lineStarts.begin() ? 0 : int(next - m_lineStarts.begin() - 1);
    column = m_lineStarts.empty() ? offset : std::max<qsizetype>(0, offset - m_lineStarts[size_t(line)]);
}

int PageMarks::elementAt(qsizetype offset) const
{
    // The last tag starting at or before offset.
    auto step = std::upper_bound(m_steps.begin(), m_steps.end(), offset,
                                 [](qsizetype at, const Step &s) { return at < s.at; });
    if (step == m_steps.begin())
        return -1;
    --step;
    // Inside a start tag: that element, void or not.
    const auto tag = std::lower_bound(m_starts.begin(), m_starts.end(), step->at);
    // Steps include end tags, so only a match in m_starts shows that this one is a start tag; its
    // index is the element's number.
    if (tag != m_starts.end() && *tag == step->at) {
        const size_t n = size_t(tag - m_starts.begin());
        if (offset < m_tagEnds[n])
            return int(n);
    }
    // In "<p>a<br>b</p>", offset 5 lies in the br tag and gives 1, offset 8 is past it and gives
    // 0, and offset 9, on "</p>", gives -1.
    return step->openAfter;
}

} // namespace corvane
