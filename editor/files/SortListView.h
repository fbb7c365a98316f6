// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QTreeWidget>

namespace corvane {

// The detail list of the two file lists: Name, Size, Type and Date. A click
// on a heading sorts by that column's text, a second click reverses it; an
// arrow shows the direction. Rows come in through a fill that adds them in
// batches and sorts once at its end, so a folder of thousands of files costs
// one sort, not one per row.
class TSortListView : public QTreeWidget
{
    Q_OBJECT

public:
    enum Column { Name, Size, Type, Date };
    static constexpr int PathRole = Qt::UserRole; // the file's full path

    explicit TSortListView(QWidget *parent = nullptr);

    void beginFill();
    // Held back until the batch is full or the fill ends.
    void addRow(const QString &path, const QStringList &texts, const QIcon &icon = {});
    // Puts the rows held back into the list; true when some were.
    bool flushRows();
    void endFill();
    qsizetype pendingRows() const { return m_pending.size(); }

    // The full path of the selected row; empty when none is selected.
    QString selectedPath() const;
    QStringList columnTexts(int column) const;

    int sortColumn() const { return m_sortColumn; }

private:
    void headingClicked(int column);
    void applySort();

    QList<QTreeWidgetItem *> m_pending;
    int m_sortColumn = -1; // none until a heading is clicked: the scan's order
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString m_longestSize; // of the rows filled in, for the Size column
};

} // namespace corvane
