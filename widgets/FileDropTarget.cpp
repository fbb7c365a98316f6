// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FileDropTarget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace corvane {

namespace {
// Turns a drop of local files on a window into one filesDropped signal. The shield turns such a
// drag away from the children, Qt then offers it to their parents, and the filter on the window
// accepts it. Both decide by localFiles: an empty list, as for web links or plain text, leaves the
// event to its usual handling.
QStringList localFiles(const QMimeData *mime)
{
    QStringList paths;
    if (!mime)
        return paths;
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    return paths;
}
} // namespace

ChildDropShield::ChildDropShield(QWidget *window)
    : WidgetTreeWatch(window)
    , m_window(window)
{
}

bool ChildDropShield::watchedEvent(QWidget *widget, QEvent *event)
{
    if (event->type() != QEvent::DragEnter || widget == m_window)
        return false;
    // Refused here, the drag entry is offered to the parents in turn.
    auto *drag = static_cast<QDragEnterEvent *>(event);
    if (localFiles(drag->mimeData()).isEmpty())
        return false;
    // Returning true keeps the event from the child; the ignored state makes Qt go on to the
    // parent.
    drag->ignore();
    return true;
}

FileDropTarget::FileDropTarget(QWidget *target)
    : QObject(target)
{
    new ChildDropShield(target);
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The enter and move events both derive from QDropEvent, so one cast serves both.
        auto *drag = static_cast<QDropEvent *>(event);
        if (localFiles(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // Read during the event, since the mime data need not outlive it; the queued call carries
        // its own copy.
        const QStringList paths = localFiles(drop->mimeData());
        if (paths.isEmpty())
            return false;
        drop->acceptProposedAction();
        // Announced once the drop has returned, so the desktop is not held
        // while the files are handled.
        QMetaObject::invokeMethod(
            this, [this, paths] { emit filesDropped(paths); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace corvane
