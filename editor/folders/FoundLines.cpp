// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/folders/FoundLines.h"

#include "common/Windows1252.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPoint>

namespace corvane {

namespace {

// Turns the matches of a folder search into rows of a flat list and paints them. Appended files
// are kept whole, and a second list of small rows holds indices into them, so the two must grow
// and be emptied together. Text is made on demand: a request for a line row's text or mark decodes
// its bytes, drops the indentation and works out where the match lies in the characters shown. The
// delegate fetches both through the model's roles and draws the match on a tint.
QString decoded(QByteArrayView bytes, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
}

struct LineText
{
    QString text;
    int markStart = 0;
    int markEnd = 0;
};

// "12: the line's text (3)", the line's indentation left out, its tabs shown
// as spaces; the mark counted in the characters shown.
LineText lineText(const LineMatch &line, bool utf8)
{
    const QByteArrayView bytes(line.text);
    qsizetype indent = 0;
    // Stops at the match even if blanks go on, so a match inside the indentation stays visible and
    // the slice below can't get a negative length.
    while (indent < line.markStart && (bytes[indent] == ' ' || bytes[indent] == '\t'))
        ++indent;
    // Cut at the match's edges before decoding, since a UTF-8 character may take several bytes and
    // byte offsets would misplace the mark. For two tabs and "int x" with x at bytes 6 to 7,
    // indent is 2 and before is "int "; behind the prefix "12: " the mark runs from 8 to 9.
    const QString before = decoded(bytes.sliced(indent, line.markStart - indent), utf8);
    const QString marked = decoded(bytes.sliced(line.markStart, line.markEnd - line.markStart), utf8);
    const QString after = decoded(bytes.sliced(line.markEnd), utf8);
    const QString number = QString::number(line.start.line) + QLatin1String(": ");
    LineText out;
    out.text = number + before + marked + after;
    // One character for one, so the mark's offsets still fit.
    out.text.replace(u'\t', u' ');
    out.markStart = int(number.size() + before.size());
    out.markEnd = out.markStart + int(marked.size());
    // Added at the end, where it can't shift the mark.
    if (line.count > 1)
        out.text += QLatin1String(" (") + QString::number(line.count) + u')';
    return out;
}

} // namespace

FoundLinesModel::FoundLinesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int FoundLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FoundLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row row = m_rows[size_t(index.row())];
    const File &file = m_files[size_t(row.file)];
    if (role == PathRole)
        return file.path;
    if (role == IsLineRole)
        return row.line >= 0;
    // Has to come before the test for negative lines, which would give the path instead; this
    // row's tooltip does fall through to it.
    if (row.line == MoreLines && role == Qt::DisplayRole)
        return QLatin1String("    ") +
               tr("\u2026 and %1 more lines with matches").arg(QLocale().toString(file.matches.moreLines));
    if (row.line < 0)
        return role == Qt::DisplayRole || role == Qt::ToolTipRole ? QVariant(file.shown) : QVariant();
    const LineMatch &line = file.matches.lines[size_t(row.line)];
    switch (role) {
    case Qt::DisplayRole:
        return lineText(line, file.matches.utf8).text;
    case MarkRole: {
        const LineText shown = lineText(line, file.matches.utf8);
        return QPoint(shown.markStart, shown.markEnd);
    }
    case StartRole:
        return QPoint(int(line.start.column), int(line.start.line));
    case EndRole:
        return QPoint(int(line.end.column), int(line.end.line));
    case Qt::ToolTipRole:
        return file.shown;
    default:
        return {};
    }
}

void FoundLinesModel::append(std::vector<File> files)
{
    // Without rows to add, the last would come before the first, a range beginInsertRows doesn't
    // accept.
    if (files.empty())
        return;
    size_t added = 0;
    // Must agree with the pushes below, as the view is told the range beforehand: 3 lines kept and
    // 5 left out make 1 + 3 + 1 = 5 rows.
    for (const File &file : files)
        added += 1 + file.matches.lines.size() + (file.matches.moreLines > 0 ? 1 : 0);
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(added) - 1);
    m_rows.reserve(m_rows.size() + added);
    for (File &file : files) {
        const int fileIndex = int(m_files.size());
        m_rows.push_back({fileIndex, FileRow});
        for (size_t i = 0; i < file.matches.lines.size(); ++i)
            m_rows.push_back({fileIndex, int(i)});
        if (file.matches.moreLines > 0)
            m_rows.push_back({fileIndex, MoreLines});
        // Moved only after its lines have been turned into rows; it lands at fileIndex.
        m_files.push_back(std::move(file));
    }
    endInsertRows();
}

void FoundLinesModel::clear()
{
    beginResetModel();
    m_files.clear();
    m_rows.clear();
    endResetModel();
}

void FoundLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (!index.data(FoundLinesModel::IsLineRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The row as the style draws it, without its text; then the text set in
    // under its file, the match on a highlight.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QPoint mark = index.data(FoundLinesModel::MarkRole).toPoint();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget)
                               .adjusted(opt.fontMetrics.horizontalAdvance(QLatin1String("    ")), 0, 0, 0);
    const QFontMetrics &fm = opt.fontMetrics;
    const QString before = text.left(mark.x());
    const QString marked = text.mid(mark.x(), mark.y() - mark.x());
    const int x0 = textRect.left() + fm.horizontalAdvance(before);
    const int width = fm.horizontalAdvance(marked);
    // The view's painter goes on to other rows, so the pen set here must not stay.
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    // An empty match has no width to fill.
    if (width > 0 && !selected) {
        QColor back = opt.palette.color(QPalette::Highlight);
        back.setAlpha(70);
        painter->fillRect(QRect(x0, textRect.top(), width, textRect.height()), back);
    }
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace corvane
