// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QsciLexer;
class QsciScintilla;

namespace corvane {

// The editor's colour schemes. Light is the highlighters' own colours; every
// colour a highlighter or the editor's look uses is a row of one table that
// gives it in each scheme.
enum class ColourScheme { Light, Dark };

// The option's choices, in the order the Options dialog lists them.
enum class SchemeChoice { Light, Dark, FollowDesktop };

// The colour standing for light (a highlighter's or the look's own) in the
// scheme, as text or as paper. The table holds the colours the highlighters
// and the look share; any other keeps its hue and is turned round in
// lightness, text into the light range, paper into the dark.
QColor schemeColour(ColourScheme scheme, QColor light);
QColor schemePaper(ColourScheme scheme, QColor light);
// Text on paper in the scheme, made light enough to read on it.
QColor readableOn(QColor text, QColor paper);

// Whether the desktop's palette, as it was before any scheme was applied,
// has light text on a dark window.
bool desktopPrefersDark();
ColourScheme schemeFor(SchemeChoice choice);

// Gives the editor the scheme: its text and paper, the gutter, the margin
// line, caret and selection, and its highlighter's colours. The editor keeps
// it for each highlighter chosen later (see colourLexer).
// The fold margin and its boxes; again whenever folding is turned on.
void applyFoldColours(QsciScintilla *editor, ColourScheme scheme);
void applyColourScheme(QsciScintilla *editor, ColourScheme scheme);
ColourScheme colourSchemeOf(const QsciScintilla *editor);
// A highlighter's colours in the scheme, before or after it is set on an
// editor. The first call keeps the highlighter's own colours for later ones.
void colourLexer(QsciLexer *lexer, ColourScheme scheme);
// A style's own text colour, whatever scheme its highlighter has now.
QColor lightColourOf(const QsciLexer *lexer, int style);

// The window's palette for the panels: a dark one of ours for the dark
// scheme on a light desktop, otherwise the desktop's own.
void applyPanelScheme(ColourScheme scheme);

} // namespace corvane
