// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/files/SortListView.h"

#include <QHeaderView>

namespace corvane {

namespace {

// Compares the shown texts, so sizes sort as text ("100" before "20").
// Letter case is ignored, and only breaks ties.
class TextRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QString a = text(column), b = other.text(column);
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    }
};

} // namespace

TSortListView::TSortListView(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(4);
    setHeaderLabels({tr("Name"), tr("Size"), tr("Type"), tr("Date")});
    setColumnWidth(Name, 150);
    setColumnWidth(Size, 50);
    setColumnWidth(Type, 150);
    setColumnWidth(Date, 50);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true); // thousands of rows are laid out without measuring each
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAlternatingRowColors(false);
    setIconSize(QSize(16, 16));
    // A style sheet for the grid lines takes the item's painting over, the
    // selected state's colours included: name them, or the text is drawn in
    // the selection's own colour.
    setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid palette(midlight);"
                                 " border-bottom: 1px solid palette(midlight); }"
                                 " QTreeView::item:selected { background: palette(highlight);"
                                 " color: palette(highlighted-text); }"));
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &TSortListView::headingClicked);
}

void TSortListView::beginFill()
{
    qDeleteAll(m_pending);
    m_pending.clear();
    clear();
    m_longestSize.clear();
}

void TSortListView::addRow(const QString &path, const QStringList &texts, const QIcon &icon)
{
    // Sizes are digits: the one with most of them is the widest.
    if (texts.value(Size).size() > m_longestSize.size())
        m_longestSize = texts.value(Size);
    auto *row = new TextRow(texts);
    row->setData(Name, PathRole, path);
    row->setToolTip(Name, texts.value(Name));
    if (!icon.isNull())
        row->setIcon(Name, icon);
    m_pending.append(row);
}

bool TSortListView::flushRows()
{
    if (m_pending.isEmpty())
        return false;
    addTopLevelItems(m_pending);
    m_pending.clear();
    return true;
}

void TSortListView::endFill()
{
    flushRows();
    applySort();
    // The size column opens wider when a size would not fit, never narrower.
    const int needed = fontMetrics().horizontalAdvance(m_longestSize + QStringLiteral("00"));
    if (needed > columnWidth(Size))
        setColumnWidth(Size, needed);
}

QString TSortListView::selectedPath() const
{
    const QList<QTreeWidgetItem *> rows = selectedItems();
    return rows.isEmpty() ? QString() : rows.first()->data(Name, PathRole).toString();
}

QStringList TSortListView::columnTexts(int column) const
{
    QStringList texts;
    for (int i = 0; i < topLevelItemCount(); ++i)
        texts.append(topLevelItem(i)->text(column));
    return texts;
}

void TSortListView::headingClicked(int column)
{
    if (column == m_sortColumn)
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        m_sortColumn = column, m_sortOrder = Qt::AscendingOrder;
    applySort();
}

void TSortListView::applySort()
{
    if (m_sortColumn < 0)
        return;
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(m_sortColumn, m_sortOrder);
    sortItems(m_sortColumn, m_sortOrder);
}

} // namespace corvane
