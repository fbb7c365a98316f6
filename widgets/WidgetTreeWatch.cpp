// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WidgetTreeWatch.h"

#include <QChildEvent>
#include <QWidget>

namespace corvane {

WidgetTreeWatch::WidgetTreeWatch(QWidget *root)
    : QObject(root)
{
    watch(root);
}

void WidgetTreeWatch::watch(QWidget *widget)
{
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool WidgetTreeWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
            watch(static_cast<QWidget *>(child));
        return false;
    }
    // Only widgets are watched; a child's filter stays on it after it moves away.
    return watchedEvent(static_cast<QWidget *>(watched), event);
}

} // namespace corvane
