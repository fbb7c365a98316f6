// SPDX-License-Identifier: GPL-3.0-or-later
// The open file changed, replaced or removed by another program while the
// window has it, told by the bar above the editor; and a save over such a file.
#include "editor/base/EditorText.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

// Another program, run for real: sh with the file's path as $1.
void runShell(const QString &script, const QString &path)
{
    QProcess sh;
    // The word after the script becomes $0, so the path lands in $1. As a separate argument it is
    // never pasted into the script text, and spaces in it do no harm where the script quotes "$1".
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), path});
    // Blocks until sh has ended, so the file already has its new content, or is gone, when the
    // caller goes on.
    QVERIFY(sh.waitForFinished(10000));
    QCOMPARE(sh.exitCode(), 0);
}

QByteArray editorBytes(TfrmMain &w)
{
    return editortext::bytes(w.editor()).toByteArray();
}

} // namespace

// Each test loads a file into a real main window, lets a shell change it, and checks the bar, the
// editor's text and the file on disk. The document must keep the user's text until the user picks
// a side, unless the setting for reloading unchanged documents is on.
class tst_DiskChanges : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    // Shared by all tests of the class and removed with it. Each test writes its file anew before
    // loading it, so a name used twice, such as index.html, carries nothing over.
    QTemporaryDir m_dir;

    // Found by object name, so renaming the widget breaks the tests. They ask isHidden() rather
    // than isVisible(), because most never show the window, and a child of an unshown window is
    // not visible even when the bar is up.
    QWidget *bar(TfrmMain &w) { return w.findChild<QWidget *>(QStringLiteral("diskChangeBar")); }
    QString barText(TfrmMain &w) { return w.findChild<QLabel *>(QStringLiteral("diskChangeText"))->text(); }
    QPushButton *button(TfrmMain &w, const char *name)
    {
        return w.findChild<QPushButton *>(QLatin1String(name));
    }

private slots:
    // Runs before every data row too, so a setting switched on in one test can't reach the next
    // window.
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    void cleanup() { m_settings.reset(); }

    // Four kinds of change, each with and without unsaved typing, give eight rows.
    void otherProgramChangesTheFile_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("gone");
        // The shell's > writes into the existing file, while mv puts another file under the same
        // name. A watch tied to the old file alone would miss the second kind.
        const struct
        {
            const char *name;
            const char *script;
            bool gone;
        } changes[] = {
            // Same size, so only the time tells.
            {"rewritten in place", "printf 'l1\\nL2\\nl3\\nl4\\n' > \"$1\"", false},
            {"replaced by rename", "printf 'new\\r\\ntext\\r\\n' > \"$1.new\" && mv \"$1.new\" \"$1\"",
             false},
            {"sed -i", "sed -i 's/l2/sed/' \"$1\"", false},
            {"deleted", "rm \"$1\"", true},
        };
        for (const auto &change : changes) {
            for (const bool modified : {false, true})
                QTest::addRow("%s, %s", change.name, modified ? "modified" : "unmodified")
                    << QString::fromLatin1(change.script) << modified << change.gone;
        }
    }

    void otherProgramChangesTheFile()
    {
        QFETCH(QString, script);
        QFETCH(bool, modified);
        QFETCH(bool, gone);
        const QString path = test::writeFile(m_dir, "index.html", "l1\nl2\nl3\nl4\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(path);
        w.editor()->setCursorPosition(2, 1);
        if (modified)
            test::typeAtEnd(w.editor(), "typed");
        // Taken after the typing, as is the caret below, so both describe the window just before
        // the other program acts.
        const QByteArray ours = editorBytes(w);
        int caretLine = 0, index = 0;
        w.editor()->getCursorPosition(&caretLine, &index);
        QTest::qWait(20); // a rewrite within the same clock tick would look the same
        QVERIFY(bar(w)->isHidden());

        runShell(script, path);
        // Told by the watch alone, without a window activation.
        QTRY_VERIFY_WITH_TIMEOUT(!bar(w)->isHidden(), 3000);
        QCOMPARE(editorBytes(w), ours); // nothing reloaded unasked
        QVERIFY(barText(w).startsWith("index.html was "));
        // The warning belongs only where reloading would cost something: there are unsaved changes
        // and there is still a file to reload.
        QCOMPARE(barText(w).contains("replaces your unsaved changes; Undo brings them back."),
                 modified && !gone);
        QCOMPARE(!button(w, "btnReload")->isHidden(), !gone);
        QVERIFY(!button(w, "btnReload")->hasFocus() && !button(w, "btnKeepVersion")->hasFocus());

        if (gone) {
            // Counts as modified; Save writes it back without a question.
            QVERIFY(w.document()->isModified());
            w.action("Save1")->trigger();
            QVERIFY(dialogs.messages.isEmpty());
            // Saving ends the last line if it has no break: with typing, l4 is followed by "typed"
            // and a line feed; without, the bytes are written as they were.
            QCOMPARE(test::readFile(path), ours.endsWith('\n') ? ours : ours + '\n');
            QTRY_VERIFY(bar(w)->isHidden());
            return;
        }
        // Read from the disk rather than spelled out per row, so one check serves every script.
        const QByteArray theirs = test::readFile(path);
        button(w, "btnReload")->click();
        QVERIFY(bar(w)->isHidden());
        QCOMPARE(editorBytes(w), theirs);
        QVERIFY(!w.document()->isModified());
        int line = 0;
        w.editor()->getCursorPosition(&line, &index);
        QCOMPARE(line, std::min(caretLine, w.editor()->lines() - 1));
        if (modified) {
            // The changes reloading replaced are one Undo away.
            w.editor()->undo();
            // A single undo must bring everything back, so the reload has to be one undo step.
            QCOMPARE(editorBytes(w), ours);
            QVERIFY(w.document()->isModified());
        }
    }

    void keepingOurVersion()
    {
        const QString path = test::writeFile(m_dir, "keep.html", "ours\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(path);
        QTest::qWait(20);
        runShell("printf 'theirs\\n' > \"$1\"", path);
        QTRY_VERIFY_WITH_TIMEOUT(!bar(w)->isHidden(), 3000);
        // The text is still what was loaded, yet it must now count as modified, since the file
        // holds "theirs".
        button(w, "btnKeepVersion")->click();
        QVERIFY(bar(w)->isHidden());
        // It differs from the file now: unsaved, and a save asks nothing more.
        QVERIFY(w.document()->isModified());
        // Time for a late notice from the watch, which must not bring back a question already
        // answered.
        QTest::qWait(300);
        QVERIFY(bar(w)->isHidden());
        w.action("Save1")->trigger();
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(test::readFile(path), QByteArray("ours\n"));
    }

    void ownSavesAreNoChange()
    {
        const QString path = test::writeFile(m_dir, "own.html", "a\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(path);
        // Several saves in a row, so that a notice from an earlier one may arrive after a later
        // one was written.
        for (int i = 0; i < 3; ++i) {
            test::typeAtEnd(w.editor(), "x");
            w.action("Save1")->trigger();
        }
        QTest::qWait(500);
        // Sent by hand because the window is never shown. sendEvent delivers at once, so a check
        // made on activation has run before the lines below.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &activate);
        QVERIFY(bar(w)->isHidden());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void savingOverAChangedFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }

    void savingOverAChangedFile()
    {
        QFETCH(int, answer);
        const QString path = test::writeFile(m_dir, "index.html", "mine\n");
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.LoadFile(path);
        test::typeAtEnd(w.editor(), "more");
        QTest::qWait(20);
        // No event loop runs between this change and the save, so the bar has had no chance to
        // appear: the save itself must notice the change.
        runShell("printf 'theirs\\n' >> \"$1\"", path);

        // Queued before the trigger, since the question comes up while the save is still running.
        dialogs.answerMessage(QMessageBox::StandardButton(answer));
        w.action("Save1")->trigger();
        QCOMPARE(dialogs.messageTexts(),
                 QStringList{"index.html was changed by another program since it was opened. Save over it?"});
        if (answer == QMessageBox::Yes) {
            QCOMPARE(test::readFile(path), QByteArray("mine\nmore\n"));
            QVERIFY(!w.document()->isModified());
            QTRY_VERIFY(bar(w)->isHidden());
            return;
        }
        // Both kept: the file as the other program left it, the text unsaved.
        QCOMPARE(test::readFile(path), QByteArray("mine\ntheirs\n"));
        QVERIFY(w.document()->isModified());
        // The refused save leaves the text untouched too: no line break was added after "more".
        QCOMPARE(editorBytes(w), QByteArray("mine\nmore"));
        // A close that would save stops at the same question.
        dialogs.answerMessage(QMessageBox::Yes); // "File Has Changed": save
        // Answers are used in the order queued, so this one goes to the second question. Swapped,
        // the No would drop the changes and let the window close.
        dialogs.answerMessage(QMessageBox::No);  // but not over theirs
        w.show();
        QVERIFY(!w.close());
        QCOMPARE(test::readFile(path), QByteArray("mine\ntheirs\n"));
    }

    void unchangedDocumentsReloadWhenSet()
    {
        const QString path = test::writeFile(m_dir, "auto.html", "one\n");
        TfrmMain w;
        // Set before the load. The bar must then stay away for as long as the document has no
        // changes of its own.
        w.action("mnuReloadUnchanged")->setChecked(true);
        w.LoadFile(path);
        QTest::qWait(20);
        runShell("printf 'two\\n' > \"$1.t\" && mv \"$1.t\" \"$1\"", path);
        QTRY_COMPARE_WITH_TIMEOUT(editorBytes(w), QByteArray("two\n"), 3000);
        QVERIFY(bar(w)->isHidden());
        QVERIFY(!w.document()->isModified());

        // With changes of its own the document still asks.
        test::typeAtEnd(w.editor(), "mine");
        QTest::qWait(20);
        runShell("printf 'three\\n' > \"$1\"", path);
        QTRY_VERIFY_WITH_TIMEOUT(!bar(w)->isHidden(), 3000);
        // The typed text survives and "three" is not loaded, even with the setting on.
        QCOMPARE(editorBytes(w), QByteArray("two\nmine"));
    }

    void typingGoesOnWhileTheBarShows()
    {
        const QString path = test::writeFile(m_dir, "focus.html", "x\n");
        TfrmMain w;
        w.LoadFile(path);
        w.show();
        w.editor()->setFocus();
        // Keyboard focus exists only in an active window, so this test, unlike most here, has to
        // show its window and wait.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::qWait(20);
        runShell("printf 'y\\n' > \"$1\"", path);
        QTRY_VERIFY_WITH_TIMEOUT(!bar(w)->isHidden(), 3000);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.editor()));
        // Sent to whichever widget has the focus, not to the editor by name, so a bar that took
        // the focus would swallow the letters and fail the next check.
        QTest::keyClicks(QApplication::focusWidget(), "ab");
        QVERIFY(editorBytes(w).contains("ab"));
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in a source file, not
// a header.
QTEST_MAIN(tst_DiskChanges)
#include "tst_DiskChanges.moc"
