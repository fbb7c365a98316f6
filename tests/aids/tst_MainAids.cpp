// SPDX-License-Identifier: GPL-3.0-or-later
#include "AidsFixture.h"

#include "editor/aids/FileListBox.h"
#include "editor/aids/ProgramEnd.h"
#include "editor/aids/ShortcutBars.h"
#include "editor/aids/SnippetPanel.h"
#include "editor/aids/uChars.h"
#include "editor/aids/uMetaTag.h"
#include "editor/base/EditorText.h"
#include "editor/shell/uMain.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

// The aids inside the real main window.
class tst_MainAids : public QObject
{
    Q_OBJECT

    int m_endRequests = 0;

    // Must run before the window is built, since the tests look for its toolbars and snippet lists
    // right after construction. Each entry reads name, picture, text before and text after the
    // selection, split by asterisks. The byte \xac stands for a line break: Para around "two"
    // gives "<p>", "two" and "</p>" on three lines.
    static void writeSetUp(const ProgramFolder &folder)
    {
        ProgramFolder::copyTree(CORVANE_TEST_DATA "/aids/Snipetts", folder.path("Snipetts"));
        folder.writeIni(
            "[Pages]\r\nCount=2\r\n1=Tags\r\n2=More\r\n"
            "[Tags]\r\nCount=2\r\n0=<b> bold*pic.bmp*<b>*</b>\r\n1=Para*pic.bmp*<p>\xac*\xac</p>\r\n"
            "[More]\r\nCount=1\r\n0=Rule*pic.bmp*<hr>*\r\n");
    }

    static QByteArray text(TfrmMain &w) { return editortext::bytes(w.editor()).toByteArray(); }

private slots:
    // Qt Test runs this before each test function on the same object, so the counter would
    // otherwise carry over. The handler counts requests instead of ending the program.
    void init()
    {
        m_endRequests = 0;
        setProgramEndHandler([this] { ++m_endRequests; });
    }
    // Drops the handler, which holds a pointer to this object.
    void cleanup() { setProgramEndHandler({}); }

    void startUp()
    {
        // Locals are destroyed in reverse order, so the window goes first, while its settings,
        // scripted dialogs and program folder still exist. The other tests keep the same order.
        IsolatedSettings settings;
        ScriptedDialogs dialogs;
        ProgramFolder folder;
        writeSetUp(folder);
        TfrmMain w;

        auto *pg = w.findChild<QTabWidget *>("pgToolBar");
        QCOMPARE(pg->count(), 2);
        QCOMPARE(pg->currentIndex(), 0);
        // Toolbar names count from 0 while the pages in the file count from 1, so this is the bar
        // of the second page, More.
        QVERIFY(pg->findChild<ShortcutToolbar *>("tbToolsToolbar1"));

        // The snippet panel sits on the Manager's "&Snippet" tab, showing Standard.
        auto *manager = w.findChild<QTabWidget *>("PageControl3");
        QCOMPARE(manager->tabText(1), "&Snippet");
        QWidget *tab = manager->widget(1);
        QCOMPARE(tab->objectName(), "tsSnipett");
        auto *flbStandard = tab->findChild<FileListBox *>("flbStandard");
        QVERIFY(flbStandard);
        QCOMPARE(flbStandard->count(), 5);
        QCOMPARE(manager->currentIndex(), 0); // "&Local" comes to the front after set-up
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(m_endRequests, 0);
    }

    void shortcutAndSnippetIntoTheEditor()
    {
        IsolatedSettings settings;
        ScriptedDialogs dialogs;
        ProgramFolder folder;
        writeSetUp(folder);
        TfrmMain w;
        editortext::load(w.editor(), "one two");
        // Positions are byte offsets and the end is exclusive: 4 to 7 in "one two" selects "two".
        test::sci(w.editor(), QsciScintillaBase::SCI_SETSEL, 4UL, 7L);

        auto *bar = w.findChild<ShortcutToolbar *>("tbToolsToolbar0");
        const QList<QWidget *> buttons = bar->controls();
        QCOMPARE(buttons.size(), 2);
        qobject_cast<TFlatSpeedButton *>(buttons[1])->click(); // Para
        // The selection is kept between the two halves of the entry, and a line break follows the
        // closing tag.
        QCOMPARE(text(w), "one <p>\ntwo\n</p>\n");
        QVERIFY(w.document()->isModified());
        // A single undo must bring back the whole text, so the insertion has to form one undo
        // step.
        w.editor()->undo();
        QCOMPARE(text(w), "one two");

        // A caret with no selection this time, so the snippet goes in before "two" and replaces
        // nothing.
        test::sci(w.editor(), QsciScintillaBase::SCI_GOTOPOS, 4UL);
        auto *snippets = w.findChild<SnippetPanel *>();
        FileListBox *list = snippets->list("Standard");
        list->setCurrentItem(list->findItems("b.snp", Qt::MatchExactly).first());
        emit list->fileChosen();
        QCOMPARE(text(w), "one l1\nl2\nl3\ntwo");
    }

    // After Enter on a snippet, typing goes into the editor: it neither moves
    // the list's selection nor inserts the snippet again.
    void snippetInsertHandsTheKeyboardBack()
    {
        IsolatedSettings settings;
        ScriptedDialogs dialogs;
        ProgramFolder folder;
        writeSetUp(folder);
        TfrmMain w;
        w.show();
        // QApplication::focusWidget() reports a widget only while one of the program's windows is
        // active, so exposure alone would not do here.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The list must be on the front tab, because a hidden widget cannot take the keyboard
        // focus.
        w.findChild<QTabWidget *>("PageControl3")->setCurrentIndex(1);
        FileListBox *list = w.findChild<SnippetPanel *>()->list("Standard");
        list->setCurrentItem(list->findItems("b.snp", Qt::MatchExactly).first());
        list->setFocus();
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(text(w), "l1\nl2\nl3\n");
        QCOMPARE(QApplication::focusWidget(), w.editor());
        // The keys go to whichever widget has the focus, as real typing would. Had the list kept
        // it, "ax" could move its selection and Enter would insert the snippet a second time,
        // making two "l1" below.
        QTest::keyClicks(QApplication::focusWidget(), "ax");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(text(w).startsWith("l1\nl2\nl3\nax"), text(w).constData());
        QCOMPARE(text(w).count("l1"), 1);
        QCOMPARE(list->currentItem()->text(), "b.snp");
    }

    void tooltipsReachPanel3()
    {
        IsolatedSettings settings;
        ProgramFolder folder;
        writeSetUp(folder);
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        auto *button =
            w.findChild<ShortcutToolbar *>("tbToolsToolbar0")->findChildren<TFlatSpeedButton *>().first();
        // Sending the event directly avoids waiting for the hover delay. It needs the same point
        // twice, in the button's coordinates and in screen coordinates.
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(button, &tip);
        QCOMPARE(w.statusText(3), "<b> bold");
        // The hint holds "<b>" literally. With automatic format detection the label could take it
        // for markup and show only a bold word.
        QCOMPARE(w.findChild<QLabel *>("sbarPanel3")->textFormat(), Qt::PlainText);

        // Onto a control without a hint: the panel clears.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w.editor(), &enter);
        QCOMPARE(w.statusText(3), QString());

        auto *pg = w.findChild<QTabWidget *>("pgToolBar");
        QHelpEvent barTip(QEvent::ToolTip, QPoint(1, 1), pg->mapToGlobal(QPoint(1, 1)));
        QCoreApplication::sendEvent(pg, &barTip);
        QCOMPARE(w.statusText(3), "Shortcuts");
    }

    void specialCharactersToggle()
    {
        IsolatedSettings settings;
        ProgramFolder folder;
        writeSetUp(folder);
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.findChild<TfrmChar *>()); // created at its first use

        w.action("mnuChars")->trigger();
        auto *palette = w.findChild<TfrmChar *>();
        QVERIFY(palette && palette->isVisible());
        QCOMPARE(palette->parentWidget(), &w);
        // This cell is a marker: it shows that hiding and showing keeps the palette's state, and
        // it is the character inserted at the end, &#169;.
        palette->grid()->setCurrentCell(0, 46);

        w.action("mnuChars")->trigger();
        QVERIFY(!palette->isVisible());
        w.action("mnuChars")->trigger();
        QCOMPARE(w.findChildren<TfrmChar *>().size(), 1);
        QVERIFY(palette->isVisible());
        QCOMPARE(palette->grid()->currentColumn(), 46);

        editortext::load(w.editor(), "ab");
        test::sci(w.editor(), QsciScintillaBase::SCI_GOTOPOS, 1UL);
        // Calls the slot directly in place of a double click, so the current cell decides what is
        // inserted at the caret between "a" and "b".
        palette->sgCharsDblClick();
        QCOMPARE(text(w), "a&#169;b");
    }

    void metaTagDialog()
    {
        IsolatedSettings settings;
        ProgramFolder folder;
        writeSetUp(folder);
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        bool sawEmptyFields = false;
        // Triggering the action blocks until the modal dialog closes, so the answer is queued
        // beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<TfrmMeta *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->txtAuthor()->setText("Ann");
            dialog->findChild<QPushButton *>("Button1")->click();
        });
        w.action("mnuMeta")->trigger();
        QCOMPARE(text(w), "<meta name =\"author\" content = \"Ann\">\n"
                          "<meta name =\"description\" content = \"\">\n"
                          "<meta name =\"Keywords\" content = \"\">\n");
        // Deferred deletes normally wait for control to return to the event loop, which does not
        // happen within this test function, so they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w.findChild<TfrmMeta *>()); // destroyed when it closed

        // A new dialog each time: its fields start empty. Cancel leaves the text.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<TfrmMeta *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            sawEmptyFields = dialog->txtAuthor()->text().isEmpty();
            dialog->txtAuthor()->setText("Bob");
            dialog->findChild<QPushButton *>("Button2")->click();
        });
        w.action("mnuMeta")->trigger();
        // The flag is already set, since the trigger returned only after the queued lambda had
        // closed the dialog.
        QVERIFY(sawEmptyFields);
        QVERIFY(!text(w).contains("Bob"));
    }

    void missingToolbarIni()
    {
        IsolatedSettings settings;
        ScriptedDialogs dialogs;
        ProgramFolder folder;
        // Only the snippets are supplied, so the one expected message can come only from the
        // absent Toolbar.ini.
        ProgramFolder::copyTree(CORVANE_TEST_DATA "/aids/Snipetts", folder.path("Snipetts"));
        TfrmMain w;
        QCOMPARE(dialogs.messageTexts(),
                 QStringList{"An important configuration file is missing please reinstall Corvane"});
        QCOMPARE(m_endRequests, 1);
        QCOMPARE(w.findChild<QTabWidget *>("pgToolBar")->count(), 0);
    }

    // At start the request waits for the event loop, even though the Local
    // panel's scan lets events through while the window is made.
    void missingToolbarIniEndsTheProgramAtStart()
    {
        IsolatedSettings settings;
        ScriptedDialogs dialogs;
        ProgramFolder folder;
        ProgramFolder::copyTree(CORVANE_TEST_DATA "/aids/Snipetts", folder.path("Snipetts"));
        // Removes the counter set by init(), so that the real ending runs.
        setProgramEndHandler({});
        TfrmMain w;
        w.show();
        QTimer watchdog; // stopped with the test
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        // Quitting before the event loop runs has no effect, so a request made too early would be
        // lost and the watchdog would end the loop with 1.
        QCOMPARE(QCoreApplication::exec(), 0); // 1: it never ended
        QVERIFY(!w.isVisible());
        QCOMPARE(dialogs.messageTexts(), QStringList{missingToolbarIniText()});
    }

    // The real end: the window closes the usual way, so a changed document is
    // offered for saving before the program quits.
    void programEndClosesTheWindow()
    {
        IsolatedSettings settings;
        ScriptedDialogs dialogs;
        ProgramFolder folder;
        writeSetUp(folder);
        setProgramEndHandler({});
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        editortext::insert(w.editor(), "changed");
        // Answers are queued in the order the messages appear: first the missing file, then the
        // offer to save, where No lets the window close without writing.
        dialogs.answerMessage(QMessageBox::Ok); // the missing Toolbar.ini
        dialogs.answerMessage(QMessageBox::No);
        // Removed only after the window has read it, so start-up succeeds and the loss is noticed
        // at the button click.
        QFile::remove(folder.path("Toolbar.ini"));
        w.findChild<TFlatSpeedButton *>()->click();
        // Keeps the event loop turning while it waits, because the window need not be closed yet
        // when the click returns.
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(dialogs.messageTexts(),
                 (QStringList{missingToolbarIniText(), "File Has Changed, Do You Wish To Save"}));
    }
};

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_MainAids)
#include "tst_MainAids.moc"
