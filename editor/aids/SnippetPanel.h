// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QStackedWidget;
class QTabBar;

namespace corvane {

class MainHost;
class FileListBox;

// The "&Snippet" tab of the Manager panel: ready-made text pieces in four
// categories and the wizards, small programs started on their own, each
// category a folder under Snipetts/ next to the program.
class SnippetPanel : public QWidget
{
    Q_OBJECT

public:
    SnippetPanel(MainHost &host, QWidget *parent);

    static QStringList categories(); // "Standard", "Scripts", "DHTML", "Inserts", "Wizards"
    static QString categoryFolder(const QString &category);

    // Start-up: the "Standard" page, its list showing Snipetts/Standard/.
    void SetUp();
    // The tab row changed: show that category's page and its files.
    void tsOneChange(int newTab);
    // Inserts the snippet selected in one of the four snippet lists.
    void flbStandardDblClick(FileListBox *sender);
    // Starts the program selected in flbWizards, in its own folder.
    void flbWizardsDblClick();

    FileListBox *list(const QString &category) const;
    QTabBar *tabs() const { return m_ta; }
    QStackedWidget *notebook() const { return m_tbSnipetts; }

    // How a wizard is started: program and working folder. Tests replace it.
    using ProgramStarter = std::function<void(const QString &program, const QString &folder)>;
    static void setProgramStarterForTesting(ProgramStarter starter); // empty: the real one

private:
    MainHost &m_host;
    QTabBar *m_ta = nullptr;
    QStackedWidget *m_tbSnipetts = nullptr;
    QList<FileListBox *> m_lists;
};

} // namespace corvane
