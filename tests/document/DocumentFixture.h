// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/base/EditorText.h"
#include "editor/base/SciCalls.h"
#include "editor/document/Document.h"

#include <Qsci/qsciscintilla.h>

namespace corvane::test {

// A document over a bare editor, as the window holds one.
struct DocumentFixture
{
    QsciScintilla editor;
    Document doc{&editor};

    QByteArray bytes() { return editortext::bytes(&editor).toByteArray(); }

    // Typed at the end, as keys would add it.
    void type(const QByteArray &text)
    {
        sci(&editor, QsciScintillaBase::SCI_DOCUMENTEND);
        sci(&editor, QsciScintillaBase::SCI_ADDTEXT, text.size(), text.constData());
    }
};

} // namespace corvane::test
