// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qsci/qsciscintilla.h>

namespace corvane {

// Scintilla's messages as this program sends them: positions, lines, counts
// and flags are long on our side, and the one conversion to the widget's
// unsigned first parameter is made here.
inline long sci(const QsciScintilla *editor, unsigned int message, long w = 0, long l = 0)
{
    return editor->SendScintilla(message, static_cast<unsigned long>(w), l);
}

// With text as the second parameter.
inline long sci(const QsciScintilla *editor, unsigned int message, long w, const char *text)
{
    return editor->SendScintilla(message, static_cast<uintptr_t>(w), text);
}

// With a buffer the widget fills.
inline long sci(const QsciScintilla *editor, unsigned int message, long w, char *buffer)
{
    return editor->SendScintilla(message, static_cast<unsigned long>(w), static_cast<void *>(buffer));
}

// A pointer into the widget's own text (SCI_GETRANGEPOINTER and the like).
inline const char *sciPointer(const QsciScintilla *editor, unsigned int message, long w = 0, long l = 0)
{
    return reinterpret_cast<const char *>(sci(editor, message, w, l));
}

} // namespace corvane
