// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/dlgConfirmReplace.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace corvane {

// Builds a fixed-size question with four buttons and turns the way it was closed into a
// ReplaceAction. Each button ends the dialog through done with its own result code, which
// answerFor then translates. PlaceNearMatch writes the plain search's question as well as moving
// the dialog, so a text given to setQuestion lasts only if it is set afterwards.
TConfirmReplaceDialog::TConfirmReplaceDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ConfirmReplaceDialog"));
    setWindowTitle(tr("Confirm replace"));
    setFixedSize(328, 98);

    m_questionIcon = new QLabel(this);
    m_questionIcon->setObjectName(QStringLiteral("Image1"));
    m_questionIcon->setGeometry(16, 16, 32, 32);
    m_questionIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));

    lblConfirmation = new QLabel(this);
    lblConfirmation->setObjectName(QStringLiteral("lblConfirmation"));
    lblConfirmation->setGeometry(60, 12, 261, 44);
    lblConfirmation->setWordWrap(true);
    // The texts are the document's, markup included.
    lblConfirmation->setTextFormat(Qt::PlainText);

    // The result is captured by value, as the click comes long after this helper has returned.
    // Auto-default is off so that a focused button does not become the one Enter presses; that
    // stays with Yes.
    auto addButton = [this](const char *name, const QString &caption, int x, int result) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, 64, 75, 25);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        return button;
    };
    // Buttons are 75 wide and start 80 apart, so the last ends at 323 of the 328 pixels.
    btnReplace = addButton("btnReplace", tr("&Yes"), 8, ResultYes);
    btnReplace->setDefault(true);
    btnSkip = addButton("btnSkip", tr("&No"), 88, ResultNo);
    btnCancel = addButton("btnCancel", tr("Cancel"), 168, ResultCancel);
    btnReplaceAll = addButton("btnReplaceAll", tr("Yes to &all"), 248, ResultYesToAll);
}

void TConfirmReplaceDialog::PlaceNearMatch(const QRect &reference, int x, int y1, int y2,
                                           const QString &searchText)
{
    lblConfirmation->setText(search::confirmationText(searchText));
    // The size includes the window frame where there is one, so that the title bar does not cover
    // the match.
    const QSize outer = frameGeometry().size();
    move(search::placeNearMatch(reference, x, y1, y2, outer));
}

void TConfirmReplaceDialog::setQuestion(const QString &text)
{
    lblConfirmation->setText(text);
}

search::ReplaceAction TConfirmReplaceDialog::answerFor(int result)
{
    // Closing by Escape gives QDialog's own 0 and the Cancel button gives 2; both reach the
    // default branch and end the run.
    switch (result) {
    case ResultYes:
        return search::ReplaceAction::Replace;
    case ResultNo:
        return search::ReplaceAction::Skip;
    case ResultYesToAll:
        return search::ReplaceAction::ReplaceAll;
    default: // Cancel, Escape, the title bar's close box
        return search::ReplaceAction::Cancel;
    }
}

} // namespace corvane
