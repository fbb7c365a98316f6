// SPDX-License-Identifier: GPL-3.0-or-later
// Several carets through the real main window: Ctrl+click, Alt+drag, Add Next
// Occurrence, and typing, deleting and pasting at every caret as one undo
// step; nothing of it while the option is off.
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/document/SeveralCarets.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QtTest>

using namespace corvane;
using Sci = QsciScintillaBase;
using test::sci;

// Drives a shown main window with synthetic mouse and key events and checks the number of carets
// and the bytes of the text. init builds a new window for each test and data row, open writes a
// text to a file and loads it, setOption switches the feature, and click turns a document position
// into a mouse click. The tests then read Scintilla's selection count and the text back. A text
// has to be opened before anything is clicked, since open replaces the editor pointer that click,
// pointAt and text work on.
class tst_SeveralCarets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offByDefault();
    void ctrlClickAddsCarets_data();
    void ctrlClickAddsCarets();
    void altDragTypesOnEveryLine();
    void addNextOccurrence();
    void escapeAndOffLeaveOneCaret();

private:
    void open(const QByteArray &text);
    void setOption(bool on);
    QPoint pointAt(long pos) const;
    void click(long pos, Qt::KeyboardModifiers modifiers);
    QByteArray text() const { return editortext::bytes(m_editor).toByteArray(); }

    // Declared before the window, so that it also outlives it when the members are destroyed.
    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_frm;
    // Borrowed from m_frm. open fetches it again, because loading may change the current editor.
    QsciScintilla *m_editor = nullptr;
    // One folder for the whole run: each open overwrites the same page.html in it.
    QTemporaryDir m_dir;
};

void tst_SeveralCarets::init()
{
    m_settings = std::make_unique<test::IsolatedSettings>();
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_frm = std::make_unique<TfrmMain>();
    m_frm->resize(900, 600);
    m_frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
    QApplication::setActiveWindow(m_frm.get());
    m_editor = m_frm->editor();
    // The paste row of ctrlClickAddsCarets relies on this: its Ctrl+V puts Z at each caret.
    QApplication::clipboard()->setText(QStringLiteral("Z"));
}

void tst_SeveralCarets::cleanup()
{
    if (m_frm) {
        // What a test typed must not count as an unsaved change when the window closes.
        editortext::setUnmodified(m_frm->editor());
        m_frm->close();
    }
    m_frm.reset();
    m_dialogs.reset();
    m_settings.reset();
}

void tst_SeveralCarets::open(const QByteArray &text)
{
    const QString path = m_dir.filePath(QStringLiteral("page.html"));
    test::writeFile(path, text);
    m_frm->LoadFile(path);
    m_editor = m_frm->editor();
    m_editor->setFocus();
}

// The action is compared straight after the change, so the window must follow the option at once,
// without a turn of the event loop.
void tst_SeveralCarets::setOption(bool on)
{
    EditorOptions::instance().setValue(QStringLiteral("SeveralCarets"), on);
    QCOMPARE(m_frm->findChild<QAction *>(QStringLiteral("mnuAddNextOccurrence"))->isVisible(), on);
}

// Scintilla gives the top of the row at pos; half a line height more puts the point in the middle
// of the row, clear of the line above.
QPoint tst_SeveralCarets::pointAt(long pos) const
{
    const long x = sci(m_editor, Sci::SCI_POINTXFROMPOSITION, 0, pos);
    const long y = sci(m_editor, Sci::SCI_POINTYFROMPOSITION, 0, pos);
    const long height = sci(m_editor, Sci::SCI_TEXTHEIGHT, 0);
    return QPoint(int(x), int(y + height / 2));
}

// Sent to the viewport, where a scroll area receives its mouse events.
void tst_SeveralCarets::click(long pos, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(m_editor->viewport(), Qt::LeftButton, modifiers, pointAt(pos));
}

void tst_SeveralCarets::offByDefault()
{
    open("abc\ndef\nghi\n");
    click(1, Qt::NoModifier);
    click(5, Qt::ControlModifier);
    QTest::keyClicks(m_editor, "X");
    QCOMPARE(sci(m_editor, Sci::SCI_GETSELECTIONS), 1L);
    QCOMPARE(text().count('X'), 1);
    QVERIFY(!m_frm->findChild<QAction *>(QStringLiteral("mnuAddNextOccurrence"))->isVisible());
}

void tst_SeveralCarets::ctrlClickAddsCarets_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("after");
    // The carets stand at 1, 6 and 10: before b, f and i. X therefore gives aXbc, deXf and ghXi;
    // Backspace takes a, e and h, and Delete takes b, f and i.
    QTest::newRow("typing") << "X" << QByteArray("aXbc\ndeXf\nghXi\n");
    QTest::newRow("backspace") << "Backspace" << QByteArray("bc\ndf\ngi\n");
    QTest::newRow("delete") << "Delete" << QByteArray("ac\nde\ngh\n");
    QTest::newRow("paste") << "Ctrl+V" << QByteArray("aZbc\ndeZf\nghZi\n");
}

void tst_SeveralCarets::ctrlClickAddsCarets()
{
    QFETCH(QString, keys);
    QFETCH(QByteArray, after);
    const QByteArray before = "abc\ndef\nghi\n";
    open(before);
    setOption(true);
    click(1, Qt::NoModifier);
    click(6, Qt::ControlModifier);
    click(10, Qt::ControlModifier);
    QCOMPARE(sci(m_editor, Sci::SCI_GETSELECTIONS), 3L);
    const QKeySequence sequence(keys);
    // A single character is typed as text. Anything longer is a key name parsed by QKeySequence,
    // so Ctrl+V becomes the V key with Control.
    if (keys.size() == 1)
        QTest::keyClicks(m_editor, keys);
    else
        QTest::keyClick(m_editor, sequence[0].key(), sequence[0].keyboardModifiers());
    QCOMPARE(text(), after);
    // One Ctrl+Z has to restore all three lines, which shows that they were changed as one step.
    QTest::keyClick(m_editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), before);
}

void tst_SeveralCarets::altDragTypesOnEveryLine()
{
    const QByteArray before = "abcd\nefgh\nijkl\n";
    open(before);
    setOption(true);
    QWidget *view = m_editor->viewport();
    const QPoint from = pointAt(1), to = pointAt(13);
    QTest::mousePress(view, Qt::LeftButton, Qt::AltModifier, from);
    // Built by hand because QTest::mouseMove takes no modifiers, and the drag needs Alt and the
    // held left button in the event.
    QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::AltModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::AltModifier, to);
    QVERIFY(sci(m_editor, Sci::SCI_SELECTIONISRECTANGLE));
    QTest::keyClicks(m_editor, "|");
    QCOMPARE(text(), QByteArray("a|d\ne|h\ni|l\n"));
    QTest::keyClicks(m_editor, "+");
    QCOMPARE(text(), QByteArray("a|+d\ne|+h\ni|+l\n"));
    QTest::keyClick(m_editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), before);
}

void tst_SeveralCarets::addNextOccurrence()
{
    open("ab x Ab ab y ab\n");
    setOption(true);
    sci(m_editor, Sci::SCI_SETSEL, 0, 2);
    // The selection is the ab at 0. The two presses add those at 8 and 13 and pass over Ab at 5.
    QTest::keyClick(m_editor, Qt::Key_F3, Qt::ControlModifier);
    QTest::keyClick(m_editor, Qt::Key_F3, Qt::ControlModifier);
    QCOMPARE(sci(m_editor, Sci::SCI_GETSELECTIONS), 3L); // case matters: not "Ab"
    QTest::keyClicks(m_editor, "Q");
    QCOMPARE(text(), QByteArray("Q x Ab Q y Q\n"));

    // With no selection, the word at the caret is taken first; the search goes
    // round past the end.
    editortext::setUnmodified(m_editor);
    open("one two one\n");
    setOption(true);
    // 9 is inside the second "one", 8 to 11. The first press selects that word, the second wraps
    // round to the one at 0.
    sci(m_editor, Sci::SCI_GOTOPOS, 9);
    QTest::keyClick(m_editor, Qt::Key_F3, Qt::ControlModifier);
    QTest::keyClick(m_editor, Qt::Key_F3, Qt::ControlModifier);
    QTest::keyClicks(m_editor, "1");
    QCOMPARE(text(), QByteArray("1 two 1\n"));
}

void tst_SeveralCarets::escapeAndOffLeaveOneCaret()
{
    open("abc\ndef\n");
    setOption(true);
    click(1, Qt::NoModifier);
    click(5, Qt::ControlModifier);
    QCOMPARE(sci(m_editor, Sci::SCI_GETSELECTIONS), 2L);
    QTest::keyClick(m_editor, Qt::Key_Escape);
    QCOMPARE(sci(m_editor, Sci::SCI_GETSELECTIONS), 1L);
    QTest::keyClicks(m_editor, "X");
    QCOMPARE(text(), QByteArray("abc\ndXef\n")); // at the main caret, the last added

    // Adds a caret at 1 to the one after the typed X, so that turning the option off has two to
    // reduce.
    click(1, Qt::ControlModifier);
    setOption(false);
    QCOMPARE(sci(m_editor, Sci::SCI_GETSELECTIONS), 1L);
    click(2, Qt::ControlModifier);
    QTest::keyClicks(m_editor, "Y");
    QCOMPARE(text().count('Y'), 1);
}

QTEST_MAIN(tst_SeveralCarets)
#include "tst_SeveralCarets.moc"
