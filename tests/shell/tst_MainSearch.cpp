// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Search menu keys reach the search run and go to line,
// and which page is in front decides what Find does.
#include "editor/base/EditorText.h"
#include "editor/search/uGotoLine.h"
#include "editor/shell/uMain.h"
#include "tests/search/ModalScript.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace corvane;
using namespace corvane::test;
using Sci = QsciScintillaBase;

namespace {

// Answers whichever Search menu dialog comes: searches for "cat", replaces
// "cat" by "dog", replaces all at the question, goes to line 1.
ModalScript::Step anyDialog()
{
    return [](QDialog *d) {
        // qobject_cast also succeeds for a base class, so the order of these first two tests
        // matters if the replace dialog derives from the search dialog.
        if (qobject_cast<TTextReplaceDialog *>(d)) {
            typed({QStringLiteral("cat"), QStringLiteral("dog")})(d);
        } else if (qobject_cast<TTextSearchDialog *>(d)) {
            typed({QStringLiteral("cat")})(d);
        } else if (auto *question = qobject_cast<TConfirmReplaceDialog *>(d)) {
            question->btnReplaceAll->click();
        } else if (auto *gotoLine = qobject_cast<TfrmGoto *>(d)) {
            // The digit must replace the number shown, not be added to it.
            gotoLine->seLine->selectAll();
            QTest::keyClicks(gotoLine->seLine, QStringLiteral("1"));
            gotoLine->Button1->click();
        } else {
            QFAIL(qPrintable(d->objectName()));
        }
    };
}

} // namespace

class tst_MainSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keys_data();
    void keys();
    void findOnAPreviewPageIsThePreviews();
    void findNextOnAPreviewPageSearchesTheEditor();
    void gotoWithAPreviewInFront();
    void searchInATabStaysInItsDocument();
    void fileChangedDuringAReplaceWaitsForTheRun_data();
    void fileChangedDuringAReplaceWaitsForTheRun();

private:
    void open(const QByteArray &text);
    QByteArray text() const { return editortext::bytes(m_editor).toByteArray(); }
    long caret() const { return sci(m_editor, Sci::SCI_GETCURRENTPOS); }
    long anchor() const { return sci(m_editor, Sci::SCI_GETANCHOR); }
    void showPage(int index)
    {
        m_frm->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(index);
    }

    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_frm;
    // Owned by the window, so it is valid from init() until cleanup() destroys m_frm.
    QsciScintilla *m_editor = nullptr;
    QTemporaryDir m_dir;
};

void tst_MainSearch::init()
{
    m_settings = std::make_unique<test::IsolatedSettings>();
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_frm = std::make_unique<TfrmMain>();
    m_editor = m_frm->editor();
    m_frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
}

void tst_MainSearch::cleanup()
{
    // A modified document could make close() ask about saving, and that message would break the
    // check below.
    editortext::setUnmodified(m_editor);
    m_frm->close();
    m_frm.reset();
    QVERIFY(m_dialogs->messages.isEmpty()); // searching never shows a message
    m_dialogs.reset();
    m_settings.reset();
}

void tst_MainSearch::open(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("page.html"));
    test::writeFile(path, bytes);
    m_frm->LoadFile(path);
}

// Each key pressed in the editor reaches its run: the dialogs shown, then
// the selection (anchor:caret) and the text.
void tst_MainSearch::keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QByteArray>("result");

    // In these 16 bytes the two cats start at 0 and 9, since \r and \n take positions 7 and 8.
    const QByteArray doc = "cat dog\r\ncat dog";
    QTest::newRow("F5: the search dialog") << "F5" << 1 << "0:3" << doc;
    QTest::newRow("F3: Find Next") << "F5, F3" << 1 << "9:12" << doc;
    // The second cat is selected again, now with the caret at its start: anchor 12, caret 9.
    QTest::newRow("Shift+F3: Find Last") << "F5, F3, Shift+F3" << 1 << "12:9" << doc;
    QTest::newRow("F3 before any search: nothing") << "F3" << 0 << "0:0" << doc;
    // Both words have three letters, so the last replacement still covers 9 to 12 and the caret
    // ends at 12.
    QTest::newRow("F8: the replace dialog and its question")
        << "F8" << 2 << "12:12" << QByteArray("dog dog\r\ndog dog");
    // The script types 1 and the caret lands at byte 9, the start of the second line: lines are
    // counted from 0.
    QTest::newRow("Ctrl+G: go to line") << "Ctrl+G" << 1 << "9:9" << doc;
}

void tst_MainSearch::keys()
{
    QFETCH(QString, keys);
    QFETCH(int, dialogs);
    QFETCH(QString, selection);
    QFETCH(QByteArray, result);

    open("cat dog\r\ncat dog");
    // One step for each dialog expected; script.seen and script.unexpected then tell if more or
    // fewer came.
    QList<ModalScript::Step> steps;
    for (int i = 0; i < dialogs; ++i)
        steps.append(anyDialog());
    ModalScript script(steps);
    // The string is parsed into separate key presses, so "F5, F3" is two clicks, sent one after
    // the other.
    const QKeySequence sequence(keys);
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(m_editor, sequence[i].key(), sequence[i].keyboardModifiers());
    QCOMPARE(script.seen, dialogs);
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(QStringLiteral("%1:%2").arg(anchor()).arg(caret()), selection);
    QCOMPARE(text(), result);
}

void tst_MainSearch::findOnAPreviewPageIsThePreviews()
{
    open("abc");
    showPage(2);
    ModalScript script({});
    m_frm->Find1Click();
    // Events already posted are handled first, so a dialog opened late would still be counted.
    QCoreApplication::processEvents();
    QCOMPARE(script.seen, 0); // no search dialog over a preview
}

void tst_MainSearch::findNextOnAPreviewPageSearchesTheEditor()
{
    open("x y x");
    {
        // This first search leaves 0:1 selected and keeps "x"; the next one, with a preview in
        // front, moves on to the x at 4.
        ModalScript script({searchFor(QStringLiteral("x"))});
        m_frm->Find1Click();
    }
    showPage(2);
    m_frm->Find2Click();
    QCOMPARE(anchor(), 4L);
    QCOMPARE(caret(), 5L);
}

void tst_MainSearch::gotoWithAPreviewInFront()
{
    QByteArray doc;
    for (int i = 0; i < 20; ++i)
        doc += "0123456789\r\n";
    // Without its last line break the text has exactly 20 lines, numbered 0 to 19.
    open(doc.chopped(2));
    sci(m_editor, Sci::SCI_GOTOPOS, static_cast<unsigned long>(sci(m_editor, Sci::SCI_FINDCOLUMN, 0, 4)));
    showPage(1);
    ModalScript script({[](QDialog *d) {
        auto *dialog = qobject_cast<TfrmGoto *>(d);
        QVERIFY(dialog);
        dialog->seLine->selectAll();
        QTest::keyClicks(dialog->seLine, QStringLiteral("4"));
        dialog->Button1->click();
    }});
    m_frm->GoTo1Click();
    QCOMPARE(script.seen, 1);
    QCOMPARE(sci(m_editor, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret())), 4L);
    QCOMPARE(sci(m_editor, Sci::SCI_GETCOLUMN, static_cast<unsigned long>(caret())), 4L);
}

// With documents in tabs, a replace runs in the document in front only; the
// kept search then serves the next document brought to the front.
void tst_MainSearch::searchInATabStaysInItsDocument()
{
    // Tabs are switched on before the files are loaded, so the second file gets an editor of its
    // own and m_editor keeps the first.
    m_frm->action(QStringLiteral("mnuDocumentTabs"))->trigger();
    open("cat dog\r\ncat dog");
    const QString other = m_dir.filePath(QStringLiteral("other.html"));
    test::writeFile(other, "cat cat");
    m_frm->LoadFile(other);
    QsciScintilla *second = m_frm->editor();
    QVERIFY(second != m_editor);
    ModalScript script({anyDialog(), anyDialog()});
    QTest::keyClick(second, Qt::Key_F8);
    QCOMPARE(script.seen, 2);
    QCOMPARE(editortext::bytes(second).toByteArray(), QByteArray("dog dog"));
    QCOMPARE(text(), QByteArray("cat dog\r\ncat dog"));

    // Ctrl+Tab returns to the first document, whose caret is still at 0, so F3 finds its first
    // cat.
    QTest::keyClick(second, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(m_frm->editor(), m_editor);
    QTest::keyClick(m_editor, Qt::Key_F3);
    QCOMPARE(QStringLiteral("%1:%2").arg(anchor()).arg(caret()), QStringLiteral("0:3"));
    QCOMPARE(sci(second, Sci::SCI_GETCURRENTPOS), 7L); // the other caret stays after its last replace
    // cleanup() does this for m_editor only.
    editortext::setUnmodified(second);
}

// Another program writes the file while a replace run asks about a match.
// Even with unchanged documents reloaded without asking, the text the run
// holds stays until it ends: its edits are made where its matches are, and
// the bar then tells of the change.
void tst_MainSearch::fileChangedDuringAReplaceWaitsForTheRun_data()
{
    QTest::addColumn<bool>("regex");
    QTest::newRow("text") << false;
    QTest::newRow("pattern") << true;
}

void tst_MainSearch::fileChangedDuringAReplaceWaitsForTheRun()
{
    QFETCH(bool, regex);
    m_frm->action(QStringLiteral("mnuReloadUnchanged"))->setChecked(true);
    open("cat cat\n");
    QTest::qWait(20);
    const QString path = m_dir.filePath(QStringLiteral("page.html"));
    const auto yes = [](QDialog *d) {
        auto *question = qobject_cast<TConfirmReplaceDialog *>(d);
        QVERIFY(question);
        question->btnReplace->click();
    };
    ModalScript script(
        {typed({QStringLiteral("cat"), QStringLiteral("dog")},
               [regex](TTextSearchDialog *dialog) { dialog->cbSearchRegex->setChecked(regex); }),
         [&path, yes](QDialog *d) {
             test::writeFile(path, "another program's text\n");
             QTest::qWait(400); // the watch tells of it meanwhile
             yes(d);
         },
         yes});
    QTest::keyClick(m_editor, Qt::Key_F8);
    QCOMPARE(script.seen, 3);
    QCOMPARE(text(), QByteArray("dog dog\n"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_frm->findChild<QWidget *>(QStringLiteral("diskChangeBar"))->isHidden(), 3000);
    QCOMPARE(text(), QByteArray("dog dog\n"));
}

QTEST_MAIN(tst_MainSearch)
#include "tst_MainSearch.moc"
