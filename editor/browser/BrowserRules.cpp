// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/browser/BrowserRules.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

QString asciiUpper(QString s)
{
    for (QChar &c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return s;
}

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

bool writeAll(int fd, const char *p, qint64 left)
{
    while (left > 0) {
        const ssize_t put = ::write(fd, p, size_t(left));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        p += put;
        left -= put;
    }
    return true;
}

} // namespace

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
    const QString extension = asciiUpper(fileExtension(fileName));
    return !extension.isEmpty() && asciiUpper(filterText).contains(extension);
}

std::optional<Highlighter> browserHighlighterFor(const QString &path)
{
    const QString extension = asciiUpper(fileExtension(path));
    for (const Row &row : BrowserExtensions)
        if (extension == QLatin1String(row.extension))
            return row.kind;
    return std::nullopt;
}

void copyFileReplacing(const QString &source, const QString &target)
{
    RegularFile in(source);
    QByteArray name = encodeFileName(target);
    if (target.isEmpty())
        throwCannotCreate(target);
    struct stat old;
    if (::stat(name.constData(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            throwCannotCreate(target);
        char resolved[PATH_MAX]; // a link is replaced at what it points to
        if (!::realpath(name.constData(), resolved))
            throwCannotCreate(target);
        name = resolved;
    }
    int fd = -1;
    QByteArray temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throwCannotCreate(target);
    bool ok = true;
    try {
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (qint64 got; ok && (got = in.read(chunk.data(), chunk.size())) > 0;)
            ok = writeAll(fd, chunk.constData(), got);
    } catch (...) {
        ok = false;
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.constData(), name.constData()) != 0) {
        ::unlink(temporary.constData());
        throwCannotCreate(target);
    }
}

QByteArray readFileStart(const QString &path, qint64 limit, qint64 *wholeSize)
{
    RegularFile file(path);
    if (wholeSize)
        *wholeSize = file.size();
    QByteArray bytes(qMin(file.size(), limit), Qt::Uninitialized);
    qint64 have = 0;
    for (qint64 got; have < bytes.size() && (got = file.read(bytes.data() + have, bytes.size() - have)) > 0;)
        have += got;
    bytes.truncate(have);
    return bytes;
}

} // namespace corvane
