// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's look, gutter, key map and the menu-first key routing, through
// the real main window.
#include "editor/base/EditorText.h"
#include "editor/document/EditorSetup.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

using namespace corvane;
using Sci = QsciScintillaBase;
using test::sci;

namespace {

const QByteArray Doc = "abc def\r\n  ghi jkl\r\nmno (pqr)\r\n";

// "line:column" to a position, and back.
long posOf(QsciScintilla *e, const QString &lineColumn)
{
    const QStringList parts = lineColumn.split(QLatin1Char(':'));
    return sci(e, Sci::SCI_FINDCOLUMN, parts[0].toULong(), parts[1].toLong());
}

QString lineColumnOf(QsciScintilla *e, long pos)
{
    // Columns are screen columns, not bytes: with a tab width of 8, the position just after a tab
    // at the line start is column 8, though it is one byte in.
    return QStringLiteral("%1:%2")
        .arg(sci(e, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos)))
        .arg(sci(e, Sci::SCI_GETCOLUMN, static_cast<unsigned long>(pos)));
}

QByteArray marginText(QsciScintilla *e, long line)
{
    // The message is not told the size of the buffer, so the margin text has to fit in 64 bytes;
    // the gutter numbers read here have four or five digits. Cutting to the returned length drops
    // the zero padding, so a line without margin text gives an empty array.
    QByteArray text(64, '\0');
    const long n = test::sci(e, Sci::SCI_MARGINGETTEXT, static_cast<unsigned long>(line), text.data());
    return text.left(n);
}

// The gutter numbers what is on screen when the editor paints.
void paint(QsciScintilla *e)
{
    // repaint() paints before it returns, where update() would wait for the event loop, so the
    // margin can be read straight afterwards.
    e->viewport()->repaint();
}

void press(QWidget *w, const QKeySequence &keys)
{
    // A key sequence holds at most four chords, which limits how many key strokes one row can
    // have. A letter without Shift is typed in lower case, so "X" in a row puts x into the text.
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(w, keys[i].key(), keys[i].keyboardModifiers());
}

} // namespace

// Holds one main window per test run, with its editor and helpers. Qt Test calls init and cleanup
// around every data row too, so overwrite mode, bookmarks, selection mode and undo history set by
// one row do not reach the next.
class tst_EditorKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void look();
    void gutterNumbersFromZero();
    void gutterWidensAtTenThousandLines();
    void gutterFollowsScrollingAndEdits();
    // Qt Test pairs this with keyMap by the _data suffix and runs keyMap once for each row added;
    // renaming one means renaming both.
    void keyMap_data();
    void keyMap();
    void scrollKeysMoveTheView();
    void tabStaysInTheEditor();
    void columnSelection();
    void routing_data();
    void routing();
    void firstItemInMenuOrderTakesTheKey();

private:
    void openNamed(const QByteArray &text);
    // The editor's set-up objects, which it owns.
    LineNumberGutter *gutter() const { return m_editor->findChild<LineNumberGutter *>(); }
    // Looked up by type among the editor's children. The result is null if the window has not set
    // the object up, and the tests use it without checking.
    EditorKeys *editorKeys() const { return m_editor->findChild<EditorKeys *>(); }

    // Declared before the window so that, even without cleanup, the window would be destroyed
    // ahead of the settings and dialogs.
    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_frm;
    // Belongs to the window and is valid just as long as m_frm is. It is fetched once in init, so
    // the tests need openNamed to load into this same editor and not into a new one.
    QsciScintilla *m_editor = nullptr;
    // Shared by all tests in the run; openNamed writes the same page.html in it again each time.
    QTemporaryDir m_dir;
};

void tst_EditorKeys::init()
{
    // Settings and dialogs come first, so that they are in place when the window is constructed
    // and shown.
    m_settings = std::make_unique<test::IsolatedSettings>();
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_frm = std::make_unique<TfrmMain>();
    m_editor = m_frm->editor();
    m_frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
    // QApplication::focusWidget() reports a widget only in the active window, and several tests
    // compare it with the editor, so both the window and the editor are put in front here.
    QApplication::setActiveWindow(m_frm.get());
    m_editor->setFocus();
    // A known one-letter clipboard: paste rows expect this Z in the text, and rows where copying
    // must not happen expect it to be still there.
    QApplication::clipboard()->setText(QStringLiteral("Z"));
}

void tst_EditorKeys::cleanup()
{
    // m_editor points into the window, so it may be touched only while the window exists.
    if (m_frm) {
        editortext::setUnmodified(m_editor); // no save prompt on closing
        // Closed first: destroying the active window would report a focus
        // change to a half-destroyed main window.
        m_frm->close();
    }
    // The window goes first, while the scripted dialogs and the isolated settings it was built
    // with still exist.
    m_frm.reset();
    m_dialogs.reset();
    m_settings.reset();
}

// Gives the text a file name, which enables menu items that stay off for an untitled document. The
// .html ending also has a highlighter chosen.
void tst_EditorKeys::openNamed(const QByteArray &text)
{
    const QString path = m_dir.filePath(QStringLiteral("page.html"));
    test::writeFile(path, text);
    m_frm->LoadFile(path);
    // A failed check here returns from this helper only; the calling test goes on, though it is
    // already marked as failed.
    QCOMPARE(m_frm->document()->fileName(), path);
}

void tst_EditorKeys::look()
{
    const QFont font = editorFont();
    // The size is fractional, so pointSizeF() is needed; pointSize() would give a whole number.
    QCOMPARE(font.pointSizeF(), 9.75);
    // family() returns the name that was asked for, even where the system substitutes another
    // face, so it says nothing about the font really drawn.
    QCOMPARE(font.family(), QStringLiteral("Courier New"));
    const QFontMetrics metrics(font); // Courier New or the closest monospace face
    // The narrowest and the widest letters advance equally in a fixed-pitch face, so this holds
    // for a substitute too and fails for a proportional one.
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('M')));
    QCOMPARE(m_editor->tabWidth(), 8);
    QCOMPARE(m_editor->edgeColumn(), 80);
    QCOMPARE(m_editor->edgeMode(), QsciScintilla::EdgeLine);
    QCOMPARE(m_editor->edgeColor(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(sci(m_editor, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER), 0xC0C0C0L);
    // A text margin, because Scintilla's own number margin counts from 1 while this gutter starts
    // at 0 and pads with zeros.
    QCOMPARE(sci(m_editor, Sci::SCI_GETMARGINTYPEN, LineNumberGutter::Margin), long(Sci::SC_MARGIN_RTEXT));
    QVERIFY(!m_editor->overwriteMode());
    QCOMPARE(sci(m_editor, Sci::SCI_GETCARETSTYLE), long(Sci::CARETSTYLE_LINE));
    // Insert has to change two things together: the typing mode and the caret shape, a line for
    // inserting and a block for overwriting. The second press checks that the shape comes back.
    QTest::keyClick(m_editor, Qt::Key_Insert);
    QVERIFY(m_editor->overwriteMode());
    QCOMPARE(sci(m_editor, Sci::SCI_GETCARETSTYLE), long(Sci::CARETSTYLE_BLOCK));
    QTest::keyClick(m_editor, Qt::Key_Insert);
    QCOMPARE(sci(m_editor, Sci::SCI_GETCARETSTYLE), long(Sci::CARETSTYLE_LINE));
    QCOMPARE(m_editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(m_editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void tst_EditorKeys::gutterNumbersFromZero()
{
    // Twenty line breaks make 21 lines, few enough that four digits are padding and not need.
    QByteArray text;
    for (int i = 0; i < 20; ++i)
        text += "line\r\n";
    openNamed(text);
    paint(m_editor);
    // Margin text is filled in while painting, so without the paint above these would come back
    // empty.
    QCOMPARE(marginText(m_editor, 0), QByteArray("0000"));
    QCOMPARE(marginText(m_editor, 9), QByteArray("0009"));
    QCOMPARE(gutter()->digits(), 4);
    // Edits stay cheap after a highlighter was chosen: no reports of the
    // text inserted or deleted, which the widget answers at a cost.
    QCOMPARE(sci(m_editor, Sci::SCI_GETMODEVENTMASK) & long(Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT),
             0L);
    // The event mask is narrowed and not cleared: fold changes must still be reported.
    QVERIFY(sci(m_editor, Sci::SCI_GETMODEVENTMASK) & Sci::SC_MOD_CHANGEFOLD);
    // The gutter keeps its look after another highlighter was chosen.
    QCOMPARE(sci(m_editor, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER), 0xC0C0C0L);
}

void tst_EditorKeys::gutterWidensAtTenThousandLines()
{
    QByteArray text;
    // 9998 lines with a break and a last one without make 9999 lines, numbered 0 to 9998.
    for (int i = 0; i < 9998; ++i)
        text += "x\r\n";
    editortext::load(m_editor, text + "x"); // 9999 lines
    QCOMPARE(gutter()->digits(), 4);
    const long narrow = sci(m_editor, Sci::SCI_GETMARGINWIDTHN, LineNumberGutter::Margin);
    test::sci(m_editor, Sci::SCI_DOCUMENTEND);
    // The new last line has the number 9999, which would still fit in four digits. The gutter goes
    // by the count of 10000 lines, so it takes five digits and shows 09999.
    QTest::keyClick(m_editor, Qt::Key_Return); // the 10000th line
    paint(m_editor);
    QCOMPARE(gutter()->digits(), 5);
    QVERIFY(sci(m_editor, Sci::SCI_GETMARGINWIDTHN, LineNumberGutter::Margin) > narrow);
    // The first paint is the one that widens the gutter; the text is read after another pass that
    // starts with five digits.
    paint(m_editor);
    QCOMPARE(marginText(m_editor, 9999), QByteArray("09999"));
    // Removes the line break again, back to 9999 lines, so the gutter must also shrink.
    QTest::keyClick(m_editor, Qt::Key_Backspace);
    paint(m_editor);
    QCOMPARE(gutter()->digits(), 4);
}

void tst_EditorKeys::gutterFollowsScrollingAndEdits()
{
    QByteArray text;
    for (int i = 0; i < 500; ++i)
        text += "x\r\n";
    editortext::load(m_editor, text);
    paint(m_editor);
    QVERIFY(marginText(m_editor, 400).isEmpty()); // off screen: nothing written
    test::sci(m_editor, Sci::SCI_SETFIRSTVISIBLELINE, 395UL);
    paint(m_editor);
    QCOMPARE(marginText(m_editor, 400), QByteArray("0400"));
    // A line inserted above renumbers what is on screen.
    test::sci(m_editor, Sci::SCI_GOTOPOS, static_cast<unsigned long>(posOf(m_editor, "396:0")));
    QTest::keyClick(m_editor, Qt::Key_Return);
    paint(m_editor);
    QCOMPARE(marginText(m_editor, 400), QByteArray("0400"));
    QCOMPARE(marginText(m_editor, 401), QByteArray("0401"));
}

// Each row: keys pressed from a caret (and anchor), with a named document.
void tst_EditorKeys::keyMap_data()
{
    // The order of the columns is the order of the values streamed into each row, and the names
    // and types must match the QFETCH lines in keyMap.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("caret");
    QTest::addColumn<QString>("anchor");  // empty: no selection
    QTest::addColumn<QByteArray>("text"); // empty: unchanged
    QTest::addColumn<QString>("newCaret");
    QTest::addColumn<QString>("newAnchor"); // empty: no selection
    QTest::addColumn<QString>("clipboard"); // empty: not looked at

    // Empty stands for "text as in Doc", so a row cannot expect an empty document.
    const QByteArray same;
    QTest::newRow("Up") << "Up"
                        << "1:4"
                        << "" << same << "0:4"
                        << ""
                        << "";
    QTest::newRow("Down") << "Down"
                          << "0:4"
                          << "" << same << "1:4"
                          << ""
                          << "";
    // With Shift the anchor stays where the caret started, which is why newAnchor repeats the
    // start in the extending rows.
    QTest::newRow("Shift+Up") << "Shift+Up"
                              << "1:4"
                              << "" << same << "0:4"
                              << "1:4"
                              << "";
    QTest::newRow("Shift+Down") << "Shift+Down"
                                << "0:4"
                                << "" << same << "1:4"
                                << "0:4"
                                << "";
    QTest::newRow("Left") << "Left"
                          << "1:4"
                          << "" << same << "1:3"
                          << ""
                          << "";
    QTest::newRow("Right") << "Right"
                           << "1:4"
                           << "" << same << "1:5"
                           << ""
                           << "";
    QTest::newRow("Shift+Left") << "Shift+Left"
                                << "1:4"
                                << "" << same << "1:3"
                                << "1:4"
                                << "";
    QTest::newRow("Shift+Right") << "Shift+Right"
                                 << "1:4"
                                 << "" << same << "1:5"
                                 << "1:4"
                                 << "";
    QTest::newRow("Ctrl+Left") << "Ctrl+Left"
                               << "1:4"
                               << "" << same << "1:2"
                               << ""
                               << "";
    // Goes to the start of the next word: from g in column 2 over "ghi" and the space to j in
    // column 6, not to the word's end in column 5.
    QTest::newRow("Ctrl+Right") << "Ctrl+Right"
                                << "1:2"
                                << "" << same << "1:6"
                                << ""
                                << "";
    QTest::newRow("Ctrl+Shift+Left") << "Ctrl+Shift+Left"
                                     << "1:4"
                                     << "" << same << "1:2"
                                     << "1:4"
                                     << "";
    QTest::newRow("Ctrl+Shift+Right") << "Ctrl+Shift+Right"
                                      << "1:2"
                                      << "" << same << "1:6"
                                      << "1:2"
                                      << "";
    QTest::newRow("PageUp") << "PgUp"
                            << "2:1"
                            << "" << same << "0:1"
                            << ""
                            << "";
    QTest::newRow("PageDown") << "PgDown"
                              << "0:1"
                              << "" << same << "3:0"
                              << ""
                              << "";
    QTest::newRow("Shift+PageUp") << "Shift+PgUp"
                                  << "2:1"
                                  << "" << same << "0:1"
                                  << "2:1"
                                  << "";
    QTest::newRow("Shift+PageDown") << "Shift+PgDown"
                                    << "0:1"
                                    << "" << same << "3:0"
                                    << "0:1"
                                    << "";
    // On a document this short, page top and page up give the same place; scrollKeysMoveTheView
    // tells them apart on 300 lines.
    QTest::newRow("Ctrl+PageUp: page top") << "Ctrl+PgUp"
                                           << "2:1"
                                           << "" << same << "0:1"
                                           << ""
                                           << "";
    QTest::newRow("Ctrl+PageDown: page bottom") << "Ctrl+PgDown"
                                                << "0:1"
                                                << "" << same << "3:0"
                                                << ""
                                                << "";
    QTest::newRow("Ctrl+Shift+PageUp") << "Ctrl+Shift+PgUp"
                                       << "2:1"
                                       << "" << same << "0:1"
                                       << "2:1"
                                       << "";
    QTest::newRow("Ctrl+Shift+PageDown") << "Ctrl+Shift+PgDown"
                                         << "0:1"
                                         << "" << same << "3:0"
                                         << "0:1"
                                         << "";
    QTest::newRow("Home: line start, not the indentation") << "Home"
                                                           << "1:4"
                                                           << "" << same << "1:0"
                                                           << ""
                                                           << "";
    // Column 9 is two spaces, "ghi", a space and "jkl"; the caret stops before the line break.
    QTest::newRow("End") << "End"
                         << "1:4"
                         << "" << same << "1:9"
                         << ""
                         << "";
    QTest::newRow("Shift+Home") << "Shift+Home"
                                << "1:4"
                                << "" << same << "1:0"
                                << "1:4"
                                << "";
    QTest::newRow("Shift+End") << "Shift+End"
                               << "1:4"
                               << "" << same << "1:9"
                               << "1:4"
                               << "";
    QTest::newRow("Ctrl+Home") << "Ctrl+Home"
                               << "1:4"
                               << "" << same << "0:0"
                               << ""
                               << "";
    QTest::newRow("Ctrl+End") << "Ctrl+End"
                              << "1:4"
                              << "" << same << "3:0"
                              << ""
                              << "";
    QTest::newRow("Ctrl+Shift+Home") << "Ctrl+Shift+Home"
                                     << "1:4"
                                     << "" << same << "0:0"
                                     << "1:4"
                                     << "";
    QTest::newRow("Ctrl+Shift+End") << "Ctrl+Shift+End"
                                    << "1:4"
                                    << "" << same << "3:0"
                                    << "1:4"
                                    << "";
    // Overwriting replaces the a instead of pushing it along, so the line keeps its length.
    QTest::newRow("Insert: overwrite") << "Ins, X"
                                       << "0:0"
                                       << "" << QByteArray("xbc def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:1"
                                       << ""
                                       << "";
    // Copying must leave the selection alone, so both caret and anchor are expected where they
    // were.
    QTest::newRow("Ctrl+Insert copies") << "Ctrl+Ins"
                                        << "0:3"
                                        << "0:0" << same << "0:3"
                                        << "0:0"
                                        << "abc";
    // On a named document this key is taken by the Copy menu item, so the row covers that item's
    // handler as well, which routing disconnects.
    QTest::newRow("Ctrl+C copies") << "Ctrl+C"
                                   << "0:3"
                                   << "0:0" << same << "0:3"
                                   << "0:0"
                                   << "abc";
    // Pastes the Z that init put on the clipboard.
    QTest::newRow("Shift+Insert pastes")
        << "Shift+Ins"
        << "0:0"
        << "" << QByteArray("Zabc def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:1"
        << ""
        << "";
    QTest::newRow("Ctrl+V pastes") << "Ctrl+V"
                                   << "0:0"
                                   << "" << QByteArray("Zabc def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:1"
                                   << ""
                                   << "";
    // Nothing stays selected after a cut: caret and anchor meet where the selection began.
    QTest::newRow("Shift+Delete cuts") << "Shift+Del"
                                       << "0:3"
                                       << "0:0" << QByteArray(" def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:0"
                                       << ""
                                       << "abc";
    QTest::newRow("Ctrl+X cuts") << "Ctrl+X"
                                 << "0:3"
                                 << "0:0" << QByteArray(" def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:0"
                                 << ""
                                 << "abc";
    QTest::newRow("Delete") << "Del"
                            << "0:0"
                            << "" << QByteArray("bc def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:0"
                            << ""
                            << "";
    QTest::newRow("Backspace") << "Backspace"
                               << "0:1"
                               << "" << QByteArray("bc def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:0"
                               << ""
                               << "";
    QTest::newRow("Shift+Backspace") << "Shift+Backspace"
                                     << "0:1"
                                     << "" << QByteArray("bc def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:0"
                                     << ""
                                     << "";
    // Takes "def" and leaves the space before it, so the caret is at column 4.
    QTest::newRow("Ctrl+Backspace: word left")
        << "Ctrl+Backspace"
        << "0:7"
        << "" << QByteArray("abc \r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:4"
        << ""
        << "";
    // The undone text is the same as before, but the caret ends after the restored a, at 0:1, not
    // at 0:0 where Delete was pressed.
    QTest::newRow("Alt+Backspace undoes") << "Del, Alt+Backspace"
                                          << "0:0"
                                          << "" << same << "0:1"
                                          << ""
                                          << "";
    QTest::newRow("Ctrl+Z undoes") << "Del, Ctrl+Z"
                                   << "0:0"
                                   << "" << same << "0:1"
                                   << ""
                                   << "";
    // Redo needs something undone, so the row deletes, undoes and then redoes; the a is gone again
    // and the caret is at 0:0.
    QTest::newRow("Shift+Alt+Backspace redoes")
        << "Del, Alt+Backspace, Shift+Alt+Backspace"
        << "0:0"
        << "" << QByteArray("bc def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:0"
        << ""
        << "";
    QTest::newRow("Ctrl+Shift+Z redoes") << "Del, Ctrl+Z, Ctrl+Shift+Z"
                                         << "0:0"
                                         << "" << QByteArray("bc def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:0"
                                         << ""
                                         << "";
    // The space before "def" moves down with it, and the break put in is CR LF like the others in
    // Doc.
    QTest::newRow("Enter") << "Return"
                           << "0:3"
                           << "" << QByteArray("abc\r\n def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "1:0"
                           << ""
                           << "";
    QTest::newRow("Ctrl+M") << "Ctrl+M"
                            << "0:3"
                            << "" << QByteArray("abc\r\n def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "1:0"
                            << ""
                            << "";
    // The caret goes to the start and the anchor to the end, the reverse of a selection dragged
    // downwards.
    QTest::newRow("Ctrl+A") << "Ctrl+A"
                            << "1:1"
                            << "" << same << "0:0"
                            << "3:0"
                            << "";
    // Both lines touched by the selection move by two spaces, though the tab width is 8. Caret and
    // anchor move with their text: 1:3 to 1:5 and 0:1 to 0:3.
    QTest::newRow("Ctrl+Shift+I indents the selected lines")
        << "Ctrl+Shift+I"
        << "1:3"
        << "0:1" << QByteArray("  abc def\r\n    ghi jkl\r\nmno (pqr)\r\n") << "1:5"
        << "0:3"
        << "";
    // Without a selection the caret's line alone is moved back, by two spaces, and the caret goes
    // from column 4 to 2.
    QTest::newRow("Ctrl+Shift+U unindents")
        << "Ctrl+Shift+U"
        << "1:4"
        << "" << QByteArray("abc def\r\nghi jkl\r\nmno (pqr)\r\n") << "1:2"
        << ""
        << "";
    // The whole word goes, including the a before the caret, while the space after it stays.
    QTest::newRow("Ctrl+T deletes the word at the caret")
        << "Ctrl+T"
        << "0:1"
        << "" << QByteArray(" def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:0"
        << ""
        << "";
    // The line break is kept, so the next line is not joined on.
    QTest::newRow("Ctrl+Shift+Y deletes to the line end")
        << "Ctrl+Shift+Y"
        << "0:2"
        << "" << QByteArray("ab\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:2"
        << ""
        << "";
    // One tab character goes in, and with a tab width of 8 the caret after it is at column 8.
    QTest::newRow("Tab") << "Tab"
                         << "0:0"
                         << "" << QByteArray("\tabc def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:8"
                         << ""
                         << "";
    // Tab at column 2 reaches column 8, and Shift+Tab goes back to the stop at column 0. It moves
    // the caret only: the tab character stays in the text.
    QTest::newRow("Shift+Tab: back to the previous tab stop")
        << "Tab, Shift+Tab"
        << "1:2"
        << "" << QByteArray("abc def\r\n  \tghi jkl\r\nmno (pqr)\r\n") << "1:0"
        << ""
        << "";
    // The caret goes to just before the matching bracket, from column 4 to column 8; the next row
    // makes the way back.
    QTest::newRow("Ctrl+Shift+B on an opening bracket") << "Ctrl+Shift+B"
                                                        << "2:4"
                                                        << "" << same << "2:8"
                                                        << ""
                                                        << "";
    QTest::newRow("Ctrl+Shift+B on a closing bracket") << "Ctrl+Shift+B"
                                                       << "2:8"
                                                       << "" << same << "2:4"
                                                       << ""
                                                       << "";
    // Ctrl+Home moves the caret away first, so that coming back to 2:2 proves that both line and
    // column were kept.
    QTest::newRow("bookmark 3 set and gone to") << "Ctrl+Shift+3, Ctrl+Home, Ctrl+3"
                                                << "2:2"
                                                << "" << same << "2:2"
                                                << ""
                                                << "";
    // With Shift held, a US keyboard reports the 3 key as #, so that symbol has to set bookmark 3
    // as well.
    QTest::newRow("bookmark set through the shifted symbol") << "Ctrl+Shift+#, Ctrl+End, Ctrl+3"
                                                             << "1:5"
                                                             << "" << same << "1:5"
                                                             << ""
                                                             << "";
    QTest::newRow("unset bookmark: nothing") << "Ctrl+7"
                                             << "1:5"
                                             << "" << same << "1:5"
                                             << ""
                                             << "";
    QTest::newRow("line mode selects whole lines") << "Ctrl+Shift+L, Shift+Down"
                                                   << "0:2"
                                                   << "" << same << "2:0"
                                                   << "0:0"
                                                   << "";
    // Two lines further and one back ends as a single Shift+Down does. Together with the mode key
    // this uses all four chords of a sequence.
    QTest::newRow("line mode grows and shrinks by lines") << "Ctrl+Shift+L, Shift+Down, Shift+Down, Shift+Up"
                                                          << "0:2"
                                                          << "" << same << "2:0"
                                                          << "0:0"
                                                          << "";
    // Back in normal mode the same Shift+Down keeps column 2 at both ends.
    QTest::newRow("normal mode again") << "Ctrl+Shift+L, Ctrl+Shift+N, Shift+Down"
                                       << "0:2"
                                       << "" << same << "1:2"
                                       << "0:2"
                                       << "";
    // Scintilla's default key map duplicates text on Ctrl+D, so unchanged text shows that this
    // default is not in force.
    QTest::newRow("unmapped Ctrl key does nothing") << "Ctrl+D"
                                                    << "0:2"
                                                    << "" << same << "0:2"
                                                    << ""
                                                    << "";
    QTest::newRow("typing goes in") << "Q"
                                    << "0:0"
                                    << "" << QByteArray("qabc def\r\n  ghi jkl\r\nmno (pqr)\r\n") << "0:1"
                                    << ""
                                    << "";
}

// Loads Doc as a named document, places caret and anchor, presses the keys and then compares text,
// caret, anchor, clipboard and focus.
void tst_EditorKeys::keyMap()
{
    QFETCH(QString, keys);
    QFETCH(QString, caret);
    QFETCH(QString, anchor);
    QFETCH(QByteArray, text);
    QFETCH(QString, newCaret);
    QFETCH(QString, newAnchor);
    QFETCH(QString, clipboard);

    openNamed(Doc);
    // Positions are worked out before the keys change the text; the results below are turned back
    // into line and column from the text as it is afterwards.
    const long caretPos = posOf(m_editor, caret);
    const long anchorPos = anchor.isEmpty() ? caretPos : posOf(m_editor, anchor);
    // The anchor comes first and the caret second, so a row can also start with a selection made
    // backwards.
    sci(m_editor, Sci::SCI_SETSEL, static_cast<unsigned long>(anchorPos), caretPos);
    // Vertical moves aim at a remembered horizontal place. Without this call Up or Down could go
    // to the column remembered from before the selection was set.
    sci(m_editor, Sci::SCI_CHOOSECARETX); // as if the caret had been placed by hand
    press(m_editor, QKeySequence(keys));

    QCOMPARE(editortext::bytes(m_editor).toByteArray(), text.isEmpty() ? Doc : text);
    QCOMPARE(lineColumnOf(m_editor, sci(m_editor, Sci::SCI_GETCURRENTPOS)), newCaret);
    // A row that expects no selection still checks the anchor: it must be equal to the caret, so a
    // selection left over fails.
    QCOMPARE(lineColumnOf(m_editor, sci(m_editor, Sci::SCI_GETANCHOR)),
             newAnchor.isEmpty() ? newCaret : newAnchor);
    if (!clipboard.isEmpty())
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    // A key that moved the focus to another widget could leave the text right, so the focus is
    // checked for every row.
    QCOMPARE(QApplication::focusWidget(), m_editor);
}

void tst_EditorKeys::scrollKeysMoveTheView()
{
    QByteArray text;
    for (int i = 0; i < 300; ++i)
        text += "line\r\n";
    openNamed(text);
    sci(m_editor, Sci::SCI_SETFIRSTVISIBLELINE, 100);
    sci(m_editor, Sci::SCI_GOTOPOS, static_cast<unsigned long>(posOf(m_editor, "110:2")));
    QTest::keyClick(m_editor, Qt::Key_Down, Qt::ControlModifier);
    // One line down from 100 is 101, and the two steps up that follow give 99.
    QCOMPARE(sci(m_editor, Sci::SCI_GETFIRSTVISIBLELINE), 101L);
    QTest::keyClick(m_editor, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(m_editor, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(sci(m_editor, Sci::SCI_GETFIRSTVISIBLELINE), 99L);
    // Page top and bottom follow the view, not the document.
    QTest::keyClick(m_editor, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(lineColumnOf(m_editor, sci(m_editor, Sci::SCI_GETCURRENTPOS)), QStringLiteral("99:2"));
    QTest::keyClick(m_editor, Qt::Key_PageDown, Qt::ControlModifier);
    // The last line in full view: with 20 lines on screen it is 99 + 20 - 1 = 118. This counts
    // screen lines as document lines, so it needs a text without folds or wrapped lines.
    const long bottom = 99 + sci(m_editor, Sci::SCI_LINESONSCREEN) - 1;
    QCOMPARE(lineColumnOf(m_editor, sci(m_editor, Sci::SCI_GETCURRENTPOS)),
             QStringLiteral("%1:2").arg(bottom));
}

void tst_EditorKeys::tabStaysInTheEditor()
{
    openNamed(Doc);
    QCOMPARE(QApplication::focusWidget(), m_editor);
    QTest::keyClick(m_editor, Qt::Key_Tab);
    // Qt delivers Shift+Tab as the Backtab key. Both keys normally move the focus between widgets,
    // which the editor has to prevent.
    QTest::keyClick(m_editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(m_editor, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_editor);
    // The first Tab puts in a tab, Shift+Tab takes the caret back to column 0 without removing it,
    // and the last Tab adds a second one in front.
    QVERIFY(editortext::bytes(m_editor).startsWith("\t\tabc"));
}

void tst_EditorKeys::columnSelection()
{
    openNamed(Doc);
    sci(m_editor, Sci::SCI_GOTOPOS, static_cast<unsigned long>(posOf(m_editor, "0:1")));
    sci(m_editor, Sci::SCI_CHOOSECARETX);
    press(m_editor, QKeySequence(QStringLiteral("Ctrl+Shift+C, Shift+Down, Shift+Right, Shift+Right")));
    QCOMPARE(editorKeys()->selectionMode(), EditorKeys::SelectionMode::Column);
    QCOMPARE(sci(m_editor, Sci::SCI_GETSELECTIONMODE), long(Sci::SC_SEL_RECTANGLE));
    // A rectangular selection is held as one range per line, hence two.
    QCOMPARE(sci(m_editor, Sci::SCI_GETSELECTIONS), 2L);
    QTest::keyClick(m_editor, Qt::Key_Delete);
    QCOMPARE(editortext::bytes(m_editor).toByteArray(), QByteArray("a def\r\n hi jkl\r\nmno (pqr)\r\n"));
}

// Keys carried by menu items: the item runs when enabled, otherwise nothing;
// the editor never sees them. "abc" is selected at the start of each row.
void tst_EditorKeys::routing_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("item"); // the menu item that runs, or empty
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("clipboard");

    // Doc without its first three bytes, which is the text left after the selected "abc" has been
    // cut.
    const QByteArray cut = Doc.mid(3);
    // The Z is still on the clipboard, so neither the menu item nor the editor's own copy command
    // ran.
    QTest::newRow("Ctrl+C untitled: nothing") << false << "Ctrl+C"
                                              << "" << Doc << "Z";
    // No menu item listed in routing takes this key, so the editor copies even though the document
    // is untitled.
    QTest::newRow("Ctrl+Insert untitled still copies") << false << "Ctrl+Ins"
                                                       << "" << Doc << "abc";
    QTest::newRow("Ctrl+X untitled: nothing") << false << "Ctrl+X"
                                              << "" << Doc << "Z";
    QTest::newRow("Shift+Delete untitled still cuts") << false << "Shift+Del"
                                                      << "" << cut << "abc";
    QTest::newRow("Ctrl+V untitled: nothing") << false << "Ctrl+V"
                                              << "" << Doc << "Z";
    // The paste replaces the selected "abc", so the result is Z followed by the rest.
    QTest::newRow("Shift+Insert untitled still pastes") << false << "Shift+Ins"
                                                        << "" << QByteArray("Z") + cut << "Z";
    // Cuts first so that there is something to undo; the text must stay cut. The next row is the
    // counterpart, where the editor's own undo key brings it back.
    QTest::newRow("Ctrl+Z untitled: nothing") << false << "Shift+Del, Ctrl+Z"
                                              << "" << cut << "";
    QTest::newRow("Alt+Backspace untitled still undoes") << false << "Shift+Del, Alt+Backspace"
                                                         << "" << Doc << "";
    // The cut has been undone and could be redone, so unchanged text shows that the key was
    // swallowed.
    QTest::newRow("Ctrl+Shift+Z untitled: nothing") << false << "Shift+Del, Alt+Backspace, Ctrl+Shift+Z"
                                                    << "" << Doc << "";
    QTest::newRow("Ctrl+Y untitled: no line deleted") << false << "Ctrl+Y"
                                                      << "" << Doc << "";
    QTest::newRow("Ctrl+Y named: printer set-up, no line deleted") << true << "Ctrl+Y"
                                                                   << "PrintSetup1" << Doc << "";
    // routing disconnects the handlers, so a row with an item still expects Doc unchanged, and the
    // clipboard is not looked at.
    QTest::newRow("Ctrl+C named: the Edit menu's Copy") << true << "Ctrl+C"
                                                        << "Copy1" << Doc << "";
    QTest::newRow("Ctrl+Z named: the Edit menu's Undo") << true << "Ctrl+Z"
                                                        << "Undo1" << Doc << "";
    QTest::newRow("F3 untitled: nothing") << false << "F3"
                                          << "" << Doc << "";
    QTest::newRow("F3 named: Find Next") << true << "F3"
                                         << "Find2" << Doc << "";
    // Runs on an untitled document too, unlike the Copy and Find Next items above.
    QTest::newRow("F1: the Help item, which does nothing") << false << "F1"
                                                           << "Contents1" << Doc << "";
    QTest::newRow("Ctrl+N: New File, no line inserted") << true << "Ctrl+N"
                                                        << "EditorFile1" << Doc << "";
}

// Presses each row's keys with "abc" selected, then checks which menu item was triggered and that
// the editor did not act on a key an item carries.
void tst_EditorKeys::routing()
{
    QFETCH(bool, named);
    QFETCH(QString, keys);
    QFETCH(QString, item);
    QFETCH(QByteArray, text);
    QFETCH(QString, clipboard);

    if (named) {
        openNamed(Doc);
    } else {
        editortext::load(m_editor, Doc);
        // The text was put in without going through LoadFile, so the commands are updated by hand
        // before the keys arrive.
        m_frm->UpdateCommands();
    }
    sci(m_editor, Sci::SCI_SETSEL, 0, 3);
    // Only the routing is looked at here: the items' own handlers are cut
    // off, and a spy counts which item ran.
    QList<QAction *> actions;
    // An item named in a row must be in this list. Otherwise its handler would really run and its
    // trigger would go uncounted.
    for (const char *name : {"EditorFile1", "PrintSetup1", "Copy1", "Undo1", "Repeatcommand1", "Cut1",
                             "Paste1", "Find2", "GoTo1", "Contents1"})
        actions.append(m_frm->action(QLatin1String(name)));
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QAction *a : actions) {
        // Removes all connections of the signal, so it must come before the spy is attached, or
        // the spy would be cut off as well.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        // A signal spy cannot be copied, so the list holds shared pointers to them.
        spies.append(std::make_shared<QSignalSpy>(a, &QAction::triggered));
    }
    press(m_editor, QKeySequence(keys));

    // Every item is checked, not just the expected one, so a second item running or one running
    // twice fails too. With an empty item name, all counts must be 0.
    for (int i = 0; i < actions.size(); ++i)
        QVERIFY2(spies[i]->count() == (actions[i]->objectName() == item ? 1 : 0),
                 qPrintable(actions[i]->objectName()));
    QCOMPARE(editortext::bytes(m_editor).toByteArray(), text);
    if (!clipboard.isEmpty())
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

// Gives two menu items the same key and checks that the lookup, and then a real key press, choose
// the earlier one.
void tst_EditorKeys::firstItemInMenuOrderTakesTheKey()
{
    openNamed(Doc);
    // As designed, Go To carried F3 as well; Find Next stands earlier.
    QAction *gotoLine = m_frm->action(QStringLiteral("GoTo1"));
    // Through Qt's own shortcut handling, two enabled items with one key are ambiguous and neither
    // is triggered, so the choice has to be made by the editor's key routing.
    gotoLine->setShortcut(QKeySequence(Qt::Key_F3));
    QCOMPARE(editorKeys()->menuItemFor(QKeyCombination(Qt::Key_F3)), m_frm->action(QStringLiteral("Find2")));
    // The same item answers to this combination and to the next one, so comparing a single
    // shortcut per item would not be enough.
    QCOMPARE(editorKeys()->menuItemFor(Qt::CTRL | Qt::ALT | Qt::Key_F12),
             m_frm->action(QStringLiteral("mnuBrowser")));
    QCOMPARE(editorKeys()->menuItemFor(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
             m_frm->action(QStringLiteral("mnuBrowser")));
    // Null means that no menu item carries the key.
    QCOMPARE(editorKeys()->menuItemFor(QKeyCombination(Qt::Key_F2)), nullptr);
    // The spies are added beside the items' handlers, which stay connected here, unlike in
    // routing.
    QSignalSpy gotoSpy(gotoLine, &QAction::triggered);
    QSignalSpy nextSpy(m_frm->action(QStringLiteral("Find2")), &QAction::triggered);
    QTest::keyClick(m_editor, Qt::Key_F3);
    QCOMPARE(nextSpy.count(), 1);
    QCOMPARE(gotoSpy.count(), 0);
}

QTEST_MAIN(tst_EditorKeys)
#include "tst_EditorKeys.moc"
