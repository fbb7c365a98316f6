// SPDX-License-Identifier: GPL-3.0-or-later
// The search, replace, confirmation and go-to dialogs on their own.
#include "editor/base/Settings.h"
#include "editor/search/dlgConfirmReplace.h"
#include "editor/search/dlgReplaceText.h"
#include "editor/search/dlgSearchText.h"
#include "editor/search/uGotoLine.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace corvane;

namespace {

// Reads the drop-down list alone. The text in the edit field is not part of it, so tests can tell
// what was typed from what was put into the list.
QStringList items(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list.append(combo->itemText(i));
    return list;
}

// A history is one string with CR LF between its entries, the newest first, so LastSearch equals
// its first entry. "Straw" has a capital so that a test can type it again in other letters.
EditorSearchState sampleState()
{
    EditorSearchState s;
    s.LastSearch = QStringLiteral("needle");
    s.SearchHistory = QStringLiteral("needle\r\nhay\r\nStraw");
    s.LastReplace = QStringLiteral("pin");
    s.ReplaceHistory = QStringLiteral("pin\r\nnail");
    s.Backward = true;
    s.CaseSensitivity = true;
    s.FromCaret = false;
    s.SelectedOnly = true;
    s.WholeWordsOnly = true;
    return s;
}

} // namespace

class tst_SearchDialogs : public QObject
{
    Q_OBJECT

private slots:
    void searchDialogLayout();
    void searchDialogRoundTrip();
    void okPutsTypedTextFirst();
    void cancelLeavesLists();
    void replaceDialogStoresItsSettings();
    void replaceDialogKeepsFilledListsWhenNothingStored();
    void replaceDialogLoadsEarlierSettings();
    void confirmAnswers_data();
    void confirmAnswers();
    void confirmPlacesItself();
    void confirmShowsMarkupAsTyped();
    void gotoIgnoresEnterAndEscape();
    void gotoTakesAnyNumberTyped();
    void gotoLabelHasRoom();
};

// The dialogs are never shown here, so size and position are what the constructors set. A change
// to the layout has to be repeated in these numbers.
void tst_SearchDialogs::searchDialogLayout()
{
    TTextSearchDialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Search Text"));
    QCOMPARE(d.size(), QSize(332, 180));
    QCOMPARE(d.pos(), QPoint(442, 424));
    // The controls are looked up by object name. The same names appear in the settings keys
    // further down, so renaming one touches more than the layout; the message names the control
    // that is missing.
    for (const char *name :
         {"cbSearchText", "gbSearchOptions", "cbSearchCaseSensitive", "cbSearchWholeWords",
          "cbSearchFromCursor", "cbSearchSelectedOnly", "rgSearchDirection", "btnOK", "btnCancel"})
        QVERIFY2(d.findChild<QWidget *>(QLatin1String(name)), name);
    QCOMPARE(d.cbSearchCaseSensitive->text(), QStringLiteral("C&ase sensitivity"));
    QCOMPARE(d.cbSearchWholeWords->text(), QStringLiteral("&Whole words only"));
    QCOMPARE(d.cbSearchFromCursor->text(), QStringLiteral("Search from &caret"));
    QCOMPARE(d.cbSearchSelectedOnly->text(), QStringLiteral("&Selected text only"));
    // Index 0 is forwards; the round trip below fills in Backward and expects index 1.
    QCOMPARE(d.rgSearchDirection->itemIndex(), 0);
    QVERIFY(d.btnOK->isDefault());
    QVERIFY(!d.cbSearchCaseSensitive->isChecked() && !d.cbSearchWholeWords->isChecked());
    QVERIFY(d.cbSearchText->currentText().isEmpty());

    TTextReplaceDialog r;
    QCOMPARE(r.windowTitle(), QStringLiteral("Replace text"));
    QCOMPARE(r.size(), QSize(332, 210));
    QCOMPARE(r.pos(), QPoint(448, 182));
    QVERIFY(r.findChild<QComboBox *>(QStringLiteral("cbReplaceText")));
}

void tst_SearchDialogs::searchDialogRoundTrip()
{
    TTextSearchDialog d;
    const EditorSearchState in = sampleState();
    d.fill(in);
    QCOMPARE(d.cbSearchText->currentText(), in.LastSearch);
    QCOMPARE(items(d.cbSearchText), QStringList({"needle", "hay", "Straw"}));
    QCOMPARE(d.rgSearchDirection->itemIndex(), 1);
    // A fresh state, so that what is compared below was written by readInto. The history has to
    // come back in the same order and joined with CR LF again.
    EditorSearchState out;
    d.readInto(out);
    QCOMPARE(out.LastSearch, in.LastSearch);
    QCOMPARE(out.SearchHistory, in.SearchHistory);
    QCOMPARE(out.Backward, true);
    QCOMPARE(out.CaseSensitivity, true);
    QCOMPARE(out.FromCaret, false);
    QCOMPARE(out.SelectedOnly, true);
    QCOMPARE(out.WholeWordsOnly, true);
    QVERIFY(out.LastReplace.isEmpty()); // the search dialog has no replacement
}

void tst_SearchDialogs::okPutsTypedTextFirst()
{
    // Closing the replace dialog stores its settings, on OK and on Cancel, so tests that close one
    // need a store of their own. Declared before the dialog, it also outlives it.
    test::IsolatedSettings isolated;
    TTextReplaceDialog d;
    d.fill(sampleState());
    d.cbSearchText->setEditText(QStringLiteral("STRAW"));
    d.cbReplaceText->setEditText(QStringLiteral("bolt"));
    // OK moves the typed text to the top of its list. "STRAW" takes the place of "Straw", because
    // entries are compared without regard to case, and the list stays at three; "bolt" is new, so
    // that list grows from two to three.
    d.done(QDialog::Accepted);
    EditorSearchState out;
    d.readInto(out);
    QCOMPARE(out.LastSearch, QStringLiteral("STRAW"));
    QCOMPARE(out.SearchHistory, QStringLiteral("STRAW\r\nneedle\r\nhay"));
    QCOMPARE(out.LastReplace, QStringLiteral("bolt"));
    QCOMPARE(out.ReplaceHistory, QStringLiteral("bolt\r\npin\r\nnail"));
}

void tst_SearchDialogs::cancelLeavesLists()
{
    TTextSearchDialog d;
    d.fill(sampleState());
    d.cbSearchText->setEditText(QStringLiteral("other"));
    d.done(QDialog::Rejected);
    // The typed "other" is missing from the list: on Cancel nothing typed gets into the history.
    QCOMPARE(items(d.cbSearchText), QStringList({"needle", "hay", "Straw"}));
}

void tst_SearchDialogs::replaceDialogStoresItsSettings()
{
    test::IsolatedSettings isolated;
    {
        // The inner block closes and destroys the first dialog before the second is made, so what
        // the second shows can have come from the store alone.
        TTextReplaceDialog first;
        first.fill(sampleState());
        first.show();
        first.cbSearchText->setEditText(QStringLiteral("from replace"));
        first.cbSearchWholeWords->setChecked(false);
        first.rgSearchDirection->setItemIndex(0);
        first.move(300, 200);
        first.done(QDialog::Rejected); // stored on Cancel too
    }
    TTextReplaceDialog second;
    // Chosen to differ from what was stored: another text, whole words on, backwards. If show()
    // did not load the stored values, the comparisons below would find these.
    EditorSearchState other;
    other.LastSearch = QStringLiteral("from search dialog");
    other.SearchHistory = QStringLiteral("from search dialog");
    other.WholeWordsOnly = true;
    other.Backward = true;
    second.fill(other);
    second.show(); // the stored values replace what was filled in
    QCOMPARE(second.cbSearchText->currentText(), QStringLiteral("from replace"));
    // "from replace" comes back as the text but not as an entry, since the first dialog was closed
    // with Cancel, which stores the lists without adding to them.
    QCOMPARE(items(second.cbSearchText), QStringList({"needle", "hay", "Straw"}));
    QCOMPARE(items(second.cbReplaceText), QStringList({"pin", "nail"}));
    QCOMPARE(second.cbSearchWholeWords->isChecked(), false);
    QCOMPARE(second.cbSearchCaseSensitive->isChecked(), true);
    QCOMPARE(second.rgSearchDirection->itemIndex(), 0);
    QCOMPARE(second.pos(), QPoint(300, 200));
    second.reject();
}

void tst_SearchDialogs::replaceDialogKeepsFilledListsWhenNothingStored()
{
    test::IsolatedSettings isolated;
    {
        TTextReplaceDialog empty; // stores empty lists
        empty.show();
        empty.done(QDialog::Rejected);
    }
    // Here the stored lists exist but are empty. Loading them as they are would wipe out the
    // history that fill() has just put in, so an empty stored list must not replace a filled one.
    TTextReplaceDialog d;
    d.fill(sampleState());
    d.show();
    QCOMPARE(items(d.cbSearchText), QStringList({"needle", "hay", "Straw"}));
    QCOMPARE(items(d.cbReplaceText), QStringList({"pin", "nail"}));
    d.reject();
}

// Settings as earlier versions stored them load, and are written back in
// the same keys and form.
void tst_SearchDialogs::replaceDialogLoadsEarlierSettings()
{
    test::IsolatedSettings isolated;
    // "nail, bolt" has a comma inside one entry. It has to come back as a single item, though a
    // comma may also be what separates the entries of a stored list.
    const QVariantMap earlier = {
        {"Replace/cbReplaceText.Items", QStringList{"pin", "nail, bolt"}},
        {"Replace/cbSearchCaseSensitive.Checked", true},
        {"Replace/cbSearchFromCursor.Checked", true},
        {"Replace/cbSearchSelectedOnly.Checked", false},
        {"Replace/cbSearchText.Items", QStringList{"needle"}},
        {"Replace/cbSearchText.Text", "stored text"},
        {"Replace/cbSearchWholeWords.Checked", true},
        {"Replace/rgSearchDirection.ItemIndex", 1},
    };
    test::storeValues("Talvoren", "Corvane", earlier);
    // Read back before the dialog runs, because a store may return a value in another type than it
    // was given, such as a bool as text. The last comparison then sets like against like.
    const QVariantMap asRead = test::storedValues("Talvoren", "Corvane", earlier.keys());

    TTextReplaceDialog d;
    // An empty state, so each value checked below must have come from the store.
    d.fill(EditorSearchState());
    d.show();
    QCOMPARE(items(d.cbReplaceText), QStringList({"pin", "nail, bolt"}));
    QCOMPARE(items(d.cbSearchText), QStringList({"needle"}));
    QCOMPARE(d.cbSearchText->currentText(), QStringLiteral("stored text"));
    QVERIFY(d.cbSearchCaseSensitive->isChecked());
    QVERIFY(d.cbSearchFromCursor->isChecked());
    QVERIFY(!d.cbSearchSelectedOnly->isChecked());
    QVERIFY(d.cbSearchWholeWords->isChecked());
    QCOMPARE(d.rgSearchDirection->itemIndex(), 1);
    // Cancel is enough to write the settings back. Were a key renamed or a value written in
    // another form, the comparison after it would fail.
    d.reject();
    QCOMPARE(test::storedValues("Talvoren", "Corvane", earlier.keys()), asRead);
}

void tst_SearchDialogs::confirmAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes replaces") << "btnReplace" << int(search::ReplaceAction::Replace);
    QTest::newRow("No skips") << "btnSkip" << int(search::ReplaceAction::Skip);
    QTest::newRow("Cancel cancels") << "btnCancel" << int(search::ReplaceAction::Cancel);
    QTest::newRow("Yes to all replaces all") << "btnReplaceAll" << int(search::ReplaceAction::ReplaceAll);
    // No button name stands for closing the window by its frame, which has to count as Cancel and
    // not as Skip, or the run would go on to the next match.
    QTest::newRow("closing the window cancels") << "" << int(search::ReplaceAction::Cancel);
}

void tst_SearchDialogs::confirmAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    TConfirmReplaceDialog d;
    QCOMPARE(d.btnReplace->text(), QStringLiteral("&Yes"));
    QCOMPARE(d.btnSkip->text(), QStringLiteral("&No"));
    QCOMPARE(d.btnCancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(d.btnReplaceAll->text(), QStringLiteral("Yes to &all"));
    QVERIFY(d.btnReplace->isDefault());
    // exec() does not return until the dialog closes, so the click is queued first and carried out
    // by the dialog's own event loop.
    QTimer::singleShot(0, &d, [&d, button] {
        if (button.isEmpty())
            d.close();
        else
            d.findChild<QPushButton *>(button)->click();
    });
    // exec() gives a plain number; answerFor turns it into the answer the search works with,
    // including the number left by closing the window.
    QCOMPARE(int(TConfirmReplaceDialog::answerFor(d.exec())), answer);
}

void tst_SearchDialogs::confirmPlacesItself()
{
    TConfirmReplaceDialog d;
    // The match's line reaches from 700 to 715 in an area 900 high, and the dialog goes above it:
    // its bottom edge is 4 pixels over the line, so the match stays visible.
    d.PlaceNearMatch(QRect(0, 0, 1000, 900), 100, 700, 715, QStringLiteral("dog"));
    QCOMPARE(d.lblConfirmation->text(), QStringLiteral("Replace this occurence of \"dog\"?"));
    QCOMPARE(d.pos(), QPoint(100, 700 - d.frameGeometry().height() - 4));
    // With the line at 200 to 215 the dialog goes below instead, 4 pixels under it: 215 + 4 = 219.
    // The same dialog is placed twice, as in a run that asks about one match after another.
    d.PlaceNearMatch(QRect(0, 0, 1000, 900), 100, 200, 215, QStringLiteral("dog"));
    QCOMPARE(d.pos(), QPoint(100, 219));
}

// A match of markup is shown as the characters it is made of: drawn as a
// label of plain text draws it, not as a bold word.
void tst_SearchDialogs::confirmShowsMarkupAsTyped()
{
    TConfirmReplaceDialog d;
    d.PlaceNearMatch(QRect(0, 0, 1000, 900), 100, 200, 215, QStringLiteral("<b>bold</b>"));
    // text() returns the same string whether the label draws it as markup or not, so this alone
    // proves nothing about the look; the pictures below do.
    QCOMPARE(d.lblConfirmation->text(), QStringLiteral("Replace this occurence of \"<b>bold</b>\"?"));
    QDialog other;
    auto *plain = new QLabel(d.lblConfirmation->text(), &other);
    plain->setTextFormat(Qt::PlainText);
    plain->setWordWrap(true);
    // Size and word wrap must be the same as in the dialog's label, or the lines would break
    // elsewhere and the pictures differ for a reason that has nothing to do with markup.
    plain->setFixedSize(d.lblConfirmation->size());
    const auto drawn = [](QLabel *label) {
        return label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(drawn(d.lblConfirmation), drawn(plain));
}

void tst_SearchDialogs::gotoIgnoresEnterAndEscape()
{
    TfrmGoto d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Go To Line"));
    QCOMPARE(d.seLine->minimum(), 0);
    QCOMPARE(d.seLine->maximum(), 0);
    // A push button in a QDialog is an auto-default button unless told otherwise, and Enter would
    // press it.
    QVERIFY(!d.Button1->isDefault() && !d.Button1->autoDefault());
    QVERIFY(!d.Button2->autoDefault());
    int result = -1;
    // The keys go to the number field and to the dialog itself, since a key the field does not use
    // is passed on to its parent.
    QTimer::singleShot(0, &d, [&d] {
        QTest::keyClick(d.seLine, Qt::Key_Return);
        QTest::keyClick(d.seLine, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Enter);
        // Still open: only the buttons close it.
        if (d.isVisible())
            d.Button2->click();
    });
    result = d.exec();
    QCOMPARE(result, int(QDialog::Rejected));
    // The same dialog is run a second time and closed with the other button: Button1 accepts,
    // Button2 rejects.
    QTimer::singleShot(0, &d, [&d] {
        QTest::keyClick(d.seLine, Qt::Key_Escape);
        d.Button1->click();
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
}

void tst_SearchDialogs::gotoTakesAnyNumberTyped()
{
    TfrmGoto d;
    // With 19 as the maximum, an ordinary spin box would refuse the second 9 as it is typed. This
    // one takes the digits and leaves the limit to typedValue().
    d.seLine->setMaximum(19);
    d.show();
    d.seLine->selectAll();
    QTest::keyClicks(d.seLine, QStringLiteral("999"));
    QCOMPARE(d.seLine->cleanText(), QStringLiteral("999")); // not refused key by key
    QCOMPARE(d.seLine->typedValue(), 19);
    d.seLine->selectAll();
    QTest::keyClicks(d.seLine, QStringLiteral("12"));
    QCOMPARE(d.seLine->typedValue(), 12);
    d.seLine->selectAll();
    // Twenty nines do not fit into 64 bits, so turning them into a number fails. The result still
    // has to be the maximum and not the 0 that a failed conversion gives.
    QTest::keyClicks(d.seLine, QStringLiteral("99999999999999999999"));
    QCOMPARE(d.seLine->typedValue(), 19);
    d.seLine->selectAll();
    // An empty field counts as 0, unlike a number that is too large.
    QTest::keyClick(d.seLine, Qt::Key_Delete);
    QCOMPARE(d.seLine->typedValue(), 0);
    d.reject();
}

void tst_SearchDialogs::gotoLabelHasRoom()
{
    TfrmGoto d;
    d.show();
    // The label gets its final width when the window is laid out on screen, so measuring before
    // that could pass or fail by chance.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The size hint follows the font in use, so this finds a label that is cut off on a system
    // with wider letters; the message gives both widths.
    QVERIFY2(
        d.lineLabel->width() >= d.lineLabel->sizeHint().width(),
        qPrintable(QStringLiteral("%1 < %2").arg(d.lineLabel->width()).arg(d.lineLabel->sizeHint().width())));
    QVERIFY(d.width() >= 185 && d.height() >= 84);
    d.reject();
}

QTEST_MAIN(tst_SearchDialogs)
#include "tst_SearchDialogs.moc"
