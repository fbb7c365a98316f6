// SPDX-License-Identifier: GPL-3.0-or-later
// Go To Line on an editor of its own: the number shown, where the caret goes
// and how far the view moves.
#include "editor/base/EditorText.h"
#include "editor/search/uGotoLine.h"
#include "tests/search/ModalScript.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace corvane;
using namespace corvane::test;
using Sci = QsciScintillaBase;

// Runs GoToLine against a real editor in a window that init builds anew before each test row and
// cleanup destroys after it. A ModalScript is set up before GoToLine is called; its handler
// receives the dialog, enters a number and clicks a button. The tests then ask the editor where
// the caret and the first visible line ended up.
class tst_GotoLine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gotoLine_data();
    void gotoLine();
    void gotoScrollsNoMoreThanNeeded();

private:
    long caret() const { return sci(m_editor, Sci::SCI_GETCURRENTPOS); }

    // Owns the editor through Qt's parent link, so m_editor is valid only from init to cleanup.
    std::unique_ptr<QWidget> m_window;
    QsciScintilla *m_editor = nullptr;
};

void tst_GotoLine::init()
{
    m_window = std::make_unique<QWidget>();
    m_editor = new QsciScintilla(m_window.get());
    m_editor->setUtf8(true);
    (new QVBoxLayout(m_window.get()))->addWidget(m_editor);
    // The fixed size settles how many lines fit on screen, which the scrolling test depends on.
    m_window->resize(640, 480);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_GotoLine::cleanup()
{
    m_window.reset();
}

void tst_GotoLine::gotoLine_data()
{
    QTest::addColumn<int>("startLine");
    QTest::addColumn<QString>("typed"); // empty: OK at once
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("line");
    QTest::newRow("0 is the first line") << 5 << "0" << true << 0;
    QTest::newRow("the gutter's number") << 0 << "7" << true << 7;
    QTest::newRow("OK at once keeps the line") << 6 << "" << true << 6;
    QTest::newRow("beyond the last line: the last line") << 0 << "999" << true << 19;
    // Eleven digits do not fit a 32-bit int, yet the answer must still be the last line, 19.
    QTest::newRow("far beyond any line") << 3 << "99999999999" << true << 19;
    QTest::newRow("Cancel keeps the caret") << 3 << "8" << false << 3;
}

void tst_GotoLine::gotoLine()
{
    QFETCH(int, startLine);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(int, line);
    QByteArray doc;
    for (int i = 0; i < 20; ++i)
        doc += "0123456789\r\n";
    editortext::load(m_editor, doc.chopped(2)); // twenty lines, numbered 0 to 19
    sci(m_editor, Sci::SCI_GOTOPOS,
        static_cast<unsigned long>(sci(m_editor, Sci::SCI_FINDCOLUMN, startLine, 4)));
    int shown = -1;
    ModalScript script({[&](QDialog *d) {
        auto *dialog = qobject_cast<TfrmGoto *>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->seLine->maximum(), 19);
        shown = dialog->seLine->value();
        if (!typed.isEmpty()) {
            // The typed digits must replace the number shown: "7" typed over 0 has to read "7",
            // not "07".
            dialog->seLine->selectAll();
            QTest::keyClicks(dialog->seLine, typed);
            // The field keeps even "999" as typed; the limit of 19 shows only in where the caret
            // lands.
            QCOMPARE(dialog->seLine->cleanText(), typed);
        }
        (ok ? dialog->Button1 : dialog->Button2)->click();
    }});
    GoToLine(m_editor, m_window.get());
    QCOMPARE(script.seen, 1);
    QCOMPARE(shown, startLine);
    QCOMPARE(sci(m_editor, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret())), long(line));
    QCOMPARE(sci(m_editor, Sci::SCI_GETCOLUMN, static_cast<unsigned long>(caret())), 4L); // column kept
}

void tst_GotoLine::gotoScrollsNoMoreThanNeeded()
{
    QByteArray doc;
    for (int i = 0; i < 1000; ++i)
        doc += "line\r\n";
    editortext::load(m_editor, doc);
    const long onScreen = sci(m_editor, Sci::SCI_LINESONSCREEN);
    QVERIFY(onScreen > 5);
    auto goTo = [this](int target) {
        ModalScript script({[target](QDialog *d) {
            auto *dialog = qobject_cast<TfrmGoto *>(d);
            dialog->seLine->setValue(target);
            dialog->Button1->click();
        }});
        GoToLine(m_editor, m_window.get());
    };
    // Each jump starts from the view the one before left, so their order matters. With 30 lines on
    // screen, this one makes 500 - 30 + 1 = 471 the first line.
    goTo(500); // below the view: becomes its last line
    QCOMPARE(sci(m_editor, Sci::SCI_GETFIRSTVISIBLELINE), 500 - onScreen + 1);
    goTo(495); // already visible: the view stays
    QCOMPARE(sci(m_editor, Sci::SCI_GETFIRSTVISIBLELINE), 500 - onScreen + 1);
    goTo(100); // above the view: becomes its first line
    QCOMPARE(sci(m_editor, Sci::SCI_GETFIRSTVISIBLELINE), 100L);
}

QTEST_MAIN(tst_GotoLine)
#include "tst_GotoLine.moc"
