// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;
class QsciLexer;

namespace corvane {

// Highlighters for languages QScintilla has no lexer class for: Scintilla's own
// lexers chosen by name, and a small AWK lexer of our own.
QsciLexer *createPhpLexer(QObject *parent);
QsciLexer *createVBScriptLexer(QObject *parent);
QsciLexer *createInnoLexer(QObject *parent);
QsciLexer *createSmlLexer(QObject *parent);
QsciLexer *createAwkLexer(QObject *parent);

} // namespace corvane
