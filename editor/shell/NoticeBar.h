// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace corvane {

// A line above the editor that tells something without a message box (that
// recovery copies cannot be kept, files named at start that could not be
// opened). Like the bar about changes on disk it never takes the keyboard
// focus: typing goes on into the editor while it is shown.
class NoticeBar : public QFrame
{
    Q_OBJECT

public:
    // Its controls are named name, nameText and btnNameClose.
    NoticeBar(const QString &name, QWidget *parent);

    void tell(const QString &message);
    QString text() const;

private:
    QLabel *m_text;
    QToolButton *m_close;
};

} // namespace corvane
