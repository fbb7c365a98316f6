// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace corvane {

// A panel filled left to right with a linear gradient drawn as vertical bands
// of equal width, each channel interpolated linearly. Children sit on top.
class GradientPanel : public QWidget
{
    Q_OBJECT

public:
    explicit GradientPanel(QWidget *parent = nullptr);

    void setColors(const QColor &left, const QColor &right);
    void setBands(int bands); // at least 2
    int bands() const { return m_bands; }

    // The colour of band index (0 to bands() - 1).
    QColor bandColor(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_left = Qt::darkBlue;
    QColor m_right = Qt::white;
    int m_bands = 256;
};

} // namespace corvane
