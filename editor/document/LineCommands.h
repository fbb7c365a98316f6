// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <functional>

class QKeySequence;
class QMenu;
class QString;
class QWidget;
class QsciScintilla;

namespace corvane {

// Commands on whole lines: each acts on the lines the selection touches (the
// caret's line without one) and is one undo step.
namespace lines {

void duplicate(QsciScintilla *editor); // the selection, or the caret's line
void moveUp(QsciScintilla *editor);
void moveDown(QsciScintilla *editor);
void remove(QsciScintilla *editor);
// Joins the lines with single spaces; one line is joined with the next.
void join(QsciScintilla *editor);
// Sorts the lines by their bytes; does nothing for a single line.
void sort(QsciScintilla *editor);
void toggleComment(QsciScintilla *editor);
// Shifts the lines by one indentation step, or back.
void indent(QsciScintilla *editor, bool unindent);

// How a comment is written at a place: a line comment has no close.
struct CommentMarks
{
    QByteArray open;
    QByteArray close;
};
// The comment marks of the language at pos, by the highlighter and, in a page,
// by the part of the page pos is in (markup, style sheet, script).
CommentMarks commentMarksAt(QsciScintilla *editor, long pos);

} // namespace lines

// A menu entry's text showing a key that the entry does not hold.
QString entryWithKey(const QString &caption, const QKeySequence &key);

// The "Lines" submenu of the Edit menu; its commands act on the editor that
// editorInFront gives at each use.
QMenu *createLinesMenu(QWidget *parent, std::function<QsciScintilla *()> editorInFront);

} // namespace corvane
