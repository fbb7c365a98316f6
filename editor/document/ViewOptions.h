// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QsciScintilla;

namespace corvane {

// The options table's keys of the editor's view.
namespace viewoptions {
inline constexpr char WordWrap[] = "WordWrap";
} // namespace viewoptions

// Long lines wrap at the window's edge, continued lines marked.
void applyWordWrap(QsciScintilla &editor, bool on);

// Hands the view options' appliers to the option store; each window calls it.
void installViewOptions();

} // namespace corvane
