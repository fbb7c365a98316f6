// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/newpage/NewPageDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane::newpage {

// Lets the user edit the title, language and style sheet of a new page. The constructor builds the
// fields and ties the OK button to the title; the caller then fills them with setSettings, runs
// the dialog and reads settings() once it is accepted. The widgets are the only store, so
// settings() returns what they show at that moment, trimmed.
NewPageDialog::NewPageDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("New page"));

    m_txtTitle = new QLineEdit(this);
    m_txtTitle->setObjectName(QStringLiteral("txtTitle"));

    // A language code of the page's text; any other can be typed.
    m_cboLanguage = new QComboBox(this);
    m_cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    m_cboLanguage->setEditable(true);
    // A typed code is used for this page but not added to the list when Enter is pressed.
    m_cboLanguage->setInsertPolicy(QComboBox::NoInsert);
    // Codes written into the page as they are, not names to translate.
    m_cboLanguage->addItems({QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                             QStringLiteral("es"), QStringLiteral("it"),
                             QStringLiteral("nl")}); // check-tr: keep

    m_txtStyleSheet = new QLineEdit(this);
    m_txtStyleSheet->setObjectName(QStringLiteral("txtStyleSheet"));
    m_txtStyleSheet->setPlaceholderText(tr("none"));

    auto *form = new QFormLayout;
    // The form layout makes each field the buddy of its label, which is what lets the access keys
    // work.
    form->addRow(tr("&Title:"), m_txtTitle);
    form->addRow(tr("&Language:"), m_cboLanguage);
    form->addRow(tr("&Style sheet:"), m_txtStyleSheet);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttons"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A page needs a title.
    connect(m_txtTitle, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Trimmed as in settings(), so a title of spaces alone disables OK.
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
    });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_buttons);
    m_txtTitle->setFocus();
}

void NewPageDialog::setSettings(const PageSettings &settings)
{
    m_txtTitle->setText(settings.title);
    // With the suggested title selected, typing replaces it.
    m_txtTitle->selectAll();
    // The box is editable, so a code missing from the list is shown as well.
    m_cboLanguage->setCurrentText(settings.language);
    m_txtStyleSheet->setText(settings.styleSheet);
}

PageSettings NewPageDialog::settings() const
{
    // The values must follow the field order of PageSettings; all three are strings, so a swap
    // would still compile.
    return {m_txtTitle->text().trimmed(), m_cboLanguage->currentText().trimmed(),
            m_txtStyleSheet->text().trimmed()};
}

} // namespace corvane::newpage
