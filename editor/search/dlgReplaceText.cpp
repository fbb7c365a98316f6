// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/dlgReplaceText.h"

#include "common/RegexPattern.h"
#include "editor/base/Settings.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/FormSettingsStore.h"

#include <QCheckBox>
#include <QLabel>

namespace corvane {

namespace {
// Extends the search dialog with a replacement field and a settings group of its own. The caller
// goes through fill(), exec() and readInto(); while the dialog is up, showEvent restores the
// stored controls over the filled ones, and done() checks the input, updates the histories and
// saves. The overrides of fill, readInto and updateLists let the base class handle the shared
// controls first and then add cbReplaceText.
const QPoint ReplacePosition(448, 182);

// Nothing stored leaves a control as ShowEditorSearchDialog filled it.
const FormSettings ReplaceSettings(QLatin1String(settings::Replace), {
                                                                         {"cbReplaceText.Items"},
                                                                         {"cbSearchCaseSensitive.Checked"},
                                                                         {"cbSearchFromCursor.Checked"},
                                                                         {"cbSearchRegex.Checked"},
                                                                         {"cbSearchSelectedOnly.Checked"},
                                                                         {"cbSearchText.Items"},
                                                                         {"cbSearchText.Text"},
                                                                         {"cbSearchWholeWords.Checked"},
                                                                         {"rgSearchDirection.ItemIndex"},
                                                                     });
} // namespace

TTextReplaceDialog::TTextReplaceDialog(QWidget *parent)
    : TTextSearchDialog(parent, true)
{
    setObjectName(QStringLiteral("TextReplaceDialog"));
    setWindowTitle(tr("Replace text"));
    auto *label = new QLabel(tr("&Replace with:"), this);
    label->setGeometry(8, 42, 84, 16);
    cbReplaceText = new HistoryComboBox(this);
    cbReplaceText->setObjectName(QStringLiteral("cbReplaceText"));
    cbReplaceText->setGeometry(96, 38, 228, 22);
    label->setBuddy(cbReplaceText);
    // The field is created after the base class's controls and would otherwise come last in the
    // tab order, not right after the search text.
    setTabOrder(cbSearchText, cbReplaceText);
    move(ReplacePosition);
}

void TTextReplaceDialog::fill(const EditorSearchState &state)
{
    TTextSearchDialog::fill(state);
    cbReplaceText->setEditText(state.LastReplace);
    cbReplaceText->setItems(search::splitHistory(state.ReplaceHistory));
}

void TTextReplaceDialog::readInto(EditorSearchState &state) const
{
    TTextSearchDialog::readInto(state);
    state.LastReplace = cbReplaceText->currentText();
    state.ReplaceHistory = search::joinHistory(cbReplaceText->items());
}

// Called from done() only for accepted input, so a cancelled dialog adds nothing to the drop-down
// histories.
void TTextReplaceDialog::updateLists()
{
    TTextSearchDialog::updateLists();
    pushTyped(cbReplaceText);
}

void TTextReplaceDialog::showEvent(QShowEvent *event)
{
    // The stored values win over what the caller filled in.
    if (!m_restored) {
        // Set before the restore, so that it is tried once per dialog: a later show event must not
        // overwrite what the user has typed since.
        m_restored = true;
        runGuarded(this, [this] { FormStorage1Restore(); });
    }
    TTextSearchDialog::showEvent(event);
}

// Builds the pattern and the replacement just to have them checked, then discards both. The
// replacement needs the pattern because it may refer to its groups. Plain text passes unchecked.
void TTextReplaceDialog::checkPattern() const
{
    if (cbSearchRegex->isChecked()) {
        const RegexPattern pattern(cbSearchText->currentText());
        RegexReplacement(cbReplaceText->currentText(), pattern);
    }
}

void TTextReplaceDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        // Returning without reaching QDialog::done keeps the dialog open with its input, and
        // nothing is stored.
        if (!acceptable())
            return;
        // Has to come before the save, so that the stored lists already contain the text just
        // typed.
        updateLists();
    }
    // Reached on Cancel as well, so the controls are stored as they stand whichever way the dialog
    // closes.
    runGuarded(this, [this] { FormStorage1Save(); });
    QDialog::done(result);
}

void TTextReplaceDialog::FormStorage1Restore()
{
    FormSettingsStore(this, ReplaceSettings).restore(*settings::open());
}

void TTextReplaceDialog::FormStorage1Save()
{
    FormSettingsStore(this, ReplaceSettings).save(*settings::open());
}

} // namespace corvane
