// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu's line commands, through the real main window and its keys:
// what each does to the text, that each is one undo step, and that their keys
// reach them.
#include "editor/base/EditorText.h"
#include "editor/document/EditorSetup.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace corvane;
using Sci = QsciScintillaBase;
using test::sci;

namespace {

// Text with '@' for the caret and '~' for the anchor of a selection.
struct Marked
{
    // The text with both marks taken out, as it is written to the file.
    QByteArray text;
    // Caret and anchor are byte offsets into text, as Scintilla counts positions.
    long caret = 0;
    long anchor = 0;
};

// A mark that stands later was counted with the earlier one still in the text, so it moves back by
// one. "~ab@c" has its marks at 0 and 3 and gives anchor 0, caret 2, text "abc". Without '~' the
// anchor equals the caret and nothing is selected. '@' must be there, and neither character can be
// part of a row's real text, since every one is removed.
Marked unmark(QByteArray text)
{
    const qsizetype caret = text.indexOf('@');
    const qsizetype anchor = text.indexOf('~');
    Marked m;
    m.caret = caret - (anchor >= 0 && anchor < caret);
    m.anchor = anchor < 0 ? m.caret : anchor - (caret < anchor);
    m.text = text.replace('@', "").replace('~', "");
    return m;
}

// Sends each chord of the sequence straight to the widget, split into key and modifiers as
// keyClick() wants them.
void press(QWidget *w, const QKeySequence &keys)
{
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(w, keys[i].key(), keys[i].keyboardModifiers());
}

} // namespace

// commands() runs once for each row of commands_data(), with a new window each time: it writes the
// row's text to a file, loads it, sets the selection, runs the command and compares the bytes,
// then undoes it and compares again. keysReachTheirEntries() looks at the menu itself and then
// works in the untitled document the window starts with.
class tst_LineCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commands_data();
    void commands();
    void keysReachTheirEntries();

private:
    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_frm;
    QTemporaryDir m_dir;
};

void tst_LineCommands::init()
{
    // Settings and scripted dialogs have to be in place before the window is built, and cleanup()
    // takes them down in the opposite order.
    m_settings = std::make_unique<test::IsolatedSettings>();
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_frm = std::make_unique<TfrmMain>();
    m_frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
    // Keyboard focus goes to a widget of the active window, and the tests call setFocus() on the
    // editor.
    QApplication::setActiveWindow(m_frm.get());
}

void tst_LineCommands::cleanup()
{
    if (m_frm) {
        // Without this, closing could ask whether to save the changed text.
        editortext::setUnmodified(m_frm->editor());
        m_frm->close();
    }
    m_frm.reset();
    m_dialogs.reset();
    m_settings.reset();
}

// The file name decides which comment form a row expects. The keys column holds either a key
// sequence or, when it starts with "mnu", the object name of a menu entry.
void tst_LineCommands::commands_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("after");

    const QString html = QStringLiteral("page.html");
    const QString js = QStringLiteral("code.js");
    QTest::newRow("duplicate the caret's line")
        << html << QByteArray("a@b\nc\n") << "Ctrl+Shift+D" << QByteArray("ab\nab\nc\n");
    QTest::newRow("duplicate the selection")
        << html << QByteArray("~ab@c\n") << "Ctrl+Shift+D" << QByteArray("ababc\n");
    QTest::newRow("move a line up") << html << QByteArray("a\nb@\nc\n") << "Alt+Up"
                                    << QByteArray("b\na\nc\n");
    QTest::newRow("move two lines down")
        << html << QByteArray("~a\nb@\nc\n") << "Alt+Down" << QByteArray("c\na\nb\n");
    // In a row where nothing happens, before and after are the same text. Undo must then change
    // nothing either, so loading the file must not itself be an undo step.
    QTest::newRow("move the top line up: nothing")
        << html << QByteArray("a@\nb\n") << "Alt+Up" << QByteArray("a\nb\n");
    QTest::newRow("delete a line") << html << QByteArray("a\nb@\nc\n") << "Ctrl+Shift+K"
                                   << QByteArray("a\nc\n");
    // The selection ends at the very start of d, so that line does not count as selected and
    // stays.
    QTest::newRow("delete the selected lines")
        << html << QByteArray("a\n~b\nc\n@d") << "Ctrl+Shift+K" << QByteArray("a\nd");
    // The last line has no break of its own, so the one before it goes, CR and LF together.
    QTest::newRow("delete the last line with its break")
        << html << QByteArray("a\r\nb@") << "Ctrl+Shift+K" << QByteArray("a");
    QTest::newRow("join with the next line, spaces made one")
        << html << QByteArray("a@  \n\t  b\nc") << "Ctrl+J" << QByteArray("a b\nc");
    QTest::newRow("join the selected lines")
        << html << QByteArray("~a\nb\nc@\nd") << "Ctrl+J" << QByteArray("a b c\nd");
    // An empty line adds no space: only the break disappears.
    QTest::newRow("join with an empty line")
        << html << QByteArray("a@\n\nb") << "Ctrl+J" << QByteArray("a\nb");
    QTest::newRow("join the last line: nothing")
        << html << QByteArray("a\nb@") << "Ctrl+J" << QByteArray("a\nb");

    // Sort has no key: its menu entry is chosen.
    QTest::newRow("sort the selected lines")
        << html << QByteArray("x\n~c\na\nB\nb\n@y") << "mnuSortLines" << QByteArray("x\nB\na\nb\nc\ny");
    // The row above expects B before a, so the order is by byte value, capitals first. Here both
    // breaks stay CR LF.
    QTest::newRow("sort keeps CR LF")
        << html << QByteArray("~b\r\na@\r\n") << "mnuSortLines" << QByteArray("a\r\nb\r\n");
    // The breaks keep their places while the text moves: LF, CR LF, LF before and after, though b
    // now stands before the CR LF instead of c.
    QTest::newRow("sort leaves mixed line ends where they were")
        << html << QByteArray("~b\nc\r\na@\n") << "mnuSortLines" << QByteArray("a\nb\r\nc\n");

    QTest::newRow("comment markup") << html << QByteArray("  <p>x</p>@") << "Ctrl+/"
                                    << QByteArray("  <!-- <p>x</p> -->");
    QTest::newRow("uncomment markup")
        << html << QByteArray("<!-- <p>x</p> -->@") << "Ctrl+/" << QByteArray("<p>x</p>");
    // A selection inside one line is wrapped by itself, without the tags around it.
    QTest::newRow("comment a selection in markup")
        << html << QByteArray("<p>~x@</p>") << "Ctrl+/" << QByteArray("<p><!-- x --></p>");
    QTest::newRow("comment a page's script") << html << QByteArray("<script>\n  var a;@\n</script>")
                                             << "Ctrl+/" << QByteArray("<script>\n  // var a;\n</script>");
    // The tags are in capitals here, so finding the style sheet must not depend on case.
    QTest::newRow("comment a page's style sheet") << html << QByteArray("<STYLE>\np { }@\n</STYLE>")
                                                  << "Ctrl+/" << QByteArray("<STYLE>\n/* p { } */\n</STYLE>");
    // Once the style sheet is closed, markup comments apply again.
    QTest::newRow("markup after a style sheet") << html << QByteArray("<style>\n</style>\n<b>@") << "Ctrl+/"
                                                << QByteArray("<style>\n</style>\n<!-- <b> -->");
    QTest::newRow("comment a page's PHP")
        << html << QByteArray("<?php\necho 1;@\n?>") << "Ctrl+/" << QByteArray("<?php\n// echo 1;\n?>");
    // The empty line gets no mark, and the mark goes after the indent of b, not at the start of
    // the line.
    QTest::newRow("comment script lines")
        << js << QByteArray("~a;\n\n  b;@") << "Ctrl+/" << QByteArray("// a;\n\n  // b;");
    // Marks are taken off only when all the selected lines have one. Here b; has none, so a; gets
    // a second, which a later uncomment can take off without losing the first.
    QTest::newRow("some lines commented: all get one")
        << js << QByteArray("~// a;\nb;@") << "Ctrl+/" << QByteArray("// // a;\n// b;");
    QTest::newRow("comment lines of mixed line ends")
        << js << QByteArray("~a;\nb;\r\nc;@") << "Ctrl+/" << QByteArray("// a;\n// b;\r\n// c;");
    // The space after the mark is optional: "//b;" becomes "b;", and "  // a;" keeps its indent.
    QTest::newRow("uncomment script lines")
        << js << QByteArray("~  // a;\n//b;@") << "Ctrl+/" << QByteArray("  a;\nb;");
    QTest::newRow("style sheet") << "style.css" << QByteArray("p { }@") << "Ctrl+/"
                                 << QByteArray("/* p { } */");
    QTest::newRow("uncomment a style sheet")
        << "style.css" << QByteArray("/* p { } */@") << "Ctrl+/" << QByteArray("p { }");
    QTest::newRow("batch") << "run.bat" << QByteArray("echo x@") << "Ctrl+/" << QByteArray("REM echo x");
    QTest::newRow("ini") << "setup.ini" << QByteArray("a=1@") << "Ctrl+/" << QByteArray("; a=1");
    QTest::newRow("python") << "tool.py" << QByteArray("x = 1@") << "Ctrl+/" << QByteArray("# x = 1");
    QTest::newRow("perl") << "tool.pl" << QByteArray("print 1;@") << "Ctrl+/" << QByteArray("# print 1;");
    QTest::newRow("sql") << "q.sql" << QByteArray("select 1@") << "Ctrl+/" << QByteArray("-- select 1");
    QTest::newRow("vbscript") << "a.vbs" << QByteArray("x = 1@") << "Ctrl+/" << QByteArray("' x = 1");
    QTest::newRow("standard ml") << "a.sml" << QByteArray("val x = 1@") << "Ctrl+/"
                                 << QByteArray("(* val x = 1 *)");
    QTest::newRow("awk") << "a.awk" << QByteArray("{ print }@") << "Ctrl+/" << QByteArray("# { print }");
    QTest::newRow("php file") << "a.php3" << QByteArray("echo 1;@") << "Ctrl+/" << QByteArray("// echo 1;");

    // One step is two spaces: two are added to each line here, and the next row takes two of four
    // away.
    QTest::newRow("indent") << html << QByteArray("~a\nb@") << "Ctrl+Shift+I" << QByteArray("  a\n  b");
    QTest::newRow("unindent") << html << QByteArray("    a@") << "Ctrl+Shift+U" << QByteArray("  a");
}

void tst_LineCommands::commands()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    QFETCH(QString, keys);
    QFETCH(QByteArray, after);

    const Marked marked = unmark(before);
    const QString path = m_dir.filePath(file);
    test::writeFile(path, marked.text);
    m_frm->LoadFile(path);
    QsciScintilla *e = m_frm->editor();
    // Styles the whole text now instead of leaving it until it is painted, so a script or style
    // sheet inside a page already has its own styles when the command runs.
    sci(e, Sci::SCI_COLOURISE, 0, -1);
    // SCI_SETSEL takes the anchor first and the caret second; equal values only place the caret.
    sci(e, Sci::SCI_SETSEL, static_cast<unsigned long>(marked.anchor), marked.caret);
    e->setFocus();

    // An entry without a key is looked up by name and triggered, which passes by the key handling
    // that the other rows go through.
    if (keys.startsWith(QLatin1String("mnu")))
        m_frm->findChild<QMenu *>(QStringLiteral("mnuLines"))->findChild<QAction *>(keys)->trigger();
    else
        press(e, QKeySequence(keys));
    // Compared as bytes, so a changed line break fails the row as much as changed text.
    QCOMPARE(editortext::bytes(e).toByteArray(), after);

    // One undo step takes it all back.
    press(e, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(editortext::bytes(e).toByteArray(), marked.text);
}

// The keys the entries show are free in the menus, so the editor's key map
// runs them, in an untitled document too (where the Edit menu is off).
void tst_LineCommands::keysReachTheirEntries()
{
    auto *lines = m_frm->findChild<QMenu *>(QStringLiteral("mnuLines"));
    QVERIFY(lines);
    QVERIFY(m_frm->findChild<QMenu *>(QStringLiteral("Edit1"))->actions().contains(lines->menuAction()));
    QsciScintilla *e = m_frm->editor();
    const auto *keys = e->findChild<EditorKeys *>();
    int withKeys = 0, entries = 0;
    for (QAction *entry : lines->actions()) {
        if (entry->isSeparator())
            continue;
        ++entries;
        // Menu text holds the keys after a tab: "Name\tCtrl+J" gives "Ctrl+J". Without a tab the
        // result is empty, which marks an entry with no key.
        const QString shown = entry->text().section(QLatin1Char('\t'), 1);
        if (shown.isEmpty())
            continue;
        ++withKeys;
        // A menu item found for the chord would mean that the menus claim it.
        QVERIFY2(!keys->menuItemFor(QKeySequence(shown)[0]), qPrintable(shown));
    }
    QCOMPARE(withKeys, entries - 1); // all but Sort

    // The window has to start with an untitled document, or the keys below would not test that
    // case.
    QVERIFY(m_frm->document()->fileName().isEmpty());
    e->setFocus();
    // Duplicating gives two lines of b with the caret still in the first. Comment and indent
    // therefore change the first line only, and the second stays a bare b.
    QTest::keyClicks(e, "b");
    press(e, QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    press(e, QKeySequence(QStringLiteral("Ctrl+/")));
    press(e, QKeySequence(QStringLiteral("Ctrl+Shift+I")));
    QCOMPARE(editortext::bytes(e).toByteArray(),
             QByteArray("  <!-- b -->\r\nb") /* a new document breaks lines with CR LF */);
}

QTEST_MAIN(tst_LineCommands)
#include "tst_LineCommands.moc"
