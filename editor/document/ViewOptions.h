// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QMenu;
class QWidget;
class QsciScintilla;

namespace corvane {

// The options table's keys of the editor's view, and the kept zoom (a
// stored value of its own, set by the zoom commands and the wheel).
namespace viewoptions {
inline constexpr char WordWrap[] = "WordWrap";
inline constexpr char Folding[] = "Folding";
inline constexpr char Zoom[] = "Zoom";
inline constexpr int FoldMargin = 2; // after the line numbers and bookmarks
inline constexpr int LeastZoom = -8; // Scintilla's steps of one point
inline constexpr int MostZoom = 20;
// Wrapping costs each keystroke in a text of millions of lines tens of
// milliseconds (Scintilla lays out the view's lines again): larger texts stay
// unwrapped.
inline constexpr long LongestWrapped = 4L << 20;
} // namespace viewoptions

// Long lines wrap at the window's edge, continued lines marked, in a text
// of at most LongestWrapped bytes.
void applyWordWrap(QsciScintilla &editor, bool on);
bool wrapsAtItsSize(const QsciScintilla &editor);
// The fold margin and the highlighter's folding of markup, rules and blocks.
// Turned off, every folded part is shown again.
void applyFolding(QsciScintilla &editor, bool on);

namespace folding {
// The block the caret is in (or whose first line it is on) folded or shown.
void foldAtCaret(QsciScintilla *editor);
void unfoldAtCaret(QsciScintilla *editor);
void foldAll(QsciScintilla *editor);
void unfoldAll(QsciScintilla *editor);
} // namespace folding

// Every editor one step closer or further, or back to the normal size (0);
// the zoom is kept for the next start.
void zoomEditors(int steps);

// Hands the view options' appliers to the option store; each window calls it.
void installViewOptions();

// View > Zoom: in, out, normal size.
QMenu *createZoomMenu(QWidget *parent);
// View > Folding on the editor in front, shown while folding is on.
QMenu *createFoldingMenu(QWidget *parent, std::function<QsciScintilla *()> editorInFront);

} // namespace corvane
