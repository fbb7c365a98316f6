// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace corvane {

// The line above the editor that tells that recovery copies cannot be kept.
// Like the bar about changes on disk it never takes the keyboard focus: typing
// goes on into the editor while it is shown.
class RecoveryBar : public QFrame
{
    Q_OBJECT

public:
    explicit RecoveryBar(QWidget *parent = nullptr);

    void tell(const QString &message);
    QString text() const;

private:
    QLabel *m_text;
    QToolButton *m_close;
};

} // namespace corvane
