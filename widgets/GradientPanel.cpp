// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/GradientPanel.h"

#include <QPainter>

#include <algorithm>

namespace corvane {

GradientPanel::GradientPanel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientPanel::setColors(const QColor &left, const QColor &right)
{
    m_left = left;
    m_right = right;
    update();
}

void GradientPanel::setBands(int bands)
{
    m_bands = std::max(2, bands);
    update();
}

QColor GradientPanel::bandColor(int index) const
{
    const auto mix = [this, index](int a, int b) { return a + (b - a) * index / (m_bands - 1); };
    return QColor(mix(m_left.red(), m_right.red()), mix(m_left.green(), m_right.green()),
                  mix(m_left.blue(), m_right.blue()));
}

void GradientPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    // Band edges are rounded from exact fractions so the bands cover the width
    // with no gap whatever it is.
    for (int i = 0; i < m_bands; ++i) {
        const int x0 = static_cast<int>(qint64(i) * w / m_bands);
        const int x1 = static_cast<int>(qint64(i + 1) * w / m_bands);
        if (x1 > x0)
            painter.fillRect(QRect(x0, 0, x1 - x0, height()), bandColor(i));
    }
}

} // namespace corvane
