// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

class QObject;
class QsciLexer;

namespace corvane {

// The highlighters the main editor carries, one per language.
enum class Highlighter {
    Html,
    Css,
    Sql,
    Php,
    Perl,
    Tcl,
    JavaScript,
    VBScript,
    Ini,
    Inno,
    Python,
    Java,
    Batch,
    Awk,
    Sml,
    Pascal,
};

struct HighlighterInfo
{
    Highlighter kind;
    const char *component;   // "synhtml", "syncss", ...
    const char *description; // the file-type description it carries
    const char *patterns;
};

const HighlighterInfo &highlighterInfo(Highlighter kind);

// The highlighter a file's extension selects; HTML for anything unknown.
Highlighter highlighterForPath(const QString &path);

// A new lexer for the highlighter, owned by parent.
QsciLexer *createLexer(Highlighter kind, QObject *parent);

} // namespace corvane
