// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;

namespace corvane::plaintag {

// Plaintag's About window: the product, its version and its rights holder.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *parent = nullptr);

public slots:
    void OKButtonClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *OKButton = nullptr;
};

} // namespace corvane::plaintag
