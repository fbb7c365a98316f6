// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/browser/ScrollingLabel.h"

#include <QPainter>
#include <QTimerEvent>

namespace corvane {

TScrollingLabel::TScrollingLabel(QWidget *parent)
    : QWidget(parent)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    setFont(font);
    // Without this a plain child widget would not paint the black Window colour set below.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, QColor(0, 255, 0)); // lime
    setPalette(colours);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TScrollingLabel::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    m_offset = 0;
    update();
}

QSize TScrollingLabel::sizeHint() const
{
    return {200, fontMetrics().height() + 4};
}

void TScrollingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Offset 0 puts the text just beyond the right edge; a growing offset moves it left.
    const int x = width() - m_offset;
    painter.drawText(QRect(x, 0, fontMetrics().horizontalAdvance(m_text) + 4, height()),
                     Qt::AlignVCenter | Qt::AlignLeft, m_text);
}

void TScrollingLabel::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QWidget::timerEvent(event);
    // One round is the widget's width plus the text's. With 200 and 100 the span is 300: at offset
    // 298 the text starts at -98, and the next step wraps to 0, back at the right edge. The test
    // for 0 avoids a modulo by zero.
    const int span = width() + fontMetrics().horizontalAdvance(m_text);
    m_offset = span > 0 ? (m_offset + 2) % span : 0;
    update();
}

// Moves only while it can be seen.
void TScrollingLabel::showEvent(QShowEvent *)
{
    // 25 steps a second of 2 pixels each, so 50 pixels a second.
    m_timer.start(40, this);
}

void TScrollingLabel::hideEvent(QHideEvent *)
{
    m_timer.stop();
}

} // namespace corvane
