// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/markup/PageCss.h"

#include "editor/base/ColourScheme.h"
#include "editor/base/SciCalls.h"
#include "editor/markup/CssScan.h"
#include "editor/markup/TagScan.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qsciscintilla.h>

#include <QColorDialog>

namespace corvane::markup {

using Sci = QsciScintillaBase;

namespace {

// The one asker shared by the whole program, held in a function so that it exists by the first
// call. Empty means the dialog is used.
ColourAsker &asker()
{
    static ColourAsker current;
    return current;
}

// Scintilla takes colours with red in the lowest byte: #ff8000 becomes 0x0080ff. Alpha is dropped.
long bgr(const QColor &c)
{
    return long(c.red()) | long(c.green()) << 8 | long(c.blue()) << 16;
}

// The colour a .css file shows each style in, in the editor's scheme.
long cssColour(int style, ColourScheme scheme)
{
    static const QsciLexerCSS lexer;
    // One cache for each scheme, filled as styles turn up and never emptied. refresh asks for
    // every token in view, so the conversion is done once for each style and scheme.
    static QHash<int, long> colours[2];
    QHash<int, long> &ofScheme = colours[scheme == ColourScheme::Dark ? 1 : 0];
    auto found = ofScheme.constFind(style);
    if (found == ofScheme.cend()) {
        const QColor light = lexer.color(style);
        const QColor shown =
            scheme == ColourScheme::Light
                ? light
                : readableOn(schemeColour(scheme, light), schemePaper(scheme, lexer.paper(style)));
        found = ofScheme.insert(style, bgr(shown));
    }
    return *found;
}

// An editor without a lexer gives false too, as qobject_cast passes null through.
bool isCssEditor(const QsciScintilla *editor)
{
    return qobject_cast<const QsciLexerCSS *>(editor->lexer()) != nullptr;
}

// The style sheets of [from, to): the page's, or a .css file's from a rule's
// end before `from` (or its start).
QList<StyleText> sheetsIn(const QsciScintilla *editor, const TextReader &text, long from, long to)
{
    if (isHtmlEditor(editor))
        return styleTexts(text, from, to);
    constexpr long Reach = 64 * 1024;
    // A rule's end is a place where scanning can start afresh. Within the first 64 KB the scan
    // simply starts at the top of the file.
    long start = from > Reach ? text.findBack('}', from, from - Reach) + 1 : 0;
    // No usable brace within reach: scan from the view itself rather than from the top of a large
    // file.
    if (start <= 0 && from > Reach)
        start = from;
    return {{start, std::max(to, from), false}};
}

} // namespace

QColor askColour(QWidget *parent, const QColor &initial)
{
    if (asker())
        return asker()(parent, initial);
    return QColorDialog::getColor(initial, parent, QColorDialog::tr("Select Color"),
                                  QColorDialog::ShowAlphaChannel);
}

void setColourAsker(ColourAsker a)
{
    asker() = std::move(a);
}

// Both indicators take their colour from the value stored with each run, so two indicator numbers
// are enough for any number of colours. Swatches are drawn under the text, which stays readable on
// them.
PageCss::PageCss(QsciScintilla *editor)
    : QObject(editor)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("pageCss"));
    sci(editor, Sci::SCI_INDICSETSTYLE, TextIndicator, Sci::INDIC_TEXTFORE);
    sci(editor, Sci::SCI_INDICSETFLAGS, TextIndicator, Sci::SC_INDICFLAG_VALUEBEFORE);
    sci(editor, Sci::SCI_INDICSETSTYLE, SwatchIndicator, Sci::INDIC_STRAIGHTBOX);
    sci(editor, Sci::SCI_INDICSETFLAGS, SwatchIndicator, Sci::SC_INDICFLAG_VALUEBEFORE);
    sci(editor, Sci::SCI_INDICSETALPHA, SwatchIndicator, 110);
    sci(editor, Sci::SCI_INDICSETOUTLINEALPHA, SwatchIndicator, 255);
    sci(editor, Sci::SCI_INDICSETUNDER, SwatchIndicator, 1);
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, &PageCss::refresh);
}

void PageCss::setColouring(bool on)
{
    m_colouring = on;
    // With no range remembered, the next wanted refresh does its work even if the view has not
    // moved.
    m_from = m_to = -1;
    refresh(Sci::SC_UPDATE_CONTENT);
}

void PageCss::setSwatches(bool on)
{
    m_swatches = on;
    m_from = m_to = -1;
    refresh(Sci::SC_UPDATE_CONTENT);
}

// Makes each indicator current first, because the clearing call acts on the current one.
void PageCss::clear(long from, long to)
{
    for (const int indicator : {TextIndicator, SwatchIndicator}) {
        sci(m_editor, Sci::SCI_SETINDICATORCURRENT, indicator);
        sci(m_editor, Sci::SCI_INDICATORCLEARRANGE, from, to - from);
    }
}

// Puts runs (in order, not overlapping) on [from, to) of an indicator,
// touching only the stretch where they differ from what it holds: a key
// then redraws its own line, not every line in view.
void PageCss::apply(int indicator, long from, long to, const QList<Run> &runs)
{
    // Reads back what the editor holds, as text edits move or stretch runs and a remembered list
    // would no longer fit.
    QList<Run> held;
    for (long pos = from; pos < to;) {
        // The end is kept at least one past pos so the loop always moves on, and is cut at to so
        // that a run reaching out of the view compares equal to its clipped counterpart.
        const long end =
            std::min(std::max(sci(m_editor, Sci::SCI_INDICATOREND, indicator, pos), pos + 1), to);
        if (const long value = sci(m_editor, Sci::SCI_INDICATORVALUEAT, indicator, pos))
            held.append({pos, end, value});
        pos = end;
    }
    // Equal runs are skipped from the front, then from the back. Held 10-14 and 20-24 against new
    // 10-14 and 20-27 leaves first at 1, and only 20-27 is cleared and filled.
    qsizetype first = 0;
    while (first < held.size() && first < runs.size() && held[first] == runs[first])
        ++first;
    qsizetype heldLast = held.size(), runsLast = runs.size();
    while (heldLast > first && runsLast > first && held[heldLast - 1] == runs[runsLast - 1]) {
        --heldLast;
        --runsLast;
    }
    if (first == held.size() && first == runs.size())
        return;
    // Starts as an empty, reversed range; widen then grows it over the differing runs of both
    // lists, so old runs are cleared along with the places for new ones.
    long a = to, b = from;
    const auto widen = [&](const QList<Run> &list, qsizetype last) {
        if (first < last) {
            a = std::min(a, list[first].start);
            b = std::max(b, list[last - 1].end);
        }
    };
    widen(held, heldLast);
    widen(runs, runsLast);
    if (a >= b)
        return;
    sci(m_editor, Sci::SCI_SETINDICATORCURRENT, indicator);
    sci(m_editor, Sci::SCI_INDICATORCLEARRANGE, a, b - a);
    for (qsizetype i = first; i < runsLast; ++i) {
        sci(m_editor, Sci::SCI_SETINDICATORVALUE, runs[i].value);
        sci(m_editor, Sci::SCI_INDICATORFILLRANGE, runs[i].start, runs[i].end - runs[i].start);
    }
}

void PageCss::refresh(int updated)
{
    const bool html = isHtmlEditor(m_editor);
    // Text colouring is for pages only, since a .css file is coloured by its own lexer; swatches
    // go on both.
    const bool wanted = (m_colouring && html) || (m_swatches && (html || isCssEditor(m_editor)));
    if (!wanted) {
        if (m_filled)
            clear(0, sci(m_editor, Sci::SCI_GETLENGTH));
        m_filled = false;
        return;
    }
    // Visible lines differ from document lines once something is folded or wrapped, hence the
    // conversion. The end reaches past the last fully shown line to take in one shown in part.
    const long firstLine =
        sci(m_editor, Sci::SCI_DOCLINEFROMVISIBLE, sci(m_editor, Sci::SCI_GETFIRSTVISIBLELINE));
    const long lastLine =
        sci(m_editor, Sci::SCI_DOCLINEFROMVISIBLE,
            sci(m_editor, Sci::SCI_GETFIRSTVISIBLELINE) + sci(m_editor, Sci::SCI_LINESONSCREEN) + 1);
    const long from = sci(m_editor, Sci::SCI_POSITIONFROMLINE, firstLine);
    const long to = sci(m_editor, Sci::SCI_GETLINEENDPOSITION, lastLine);
    // This signal also comes for mere caret moves; with the same text and the same view there is
    // nothing to scan again.
    if (!(updated & Sci::SC_UPDATE_CONTENT) && from == m_from && to == m_to)
        return;
    m_from = from;
    m_to = to;

    const TextReader reader(m_editor);
    const QList<StyleText> sheets = sheetsIn(m_editor, reader, from, to);
    // Nothing to colour and nothing coloured: no indicator is touched, so
    // typing in a page without style sheets costs what it did.
    if (sheets.isEmpty() && !m_filled)
        return;
    QList<Run> text, swatches;
    const ColourScheme scheme = colourSchemeOf(m_editor);
    for (const StyleText &sheet : sheets) {
        const CssScan scan = scanCss(reader.bytes(sheet.start, sheet.end),
                                     sheet.declarations ? CssMode::Declarations : CssMode::Sheet);
        // Turns offsets within the sheet into document positions and clips them to the view. With
        // the sheet at 100 and the view from 106, a token at 4 of length 5 covers 104-109 and is
        // kept as 106-109.
        const auto add = [&](QList<Run> &runs, qsizetype start, qsizetype length, long value) {
            const long a = std::max(sheet.start + long(start), from);
            const long b = std::min(sheet.start + long(start + length), to);
            if (a >= b)
                return;
            // The bit marks the value as a colour. It also keeps black, which is 0, from looking
            // like an unfilled stretch when apply reads it back.
            value |= Sci::SC_INDICVALUEBIT;
            // Touching runs of one value are joined because the editor reports them as one; kept
            // apart, they would never equal what apply reads back.
            if (!runs.isEmpty() && runs.last().end == a && runs.last().value == value)
                runs.last().end = b;
            else
                runs.append({a, b, value});
        };
        if (m_colouring && html)
            for (const CssToken &token : scan.tokens)
                add(text, token.start, token.length, cssColour(token.style, scheme));
        if (m_swatches)
            for (const CssColour &colour : scan.colours)
                add(swatches, colour.start, colour.length, bgr(colour.colour));
    }
    apply(TextIndicator, from, to, text);
    apply(SwatchIndicator, from, to, swatches);
    m_filled = !text.isEmpty() || !swatches.isEmpty();
}

bool PageCss::pickColour()
{
    if (!isHtmlEditor(m_editor) && !isCssEditor(m_editor))
        return false;
    const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
    const TextReader text(m_editor);
    long start = -1, end = -1;
    QByteArray written;
    QColor initial(Qt::white);
    // Only a short stretch after the caret is needed, enough to hold the rest of a colour that the
    // caret stands in.
    for (const StyleText &sheet : sheetsIn(m_editor, text, caret, std::min(caret + 256, text.length()))) {
        if (caret < sheet.start || caret > sheet.end)
            continue;
        const QByteArray bytes = text.bytes(sheet.start, sheet.end);
        for (const CssColour &colour :
             scanCss(bytes, sheet.declarations ? CssMode::Declarations : CssMode::Sheet).colours) {
            const long a = sheet.start + long(colour.start), b = a + long(colour.length);
            // Both ends count, so a caret just behind the last character still picks that colour.
            if (caret >= a && caret <= b) {
                start = a;
                end = b;
                written = bytes.mid(colour.start, colour.length);
                initial = colour.colour;
            }
        }
    }
    const QColor chosen = askColour(m_editor, initial);
    if (!chosen.isValid())
        return false;
    // With no colour at the caret, the new one follows the six-digit hex form.
    const QByteArray replacement =
        formatCssColour(chosen, written.isEmpty() ? QByteArrayView("#000000") : written);
    // Nothing to replace, so the colour goes in at the caret, taking the place of any selection.
    if (start < 0) {
        sci(m_editor, Sci::SCI_REPLACESEL, 0, replacement.constData());
        return true;
    }
    sci(m_editor, Sci::SCI_SETTARGETRANGE, start, end);
    sci(m_editor, Sci::SCI_REPLACETARGET, replacement.size(), replacement.constData());
    // Replacing the target does not place the caret, so it is put behind the new colour by hand.
    sci(m_editor, Sci::SCI_GOTOPOS, start + replacement.size());
    return true;
}

} // namespace corvane::markup
