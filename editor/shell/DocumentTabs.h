// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RegularFile.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QMenuBar;
class QStackedWidget;
class QWidget;

namespace corvane {

class DocumentCommands;
class DocumentTabBar;
class OpenDocument;
class RecoveryStore;

// The documents open in the main window, in the order of their tabs, one of
// them current: their editors in a stack under the tab bar, the look-up by
// name, and the questions asked before one closes. The window always holds
// at least one.
class DocumentTabs : public QObject
{
    Q_OBJECT

public:
    // The store must outlive this; the tab bar and the editor stack are made
    // children of window, which the window lays out, and questions are asked
    // over it. Starts with one untitled document, current.
    DocumentTabs(RecoveryStore &store, QMenuBar *menu, QWidget *window);

    DocumentTabBar *tabBar() const { return m_tabBar; }
    QStackedWidget *editorStack() const { return m_editorStack; }
    // The file commands, on the current document.
    DocumentCommands *commands() const { return m_commands; }

    const QList<OpenDocument *> &all() const { return m_open; }
    OpenDocument *current() const { return m_current; }
    bool holds(const OpenDocument *open) const { return m_open.contains(open); }
    // The current document is untitled and unchanged: a file opened goes into it.
    bool currentIsBlank() const;

    // A new document with its editor, not yet shown.
    OpenDocument *make();
    // Adds it as the last tab.
    void place(OpenDocument *open);
    void setCurrent(OpenDocument *open);
    void next();
    void previous();

    // The document of that file, by its name or its identity; null when none.
    OpenDocument *find(const QString &path) const;
    // Looked up anew: its file may be another one now, or none.
    void reindex(OpenDocument *open);

    // Opens a file in a tab of its own, or brings the one holding it to the front.
    void openInTab(const QString &path);
    // Opens a file in a new last tab, not brought to the front; null when a
    // tab holds it already.
    OpenDocument *openBehind(const QString &path);

    // Asks about unsaved changes (Cancel throws Cancelled), then closes it.
    void close(OpenDocument *open);
    // Closes every other document as its tab would be; Cancel stops there
    // and throws Cancelled.
    void closeAllBut(OpenDocument *kept);
    // Closes it without asking; its unsaved changes are given up.
    void remove(OpenDocument *open);
    // Each modified document in turn; Cancel throws Cancelled.
    void promptSaveAll();
    // A document whose file was removed counts as modified.
    static void noteGoneFile(OpenDocument *open);

    // Documents in tabs: the tab bar is shown, and files dropped on it or
    // on an editor are handed on to be opened.
    void setTabsShown(bool on);

signals:
    // Another document is current; its editor is shown.
    void currentChanged(OpenDocument *before, bool editorHadFocus);
    void named(OpenDocument *open, const QString &path);
    void modificationChanged(OpenDocument *open);
    // Its file on disk changed, or went.
    void diskTouched(OpenDocument *open);
    // Just before a document closes.
    void closing(OpenDocument *open);
    void filesDropped(const QStringList &paths);

protected:
    // Files dropped on an editor; any other drop goes on to it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeTabBar(QWidget *window);
    void updateTab(OpenDocument *open);
    void index(OpenDocument *open);
    void unindex(OpenDocument *open);
    // Before Save As writes path: another tab holding that file is closed
    // once it is written, after the user agreed to drop its changes (No
    // throws Cancelled); never two tabs of one file.
    std::function<void()> takeOverTabOf(const QString &path);

    RecoveryStore &m_store;
    QMenuBar *m_menu;
    QPointer<QWidget> m_window;
    DocumentTabBar *m_tabBar = nullptr;
    QStackedWidget *m_editorStack = nullptr;
    DocumentCommands *m_commands = nullptr;
    QList<OpenDocument *> m_open;
    OpenDocument *m_current = nullptr;
    int m_nextSlot = 0; // the recovery slot of the next document
    bool m_tabsShown = false;

    // A document is found by its name and its file's identity, so a look-up
    // costs the same however many are open.
    struct IndexKeys
    {
        QString name;
        std::optional<FileIdentity> identity;
    };
    QHash<OpenDocument *, IndexKeys> m_indexed;
    QHash<QString, OpenDocument *> m_byName;
    QHash<FileIdentity, OpenDocument *> m_byIdentity;
};

} // namespace corvane
