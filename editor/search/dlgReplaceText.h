// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/search/dlgSearchText.h"

namespace corvane {

// "Replace text": the search dialog with a replacement field. It keeps its
// position, texts and options in the "Replace" settings section.
class TTextReplaceDialog : public TTextSearchDialog
{
    Q_OBJECT

public:
    explicit TTextReplaceDialog(QWidget *parent = nullptr);

    void fill(const EditorSearchState &state) override;
    void readInto(EditorSearchState &state) const override;
    void done(int result) override;

    HistoryComboBox *cbReplaceText = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void updateLists() override;
    void checkPattern() const override;

private:
    void FormStorage1Restore();
    void FormStorage1Save();

    bool m_restored = false;
};

} // namespace corvane
