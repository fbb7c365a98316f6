// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/base/EditorText.h"
#include "editor/base/MainHost.h"
#include "editor/base/SciCalls.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArrayList>
#include <QWidget>

namespace corvane::test {

// The main window's operations over a real editor control, recording every
// text the aids insert.
class StandInHost : public MainHost
{
public:
    StandInHost()
    {
        m_window.resize(600, 400);
        // The window is a member and the editor's parent, so Qt deletes the editor when m_window
        // is destroyed; m_editor is a plain pointer that must not be deleted on its own.
        m_editor = new QsciScintilla(&m_window);
        m_editor->setUtf8(true);
    }

    void LoadFile(const QString &) override {}
    void SetDocumentName(const QString &) override {}
    void InsertText(const QByteArray &text) override
    {
        // Recorded before the insert, so whatever the insert sets off already finds the bytes in
        // the list. setText goes round this method and leaves the list alone.
        inserted.append(text);
        editortext::insert(m_editor, text);
    }
    void ShowTrimmedMessage(const QString &) override {}
    QsciScintilla *editor() override { return m_editor; }
    QWidget *hostWidget() override { return &m_window; }

    QByteArray text() { return editortext::bytes(m_editor).toByteArray(); }
    long caret() { return corvane::sci(m_editor, QsciScintillaBase::SCI_GETCURRENTPOS); }
    void setText(const QByteArray &bytes) { editortext::load(m_editor, bytes); }
    // Positions are byte offsets: in this UTF-8 editor an accented letter may count as two. from
    // becomes the anchor and to the caret, which caret() then returns.
    void select(long from, long to) { corvane::sci(m_editor, QsciScintillaBase::SCI_SETSEL, from, to); }

    QByteArrayList inserted;

private:
    QWidget m_window;
    QsciScintilla *m_editor;
};

} // namespace corvane::test
