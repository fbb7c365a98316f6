// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus, one row per entry: its name, caption, key,
// handler and when it can be used. A new command is a row here and its
// handler, a slot of TfrmMain.
#include "editor/shell/MainCommands.h"
#include "editor/shell/uMain.h"

namespace corvane {

// The table is a function-local static: built at the first call and kept until the program ends,
// so the returned reference stays good. A row's name is what action() is asked for.
// createToolBands() looks up "Open1" and "Print1", and checkDisk() reads "mnuReloadUnchanged", so
// renaming a row means changing those strings too. QT_TR_NOOP only marks a caption for the
// translators and leaves the text as it is; the translating has to happen where the caption is put
// to use.
const std::vector<MenuSpec> &TfrmMain::menuTable()
{
    using T = TfrmMain;
    using enum CommandUse;
    // For rows without a shortcut, such as "mnuChars". The key comes before the handler in a row,
    // so its place has to be filled even when there is none. The condition and the second key come
    // after the handler and can be left out, but in that order: "mnuBrowser" spells out Always
    // only because its second key follows.
    constexpr QKeyCombination None;
    // Takes the handler's place in a row that is a plain on/off setting. "mnuReloadUnchanged" runs
    // nothing when clicked; checkDisk() asks its action whether it is checked at the moment a
    // changed file is found.
    constexpr CheckMark Checkable;
    // A separator has no caption and nothing after it. Submenu rows such as "mnuLines" have a null
    // caption too, but they go on with a key and a method that creates the menu, so a null caption
    // alone does not mark a separator. The name is optional and is given only to some of them, for
    // example "N2".
    const auto separator = [](const char *name = nullptr) { return MenuEntry{name, nullptr}; };
    // F3 and Ctrl+Alt+F12 belong to the earlier items of their pairs; the
    // "In Files" entries get keys of their own. X11 keeps Ctrl+Alt+F12 for
    // switching to a text console: the File Browser shows a second key,
    // which reaches the program. Shift+Tab reaches the window as Backtab.
    static const std::vector<MenuSpec> menus = {
        {"File1",
         QT_TR_NOOP("&File"),
         Always,
         {{"EditorFile1", QT_TR_NOOP("New &File"), Qt::CTRL | Qt::Key_N, &T::btnNewClick},
          {"Open1", QT_TR_NOOP("&Open File"), Qt::CTRL | Qt::Key_O, &T::Open1Click},
          {"Save1", QT_TR_NOOP("&Save File"), Qt::CTRL | Qt::Key_S, &T::Save1Click, NamedDocument},
          {"SaveAs1", QT_TR_NOOP("Save &As"), Qt::CTRL | Qt::Key_F12, &T::SaveAs1Click, NamedDocument},
          {"mnuCloseTab", QT_TR_NOOP("&Close Tab"), Qt::CTRL | Qt::Key_W, &T::mnuCloseTabClick, InTabs},
          separator(),
          {"mnuBrowser", QT_TR_NOOP("File &Browser"), Qt::CTRL | Qt::SHIFT | Qt::Key_O, &T::mnuBrowserClick,
           Always, Qt::CTRL | Qt::ALT | Qt::Key_F12},
          separator("N2"),
          {"Print1", QT_TR_NOOP("&Print..."), Qt::CTRL | Qt::Key_P, &T::Print1Click, NamedDocument},
          {"PrintSetup1", QT_TR_NOOP("P&rint Setup..."), Qt::CTRL | Qt::Key_Y, &T::PrintSetup1Click,
           NamedDocument},
          separator("N1"),
          {"Exit1", QT_TR_NOOP("E&xit"), Qt::ALT | Qt::Key_F4, &T::Exit1Click}}},
        {"Edit1",
         QT_TR_NOOP("&Edit"),
         NamedDocument,
         {{"Undo1", QT_TR_NOOP("&Undo"), Qt::CTRL | Qt::Key_Z, &T::Undo1Click, NamedDocument},
          {"Repeatcommand1", QT_TR_NOOP("&Repeat"), Qt::CTRL | Qt::SHIFT | Qt::Key_Z, &T::Repeatcommand1Click,
           NamedDocument},
          separator("N5"),
          {"Cut1", QT_TR_NOOP("Cu&t"), Qt::CTRL | Qt::Key_X, &T::Cut1Click, NamedDocument},
          {"Copy1", QT_TR_NOOP("&Copy"), Qt::CTRL | Qt::Key_C, &T::Copy1Click, NamedDocument},
          {"Paste1", QT_TR_NOOP("&Paste"), Qt::CTRL | Qt::Key_V, &T::Paste1Click, NamedDocument},
          separator(),
          {"mnuLines", nullptr, None, &T::linesMenu},
          {"mnuMarkup", nullptr, None, &T::markupMenu}}},
        {"Search1",
         QT_TR_NOOP("&Search"),
         Always,
         {{"Find1", QT_TR_NOOP("&Find..."), QKeyCombination(Qt::Key_F5), &T::Find1Click, NamedDocument},
          separator("N4"),
          {"Find3", QT_TR_NOOP("Find &Last"), Qt::SHIFT | Qt::Key_F3, &T::Find3Click, NamedDocument},
          {"Find2", QT_TR_NOOP("Find &Next"), QKeyCombination(Qt::Key_F3), &T::Find2Click, NamedDocument},
          {"mnuFindInFiles", QT_TR_NOOP("Find In Fil&es"), Qt::CTRL | Qt::SHIFT | Qt::Key_F12,
           &T::mnuFindInFilesClick},
          separator(),
          {"Replace1", QT_TR_NOOP("R&eplace..."), QKeyCombination(Qt::Key_F8), &T::Replace1Click,
           NamedDocument},
          {"mnuReplaceInFiles", QT_TR_NOOP("Replace In File&s"), Qt::CTRL | Qt::SHIFT | Qt::Key_H,
           &T::mnuReplaceInFilesClick},
          separator(),
          {"GoTo1", QT_TR_NOOP("&Go To..."), Qt::CTRL | Qt::Key_G, &T::GoTo1Click, NamedDocument}}},
        {"View1",
         QT_TR_NOOP("&View"),
         Always,
         {{"mnuChars", QT_TR_NOOP("&Special Characters"), None, &T::mnuCharsClick},
          {"mnuViewManager", QT_TR_NOOP("Manager"), None, &T::mnuViewManagerClick},
          separator(),
          {"mnuLivePreview", QT_TR_NOOP("Live Preview"), QKeyCombination(Qt::Key_F11),
           &T::mnuLivePreviewClick},
          separator(),
          {"mnuReloadUnchanged", QT_TR_NOOP("Reload unchanged documents without asking"), None, Checkable},
          separator("N6"),
          {"mnuDocumentTabs", QT_TR_NOOP("Documents in &Tabs"), None, &T::mnuDocumentTabsClick},
          {"mnuNextTab", QT_TR_NOOP("&Next Tab"), Qt::CTRL | Qt::Key_Tab, &T::mnuNextTabClick, InTabs},
          {"mnuPreviousTab", QT_TR_NOOP("&Previous Tab"), Qt::CTRL | Qt::SHIFT | Qt::Key_Tab,
           &T::mnuPreviousTabClick, InTabs, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab},
          separator(),
          {"mnuZoom", nullptr, None, &T::zoomMenu},
          {"mnuFolding", nullptr, None, &T::foldingMenu}}},
        {"Tools1",
         QT_TR_NOOP("&Tools"),
         Always,
         {{"mnuMeta", QT_TR_NOOP("&Meta Tag Generator"), None, &T::mnuMetaClick},
          {"mnuRTFToHTM", QT_TR_NOOP("RTF To HTML"), None, &T::mnuRTFToHTMClick},
          {"mnuPlaintag", QT_TR_NOOP("Plaintag"), None, &T::mnuPlaintagClick},
          {"mnuCompare", QT_TR_NOOP("&Compare Files"), None, &T::mnuCompareClick},
          {"mnuCheckPage", QT_TR_NOOP("Check &Page"), Qt::SHIFT | Qt::Key_F9, &T::mnuCheckPageClick},
          {"mnuCheckSite", QT_TR_NOOP("Check &Site"), None, &T::mnuCheckSiteClick},
          separator(),
          {"mnuOptions", QT_TR_NOOP("&Options..."), Qt::CTRL | Qt::Key_Comma, &T::btnAppOptionsClick}}},
        {"Help1",
         QT_TR_NOOP("&Help"),
         Always,
         {{"Contents1", QT_TR_NOOP("&Contents"), QKeyCombination(Qt::Key_F1)},
          {"Index1", QT_TR_NOOP("&Index"), Qt::CTRL | Qt::Key_F1},
          separator("N3"),
          {"About1", QT_TR_NOOP("&About..."), Qt::ALT | Qt::Key_F1, &T::About1Click}}},
    };
    // Callers share this one constant table, so nothing that changes at run time can be kept in
    // it: whether an entry is enabled or checked belongs to its action. The handlers are pointers
    // to members of TfrmMain, not bound to a window, and need one to be called on.
    return menus;
}

} // namespace corvane
