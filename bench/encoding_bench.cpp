// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and typing in a large page on the real main window offscreen:
//   encoding_bench FILE
// prints the time LoadFile takes until the window is free again, the
// process's peak resident memory after it, and the cost of a keystroke (with
// its repaint) in the middle and at the end of the page. encoding.sh runs it
// on the same page in UTF-8 and in Windows-1252.
#include "editor/base/SciCalls.h"
#include "editor/shell/uMain.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdio>

using namespace corvane;
using Sci = QsciScintillaBase;

namespace {

long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

double typeKeys(QsciScintilla *editor, int keys)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < keys; ++i) {
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown,
                            i % 5 == 4 ? QStringLiteral("é") : QString(QChar('a' + i % 26)), Qt::NoModifier);
        editor->viewport()->repaint();
    }
    return timer.nsecsElapsed() / 1e6 / keys;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    TfrmMain frm;
    frm.show();
    if (!QTest::qWaitForWindowExposed(&frm))
        return 1;
    QsciScintilla *editor = frm.editor();
    const long before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    frm.LoadFile(QString::fromLocal8Bit(argv[1]));
    editor->viewport()->repaint();
    QCoreApplication::processEvents();
    std::printf("open_ms %.1f\n", timer.nsecsElapsed() / 1e6);
    std::printf("peak_rss_kb %ld\n", statusKb("VmHWM:"));
    std::printf("rss_added_kb %ld\n", statusKb("VmRSS:") - before);

    editor->setFocus();
    sci(editor, Sci::SCI_GOTOPOS, sci(editor, Sci::SCI_GETLENGTH) / 2);
    std::printf("keystroke_middle_ms %.3f\n", typeKeys(editor, 300));
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    std::printf("keystroke_end_ms %.3f\n", typeKeys(editor, 300));
    std::printf("encoding %s\n", qPrintable(frm.statusText(6)));
    std::fflush(stdout);
    sci(editor, Sci::SCI_SETSAVEPOINT);
    return 0;
}
