// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "editor/base/EditorText.h"
#include "editor/document/Document.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace corvane;

namespace {

// A document over a bare editor, as the window holds one.
struct Doc
{
    QsciScintilla editor;
    Document doc{&editor};

    QByteArray bytes() { return editortext::bytes(&editor).toByteArray(); }

    void type(const QByteArray &text)
    {
        editor.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, static_cast<unsigned long>(text.size()),
                             text.constData());
    }
};

// The message of the file error the call throws, or empty.
template <typename F> QString errorOf(F &&call)
{
    try {
        call();
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}

} // namespace

class tst_Document : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        test::writeFile(path, bytes);
        return path;
    }

private slots:
    void startsUntitled()
    {
        Doc d;
        QVERIFY(d.doc.fileName().isEmpty());
        QCOMPARE(d.doc.highlighter(), Highlighter::Html);
        QCOMPARE(d.doc.lineBreak(), LineBreak::CrLf);
        QVERIFY(d.editor.lexer());
        QVERIFY(!d.doc.isModified());
    }

    // Open and save without edits gives back the same bytes, apart from a
    // missing final break, and mixed breaks become CR LF.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\nb\n");
        QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("no final break") << QByteArray("a\nb") << QByteArray("a\nb\n");
        QTest::newRow("mixed") << QByteArray("a\nb\r\nc") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("invalid UTF-8 and NUL")
            << QByteArray("\xff\xfe\0x\xc3(\n", 7) << QByteArray("\xff\xfe\0x\xc3(\n", 7);
        QTest::newRow("windows-1252")
            << QByteArray("caf\xe9 \x93q\x94\r\n") << QByteArray("caf\xe9 \x93q\x94\r\n");
        QTest::newRow("lone CR kept") << QByteArray("a\rb\n") << QByteArray("a\rb\n");
        QTest::newRow("CR only") << QByteArray("mac1\rmac2\rmac3\r") << QByteArray("mac1\rmac2\rmac3\r");
        QTest::newRow("CR only, no final break") << QByteArray("a\rb") << QByteArray("a\rb\r");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        const QString path = file("round.txt", bytes);
        Doc d;
        d.doc.load(path);
        QCOMPARE(d.bytes(), bytes);
        QVERIFY(!d.doc.isModified());
        d.doc.save();
        QCOMPARE(test::readFile(path), saved);
    }

    void typedLinesFollowFileStyle_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("LF") << QByteArray("one\n") << QByteArray("one\ntwo\n");
        QTest::newRow("CRLF") << QByteArray("one\r\n") << QByteArray("one\r\ntwo\r\n");
        QTest::newRow("CR") << QByteArray("one\r") << QByteArray("one\rtwo\r");
    }

    void typedLinesFollowFileStyle()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        const QString path = file("typed.html", bytes);
        Doc d;
        d.doc.load(path);
        QSignalSpy modified(&d.doc, &Document::modificationChanged);
        d.editor.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        QTest::keyClicks(&d.editor, "two");
        QTest::keyClick(&d.editor, Qt::Key_Return);
        QVERIFY(d.doc.isModified());
        d.doc.save();
        QCOMPARE(test::readFile(path), saved);
        QVERIFY(!d.doc.isModified());
        QCOMPARE(modified.size(), 2);
        QCOMPARE(modified[0][0].toBool(), true);
        QCOMPARE(modified[1][0].toBool(), false);
    }

    void openThroughDialog()
    {
        const QString a = file("a.sql", "select 1;\n");
        const QString b = file("b.html", "<p>\n");
        test::ScriptedDialogs dialogs;
        Doc d;
        QSignalSpy named(&d.doc, &Document::named);
        QSignalSpy opened(&d.doc, &Document::opened);
        dialogs.answerFileDialog({a, b});
        d.doc.open();
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QCOMPARE(dialogs.fileDialogs[0].title, QString("Open File"));
        QCOMPARE(dialogs.fileDialogs[0].kind, ui::FileDialogRequest::OpenFiles);
        QVERIFY(dialogs.fileDialogs[0].filter.startsWith("All Known Types ("));
        // Style sheets, PHP and Python can be picked as well.
        QVERIFY(dialogs.fileDialogs[0].filter.endsWith(
            ";;Script Files (*.sql *.tcl *.pl *.perl *.ps);;All files (*)"));
        QCOMPARE(dialogs.fileDialogs[0].filter.count(";;"), 3);
        QCOMPARE(d.doc.fileName(), a);
        QCOMPARE(d.doc.highlighter(), Highlighter::Sql);
        QCOMPARE(d.bytes(), QByteArray("select 1;\n"));
        QVERIFY(!named.isEmpty());
        QCOMPARE(named.last()[0].toString(), a);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0][0].toString(), a);

        d.doc.open(); // cancelled: nothing changes
        QCOMPARE(d.doc.fileName(), a);
        QCOMPARE(opened.size(), 1);
    }

    void saveAsKeepsHighlighter()
    {
        const QString html = file("page.html", "<p>\n");
        test::ScriptedDialogs dialogs;
        Doc d;
        d.doc.load(html);
        QSignalSpy named(&d.doc, &Document::named);
        QSignalSpy opened(&d.doc, &Document::opened);
        const QString target = m_dir.filePath("query.sql");
        dialogs.answerFileDialog({target});
        d.doc.saveAs();
        QCOMPARE(dialogs.fileDialogs[0].title, QString("Save File"));
        QCOMPARE(dialogs.fileDialogs[0].kind, ui::FileDialogRequest::SaveFile);
        QCOMPARE(dialogs.fileDialogs[0].defaultSuffix, QString("html"));
        QVERIFY(dialogs.fileDialogs[0].filter.endsWith(";;All files (*)"));
        QCOMPARE(d.doc.fileName(), target);
        QCOMPARE(named.size(), 1);
        QCOMPARE(named[0][0].toString(), target);
        QVERIFY(opened.isEmpty()); // not a file for the recent list
        QCOMPARE(d.doc.highlighter(), Highlighter::Html);
        QCOMPARE(test::readFile(target), QByteArray("<p>\n"));
    }

    void saveUntitledAsksForName()
    {
        test::ScriptedDialogs dialogs;
        Doc d;
        d.type("hello");
        d.doc.save(); // cancelled
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QVERIFY(d.doc.isModified());
        QVERIFY(d.doc.fileName().isEmpty());
        const QString target = m_dir.filePath("new.html");
        dialogs.answerFileDialog({target});
        d.doc.save();
        QCOMPARE(test::readFile(target), QByteArray("hello\r\n"));
        QVERIFY(!d.doc.isModified());
        QCOMPARE(d.doc.fileName(), target);
    }

    void newKeepsHighlighterAndLineBreak()
    {
        const QString css = file("s.css", "p{}\n");
        Doc d;
        d.doc.load(css);
        QSignalSpy named(&d.doc, &Document::named);
        d.doc.startNew();
        QVERIFY(d.doc.fileName().isEmpty());
        QCOMPARE(d.doc.highlighter(), Highlighter::Css);
        QVERIFY(d.bytes().isEmpty());
        QVERIFY(!d.doc.isModified());
        QCOMPARE(d.doc.lineBreak(), LineBreak::Lf);
        // The caption and the commands keep what they show.
        QVERIFY(named.isEmpty());
    }

    void undoToLoadedStateAsksNothing()
    {
        const QString path = file("u.html", "x\n");
        test::ScriptedDialogs dialogs;
        Doc d;
        d.doc.load(path);
        d.type("abc");
        QVERIFY(d.doc.isModified());
        d.editor.undo();
        QVERIFY(!d.doc.isModified());
        d.doc.startNew();
        QVERIFY(dialogs.messages.isEmpty());
    }

    void promptYesSavesBeforeNextDocument()
    {
        const QString first = file("first.html", "1\n");
        const QString second = file("second.html", "2\n");
        test::ScriptedDialogs dialogs;
        Doc d;
        d.doc.load(first);
        d.type("more\n");
        dialogs.answerMessage(QMessageBox::Yes);
        d.doc.load(second);
        QCOMPARE(dialogs.messageTexts(), QStringList{"File Has Changed, Do You Wish To Save"});
        QCOMPARE(dialogs.messages[0].title, QString("Confirm"));
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Question);
        QCOMPARE(dialogs.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(test::readFile(first), QByteArray("1\nmore\n"));
        QCOMPARE(d.doc.fileName(), second);
    }

    void promptNoDropsChanges()
    {
        const QString first = file("first.html", "1\n");
        test::ScriptedDialogs dialogs;
        Doc d;
        d.doc.load(first);
        d.type("more\n");
        dialogs.answerMessage(QMessageBox::No);
        d.doc.startNew();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(test::readFile(first), QByteArray("1\n"));
        QVERIFY(d.bytes().isEmpty());
    }

    void untitledYesThenCancelLosesChanges()
    {
        const QString next = file("next.html", "n\n");
        test::ScriptedDialogs dialogs;
        Doc d;
        d.type("scratch");
        dialogs.answerMessage(QMessageBox::Yes);
        d.doc.load(next); // the save dialog is cancelled
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QCOMPARE(d.doc.fileName(), next);
        QCOMPARE(d.bytes(), QByteArray("n\n"));
    }

    // A failed read leaves the previous document exactly as it was, so a later
    // save cannot write an emptied text over the previous file.
    void failedReadKeepsDocument_data()
    {
        test::addOddInputRows();
        // Opens as a regular file; reading it fails (EIO at address 0).
        QTest::newRow("read error") << "read error";
    }

    void failedReadKeepsDocument()
    {
        QFETCH(QString, kind);
        const QString kept = file("kept.css", "p{}\n");
        const QString bad = kind == QLatin1String("read error") ? QStringLiteral("/proc/self/mem")
                                                                : test::oddInput(kind, m_dir.path());
        test::ScriptedDialogs dialogs;
        Doc d;
        d.doc.load(kept);
        d.type("x");
        QSignalSpy named(&d.doc, &Document::named);
        dialogs.answerMessage(QMessageBox::No);
        QCOMPARE(errorOf([&] { d.doc.load(bad); }), "Cannot open file " + bad);
        QCOMPARE(d.doc.fileName(), kept);
        QVERIFY(named.isEmpty());
        QCOMPARE(d.doc.highlighter(), Highlighter::Css);
        QCOMPARE(d.bytes(), QByteArray("p{}\nx"));
        QVERIFY(d.doc.isModified());
    }

    // A save that cannot write leaves the file, the name and the flag, so the
    // prompt asks again.
    void failedSaveKeepsFileAndFlag_data()
    {
        QTest::addColumn<bool>("vanishedFolder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("folder gone") << true;
    }

    void failedSaveKeepsFileAndFlag()
    {
        QFETCH(bool, vanishedFolder);
        QTemporaryDir folder;
        const QString path = folder.filePath("page.html");
        test::writeFile(path, "old\n");
        Doc d;
        d.doc.load(path);
        d.type("new");
        if (vanishedFolder)
            folder.remove();
        else
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QCOMPARE(errorOf([&] { d.doc.save(); }), "Cannot create file " + path);
        if (!vanishedFolder) {
            QCOMPARE(test::readFile(path), QByteArray("old\n"));
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        QVERIFY(d.doc.isModified());
        QCOMPARE(d.doc.fileName(), path);
    }

    void largeAndOddFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray longLine(10 * 1024 * 1024, 'x');
        longLine.append('\n');
        QTest::newRow("10 MB on one line") << longLine;
        QByteArray binary(256 * 1024, '\0');
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 7919) & 0xff);
        QTest::newRow("binary") << binary;
        // Read in slices of 1 MiB: the joins must not show.
        QByteArray slices(5 * 512 * 1024 + 3, '\0');
        for (int i = 0; i < slices.size(); ++i)
            slices[i] = char((i * 7919 + i / 1021) & 0xff);
        QTest::newRow("binary over several slices") << slices;
    }

    void largeAndOddFiles()
    {
        QFETCH(QByteArray, bytes);
        const QString path = file("big.bin", bytes);
        Doc d;
        d.doc.load(path);
        QCOMPARE(d.bytes().size(), bytes.size());
        d.doc.save();
        const QByteArray saved = test::readFile(path);
        // A binary file gains at most a final line break.
        QVERIFY(saved == bytes || saved == bytes + "\n" || saved == bytes + "\r\n");
    }
};

QTEST_MAIN(tst_Document)
#include "tst_Document.moc"
