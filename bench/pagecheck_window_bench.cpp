// SPDX-License-Identifier: GPL-3.0-or-later
// pagecheck_window_bench <page>: the main window (offscreen) with the page
// open, timing Check Page from the menu entry until the list is filled (the
// median of five runs) and the longest the window's event loop waited
// meanwhile.
// pagecheck_window_bench --stop SECONDS <page>: starts Check Page, lets it
// run that long, then times Stop until the check's process is gone.
// Both print the check processes' peak resident memory.
#include "editor/check/PageCheckPanel.h"
#include "editor/check/PageCheckRun.h"
#include "editor/shell/uMain.h"
#include "widgets/UiSeams.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace corvane;

namespace {

constexpr int Runs = 5;

// The longest gap between two turns of the event loop while it runs.
class LoopWatch
{
public:
    LoopWatch()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed());
            m_clock.restart();
        });
        m_clock.start();
        m_timer.start();
    }
    double longestMs() const { return double(m_longest) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

long childPeakKb()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool stopMode = args.size() == 4 && args[1] == QLatin1String("--stop");
    if (args.size() != 2 && !stopMode) {
        std::fprintf(stderr, "usage: pagecheck_window_bench [--stop SECONDS] <page>\n");
        return 2;
    }
    // A check that fails says so in the output, not in a box that waits for a person.
    QString message;
    ui::setMessageHandler([&message](QWidget *, const ui::MessageRequest &request) {
        message = request.text;
        return QMessageBox::Ok;
    });
    TfrmMain w;
    w.show();
    w.LoadFile(args.last());
    QCoreApplication::processEvents();
    QAction *check = w.action(QStringLiteral("mnuCheckPage"));
    check->trigger();
    auto *panel = w.findChild<PageCheckPanel *>();
    const auto waitForEnd = [panel] {
        while (panel->run()->isRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    };

    if (stopMode) {
        LoopWatch watch;
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < qint64(args[2].toDouble() * 1000) && panel->run()->isRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const qint64 ran = running.elapsed();
        const bool wasRunning = panel->run()->isRunning();
        QElapsedTimer stopping;
        stopping.start();
        panel->stop();
        const double stopMs = double(stopping.nsecsElapsed()) / 1e6;
        std::printf("ran_ms=%lld running_before_stop=%d stop_ms=%.2f longest_loop_wait_ms=%.1f "
                    "child_peak_rss_mb=%.0f message=\"%s\"\n",
                    qlonglong(ran), int(wasRunning), stopMs, watch.longestMs(), double(childPeakKb()) / 1024,
                    qPrintable(message));
        return 0;
    }

    waitForEnd();
    double times[Runs];
    double longest = 0;
    for (double &t : times) {
        LoopWatch watch;
        QElapsedTimer timer;
        timer.start();
        check->trigger();
        waitForEnd();
        QCoreApplication::processEvents();
        t = double(timer.nsecsElapsed()) / 1e6;
        longest = std::max(longest, watch.longestMs());
    }
    std::sort(std::begin(times), std::end(times));
    const int rows = panel->list()->topLevelItemCount();
    std::printf("rows=%d check_page_ms=%.1f longest_loop_wait_ms=%.1f child_peak_rss_mb=%.0f title=\"%s\"\n",
                rows, times[Runs / 2], longest, double(childPeakKb()) / 1024,
                qPrintable(panel->windowTitle()));
    return 0;
}
