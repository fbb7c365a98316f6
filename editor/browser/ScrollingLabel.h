// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace corvane {

// One line of text moving sideways across the widget, right to left, and
// coming round again.
class TScrollingLabel : public QWidget
{
    Q_OBJECT

public:
    explicit TScrollingLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString m_text;
    int m_offset = 0;
    QBasicTimer m_timer;
};

} // namespace corvane
