// SPDX-License-Identifier: GPL-3.0-or-later
// compare_bench compare <main> <compare>: the file compare's comparison,
// headless, as a process to time beside cmp; prints the report's size.
// compare_bench window <main> <compare>: the File Compare window (offscreen)
// running the comparison from its OK button, with the time of the comparison
// alone, of the click, and of handing the report to the list and painting it;
// and, for
// scale, what filling a plain list widget with the same texts would cost.
#include "common/Errors.h"
#include "common/FileCompare.h"
#include "editor/compare/uFileCompare.h"
#include "widgets/FileNameEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include <cstdio>
#include <memory>

using namespace corvane;

namespace {

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

int compareOnly(const QString &mainPath, const QString &comparePath)
{
    const CompareReport report = compareFiles(mainPath, comparePath, false);
    std::printf("lines=%lld differences=%lld entries=%lld\n", qlonglong(report.mainLines),
                qlonglong(report.differences.size()), qlonglong(report.entryCount()));
    return 0;
}

int window(const QString &mainPath, const QString &comparePath)
{
    QElapsedTimer timer;
    timer.start();
    const CompareReport report = compareFiles(mainPath, comparePath, false);
    const double compareMs = msSince(timer);

    TfrmFileCompare w;
    w.feMain->setFileName(mainPath);
    w.feCompare->setFileName(comparePath);
    w.show();
    QCoreApplication::processEvents();
    timer.restart();
    w.btnOK->click();
    const double clickMs = msSince(timer);
    const int rows = w.lbDiff->model()->rowCount();
    // The report handed to the list and the list painted, alone.
    w.report()->clear();
    w.lbDiff->viewport()->repaint();
    timer.restart();
    w.report()->setReport(report);
    w.lbDiff->viewport()->repaint();
    const double fillMs = msSince(timer);

    // The same entries as texts in a plain list widget, as a list box would hold them.
    timer.restart();
    const QStringList texts = report.entries();
    QListWidget plain;
    plain.setUniformItemSizes(true);
    plain.addItems(texts);
    plain.show();
    plain.viewport()->repaint();
    const double plainMs = msSince(timer);

    std::printf("rows=%d compare_ms=%.1f click_ms=%.1f fill_ms=%.1f plain_list_ms=%.1f\n", rows, compareMs,
                clickMs, fillMs, plainMs);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The headless run starts no GUI, as cmp starts none.
    const bool headless = argc > 1 && QByteArrayView(argv[1]) == "compare";
    std::unique_ptr<QCoreApplication> app(headless ? new QCoreApplication(argc, argv)
                                                   : new QApplication(argc, argv));
    const QStringList args = app->arguments();
    if (args.size() != 4 || (args[1] != "compare" && args[1] != "window")) {
        std::fprintf(stderr, "usage: compare_bench compare|window <main> <compare>\n");
        return 2;
    }
    try {
        return args[1] == "compare" ? compareOnly(args[2], args[3]) : window(args[2], args[3]);
    } catch (const Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
}
