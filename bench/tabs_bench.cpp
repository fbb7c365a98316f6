// SPDX-License-Identifier: GPL-3.0-or-later
// Switching between documents in tabs on the real main window: each file is
// opened in its tab and scrolled to its middle (so its colouring reaches
// there), then Ctrl+Tab is pressed again and again. A switch is timed from
// the key to the new editor's first paint.
//   tabs_bench FILE...        (TABS_BENCH_ROUNDS rounds through all tabs, default 10)
#include "editor/base/SciCalls.h"
#include "editor/shell/uMain.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace corvane;
using Sci = QsciScintillaBase;

namespace {

void report(const char *name, double value, const char *unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

long rssKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList files = QApplication::arguments().mid(1);
    if (files.isEmpty())
        return 2;
    const int rounds = qEnvironmentVariableIntValue("TABS_BENCH_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("TABS_BENCH_ROUNDS")
                           : 10;
    TfrmMain frm;
    frm.show();
    if (!QTest::qWaitForWindowExposed(&frm))
        return 1;
    frm.action(QStringLiteral("mnuDocumentTabs"))->setChecked(true);
    settle();
    const long before = rssKib();
    qint64 text = 0;
    QElapsedTimer opening;
    opening.start();
    for (const QString &path : files) {
        frm.LoadFile(path);
        QsciScintilla *editor = frm.editor();
        text += editor->length();
        editor->setFocus();
        sci(editor, Sci::SCI_GOTOPOS, editor->length() / 2);
        settle();
    }
    report("open_each_ms", opening.nsecsElapsed() / 1e6 / files.size(), "ms");
    const long after = rssKib();
    report("documents", frm.documents().size(), "");
    report("text_mib", text / 1048576.0, "MiB");
    report("memory_added_mib", (after - before) / 1024.0, "MiB");
    report("memory_added_per_text_byte", (after - before) * 1024.0 / double(text), "");

    QList<double> times;
    bool painted = false;
    for (const Document *document : frm.documents())
        QObject::connect(document->editor(), &Sci::SCN_PAINTED, &frm, [&painted] { painted = true; });
    for (int i = 0; i < rounds * int(frm.documents().size()); ++i) {
        QsciScintilla *from = frm.editor();
        painted = false;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(from, Qt::Key_Tab, Qt::ControlModifier);
        while (!painted && timer.elapsed() < 10000)
            QCoreApplication::processEvents();
        times.append(timer.nsecsElapsed() / 1e6);
        if (frm.editor() == from)
            return 3; // the key did not switch
        settle();
    }
    std::sort(times.begin(), times.end());
    report("switches", times.size(), "");
    report("switch_median_ms", times[times.size() / 2], "ms");
    report("switch_p90_ms", times[times.size() * 9 / 10], "ms");
    report("switch_max_ms", times.last(), "ms");
    for (Document *document : frm.documents())
        document->setUnmodified();
    frm.close();
    return 0;
}
