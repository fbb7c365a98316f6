// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TextLines.h"

#include <QByteArray>
#include <QList>
#include <functional>

// The text-to-HTML conversion shared by the editor's converter window and
// Plaintag. All text is 8-bit and passes through unchanged.
namespace corvane {

// What one input line becomes.
enum TLineForm {
    lfParagraph, // ParagraphOpenTag, the escaped line, "</P>"
    lfBreak,     // the escaped line, "<BR>"
    lfPlain,     // the escaped line alone
};

struct TTextToHtmlOptions
{
    QByteArray Title; // written as it is, never escaped
    QByteArray TextColor = "Black";
    QByteArray BackgroundColor = "White";
    QByteArray LinkColor = "Blue";
    QByteArray VisitedLinkColor = "Navy";
    QByteArray ActiveLinkColor = "Red";
    QByteArray ParagraphOpenTag = "<P>";
    QList<TLineForm> LineForms; // 0 to 2 entries; empty drops every input line
    QByteArray GeneratorComment;
};

// Called with (line index, line count) after each input line, and once more with
// (0, line count) after the footer so the indicator can go back to zero.
using TextToHtmlProgress = std::function<void(qsizetype index, qsizetype count)>;

// The three fixed lines before the header. The first ends with LF CR, so once
// every line is written with CR LF the file holds LF CR CR LF after the title.
TextLines textToHtmlHead(const TTextToHtmlOptions &options);
// The fixed lines after the footer.
TextLines textToHtmlTail(const TTextToHtmlOptions &options);

// What a line form writes before and after the escaped line.
struct LineAffixes
{
    QByteArrayView before;
    QByteArrayView after;
};
LineAffixes lineAffixes(TLineForm form, const TTextToHtmlOptions &options);

// Where a split of a text arriving in pieces stands between two pieces.
struct TextSplitState
{
    QByteArray carry;       // the start of a line the next piece ends
    bool pendingCr = false; // the last piece ended in CR: a leading LF belongs to it
    bool ended = false;     // a NUL byte ended the text
};

// The first pass over an input that arrives in pieces: how many lines it has
// and their size once escaped, so the page can be allocated once.
class TextInputMeasure
{
public:
    struct Size
    {
        qsizetype lines = 0;
        qsizetype escapedBytes = 0;
    };

    void add(QByteArrayView piece);
    Size finish();

private:
    TextSplitState m_split;
    Size m_size;
};

// The second pass: builds the page from the input's pieces, so only the page
// and one piece are held at a time. The measured size is a hint; an input
// that changed in between still gives a correct page.
class TextToHtmlBuilder
{
public:
    TextToHtmlBuilder(const TTextToHtmlOptions &options, const TextLines &header, const TextLines &footer,
                      TextInputMeasure::Size expected, TextToHtmlProgress progress = {});
    void add(QByteArrayView piece);
    // The page's bytes; call once.
    QByteArray finish();

private:
    void appendLine(QByteArrayView line);
    void reserveFor(qsizetype bytes);
    void appendBytes(QByteArrayView bytes);

    const TTextToHtmlOptions m_options;
    const TextLines m_footer; // shared, not copied
    TextToHtmlProgress m_progress;
    TextSplitState m_split;
    qsizetype m_expectedLines;
    qsizetype m_line = 0;
    qsizetype m_affixBytes = 0;
    QByteArray m_page;
    qsizetype m_used = 0;
};

// "<" -> "&lt;", ">" -> "&gt;", '"' -> "&quot;"; nothing else changes.
QByteArray escapeHtmlLine(QByteArrayView line);

} // namespace corvane
