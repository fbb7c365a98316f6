// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview's speed on the real main window, offscreen:
//   livepreview_bench latency PAGE          time from the last keystroke to the
//                                           updated render, less the typing pause
//   livepreview_bench typing PAGE on|off    keystroke handling time while typing
//                                           in bursts, the preview on or off
// Prints one "name value unit" per line.
#include "editor/shell/LivePreview.h"
#include "editor/shell/uMain.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace corvane;

namespace {

void report(const char *name, double value, const char *unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One keystroke as the user makes it: the key, then the repaint that tells
// the preview the text changed.
void key(QsciScintilla *editor, int i)
{
    QTest::keyClick(editor, static_cast<Qt::Key>(Qt::Key_A + i % 26));
    editor->viewport()->repaint();
}

bool turnOn(TfrmMain &frm, LivePreview *live)
{
    if (live->isActive())
        return true;
    QSignalSpy rendered(live, &LivePreview::rendered);
    frm.action(QStringLiteral("mnuLivePreview"))->setChecked(true);
    return rendered.wait(120000);
}

int latency(TfrmMain &frm, LivePreview *live)
{
    if (!turnOn(frm, live))
        return 1;
    QsciScintilla *editor = frm.editor();
    std::vector<double> times;
    for (int run = 0; run < 20; ++run) {
        QSignalSpy rendered(live, &LivePreview::rendered);
        for (int i = 0; i < 5; ++i)
            key(editor, i);
        QElapsedTimer timer;
        timer.start();
        if (!rendered.wait(30000))
            return 1;
        times.push_back(timer.nsecsElapsed() / 1e6 - LivePreview::Delay);
        QTest::qWait(100);
    }
    report("render_after_pause_median_ms", median(times), "ms");
    report("render_after_pause_max_ms", *std::max_element(times.begin(), times.end()), "ms");
    return 0;
}

int typing(TfrmMain &frm, LivePreview *live, bool on)
{
    // The window may come up with the preview on from an earlier run's settings.
    if (!on)
        frm.action(QStringLiteral("mnuLivePreview"))->setChecked(false);
    else if (!turnOn(frm, live))
        return 1;
    QsciScintilla *editor = frm.editor();
    // Bursts of typing with pauses long enough for a render between them, so
    // later keystrokes meet the engine at work.
    std::vector<double> times;
    QElapsedTimer timer;
    for (int burst = 0; burst < 15; ++burst) {
        for (int i = 0; i < 20; ++i) {
            timer.start();
            key(editor, i);
            times.push_back(timer.nsecsElapsed() / 1e6);
            QTest::qWait(30);
        }
        QTest::qWait(LivePreview::Delay + 20 + burst * 17 % 200);
    }
    QTest::qWait(2000);
    double sum = 0;
    for (double t : times)
        sum += t;
    report(on ? "keystroke_on_mean_ms" : "keystroke_off_mean_ms", sum / times.size(), "ms");
    report(on ? "keystroke_on_median_ms" : "keystroke_off_median_ms", median(times), "ms");
    report(on ? "keystroke_on_max_ms" : "keystroke_off_max_ms", *std::max_element(times.begin(), times.end()),
           "ms");
    report(on ? "renders_on" : "renders_off", live->renderCount(), "renders");
    report(on ? "engine_on" : "engine_off", live->view() ? 1 : 0, "bool");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: livepreview_bench latency PAGE | typing PAGE on|off\n");
        return 2;
    }
    TfrmMain frm;
    frm.resize(1200, 800);
    frm.show();
    if (!QTest::qWaitForWindowExposed(&frm))
        return 1;
    frm.LoadFile(args[2]);
    QsciScintilla *editor = frm.editor();
    editor->setFocus();
    // Typing in the middle of the page.
    editor->setCursorPosition(editor->lines() / 2, 0);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    auto *live = frm.findChild<LivePreview *>();
    int rc = 2;
    if (args[1] == QLatin1String("latency"))
        rc = latency(frm, live);
    else if (args[1] == QLatin1String("typing"))
        rc = typing(frm, live, args.value(3) == QLatin1String("on"));
    frm.document()->setUnmodified(); // nothing to ask at closing
    return rc;
}
