// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pages/PrintSource.h"

#include "editor/base/SciCalls.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/Utf8.h"
#include "editor/base/EditorText.h"

#include "editor/base/ColourScheme.h"
#include <QCoreApplication>

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QScopeGuard>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace corvane {

namespace {

using Sci = QsciScintillaBase;

// Scintilla keeps red in the lowest byte: 0xff8000 is red 0, green 128, blue 255.
QColor fromScintillaColour(long bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

// Length of the UTF-8 sequence at p (at least 1) and its code point; a byte
// that starts no valid sequence decodes alone to U+FFFD.
int decodeUtf8(const unsigned char *p, qsizetype available, char32_t &cp)
{
    const utf8::Character c = utf8::decode(p, p + available);
    if (c.length == 0) {
        cp = 0xfffd;
        return 1;
    }
    cp = c.code;
    return c.length;
}

// One of the four faces of the editor's font. A long listing puts millions
// of characters, nearly all ASCII: their advances and glyphs are looked up
// once here, and runs of them are drawn as glyphs, without shaping each run
// again. Other characters go through Qt's shaping and font fallback.
struct Face
{
    QFont font;
    QRawFont raw;
    std::array<qreal, 128> ascii{};
    std::array<quint32, 128> glyph{}; // 0: not in this face, or needs shaping

    // The font is bound to the printer, so the widths are in its pixels and not in the screen's.
    Face(const QFont &base, bool bold, bool italic, QPaintDevice *device)
        : font(base, device)
    {
        font.setBold(bold);
        font.setItalic(italic);
        const QFontMetricsF metrics(font, device);
        for (int c = 0; c < 128; ++c)
            ascii[c] = metrics.horizontalAdvance(QChar(c));
        m_metrics.emplace(font, device);
        raw = QRawFont::fromFont(font);
        // Without a usable raw font the glyph table stays all 0, which sends all text but spaces
        // through drawText.
        if (!raw.isValid())
            return;
        // The space is left out, since add() only moves on for it. Control characters keep 0 and
        // take the shaping path.
        for (char16_t c = 0x21; c < 0x7f; ++c) {
            const QChar ch(c);
            quint32 index = 0;
            int count = 1;
            if (raw.glyphIndexesForChars(&ch, 1, &index, &count) && count == 1)
                glyph[c] = index;
        }
    }

    // Measuring is slow, so the width of a character outside ASCII is kept after its first use.
    // The cache is mutable because painting holds the faces as const.
    qreal advance(char32_t cp) const
    {
        if (cp < 128)
            return ascii[cp];
        const auto found = m_wide.constFind(cp);
        if (found != m_wide.constEnd())
            return *found;
        const qreal width = m_metrics->horizontalAdvance(QString::fromUcs4(&cp, 1));
        m_wide.insert(cp, width);
        return width;
    }

private:
    std::optional<QFontMetricsF> m_metrics;
    mutable QHash<char32_t, qreal> m_wide;
};

void appendCodePoint(QString &text, char32_t cp)
{
    if (cp < 0x10000) {
        text += QChar(char16_t(cp));
    } else {
        // QString holds UTF-16, so a character above U+FFFF takes two units: U+1F600 becomes D83D
        // DE00.
        text += QChar::highSurrogate(cp);
        text += QChar::lowSurrogate(cp);
    }
}

// Lays out and paints rows of text, page after page.
class SourcePainter
{
public:
    SourcePainter(const StyledSource &source, QPrinter &printer, const SourcePageLayout &layout)
        : m_source(source)
        , m_printer(printer)
    {
        // The index is a set of bits, 1 for bold and 2 for italic, so face 3 is both. The looks
        // below are built with the same bits and must change together with this.
        for (int i = 0; i < 4; ++i)
            m_faces.emplace_back(source.font, i & 1, i & 2, &printer);
        for (int style = 0; style < 256; ++style) {
            const PrintStyle look = source.looks.value(style);
            m_looks[style] = {look.color, (look.bold ? 1 : 0) | (look.italic ? 2 : 0)};
        }
        const QFontMetricsF metrics(m_faces[0].font, &printer);
        m_lineHeight = metrics.lineSpacing();
        m_ascent = metrics.ascent();

        // The painter's origin is the printable area's corner, not the paper's.
        const int dpi = printer.resolution();
        const QRectF paper = printer.pageLayout().fullRectPixels(dpi);
        const QPointF origin = printer.pageLayout().paintRectPixels(dpi).topLeft();
        // Millimetres to device pixels: 20 mm at 600 dpi is 20 * 600 / 25.4, about 472.
        const auto px = [dpi](qreal mm) { return mm * dpi / 25.4; };
        m_left = px(layout.left) - origin.x();
        // Margins wider than the paper still leave a column one pixel wide; put() then sets one
        // character to a row.
        m_right = std::max(m_left + 1, paper.width() - px(layout.right) - origin.x());
        m_top = px(layout.top + layout.header) - origin.y();
        const qreal bottom = paper.height() - px(layout.bottom + layout.footer) - origin.y();
        // Whole rows only: 1000 pixels at a line height of 30 give 33. At least one, so that each
        // page takes some text.
        m_rowsPerPage = std::max(1, int(std::floor((bottom - m_top) / m_lineHeight)));
    }

    int print(const QString &title)
    {
        m_printer.setDocName(title);
        if (!m_painter.begin(&m_printer))
            throw Error(QCoreApplication::translate("corvane::TfrmMain", "Cannot print to %1")
                            .arg(m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName()
                                                                                 : m_printer.printerName()));
        // Starting the painter opens the first page, so even an empty text counts as one.
        m_pages = 1;
        const QByteArray &text = m_source.text;
        qsizetype start = 0;
        int number = 0;
        // A line ends at \n, \r or \r\n. A line end that closes the text starts no further line,
        // so "a\n" prints one numbered row.
        while (start < text.size()) {
            qsizetype end = start;
            while (end < text.size() && text[end] != '\n' && text[end] != '\r')
                ++end;
            printLine(++number, start, end);
            // Steps onto the \n so that the pair counts as one line end; otherwise an empty
            // numbered row would follow each line of such a file.
            if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
                ++end;
            start = end + 1;
        }
        // Ending the painter finishes the output, which must happen while the descriptor opened by
        // printStyledSource is still open.
        m_painter.end();
        return m_pages;
    }

private:
    struct Look
    {
        QColor color;
        int face = 0;
    };

    // Starts a numbered line, or with number 0 the next row of a wrapped one. The run must have
    // been flushed before, as this changes the baseline it is drawn on.
    void beginRow(int number)
    {
        // A new page is opened when a row needs it, not when the last one fills up, so a text that
        // just fills a page leaves no blank one behind.
        if (m_row == m_rowsPerPage) {
            m_printer.newPage();
            ++m_pages;
            m_row = 0;
        }
        m_baseline = m_top + m_row * m_lineHeight + m_ascent;
        ++m_row;
        m_x = m_left;
        if (number > 0) {
            const QString label = QString::number(number) + QLatin1String(": ");
            const Face &face = m_faces[0];
            qreal width = 0;
            for (QChar c : label)
                width += face.ascii[c.unicode()];
            m_runFace = 0;
            m_runColor = Qt::black;
            // The number is set to the left of the text column and ends at m_left, so text starts
            // at the same place whatever the number of digits.
            m_runX = m_left - width;
            for (QChar c : label)
                add(c.unicode(), face);
            flush();
        }
    }

    // Draws the collected run and empties it; with nothing collected it does nothing, so callers
    // need not check.
    void flush()
    {
        if (m_run.isEmpty())
            return;
        const Face &face = m_faces[m_runFace];
        if (m_painter.pen().color() != m_runColor)
            m_painter.setPen(m_runColor);
        if (m_runGlyphs) {
            QGlyphRun run;
            run.setRawFont(face.raw);
            run.setGlyphIndexes(m_glyphs);
            run.setPositions(m_positions);
            m_painter.drawGlyphRun(QPointF(m_runX, m_baseline), run);
        } else {
            m_painter.setFont(face.font);
            m_painter.drawText(QPointF(m_runX, m_baseline), m_run);
        }
        m_run.clear();
        m_glyphs.clear();
        m_positions.clear();
    }

    // Adds a character to the run, which starts at m_runX.
    void add(char32_t cp, const Face &face)
    {
        // A run starts out as glyphs. Its text is collected all the same, so that it can still be
        // drawn as text if a later character needs that.
        if (m_run.isEmpty()) {
            m_runGlyphs = true;
            m_runWidth = 0;
        }
        appendCodePoint(m_run, cp);
        if (m_runGlyphs) {
            // A space moves on; a glyph run needs no glyph for it.
            if (cp == ' ') {
            } else if (cp < 128 && face.glyph[cp] != 0) {
                m_glyphs.append(face.glyph[cp]);
                m_positions.append(QPointF(m_runWidth, 0));
            } else {
                // One character without a glyph turns the whole run to drawText, including what
                // came before it; the glyphs gathered so far are then not drawn.
                m_runGlyphs = false;
            }
        }
        // The width grows for spaces too, which puts the next glyph in its place: with advances of
        // 10, the glyphs of "a b" stand at 0 and 20.
        m_runWidth += face.advance(cp);
    }

    void put(char32_t cp, int style)
    {
        const Look &look = m_looks[style & 0xff];
        const Face &face = m_faces[look.face];
        const qreal advance = face.advance(cp);
        // Wrap rather than cut; a row always takes at least one character.
        if (m_x + advance > m_right && m_x > m_left) {
            // Before beginRow, or the characters of the finished row would be drawn on the new
            // one.
            flush();
            beginRow(0);
        }
        // A run has one face and one colour, so a change of style draws what is there and starts
        // another at the current x. The run is also empty after a wrap or a line number.
        if (m_run.isEmpty() || style != m_runStyle) {
            flush();
            m_runStyle = style;
            m_runFace = look.face;
            m_runColor = look.color;
            m_runX = m_x;
        }
        add(cp, face);
        m_x += advance;
    }

    void printLine(int number, qsizetype start, qsizetype end)
    {
        // Comes before any character is read, so an empty line also takes its numbered row.
        beginRow(number);
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_source.text.constData());
        const QByteArray &styles = m_source.styles;
        int column = 0;
        const int tabWidth = std::max(1, m_source.tabWidth);
        for (qsizetype i = start; i < end;) {
            char32_t cp = bytes[i];
            // The decoder is given the bytes up to the line's end, so a sequence cut off there
            // cannot take in the line break. A character has the style of its first byte.
            const int length = cp < 0x80 ? 1 : decodeUtf8(bytes + i, end - i, cp);
            const int style = i < styles.size() ? static_cast<unsigned char>(styles[i]) : 0;
            i += length;
            if (cp == '\t') {
                // A tab becomes spaces up to the next stop, and at least one: at column 1 with a
                // width of 4 it puts three. Columns are counted from the start of the line and go
                // on over a wrap.
                do {
                    put(' ', style);
                } while (++column % tabWidth != 0);
                continue;
            }
            if (cp < 0x20 || cp == 0x7f)
                cp = 0xfffd; // control characters have no printable face
            put(cp, style);
            ++column;
        }
        flush();
    }

    // Source and printer are held by reference and must outlive the painter. Page and row counts
    // are not reset for a second print.
    const StyledSource &m_source;
    QPrinter &m_printer;
    QPainter m_painter;
    std::vector<Face> m_faces;
    std::array<Look, 256> m_looks;
    qreal m_lineHeight = 0, m_ascent = 0;
    qreal m_left = 0, m_right = 0, m_top = 0;
    int m_rowsPerPage = 1;
    int m_row = 0;
    int m_pages = 0;
    qreal m_baseline = 0, m_x = 0;
    QString m_run;
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;
    bool m_runGlyphs = true;
    qreal m_runWidth = 0;
    int m_runStyle = 0;
    int m_runFace = 0;
    QColor m_runColor;
    qreal m_runX = 0;
};

} // namespace

StyledSource styledSourceOf(QsciScintilla *editor)
{
    StyledSource source;
    // Colours the whole text first, since the parts not yet shown may have no styles. The loop
    // below would otherwise read stale ones.
    sci(editor, Sci::SCI_COLOURISE, 0, -1);
    source.text = editortext::bytes(editor).toByteArray();
    source.styles.resize(source.text.size());
    // Looks are asked for only those styles that occur in the text.
    bool used[256] = {};
    for (qsizetype i = 0; i < source.text.size(); ++i) {
        const auto style = static_cast<unsigned char>(sci(editor, Sci::SCI_GETSTYLEAT, i));
        source.styles[i] = static_cast<char>(style);
        used[style] = true;
    }
    for (int style = 0; style < 256; ++style) {
        if (!used[style])
            continue;
        // On white paper in the highlighter's own colours, whatever the screen's scheme.
        const QColor colour = editor->lexer()
                                  ? lightColourOf(editor->lexer(), style)
                                  : fromScintillaColour(sci(editor, Sci::SCI_STYLEGETFORE, style));
        source.looks.insert(style, {colour, sci(editor, Sci::SCI_STYLEGETBOLD, style) != 0,
                                    sci(editor, Sci::SCI_STYLEGETITALIC, style) != 0});
    }
    // One font for the whole listing: of a style's own font only bold and italic are taken over,
    // as the four faces are made from this one.
    source.font = editor->lexer() ? editor->lexer()->defaultFont() : editor->font();
    source.tabWidth = editor->tabWidth();
    return source;
}

int printStyledSource(const StyledSource &source, QPrinter &printer, const QString &title,
                      const SourcePageLayout &layout)
{
    // Qt would write a PDF whose name is not UTF-8 under another name, the
    // stray bytes replaced: the file is opened here, and Qt writes through
    // its descriptor.
    const QString pdf = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    // Printers and names that Qt passes on unchanged need no detour.
    if (pdf.isEmpty() || qtCarriesFileName(pdf))
        return SourcePainter(source, printer, layout).print(title);
    const int fd = ::open(encodeFileName(pdf).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throw Error(QCoreApplication::translate("corvane::TfrmMain", "Cannot print to %1")
                        .arg(printableFileName(pdf)));
    // Runs after print() has returned or thrown, so the descriptor stays open as long as Qt writes
    // through it, and the printer gets its real file name back in both cases.
    const auto restore = qScopeGuard([&printer, &pdf, fd] {
        printer.setOutputFileName(pdf);
        ::close(fd);
    });
    // This path is plain ASCII, so Qt cannot alter it, and on Linux it leads to the file opened
    // above.
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(fd));
    return SourcePainter(source, printer, layout).print(title);
}

} // namespace corvane
