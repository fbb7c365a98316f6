// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/ViewOptions.h"

#include "editor/base/EditorOptions.h"

#include <Qsci/qsciscintilla.h>

namespace corvane {

void applyWordWrap(QsciScintilla &editor, bool on)
{
    if (on == (editor.wrapMode() != QsciScintilla::WrapNone))
        return;
    if (!on) {
        editor.setWrapMode(QsciScintilla::WrapNone);
        return;
    }
    // A bent arrow at the start of each continued part, its text indented
    // as its line, so a wrapped line is never read as two.
    editor.setWrapVisualFlags(QsciScintilla::WrapFlagNone, QsciScintilla::WrapFlagByText);
    editor.setWrapIndentMode(QsciScintilla::WrapIndentSame);
    editor.setWrapMode(QsciScintilla::WrapWord);
}

void installViewOptions()
{
    EditorOptions &options = EditorOptions::instance();
    options.addEditorApplier(
        QLatin1String(viewoptions::WordWrap), {QLatin1String(viewoptions::WordWrap)},
        [](QsciScintilla &editor) {
            applyWordWrap(editor, EditorOptions::instance().isOn(QLatin1String(viewoptions::WordWrap)));
        });
}

} // namespace corvane
