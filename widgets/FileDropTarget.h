// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/WidgetTreeWatch.h"

#include <QObject>
#include <QStringList>

class QWidget;

namespace corvane {

// Keeps the children of a window (text boxes above all, which would take a
// file's address as text) from taking files dragged onto them, so the drag
// passes up to the window's own drop handling. Covers children added later.
class ChildDropShield : public WidgetTreeWatch
{
    Q_OBJECT

public:
    // Watches window and its children; owned by window.
    explicit ChildDropShield(QWidget *window);

protected:
    bool watchedEvent(QWidget *widget, QEvent *event) override;

private:
    QWidget *m_window;
};

// Lets a window accept files dropped from the desktop, on any of its controls:
// announces the local files of a drop, in the order the drop lists them, from
// the event loop just after the drop.
class FileDropTarget : public QObject
{
    Q_OBJECT

public:
    // Watches target and is owned by it.
    explicit FileDropTarget(QWidget *target);

signals:
    void filesDropped(const QStringList &paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace corvane
