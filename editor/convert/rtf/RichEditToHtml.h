// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/convert/rtf/RtfDocument.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

namespace corvane {

// A font colour as six upper-case hex digits, red, green, blue. The automatic
// text colour is black.
class TRgbToHtml
{
public:
    void setRgbColor(RtfColor color);
    RtfColor RgbColor() const { return m_rgb; }
    const QByteArray &HtmlColor() const { return m_html; }

private:
    RtfColor m_rgb = 0;
    QByteArray m_html = "000000";
};

// One character as HTML text, by a fixed table of Windows-1252 codes. The page
// is written in Windows-1252; a character that code lacks is written as a
// numeric character reference, so nothing is lost.
class TStrToHtml
{
public:
    QByteArray CharToHtml(char32_t ch) const;
    void appendCharToHtml(QByteArray &out, char32_t ch) const;
};

// Writes a rich text document as an HTML page: a FONT tag (with B, I, STRIKE
// and U) wherever the character attributes change, a P tag (in an LI for
// bullets) wherever the paragraph attributes change, "<BR>" before every line.
class TRichEditToHtml : public QObject
{
    Q_OBJECT

public:
    explicit TRichEditToHtml(QObject *parent = nullptr);

    QList<QByteArray> ConvertToHtmlstringList(const RtfDocument &document);
    // Writes the page, each line followed by CR LF, replacing the file at once;
    // throws "Cannot create file".
    void ConvertToHtml(const RtfDocument &document, const QString &fileName);

    QByteArray FontOpenTags(const CharAttributes &font);
    QByteArray ParagraphOpenTags(ParagraphAttributes paragraph);
    static bool FontsDiffer(const CharAttributes &a, const CharAttributes &b);
    static bool ParagraphsDiffer(ParagraphAttributes a, ParagraphAttributes b);
    // Alignment in the low byte, numbering in the high byte.
    static quint16 paragraphState(ParagraphAttributes paragraph);

    // Called after each line is written; the window lets pending events run here.
    std::function<void()> lineWritten;

    TRgbToHtml ColorConverter;
    TStrToHtml CharConverter;
    QByteArray FontCloseTags;
    QByteArray ParagraphCloseTags;
};

} // namespace corvane
