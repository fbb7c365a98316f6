// SPDX-License-Identifier: GPL-3.0-or-later
// The Search menu's runs on an editor of their own: the dialogs, where each
// run starts, the history and the replace questions.
#include "editor/base/EditorText.h"
#include "editor/search/SearchRun.h"
#include "tests/search/ModalScript.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace corvane;
using namespace corvane::test;
using Sci = QsciScintillaBase;

// QtTest calls init() and cleanup() around each test function and each data row, so a run starts
// with a new window, editor and SearchRun. A ModalScript holds one step per expected dialog, in
// order, and has to exist before ShowEditorSearchDialog() is called, because the dialogs are
// answered inside that call. Its seen count then tells how many dialogs came up.
class tst_SearchRun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void runs_data();
    void runs();
    void cancelledDialogChangesNothing();
    void emptySearchTextStoresStateOnly();
    void historyKeepsTenNewestFirst();
    void replace_data();
    void replace();
    void typedTextIsWhatIsSearched();
    void typedReplacementIsWhatIsStored();
    void typedTextsInTheReplaceDialog();
    void typedPatternReplacesWithGroups();
    void badPatternKeepsTheDialogOpen();

private:
    void open(const QByteArray &bytes);
    QByteArray text() const { return editortext::bytes(m_editor).toByteArray(); }
    long caret() const { return sci(m_editor, Sci::SCI_GETCURRENTPOS); }
    long anchor() const { return sci(m_editor, Sci::SCI_GETANCHOR); }
    // Anchor first, so the order of the two numbers shows the direction: a word at 16 to 19 reads
    // 16:19 when found forwards and 19:16 when found backwards.
    QString selection() const { return QStringLiteral("%1:%2").arg(anchor()).arg(caret()); }

    std::unique_ptr<IsolatedSettings> m_settings;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QWidget> m_window;
    // A child of m_window, which deletes it: after cleanup() this pointer dangles until the next
    // init().
    QsciScintilla *m_editor = nullptr;
    SearchRun *m_run = nullptr;
};

void tst_SearchRun::init()
{
    // Settings and scripted dialogs are set up before the window and the SearchRun, so that
    // whatever these read or show from the start already goes through them.
    m_settings = std::make_unique<IsolatedSettings>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_window = std::make_unique<QWidget>();
    m_editor = new QsciScintilla(m_window.get());
    m_editor->setUtf8(true);
    m_editor->setEolMode(QsciScintilla::EolWindows);
    (new QVBoxLayout(m_window.get()))->addWidget(m_editor);
    m_run = new SearchRun(m_editor, m_window.get());
    m_window->resize(640, 480);
    m_window->show();
    // A failed check in init() makes QtTest leave out the test function, so no test goes on with a
    // window that never came up.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_SearchRun::cleanup()
{
    // The reverse order of init(): window and editor go while settings and dialogs are still in
    // place, so a message shown during the teardown is still caught by the next check.
    m_window.reset();
    // A test that expects a message has to clear the list itself, as
    // badPatternKeepsTheDialogOpen() does, or it fails here.
    QVERIFY(m_dialogs->messages.isEmpty()); // searching never shows a message
    m_dialogs.reset();
    m_settings.reset();
}

void tst_SearchRun::open(const QByteArray &bytes)
{
    editortext::load(m_editor, bytes);
}

// A run of the Search menu: "D" the search dialog (search text, "from caret",
// direction backward), "N" Find Next, "L" Find Last, "S<anchor>:<caret>" sets
// the selection. After each D, N and L the selection is compared, as
// anchor:caret.
void tst_SearchRun::runs_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<int>("start"); // the caret before the run
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("fromCaret");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("selections");

    // The caret plays no part in the first search; Find Next continues behind it.
    QTest::newRow("first search at the top, then follows")
        << QByteArray("cat dog cat dog cat") << 10 << "cat" << false << false << "D N N L L"
        << "0:3 8:11 16:19 19:16 11:8";
    // Position 10 lies inside the second "cat" (8 to 11), so the first whole match from there is
    // the third, at 16. A start at the top would give 0:3.
    QTest::newRow("from caret starts at the caret")
        << QByteArray("cat dog cat dog cat") << 10 << "cat" << true << false << "D"
        << "16:19";
    // There is no "dog" before position 2, so finding the one at 12 to 15 proves that the search
    // began at the end of the text. The caret lands on the start of the match, the anchor on its
    // end.
    QTest::newRow("backward without from caret: from the end")
        << QByteArray("cat dog cat dog cat") << 2 << "dog" << false << true << "D"
        << "15:12";
    // Find Last goes backwards, Find Next forwards, whatever the dialog said.
    QTest::newRow("next and last ignore the dialog's direction")
        << QByteArray("a x a x a") << 0 << "x" << false << true << "D L N N"
        << "7:6 3:2 2:3 6:7";
    // Nothing found: the selection collapses, forwards to its end, backwards
    // to its start.
    QTest::newRow("nothing found collapses quietly")
        << QByteArray("one two three") << 0 << "two" << false << false << "D N S13:2 L"
        << "4:7 7:7 2:2";
    // There is no D step, so the row's search text is never entered. With nothing to look for,
    // Find Next acts as if nothing was found: 1:3 collapses to its end, 3:3.
    QTest::newRow("find next before any search")
        << QByteArray("text") << 0 << "" << false << false << "S1:3 N"
        << "3:3";
}

void tst_SearchRun::runs()
{
    QFETCH(QByteArray, doc);
    QFETCH(int, start);
    QFETCH(QString, search);
    QFETCH(bool, fromCaret);
    QFETCH(bool, backward);
    QFETCH(QString, steps);
    QFETCH(QString, selections);

    open(doc);
    // The position counts bytes in the text just loaded, so this has to come after open().
    sci(m_editor, Sci::SCI_GOTOPOS, static_cast<unsigned long>(start));
    QStringList seen;
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("D")) {
            // Both options are set in every row, so no result rests on what the dialog shows by
            // default. Item 0 is forwards, item 1 backwards.
            ModalScript script({searchFor(search, [fromCaret, backward](TTextSearchDialog *d) {
                d->cbSearchFromCursor->setChecked(fromCaret);
                d->rgSearchDirection->setItemIndex(backward ? 1 : 0);
            })});
            m_run->ShowEditorSearchDialog(false);
            QCOMPARE(script.seen, 1);
            // True after a run with a search text even when "from caret" was off, as in the first
            // row, where the following Find Next goes on from the match and not from the top.
            QVERIFY(m_run->resumeAtCaret());
        } else if (step == QLatin1String("N")) {
            m_run->findNext();
        } else if (step == QLatin1String("L")) {
            // Searches back from the caret, which after a forward match stands at the match's end.
            // So the first L selects the same word again, turned round (16:19 becomes 19:16), and
            // the second one reaches 11:8.
            m_run->findLast();
        } else {
            // "S13:2" gives anchor 13 and caret 2, a selection made backwards. The continue skips
            // the comparison, so an S step has no entry in the selections column.
            const QStringList sel = step.mid(1).split(QLatin1Char(':'));
            sci(m_editor, Sci::SCI_SETSEL, sel[0].toULong(), sel[1].toLong());
            continue;
        }
        seen.append(selection());
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), selections);
}

// The text is entered before Cancel is pressed, so the test shows that entered text is dropped
// too. A search for "b" would have moved the caret off 0.
void tst_SearchRun::cancelledDialogChangesNothing()
{
    open("abc");
    ModalScript script({[](QDialog *d) {
        qobject_cast<TTextSearchDialog *>(d)->cbSearchText->setEditText(QStringLiteral("b"));
        qobject_cast<TTextSearchDialog *>(d)->btnCancel->click();
    }});
    m_run->ShowEditorSearchDialog(false);
    QCOMPARE(script.seen, 1);
    QVERIFY(m_run->state().LastSearch.isEmpty());
    QVERIFY(!m_run->resumeAtCaret());
    QCOMPARE(caret(), 0L);
}

// Accepting an empty text is not the same as cancelling: the options are taken over, but no search
// runs and the caret stays where it was.
void tst_SearchRun::emptySearchTextStoresStateOnly()
{
    open("abc");
    ModalScript script({searchFor(QString(), [](TTextSearchDialog *d) {
        d->cbSearchFromCursor->setChecked(true);
        d->cbSearchCaseSensitive->setChecked(true);
    })});
    m_run->ShowEditorSearchDialog(false);
    QVERIFY(m_run->state().CaseSensitivity);
    QVERIFY(m_run->resumeAtCaret()); // takes "from caret"
    QCOMPARE(caret(), 0L);
}

void tst_SearchRun::historyKeepsTenNewestFirst()
{
    open("abc");
    // Eleven searches, t0 to t10, for a list of ten: t0 is pushed out and t1 becomes the oldest
    // entry.
    for (int i = 0; i < 11; ++i) {
        ModalScript script({searchFor(QStringLiteral("t%1").arg(i))});
        m_run->ShowEditorSearchDialog(false);
    }
    {
        // Differs from the stored "t5" only in case, so it takes that entry's place and moves to
        // the front: T5, t10, t9, t8, t7, t6, t4, t3, t2, t1. The count stays at ten and t1 is not
        // pushed out.
        ModalScript again({searchFor(QStringLiteral("T5"))});
        m_run->ShowEditorSearchDialog(false);
    }
    // The history is one string with CR LF between the entries, newest first.
    const QStringList history = m_run->state().SearchHistory.split(QStringLiteral("\r\n"));
    QCOMPARE(history.size(), 10);
    QCOMPARE(history.first(), QStringLiteral("T5"));
    QVERIFY(!history.contains(QStringLiteral("t5")));
    QVERIFY(!history.contains(QStringLiteral("t0")));
    QCOMPARE(history.last(), QStringLiteral("t1"));

    // The next dialog shows the state: last text and history.
    ModalScript look({[](QDialog *d) {
        auto *dialog = qobject_cast<TTextSearchDialog *>(d);
        QCOMPARE(dialog->cbSearchText->currentText(), QStringLiteral("T5"));
        QCOMPARE(dialog->cbSearchText->count(), 10);
        dialog->btnCancel->click();
    }});
    m_run->ShowEditorSearchDialog(false);
    // The checks on the dialog sit inside the step, so without this count a dialog that never came
    // up would go unnoticed.
    QCOMPARE(look.seen, 1);
}

// A replace run asks about each match (unless the texts are the same) and
// is one undoable step; its question dialog lives for that run only.
void tst_SearchRun::replace_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QStringList>("answers"); // the question's buttons, in order
    QTest::addColumn<QByteArray>("result");

    // One answer for each of the four matches. Cancel at the fourth ends the run but keeps what
    // was replaced before it, at the first and the third.
    QTest::newRow("asks about each match")
        << QByteArray("cat cat cat cat") << "cat"
        << "dog" << QStringList{"btnReplace", "btnSkip", "btnReplace", "btnCancel"}
        << QByteArray("dog cat dog cat");
    // Two matches on each of 200 lines, so one answer has to cover 400 replacements. Each makes
    // the text two bytes shorter, so the positions of later matches move as the run goes on.
    QByteArray doc;
    QByteArray replaced;
    for (int i = 0; i < 200; ++i) {
        doc += "the cat sat on the mat\r\n";
        replaced += "a cat sat on a mat\r\n";
    }
    QTest::newRow("yes to all") << doc << "the"
                                << "a" << QStringList{"btnReplaceAll"} << replaced;
    // No answers are given, so a question would make the seen count in replace() wrong.
    QTest::newRow("same text asks nothing") << QByteArray("same same") << "same"
                                            << "same" << QStringList{} << QByteArray("same same");
}

void tst_SearchRun::replace()
{
    QFETCH(QByteArray, doc);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(QStringList, answers);
    QFETCH(QByteArray, result);

    open(doc);
    // Loading may leave undo steps behind. With the buffer emptied, the undo checks at the end
    // speak of the replace run alone.
    sci(m_editor, Sci::SCI_EMPTYUNDOBUFFER);
    QList<ModalScript::Step> steps{replaceWith(search, replacement)};
    for (const QString &button : answers)
        steps.append(answer(button));
    ModalScript script(steps);
    m_run->ShowEditorSearchDialog(true);
    // The replace dialog itself and one question per answer: 5, 2 and 1 for the three rows.
    QCOMPARE(script.seen, 1 + answers.size());
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(text(), result);
    QCOMPARE(m_run->state().LastReplace, replacement);
    // topLevelWidgets() lists hidden windows too, so a count of 0 means the question dialog was
    // destroyed and not just hidden.
    int confirmations = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        confirmations += qobject_cast<TConfirmReplaceDialog *>(w) != nullptr;
    QCOMPARE(confirmations, 0);

    // With the same text on both sides, the run must not leave an undo step. Otherwise a single
    // undo has to bring back the whole text, 400 replacements included.
    if (result == doc) {
        QVERIFY(!m_editor->isUndoAvailable());
    } else {
        m_editor->undo();
        QCOMPARE(text(), doc);
    }
}

// What is typed is searched: no inline completion from the history, and Enter
// never trades the text for an entry differing from it only in case.
void tst_SearchRun::typedTextIsWhatIsSearched()
{
    // The words the searches aim at start at 4 ("foo"), 12 ("Foo") and 22 ("food"), so the anchor
    // tells which one was found.
    open("one foo two Foo three food");
    {
        ModalScript script({typed({QStringLiteral("foo")})});
        m_run->ShowEditorSearchDialog(false);
        QCOMPARE(script.seen, 1);
    }
    QCOMPARE(anchor(), 4L);
    sci(m_editor, Sci::SCI_DOCUMENTSTART);
    {
        // Case sensitivity makes the difference visible: if the dialog traded "Foo" for the stored
        // "foo", the match would be at 4 and not at 12.
        ModalScript script({typed({QStringLiteral("Foo")},
                                  [](TTextSearchDialog *d) { d->cbSearchCaseSensitive->click(); })});
        m_run->ShowEditorSearchDialog(false);
        QCOMPARE(script.seen, 1);
    }
    QCOMPARE(m_run->state().LastSearch, QStringLiteral("Foo"));
    QCOMPARE(m_run->state().SearchHistory, QStringLiteral("Foo"));
    QCOMPARE(anchor(), 12L);
    QCOMPARE(caret(), 15L);

    // After "food", typing "foo" searches "foo".
    {
        ModalScript script({typed({QStringLiteral("food")})});
        m_run->ShowEditorSearchDialog(false);
    }
    QCOMPARE(anchor(), 22L);
    // The caret stands at 26, behind "food". From there a search that starts at the caret could
    // not find the "foo" at 4.
    sci(m_editor, Sci::SCI_DOCUMENTSTART);
    {
        ModalScript script({typed({QStringLiteral("foo")})});
        m_run->ShowEditorSearchDialog(false);
    }
    QCOMPARE(m_run->state().LastSearch, QStringLiteral("foo"));
    // "foo" replaces the stored "Foo", which differs only in case, and goes in front of "food".
    QCOMPARE(m_run->state().SearchHistory, QStringLiteral("foo\r\nfood"));
    QCOMPARE(anchor(), 4L);
    QCOMPARE(caret(), 7L);
}

void tst_SearchRun::typedReplacementIsWhatIsStored()
{
    open("nothing to replace");
    // The text holds no "zz", so no question follows and one step is enough. The replacement is
    // stored all the same, and "ABC" takes the place of "abc" in the history.
    for (const QString &replacement : {QStringLiteral("abc"), QStringLiteral("ABC")}) {
        ModalScript script({typed({QStringLiteral("zz"), replacement})});
        m_run->ShowEditorSearchDialog(true);
        QCOMPARE(script.seen, 1);
    }
    QCOMPARE(m_run->state().LastReplace, QStringLiteral("ABC"));
    QCOMPARE(m_run->state().ReplaceHistory, QStringLiteral("ABC"));
}

void tst_SearchRun::typedTextsInTheReplaceDialog()
{
    open("four fourteen");
    {
        // This first run only fills both histories, with "four" and "food". Escape at the question
        // ends it before anything is replaced.
        ModalScript script({typed({QStringLiteral("four"), QStringLiteral("food")}),
                            [](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }});
        m_run->ShowEditorSearchDialog(true);
        QCOMPARE(script.seen, 2);
    }
    QCOMPARE(text(), QByteArray("four fourteen"));
    QString asked;
    // Both texts are beginnings of the entries stored by the run before, "fo" of "four" and "foo"
    // of "food", so an inline completion would change what is searched or inserted.
    ModalScript script({typed({QStringLiteral("fo"), QStringLiteral("foo")}), [&asked](QDialog *d) {
                            auto *dialog = qobject_cast<TConfirmReplaceDialog *>(d);
                            asked = dialog->lblConfirmation->text();
                            dialog->btnReplaceAll->click();
                        }});
    m_run->ShowEditorSearchDialog(true);
    QCOMPARE(script.seen, 2);
    QCOMPARE(asked, QStringLiteral("Replace this occurence of \"fo\"?"));
    // The replacement itself begins with "fo", so the run has to go on behind what it inserted, or
    // it would find its own text again.
    QCOMPARE(text(), QByteArray("foour foourteen"));
}

// The replace dialog typed into as a person does, "Regular expression" ticked
// by its access key: each question shows the match and its own replacement.
void tst_SearchRun::typedPatternReplacesWithGroups()
{
    open("<a class=\"old-nav\"><b class=\"old-x\"><i class=\"old-y\">");
    QStringList asked;
    // Makes a step that notes the question before it presses the named button. The list is
    // captured by reference, so it has to outlive the script; the button name is a string literal,
    // so keeping the pointer is enough.
    const auto answerWith = [&asked](const char *button) {
        return [&asked, button](QDialog *d) {
            auto *dialog = qobject_cast<TConfirmReplaceDialog *>(d);
            QVERIFY(dialog);
            asked << dialog->lblConfirmation->text();
            dialog->findChild<QPushButton *>(QLatin1String(button))->click();
        };
    };
    ModalScript script(
        {[](QDialog *d) {
             // focusWidget() gives a widget only while one of the application's windows is active,
             // and the keys below are sent to whatever it returns.
             QApplication::setActiveWindow(d);
             QVERIFY(QTest::qWaitForWindowActive(d));
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("class=\"old-(\\w+)\""));
             QTest::keyClick(d, Qt::Key_X, Qt::AltModifier);
             QTRY_VERIFY(d->findChild<QCheckBox *>(QStringLiteral("cbSearchRegex"))->isChecked());
             // The access key moves the focus to the replacement field, so the widget is asked for
             // again before typing goes on.
             QTest::keyClick(d, Qt::Key_R, Qt::AltModifier);
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("class=\"new-$1\""));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         answerWith("btnReplace"), answerWith("btnSkip"), answerWith("btnReplace")});
    m_run->ShowEditorSearchDialog(true);
    QCOMPARE(script.seen, 4);
    // $1 is already filled in when the question is asked, from the match in question: "nav", "x"
    // and "y". The skipped second match still shows its replacement.
    QCOMPARE(asked, QStringList({QStringLiteral("Replace \"class=\"old-nav\"\" with \"class=\"new-nav\"\"?"),
                                 QStringLiteral("Replace \"class=\"old-x\"\" with \"class=\"new-x\"\"?"),
                                 QStringLiteral("Replace \"class=\"old-y\"\" with \"class=\"new-y\"\"?")}));
    QCOMPARE(text(), QByteArray("<a class=\"new-nav\"><b class=\"old-x\"><i class=\"new-y\">"));
    QVERIFY(m_run->state().RegularExpression);
    // One step takes the whole run back.
    sci(m_editor, Sci::SCI_UNDO);
    QCOMPARE(text(), QByteArray("<a class=\"old-nav\"><b class=\"old-x\"><i class=\"old-y\">"));
}

void tst_SearchRun::badPatternKeepsTheDialogOpen()
{
    open("a(b a(b");
    bool stillOpen = false;
    // As plain text "a(b" occurs twice in the document. It fails only as a regular expression,
    // because the group is never closed.
    ModalScript script({[&stillOpen](QDialog *d) {
        auto *dialog = qobject_cast<TTextReplaceDialog *>(d);
        QVERIFY(dialog);
        dialog->cbSearchRegex->setChecked(true);
        dialog->cbSearchText->setEditText(QStringLiteral("a(b"));
        dialog->cbReplaceText->setEditText(QStringLiteral("x"));
        dialog->btnOK->click();
        // Read right after OK and before reject(), which closes the dialog and lets
        // ShowEditorSearchDialog() return. If the step never ran, the flag would stay false and
        // the test would fail.
        stillOpen = dialog->isVisible();
        dialog->reject();
    }});
    m_run->ShowEditorSearchDialog(true);
    QVERIFY(stillOpen);
    // The pattern has three characters, so position 3 is its end, where the parenthesis is missed.
    QCOMPARE(m_dialogs->messageTexts(), QStringList{QStringLiteral("missing closing parenthesis at 3")});
    // Cleared because cleanup() fails a test that leaves a message behind.
    m_dialogs->messages.clear();
    QCOMPARE(text(), QByteArray("a(b a(b"));
}

QTEST_MAIN(tst_SearchRun)
#include "tst_SearchRun.moc"
