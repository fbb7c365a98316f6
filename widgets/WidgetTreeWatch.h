// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace corvane {

// Sees the events of a widget and of every widget below it, those added
// later too (a window's dialogs among them), and of no other object.
class WidgetTreeWatch : public QObject
{
    Q_OBJECT

public:
    // Owned by root.
    explicit WidgetTreeWatch(QWidget *root);

protected:
    // True takes the event from the widget.
    virtual bool watchedEvent(QWidget *widget, QEvent *event) = 0;

private:
    bool eventFilter(QObject *watched, QEvent *event) final;
    void watch(QWidget *widget);
};

} // namespace corvane
