// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/aids/ProgramEnd.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>
#include <QWidget>

namespace corvane {

namespace {
ProgramEndHandler &handler()
{
    static ProgramEndHandler h;
    return h;
}

bool anyWindowShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && w->windowType() == Qt::Window)
            return true;
    return false;
}

void endProgram()
{
    // Queued: at start-up the event loop is not running yet, and quit() alone
    // would be lost; closing the windows first lets a changed document be saved.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            // Events let through while the window is still being made (its
            // folder scan) come before there is anything to close, and a quit
            // then would be lost: wait for the window or the event loop.
            if (QThread::currentThread()->loopLevel() == 0 && !anyWindowShown()) {
                endProgram();
                return;
            }
            QApplication::closeAllWindows();
            if (anyWindowShown())
                return; // a window refused to close (its save failed): keep its text
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}
} // namespace

void requestProgramEnd()
{
    if (handler())
        handler()();
    else
        endProgram();
}

void setProgramEndHandler(ProgramEndHandler h)
{
    handler() = std::move(h);
}

} // namespace corvane
