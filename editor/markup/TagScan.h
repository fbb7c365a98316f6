// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>
#include <utility>

class QsciScintilla;

namespace corvane::markup {

// The editor's bytes read in place, on both sides of the gap, so reading
// never moves text. Valid until the next change of the editor's text.
class TextReader
{
public:
    explicit TextReader(const QsciScintilla *editor);

    long length() const { return m_length; }
    char at(long pos) const
    {
        if (pos < 0 || pos >= m_length)
            return 0;
        return pos < m_gap ? m_before[pos] : m_after[pos - m_gap];
    }
    QByteArray bytes(long from, long to) const;
    // The highlighter's style there, colouring up to it first when needed.
    int styleAt(long pos) const;
    // Whether the highlighter took the '<' there for a tag's start (not in a
    // comment, script, PHP or an attribute value).
    bool isTagStart(long pos) const;
    // The first pos >= from where needle starts (ASCII letters of either
    // case), or -1.
    long findNoCase(QByteArrayView needle, long from) const;
    long find(char c, long from) const;
    long findBack(char c, long before, long stop) const;

    const QsciScintilla *editor() const { return m_editor; }

private:
    const QsciScintilla *m_editor;
    long m_length = 0;
    long m_gap = 0;
    const char *m_before = nullptr;
    const char *m_after = nullptr;
};

struct Tag
{
    long start = -1; // its '<'
    long end = -1;   // after its '>'
    long nameStart = -1;
    long nameEnd = -1;
    bool closing = false;     // </name>
    bool selfClosing = false; // <name/>
    QByteArray name;          // lower case

    bool valid() const { return start >= 0; }
    bool operator==(const Tag &other) const { return start == other.start && end == other.end; }
};

bool isNameChar(char c);

// The tag whose '<' is at lt, or an invalid one when none starts there.
Tag parseTag(const TextReader &text, long lt);
// The real tag (by the highlighter) starting last before `before`, and not
// before stop.
Tag previousTag(const TextReader &text, long before, long stop = 0);
// The tag the caret at pos stands in or touches (pos from its '<' to just
// after its '>'); a tag longer than 4 KB before pos is not looked for.
Tag tagAt(const TextReader &text, long pos);

// How far what runs by itself at a key or a caret move (the marks, the
// rename, closing tags) looks for a tag, so a key in a long page costs what
// it does in a short one; the commands look through the whole text.
inline constexpr long KeyReach = 1024 * 1024;
inline constexpr long WholeText = -1;

// The other tag of an element: the end tag of a start tag and the other way
// round, reading omitted end tags (<p>, <li>, cells) and void elements as
// browsers do; nothing when the element has no such tag within reach bytes.
std::optional<Tag> matchingTag(const TextReader &text, const Tag &tag, long reach = WholeText);
// The start tag of the innermost element open at pos, within reach bytes.
std::optional<Tag> enclosingStartTag(const TextReader &text, long pos, long reach = WholeText);

// Whether pos lies in the text of a raw-text element (style, textarea,
// title) after the highlighter's real tag before it.
bool inRawText(const TextReader &text, long pos);

// The value of a tag's attribute (inside its quotes), as [first, second).
std::optional<std::pair<long, long>> attributeValue(const TextReader &text, const Tag &tag,
                                                    QByteArrayView name);

// Style sheets in a page: the text of a <style> element or of a style
// attribute's value.
struct StyleText
{
    long start = 0;
    long end = 0;
    bool declarations = false; // a style attribute's
};
// Those that reach into [from, to). A sheet is read from its start, or from
// a rule's end shortly before `from` when it is long.
QList<StyleText> styleTexts(const TextReader &text, long from, long to);

// The highlighter is the HTML one.
bool isHtmlEditor(const QsciScintilla *editor);

} // namespace corvane::markup
