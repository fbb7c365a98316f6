// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/WidgetTreeWatch.h"

#include <QPointer>

class QLabel;

namespace corvane {

// The hint of the control under the pointer, in a status panel: its tool
// tip, once the pointer rests there long enough for one; cleared as the
// pointer enters another control. Covers the window's dialogs too.
class StatusHints : public WidgetTreeWatch
{
    Q_OBJECT

public:
    StatusHints(QWidget *window, QLabel *panel);

protected:
    bool watchedEvent(QWidget *widget, QEvent *event) override;

private:
    QPointer<QLabel> m_panel;
};

} // namespace corvane
