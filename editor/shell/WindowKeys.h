// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/WidgetTreeWatch.h"

#include <functional>

class QKeyEvent;
class QKeySequence;
class QMainWindow;

namespace corvane {

// The keys that belong to the whole main window, whichever of its controls
// has the keyboard: the menu bar's access keys come before a tab or label
// with the same letter ("&Snippet" and "&Search"), which keeps it only where
// no menu uses it; and while documents are in tabs, Ctrl+Tab and
// Ctrl+Shift+Tab move between them before a page, a tab control or the web
// view takes them.
class WindowKeys : public WidgetTreeWatch
{
    Q_OBJECT

public:
    // inTabs says whether documents are in tabs; moveTab goes to the next
    // document, or with backwards the one before.
    WindowKeys(QMainWindow *window, std::function<bool()> inTabs,
               std::function<void(bool backwards)> moveTab);

protected:
    bool watchedEvent(QWidget *widget, QEvent *event) override;

private:
    // Opens the menu whose access key that is; false when no menu has it.
    bool openMenuFor(const QKeySequence &key);
    bool takeTabKey(QWidget *target, QKeyEvent *key);

    QMainWindow *m_window;
    std::function<bool()> m_inTabs;
    std::function<void(bool)> m_moveTab;
};

} // namespace corvane
