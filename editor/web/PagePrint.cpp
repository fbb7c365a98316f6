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
#include <QWebEnginePage>

namespace corvane {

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
            writeWholeFile(m_printer->outputFileName(), pdf);
        else if (ok)
            printPdfPages(pdf, *m_printer);
    } catch (const std::exception &) {
        ok = false; // the page's print is a convenience: its errors are not reported
    }
    emit finished(ok);
    deleteLater();
}

} // namespace corvane
