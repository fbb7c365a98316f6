// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/FolderSearch.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <vector>

namespace corvane {

// Find In Files' results with their matching lines: each file's row, and
// under it a row per line that holds matches (its number, its text with the
// first match marked, and how many matches it holds), and a last row that
// counts the lines not kept, if any. A flat list with the
// lines set in, so that a hundred thousand rows lay out as fast as a few.
class FoundLinesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        PathRole = Qt::UserRole, // the file's own path (both kinds of row)
        IsLineRole,              // bool
        MarkRole,                // QPoint(first, end) of the mark in the display text, line rows
        StartRole,               // QPoint(column, line) of the match, line rows
        EndRole,
    };

    struct File
    {
        QString shown; // the path as shown
        QString path;  // the path itself
        FileMatches matches;
    };

    explicit FoundLinesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void append(std::vector<File> files);
    void clear();
    int fileCount() const { return int(m_files.size()); }

private:
    // A row's line: an index into its file's lines, or one of these.
    static constexpr int FileRow = -1;
    static constexpr int MoreLines = -2; // "... and n more lines", when some were not kept
    struct Row
    {
        int file;
        int line;
    };
    std::vector<File> m_files;
    std::vector<Row> m_rows;
};

// Paints a line row with its match marked.
class FoundLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace corvane
