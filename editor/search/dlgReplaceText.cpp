#include "editor/search/dlgReplaceText.h"

#include "widgets/ErrorDisplay.h"
#include "editor/base/FormSettingsStore.h"
#include "editor/base/Settings.h"

#include <QCheckBox>
#include <QLabel>

namespace corvane {

namespace {
const QPoint ReplacePosition(448, 182);

// Kept by the settings store itself; the lists and the direction follow
// their own rules below.
const QStringList StoredProperties = {
    QStringLiteral("cbSearchCaseSensitive.Checked"), QStringLiteral("cbSearchFromCursor.Checked"),
    QStringLiteral("cbSearchSelectedOnly.Checked"),  QStringLiteral("cbSearchText.Text"),
    QStringLiteral("cbSearchWholeWords.Checked"),
};
constexpr char ReplaceItemsKey[] = "cbReplaceText.Items";
constexpr char SearchItemsKey[] = "cbSearchText.Items";
constexpr char DirectionKey[] = "rgSearchDirection.ItemIndex";
} // namespace

TTextReplaceDialog::TTextReplaceDialog(QWidget *parent)
    : TTextSearchDialog(parent, true)
{
    setObjectName(QStringLiteral("TextReplaceDialog"));
    setWindowTitle(QStringLiteral("Replace text"));
    auto *label = new QLabel(QStringLiteral("&Replace with:"), this);
    label->setGeometry(8, 42, 84, 16);
    cbReplaceText = new HistoryComboBox(this);
    cbReplaceText->setObjectName(QStringLiteral("cbReplaceText"));
    cbReplaceText->setGeometry(96, 38, 228, 22);
    label->setBuddy(cbReplaceText);
    setTabOrder(cbSearchText, cbReplaceText);
    move(ReplacePosition);
}

void TTextReplaceDialog::fill(const EditorSearchState &state)
{
    rgSearchDirection->setItemIndex(state.Backward ? 1 : 0);
    cbSearchCaseSensitive->setChecked(state.CaseSensitivity);
    cbSearchFromCursor->setChecked(state.FromCaret);
    cbSearchSelectedOnly->setChecked(state.SelectedOnly);
    cbSearchText->setEditText(state.LastSearch);
    cbSearchText->setItems(search::splitHistory(state.SearchHistory));
    cbReplaceText->setEditText(state.LastReplace);
    cbReplaceText->setItems(search::splitHistory(state.ReplaceHistory));
    cbSearchWholeWords->setChecked(state.WholeWordsOnly);
}

void TTextReplaceDialog::readInto(EditorSearchState &state) const
{
    TTextSearchDialog::readInto(state);
    state.LastReplace = cbReplaceText->currentText();
    state.ReplaceHistory = search::joinHistory(cbReplaceText->items());
}

void TTextReplaceDialog::updateLists()
{
    TTextSearchDialog::updateLists();
    pushTyped(cbReplaceText);
}

void TTextReplaceDialog::showEvent(QShowEvent *event)
{
    // The stored values win over what the caller filled in.
    if (!m_restored) {
        m_restored = true;
        runGuarded(this, [this] { FormStorage1Restore(); });
    }
    TTextSearchDialog::showEvent(event);
}

void TTextReplaceDialog::done(int result)
{
    if (result == QDialog::Accepted)
        updateLists();
    runGuarded(this, [this] { FormStorage1Save(); });
    QDialog::done(result);
}

void TTextReplaceDialog::FormStorage1Restore()
{
    auto store = settings::open();
    FormSettingsStore(this, QLatin1String(settings::Replace), StoredProperties).restore(*store);
    store->beginGroup(QLatin1String(settings::Replace));
    // A list is replaced only by a stored list that holds something.
    const QStringList searchItems = store->value(QLatin1String(SearchItemsKey)).toStringList();
    if (!searchItems.isEmpty())
        cbSearchText->setItems(searchItems);
    const QStringList replaceItems = store->value(QLatin1String(ReplaceItemsKey)).toStringList();
    if (!replaceItems.isEmpty())
        cbReplaceText->setItems(replaceItems);
    const QVariant direction = store->value(QLatin1String(DirectionKey));
    if (direction.isValid())
        rgSearchDirection->setItemIndex(direction.toInt());
    store->endGroup();
    settings::checkStatus(*store);
}

void TTextReplaceDialog::FormStorage1Save()
{
    auto store = settings::open();
    store->beginGroup(QLatin1String(settings::Replace));
    store->setValue(QLatin1String(SearchItemsKey), cbSearchText->items());
    store->setValue(QLatin1String(ReplaceItemsKey), cbReplaceText->items());
    store->setValue(QLatin1String(DirectionKey), rgSearchDirection->itemIndex());
    store->endGroup();
    FormSettingsStore(this, QLatin1String(settings::Replace), StoredProperties).save(*store);
}

} // namespace corvane
