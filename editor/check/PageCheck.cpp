// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/check/PageCheck.h"

#include "common/HtmlEncoding.h"
#include "common/Utf8.h"
#include "common/uESStrUtils.h"

#include <tidy.h>
#include <tidybuffio.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace corvane {

namespace {

constexpr int TabSize = 8;
constexpr char Bom[] = "\xEF\xBB\xBF";

// What the message callback fills: the first findings kept, the rest counted.
struct Collected
{
    PageFindings result;
    qsizetype keep = 0;
};

Bool TIDY_CALL collect(TidyMessage message)
{
    auto *collected = static_cast<Collected *>(tidyGetAppData(tidyGetMessageDoc(message)));
    PageFinding finding;
    switch (tidyGetMessageLevel(message)) {
    case TidyInfo:
        finding.level = PageFinding::Info;
        break;
    case TidyWarning:
    case TidyAccess:
        finding.level = PageFinding::Warning;
        break;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        finding.level = PageFinding::Error;
        break;
    default:
        return no; // our own configuration, and Tidy's summary lines that repeat the counts
    }
    PageFindings &result = collected->result;
    result.errors += finding.level == PageFinding::Error;
    result.warnings += finding.level == PageFinding::Warning;
    if (result.findings.size() >= collected->keep) {
        ++result.more;
        return no;
    }
    finding.line = std::max(0, tidyGetMessageLine(message));
    finding.column = finding.line > 0 ? std::max(1, tidyGetMessageColumn(message)) : 0;
    finding.message = QString::fromUtf8(tidyGetMessage(message)).trimmed().left(PageFindingMessageMax);
    result.findings.append(finding);
    return no; // nothing reaches Tidy's own output
}

// The bytes of the character starting at i as the editor steps over it: a
// well-formed UTF-8 sequence is one character, except the noncharacters
// (U+FDD0..U+FDEF, U+xFFFE, U+xFFFF), which it shows byte by byte like any
// other byte that is not UTF-8.
qsizetype editorCharLength(QByteArrayView s, qsizetype i)
{
    const utf8::Character c = utf8::decode(s, i);
    return c.length == 0 || utf8::isNonCharacter(c.code) ? 1 : c.length;
}

// Walks one line of the page twice over, Tidy's way (its columns) and the
// editor's way (its caret index), turning a Tidy column into a caret index.
// Columns must be asked for in rising order.
class LineWalk
{
public:
    LineWalk(QByteArrayView page, qsizetype start, qsizetype end, qsizetype tidyStart, bool utf8)
        : m_page(page)
        , m_start(start)
        , m_end(end)
        , m_tidyPos(tidyStart)
        , m_editorPos(start)
        , m_utf8(utf8)
    {
    }

    qsizetype start() const { return m_start; }

    // The 0-based caret index of the character at Tidy's column, or of the
    // line's end when the column lies beyond it.
    int caretIndex(int tidyColumn)
    {
        while (m_tidyPos < m_end) {
            // Plain ASCII, most of any page, is one column and one byte to both.
            const uchar b = byteAt(m_tidyPos);
            if (b >= 0x20 && b < 0x80) {
                if (tidyColumn < m_column + 1)
                    break;
                ++m_column;
                ++m_tidyPos;
                continue;
            }
            const qsizetype length = tidyCharLength();
            const int advance = tidyAdvance();
            if (advance > 0 && tidyColumn < m_column + advance)
                break;
            m_column += advance;
            m_tidyPos += length;
        }
        // A Windows-1252 page may hold byte pairs the editor shows as one
        // character: the caret goes to the start of the one Tidy points into.
        while (m_editorPos < m_tidyPos) {
            if (byteAt(m_editorPos) < 0x80) {
                ++m_editorPos;
                ++m_index;
                continue;
            }
            const qsizetype length = editorCharLength(m_page, m_editorPos);
            if (m_editorPos + length > m_tidyPos)
                break;
            m_editorPos += length;
            ++m_index;
        }
        return m_index;
    }

private:
    uchar byteAt(qsizetype i) const { return static_cast<uchar>(m_page[i]); }

    // A sequence cut short or broken (a page declared UTF-8 that is not)
    // is one character to Tidy: its lead byte and the continuation bytes
    // that follow it.
    qsizetype tidyCharLength() const
    {
        if (!m_utf8)
            return 1;
        const uchar b = byteAt(m_tidyPos);
        const qsizetype length = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        qsizetype taken = 1;
        while (taken < length && m_tidyPos + taken < m_end && (byteAt(m_tidyPos + taken) & 0xC0) == 0x80)
            ++taken;
        return taken;
    }

    // Tidy expands tabs to its tab stops and drops the control characters
    // (and the five bytes Windows-1252 leaves undefined) without a column.
    int tidyAdvance() const
    {
        const uchar b = byteAt(m_tidyPos);
        if (b == '\t')
            return TabSize - (m_column - 1) % TabSize;
        if (b < 0x20)
            return 0;
        if (!m_utf8 && (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D))
            return 0;
        return 1;
    }

    QByteArrayView m_page;
    qsizetype m_start;
    qsizetype m_end;
    qsizetype m_tidyPos;
    qsizetype m_editorPos;
    bool m_utf8;
    int m_column = 1;
    int m_index = 0;
};

qsizetype lineEnd(QByteArrayView page, qsizetype start)
{
    const auto *begin = page.data() + start;
    const auto *end = page.data() + page.size();
    return std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; }) - page.data();
}

// Where the line after the one ending at end starts; CR LF, a lone CR and a
// lone LF each end a line, for Tidy (after tidyInput) and the editor alike.
qsizetype nextLineStart(QByteArrayView page, qsizetype end)
{
    if (end + 1 < page.size() && page[end] == '\r' && page[end + 1] == '\n')
        return end + 2;
    return end + 1;
}

// What Tidy reads: a lone CR as LF, since Tidy counts its lines but not its
// columns the way the editor does. Both end a line alike, so the page stays
// the editor's for placing the findings.
void makeTidyInput(QByteArray &page)
{
    char *data = page.data();
    const qsizetype size = page.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == '\r' && (i + 1 == size || data[i + 1] != '\n'))
            data[i] = '\n';
    }
}

PageFindings runTidy(QByteArray &page, qsizetype bom, bool utf8, qsizetype keep)
{
    Collected collected;
    collected.keep = keep;
    std::unique_ptr<std::remove_pointer_t<TidyDoc>, void (*)(TidyDoc)> doc(tidyCreate(), tidyRelease);
    TidyBuffer unreported; // anything not handed to the callback stays here, never on stderr
    tidyBufInit(&unreported);
    tidySetErrorBuffer(doc.get(), &unreported);
    tidySetAppData(doc.get(), &collected);
    tidySetMessageCallback(doc.get(), collect);
    tidySetInCharEncoding(doc.get(), utf8 ? "utf8" : "win1252");
    tidyOptSetInt(doc.get(), TidyTabSize, TabSize);
    tidyOptSetInt(doc.get(), TidyShowErrors, std::numeric_limits<int>::max()); // all, not the first six
    tidyOptSetBool(doc.get(), TidyShowWarnings, yes);
    tidyOptSetBool(doc.get(), TidyShowInfo, yes);

    TidyBuffer source;
    tidyBufInit(&source);
    // Without a byte order mark: Tidy would take one as a sign of UTF-8 even
    // on a Windows-1252 page.
    tidyBufAttach(&source, reinterpret_cast<byte *>(page.data() + bom), static_cast<uint>(page.size() - bom));
    // As the tidy command does: some warnings (elements W3C never approved,
    // for one) only come from cleaning up the parsed page, which stays Tidy's.
    if (tidyParseBuffer(doc.get(), &source) >= 0 && tidyCleanAndRepair(doc.get()) >= 0)
        tidyRunDiagnostics(doc.get());
    tidyBufDetach(&source);
    doc.reset(); // before the buffer it may still write to
    tidyBufFree(&unreported);
    return std::move(collected.result);
}

} // namespace

PageFindings checkPage(QByteArrayView page, qsizetype keep)
{
    QByteArray copy = page.toByteArray();
    return checkPageInPlace(copy, keep);
}

PageFindings checkPageInPlace(QByteArray &page, qsizetype keep)
{
    // Read as the previews read it: a page declared UTF-8 is checked as
    // UTF-8 even where its bytes are not, so Tidy reports them.
    const QByteArray charset = htmlCharset(page).toLower();
    const bool utf8 = charset == "utf-8" || charset == "utf8";
    const qsizetype bom = page.startsWith(QByteArrayView(Bom)) ? 3 : 0;
    makeTidyInput(page);
    PageFindings result = runTidy(page, bom, utf8, keep);
    QList<PageFinding> &findings = result.findings;

    // One pass over the page: the findings in line and column order, each
    // line walked once however many findings it has.
    std::vector<qsizetype> order(findings.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return std::pair(findings[a].line, findings[a].column) <
               std::pair(findings[b].line, findings[b].column);
    });
    int line = 1;
    qsizetype start = 0;
    qsizetype end = lineEnd(page, 0);
    LineWalk walk(page, start, end, bom, utf8);
    for (const qsizetype i : order) {
        PageFinding &finding = findings[i];
        if (finding.line == 0)
            continue;
        while (line < finding.line && end < page.size()) {
            start = nextLineStart(page, end);
            end = lineEnd(page, start);
            ++line;
        }
        if (walk.start() != start)
            walk = LineWalk(page, start, end, start, utf8);
        // Past the last line: its end.
        const int tidyColumn = line < finding.line ? std::numeric_limits<int>::max() : finding.column;
        finding.line = line;
        finding.column = walk.caretIndex(tidyColumn) + 1;
    }
    return result;
}

} // namespace corvane
