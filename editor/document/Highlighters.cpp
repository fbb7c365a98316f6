// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/Highlighters.h"

#include "common/uESStrUtils.h"
#include "common/uFileUtils.h"
#include "editor/document/NamedLexers.h"

#include <Qsci/qscilexerbatch.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexerproperties.h>
#include <Qsci/qscilexerpython.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexertcl.h>

#include <array>

namespace corvane {

namespace {

constexpr std::array<HighlighterInfo, 16> Infos{{
    {Highlighter::Html, "synhtml", "HTML Document (*.htm,*.html)", "*.htm;*.html"},
    {Highlighter::Css, "syncss", "Cascading Stylesheets (*.css)", "*.css"},
    {Highlighter::Sql, "synsql", "SQL files (*.sql)", "*.sql"},
    {Highlighter::Php, "synphp", "PHP files (*.php,*.php3,*.phtml,*.inc)", "*.php;*.php3;*.phtml;*.inc"},
    {Highlighter::Perl, "synperl", "Perl files (*.pl,*.pm,*.cgi)", "*.pl;*.pm;*.cgi"},
    {Highlighter::Tcl, "syntcl", "Tcl/Tk files (*.tcl)", "*.tcl"},
    {Highlighter::JavaScript, "synjs", "Javascript files (*.js)", "*.js"},
    {Highlighter::VBScript, "synvbs", "VBScript files (*.vbs)", "*.vbs"},
    {Highlighter::Ini, "synIni", "INI Files (*.ini)", "*.ini"},
    {Highlighter::Inno, "synInno", "Inno Setup Script files (*.iss)", "*.iss"},
    {Highlighter::Python, "SynPyt", "Python files (*.py)", "*.py"},
    {Highlighter::Java, "SynJava", "Java files (*.java)", "*.java"},
    {Highlighter::Batch, "SynBat", "MS-DOS Batch Files (*.bat)", "*.bat"},
    {Highlighter::Awk, "SynAWK", "AWK Script (*.awk)", "*.awk"},
    {Highlighter::Sml, "SynSML", "Standard ML Files (*.sml)", "*.sml"},
    {Highlighter::Pascal, "SynPas", "Pascal files (*.pas,*.dpr,*.dpk,*.inc)", "*.pas;*.dpr;*.dpk;*.inc"},
}};

// Pairs an extension, written with its dot and in capitals, with the kind that opens it. A row in
// lower case would never match, because the path's extension is put in capitals before the
// comparison.
struct ExtensionRow
{
    const char *extension;
    Highlighter kind;
};

// ".PHP" is deliberately absent: .php files open with the HTML highlighter.
constexpr ExtensionRow Extensions[] = {
    {".HTML", Highlighter::Html},    {".HTM", Highlighter::Html},   {".CFML", Highlighter::Html},
    {".ASP", Highlighter::Html},     {".SQL", Highlighter::Sql},    {".PL", Highlighter::Perl},
    {".PM", Highlighter::Perl},      {".CGI", Highlighter::Perl},   {".TCL", Highlighter::Tcl},
    {".PHP3", Highlighter::Php},     {".PHTML", Highlighter::Php},  {".JS", Highlighter::JavaScript},
    {".VBS", Highlighter::VBScript}, {".CSS", Highlighter::Css},    {".JAVA", Highlighter::Java},
    {".JAV", Highlighter::Java},     {".TXT", Highlighter::Html},   {".ADO", Highlighter::Html},
    {".ASA", Highlighter::Html},     {".INC", Highlighter::Html},   {".INI", Highlighter::Ini},
    {".HBS", Highlighter::Ini},      {".ISS", Highlighter::Inno},   {".PY", Highlighter::Python},
    {".BAT", Highlighter::Batch},    {".CMD", Highlighter::Batch},  {".AWK", Highlighter::Awk},
    {".PAS", Highlighter::Pascal},   {".DPR", Highlighter::Pascal}, {".CORVANE", Highlighter::Ini},
    {".SML", Highlighter::Sml},
};

} // namespace

// Returns a reference into the constant table, so it stays valid for the whole run and nothing has
// to be freed.
const HighlighterInfo &highlighterInfo(Highlighter kind)
{
    // The kind's numeric value is the index, with no search or range check. The rows of Infos must
    // therefore keep the order of the enum's values, and a new kind needs its row at the same
    // place.
    return Infos[static_cast<size_t>(kind)];
}

// Compares the extension with the rows from the top and takes the first match: "setup.iss" is
// looked up as ".ISS" and gives Inno, while "index.php" finds no row and ends as Html.
Highlighter highlighterForPath(const QString &path)
{
    const QString ext = asciiUpper(fileExtension(path));
    for (const auto &row : Extensions)
        if (ext == QLatin1String(row.extension))
            return row.kind;
    return Highlighter::Html;
}

// Makes a new lexer at each call and shares none. Those constructed directly here become children
// of parent and are deleted with it; with a null parent, the caller has to delete them.
QsciLexer *createLexer(Highlighter kind, QObject *parent)
{
    // Without a default label, a compiler that checks enum switches can warn when a kind has no
    // case.
    switch (kind) {
    case Highlighter::Html:
        return new QsciLexerHTML(parent);
    case Highlighter::Css:
        return new QsciLexerCSS(parent);
    case Highlighter::Sql:
        return new QsciLexerSQL(parent);
    case Highlighter::Php:
        return createPhpLexer(parent);
    case Highlighter::Perl:
        return new QsciLexerPerl(parent);
    case Highlighter::Tcl:
        return new QsciLexerTCL(parent);
    case Highlighter::JavaScript:
        return new QsciLexerJavaScript(parent);
    case Highlighter::VBScript:
        return createVBScriptLexer(parent);
    // Files ending in .hbs and .corvane get this lexer too, since their extensions map to Ini.
    case Highlighter::Ini:
        return new QsciLexerProperties(parent);
    case Highlighter::Inno:
        return createInnoLexer(parent);
    case Highlighter::Python:
        return new QsciLexerPython(parent);
    case Highlighter::Java:
        return new QsciLexerJava(parent);
    case Highlighter::Batch:
        return new QsciLexerBatch(parent);
    case Highlighter::Awk:
        return createAwkLexer(parent);
    case Highlighter::Sml:
        return createSmlLexer(parent);
    case Highlighter::Pascal:
        return new QsciLexerPascal(parent);
    }
    // Reached only when kind holds a value that no case names, for instance after a cast from a
    // number; the caller then gets the HTML lexer instead of null.
    return new QsciLexerHTML(parent);
}

} // namespace corvane
