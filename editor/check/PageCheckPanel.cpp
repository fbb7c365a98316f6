// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/check/PageCheckPanel.h"

#include "editor/check/PageCheckRun.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {
// The values index the header labels set in the constructor, so both must keep the same order.
// MessageColumn has to stay last, because showFindings sizes the columns before it and the last
// one stretches.
enum Column { LineColumn, ColumnColumn, LevelColumn, MessageColumn };
// Both roles are stored on the LineColumn cell and hold the 1-based position, while the cells'
// text is 0-based.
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

QTreeWidgetItem *noteItem(const QString &note)
{
    return new QTreeWidgetItem({QString(), QString(), QString(), note});
}
} // namespace

PageCheckPanel::PageCheckPanel(QWidget *parent)
    : QDockWidget(tr("Page Check"), parent)
{
    setObjectName(QStringLiteral("opPageCheck"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);

    m_run = new PageCheckRun(this);
    connect(m_run, &PageCheckRun::finished, this, &PageCheckPanel::showFindings);
    // The run reports either this or finished, so each path has to hide Stop itself. The owner
    // stays set after a failure.
    connect(m_run, &PageCheckRun::failed, this, [this](const QString &message) {
        m_stop->hide();
        showNote(tr("Page Check"), message);
        emit failed(message);
    });

    auto *body = new QWidget(this);
    m_stop = new QPushButton(tr("Stop"), body);
    m_stop->setObjectName(QStringLiteral("btnStopCheck"));
    m_stop->hide();
    connect(m_stop, &QPushButton::clicked, this, &PageCheckPanel::stop);
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("lvPageCheck"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true); // thousands of findings on a large page
    m_list->setHeaderLabels({tr("Line"), tr("Column"), tr("Level"), tr("Message")});
    m_list->header()->setStretchLastSection(true);
    // Key presses go to the focused list, not to the panel, so Escape has to be caught there.
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { activate(item); });
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_stop, 0, Qt::AlignLeft);
    layout->addWidget(m_list, 1);
    setWidget(body);
}

// The previous owner's signal is cut first, so that it can't drop the new owner's findings;
// check() connects the new one once this returns. The note and Stop are set up before the run
// starts, so a failure reported during the start isn't overwritten by them.
void PageCheckPanel::start(const QByteArray &page, QObject *owner)
{
    disconnect(m_ownerReplaced);
    m_owner = owner;
    showNote(tr("Page Check (checking\u2026)"), tr("Checking the page\u2026"));
    m_stop->show();
    m_list->setFocus();
    m_run->start(page);
}

// Stopping the run disconnects its process, so neither finished nor failed follows and the panel
// must update itself. With no check running, the findings listed stay untouched.
void PageCheckPanel::stop()
{
    if (!m_run->isRunning())
        return;
    m_run->stop();
    m_stop->hide();
    showNote(tr("Page Check (stopped)"), tr("The check was stopped."));
}

void PageCheckPanel::dropFindings()
{
    m_run->stop();
    m_stop->hide();
    m_list->clear();
    disconnect(m_ownerReplaced);
    m_owner = nullptr;
    hide();
}

void PageCheckPanel::showNote(const QString &title, const QString &note)
{
    m_list->clear();
    m_list->addTopLevelItem(noteItem(note));
    setWindowTitle(title);
    show();
    raise();
}

void PageCheckPanel::showFindings(const PageFindings &findings)
{
    m_stop->hide();
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    // One extra place for the closing note about findings that were only counted.
    items.reserve(findings.findings.size() + 1);
    for (const PageFinding &finding : findings.findings) {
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
        items.append(item);
    }
    // With 10,000 findings kept out of 10,250, more is 250.
    if (findings.more > 0)
        items.append(noteItem(tr("\u2026 and %1 more findings").arg(QLocale().toString(findings.more))));
    if (items.isEmpty())
        items.append(noteItem(tr("Nothing to report.")));
    m_list->addTopLevelItems(items);
    for (int c = LineColumn; c < MessageColumn; ++c)
        m_list->resizeColumnToContents(c);
    // The count in the title says at once whether the page is clean.
    setWindowTitle(tr("Page Check (errors: %1, warnings: %2)")
                       .arg(QLocale().toString(findings.errors), QLocale().toString(findings.warnings)));
    show();
    raise();
    // There is at least one item by now, a finding or a note, so topLevelItem(0) is not null.
    m_list->setCurrentItem(m_list->topLevelItem(0));
}

// Missing role data converts to 0, which leaves notes and whole-page findings without effect.
void PageCheckPanel::activate(QTreeWidgetItem *item)
{
    const int line = item ? item->data(LineColumn, LineRole).toInt() : 0;
    if (line > 0)
        emit findingActivated(line, item->data(LineColumn, ColumnRole).toInt());
}

bool PageCheckPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Stops a running check before closing, and returns true so that the list doesn't handle the
    // key as well.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        stop();
        close();
        emit dismissed();
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

} // namespace corvane
