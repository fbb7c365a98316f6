// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/MainCommands.h"

#include "editor/shell/uMain.h"
#include "widgets/ErrorDisplay.h"

#include <QAction>
#include <QMenuBar>

namespace corvane {

// Turns the menu table into a live menu bar and controls which commands can be reached.
// Construction runs each spec through addMenu, addEntry and connectHandler, indexing menus and
// actions by name on the way. Entries that depend on the window's state also go into one of two
// lists. Later calls to setDocumentNamed and setInTabs only walk those lists, so an action missing
// from them is unaffected. Tab commands start switched off.
MainCommands::MainCommands(TfrmMain &window, const std::vector<MenuSpec> &menus)
    : QObject(&window)
    , m_window(window)
{
    window.menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuSpec &spec : menus)
        addMenu(spec);
    // Has to follow the loop: it acts on m_inTabs, which addEntry fills.
    setInTabs(false);
}

QAction *MainCommands::action(const QString &name) const
{
    return m_actions.value(name);
}

QMenu *MainCommands::menu(const QString &name) const
{
    return m_menus.value(name);
}

QMenu *MainCommands::addMenu(const MenuSpec &spec)
{
    QMenu *menu = m_window.menuBar()->addMenu(TfrmMain::tr(spec.caption));
    menu->setObjectName(QLatin1String(spec.name));
    m_menus.insert(menu->objectName(), menu);
    // A menu is stored as its menuAction, so one list can hold menus and entries alike.
    if (spec.use == CommandUse::NamedDocument)
        m_forNamed.append(menu->menuAction());
    for (const MenuEntry &entry : spec.entries)
        addEntry(menu, entry);
    return menu;
}

void MainCommands::addEntry(QMenu *menu, const MenuEntry &entry)
{
    // Tested first because the window's maker supplies everything; the entry's own caption, keys
    // and use are not read, and nothing is added to m_actions.
    if (const auto *make = std::get_if<SubmenuMaker>(&entry.handler)) {
        menu->addMenu((m_window.**make)(menu));
        return;
    }
    if (!entry.caption) {
        QAction *separator = menu->addSeparator();
        // The name goes on the object only, so action() returns null for a separator.
        if (entry.name)
            separator->setObjectName(QLatin1String(entry.name));
        return;
    }
    auto *action = new QAction(TfrmMain::tr(entry.caption), &m_window);
    action->setObjectName(QLatin1String(entry.name));
    // Order counts: Qt shows the first shortcut in the menu, so key goes in ahead of otherKey.
    QList<QKeySequence> keys;
    if (entry.key != QKeyCombination())
        keys.append(QKeySequence(entry.key));
    if (entry.otherKey != QKeyCombination())
        keys.append(QKeySequence(entry.otherKey));
    action->setShortcuts(keys);
    connectHandler(action, entry.handler);
    menu->addAction(action);
    m_actions.insert(action->objectName(), action);
    if (entry.use == CommandUse::NamedDocument)
        m_forNamed.append(action);
    else if (entry.use == CommandUse::InTabs)
        m_inTabs.append(action);
}

void MainCommands::connectHandler(QAction *action, const CommandHandler &handler)
{
    TfrmMain *window = &m_window;
    // The member pointer is copied into the lambda, so the connection does not depend on the table
    // staying alive.
    if (const auto *run = std::get_if<void (TfrmMain::*)()>(&handler)) {
        connect(action, &QAction::triggered, window,
                [window, run = *run] { runGuarded(window, [window, run] { (window->*run)(); }); });
        return;
    }
    // Plain handlers have returned by now and submenus never get here, so this makes CheckMark and
    // bool handlers checkable. A CheckMark gets no connection.
    action->setCheckable(!std::holds_alternative<std::monostate>(handler));
    // Toggled, not triggered: a check mark restored from the settings runs it too.
    if (const auto *toggle = std::get_if<void (TfrmMain::*)(bool)>(&handler))
        connect(action, &QAction::toggled, window, [window, toggle = *toggle](bool checked) {
            runGuarded(window, [window, toggle, checked] { (window->*toggle)(checked); });
        });
}

// The menus and entries for a named document, disabled while it has none;
// a whole menu is hidden too.
void MainCommands::setDocumentNamed(bool named)
{
    for (QAction *action : std::as_const(m_forNamed)) {
        // Only menus have a menu() here; single entries stay visible and are just greyed.
        if (action->menu())
            action->setVisible(named);
        action->setEnabled(named);
    }
}

// While tabs are off the tab commands are neither seen nor reachable by their keys.
void MainCommands::setInTabs(bool on)
{
    for (QAction *action : std::as_const(m_inTabs)) {
        action->setVisible(on);
        action->setEnabled(on);
    }
}

} // namespace corvane
