// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QString>

#include <variant>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace corvane {

class TfrmMain;

// When a menu or an entry can be used.
enum class CommandUse {
    Always,
    NamedDocument, // while the document in front has a name
    InTabs,        // while documents are in tabs; hidden otherwise
};

// A checkable entry that runs nothing: the window reads its check mark.
struct CheckMark
{
};

// A submenu, made by the window with its name, caption and entries.
using SubmenuMaker = QMenu *(TfrmMain::*)(QWidget *parent);

// What an entry runs: nothing, a plain handler, or for a checkable entry
// the handler of its check mark; or the submenu it is.
using CommandHandler =
    std::variant<std::monostate, CheckMark, void (TfrmMain::*)(), void (TfrmMain::*)(bool), SubmenuMaker>;

// One line of a menu: an entry, or a separator (no caption), which may have
// a name of its own.
struct MenuEntry
{
    const char *name;    // the action's objectName
    const char *caption; // QT_TR_NOOP in TfrmMain, translated when the menu is built
    QKeyCombination key = {};
    CommandHandler handler = {};
    CommandUse use = CommandUse::Always;
    QKeyCombination otherKey = {}; // a second key, not shown in the menu
};

struct MenuSpec
{
    const char *name;
    const char *caption;
    CommandUse use;
    std::vector<MenuEntry> entries;
};

// The main window's commands: the menus built from one table, each entry's
// action found by its name (the tool buttons share them), and which of them
// the user can reach. A handler runs through the error display.
class MainCommands : public QObject
{
    Q_OBJECT

public:
    MainCommands(TfrmMain &window, const std::vector<MenuSpec> &menus);

    // Null for a name no entry has.
    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;

    void setDocumentNamed(bool named);
    void setInTabs(bool on);

private:
    QMenu *addMenu(const MenuSpec &spec);
    void addEntry(QMenu *menu, const MenuEntry &entry);
    void connectHandler(QAction *action, const CommandHandler &handler);

    TfrmMain &m_window;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QList<QAction *> m_forNamed; // entries and menus
    QList<QAction *> m_inTabs;
};

} // namespace corvane
