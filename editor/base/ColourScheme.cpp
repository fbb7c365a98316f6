// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/base/ColourScheme.h"

#include "editor/base/SciCalls.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <optional>

namespace corvane {

namespace {

using Sci = QsciScintillaBase;

// Turns the light colours of highlighters and editor into dark ones and applies either set to an
// editor, its lexer and the application palette. A colour is first looked up in a table, then, if
// it has no row, computed from its hue and lightness; in the dark scheme readableOn brightens
// lexer text that is too faint for its paper. The starting values (desktop palette, lexer colours,
// caret colour) are kept when first needed, so switching back and forth starts from them and not
// from colours already converted. They must therefore be read before the first dark colour is set.
struct SchemeRow
{
    QRgb light;
    QRgb dark;
};

// The colours the highlighters and the editor's look share, as the light
// scheme has them, and their dark counterparts.
constexpr SchemeRow TextTable[] = {
    {0x000000, 0xd4d4d4},                       // plain text
    {0x007f00, 0x6a9955},                       // comments
    {0x008000, 0x6a9955}, {0x00007f, 0x569cd6}, // keywords
    {0x000080, 0x569cd6},                       // tags
    {0x0000ff, 0x4fc1ff}, {0x7f007f, 0xce9178}, // strings
    {0x800080, 0xc586c0}, {0x007f7f, 0xb5cea8}, // numbers
    {0x008080, 0x9cdcfe},                       // attributes
    {0x7f0000, 0xd7ba7d}, {0x800000, 0xd7ba7d}, {0x7f7f7f, 0x9d9d9d},
    {0x808080, 0x9d9d9d}, {0x7f7f00, 0xdcdcaa}, // preprocessor
    {0x808000, 0xdcdcaa}, {0xff0000, 0xf44747}, // errors, unknown tags
    {0xc0c0c0, 0x505050},                       // the gutter and the margin line
};
// Paper has its own table because one light colour can need two dark ones: 0xc0c0c0 becomes
// 0x333333 as paper but 0x505050 as text or line.
constexpr SchemeRow PaperTable[] = {
    {0xffffff, 0x1e1e1e}, {0xc0c0c0, 0x333333}, // the gutter
};

// QColor::rgb() sets the alpha byte, the table rows leave it zero. Without the mask 0xff007f00
// would not match the row 0x007f00.
QRgb rgbOf(QColor c)
{
    return c.rgb() & 0xffffff;
}

template <size_t N> std::optional<QRgb> find(const SchemeRow (&table)[N], QColor light)
{
    for (const SchemeRow &row : table)
        if (row.light == rgbOf(light))
            return row.dark;
    return std::nullopt;
}

// Keeps the hue and caps the saturation, so that a strong colour does not glare at its new
// lightness. A grey has no hue and stays grey.
QColor withLightness(QColor c, int lightness, int maxSaturation)
{
    const QColor hsl = c.toHsl();
    return QColor::fromHsl(hsl.hslHue(), std::min(hsl.hslSaturation(), maxSaturation), lightness).toRgb();
}

// The relative luminance of WCAG, from 0 for black to 1 for white; each channel is made linear
// before it is weighted.
double luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The WCAG contrast ratio, the same in either order of arguments: 1 for equal colours, 21 for
// black and white.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Scintilla takes colours with red in the lowest byte, the reverse of QRgb: 0x264f78 becomes
// 0x784f26.
long toScintilla(QColor c)
{
    return c.red() | c.green() << 8 | c.blue() << 16;
}

const char *const SchemeProperty = "corvaneColourScheme";

// The static is filled by the first call and never refreshed. That call has to come before
// applyPanelScheme sets a dark palette, or the dark palette would be taken for the desktop's.
QPalette &desktopPalette()
{
    static QPalette palette = QApplication::palette();
    return palette;
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xd4, 0xd4, 0xd4);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x26, 0x4f, 0x78));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x4f, 0xc1, 0xff));
    p.setColor(QPalette::LinkVisited, QColor(0xc5, 0x86, 0xc0));
    // Setting a role without a group sets it for all groups, so the disabled greys have to come
    // after the calls above or they would be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

} // namespace

QColor schemeColour(ColourScheme scheme, QColor light)
{
    if (scheme == ColourScheme::Light)
        return light;
    if (const auto dark = find(TextTable, light))
        return QColor(*dark);
    // Text without a row: lightness 40 becomes 215, 127 gives 128 and is raised to 150, 20 gives
    // 235 and is lowered to 225.
    return withLightness(light, std::clamp(255 - light.lightness(), 150, 225), 200);
}

QColor schemePaper(ColourScheme scheme, QColor light)
{
    if (scheme == ColourScheme::Light)
        return light;
    if (const auto dark = find(PaperTable, light))
        return QColor(*dark);
    // Paper without a row lands between 30 and 93: lightness 255 gives 30, 239 gives 34 and 0
    // gives 93. Dividing by four keeps papers dark while their order stays reversed.
    return withLightness(light, 30 + (255 - light.lightness()) / 4, 120);
}

// Raises the lightness in steps of 10 until the contrast reaches 4.5, the WCAG minimum for normal
// text, or the lightness reaches 245. It only brightens, so it suits dark papers; text that
// already contrasts enough is returned unchanged.
QColor readableOn(QColor text, QColor paper)
{
    QColor c = text;
    for (int lightness = c.lightness(); contrast(c, paper) < 4.5 && lightness < 245;) {
        lightness = std::min(245, lightness + 10);
        // Starts from the original text each time, so rounding in the conversions does not add up
        // and shift the hue.
        c = withLightness(text, lightness, 255);
    }
    return c;
}

bool desktopPrefersDark()
{
    const QPalette &p = desktopPalette();
    return p.color(QPalette::WindowText).lightness() > p.color(QPalette::Window).lightness();
}

ColourScheme schemeFor(SchemeChoice choice)
{
    switch (choice) {
    case SchemeChoice::Light:
        return ColourScheme::Light;
    case SchemeChoice::Dark:
        return ColourScheme::Dark;
    case SchemeChoice::FollowDesktop:
        break;
    }
    return desktopPrefersDark() ? ColourScheme::Dark : ColourScheme::Light;
}

namespace {

// The highlighter's own colours, kept on it at the first scheme: its text
// and paper by default, then of each style.
const char *const LightColours = "corvaneLightColours";

// The list is flat: 0 is the default text, 1 the default paper, then style s has its text at 2 +
// 2s and its paper at 3 + 2s, 514 entries in all. Later calls return the kept list, because by
// then colourLexer has changed the defaults.
QList<QVariant> lightColours(QsciLexer *lexer)
{
    QList<QVariant> kept = lexer->property(LightColours).toList();
    if (!kept.isEmpty())
        return kept;
    // A highlighter takes its paper from the window's palette: the desktop's,
    // not the dark one the panels may have now.
    const QColor now = QApplication::palette().color(QPalette::Base);
    const QColor desktop = desktopPalette().color(QPalette::Base);
    const auto paper = [&](QColor c) { return (c == now ? desktop : c).rgb(); };
    kept.append(lexer->defaultColor().rgb());
    kept.append(paper(lexer->defaultPaper()));
    // Styles without a description are stored too, so that the index follows from the style number
    // alone.
    for (int style = 0; style < 256; ++style) {
        kept.append(lexer->defaultColor(style).rgb());
        kept.append(paper(lexer->defaultPaper(style)));
    }
    lexer->setProperty(LightColours, kept);
    return kept;
}

} // namespace

// Before the first colourLexer call nothing is kept and the lexer's own default still holds; a
// style outside 0 to 255 also goes there, which keeps the index within the list.
QColor lightColourOf(const QsciLexer *lexer, int style)
{
    const QList<QVariant> kept = lexer->property(LightColours).toList();
    if (kept.isEmpty() || style < 0 || style > 255)
        return lexer->defaultColor(style);
    return QColor::fromRgb(kept[2 + 2 * style].toUInt());
}

// The originals are fetched before any setter runs, which makes repeated calls and changes of
// scheme give the same result each time.
void colourLexer(QsciLexer *lexer, ColourScheme scheme)
{
    const QList<QVariant> kept = lightColours(lexer);
    const auto at = [&kept](int i) { return QColor::fromRgb(kept[i].toUInt()); };
    const QColor paper = schemePaper(scheme, at(1));
    lexer->setDefaultPaper(paper);
    lexer->setDefaultColor(scheme == ColourScheme::Light ? at(0)
                                                         : readableOn(schemeColour(scheme, at(0)), paper));
    for (int style = 0; style < 256; ++style) {
        // QScintilla marks a style number the lexer does not use by an empty description.
        if (lexer->description(style).isEmpty())
            continue;
        const QColor back = schemePaper(scheme, at(3 + 2 * style));
        const QColor fore = schemeColour(scheme, at(2 + 2 * style));
        // Contrast is measured against the style's own paper, which can differ from the default
        // paper. Light colours pass through untouched.
        lexer->setColor(scheme == ColourScheme::Light ? fore : readableOn(fore, back), style);
        lexer->setPaper(back, style);
    }
}

// An editor never given a scheme has no such property; toInt() then gives 0, which counts as
// Light.
ColourScheme colourSchemeOf(const QsciScintilla *editor)
{
    return editor->property(SchemeProperty).toInt() == int(ColourScheme::Dark) ? ColourScheme::Dark
                                                                               : ColourScheme::Light;
}

void applyFoldColours(QsciScintilla *editor, ColourScheme scheme)
{
    // Light: the control's own fold margin and its black and white boxes.
    if (scheme == ColourScheme::Dark)
        editor->setFoldMarginColors(schemePaper(scheme, QColor(0xc0c0c0)),
                                    schemePaper(scheme, QColor(0xc0c0c0)));
    else
        editor->resetFoldMarginColors();
    const long fore = toScintilla(schemePaper(scheme, Qt::white));
    const long back = toScintilla(schemeColour(scheme, Qt::black));
    // Scintilla numbers the seven folding markers consecutively, 25 to 31, so the loop covers them
    // all.
    for (int n = int(Sci::SC_MARKNUM_FOLDEREND); n <= int(Sci::SC_MARKNUM_FOLDEROPEN); ++n) {
        sci(editor, Sci::SCI_MARKERSETFORE, n, fore);
        sci(editor, Sci::SCI_MARKERSETBACK, n, back);
    }
}

void applyColourScheme(QsciScintilla *editor, ColourScheme scheme)
{
    // Stored even if the editor has no lexer, so that a lexer chosen later can be coloured by
    // colourSchemeOf.
    editor->setProperty(SchemeProperty, int(scheme));
    if (QsciLexer *lexer = editor->lexer())
        colourLexer(lexer, scheme);
    const QColor silver = schemePaper(scheme, QColor(0xc0c0c0));
    editor->setMarginsBackgroundColor(silver);
    editor->setMarginsForegroundColor(schemeColour(scheme, Qt::black));
    editor->setEdgeColor(schemeColour(scheme, QColor(0xc0c0c0)));
    sci(editor, Sci::SCI_SETMARGINBACKN, 1, toScintilla(silver));
    // Markers 0 to 9 are clear of the folding range, which applyFoldColours handles.
    for (int n = 0; n < 10; ++n) {
        sci(editor, Sci::SCI_MARKERSETFORE, n, toScintilla(schemeColour(scheme, QColor(0x000080))));
        sci(editor, Sci::SCI_MARKERSETBACK, n, toScintilla(silver));
    }
    applyFoldColours(editor, scheme);
    // Caret and selection: the control's own in the light scheme.
    const char *const caretProperty = "corvaneLightCaret";
    // Read only once and before the dark branch sets the caret; a later reading could return the
    // dark caret as the light one.
    if (!editor->property(caretProperty).isValid())
        editor->setProperty(caretProperty, qlonglong(sci(editor, Sci::SCI_GETCARETFORE)));
    if (scheme == ColourScheme::Dark) {
        editor->setCaretForegroundColor(schemeColour(scheme, Qt::black));
        editor->setSelectionBackgroundColor(QColor(0x264f78));
        editor->setSelectionForegroundColor(Qt::white);
    } else {
        // The kept number is already in Scintilla's byte order and goes back as it was read,
        // without a QColor in between.
        sci(editor, Sci::SCI_SETCARETFORE, long(editor->property(caretProperty).toLongLong()));
        editor->resetSelectionBackgroundColor();
        editor->resetSelectionForegroundColor();
    }
}

// The test calls desktopPalette() before setPalette runs, so the desktop's palette is captured in
// time. On a dark desktop both schemes use the desktop's own palette.
void applyPanelScheme(ColourScheme scheme)
{
    // Light keeps the desktop's palette, dark or not, as the program always had.
    if (scheme == ColourScheme::Dark && !desktopPrefersDark())
        QApplication::setPalette(darkPalette());
    else
        QApplication::setPalette(desktopPalette());
}

} // namespace corvane
