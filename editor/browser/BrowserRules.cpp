// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/browser/BrowserRules.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/uESStrUtils.h"
#include "common/uFileUtils.h"

namespace corvane {

namespace {

// Extensions are written with their dot and in upper case, because the lookup upper-cases the
// file's extension and then compares exactly. A lower-case entry would never match.
struct Row
{
    const char *extension;
    Highlighter kind;
};

// Unlike the main window's table: no Pascal, no program extension, and no
// fallback.
constexpr Row BrowserExtensions[] = {
    {".HTML", Highlighter::Html},     {".HTM", Highlighter::Html},     {".CFML", Highlighter::Html},
    {".ASP", Highlighter::Html},      {".TXT", Highlighter::Html},     {".ADO", Highlighter::Html},
    {".ASA", Highlighter::Html},      {".INC", Highlighter::Html},     {".SQL", Highlighter::Sql},
    {".PL", Highlighter::Perl},       {".PM", Highlighter::Perl},      {".CGI", Highlighter::Perl},
    {".TCL", Highlighter::Tcl},       {".PHP3", Highlighter::Php},     {".PHTML", Highlighter::Php},
    {".JS", Highlighter::JavaScript}, {".VBS", Highlighter::VBScript}, {".CSS", Highlighter::Css},
    {".JAVA", Highlighter::Java},     {".JAV", Highlighter::Java},     {".INI", Highlighter::Ini},
    {".HBS", Highlighter::Ini},       {".ISS", Highlighter::Inno},     {".PY", Highlighter::Python},
    {".BAT", Highlighter::Batch},     {".CMD", Highlighter::Batch},    {".AWK", Highlighter::Awk},
    {".SML", Highlighter::Sml},
};

} // namespace

// Each item serves both as the text shown and as the filter text that passesBrowserFilter
// searches. The list is built once, so the returned reference stays valid.
const QStringList &browserFilterItems()
{
    static const QStringList items{
        QStringLiteral(
            ".HTML .HTM .CFML .ASP .SQL .PL .PM .CGI .TCL .PHP3 .PHTML .JS .VBS .CSS .JAVA .JAV .TXT "
            ".ADO .ASA .INC .INI .HBS .ISS .PY .BAT .CMD .AWK .SML"),
        QStringLiteral(".HTML .HTM .TXT"),
        QStringLiteral(".TXT"),
        QStringLiteral(".ASP .ASA .INC"),
        QStringLiteral(".PL .PM"),
        QStringLiteral(".CGI .TCL .PHP3 .PHTML"),
        QStringLiteral(".JS .VBS .PL .CSS"),
    };
    return items;
}

bool passesBrowserFilter(const QString &fileName, const QString &filterText)
{
    // The test for an empty extension is needed because every string contains the empty string: a
    // file without extension would otherwise pass any filter.
    const QString extension = asciiUpper(fileExtension(fileName));
    return !extension.isEmpty() && asciiUpper(filterText).contains(extension);
}

// Compares whole extensions, unlike the filter's substring test, so a listed file can still have
// no highlighter here.
std::optional<Highlighter> browserHighlighterFor(const QString &path)
{
    const QString extension = asciiUpper(fileExtension(path));
    for (const Row &row : BrowserExtensions)
        if (extension == QLatin1String(row.extension))
            return row.kind;
    return std::nullopt;
}

// The source is opened first, so one that cannot be opened fails before the target is dealt with.
void copyFileReplacing(const QString &source, const QString &target)
{
    RegularFile in(source);
    writeWholeFile(target, {}, &in);
}

// With a limit of 4 and a file of 10 bytes, 4 bytes come back and wholeSize is 10; a caller learns
// from the difference that the result is cut.
QByteArray readFileStart(const QString &path, qint64 limit, qint64 *wholeSize)
{
    RegularFile file(path);
    if (wholeSize)
        *wholeSize = file.size();
    QByteArray bytes(qMin(file.size(), limit), Qt::Uninitialized);
    qint64 have = 0;
    // One read may deliver less than was asked for, so the loop goes on until the buffer is full
    // or the file ends.
    for (qint64 got; have < bytes.size() && (got = file.read(bytes.data() + have, bytes.size() - have)) > 0;)
        have += got;
    // If the file ended early, the rest of the buffer was never initialised and must not be
    // returned.
    bytes.truncate(have);
    return bytes;
}

} // namespace corvane
