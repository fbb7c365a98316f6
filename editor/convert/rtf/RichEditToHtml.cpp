// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/convert/rtf/RichEditToHtml.h"

#include "common/TextLines.h"
#include "editor/convert/rtf/RtfCodePage.h"

#include <array>

namespace corvane {

namespace {

// Turns a parsed rich text document into the lines of an HTML page in Windows-1252.
// ConvertToHtmlstringList walks the lines and their runs, asks FontOpenTags and ParagraphOpenTags
// for markup where attributes change, and sends characters through TStrToHtml unless they are
// ASCII that the table leaves alone. Both tag methods also store the matching closing tags in a
// member, so a caller has to write the old closing tags before asking for new ones. ConvertToHtml
// passes the finished lines on to be written to a file.
struct CharEntry
{
    // Also used as the index into charLookup(), so it has to stay within 0 to 255.
    int code;
    const char *text;
};

// Searched from the first entry: the named entries win over the numeric ones
// that follow them for the same character.
constexpr CharEntry kCharTable[] = {
    {34, "&quot;"},    {60, "&lt;"},      {62, "&gt;"},      {94, "&#136;"},    {126, "&#152;"},
    {224, "&agrave;"}, {231, "&ccedil;"}, {232, "&egrave;"}, {233, "&eacute;"}, {234, "&ecirc;"},
    {235, "&euml;"},   {249, "&ugrave;"}, {163, "&#163;"},   {167, "&#167;"},   {176, "&#176;"},
    {178, "&#178;"},   {179, "&#179;"},   {181, "&#181;"},   {183, "&#183;"},   {188, "&#188;"},
    {189, "&#189;"},   {191, "&#191;"},   {192, "&#192;"},   {193, "&#193;"},   {194, "&#194;"},
    {195, "&#195;"},   {196, "&#196;"},   {197, "&#197;"},   {198, "&#198;"},   {199, "&#199;"},
    {200, "&#200;"},   {201, "&#201;"},   {202, "&#202;"},   {203, "&#203;"},   {204, "&#204;"},
    {205, "&#205;"},   {206, "&#206;"},   {207, "&#207;"},   {209, "&#209;"},   {210, "&#210;"},
    {211, "&#211;"},   {212, "&#212;"},   {213, "&#213;"},   {214, "&#214;"},   {217, "&#217;"},
    {218, "&#218;"},   {219, "&#219;"},   {220, "&#220;"},   {221, "&#221;"},   {223, "&#223;"},
    {224, "&#224;"},   {225, "&#225;"},   {226, "&#226;"},   {227, "&#227;"},   {228, "&#228;"},
    {229, "&#229;"},   {230, "&#230;"},   {231, "&#231;"},   {232, "&#232;"},   {233, "&#233;"},
    {234, "&#234;"},   {235, "&#235;"},   {236, "&#236;"},   {237, "&#237;"},   {238, "&#238;"},
    {239, "&#239;"},   {241, "&#241;"},   {242, "&#242;"},   {243, "&#243;"},   {244, "&#244;"},
    {245, "&#245;"},   {246, "&#246;"},   {247, "&#247;"},   {249, "&#249;"},   {250, "&#250;"},
    {251, "&#251;"},   {252, "&#252;"},   {253, "&#253;"},   {255, "&#255;"},
};
// This count has to change along with the table, or the build stops here.
static_assert(std::size(kCharTable) == 79);

// The table's first entry per code, looked up directly.
const std::array<const char *, 256> &charLookup()
{
    // Built once, on the first call, and reused by later calls.
    static const std::array<const char *, 256> lookup = [] {
        std::array<const char *, 256> l{};
        for (const CharEntry &e : kCharTable) {
            // The null test keeps the first entry: 224 stays "&agrave;" although "&#224;" comes
            // later. Codes without an entry stay null, which callers read as "no replacement".
            if (!l[e.code])
                l[e.code] = e.text;
        }
        return l;
    }();
    return lookup;
}

// Writes a font name inside the double-quoted FACE attribute. Apart from the quote, a character
// with a Windows-1252 code goes out as that byte without consulting the table, so U+00E9 is a raw
// byte here, not "&eacute;".
void appendFaceName(QByteArray &out, const QString &name, const TStrToHtml &chars)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        // A surrogate pair is joined into one code point and the loop steps over its second half;
        // a lone half is passed on as it is.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), name[++i].unicode());
        const int code = unicodeToCp1252(c);
        if (c == u'"')
            out += "&quot;"; // a quote would end the attribute
        else if (code >= 0)
            out += char(code);
        else
            chars.appendCharToHtml(out, c);
    }
}

} // namespace

void TRgbToHtml::setRgbColor(RtfColor color)
{
    // Kept as given, so RgbColor() still returns the automatic flag while HtmlColor() shows black.
    m_rgb = color;
    // The automatic text colour stands for the system's window text: black.
    const RtfColor rgb = (color & kAutomaticColor) ? 0 : color;
    // The mask keeps the 24 colour bits and the padding restores leading zeros: 0x0000FF gives
    // "ff", then "FF", then "0000FF".
    m_html = QByteArray::number(rgb & 0xFFFFFF, 16).toUpper().rightJustified(6, '0');
}

void TStrToHtml::appendCharToHtml(QByteArray &out, char32_t ch) const
{
    // Three outcomes: U+4E2D has no Windows-1252 code and becomes "&#20013;", "<" has a table
    // entry and becomes "&lt;", and "A" has neither problem nor entry and is written as its own
    // byte.
    const int code = unicodeToCp1252(ch);
    if (code < 0) {
        out += "&#";
        out += QByteArray::number(uint(ch));
        out += ';';
    } else if (const char *text = charLookup()[code]) {
        out += text;
    } else {
        out += char(code);
    }
}

QByteArray TStrToHtml::CharToHtml(char32_t ch) const
{
    QByteArray out;
    appendCharToHtml(out, ch);
    return out;
}

TRichEditToHtml::TRichEditToHtml(QObject *parent)
    : QObject(parent)
{
}

// Returns the opening tags and replaces FontCloseTags with the tags that close them.
// ColorConverter is left holding this font's colour.
QByteArray TRichEditToHtml::FontOpenTags(const CharAttributes &font)
{
    QByteArray close = "</FONT>";
    ColorConverter.setRgbColor(font.color);
    // The remainder by 8, not the quotient: 12 points is SIZE=6.
    const int htmlSize = font.size % 8 + 2;
    QByteArray open =
        "<FONT COLOR=#" + ColorConverter.HtmlColor() + " SIZE=" + QByteArray::number(htmlSize) + " FACE=\"";
    appendFaceName(open, font.name, CharConverter);
    open += "\">";
    if (font.style & fsBold) {
        open += "<B>";
        close.prepend("</B>");
    }
    if (font.style & fsItalic) {
        open += "<I>";
        close.prepend("</I>");
    }
    if (font.style & fsStrikeOut) {
        open += "<STRIKE>";
        close.prepend("</STRIKE>");
    }
    if (font.style & fsUnderline) {
        open += "<U>";
        close.prepend("</U>");
    }
    FontCloseTags = close;
    return open;
}

// Works like FontOpenTags: the result opens the paragraph and ParagraphCloseTags is replaced with
// what closes it.
QByteArray TRichEditToHtml::ParagraphOpenTags(ParagraphAttributes paragraph)
{
    QByteArray close = "</P>";
    QByteArray open;
    switch (paragraph.alignment) {
    case Alignment::Left:
        open = "<P ALIGN=\"LEFT\">";
        break;
    case Alignment::Right:
        open = "<P ALIGN=\"RIGHT\">";
        break;
    case Alignment::Center:
        open = "<P ALIGN=\"CENTER\">";
        break;
    case Alignment::Justify:
        open = "<P ALIGN=\"JUSTIFY\">";
        break;
    }
    // Numbered lists are list items too.
    if (paragraph.numbering != Numbering::None) {
        // The P sits inside the LI, so LI is put in front here and its closing tag comes last.
        open.prepend("<LI>");
        close += "</LI>";
    }
    ParagraphCloseTags = close;
    return open;
}

bool TRichEditToHtml::FontsDiffer(const CharAttributes &a, const CharAttributes &b)
{
    // Compares values rather than table indexes, so a run whose attributes equal the document's
    // defaults opens no new tag.
    return a.color != b.color || a.style != b.style || a.name != b.name || a.size != b.size;
}

bool TRichEditToHtml::ParagraphsDiffer(ParagraphAttributes a, ParagraphAttributes b)
{
    return paragraphState(a) != paragraphState(b);
}

quint16 TRichEditToHtml::paragraphState(ParagraphAttributes paragraph)
{
    // Centred and numbered gives 2 | (2 << 8) = 0x0202. The two bytes cannot overlap, so equal
    // results mean equal attributes.
    return quint16(quint8(paragraph.alignment)) | quint16(quint8(paragraph.numbering) << 8);
}

// Relies on the runs covering each line's text exactly, because characters are read by position
// without a bounds check.
QList<QByteArray> TRichEditToHtml::ConvertToHtmlstringList(const RtfDocument &document)
{
    QList<QByteArray> out;
    // Nine entries surround the lines: three at the top, the default font, and five at the end.
    out.reserve(document.lines.size() + 10);
    out << "<HTML>"
        << "<TITLE></TITLE>"
        << "<BODY>";
    // Closing tags left by an earlier conversion would otherwise end up in this page.
    ParagraphCloseTags.clear();

    // The default font stays open around the whole body.
    out << FontOpenTags(document.defaults);
    // Set aside for the end of the page. With the member cleared below, the first font change
    // opens inside the default font instead of closing it.
    const QByteArray defaultClose = FontCloseTags;
    const CharAttributes *current = &document.defaults;
    FontCloseTags.clear();

    // ASCII that the table leaves alone is copied as it is.
    const auto &lookup = charLookup();
    // Starts as left aligned and not numbered, so leading lines of that kind get no P tag.
    ParagraphAttributes previous;
    for (const RtfLine &line : document.lines) {
        QByteArray text = "<BR>";
        text.reserve(line.text.size() + 16);
        previous.numbering = Numbering::None; // every bulleted line opens its own item
        const char16_t *chars = reinterpret_cast<const char16_t *>(line.text.constData());
        qsizetype pos = 0;
        for (const TextRun &run : line.runs) {
            const CharAttributes &font = document.attributes.at(run.attributes);
            if (FontsDiffer(font, *current)) {
                // Has to come before FontOpenTags, which replaces these closing tags.
                text += FontCloseTags;
                current = &font;
                text += FontOpenTags(font);
            }
            // Tested inside the run loop, so a line without runs writes only its "<BR>" and leaves
            // the open paragraph as it was.
            if (ParagraphsDiffer(line.paragraph, previous)) {
                text += ParagraphCloseTags;
                previous = line.paragraph;
                text += ParagraphOpenTags(line.paragraph);
            }
            const qsizetype end = pos + run.length;
            for (; pos < end; ++pos) {
                char32_t c = chars[pos];
                if (c < 0x80 && !lookup[c]) {
                    text += char(c);
                    continue;
                }
                // Halves are joined only when both lie in this run; the increment then consumes
                // the second one.
                if (QChar::isHighSurrogate(c) && pos + 1 < end && QChar::isLowSurrogate(chars[pos + 1]))
                    c = QChar::surrogateToUcs4(char16_t(c), chars[++pos]);
                CharConverter.appendCharToHtml(text, c);
            }
        }
        out << text;
        // The document has to stay unchanged while the callback runs: the loop is still walking it
        // and current points into it.
        if (lineWritten)
            lineWritten();
    }
    // The first two are empty lines when no font or paragraph change occurred.
    out << FontCloseTags << ParagraphCloseTags << defaultClose << "</BODY>"
        << "</HTML>";
    return out;
}

void TRichEditToHtml::ConvertToHtml(const RtfDocument &document, const QString &fileName)
{
    // The page is complete in memory before the file is written, so lineWritten has already run
    // for each line.
    writeTextLines(fileName, ConvertToHtmlstringList(document));
}

} // namespace corvane
