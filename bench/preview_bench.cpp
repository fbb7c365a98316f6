// Times the two costly things of the preview and printing: printing a long
// source to PDF, and the first "Preview (IE)" of a page (web engine start
// included). Prints one "key=value" line per measure for bench/preview.sh.
#include "editor/shell/PrintSource.h"
#include "editor/shell/uMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <cstdio>

using namespace corvane;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: preview_bench print <document> <out.pdf>\n"
                         "       preview_bench preview <document>\n");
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
    if (args[1] == QLatin1String("preview"))
        return timePreview(window);
    return usage();
}
