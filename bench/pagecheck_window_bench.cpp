// SPDX-License-Identifier: GPL-3.0-or-later
// pagecheck_window_bench <page>: the main window (offscreen) with the page
// open, timing Check Page from the menu entry until the list is filled, and
// the check alone on the editor's bytes, each the median of five runs.
#include "editor/base/EditorText.h"
#include "editor/check/PageCheck.h"
#include "editor/shell/uMain.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

using namespace corvane;

namespace {

constexpr int Runs = 5;

template <typename F> double medianMs(F run)
{
    double times[Runs];
    for (double &t : times) {
        QElapsedTimer timer;
        timer.start();
        run();
        t = double(timer.nsecsElapsed()) / 1e6;
    }
    std::sort(std::begin(times), std::end(times));
    return times[Runs / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: pagecheck_window_bench <page>\n");
        return 2;
    }
    TfrmMain w;
    w.show();
    w.LoadFile(args[1]);
    QCoreApplication::processEvents();
    QAction *check = w.action(QStringLiteral("mnuCheckPage"));
    const double menuMs = medianMs([&] { check->trigger(); });
    QCoreApplication::processEvents();
    const int rows = w.findChild<QTreeWidget *>(QStringLiteral("lvPageCheck"))->topLevelItemCount();
    const double checkMs = medianMs([&] { checkPage(editortext::bytes(w.editor())); });
    std::printf("rows=%d check_page_ms=%.1f check_alone_ms=%.1f\n", rows, menuMs, checkMs);
    return 0;
}
