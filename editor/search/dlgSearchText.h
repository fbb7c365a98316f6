// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/search/EditorSearch.h"
#include "widgets/HistoryComboBox.h"

#include <QDialog>
#include <QGroupBox>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace corvane {

// A group of radio buttons read and set by the index of the checked one.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)

public:
    RadioGroup(const QString &title, const QStringList &items, QWidget *parent);
    int itemIndex() const;
    void setItemIndex(int index);

private:
    QList<QRadioButton *> m_buttons;
};

// "Search Text": the search text with its history, the options and the direction.
class TTextSearchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TTextSearchDialog(QWidget *parent = nullptr);

    // From the search state into the controls, and back after OK.
    virtual void fill(const EditorSearchState &state);
    virtual void readInto(EditorSearchState &state) const;

    HistoryComboBox *cbSearchText = nullptr;
    QCheckBox *cbSearchCaseSensitive = nullptr;
    QCheckBox *cbSearchWholeWords = nullptr;
    QCheckBox *cbSearchFromCursor = nullptr;
    QCheckBox *cbSearchSelectedOnly = nullptr;
    QCheckBox *cbSearchRegex = nullptr;
    RadioGroup *rgSearchDirection = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    // withReplace: leaves a row free under the search text for the replace field.
    TTextSearchDialog(QWidget *parent, bool withReplace);
    // Puts the typed texts at the top of their lists (on OK, before closing).
    virtual void updateLists();
    static void pushTyped(HistoryComboBox *combo);
    // Throws Error for a bad pattern (or replacement) while "Regular
    // expression" is ticked.
    virtual void checkPattern() const;
    // On OK: whether the texts may be used; if not, the fault is shown and
    // the dialog stays open on the search text.
    bool acceptable();

private:
    void build(bool withReplace);
};

} // namespace corvane
