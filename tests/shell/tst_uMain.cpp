// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RunJournal.h"
#include "editor/shell/MRUFileList.h"
#include "editor/shell/uMain.h"
#include "tests/support/AccessKeys.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/wait.h>
#include <unistd.h>

using namespace corvane;

// Builds real main windows and checks their menus, layout, file handling, stored settings and tool
// dialogs against literal values, finding actions and widgets by object name. Qt Test calls init
// and cleanup around each test and each data row, so a fresh IsolatedSettings exists before the
// first window is built. The temporary folder is shared by the whole run, so each test that writes
// there uses file names of its own. Where a message or file dialog is expected, a ScriptedDialogs
// is built first, takes the scripted answers and records what was shown. The tests for interrupted
// work set XDG_STATE_HOME before the window is built and unset it before they compare.
class tst_uMain : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    // Lives as long as the test object, so a file one test writes is still there for the next; a
    // new test needs a file or folder name not used below.
    QTemporaryDir m_dir;

private slots:
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    // Ends the settings object here instead of leaving it to the next init: there make_unique
    // would build the new object before the assignment destroyed the old one, and the two
    // lifetimes would overlap.
    void cleanup() { m_settings.reset(); }

    void menusInOrder()
    {
        TfrmMain w;
        QStringList menus;
        for (QAction *a : w.menuBar()->actions())
            menus.append(a->text());
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "&Search", "&View", "&Tools", "&Help"}));

        // Flattens a menu into strings that compare in one step: "New &File|Ctrl+N" for an entry,
        // "-" for a separator. An entry without a key keeps its bar, as in "Con&vert To|".
        // Submenus are not entered, and shortcut() gives just the first key of an entry.
        auto entries = [&](const char *name) {
            QStringList list;
            // The window is not shown in this test. That does not matter to the filter below, as
            // QAction::isVisible tells the action's own setting, not whether it is on the screen.
            for (QAction *a : w.findChild<QMenu *>(name)->actions())
                if (a->isVisible()) // the tab commands show only while documents are in tabs
                    list.append(a->isSeparator() ? QString("-") : a->text() + "|" + a->shortcut().toString());
            return list;
        };
        // Rows 0 to 9 here and 10 to 12 below are compared; what follows Exit in the menu is left
        // open.
        QCOMPARE(entries("File1").mid(0, 10),
                 (QStringList{"New &File|Ctrl+N", "&Open File|Ctrl+O", "&Save File|Ctrl+S",
                              "Save &As|Ctrl+F12", "Reopen with &Encoding|", "Con&vert To|", "-",
                              "File &Browser|Ctrl+Shift+O", "-", "&Print...|Ctrl+P"}));
        QCOMPARE(entries("File1").mid(10, 3), (QStringList{"P&rint Setup...|Ctrl+Y", "-", "E&xit|Alt+F4"}));
        // A second key does not show in the strings above. value(1) gives an empty sequence if the
        // entry has one key only, so the comparison fails without reading past the list.
        QCOMPARE(w.action("mnuBrowser")->shortcuts().value(1), QKeySequence("Ctrl+Alt+F12"));
        // Just the first six entries are fixed here, while the menus from Search on are compared
        // whole: an entry added to one of those has to be added to its list too.
        QCOMPARE(entries("Edit1").mid(0, 6), (QStringList{"&Undo|Ctrl+Z", "&Repeat|Ctrl+Shift+Z", "-",
                                                          "Cu&t|Ctrl+X", "&Copy|Ctrl+C", "&Paste|Ctrl+V"}));
        QCOMPARE(entries("Search1"),
                 (QStringList{"&Find...|F5", "-", "Find &Last|Shift+F3", "Find &Next|F3",
                              "Find In Fil&es|Ctrl+Shift+F12", "-", "R&eplace...|F8",
                              "Replace In File&s|Ctrl+Shift+H", "-", "&Go To...|Ctrl+G"}));
        QCOMPARE(entries("View1"),
                 (QStringList{"&Special Characters|", "Manager|", "-", "Live Preview|F11", "-",
                              "Reload unchanged documents without asking|", "-", "Documents in &Tabs|", "-",
                              "&Zoom|"})); // Folding shows while its option is on
        QCOMPARE(entries("mnuZoom"),
                 (QStringList{"Zoom &In|Ctrl++", "Zoom &Out|Ctrl+-", "&Normal Size|Ctrl+Alt+0"}));
        QCOMPARE(entries("Tools1"),
                 (QStringList{"&Meta Tag Generator|", "RTF To HTML|", "Plaintag|", "&Compare Files|",
                              "Check &Page|Shift+F9", "Check &Site|", "-", "&Options...|Ctrl+,"}));
        QCOMPARE(entries("Help1"), (QStringList{"&Contents|F1", "&Index|Ctrl+F1", "-", "&About...|Alt+F1"}));
    }

    // Every menu, submenus too, with tabs on so the tab commands count: a
    // key or a name given twice would run, or find, only one of them.
    void eachKeyAndNameBelongsToOneEntry()
    {
        TfrmMain w;
        w.action("mnuDocumentTabs")->setChecked(true);
        QHash<QKeySequence, QString> byKey;
        QSet<QString> names;
        // Menus still to be read. Submenus are appended while the loop takes from the front, so
        // nesting of any depth is reached without recursion.
        QList<QMenu *> menus;
        // Each entry of the menu bar must carry a menu, as the loop calls actions() on the pointer
        // without a test for null.
        for (QAction *a : w.menuBar()->actions())
            menus.append(a->menu());
        while (!menus.isEmpty()) {
            for (QAction *a : menus.takeFirst()->actions()) {
                if (a->isSeparator())
                    continue;
                // An entry that opens a submenu is queued and not itself checked for a name or a
                // key; the entries inside it are.
                if (a->menu()) {
                    menus.append(a->menu());
                    continue;
                }
                // Tested before the duplicate check, and reported by its text, since an entry
                // without a name has nothing else to be told by.
                QVERIFY2(!a->objectName().isEmpty(), qPrintable(a->text()));
                QVERIFY2(!names.contains(a->objectName()), qPrintable(a->objectName()));
                names.insert(a->objectName());
                // Goes through all the keys of an entry, not the first alone: mnuBrowser, for one,
                // has Ctrl+Alt+F12 as its second.
                for (const QKeySequence &key : a->shortcuts()) {
                    // On a clash the message gives the key, the entry that had it first and the
                    // entry that has it again.
                    QVERIFY2(!byKey.contains(key),
                             qPrintable(key.toString() + ": " + byKey.value(key) + ", " + a->objectName()));
                    byKey.insert(key, a->objectName());
                }
            }
        }
        QVERIFY(byKey.contains(QKeySequence("Ctrl+W"))); // the tab commands were looked at
    }

    void layout()
    {
        TfrmMain w;
        // The window is not shown in this test, so the sizes read here are those in force once the
        // constructor is done.
        QCOMPARE(w.size(), QSize(861, 648));
        QCOMPARE(w.findChild<QToolBar *>("tbFile")->windowTitle(), QString("File Controls"));
        QCOMPARE(w.findChild<QToolBar *>("tbTools")->windowTitle(), QString("Tools"));
        QVERIFY(w.findChild<QToolBar *>("tbFile")->isMovable());
        QCOMPARE(w.findChild<QTabWidget *>("pgToolBar")->toolTip(), QString("Shortcuts"));

        auto *manager = w.findChild<QDockWidget *>("opManager");
        QCOMPARE(manager->windowTitle(), QString("Manager"));
        QVERIFY(manager->minimumWidth() >= 300);
        auto *pc3 = w.findChild<QTabWidget *>("PageControl3");
        QCOMPARE(pc3->tabText(0), QString("&Local"));
        QCOMPARE(pc3->tabText(1), QString("&Snippet"));
        QCOMPARE(pc3->tabText(2), QString("&Tags"));
        QCOMPARE(pc3->currentIndex(), 0);
        auto *tags = w.findChild<QTreeWidget *>("tvTags");
        // The tree starts with one group holding two entries, the second with an empty text.
        QCOMPARE(tags->topLevelItemCount(), 1);
        QCOMPARE(tags->topLevelItem(0)->text(0), QString("Basic"));
        QCOMPARE(tags->topLevelItem(0)->childCount(), 2);
        QCOMPARE(tags->topLevelItem(0)->child(0)->text(0), QString("<BODY>"));
        QCOMPARE(tags->topLevelItem(0)->child(1)->text(0), QString());

        auto *pc1 = w.findChild<QTabWidget *>("PageControl1");
        QCOMPARE(pc1->count(), 3);
        QCOMPARE(pc1->tabText(0), QString("Source"));
        QCOMPARE(pc1->tabText(1), QString("Preview (IE)"));
        QCOMPARE(pc1->tabText(2), QString("Preview (Internal)"));
        QCOMPARE(pc1->currentIndex(), 0);

        // The last panel tells the document's encoding and line break, and
        // grows to hold them.
        const QList<int> widths{50, 50, 250, 100, 100, 50};
        // One text for each panel, in the order of widths. The last one fits the CrLf line break
        // that startsUntitled expects of a new document.
        const QStringList texts{"", "", "", "00:00.00", "00:00.00", "UTF-8 · CR LF"};
        // Panel names count from 1, so i = 0 looks up sbarPanel1. Panels 1 to 5 must have their
        // exact width, while 50 is just the least for panel 6.
        for (int i = 0; i < 6; ++i) {
            auto *panel = w.findChild<QLabel *>(QString("sbarPanel%1").arg(i + 1));
            if (i < 5)
                QCOMPARE(panel->width(), widths[i]);
            else
                QVERIFY(panel->width() >= widths[i]);
            QCOMPARE(panel->text(), texts[i]);
        }
    }

    void tellsOfACopyLeftByAStoppedWrite()
    {
        // What a write in place stopped halfway leaves: the old content and
        // the name of the file it belongs to.
        const QString state = m_dir.path() + "/state";
        // The two files belong together by their base name, k3x: the .old file holds the content
        // and the .path file the name of its source. The message must give both paths.
        test::writeFile(state + "/corvane/copies/k3x.old", "old content");
        test::writeFile(state + "/corvane/copies/k3x.path", "/site/page.htm");
        // Set before the window is built and kept until it is destroyed, so that whatever the
        // window looks up on the way sees this folder.
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        // Has to exist before the window does, as the message comes up while the window is built
        // or shown, with nobody there to answer it.
        test::ScriptedDialogs dialogs;
        {
            TfrmMain w;
            w.show();
        }
        // Unset before the comparison: QCOMPARE returns from the function when it fails, which
        // would leave the variable set for the tests after this one.
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(dialogs.messageTexts(),
                 QStringList{
                     "Corvane was stopped while it wrote /site/page.htm.\nWhat the file held before is kept "
                     "in " +
                     state + "/corvane/copies/k3x.old."});
        QVERIFY(QFile::exists(state + "/corvane/copies/k3x.old")); // the user's to keep or remove
    }

    void tellsOfAStoppedReplaceRun()
    {
        // A state folder apart from the one the copy test fills, so that its leftover copy adds no
        // second message here.
        const QString state = m_dir.path() + "/state-runs";
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        // The interrupted run happens in a process of its own, which can end abruptly while the
        // test goes on. The parent waits for it below, so the journal is complete before the
        // window looks for it.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // _exit ends the child without unwinding the stack or running exit handlers. No destructor
        // of the journal runs, so it stays as the run left it, and the child never reaches the
        // rest of the test.
        if (child == 0) {
            auto *journal = new RunJournal("replacing \u201ca\u201d with \u201caa\u201d in /site (*.htm)");
            journal->done("/site/a.htm");
            journal->done("/site/b.htm");
            ::_exit(0); // as a kill stops it
        }
        ::waitpid(child, nullptr, 0);
        test::ScriptedDialogs dialogs;
        {
            TfrmMain w;
            w.show();
        }
        qunsetenv("XDG_STATE_HOME");
        // The text given to RunJournal comes back after "Replace In Files, ", and the files passed
        // to done() follow one to a line in the order of the calls.
        QCOMPARE(dialogs.messageTexts(),
                 QStringList{"Corvane was stopped during Replace In Files, replacing \u201ca\u201d with "
                             "\u201caa\u201d in /site (*.htm).\nThese files had been changed:\n/site/a.htm\n"
                             "/site/b.htm"});
    }

    void tellsOfTheFileAStoppedRunWasChanging()
    {
        // Again a folder of its own: the journal of the test before would otherwise lie beside
        // this one.
        const QString state = m_dir.path() + "/state-unsure";
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            auto *journal = new RunJournal("replacing \u201ca\u201d with \u201caa\u201d in /site (*.htm)");
            // changing() without a done() after it is the state of a run stopped in the middle of
            // a file. The message must therefore name the file as uncertain and not count it as
            // changed.
            journal->changing("/site/a.htm");
            ::_exit(0); // as a kill stops it
        }
        ::waitpid(child, nullptr, 0);
        test::ScriptedDialogs dialogs;
        {
            TfrmMain w;
            w.show();
        }
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(dialogs.messageTexts(),
                 QStringList{"Corvane was stopped during Replace In Files, replacing \u201ca\u201d with "
                             "\u201caa\u201d in /site (*.htm).\nNo file had been changed yet.\nIt stopped "
                             "while it changed /site/a.htm, which may hold the change or not."});
    }

    void startsUntitled()
    {
        TfrmMain w;
        w.show();
        QCOMPARE(w.windowTitle(), QString("Corvane"));
        // A window without a file still has a document object, so document() can be used here; an
        // empty file name is what marks it as untitled.
        QVERIFY(w.document()->fileName().isEmpty());
        QCOMPARE(w.document()->highlighter(), Highlighter::Html);
        QCOMPARE(w.document()->lineBreak(), LineBreak::CrLf);
        QVERIFY(!w.findChild<QMenu *>("Edit1")->menuAction()->isVisible());
        // Commands that need something to save, print, search or edit are off at the start. The
        // name is passed as the message because a failure inside the loop would not tell which
        // entry it was.
        for (const char *name : {"Save1", "SaveAs1", "Print1", "PrintSetup1", "Find1", "Find2", "Find3",
                                 "Replace1", "GoTo1", "Undo1", "Copy1"})
            QVERIFY2(!w.action(name)->isEnabled(), name);
        // These must work without an open document.
        for (const char *name : {"EditorFile1", "Open1", "mnuBrowser", "Exit1", "mnuFindInFiles",
                                 "mnuReplaceInFiles", "mnuChars", "mnuMeta", "About1"})
            QVERIFY2(w.action(name)->isEnabled(), name);
        // The toolbar buttons are checked apart from the menu entries, as they are widgets with an
        // enabled state of their own.
        for (const char *name : {"btnSave", "btnCut", "btnCopy", "btnPaste", "btnPrint", "btnPrintSetup"})
            QVERIFY2(!w.findChild<QToolButton *>(name)->isEnabled(), name);
        for (const char *name : {"btnNew", "btnOpen", "btnFull", "btnAppOptions"})
            QVERIFY2(w.findChild<QToolButton *>(name)->isEnabled(), name);
    }

    void commandLineOpensFirstFileOnly()
    {
        const QString first = m_dir.filePath("first.css");
        const QString second = m_dir.filePath("second.html");
        test::writeFile(first, "p {}\n");
        test::writeFile(second, "<p>\n");
        // The two files differ in type, so the highlighter tells which one was opened: Css for the
        // first, where the second is an HTML file.
        TfrmMain w({first, second});
        w.show();
        QCOMPARE(w.document()->fileName(), first);
        QCOMPARE(w.windowTitle(), QString("first.css"));
        QCOMPARE(w.document()->highlighter(), Highlighter::Css);
        QVERIFY(w.findChild<QMenu *>("Edit1")->menuAction()->isVisible());
        QVERIFY(w.action("Save1")->isEnabled());
        // Opening a file from the command line does not enter it in the list of recent files.
        QVERIFY(w.recentFiles()->items().isEmpty());
        // Later showings do not open it again.
        w.hide();
        // Changes the text in the editor alone. If the second show() read the file again, "p {}"
        // would be back in place of "changed".
        test::sci(w.editor(), QsciScintillaBase::SCI_SETTEXT, 0, "changed");
        w.show();
        QCOMPARE(QByteArray(w.editor()->text().toUtf8()), QByteArray("changed"));
        // Marks the text as saved, so the window goes away without an unsaved change.
        test::sci(w.editor(), QsciScintillaBase::SCI_SETSAVEPOINT);
    }

    void commandLineMissingFile()
    {
        test::ScriptedDialogs dialogs;
        // The folder is missing as well as the file, so nothing can be opened under this path.
        const QString missing = m_dir.filePath("nowhere/missing.html");
        TfrmMain w({missing});
        w.show();
        QCOMPARE(dialogs.messageTexts(), QStringList{"Cannot open file " + missing});
        // The failure costs one message and no more: the window stays, untitled, as if started
        // without a file.
        QVERIFY(w.isVisible());
        QVERIFY(w.document()->fileName().isEmpty());
        QCOMPARE(w.windowTitle(), QString("Corvane"));
    }

    void fullScreenToggle()
    {
        TfrmMain w;
        w.show();
        auto *full = w.findChild<QToolButton *>("btnFull");
        full->click();
        // The button keeps the state in its Tag property: 0 while the window fills the screen, 1
        // once it is back to normal.
        QCOMPARE(full->property("Tag").toInt(), 0);
        // Full screen here means a window without a frame, laid over the whole screen from its top
        // left corner, so the flag, the place and the size are checked together.
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.pos(), QPoint(0, 0));
        QCOMPARE(w.size(), w.screen()->geometry().size());
        full->click();
        QCOMPARE(full->property("Tag").toInt(), 1);
        QVERIFY(!(w.windowFlags() & Qt::FramelessWindowHint));
        // Leaving full screen sets a fixed size and place. It does not bring back the size from
        // before, which was 861 by 648 by default.
        QCOMPARE(w.size(), QSize(800, 528));
        QCOMPARE(w.pos(), QPoint(0, 0));
        // Qt hides a window when its flags change, so it must have been shown again after the
        // frame came back.
        QVERIFY(w.isVisible());
    }

    void managerAndOptions()
    {
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.show();
        auto *manager = w.findChild<QDockWidget *>("opManager");
        QVERIFY(manager->isVisible());
        w.findChild<QToolButton *>("opManagerClose")->click();
        QVERIFY(!manager->isVisible());
        // The entry shows the Manager and is no toggle: the second trigger below must leave it
        // visible.
        w.action("mnuViewManager")->trigger();
        QVERIFY(manager->isVisible());
        w.action("mnuViewManager")->trigger();
        QVERIFY(manager->isVisible());

        // The options button and the menu entry open the one Options dialog.
        w.findChild<QToolButton *>("btnAppOptions")->click();
        QVERIFY(dialogs.messages.isEmpty());
        auto *options = w.findChild<QDialog *>("OptionsDialog");
        QVERIFY(options && options->isVisible());
        options->close();
        w.action("mnuOptions")->trigger();
        // Comparing with a list that holds the first pointer proves two things at once: the dialog
        // is reused, and no second one of that name was made.
        QCOMPARE(w.findChildren<QDialog *>("OptionsDialog"), QList<QDialog *>{options});
        QVERIFY(options->isVisible());
    }

    void trimmedMessage()
    {
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        // The character \x01 is no white space, so QString::trimmed would stop at it and keep it.
        // The expected "Copied 3 files" needs control characters cut from the ends as well.
        w.ShowTrimmedMessage(QString("\r\n\t  Copied 3 files \x01\n"));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QString("Copied 3 files"));
        QCOMPARE(dialogs.messages[0].title, QString("tst_uMain"));
        QCOMPARE(dialogs.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void menuAccessKeysComeFirst_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu"); // empty: no menu uses the letter
        QTest::addColumn<int>("startTab");
        QTest::addColumn<int>("tab"); // of the Manager after the key
        // Search and Snippet share the letter S. Starting on tab 0 makes a wrong pick visible, as
        // it would move the Manager to tab 1.
        QTest::newRow("Alt+S opens Search, not the Snippet tab") << int(Qt::Key_S) << "Search1" << 0 << 0;
        QTest::newRow("Alt+T opens Tools, not the Tags tab") << int(Qt::Key_T) << "Tools1" << 1 << 1;
        QTest::newRow("Alt+F opens File") << int(Qt::Key_F) << "File1" << 0 << 0;
        // No menu uses L, so the key must reach the tab. It starts on tab 2 so that the move to
        // tab 0 can be seen.
        QTest::newRow("Alt+L still picks the Local tab") << int(Qt::Key_L) << "" << 2 << 0;
    }

    void menuAccessKeysComeFirst()
    {
        QFETCH(int, key);
        QFETCH(QString, menu);
        QFETCH(int, startTab);
        QFETCH(int, tab);
        TfrmMain w;
        w.show();
        w.activateWindow();
        // Access keys are matched for the active window only; without this wait the key could be
        // sent too early and do nothing.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *manager = w.findChild<QTabWidget *>("PageControl3");
        manager->setCurrentIndex(startTab);
        w.editor()->setFocus();
        // Twice: a key two controls share goes to each in turn.
        for (int round = 0; round < 2; ++round) {
            // The focus widget is asked for again in each round, since opening and hiding a menu
            // may move the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
            QCOMPARE(manager->currentIndex(), tab);
            // Direct children of the bar are the top menus, without their submenus. The one named
            // in the row must be open and the others closed; with an empty name none may be open.
            for (QMenu *m : w.menuBar()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
                QCOMPARE(m->isVisible(), !menu.isEmpty() && m->objectName() == menu);
                // Closes the menu so that the second round starts like the first, with nothing
                // open to catch the key.
                m->hide();
            }
        }
        test::checkLabelAccessKeys(&w);
    }

    void toolbarPicturesAndTips()
    {
        // Our own pictures, whatever the machine's theme.
        QIcon::setThemeSearchPaths({});
        QIcon::setThemeName(QStringLiteral("no-such-theme"));
        TfrmMain w;
        const QList<std::array<const char *, 3>> buttons = {
            {"btnNew", "document-new", "New File (Ctrl+N)"},
            {"btnOpen", "document-open", "Open File (Ctrl+O)"},
            {"btnSave", "document-save", "Save File (Ctrl+S)"},
            {"btnCut", "edit-cut", "Cut (Ctrl+X)"},
            {"btnCopy", "edit-copy", "Copy (Ctrl+C)"},
            {"btnPaste", "edit-paste", "Paste (Ctrl+V)"},
            {"btnFull", "view-fullscreen", "Full Screen"},
            {"btnAppOptions", "preferences-system", "Application Options"},
            {"btnPrint", "document-print", "Print (Ctrl+P)"},
            {"btnPrintSetup", "document-page-setup", "Print Setup (Ctrl+Y)"},
        };
        QList<QImage> seen;
        for (const auto &[name, picture, tip] : buttons) {
            auto *button = w.findChild<QToolButton *>(name);
            QVERIFY2(button, name);
            QCOMPARE(button->toolTip(), QString(tip));
            // Both pictures are brought to one format, because QImage finds images of different
            // formats unequal even when they look the same.
            const QImage expected = QImage(QStringLiteral(":/icons/%1.png").arg(picture))
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // Without this a missing resource could pass: a null picture has no size, the icon
            // would give a null pixmap for it, and two null images compare equal.
            QVERIFY2(!expected.isNull(), picture);
            // Asks for the picture at its own size, so no scaling alters the pixels. The default
            // mode is Normal, so a disabled button such as btnSave still yields its undimmed
            // picture.
            const QImage shown =
                button->icon().pixmap(expected.size()).toImage().convertToFormat(expected.format());
            QVERIFY2(shown == expected, name);
            QVERIFY2(!seen.contains(shown), name); // no picture stands for two commands
            seen.append(shown);
        }
        // The tip is the hint of panel 3, disabled button or not.
        auto *save = w.findChild<QToolButton *>("btnSave");
        QVERIFY(!save->isEnabled());
        // The event is made by hand and sent directly, so the test needs neither a real pointer
        // nor the delay before a tip appears.
        QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), save->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(save, &tip);
        QCOMPARE(w.statusText(3), QString("Save File (Ctrl+S)"));
    }

    void hintReachesPanelThree()
    {
        TfrmMain w;
        w.show();
        auto *bar = w.findChild<QTabWidget *>("pgToolBar");
        QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), bar->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(bar, &tip);
        QCOMPARE(w.statusText(3), QString("Shortcuts"));
        // Entering the editor must empty the panel, or the last hint would stay while the pointer
        // is elsewhere.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w.editor(), &enter);
        QCOMPARE(w.statusText(3), QString());
    }

    void settingsStoredAndRestored()
    {
        {
            TfrmMain w;
            w.show();
            // Away from the default 861 by 648, so that the size found later can only come from
            // the stored settings.
            w.resize(700, 500);
            w.findChild<QDockWidget *>("opManager")->hide();
            w.findChild<QToolBar *>("pgToolBarBand")->hide();
            w.close();
        }
        // Read after the first window is closed and destroyed. The key says pgToolBar, but the
        // widget hidden above is pgToolBarBand: the stored names are not always the object names.
        QSettings store("Talvoren", "Corvane");
        QCOMPARE(store.value("MainInterface/opManager.Visible").toBool(), false);
        QCOMPARE(store.value("MainInterface/pgToolBar.Visible").toBool(), false);
        TfrmMain again;
        again.show();
        QCOMPARE(again.size(), QSize(700, 500));
        QVERIFY(!again.findChild<QDockWidget *>("opManager")->isVisible());
        QVERIFY(!again.findChild<QToolBar *>("pgToolBarBand")->isVisible());
    }

    // The window's settings as earlier versions stored them.
    void earlierSettingsLoad()
    {
        QByteArray geometry;
        {
            // A plain widget supplies the bytes, as saveGeometry has the same format for any
            // QWidget. Its size is again not the window's default.
            QWidget sized;
            sized.resize(640, 480);
            geometry = sized.saveGeometry();
        }
        const QVariantMap earlier = {
            {"MainInterface/Geometry", geometry},
            {"MainInterface/opManager.Visible", false},
            {"MainInterface/pgToolBar.Visible", true},
        };
        test::storeValues("Talvoren", "Corvane", earlier);
        // The geometry comes back with the window's frame and place.
        const QStringList kept = {"MainInterface/opManager.Visible", "MainInterface/pgToolBar.Visible"};
        // Read back before the window runs instead of comparing with the map above: QSettings may
        // return a stored bool as a string, and this way both sides have gone through the same
        // reading.
        const QVariantMap asRead = test::storedValues("Talvoren", "Corvane", kept);
        {
            TfrmMain w;
            w.show();
            QCOMPARE(w.size(), QSize(640, 480));
            QVERIFY(!w.findChild<QDockWidget *>("opManager")->isVisible());
            QVERIFY(w.findChild<QToolBar *>("pgToolBarBand")->isVisible());
            w.close();
        }
        // The window has written its settings at close by now; keys and values must be what they
        // were.
        QCOMPARE(test::storedValues("Talvoren", "Corvane", kept), asRead);
    }

    void closeWithChangesAsksAndSaves_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        // The text put in is "edited" without a line break, yet the file must end with one in its
        // own style, CR LF.
        QTest::newRow("yes saves") << int(QMessageBox::Yes) << QByteArray("edited\r\n");
        QTest::newRow("no drops") << int(QMessageBox::No) << QByteArray("old\r\n");
    }

    void closeWithChangesAsksAndSaves()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, onDisk);
        const QString path = m_dir.filePath("close.html");
        test::writeFile(path, "old\r\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w({path});
        w.show();
        // With everything selected the insertion replaces the old content instead of adding to it.
        w.editor()->selectAll();
        w.InsertText("edited");
        // The answer must be waiting before close() is called, as the question comes up inside
        // that call.
        dialogs.answerMessage(QMessageBox::StandardButton(answer));
        QVERIFY(w.close());
        QCOMPARE(dialogs.messageTexts(), QStringList{"File Has Changed, Do You Wish To Save"});
        QCOMPARE(dialogs.messages[0].title, QString("Confirm"));
        QCOMPARE(dialogs.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(test::readFile(path), onDisk);
    }

    void closeUntitledYesThenCancelKeepsTheWindow()
    {
        // The prompt has no Cancel, but a cancelled save must not lose the text.
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.show();
        w.InsertText("kept");
        // Only the question gets an answer. The file dialog that follows has none and stands for
        // the cancelled save.
        dialogs.answerMessage(QMessageBox::Yes);
        QVERIFY(!w.close());
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QCOMPARE(dialogs.fileDialogs[0].title, QString("Save File"));
        QCOMPARE(dialogs.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(w.isVisible());
        QVERIFY(w.document()->isModified());
    }

    // Saving at close failed: closing would lose the text, so the window stays.
    void closeKeepsWindowWhenSaveFails()
    {
        const QString path = m_dir.filePath("ro-close.html");
        test::writeFile(path, "old\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w({path});
        w.show();
        // Taken away only after the window has opened the file, so that loading works and just the
        // save at close fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        w.InsertText("new ");
        dialogs.answerMessage(QMessageBox::Yes);
        QVERIFY(!w.close());
        // The last message is the error; the question whether to save came before it.
        QCOMPARE(dialogs.messageTexts().last(), "Cannot create file " + path + ": Permission denied");
        QVERIFY(w.document()->isModified());
        // The failed save must not have emptied or cut the file on disk.
        QCOMPARE(test::readFile(path), QByteArray("old\n"));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        test::sci(w.editor(), QsciScintillaBase::SCI_SETSAVEPOINT);
    }
    // Each tool window the menu opens is modal on the main window, built for
    // one showing and freed when it closes, the second showing as the first.
    void menuOpensModalWindowAndFreesIt_data()
    {
        // The first three columns are object names: of the menu action, of the window it opens and
        // of the button that closes it. The title is what the user reads.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("closeButton");
        QTest::addColumn<QString>("title");
        QTest::newRow("Find In Files") << "mnuFindInFiles"
                                       << "frmFindInFiles"
                                       << "btnCancel"
                                       << "Find In Files";
        QTest::newRow("Replace In Files") << "mnuReplaceInFiles"
                                          << "frmReplaceInFiles"
                                          << "btnCancel"
                                          << "Replace In Files";
        QTest::newRow("Plaintag") << "mnuPlaintag"
                                  << "frmPlaintag"
                                  << "btnClose"
                                  << "Plaintag";
        QTest::newRow("RTF To HTML") << "mnuRTFToHTM"
                                     << "frmRTFConvert"
                                     << "Button2"
                                     << "RTF To HTML";
        QTest::newRow("File Compare") << "mnuCompare"
                                      << "frmFileCompare"
                                      << "btnCancel"
                                      << "File Compare";
        QTest::newRow("Check Site") << "mnuCheckSite"
                                    << "frmCheckSite"
                                    << "btnClose"
                                    << "Check Site";
    }

    void menuOpensModalWindowAndFreesIt()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(QString, closeButton);
        QFETCH(QString, title);
        test::ScriptedDialogs dialogs;
        TfrmMain main;
        main.show();
        for (int showing = 0; showing < 2; ++showing) {
            // A QPointer turns null by itself when its widget is destroyed, which is how the test
            // below sees that the window was freed.
            QPointer<QWidget> seen;
            QStringList found;
            // Has to be set up before trigger(), which does not return while the modal window is
            // open. The timer fires in that window's own event loop, looks at it and closes it.
            QTimer::singleShot(0, &main, [&] {
                seen = QApplication::activeModalWidget();
                // With no modal window the list stays empty, and the comparison below fails
                // instead of a null pointer being used.
                if (!seen)
                    return;
                found << seen->objectName() << seen->windowTitle()
                      << (seen->parentWidget() == &main ? "on the main window" : "elsewhere");
                seen->findChild<QPushButton *>(closeButton)->click();
            });
            main.action(entry)->trigger();
            QCOMPARE(found, (QStringList{window, title, "on the main window"}));
            // No event loop runs between the return of trigger() and this line, so the window must
            // be gone by then and not merely marked for later deletion.
            QVERIFY(seen.isNull());
            QVERIFY(!main.findChild<QWidget *>(window));
        }
    }
};

// Makes the QApplication and runs the private slots. The moc file is included after it because a
// class with Q_OBJECT in a .cpp file has no header for moc to work from.
QTEST_MAIN(tst_uMain)
#include "tst_uMain.moc"
