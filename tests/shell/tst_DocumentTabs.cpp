// SPDX-License-Identifier: GPL-3.0-or-later
// Several documents in tabs: opening each way, one tab per file, each
// document keeping its own text, caret, undo and line breaks, and the
// questions asked when tabs or the window close.
#include "editor/base/EditorText.h"
#include "editor/base/Settings.h"
#include "editor/document/DiskWatch.h"
#include "editor/shell/MRUFileList.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"
#include "widgets/ErrorDisplay.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>

using namespace corvane;

Q_DECLARE_METATYPE(QList<QMessageBox::StandardButton>)

class tst_DocumentTabs : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    QTemporaryDir m_dir;

    QString file(const QString &name, const QByteArray &bytes) { return test::writeFile(m_dir, name, bytes); }
    static QByteArray text(QsciScintilla *editor) { return editortext::bytes(editor).toByteArray(); }
    static QStringList tabTexts(const TfrmMain &w)
    {
        QStringList texts;
        for (int i = 0; i < w.documentTabs()->count(); ++i)
            texts.append(w.documentTabs()->tabText(i));
        return texts;
    }
    static void tabsOnAtStart()
    {
        auto store = settings::open();
        store->setValue(QStringLiteral("%1/DocumentTabs").arg(settings::MainInterface), true);
    }
    static void key(TfrmMain &w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(w.editor(), key, modifiers);
    }
    // Qt hands a drop only to the control that took the drag's entry: both
    // are given as a drag the desktop runs would give them. True when the
    // drop was taken.
    static bool dropFiles(QWidget *target, const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

private slots:
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    void cleanup() { m_settings.reset(); }

    void offHoldsOneDocument()
    {
        const QString a = file("a.html", "<p>a\n");
        const QString b = file("b.css", "p {}\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(!w.documentsInTabs());
        QVERIFY(w.documentTabs()->isHidden());
        QVERIFY(!w.action("mnuCloseTab")->isVisible());
        w.LoadFile(a);
        test::typeAtEnd(w.editor(), "x");
        // The one document is replaced, after the question with no Cancel.
        dialogs.answerMessage(QMessageBox::No);
        w.LoadFile(b);
        QCOMPARE(w.documents().size(), 1);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(w.document()->fileName(), b);
        // Keys of the tab commands do nothing while off.
        key(w, Qt::Key_W);
        QCOMPARE(w.document()->fileName(), b);
        QCOMPARE(text(w.editor()), QByteArray("p {}\n"));
    }

    void opensEachWayIntoOneTabPerFile()
    {
        const QString a = file("index.html", "<p>index\n");
        const QString b = file("site.css", "p {}\n");
        const QString c = file("app.js", "go();\n");
        const QString link = m_dir.filePath("link.js");
        QVERIFY(QFile::link(c, link));
        tabsOnAtStart();
        test::ScriptedDialogs dialogs;
        TfrmMain w({a}); // the command line replaces the untitled document
        w.show();
        QVERIFY(w.documentsInTabs());
        QVERIFY(!w.documentTabs()->isHidden());
        QCOMPARE(tabTexts(w), QStringList{"index.html"});

        dialogs.answerFileDialog({b});
        w.action("Open1")->trigger();
        w.OpenPickedFile(c); // the Local panel
        QCOMPARE(tabTexts(w), (QStringList{"index.html", "site.css", "app.js"}));
        QCOMPARE(w.documentTabs()->tabToolTip(2), c);
        QCOMPARE(w.recentFiles()->items(), QStringList{b});
        QCOMPARE(w.windowTitle(), QString("app.js"));

        // Reached again by the recent list, by name or through a link: the same tab.
        test::typeAtEnd(w.editor(), "// more\n");
        w.sysMRUFileMRUItemClick(b);
        QCOMPARE(w.document()->fileName(), b);
        QCOMPARE(w.windowTitle(), QString("site.css"));
        w.LoadFile(link);
        w.OpenPickedFile(c);
        QCOMPARE(w.documents().size(), 3);
        QCOMPARE(w.document()->fileName(), c);
        QVERIFY(w.document()->isModified()); // brought to the front, changes and all
        QCOMPARE(text(w.editor()), QByteArray("go();\n// more\n"));
        QCOMPARE(tabTexts(w)[2], QString("*app.js"));
        QVERIFY(dialogs.messages.isEmpty());

        // Files dropped on the editor; the one already open is not opened twice.
        const QString d = file("notes.txt", "notes\n");
        QVERIFY(dropFiles(w.editor()->viewport(), {d, a}));
        QCOMPARE(tabTexts(w), (QStringList{"index.html", "site.css", "*app.js", "notes.txt"}));
        QCOMPARE(w.document()->fileName(), a);
        w.mnuPreviousTabClick();
        QCOMPARE(w.document()->fileName(), d);
        w.mnuNextTabClick();

        // Tabs dragged into another order: the list follows, the one in front stays.
        w.documentTabs()->moveTab(0, 3);
        QCOMPARE(tabTexts(w), (QStringList{"site.css", "*app.js", "notes.txt", "index.html"}));
        QCOMPARE(w.documents()[3]->fileName(), a);
        QCOMPARE(w.document()->fileName(), a);
        QCOMPARE(w.documentTabs()->currentIndex(), 3);

        // A file that can't be read leaves no tab behind.
        QVERIFY(!runGuarded(&w, [&] { w.LoadFile(m_dir.filePath("missing.html")); }));
        QCOMPARE(w.documents().size(), 4);
        QCOMPARE(w.document()->fileName(), a);
    }

    void eachDocumentKeepsItsOwnState()
    {
        const QString a = file("a.html", "one\r\ntwo\r\nthree\r\n");
        const QString b = file("b.css", "alpha\nbeta\n");
        TfrmMain w;
        w.show();
        w.action("mnuDocumentTabs")->trigger();
        w.LoadFile(a);
        w.LoadFile(b);
        QsciScintilla *ea = w.documents()[0]->editor();
        QsciScintilla *eb = w.documents()[1]->editor();
        QCOMPARE(w.editor(), eb);

        test::typeAtEnd(eb, "gamma\n");
        eb->setCursorPosition(1, 2);
        key(w, Qt::Key_Tab); // Ctrl+Tab, wrapping round to the first
        QCOMPARE(w.editor(), ea);
        QCOMPARE(w.windowTitle(), QString("a.html"));
        test::typeAtEnd(ea, "four\r\n");
        ea->setCursorPosition(2, 1);

        // A replace in one document leaves the other as it was.
        test::sci(ea, QsciScintillaBase::SCI_SELECTALL);
        w.InsertText("replaced\r\n");
        QCOMPARE(text(ea), QByteArray("replaced\r\n"));
        QCOMPARE(text(eb), QByteArray("alpha\nbeta\ngamma\n"));
        w.Undo1Click();
        QCOMPARE(text(ea), QByteArray("one\r\ntwo\r\nthree\r\nfour\r\n"));

        // From a preview page too: the key moves between the documents, not the pages.
        auto *pages = w.findChild<QTabWidget *>("PageControl1");
        pages->setCurrentIndex(2);
        QTest::keyClick(pages->currentWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.editor(), eb);
        QCOMPARE(pages->currentIndex(), 2);
        pages->setCurrentIndex(0);
        int line = 0, index = 0;
        eb->getCursorPosition(&line, &index);
        QCOMPARE(line, 1);
        QCOMPARE(index, 2);
        w.Undo1Click(); // this document's own history
        QCOMPARE(text(eb), QByteArray("alpha\nbeta\n"));
        QCOMPARE(text(ea), QByteArray("one\r\ntwo\r\nthree\r\nfour\r\n"));

        // Each is saved with its own line breaks.
        test::typeAtEnd(eb, "delta\n");
        w.Save1Click();
        w.mnuNextTabClick();
        w.Save1Click();
        QCOMPARE(test::readFile(a), QByteArray("one\r\ntwo\r\nthree\r\nfour\r\n"));
        QCOMPARE(test::readFile(b), QByteArray("alpha\nbeta\ndelta\n"));
    }

    void closingTheWindowAsksForEach_data()
    {
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<QByteArrayList>("onDisk");
        QTest::addColumn<bool>("closes");
        using B = QMessageBox::StandardButton;
        QTest::newRow("yes to each") << QList<B>{B::Yes, B::Yes, B::Yes}
                                     << QByteArrayList{"a+\n", "b+\n", "c+\n"} << true;
        QTest::newRow("no to each") << QList<B>{B::No, B::No, B::No} << QByteArrayList{"a", "b", "c"} << true;
        QTest::newRow("yes, no, cancel")
            << QList<B>{B::Yes, B::No, B::Cancel} << QByteArrayList{"a+\n", "b", "c"} << false;
    }

    void closingTheWindowAsksForEach()
    {
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(QByteArrayList, onDisk);
        QFETCH(bool, closes);
        const QStringList paths{file("a.html", "a"), file("b.css", "b"), file("c.js", "c")};
        test::ScriptedDialogs dialogs;
        for (QMessageBox::StandardButton answer : answers)
            dialogs.answerMessage(answer);
        TfrmMain w;
        w.show();
        w.action("mnuDocumentTabs")->trigger();
        for (const QString &path : paths) {
            w.LoadFile(path);
            test::typeAtEnd(w.editor(), "+");
        }
        QCOMPARE(w.close(), closes);
        QCOMPARE(dialogs.messages.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(dialogs.messages[i].text, QString("File Has Changed, Do You Wish To Save"));
            QCOMPARE(dialogs.messages[i].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QCOMPARE(test::readFile(paths[i]), onDisk[i]);
        }
        QCOMPARE(w.isVisible(), !closes);
        if (!closes) // the document asked about last is in front, still changed
            QCOMPARE(w.document()->fileName(), paths[2]);
    }

    void closingTabsAndTurningTabsOff()
    {
        const QString a = file("a.html", "a");
        const QString b = file("b.css", "b");
        const QString c = file("c.js", "c");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.show();
        w.action("mnuDocumentTabs")->trigger();
        w.LoadFile(a);
        w.LoadFile(b);
        test::typeAtEnd(w.editor(), "+");
        w.LoadFile(c);
        test::typeAtEnd(w.editor(), "+");

        dialogs.answerMessage(QMessageBox::Cancel);
        key(w, Qt::Key_W);
        QCOMPARE(w.documents().size(), 3);
        dialogs.answerMessage(QMessageBox::No);
        key(w, Qt::Key_W);
        QCOMPARE(w.documents().size(), 2);
        QCOMPARE(test::readFile(c), QByteArray("c"));
        QCOMPARE(w.document()->fileName(), b);

        // Off closes all but the one in front; Cancel leaves the tabs on.
        w.mnuPreviousTabClick();
        QCOMPARE(w.document()->fileName(), a);
        dialogs.answerMessage(QMessageBox::Cancel);
        w.action("mnuDocumentTabs")->trigger();
        QVERIFY(w.documentsInTabs());
        QCOMPARE(w.documents().size(), 2);
        dialogs.answerMessage(QMessageBox::Yes);
        w.action("mnuDocumentTabs")->trigger();
        QVERIFY(!w.documentsInTabs());
        QVERIFY(w.documentTabs()->isHidden());
        QCOMPARE(w.documents().size(), 1);
        QCOMPARE(w.document()->fileName(), a);
        QCOMPARE(w.windowTitle(), QString("a.html"));
        QCOMPARE(test::readFile(b), QByteArray("b+\n"));
        QCOMPARE(dialogs.messages.size(), 4);

        // The last tab closed, here by a middle click, leaves an untitled one.
        w.action("mnuDocumentTabs")->trigger();
        QTest::mouseClick(w.documentTabs(), Qt::MiddleButton, {}, w.documentTabs()->tabRect(0).center());
        QCOMPARE(w.documents().size(), 1);
        QVERIFY(w.document()->fileName().isEmpty());
        QCOMPARE(tabTexts(w), QStringList{"Untitled"});
        QCOMPARE(w.windowTitle(), QString("Corvane"));
    }

    void droppedFilesOpenInTabs_data()
    {
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<bool>("onTabBar");
        QTest::newRow("on the editor") << true << false;
        QTest::newRow("on the tab bar") << true << true;
        QTest::newRow("on the editor, tabs off") << false << false;
    }

    void droppedFilesOpenInTabs()
    {
        QFETCH(bool, tabs);
        QFETCH(bool, onTabBar);
        const QString a = file("a.html", "<p>a\n");
        const QString b = file("b.css", "p {}\n");
        const QString c = file("c.js", "go();\n");
        if (tabs)
            tabsOnAtStart();
        TfrmMain w({a});
        w.show();
        QWidget *target = onTabBar ? static_cast<QWidget *>(w.documentTabs()) : w.editor()->viewport();
        const bool taken = dropFiles(target, {b, a, c});
        if (!tabs) {
            // The editor's own drop, as without tabs before.
            QCOMPARE(w.documents().size(), 1);
            QCOMPARE(w.document()->fileName(), a);
            return;
        }
        QVERIFY(taken);
        QCOMPARE(tabTexts(w), (QStringList{"a.html", "b.css", "c.js"}));
        QCOMPARE(w.document()->fileName(), c);
        // Text dragged onto the tab bar is not taken.
        QMimeData text;
        text.setText("words");
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.documentTabs(), &enter);
        QVERIFY(!enter.isAccepted());
    }

    void cancelledSaveStopsWhatItWasPartOf_data()
    {
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<QString>("how");
        QTest::newRow("close the tab") << true << "close tab";
        QTest::newRow("close the window, tabs") << true << "close";
        QTest::newRow("turn tabs off") << true << "tabs off";
        QTest::newRow("close the window") << false << "close";
        QTest::newRow("File > Exit") << false << "exit";
        QTest::newRow("open another file over it") << false << "open";
        QTest::newRow("new over it") << false << "new";
    }

    void cancelledSaveStopsWhatItWasPartOf()
    {
        // Yes to "File Has Changed" for an untitled text, then Cancel in
        // "Save File": nothing is closed or replaced.
        QFETCH(bool, tabs);
        QFETCH(QString, how);
        const QString other = file("other.html", "<p>other\n");
        if (tabs)
            tabsOnAtStart();
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.show();
        QsciScintilla *untitled = w.editor();
        test::typeAtEnd(untitled, "unsaved text");
        if (tabs) {
            w.LoadFile(other); // the untitled one is closed first
            if (how == "close tab")
                w.mnuPreviousTabClick();
        }
        dialogs.answerMessage(QMessageBox::Yes);
        if (how == "close tab") {
            key(w, Qt::Key_W);
        } else if (how == "close") {
            QVERIFY(!w.close());
        } else if (how == "exit") {
            w.action("Exit1")->trigger();
        } else if (how == "tabs off") {
            w.action("mnuDocumentTabs")->trigger();
            QVERIFY(w.documentsInTabs());
        } else if (how == "open") {
            dialogs.answerFileDialog({other});
            w.action("Open1")->trigger();
        } else if (how == "new") {
            w.action("EditorFile1")->trigger();
        }
        QCOMPARE(dialogs.messageTexts(), QStringList{"File Has Changed, Do You Wish To Save"});
        if (!tabs)
            QCOMPARE(dialogs.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(dialogs.fileDialogs.last().title, QString("Save File"));
        QVERIFY(w.isVisible());
        QCOMPARE(w.documents().size(), tabs ? 2 : 1);
        QVERIFY(w.documents()[0]->fileName().isEmpty());
        QCOMPARE(w.documents()[0]->editor(), untitled);
        QCOMPARE(text(untitled), QByteArray("unsaved text"));
        QVERIFY(w.documents()[0]->isModified());
        QVERIFY(w.recentFiles()->items().isEmpty());
    }

    void backgroundFileRemovedIsAskedAbout_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("waitForWatch");
        QTest::newRow("middle click") << "middle click" << true;
        QTest::newRow("middle click before the watch told") << "middle click" << false;
        QTest::newRow("close the window") << "close" << true;
        QTest::newRow("close the window before the watch told") << "close" << false;
        QTest::newRow("turn tabs off") << "tabs off" << false;
    }

    void backgroundFileRemovedIsAskedAbout()
    {
        // Another program removes the file of a tab behind: its text is all
        // that is left, so closing it asks, as in front.
        QFETCH(QString, how);
        QFETCH(bool, waitForWatch);
        const QString gone = file("gone.html", "<p>only here now\n");
        const QString front = file("front.css", "p {}\n");
        tabsOnAtStart();
        test::ScriptedDialogs dialogs;
        TfrmMain w({gone, front});
        w.show();
        QTRY_COMPARE(w.document()->fileName(), front);
        QVERIFY(QFile::remove(gone));
        if (waitForWatch) // the tab says so
            QTRY_COMPARE(tabTexts(w), (QStringList{"*gone.html", "front.css"}));
        dialogs.answerMessage(QMessageBox::Cancel);
        if (how == "middle click")
            QTest::mouseClick(w.documentTabs(), Qt::MiddleButton, {}, w.documentTabs()->tabRect(0).center());
        else if (how == "close")
            QVERIFY(!w.close());
        else
            w.action("mnuDocumentTabs")->trigger();
        QCOMPARE(dialogs.messageTexts(), QStringList{"File Has Changed, Do You Wish To Save"});
        QCOMPARE(w.documents().size(), 2);
        QCOMPARE(w.documents()[0]->fileName(), gone);
        QCOMPARE(text(w.documents()[0]->editor()), QByteArray("<p>only here now\n"));
        QVERIFY(w.documentsInTabs());

        // Yes writes it back.
        dialogs.answerMessage(QMessageBox::Yes);
        QTest::mouseClick(w.documentTabs(), Qt::MiddleButton, {}, w.documentTabs()->tabRect(0).center());
        QCOMPARE(w.documents().size(), 1);
        QCOMPARE(test::readFile(gone), QByteArray("<p>only here now\n"));
    }

    void manyFilesOpenWhileTheWindowAnswers()
    {
        // The window is there with the first file; the others open in
        // slices between which events run, in the order named.
        constexpr int Count = 400;
        QStringList paths;
        for (int i = 0; i < Count; ++i)
            paths.append(file(QString("many/p%1.html").arg(i, 3, 10, QChar('0')), "<p>page\n"));
        QStringList named = paths;
        named.insert(10, paths[3]);                            // named twice: one tab
        named.insert(20, m_dir.filePath("many/missing.html")); // told, the rest still opened
        named.insert(300, m_dir.filePath("many/gone.html"));
        tabsOnAtStart();
        test::ScriptedDialogs dialogs;
        TfrmMain w(named);
        QList<int> seen;   // documents open at each tick of a timer of the window's
        int toldEarly = 0; // ticks that saw the failures told before the last file was open
        auto *bar = w.findChild<QWidget *>("openFailureBar");
        QVERIFY(bar);
        QTimer tick;
        connect(&tick, &QTimer::timeout, &w, [&] {
            seen.append(int(w.documents().size()));
            if (!bar->isHidden() && w.documents().size() < Count)
                ++toldEarly;
        });
        tick.start(1);
        w.show();
        QVERIFY(w.isVisible());
        QCOMPARE(w.documents().size(), 1);
        QCOMPARE(w.document()->fileName(), paths[0]);
        QCOMPARE(w.focusWidget(), w.editor()); // typing goes there meanwhile
        QTRY_COMPARE_WITH_TIMEOUT(w.documents().size(), Count, 60000);
        QVERIFY(std::any_of(seen.cbegin(), seen.cend(), [](int n) { return n > 1 && n < Count; }));
        for (int i = 0; i < Count; ++i)
            QCOMPARE(w.documents()[i]->fileName(), paths[i]);
        QTRY_COMPARE(w.document()->fileName(), paths.last()); // the last named in front
        QCOMPARE(w.windowTitle(), QString("p399.html"));
        // Told at the end, on a bar: a message box would take the keys typed.
        QTRY_VERIFY(!bar->isHidden());
        QCOMPARE(w.findChild<QLabel *>("openFailureBarText")->text(),
                 "Cannot open file " + m_dir.filePath("many/missing.html") + "\nCannot open file " +
                     m_dir.filePath("many/gone.html"));
        QCOMPARE(toldEarly, 0);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(w.focusWidget(), w.editor());

        // Typed into meanwhile: the first stays in front.
        {
            TfrmMain typed(paths);
            typed.show();
            QTRY_VERIFY(typed.documents().size() > 1);
            QVERIFY(typed.documents().size() < Count);
            test::typeAtEnd(typed.editor(), "typed");
            QTRY_COMPARE_WITH_TIMEOUT(typed.documents().size(), Count, 60000);
            QCoreApplication::processEvents();
            QCOMPARE(typed.document()->fileName(), paths[0]);
            QVERIFY(typed.document()->isModified());
            dialogs.answerMessage(QMessageBox::No);
            QVERIFY(typed.close());
        }

        // Closed meanwhile: the opening stops.
        TfrmMain closed(paths);
        closed.show();
        QVERIFY(closed.close());
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QCOMPARE(closed.documents().size(), 1);
    }

    void sameFileAfterAnotherProgramReplacedIt()
    {
        // Replaced by a rename, the file is another inode; reached again
        // through a link, it is still the document open.
        const QString a = file("a.html", "a\n");
        const QString c = file("c.js", "c\n");
        const QString link = m_dir.filePath("c-link.js");
        QVERIFY(QFile::link(c, link));
        TfrmMain w;
        w.show();
        w.action("mnuDocumentTabs")->trigger();
        w.LoadFile(a);
        w.LoadFile(c);
        const QString fresh = file("c.js.new", "replaced\n");
        QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(c).constData()) == 0);
        QTRY_VERIFY(!w.findChild<QWidget *>("diskChangeBar")->isHidden());
        w.mnuPreviousTabClick();
        w.LoadFile(link);
        QCOMPARE(w.documents().size(), 2);
        QCOMPARE(w.document()->fileName(), c);

        // Saved unchanged, a file is written anew as another inode too; asked
        // for at once through a link, before any watch has told.
        const QString aLink = m_dir.filePath("a-link.html");
        QVERIFY(QFile::link(a, aLink));
        w.mnuPreviousTabClick();
        w.Save1Click();
        w.mnuNextTabClick();
        w.LoadFile(aLink);
        QCOMPARE(w.documents().size(), 2);
        QCOMPARE(w.document()->fileName(), a);
    }

    void closeButtonSitsOnTheTabInFront()
    {
        const QString a = file("a.html", "a\n");
        const QString b = file("b.css", "b\n");
        TfrmMain w;
        w.show();
        w.action("mnuDocumentTabs")->trigger();
        w.LoadFile(a);
        w.LoadFile(b);
        QTabBar *tabs = w.documentTabs();
        const auto side = QTabBar::ButtonPosition(
            tabs->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, tabs));
        auto *close = qobject_cast<QAbstractButton *>(tabs->tabButton(1, side));
        QVERIFY(close);
        QVERIFY(!tabs->tabButton(0, side));
        w.mnuPreviousTabClick();
        QCOMPARE(tabs->tabButton(0, side), close);
        QVERIFY(!tabs->tabButton(1, side));
        close->click();
        QCOMPARE(w.documents().size(), 1);
        QCOMPARE(w.document()->fileName(), b);
        QTRY_VERIFY(tabs->tabButton(0, side)); // another once its tab went
        qobject_cast<QAbstractButton *>(tabs->tabButton(0, side))->click();
        QCOMPARE(w.documents().size(), 1);
        QVERIFY(w.document()->fileName().isEmpty());
    }

    void saveAsOverAnotherTabsFile_data()
    {
        QTest::addColumn<bool>("otherChanged");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QMessageBox::StandardButton>("answer"); // about the other tab
        QTest::newRow("other unchanged") << false << "save as" << QMessageBox::NoButton;
        QTest::newRow("other changed, yes") << true << "save as" << QMessageBox::Yes;
        QTest::newRow("other changed, no") << true << "save as" << QMessageBox::No;
        QTest::newRow("from the question at closing, yes") << true << "close window" << QMessageBox::Yes;
        QTest::newRow("from the question at closing, no") << true << "close window" << QMessageBox::No;
    }

    void saveAsOverAnotherTabsFile()
    {
        // An untitled text saved as the file of another tab: never two tabs of
        // one file, and the other tab's changes are not dropped unasked.
        QFETCH(bool, otherChanged);
        QFETCH(QString, how);
        QFETCH(QMessageBox::StandardButton, answer);
        const QString target = file("target.html", "on disk\n");
        tabsOnAtStart();
        test::ScriptedDialogs dialogs;
        TfrmMain w({target});
        w.show();
        if (otherChanged)
            test::typeAtEnd(w.editor(), "other's change\n");
        w.btnNewClick();
        test::typeAtEnd(w.editor(), "new text\n");
        dialogs.answerFileDialog({target});
        if (how == "close window") {
            w.mnuPreviousTabClick();
            w.mnuNextTabClick(); // the untitled one is asked about first
            w.documentTabs()->moveTab(1, 0);
            dialogs.answerMessage(QMessageBox::Yes); // "File Has Changed": save
        }
        if (answer != QMessageBox::NoButton)
            dialogs.answerMessage(answer);
        if (how == "save as")
            runGuarded(&w, [&] { w.SaveAs1Click(); }); // untitled: the menu entry is off
        else
            QVERIFY(!w.close() || answer == QMessageBox::Yes);
        const bool written = answer != QMessageBox::No;
        QStringList texts = dialogs.messageTexts();
        if (how == "close window")
            QCOMPARE(texts.takeFirst(), QString("File Has Changed, Do You Wish To Save"));
        if (otherChanged)
            QCOMPARE(texts.value(0),
                     QString("target.html is open in another tab, with changes not saved. Saving "
                             "here replaces the file and closes that tab, and its changes are "
                             "lost. Save here?"));
        // A new document ends its lines with CR LF.
        QCOMPARE(test::readFile(target), written ? QByteArray("new text\r\n") : QByteArray("on disk\n"));
        if (how == "close window" && written)
            return; // and the window went on closing
        QCOMPARE(w.documents().size(), written ? 1 : 2);
        int tabsOfTarget = 0;
        for (const Document *document : w.documents())
            tabsOfTarget += document->fileName() == target;
        QCOMPARE(tabsOfTarget, 1);
        QCOMPARE(text(w.editor()), QByteArray("new text\n"));
        QCOMPARE(w.document()->fileName(), written ? target : QString());
        QVERIFY(w.isVisible());
    }

    void documentsShareOneSystemWatch()
    {
        // Each inotify instance counts against the user's few (128 by default),
        // which every program shares: many tabs must not use them up.
        const auto inotifyInstances = [] {
            int count = 0;
            for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System))
                count += fd.symLinkTarget().contains(QLatin1String("inotify"));
            return count;
        };
        QStringList paths;
        for (int i = 0; i < 12; ++i) {
            QVERIFY(QDir(m_dir.path()).mkpath(QString("d%1").arg(i % 4)));
            paths.append(file(QString("d%1/f%2.html").arg(i % 4).arg(i), "x\n"));
        }
        TfrmMain w;
        w.show();
        w.action("mnuDocumentTabs")->trigger();
        const int before = inotifyInstances();
        const int watchedBefore = DiskWatch::watchedPathCount();
        for (const QString &path : paths)
            w.LoadFile(path);
        QVERIFY(inotifyInstances() <= std::max(before, 1));
        QCOMPARE(DiskWatch::watchedPathCount() - watchedBefore, 12 + 4); // each file, each folder once
        for (int i = 0; i < 11; ++i)
            key(w, Qt::Key_W);
        QCOMPARE(DiskWatch::watchedPathCount() - watchedBefore, 2);
        key(w, Qt::Key_W);
        QCOMPARE(DiskWatch::watchedPathCount(), watchedBefore);

        // A change is still told to the document it belongs to.
        w.LoadFile(paths[0]);
        w.LoadFile(paths[1]);
        test::writeFile(paths[1], "changed\n");
        QTRY_VERIFY(!w.findChild<QWidget *>("diskChangeBar")->isHidden());
    }

    void newAndTheSettingFollow()
    {
        {
            TfrmMain w;
            w.show();
            w.action("mnuDocumentTabs")->trigger();
            w.btnNewClick();
            w.btnNewClick();
            QCOMPARE(w.documents().size(), 3);
            QCOMPARE(tabTexts(w), (QStringList{"Untitled", "Untitled", "Untitled"}));
            // Each tab has an editor of its own; only the current one shows.
            QCOMPARE(w.findChild<QStackedWidget *>("editorStack")->currentWidget(), w.editor());
        }
        TfrmMain again;
        again.show();
        QVERIFY(again.documentsInTabs());
        QVERIFY(again.action("mnuNextTab")->isEnabled());
    }
};

QTEST_MAIN(tst_DocumentTabs)
#include "tst_DocumentTabs.moc"
