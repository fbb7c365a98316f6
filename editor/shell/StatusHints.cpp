// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/StatusHints.h"

#include <QEvent>
#include <QLabel>

namespace corvane {

// Copies a widget's tool tip into the panel on its ToolTip event and clears the panel on Enter,
// letting both events through.
StatusHints::StatusHints(QWidget *window, QLabel *panel)
    : WidgetTreeWatch(window)
    , m_panel(panel)
{
}

bool StatusHints::watchedEvent(QWidget *widget, QEvent *event)
{
    // The QPointer turns null if the label is destroyed before this watch.
    if (!m_panel)
        return false;
    if (event->type() == QEvent::Enter)
        m_panel->clear();
    else if (event->type() == QEvent::ToolTip && !widget->toolTip().isEmpty())
        m_panel->setText(widget->toolTip());
    return false; // the tip still shows
}

} // namespace corvane
