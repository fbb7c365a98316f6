// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost of the shortcut bars: times the main window from creation to
// its first paint with the Toolbar.ini of a given program folder, and the
// building of the bars alone.
//
//   bench_toolbars <program folder> [--window-only]
// prints "window <ms>", "bars <ms> pages <n> buttons <n> built <ms>" (the
// first page's buttons) and "later-pages <ms> pages <n> buttons <n>" (showing
// every other page once).
#include "editor/aids/ShortcutBars.h"
#include "editor/base/AppPaths.h"
#include "editor/shell/uMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTextStream>
#include <QWindow>

#include <cstdio>

using namespace corvane;

namespace {
void settle(QWidget &w)
{
    QElapsedTimer guard;
    guard.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && guard.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    setProgramFolderForTesting(QString::fromLocal8Bit(argv[1]));
    QTextStream out(stdout);

    QElapsedTimer timer;
    timer.start();
    {
        TfrmMain window;
        window.show();
        settle(window);
        out << "window " << timer.nsecsElapsed() / 1e6 << '\n';
        if (argc > 2 && qstrcmp(argv[2], "--window-only") == 0)
            return 0;

        // The bars alone, into a bar of their own, laid out and painted.
        QTabWidget pg;
        pg.resize(window.width(), 60);
        timer.restart();
        auto *bars = new ShortcutBars(window, &pg);
        bars->BuildShortcutBars();
        const double built = timer.nsecsElapsed() / 1e6;
        pg.show();
        settle(pg);
        out << "bars " << timer.nsecsElapsed() / 1e6 << " pages " << pg.count() << " buttons "
            << pg.findChildren<TFlatSpeedButton *>().size() << " built " << built << '\n';

        // The other pages make their controls when first shown.
        timer.restart();
        for (int i = 1; i < pg.count(); ++i) {
            pg.setCurrentIndex(i);
            QApplication::processEvents();
        }
        out << "later-pages " << timer.nsecsElapsed() / 1e6 << " pages " << qMax(0, pg.count() - 1)
            << " buttons " << pg.findChildren<TFlatSpeedButton *>().size() << '\n';
    }
    return 0;
}
