// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/WindowKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcutEvent>

namespace corvane {

// Sorts the events reported for the window's widgets by type: shortcuts go to openMenuFor, key
// presses and their overrides to takeTabKey, and true comes back only when one of them took the
// event.
WindowKeys::WindowKeys(QMainWindow *window, std::function<bool()> inTabs, std::function<void(bool)> moveTab)
    : WidgetTreeWatch(window)
    , m_window(window)
    , m_inTabs(std::move(inTabs))
    , m_moveTab(std::move(moveTab))
{
}

bool WindowKeys::watchedEvent(QWidget *widget, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        // The menu bar's own shortcut events pass through, as do those of other windows, such as
        // dialogs.
        return widget != m_window->menuBar() && widget->window() == m_window &&
               openMenuFor(static_cast<QShortcutEvent *>(event)->key());
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return takeTabKey(widget, static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

bool WindowKeys::openMenuFor(const QKeySequence &key)
{
    QMenuBar *bar = m_window->menuBar();
    for (QAction *menu : bar->actions()) {
        // The mnemonic of "&File" is Alt+F; hidden or disabled menus are skipped, and the first
        // match wins.
        if (menu->isVisible() && menu->isEnabled() && QKeySequence::mnemonic(menu->text()) == key) {
            bar->setActiveAction(menu);
            return true;
        }
    }
    return false;
}

bool WindowKeys::takeTabKey(QWidget *target, QKeyEvent *key)
{
    // Every key of the window passes here: the key itself is looked at first.
    const Qt::KeyboardModifiers mods = key->modifiers();
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // Shift is let through, since it only sets the direction.
    if (!tab || !(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)) || !m_inTabs())
        return false;
    if (target->window() != m_window)
        return false;
    key->accept(); // as an override: the key comes here as a key press
    // One keystroke can arrive as override and then as press; moving on both would skip a
    // document. Backwards may come as Backtab or as Tab with Shift.
    if (key->type() == QEvent::KeyPress)
        m_moveTab(key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
    return true;
}

} // namespace corvane
