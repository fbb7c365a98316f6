// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAction;
class QObject;
class QsciScintilla;

namespace corvane::carets {

// With on, Ctrl+click adds a caret, Alt+drag makes a rectangular selection,
// and typing, deleting and pasting act at every caret as one undo step;
// Escape leaves the main caret alone. Off puts the single caret back.
void apply(QsciScintilla *editor, bool on);
bool isOn(const QsciScintilla *editor);

// Adds the next occurrence of the main selection (matching case) as a further
// selection, going round past the end; with no selection, selects the word at
// the caret first.
void addNextOccurrence(QsciScintilla *editor);

// "Add Next Occurrence" (Ctrl+F3), at the foot of Edit > Lines, on the editor in front;
// shown and enabled only while the option of several carets is on.
QAction *createAddNextAction(QObject *parent, std::function<QsciScintilla *()> editorInFront);
void showAddNextAction(QAction *action, bool on);

} // namespace corvane::carets
