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

// The page as a list of lines. The first line ends with LF CR, so once every
// line is written with CR LF the file holds LF CR CR LF after the title.
TextLines ConvertTextToHtml(const TTextToHtmlOptions &options, const TextLines &header,
                            const TextLines &input, const TextLines &footer,
                            const TextToHtmlProgress &progress = {});

// The same page as the bytes of the file (CR LF after every line), made directly
// from the raw input file: the input is split into lines as splitTextLines does,
// without building a list, so a large file costs little more than its own size
// plus the page's.
QByteArray convertTextFileToHtml(const TTextToHtmlOptions &options, const TextLines &header,
                                 QByteArrayView inputFile, const TextLines &footer,
                                 const TextToHtmlProgress &progress = {});

// "<" -> "&lt;", ">" -> "&gt;", '"' -> "&quot;"; nothing else changes.
QByteArray escapeHtmlLine(QByteArrayView line);

// Every occurrence of pattern replaced, compared case-insensitively; matches
// never overlap and the replacement is not searched again.
QByteArray ReplaceAllText(const QByteArray &source, const QByteArray &pattern,
                          const QByteArray &replacement);

} // namespace corvane
