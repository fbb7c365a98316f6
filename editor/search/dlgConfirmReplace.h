// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/search/EditorSearch.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace corvane {

// "Confirm replace": asks about one match, placed beside it.
class TConfirmReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    // The dialog's results, one per button.
    enum Result { ResultCancel = 2, ResultYes = 6, ResultNo = 7, ResultYesToAll = 10 };

    explicit TConfirmReplaceDialog(QWidget *parent = nullptr);

    // Sets the question for searchText and moves the dialog beside the match.
    void PlaceNearMatch(const QRect &reference, int x, int y1, int y2, const QString &searchText);
    // Another question than the plain search's, such as a pattern's match
    // and its replacement.
    void setQuestion(const QString &text);

    static search::ReplaceAction answerFor(int result);

    QLabel *lblConfirmation = nullptr;
    QLabel *m_questionIcon = nullptr;
    QPushButton *btnReplace = nullptr;
    QPushButton *btnSkip = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnReplaceAll = nullptr;
};

} // namespace corvane
