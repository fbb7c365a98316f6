// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wizards/newpage/NewPage.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;

namespace corvane::newpage {

// Title, language and style sheet of the new page.
class NewPageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewPageDialog(QWidget *parent = nullptr);

    void setSettings(const PageSettings &settings);
    PageSettings settings() const;

private:
    QLineEdit *m_txtTitle = nullptr;
    QComboBox *m_cboLanguage = nullptr;
    QLineEdit *m_txtStyleSheet = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace corvane::newpage
