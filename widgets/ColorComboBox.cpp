// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ColorComboBox.h"

#include <QPainter>
#include <QPixmap>

namespace corvane {

// Each entry keeps its colour as item data beside the icon and the name, so color() reads the
// current entry's data back and gives an invalid QColor when nothing is selected.
ColorComboBox::ColorComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
}

void ColorComboBox::addColor(const QString &name, const QColor &color)
{
    QPixmap swatch(iconSize());
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.setBrush(color);
    // The outline reaches one pixel past the rectangle: a 16x16 icon gets columns 0 to 15 and rows
    // 1 to 14, leaving a clear row above and below.
    painter.drawRect(swatch.rect().adjusted(0, 1, -1, -2));
    painter.end();
    addItem(QIcon(swatch), name, color);
}

QColor ColorComboBox::color() const
{
    return currentData().value<QColor>();
}

bool ColorComboBox::setColorName(const QString &name)
{
    const int index = findText(name, Qt::MatchFixedString);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

} // namespace corvane
