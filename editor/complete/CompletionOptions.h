// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QMenu;
class QsciScintilla;

namespace corvane::complete {

// The options' keys (rows of EditorOptions' table, page Editing).
inline constexpr char HtmlCompletionOption[] = "HtmlCompletion";
inline constexpr char AbbreviationsOption[] = "EmmetAbbreviations";

// Puts completion and abbreviations on every editor while their options are on.
void installCompletionOptions();

// "Expand Abbreviation" (Ctrl+E) and "Wrap with Abbreviation" (Ctrl+Shift+E)
// at the end of menu, there only while the abbreviations option is on.
void addAbbreviationActions(QMenu *menu, std::function<QsciScintilla *()> editorInFront);

} // namespace corvane::complete
