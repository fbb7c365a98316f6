// SPDX-License-Identifier: GPL-3.0-or-later
// Times the two costly things of the preview and printing: printing a long
// source to PDF, and the first "Preview (IE)" of a page (web engine start
// included). Prints one "key=value" line per measure for bench/preview.sh.
#include "editor/pages/PrintSource.h"
#include "editor/pages/PrinterSeams.h"
#include "editor/shell/PreviewPane.h"
#include "editor/shell/uMain.h"
#include "editor/web/PagePrint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPdfDocument>
#include <QPrinter>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>

using namespace corvane;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: preview_bench print <document> <out.pdf>\n"
                         "       preview_bench preview <document>\n"
                         "       preview_bench webprint <document> <out.pdf> view|file|printer\n");
    return 2;
}

int timePrint(TfrmMain &window, const QString &pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QElapsedTimer clock;
    clock.start();
    const StyledSource source = styledSourceOf(window.editor());
    const qint64 styled = clock.elapsed();
    const int pages = printStyledSource(source, printer, QStringLiteral("bench"));
    std::printf("print_ms=%lld styles_ms=%lld pages=%d\n", static_cast<long long>(clock.elapsed()),
                static_cast<long long>(styled), pages);
    return 0;
}

int timePreview(TfrmMain &window)
{
    window.show();
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QElapsedTimer clock;
    clock.start();
    pages->setCurrentIndex(1);
    auto *view = window.findChild<QWebEngineView *>(QStringLiteral("IEWB"));
    if (!view)
        return 1;
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    if (!loaded.wait(120000) || !loaded.first().first().toBool())
        return 1;
    const qint64 first = clock.elapsed();
    // A second visit, with the engine already running.
    pages->setCurrentIndex(0);
    clock.restart();
    pages->setCurrentIndex(1);
    if (!loaded.wait(120000))
        return 1;
    std::printf("first_preview_ms=%lld again_preview_ms=%lld\n", static_cast<long long>(first),
                static_cast<long long>(clock.elapsed()));
    pages->setCurrentIndex(0);
    return 0;
}

// Prints the page shown by "Preview (IE)" into a PDF: "view" through the
// view's own print path (pictures of the pages), "file" as the program prints
// into a PDF file, "printer" as it prints on a 600 dpi printer (the pages
// drawn by printPdfPages, here into a PDF standing in for the printer).
int timeWebPrint(TfrmMain &window, const QString &pdf, const QString &route)
{
    window.show();
    window.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    auto *view = window.findChild<QWebEngineView *>(QStringLiteral("IEWB"));
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    if (!view || !loaded.wait(120000))
        return 1;
    QElapsedTimer clock;
    clock.start();
    if (route == QLatin1String("file")) {
        printing::Seams seams;
        seams.availablePrinters = [] { return QStringList(); };
        seams.defaultPrinterName = [] { return QString(); };
        seams.dialog = [pdf](QWidget *, QPrinter &printer, printing::DialogKind) {
            printer.setOutputFileName(pdf);
            return true;
        };
        printing::setSeams(seams);
        window.Print1Click();
        auto *pane = window.findChild<PreviewPane *>();
        if (!pane->isPrinting() || !QTest::qWaitFor([pane] { return !pane->isPrinting(); }, 120000))
            return 1;
    } else {
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        if (route == QLatin1String("view")) {
            QSignalSpy done(view, &QWebEngineView::printFinished);
            view->print(printer.get());
            if (!done.wait(120000))
                return 1;
        } else {
            printer->setResolution(600);
            QByteArray data;
            bool ready = false;
            view->page()->printToPdf([&](const QByteArray &bytes) { data = bytes, ready = true; },
                                     printer->pageLayout());
            if (!QTest::qWaitFor([&] { return ready; }, 120000))
                return 1;
            printPdfPages(data, *printer);
        }
    }
    const qint64 ms = clock.elapsed();
    QPdfDocument printed;
    printed.load(pdf);
    std::printf("webprint_ms=%lld bytes=%lld pages=%d\n", static_cast<long long>(ms),
                static_cast<long long>(QFileInfo(pdf).size()), printed.pageCount());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return usage();
    // Settings of a throwaway folder: a benchmark leaves a person's alone.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    TfrmMain window;
    window.LoadFile(args[2]);
    if (args[1] == QLatin1String("print") && args.size() == 4)
        return timePrint(window, args[3]);
    if (args[1] == QLatin1String("webprint") && args.size() == 5)
        return timeWebPrint(window, args[3], args[4]);
    if (args[1] == QLatin1String("preview"))
        return timePreview(window);
    return usage();
}
