// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <memory>

class QPrinter;
class QWebEnginePage;

namespace corvane {

// Draws the pages of a PDF onto the printer at the printer's resolution,
// each page in bands so that memory stays flat whatever the resolution.
// Returns the number of pages printed; throws corvane::Error when the PDF
// cannot be read or the printer cannot start the job.
int printPdfPages(const QByteArray &pdf, QPrinter &printer, qint64 bandPixels = 4 * 1024 * 1024);

// The PDF with title as its document title, set by an update appended to
// the file; the rest of its information is kept. The PDF as it is when its
// end cannot be read.
QByteArray withPdfTitle(const QByteArray &pdf, const QString &title);

// Prints a web page as the engine lays it out for paper, with its text as
// text: into a PDF file the engine's PDF is written as it is, titled with
// the printer's document name; for a printer its pages are drawn by
// printPdfPages, in a job of that name. Runs on its own time and deletes
// itself when done.
class PagePrintJob : public QObject
{
    Q_OBJECT

public:
    PagePrintJob(QWebEnginePage *page, std::shared_ptr<QPrinter> printer, QObject *parent);
    void start();

signals:
    void finished(bool ok);

private:
    void print(const QByteArray &pdf);

    QPointer<QWebEnginePage> m_page;
    std::shared_ptr<QPrinter> m_printer; // shared: the window may be closed meanwhile
};

} // namespace corvane
