// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/check/PageCheckPanel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

namespace corvane {

namespace {
// Lists page findings in a dock, one row each, and reports the row the user activates.
// showFindings rebuilds the rows and stores each finding's position in item data; activate later
// reads that data back and emits it as a signal, so the displayed text is never parsed. Escape in
// the list closes the dock and emits a separate signal.
enum Column { LineColumn, ColumnColumn, LevelColumn, MessageColumn };
constexpr int LineRole = Qt::UserRole;
constexpr int ColumnRole = Qt::UserRole + 1;

QString levelText(PageFinding::Level level)
{
    switch (level) {
    case PageFinding::Error:
        return PageCheckPanel::tr("Error");
    case PageFinding::Warning:
        return PageCheckPanel::tr("Warning");
    case PageFinding::Info:
        break;
    }
    return PageCheckPanel::tr("Info");
}
} // namespace

PageCheckPanel::PageCheckPanel(QWidget *parent)
    : QDockWidget(tr("Page Check"), parent)
{
    setObjectName(QStringLiteral("opPageCheck"));
    // Leaving out DockWidgetFloatable keeps the panel from being detached into a window of its
    // own.
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvPageCheck"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true); // thousands of findings on a large page
    m_list->setHeaderLabels({tr("Line"), tr("Column"), tr("Level"), tr("Message")});
    m_list->header()->setStretchLastSection(true);
    // The list holds the keyboard focus, so its key presses have to be caught there, before it
    // handles them.
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { activate(item); });
    setWidget(m_list);
}

void PageCheckPanel::showFindings(const QList<PageFinding> &findings)
{
    m_list->clear();
    int errors = 0;
    int warnings = 0;
    QList<QTreeWidgetItem *> items;
    items.reserve(findings.size());
    for (const PageFinding &finding : findings) {
        auto *item = new QTreeWidgetItem;
        if (finding.line > 0) {
            // Counted from 0, as the gutter and Go To count lines.
            item->setText(LineColumn, QString::number(finding.line - 1));
            item->setText(ColumnColumn, QString::number(finding.column - 1));
            item->setData(LineColumn, LineRole, finding.line);
            item->setData(LineColumn, ColumnRole, finding.column);
        }
        item->setText(LevelColumn, levelText(finding.level));
        item->setText(MessageColumn, finding.message);
        // Each comparison adds 0 or 1; Info findings get a row but enter neither count.
        errors += finding.level == PageFinding::Error;
        warnings += finding.level == PageFinding::Warning;
        items.append(item);
    }
    // The placeholder row carries no position data, and it guarantees that a first item exists to
    // select below.
    if (items.isEmpty())
        items.append(new QTreeWidgetItem({QString(), QString(), QString(), tr("Nothing to report.")}));
    m_list->addTopLevelItems(items);
    // Stops before the message column, which stretches over the remaining width.
    for (int c = LineColumn; c < MessageColumn; ++c)
        m_list->resizeColumnToContents(c);
    // The count in the title says at once whether the page is clean.
    setWindowTitle(tr("Page Check (errors: %1, warnings: %2)").arg(errors).arg(warnings));
    show();
    raise();
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus();
}

void PageCheckPanel::activate(QTreeWidgetItem *item)
{
    // A row without stored data, such as a whole-page note or the placeholder, yields 0 here and
    // emits nothing.
    const int line = item ? item->data(LineColumn, LineRole).toInt() : 0;
    if (line > 0)
        emit findingActivated(line, item->data(LineColumn, ColumnRole).toInt());
}

bool PageCheckPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Closes first, so receivers of the signal run after the panel is closed; returning true
        // keeps Escape from the list.
        close();
        emit dismissed();
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

} // namespace corvane
