// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace corvane {

// The line above the editor that tells of the file having been changed or
// removed by another program. It never takes the keyboard focus: typing goes
// on into the editor while it is shown.
class DiskChangeBar : public QFrame
{
    Q_OBJECT

public:
    enum class Change { Changed, Gone };

    explicit DiskChangeBar(QWidget *parent = nullptr);

    // Shows the bar for the file (its name only is shown).
    void tell(Change change, const QString &path, bool documentModified);
    QString text() const;

signals:
    void reloadClicked();
    void keepClicked();

private:
    QLabel *m_text;
    QPushButton *m_reload;
    QPushButton *m_keep;
};

} // namespace corvane
