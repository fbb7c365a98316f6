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

void endProgram()
{
    // Queued: at start-up the event loop is not running yet, and quit() alone
    // would be lost; closing the windows first lets a changed document be saved.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            // Events let through before the loop runs (a folder scan while the
            // window is made) must not take the request: queue it again.
            if (QThread::currentThread()->loopLevel() == 0) {
                endProgram();
                return;
            }
            QApplication::closeAllWindows();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isWindow() && w->windowType() == Qt::Window)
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
