// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "editor/base/EditorText.h"
#include "editor/document/Document.h"
#include "editor/shell/DocumentCommands.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

// The file commands over a bare editor's document, with scripted dialogs.
struct Doc : test::DocumentFixture
{
    // Built after the fixture's own members and destroyed before them, so the document and editor
    // it is given outlive it.
    DocumentCommands commands{doc, &editor};
};

} // namespace

// Runs the file commands without a main window. Answers are queued in ScriptedDialogs before a
// command runs; the command takes them as its dialogs come up, and the recorded requests show what
// was asked. A file dialog with no answer queued counts as cancelled, which several tests rely on.
class tst_DocumentCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The directory is shared by all tests here, and each writes the files it needs before using
    // them.
    QString file(const QString &name, const QByteArray &bytes) { return test::writeFile(m_dir, name, bytes); }

private slots:
    void openThroughDialog()
    {
        const QString a = file("a.sql", "select 1;\n");
        const QString b = file("b.html", "<p>\n");
        test::ScriptedDialogs dialogs;
        Doc d;
        // Both spies must exist before the command, as they record only signals sent after they
        // are made.
        QSignalSpy named(&d.doc, &Document::named);
        QSignalSpy opened(&d.commands, &DocumentCommands::opened);
        dialogs.answerFileDialog({a, b});
        d.commands.open();
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QCOMPARE(dialogs.fileDialogs[0].title, QString("Open File"));
        QCOMPARE(dialogs.fileDialogs[0].kind, ui::FileDialogRequest::OpenFiles);
        QVERIFY(dialogs.fileDialogs[0].filter.startsWith("All Known Types ("));
        // Style sheets, PHP and Python can be picked as well.
        QVERIFY(dialogs.fileDialogs[0].filter.endsWith(
            ";;Script Files (*.sql *.tcl *.pl *.perl *.ps);;All files (*)"));
        // Three separators mean four filters, so one more stands between the known types and the
        // script files.
        QCOMPARE(dialogs.fileDialogs[0].filter.count(";;"), 3);
        // Two files were picked, but a single document can hold only one: the first is loaded and
        // b.html is left alone.
        QCOMPARE(d.doc.fileName(), a);
        QCOMPARE(d.doc.highlighter(), Highlighter::Sql);
        QCOMPARE(d.bytes(), QByteArray("select 1;\n"));
        QVERIFY(!named.isEmpty());
        // Only the last signal is checked, so the name may be announced more than once during a
        // load, provided it ends on the right one.
        QCOMPARE(named.last()[0].toString(), a);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0][0].toString(), a);

        // The one queued answer is used up, so this dialog comes back empty.
        d.commands.open(); // cancelled: nothing changes
        QCOMPARE(d.doc.fileName(), a);
        QCOMPARE(opened.size(), 1);
    }

    void saveUntitledAsksForName()
    {
        test::ScriptedDialogs dialogs;
        Doc d;
        d.type("hello");
        // Cancelling a plain save just returns. Compare untitledYesThenCancelKeepsChanges, where
        // the same cancel inside a load throws, because there a further step has to be stopped.
        d.commands.save(); // cancelled
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QVERIFY(d.doc.isModified());
        QVERIFY(d.doc.fileName().isEmpty());
        const QString target = m_dir.filePath("new.html");
        dialogs.answerFileDialog({target});
        d.commands.save();
        // A new document ends its lines with CR LF, and the save adds the missing last break: five
        // letters become seven bytes.
        QCOMPARE(test::readFile(target), QByteArray("hello\r\n"));
        QVERIFY(!d.doc.isModified());
        QCOMPARE(d.doc.fileName(), target);
    }

    void undoToLoadedStateAsksNothing()
    {
        const QString path = file("u.html", "x\n");
        test::ScriptedDialogs dialogs;
        Doc d;
        d.doc.load(path);
        d.type("abc");
        QVERIFY(d.doc.isModified());
        // One undo takes back all of "abc", and the document must see that it matches the loaded
        // file again rather than stay marked as changed.
        d.editor.undo();
        QVERIFY(!d.doc.isModified());
        d.commands.startNew();
        QVERIFY(dialogs.messages.isEmpty());
    }

    // Unsaved changes before another document: Yes saves them, No drops
    // them, and the next document comes either way.
    void promptBeforeNextDocument_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("openAnother");
        QTest::addColumn<QByteArray>("firstAfter");
        // The last column is what the first file holds afterwards: "1" and "more" when saved, only
        // "1" when the changes were dropped.
        QTest::newRow("Yes, then open") << QMessageBox::Yes << true << QByteArray("1\nmore\n");
        QTest::newRow("Yes, then new") << QMessageBox::Yes << false << QByteArray("1\nmore\n");
        QTest::newRow("No, then open") << QMessageBox::No << true << QByteArray("1\n");
        QTest::newRow("No, then new") << QMessageBox::No << false << QByteArray("1\n");
    }

    void promptBeforeNextDocument()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, openAnother);
        QFETCH(QByteArray, firstAfter);
        const QString first = file("first.html", "1\n");
        const QString second = file("second.html", "2\n");
        test::ScriptedDialogs dialogs;
        Doc d;
        d.doc.load(first);
        // Ends with a line break, so the save has none to add and the expected bytes are just the
        // two pieces joined.
        d.type("more\n");
        dialogs.answerMessage(answer);
        if (openAnother)
            d.commands.load(second);
        else
            d.commands.startNew();
        // Compares the whole list, so a second question would fail as well as a missing one.
        QCOMPARE(dialogs.messageTexts(), QStringList{"File Has Changed, Do You Wish To Save"});
        QCOMPARE(dialogs.messages[0].title, QString("Confirm"));
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Question);
        QCOMPARE(dialogs.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(test::readFile(first), firstAfter);
        // A new document has no name and no text, hence the empty values for the rows that don't
        // open a file.
        QCOMPARE(d.doc.fileName(), openAnother ? second : QString());
        QCOMPARE(d.bytes(), openAnother ? QByteArray("2\n") : QByteArray());
    }

    // Without Cancel, Escape or the close box would count as No and drop the
    // changes: only Yes or No answers.
    void promptSaveOnlyAnsweredByButtons_data()
    {
        QTest::addColumn<bool>("cancellable");
        QTest::addColumn<bool>("answerRequired");
        // The two flags are opposites: with a Cancel button, Escape has a harmless meaning and the
        // dialog may be dismissed.
        QTest::newRow("Yes and No") << false << true;
        QTest::newRow("with Cancel") << true << false;
    }

    void promptSaveOnlyAnsweredByButtons()
    {
        QFETCH(bool, cancellable);
        QFETCH(bool, answerRequired);
        test::ScriptedDialogs dialogs;
        Doc d;
        d.type("scratch");
        // No lets promptSave end without a save dialog, so exactly one message is recorded.
        dialogs.answerMessage(QMessageBox::No);
        d.commands.promptSave(cancellable);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].answerRequired, answerRequired);
    }

    void untitledYesThenCancelKeepsChanges()
    {
        // The save dialog is cancelled: the open stops, the text stays.
        const QString next = file("next.html", "n\n");
        test::ScriptedDialogs dialogs;
        Doc d;
        d.type("scratch");
        dialogs.answerMessage(QMessageBox::Yes);
        // Cancelled has to leave load() as an exception: returning normally would look like a
        // finished save, and next.html would replace the text.
        QVERIFY_THROWS_EXCEPTION(Cancelled, d.commands.load(next));
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QVERIFY(d.doc.fileName().isEmpty());
        QCOMPARE(d.bytes(), QByteArray("scratch"));
        QVERIFY(d.doc.isModified());
    }

    void saveAsAsksForTheName()
    {
        const QString html = file("page.html", "<p>\n");
        test::ScriptedDialogs dialogs;
        Doc d;
        d.doc.load(html);
        // Made after the load, so it can record only what saveAs() sends.
        QSignalSpy opened(&d.commands, &DocumentCommands::opened);
        d.commands.saveAs(); // cancelled
        QCOMPARE(d.doc.fileName(), html);
        const QString target = m_dir.filePath("query.sql");
        dialogs.answerFileDialog({target});
        d.commands.saveAs();
        // The cancelled dialog is counted too, so the answered one is at index 1.
        QCOMPARE(dialogs.fileDialogs.size(), 2);
        QCOMPARE(dialogs.fileDialogs[1].title, QString("Save File"));
        QCOMPARE(dialogs.fileDialogs[1].kind, ui::FileDialogRequest::SaveFile);
        QCOMPARE(dialogs.fileDialogs[1].defaultSuffix, QString("html"));
        QVERIFY(dialogs.fileDialogs[1].filter.endsWith(";;All files (*)"));
        // The default suffix is html, but a name that already has one keeps it: query.sql, not
        // query.sql.html.
        QCOMPARE(d.doc.fileName(), target);
        QVERIFY(opened.isEmpty()); // not a file for the recent list
        // The loaded file's line feed is kept, unlike the CR LF of a document that began untitled.
        QCOMPARE(test::readFile(target), QByteArray("<p>\n"));
    }
};

// Creates the QApplication that the editor widget needs, then runs the private slots as tests, the
// _data ones supplying their rows.
QTEST_MAIN(tst_DocumentCommands)
#include "tst_DocumentCommands.moc"
