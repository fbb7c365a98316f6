// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/complete/CompletionContext.h"

#include "editor/base/SciCalls.h"

#include <Qsci/qscilexerhtml.h>

#include <QByteArrayView>

namespace corvane::complete {

namespace {

using Sci = QsciScintillaBase;
using Html = QsciLexerHTML;               // its styles are Scintilla's SCE_H_*
constexpr long BlockLookBack = 64 * 1024; // a style sheet or declaration further back is not looked for
constexpr long TagLookBack = 4 * 1024;

bool isAsciiAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The HTML highlighter's styles of markup and text (not of comments, scripts,
// PHP, CDATA or SGML).
bool isMarkupStyle(int style)
{
    switch (style) {
    case Html::Default:
    case Html::Tag:
    case Html::UnknownTag:
    case Html::Attribute:
    case Html::UnknownAttribute:
    case Html::HTMLNumber:
    case Html::HTMLDoubleQuotedString:
    case Html::HTMLSingleQuotedString:
    case Html::OtherInTag:
    case Html::Entity:
    case Html::XMLTagEnd:
    case Html::HTMLValue:
        return true;
    default:
        return false;
    }
}

bool isStringStyle(int style)
{
    return style == Html::HTMLDoubleQuotedString || style == Html::HTMLSingleQuotedString;
}

// Where a tag's text may stand: in text, or right after another tag.
bool isTextStyle(int style)
{
    return style == Html::Default || style == Html::Tag || style == Html::UnknownTag ||
           style == Html::XMLTagEnd || style == Html::Entity;
}

class Reader
{
public:
    Reader(QsciScintilla *editor, long from, long to)
        : m_editor(editor)
        , m_from(from)
        , m_text(sciPointer(editor, Sci::SCI_GETRANGEPOINTER, from, to - from), to - from)
    {
    }
    long from() const { return m_from; }
    long to() const { return m_from + m_text.size(); }
    char at(long pos) const { return pos >= m_from && pos < to() ? m_text[pos - m_from] : '\0'; }
    int style(long pos) const { return pos >= 0 ? int(sci(m_editor, Sci::SCI_GETSTYLEAT, pos)) : -1; }
    QByteArrayView text(long a, long b) const { return m_text.sliced(a - m_from, b - a); }

private:
    QsciScintilla *m_editor;
    long m_from;
    QByteArrayView m_text;
};

long nameStart(const Reader &r, long caret)
{
    long ws = caret;
    while (ws > r.from() && isNameChar(r.at(ws - 1)))
        --ws;
    return ws;
}

bool isName(QByteArrayView name)
{
    if (name.isEmpty() || !(isAsciiAlpha(name.front()) || name.front() == '-'))
        return false;
    for (char c : name)
        if (!isNameChar(c))
            return false;
    return true;
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text;
}

// A declaration in a style sheet whose text runs from blockStart to caret.
// inDeclarations: the block is a style attribute's, all declarations.
CompletionContext cssContext(const Reader &r, long blockStart, long caret, bool inDeclarations)
{
    CompletionContext none;
    const QByteArrayView text = r.text(blockStart, caret);
    const qsizetype open = text.lastIndexOf("/*");
    if (open >= 0 && text.indexOf("*/", open + 2) < 0)
        return none; // in a comment
    long ws = caret;
    while (ws > blockStart && (isNameChar(r.at(ws - 1)) && r.at(ws - 1) != ':'))
        --ws;
    const QByteArrayView before = r.text(blockStart, ws);
    qsizetype lastOpen = before.lastIndexOf('{');
    qsizetype lastClose = before.lastIndexOf('}');
    qsizetype declStart = std::max({lastOpen, lastClose, before.lastIndexOf(';')});
    if (!inDeclarations && lastOpen <= lastClose)
        return none; // a selector or an at-rule's head
    const QByteArrayView decl = before.sliced(declStart + 1);
    const qsizetype colon = decl.indexOf(':');
    CompletionContext context;
    context.wordStart = ws;
    if (colon < 0) {
        if (!trimmed(decl).isEmpty())
            return none;
        context.kind = ListKind::CssProperty;
        return context;
    }
    const QByteArrayView property = trimmed(decl.first(colon));
    if (!isName(property) || decl.sliced(colon + 1).contains('('))
        return none;
    context.kind = ListKind::CssValue;
    context.property = property.toByteArray().toLower();
    return context;
}

// The start of the style sheet of a <style> element the caret is in, or -1.
long styleSheetStart(const Reader &r, long caret)
{
    const QByteArrayView text = r.text(r.from(), caret);
    const qsizetype lt = text.lastIndexOf('<');
    if (lt < 0)
        return -1;
    const QByteArrayView tag = text.sliced(lt);
    if (tag.size() < 7 || !tag.sliced(1, 5).toByteArray().toLower().startsWith("style") ||
        !(isSpace(tag[6]) || tag[6] == '>'))
        return -1;
    const qsizetype gt = tag.indexOf('>');
    if (gt < 0 || !isMarkupStyle(r.style(r.from() + lt)))
        return -1;
    return r.from() + lt + gt + 1;
}

// The element of the start tag the place before pos is in, or empty. Skips
// quoted values; stops at a '>' outside them.
QByteArray enclosingStartTag(const Reader &r, long pos)
{
    const long limit = std::max(r.from(), pos - TagLookBack);
    for (long i = pos - 1; i >= limit; --i) {
        const char c = r.at(i);
        if (c != '<' && c != '>')
            continue;
        const int style = r.style(i);
        if (isStringStyle(style))
            continue;
        if (c == '>' || !isMarkupStyle(style))
            return {};
        long end = i + 1;
        while (end < pos && isNameChar(r.at(end)))
            ++end;
        const QByteArrayView name = r.text(i + 1, end);
        return isName(name) ? name.toByteArray().toLower() : QByteArray();
    }
    return {};
}

// The quoted value of an attribute the place before caret is in.
struct QuotedValue
{
    long quote = -1; // where its opening quote stands
    QByteArray attribute;
    QByteArray element;
};

QuotedValue quotedValue(const Reader &r, long caret)
{
    long quote = caret - 1;
    const long limit = std::max(r.from(), caret - TagLookBack);
    while (quote > limit && isStringStyle(r.style(quote - 1)) && r.at(quote) != '"' && r.at(quote) != '\'')
        --quote;
    if (r.at(quote) != '"' && r.at(quote) != '\'')
        return {};
    long i = quote;
    while (i > limit && isSpace(r.at(i - 1)))
        --i;
    if (r.at(i - 1) != '=')
        return {};
    --i;
    while (i > limit && isSpace(r.at(i - 1)))
        --i;
    const long nameEnd = i;
    while (i > limit && isNameChar(r.at(i - 1)))
        --i;
    QuotedValue value{quote, r.text(i, nameEnd).toByteArray().toLower(), enclosingStartTag(r, i)};
    if (!isName(value.attribute) || value.element.isEmpty())
        return {};
    return value;
}

CompletionContext attributeValueContext(const Reader &r, long caret)
{
    const QuotedValue value = quotedValue(r, caret);
    if (value.quote < 0)
        return {};
    if (value.attribute == "style")
        return cssContext(r, value.quote + 1, caret, true);
    for (long p = value.quote + 1; p < caret; ++p)
        if (!isNameChar(r.at(p)))
            return {};
    CompletionContext context;
    context.kind = ListKind::AttributeValue;
    context.wordStart = value.quote + 1;
    context.element = value.element;
    context.attribute = value.attribute;
    return context;
}

// The highlighter colours as the view is drawn; what was just typed is not yet.
void colourUpTo(QsciScintilla *editor, long caret)
{
    const long styled = sci(editor, Sci::SCI_GETENDSTYLED);
    if (styled < caret)
        sci(editor, Sci::SCI_COLOURISE,
            sci(editor, Sci::SCI_POSITIONFROMLINE, sci(editor, Sci::SCI_LINEFROMPOSITION, styled)), caret);
}

CompletionContext htmlContext(QsciScintilla *editor, long caret)
{
    const Reader r(editor, std::max(0L, caret - BlockLookBack), caret);
    const long sheet = styleSheetStart(r, caret);
    if (sheet >= 0)
        return cssContext(r, sheet, caret, false);
    CompletionContext context;
    const long ws = nameStart(r, caret);
    const char before = r.at(ws - 1);
    context.wordStart = ws;
    // What was just typed is not coloured yet; everything before it is once
    // the view has been drawn. Colouring here would make the next drawing
    // cost more, so only text left uncoloured (a paste, keys faster than the
    // drawing) is coloured, and up to the new text only.
    const long typed = std::min(ws, caret - 1);
    colourUpTo(editor, typed);
    const int style = r.style(typed - 1);
    if (typed > 0 && !isMarkupStyle(style) && r.at(typed - 1) != '>')
        return {};
    if (before == '&' && ws > r.from()) {
        context.kind = ListKind::Entity;
        return context;
    }
    if (before == '<' && (ws == caret || isAsciiAlpha(r.at(ws))) &&
        (ws - 1 == 0 || isTextStyle(r.style(ws - 2)))) {
        context.kind = ListKind::Element;
        return context;
    }
    const bool openingQuote = (r.at(typed) == '"' || r.at(typed) == '\'') && ws == caret;
    if (isStringStyle(style) || openingQuote)
        return attributeValueContext(r, caret);
    if (!isSpace(before))
        return {};
    context.element = enclosingStartTag(r, ws);
    if (!context.element.isEmpty())
        context.kind = ListKind::Attribute;
    return context;
}

} // namespace

bool isNameChar(char c)
{
    return isAsciiAlpha(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

CompletionContext completionContext(QsciScintilla *editor, long caret)
{
    switch (sci(editor, Sci::SCI_GETLEXER)) {
    case Sci::SCLEX_HTML:
        return htmlContext(editor, caret);
    case Sci::SCLEX_CSS: {
        const Reader r(editor, std::max(0L, caret - BlockLookBack), caret);
        return cssContext(r, r.from(), caret, false);
    }
    default:
        return {};
    }
}

Region regionAt(QsciScintilla *editor, long caret)
{
    switch (sci(editor, Sci::SCI_GETLEXER)) {
    case Sci::SCLEX_CSS:
        return Region::StyleSheet;
    case Sci::SCLEX_HTML:
        break;
    default:
        return Region::None;
    }
    colourUpTo(editor, caret);
    const Reader r(editor, std::max(0L, caret - BlockLookBack), caret);
    if (styleSheetStart(r, caret) >= 0)
        return Region::StyleSheet;
    const int style = caret > 0 ? r.style(caret - 1) : Html::Default;
    if (isStringStyle(style))
        return quotedValue(r, caret).attribute == "style" ? Region::StyleSheet : Region::None;
    if (!isMarkupStyle(style) || !enclosingStartTag(r, caret).isEmpty())
        return Region::None;
    return Region::Markup;
}

} // namespace corvane::complete
