// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/dlgSearchText.h"

#include "common/RegexPattern.h"
#include "widgets/ErrorDisplay.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace corvane {

namespace {
// Builds the search dialog at fixed pixel positions and moves its values between the controls and
// an EditorSearchState. Both constructors go through build(), which can leave a row free for a
// derived dialog's replacement field. The controls are set by fill() and read back by readInto().
// OK passes through done(), which checks the pattern, then updates the history, and only then lets
// the dialog close, so readInto() after OK sees the updated list.
constexpr int ClientWidth = 332;
constexpr int SearchClientHeight = 180;
constexpr int ReplaceRow = 30; // the replace field's row pushes the rest down
const QPoint SearchPosition(442, 424);
} // namespace

RadioGroup::RadioGroup(const QString &title, const QStringList &items, QWidget *parent)
    : QGroupBox(title, parent)
{
    // The first button starts at 20 to clear the group's title. Two items thus sit at 20 and 40
    // and end at 60, within the direction group's height of 65.
    int y = 20;
    for (const QString &item : items) {
        auto *button = new QRadioButton(item, this);
        button->setGeometry(8, y, 130, 20);
        m_buttons.append(button);
        y += 20;
    }
}

// The index is the position in m_buttons, in the order the items were passed; -1 means that no
// button is checked.
int RadioGroup::itemIndex() const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked())
            return i;
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    // An index outside the list is ignored and leaves the choice as it was. Checking one button
    // clears the others, since radio buttons with the same parent exclude each other by default.
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->setChecked(true);
}

// Object name, title and position are set here and not in build(), so a dialog derived through the
// protected constructor has to set its own.
TTextSearchDialog::TTextSearchDialog(QWidget *parent)
    : TTextSearchDialog(parent, false)
{
    setObjectName(QStringLiteral("TextSearchDialog"));
    setWindowTitle(tr("Search Text"));
    move(SearchPosition);
}

TTextSearchDialog::TTextSearchDialog(QWidget *parent, bool withReplace)
    : QDialog(parent)
{
    build(withReplace);
}

void TTextSearchDialog::build(bool withReplace)
{
    // With the replace row the window is 180 + 30 = 210 high, and everything below the search text
    // moves down by 30, such as OK from 148 to 178.
    const int shift = withReplace ? ReplaceRow : 0;
    setFixedSize(ClientWidth, SearchClientHeight + shift);

    auto *label = new QLabel(tr("&Search for:"), this);
    label->setGeometry(8, 12, 84, 16);
    cbSearchText = new HistoryComboBox(this);
    cbSearchText->setObjectName(QStringLiteral("cbSearchText"));
    cbSearchText->setGeometry(96, 8, 228, 22);
    label->setBuddy(cbSearchText);

    auto *gbSearchOptions = new QGroupBox(tr("Options"), this);
    gbSearchOptions->setObjectName(QStringLiteral("gbSearchOptions"));
    gbSearchOptions->setGeometry(8, 40 + shift, 154, 100);
    auto addCheck = [gbSearchOptions](const char *name, const QString &caption, int y) {
        auto *check = new QCheckBox(caption, gbSearchOptions);
        check->setObjectName(QLatin1String(name));
        check->setGeometry(8, y, 140, 18);
        return check;
    };
    cbSearchCaseSensitive = addCheck("cbSearchCaseSensitive", tr("C&ase sensitivity"), 18);
    cbSearchWholeWords = addCheck("cbSearchWholeWords", tr("&Whole words only"), 38);
    cbSearchFromCursor = addCheck("cbSearchFromCursor", tr("Search from &caret"), 58);
    cbSearchSelectedOnly = addCheck("cbSearchSelectedOnly", tr("&Selected text only"), 78);

    rgSearchDirection = new RadioGroup(tr("Direction"), {tr("&Forward"), tr("&Backward")}, this);
    rgSearchDirection->setObjectName(QStringLiteral("rgSearchDirection"));
    rgSearchDirection->setGeometry(170, 40 + shift, 154, 65);
    rgSearchDirection->setItemIndex(0);

    cbSearchRegex = new QCheckBox(tr("Regular e&xpression"), this);
    cbSearchRegex->setObjectName(QStringLiteral("cbSearchRegex"));
    cbSearchRegex->setGeometry(178, 114 + shift, 146, 18);
    cbSearchRegex->setToolTip(withReplace
                                  ? tr("The search text is a regular expression (PCRE2). In the replacement, "
                                       "$1 to $99 and ${name} insert a group, $0 the whole match, $$ a "
                                       "dollar sign; \\n, \\r\\n and \\t a line break or a tab.")
                                  : tr("The search text is a regular expression (PCRE2)."));
    // By order of creation the direction group would come between these two; this makes Tab go
    // from the last option straight to the regular expression box.
    setTabOrder(cbSearchSelectedOnly, cbSearchRegex);

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setGeometry(168, 148 + shift, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Without auto-default, Enter still presses OK while Cancel has the focus.
    btnCancel->setAutoDefault(false);
    btnCancel->setGeometry(249, 148 + shift, 75, 25);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TTextSearchDialog::fill(const EditorSearchState &state)
{
    // The indexes follow the order in which build() lists the directions: 0 forward, 1 backward.
    rgSearchDirection->setItemIndex(state.Backward ? 1 : 0);
    cbSearchCaseSensitive->setChecked(state.CaseSensitivity);
    cbSearchFromCursor->setChecked(state.FromCaret);
    cbSearchSelectedOnly->setChecked(state.SelectedOnly);
    cbSearchText->setEditText(state.LastSearch);
    cbSearchText->setItems(search::splitHistory(state.SearchHistory));
    cbSearchWholeWords->setChecked(state.WholeWordsOnly);
    cbSearchRegex->setChecked(state.RegularExpression);
}

void TTextSearchDialog::readInto(EditorSearchState &state) const
{
    // Only index 1 means backward, so a group without a checked button (-1) reads as forward.
    state.Backward = rgSearchDirection->itemIndex() == 1;
    state.CaseSensitivity = cbSearchCaseSensitive->isChecked();
    state.FromCaret = cbSearchFromCursor->isChecked();
    state.SelectedOnly = cbSearchSelectedOnly->isChecked();
    state.WholeWordsOnly = cbSearchWholeWords->isChecked();
    state.RegularExpression = cbSearchRegex->isChecked();
    state.LastSearch = cbSearchText->currentText();
    state.SearchHistory = search::joinHistory(cbSearchText->items());
}

void TTextSearchDialog::pushTyped(HistoryComboBox *combo)
{
    const QString typed = combo->currentText();
    // Empty text is no history entry; the list stays as it is.
    if (typed.isEmpty())
        return;
    combo->setItems(search::pushHistory(combo->items(), typed));
    // The text was read before the list was replaced and is put back after it, so the field keeps
    // it whatever the new list does to the edit text.
    combo->setEditText(typed);
}

void TTextSearchDialog::updateLists()
{
    pushTyped(cbSearchText);
}

void TTextSearchDialog::showEvent(QShowEvent *event)
{
    // The dialog opens in the search text, selected, so typing replaces it.
    cbSearchText->setFocus();
    cbSearchText->lineEdit()->selectAll();
    QDialog::showEvent(event);
}

void TTextSearchDialog::checkPattern() const
{
    // The pattern object is built only for the check and dropped at once; a bad pattern shows as
    // an exception from its constructor. Plain search text is not checked.
    if (cbSearchRegex->isChecked())
        RegexPattern(cbSearchText->currentText());
}

bool TTextSearchDialog::acceptable()
{
    // checkPattern() is virtual, so a derived dialog's own checks run under the same guard.
    if (runGuarded(this, [this] { checkPattern(); }))
        return true;
    cbSearchText->setFocus();
    return false;
}

void TTextSearchDialog::done(int result)
{
    // Both accept() and reject() end up here. Returning without QDialog::done() keeps the dialog
    // open, and checking before updateLists() keeps a refused pattern out of the history. Cancel
    // skips both steps.
    if (result == QDialog::Accepted) {
        if (!acceptable())
            return;
        updateLists();
    }
    QDialog::done(result);
}

} // namespace corvane
