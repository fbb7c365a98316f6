// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for Find In Files' search with its matching lines. The
// first byte picks Match Case, a pattern or a plain text, and the size of the
// pieces the file is read in; the second the pattern's length; then come the
// pattern and the file. Read in pieces, the lines that hold matches must be
// those found on the whole text at once: by PCRE2 for a pattern, by the
// literal rule (lines joined with CR LF, A to Z folded) for a plain text.
#include "common/Errors.h"
#include "common/FolderSearch.h"
#include "common/RegexPattern.h"
#include "common/TextLines.h"
#include "common/uESStrUtils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace corvane;

namespace {

// Line of each position, counted the editor's way.
std::vector<qint64> lineOfEachByte(QByteArrayView text)
{
    std::vector<qint64> line(size_t(text.size()) + 1);
    qint64 n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        line[size_t(i)] = n;
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++n;
    }
    line[size_t(text.size())] = n;
    return line;
}

QByteArray folded(QByteArray text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

struct Expected
{
    std::map<qint64, int> lines; // matches per line
    bool spansLines = false;     // a match holds a line end
    bool insideCrLf = false;     // a match starts between a CR and its LF
    qsizetype longestLine = 0;
};

// From the whole text at once.
Expected reference(QByteArrayView file, const QString &pattern, bool matchCase, bool regex)
{
    Expected out;
    const qsizetype nul = file.indexOf('\0');
    const QByteArrayView text = nul >= 0 ? file.first(nul) : file;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            out.longestLine = std::max(out.longestLine, i - lineStart);
            lineStart = i + 1;
        }
    }
    const auto breaks = [](QByteArrayView t) { return t.contains('\r') || t.contains('\n'); };
    if (regex) {
        RegexPattern re(pattern, RegexOptions{.ignoreCase = !matchCase});
        const bool utf8 = isValidUtf8(text);
        const std::vector<qint64> line = lineOfEachByte(text);
        bool afterEmpty = false;
        for (qsizetype pos = 0; pos <= text.size();) {
            RegexPattern::Match m;
            if (afterEmpty) {
                m = re.findNonEmptyAt(text, pos, utf8);
                if (!m.found())
                    pos = RegexPattern::nextStart(text, {pos, pos}, utf8);
            }
            if (!m.found())
                m = re.find(text, pos, utf8);
            if (!m.found())
                break;
            ++out.lines[line[size_t(m.start)]];
            out.insideCrLf = out.insideCrLf || (m.start > 0 && m.start < text.size() &&
                                                text[m.start] == '\n' && text[m.start - 1] == '\r');
            out.spansLines = out.spansLines || breaks(text.sliced(m.start, m.end - m.start));
            pos = m.end;
            afterEmpty = m.start == m.end;
        }
        return out;
    }
    const QByteArray needle = matchCase ? pattern.toUtf8() : folded(pattern.toUtf8());
    out.spansLines = breaks(needle);
    QByteArray searched =
        out.spansLines ? joinTextLines(splitTextLines(text.toByteArray())) : text.toByteArray();
    if (!matchCase)
        searched = folded(searched);
    const std::vector<qint64> line = lineOfEachByte(searched);
    for (qsizetype at = searched.indexOf(needle); at >= 0; at = searched.indexOf(needle, at + needle.size()))
        ++out.lines[line[size_t(at)]];
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool matchCase = data[0] & 1;
    const bool regex = data[0] & 2;
    const qsizetype piece = 1 + (data[0] >> 2) % 48;
    const std::size_t patternSize = std::min<std::size_t>(data[1] % 24, size - 2);
    const QString pattern =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(patternSize));
    const QByteArray file(reinterpret_cast<const char *>(data + 2 + patternSize),
                          qsizetype(size - 2 - patternSize));
    if (pattern.isEmpty())
        return 0;

    Expected expected;
    FileMatches found;
    try {
        expected = reference(file, pattern, matchCase, regex);
        found = FolderSearch({pattern, matchCase, regex, true, piece}).searchText(file);
    } catch (const Error &) {
        return 0; // a bad pattern, or the match limit
    }
    std::map<qint64, int> got;
    for (const LineMatch &line : found.lines)
        got[line.start.line] += line.count;
    // Pieces end at line ends: only a plain text across lines can fall
    // between two of them (a pattern's match is held back until settled),
    // and only a line longer than the longest read whole is split. Pieces
    // are each matched as UTF-8 or as bytes, the whole text as one.
    // PCRE2's start-up optimisations may step over the LF of a CR LF, and
    // do so differently when a match may be partial.
    const bool exact = file.size() < piece ||
                       (!expected.insideCrLf && ((regex || !expected.spansLines) &&
                                                 expected.longestLine < FolderSearch::LongestLine * piece &&
                                                 (!regex || isValidUtf8(file))));
    // An empty match at the very end, after the last line end, is left out
    // when the text was read in pieces: the last piece may end right there.
    const qsizetype nul = file.indexOf('\0');
    const QByteArrayView text = nul >= 0 ? QByteArrayView(file).first(nul) : QByteArrayView(file);
    if (file.size() >= piece && !text.isEmpty() && (text.back() == '\n' || text.back() == '\r')) {
        const qint64 afterLast = lineOfEachByte(text).back();
        expected.lines.erase(afterLast);
        got.erase(afterLast);
    }
    if (found.holds != (!found.lines.empty() || found.moreLines > 0) || (exact && got != expected.lines)) {
        std::fprintf(stderr, "folder_search_fuzzer: %zu lines expected, %zu found\n", expected.lines.size(),
                     got.size());
        std::abort();
    }
    return 0;
}
