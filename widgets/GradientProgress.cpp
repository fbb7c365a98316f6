// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/GradientProgress.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace corvane {

// Paints a bar and its percentage from a position and a maximum. The setters for these go through
// refresh(), which compares the width and percent they would give with those last painted and asks
// for a repaint only on a difference. paintEvent() records the painted pair, while resizing voids
// the recorded width.
GradientProgress::GradientProgress(QWidget *parent)
    : QWidget(parent)
{
    // paintEvent() fills the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientProgress::setMaximum(qint64 maximum)
{
    m_maximum = maximum;
    refresh();
}

void GradientProgress::setPosition(qint64 position)
{
    m_position = position;
    refresh();
}

int GradientProgress::percent() const
{
    if (m_maximum <= 0)
        return 0;
    const qint64 p = std::clamp<qint64>(m_position, 0, m_maximum);
    // Rounds down, so 100 appears only at the maximum: 2 of 3 gives 200 / 3 = 66.
    return static_cast<int>(p * 100 / m_maximum);
}

int GradientProgress::filledWidth() const
{
    if (m_maximum <= 0)
        return 0;
    const qint64 p = std::clamp<qint64>(m_position, 0, m_maximum);
    return static_cast<int>(p * width() / m_maximum);
}

void GradientProgress::refresh()
{
    // At 200 pixels and a maximum of 1000, positions 0 to 4 all give width 0 and 0%; position 5
    // gives width 1 and repaints.
    if (filledWidth() != m_shownWidth || percent() != m_shownPercent)
        update();
}

void GradientProgress::setGradient(const QColor &start, const QColor &end)
{
    m_start = start;
    m_end = end;
    // Colours are not part of what refresh() compares, so the repaint is asked for directly.
    update();
}

void GradientProgress::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

void GradientProgress::setTextColor(const QColor &color)
{
    m_text = color;
    update();
}

QSize GradientProgress::sizeHint() const
{
    return {200, fontMetrics().height() + 6};
}

void GradientProgress::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No real width equals -1, so the next refresh() is certain to repaint.
    m_shownWidth = -1;
}

void GradientProgress::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    m_shownWidth = filledWidth();
    m_shownPercent = percent();
    if (m_shownWidth > 0) {
        // The gradient spans the whole bar, so the colour at a point does not
        // move as the bar fills.
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setColorAt(0, m_start);
        gradient.setColorAt(1, m_end);
        painter.fillRect(QRect(0, 0, m_shownWidth, height()), gradient);
    }
    painter.setPen(m_text);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("%1%").arg(m_shownPercent));
}

} // namespace corvane
