// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/web/PagePrint.h"

#include "common/Errors.h"
#include "common/uFileUtils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPrinter>
#include <QRegularExpression>
#include <QWebEnginePage>

#include <optional>

namespace corvane {

namespace {

// The entries of a PDF dictionary's inside, each "/Name value" as written,
// but the one named skip. None when the text cannot be read to its end.
std::optional<QByteArrayList> dictionaryEntries(const QByteArray &inside, const QByteArray &skip)
{
    QByteArrayList entries;
    qsizetype i = 0;
    const auto isSpace = [&](qsizetype at) { return QByteArrayView(" \t\r\n\f").contains(inside[at]); };
    const auto isDelimiter = [&](qsizetype at) {
        return isSpace(at) || QByteArrayView("/<>[]()").contains(inside[at]);
    };
    while (true) {
        while (i < inside.size() && isSpace(i))
            ++i;
        if (i == inside.size())
            return entries;
        if (inside[i] != '/')
            return std::nullopt;
        const qsizetype start = i++;
        while (i < inside.size() && !isDelimiter(i))
            ++i;
        const QByteArray name = inside.mid(start + 1, i - start - 1);
        while (i < inside.size() && isSpace(i))
            ++i;
        if (i == inside.size())
            return std::nullopt;
        if (inside[i] == '(') { // a literal string: nested brackets, escapes
            int depth = 0;
            for (; i < inside.size(); ++i) {
                if (inside[i] == '\\')
                    ++i;
                else if (inside[i] == '(')
                    ++depth;
                else if (inside[i] == ')' && --depth == 0)
                    break;
            }
            if (i >= inside.size())
                return std::nullopt;
            ++i;
        } else if (inside[i] == '<' || inside[i] == '[') { // a hex string or a plain array
            i = inside.indexOf(inside[i] == '<' ? '>' : ']', i);
            if (i < 0)
                return std::nullopt;
            ++i;
        } else { // a number, a name or a reference: up to the next entry
            if (inside[i] == '/')
                ++i;
            while (i < inside.size() &&
                   (!isDelimiter(i) || (isSpace(i) && i + 1 < inside.size() && inside[i + 1] != '/')))
                ++i;
        }
        if (name != skip)
            entries.append(inside.mid(start, i - start).trimmed());
    }
}

} // namespace

QByteArray withPdfTitle(const QByteArray &pdf, const QString &title)
{
    // The update adds a new information object and a cross-reference
    // section for it, whose trailer points back to the one before.
    static const QRegularExpression end(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    static const QRegularExpression trailer(QStringLiteral("trailer\\s*<<"));
    static const QRegularExpression size(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression root(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression info(QStringLiteral("/Info\\s+(\\d+)\\s+(\\d+)\\s+R"));
    static const QRegularExpression id(QStringLiteral("/ID\\s*\\[[^\\]]*\\]"));
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpressionMatch last = end.match(text);
    const qsizetype trailerAt = text.lastIndexOf(trailer);
    const qsizetype trailerEnd = trailerAt < 0 ? -1 : text.indexOf(QLatin1String(">>"), trailerAt);
    if (!last.hasMatch() || trailerEnd < 0)
        return pdf;
    const QString trailerText = text.mid(trailerAt, trailerEnd - trailerAt);
    const QRegularExpressionMatch sizeMatch = size.match(trailerText);
    const QRegularExpressionMatch rootMatch = root.match(trailerText);
    if (!sizeMatch.hasMatch() || !rootMatch.hasMatch())
        return pdf;
    const int object = sizeMatch.captured(1).toInt();

    // What the information held before, but its title.
    QByteArrayList entries;
    if (const QRegularExpressionMatch infoMatch = info.match(trailerText); infoMatch.hasMatch()) {
        const QRegularExpression body(QStringLiteral("(?:^|\\s)%1\\s+%2\\s+obj\\s*<<")
                                          .arg(infoMatch.captured(1), infoMatch.captured(2)));
        const QRegularExpressionMatch bodyMatch = body.match(text);
        const qsizetype bodyEnd =
            bodyMatch.hasMatch() ? text.indexOf(QLatin1String("endobj"), bodyMatch.capturedEnd()) : -1;
        const QByteArray inside =
            bodyEnd < 0 ? QByteArray()
                        : pdf.mid(bodyMatch.capturedEnd(), bodyEnd - bodyMatch.capturedEnd()).trimmed();
        if (inside.endsWith(">>")) {
            if (auto kept = dictionaryEntries(inside.chopped(2), "Title"))
                entries = *kept;
        }
    }
    QByteArray encoded = "<FEFF"; // UTF-16 with its byte order mark
    for (const QChar c : title)
        encoded += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    entries.append("/Title " + encoded + '>');

    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    const qsizetype objectAt = out.size();
    out += QByteArray::number(object) + " 0 obj\n<<" + entries.join(' ') + ">>\nendobj\n";
    const qsizetype xrefAt = out.size();
    out += "xref\n" + QByteArray::number(object) + " 1\n" +
           QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<</Size " + QByteArray::number(object + 1) + " /Root " +
           rootMatch.captured(1).toLatin1() + " /Info " + QByteArray::number(object) + " 0 R /Prev " +
           last.captured(1).toLatin1();
    if (const QRegularExpressionMatch idMatch = id.match(trailerText); idMatch.hasMatch())
        out += ' ' + idMatch.captured(0).toLatin1();
    out += ">>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return out;
}

// A whole page at a printer's resolution may need hundreds of megabytes: it
// is drawn in bands of bandPixels.
int printPdfPages(const QByteArray &pdf, QPrinter &printer, qint64 bandPixels)
{
    QByteArray data = pdf;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready)
        throw Error(QCoreApplication::translate("corvane::TfrmMain", "Cannot print the page"));

    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QCoreApplication::translate("corvane::TfrmMain", "Cannot print to %1")
                        .arg(printer.printerName()));
    const int dpi = printer.resolution();
    // The painter's origin is the printable area's corner; the page covers the paper.
    const QPointF origin = -printer.pageLayout().paintRectPixels(dpi).topLeft();
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0)
            printer.newPage();
        const QSizeF points = document.pagePointSize(page);
        const QSize pixels = (points * dpi / 72.0).toSize();
        if (pixels.width() < 2 || pixels.height() < 2)
            continue;
        const int bandHeight = int(qBound(qint64(2), bandPixels / pixels.width(), qint64(pixels.height())));
        for (int top = 0; top < pixels.height(); top += bandHeight) {
            // A last band of one row overlaps the one before instead.
            const int bandTop = qMin(top, pixels.height() - 2);
            const QRect band(0, bandTop, pixels.width(),
                             qMax(2, qMin(bandHeight, pixels.height() - bandTop)));
            // Qt PDF scales a clipped render by (clip size - 1) / image size:
            // ask for a page that much larger so that the bands meet exactly.
            QPdfDocumentRenderOptions options;
            options.setScaledSize(
                QSize(qRound(pixels.width() * qreal(band.width()) / (band.width() - 1)),
                      qRound(pixels.height() * qreal(band.height()) / (band.height() - 1))));
            options.setScaledClipRect(band);
            const QImage image = document.render(page, band.size(), options);
            painter.drawImage(origin + QPointF(0, bandTop), image);
        }
    }
    painter.end();
    return document.pageCount();
}

PagePrintJob::PagePrintJob(QWebEnginePage *page, std::shared_ptr<QPrinter> printer, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_printer(std::move(printer))
{
}

void PagePrintJob::start()
{
    if (!m_page) {
        emit finished(false);
        deleteLater();
        return;
    }
    QPointer<PagePrintJob> job = this;
    m_page->printToPdf(
        [job](const QByteArray &pdf) {
            if (job)
                job->print(pdf);
        },
        m_printer->pageLayout());
}

void PagePrintJob::print(const QByteArray &pdf)
{
    bool ok = !pdf.isEmpty();
    try {
        if (ok && m_printer->outputFormat() == QPrinter::PdfFormat)
            writeWholeFile(m_printer->outputFileName(), withPdfTitle(pdf, m_printer->docName()));
        else if (ok)
            printPdfPages(pdf, *m_printer);
    } catch (const std::exception &) {
        ok = false; // the page's print is a convenience: its errors are not reported
    }
    emit finished(ok);
    deleteLater();
}

} // namespace corvane
