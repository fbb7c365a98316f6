// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/base/EditorText.h"
#include "editor/base/SciCalls.h"
#include "editor/document/EditorSetup.h"
#include "editor/document/Highlighters.h"

#include <Qsci/qsciscintilla.h>

#include <QtTest>
#include <memory>

namespace corvane::test {

// An editor as the program sets it up, with the HTML highlighter. Texts
// mark the caret with '|' (and a selection's other end with '^').
struct MarkupEditor
{
    std::unique_ptr<QsciScintilla> editor = std::make_unique<QsciScintilla>();

    explicit MarkupEditor(Highlighter kind = Highlighter::Html)
    {
        editor->setUtf8(true);
        applyEditorLook(editor.get());
        editor->setLexer(createLexer(kind, editor.get()));
        editor->resize(800, 600);
    }

    QsciScintilla *get() const { return editor.get(); }

    void load(QByteArray marked)
    {
        const qsizetype caret = marked.indexOf('|');
        marked.remove(caret, caret < 0 ? 0 : 1);
        const qsizetype anchor = marked.indexOf('^');
        marked.remove(anchor, anchor < 0 ? 0 : 1);
        editortext::load(editor.get(), marked);
        const long c = caret < 0 ? long(marked.size()) : long(caret - (anchor >= 0 && anchor < caret));
        const long a = anchor < 0 ? c : long(anchor - (caret < anchor));
        sci(editor.get(), QsciScintillaBase::SCI_SETSEL, a, c);
    }

    QByteArray marked() const
    {
        QByteArray text = editortext::bytes(editor.get()).toByteArray();
        const long caret = sci(editor.get(), QsciScintillaBase::SCI_GETCURRENTPOS);
        const long anchor = sci(editor.get(), QsciScintillaBase::SCI_GETANCHOR);
        if (anchor != caret) {
            text.insert(std::max(anchor, caret), anchor > caret ? '^' : '|');
            text.insert(std::min(anchor, caret), anchor > caret ? '|' : '^');
        } else {
            text.insert(caret, '|');
        }
        return text;
    }

    // Typed key by key, as a person would; '\b' is Backspace, '\x7f' Delete.
    void type(const QByteArray &keys)
    {
        QString run;
        const auto flush = [&] {
            QTest::keyClicks(editor.get(), run);
            run.clear();
        };
        for (const QChar c : QString::fromUtf8(keys)) {
            if (c == QLatin1Char('\b') || c == QLatin1Char('\x7f')) {
                flush();
                QTest::keyClick(editor.get(), c == QLatin1Char('\b') ? Qt::Key_Backspace : Qt::Key_Delete);
            } else {
                run += c;
            }
        }
        flush();
    }

    // The text with the runs of an indicator in brackets.
    QByteArray indicated(int indicator) const
    {
        const QByteArray text = editortext::bytes(editor.get()).toByteArray();
        QByteArray out;
        bool in = false;
        for (long pos = 0; pos <= text.size(); ++pos) {
            const bool on = pos < text.size() &&
                            sci(editor.get(), QsciScintillaBase::SCI_INDICATORVALUEAT, indicator, pos) != 0;
            if (on != in)
                out += on ? '[' : ']';
            in = on;
            if (pos < text.size())
                out += text[qsizetype(pos)];
        }
        return out;
    }

    // Lets the editor paint and report its view, as it does between keys.
    void settle()
    {
        if (!editor->isVisible()) {
            editor->show();
            QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        }
        editor->viewport()->repaint();
        QCoreApplication::processEvents();
    }
};

} // namespace corvane::test
