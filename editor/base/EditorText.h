// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <functional>

class QsciScintilla;

namespace corvane {
class RegularFile;
}

// The editor holds the document as raw bytes. These helpers move bytes in and
// out of it without a round trip through QString, so text that is not valid
// UTF-8 (or holds NUL bytes) survives unchanged.
namespace corvane::editortext {

// A view of the whole text; valid until the next change of the editor.
QByteArrayView bytes(QsciScintilla *editor);

// Replaces the whole text without recording undo steps, and leaves the
// document unmodified with an empty undo history.
void load(QsciScintilla *editor, QByteArrayView text);
// The same with first and then the rest of an open file, read straight into
// the editor: a large file is never held twice. Throws when reading fails;
// the editor then holds what was read so far.
void load(QsciScintilla *editor, QByteArrayView first, RegularFile &rest);
// The same with each piece of the file put through decode on its way in
// (pieces are cut anywhere, so decode must not need what comes next).
using Decode = std::function<QByteArray(QByteArrayView)>;
void load(QsciScintilla *editor, QByteArrayView first, RegularFile &rest, const Decode &decode);

// Replaces the selection (or inserts at the caret) as one undoable edit; the
// caret ends after the inserted text.
void insert(QsciScintilla *editor, QByteArrayView text);

QByteArray selection(QsciScintilla *editor);

bool isModified(QsciScintilla *editor);
void setUnmodified(QsciScintilla *editor);

// Held by a run that keeps views of the text or positions in it while the
// program's events run, such as a search that asks about each match: the
// text must not be replaced meanwhile (a reload waits until it ends).
class InUse
{
public:
    explicit InUse(QsciScintilla *editor);
    ~InUse();
    InUse(const InUse &) = delete;
    InUse &operator=(const InUse &) = delete;

private:
    QsciScintilla *m_editor;
};
bool inUse(QsciScintilla *editor);

} // namespace corvane::editortext
