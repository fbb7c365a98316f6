// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/aids/FlowLayout.h"

#include <QWidget>

namespace corvane {

// Places items in rows from left to right. One walk, arrange, serves both heightForWidth, which
// only measures, and setGeometry, which also moves the items, so the measured height matches the
// placed rows. The layout owns its items until takeAt gives them up.
FlowLayout::FlowLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // Null past the end, which is how callers stepping through a layout find where to stop.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // The largest width and the largest height of the items, enough for any one of them alone in a
    // row.
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing() < 0 ? 0 : spacing();
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // The first item of a row stays there even if it is too wide. right() is one less than the
        // edge, hence the 1: in a width of 100 without gaps, 60 and 40 share a row, while 60 and
        // 41 do not.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap;
        rowHeight = qMax(rowHeight, size.height());
    }
    const QMargins m = contentsMargins();
    // Taking off rect.y() turns the last row's bottom edge into a height.
    return y + rowHeight - rect.y() + m.bottom();
}

} // namespace corvane
