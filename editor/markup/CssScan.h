// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QList>

// Style sheets read for colouring: the tokens of a sheet (or of a style
// attribute's declarations) with the highlighter style a .css file gives
// each, and the colours written in it.
namespace corvane::markup {

enum class CssMode { Sheet, Declarations };

struct CssToken
{
    qsizetype start = 0;
    qsizetype length = 0;
    int style = 0; // QsciLexerCSS's style numbers
};

struct CssColour
{
    qsizetype start = 0;
    qsizetype length = 0;
    QColor colour;
};

struct CssScan
{
    QList<CssToken> tokens; // whitespace and plain text left out
    QList<CssColour> colours;
};

CssScan scanCss(QByteArrayView text, CssMode mode);

// A colour as written in CSS: #rgb, #rgba, #rrggbb, #rrggbbaa, rgb(), rgba(),
// hsl(), hsla() or a colour's name. Invalid when it is none of them.
QColor parseCssColour(QByteArrayView text);
// colour written the way `like` is written (its notation, letter case,
// separators), falling back to the nearest notation that holds it: a name
// that is not the colour's becomes #rrggbb, a colour with transparency gains
// its alpha part.
QByteArray formatCssColour(const QColor &colour, QByteArrayView like);

} // namespace corvane::markup
