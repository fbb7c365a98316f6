// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/check/PageCheck.h"

#include <QDockWidget>
#include <QPointer>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace corvane {

class PageCheckRun;

// The page check's findings in a list at the bottom of the main window:
// line and column (from 0, as the editor's gutter numbers lines), level and
// message. Double click or Enter on a finding asks for the caret there;
// Escape closes the panel. The check runs in a process of its own; Stop,
// above the list while it runs, ends it.
class PageCheckPanel : public QDockWidget
{
    Q_OBJECT

public:
    explicit PageCheckPanel(QWidget *parent = nullptr);

    // Shows the panel and checks the page (a check still running is
    // stopped); the findings are those of `owner`, until dropFindings or
    // until owner emits `replaced`.
    template <typename Owner, typename Signal>
    void check(const QByteArray &page, Owner *owner, Signal replaced)
    {
        start(page, owner);
        m_ownerReplaced = connect(owner, replaced, this, &PageCheckPanel::dropFindings);
    }
    // Lists the findings (or says there are none), shows the panel and puts
    // the keyboard on the list.
    void showFindings(const PageFindings &findings);
    // Stop: the check ends at once and the list says so.
    void stop();
    // The document the findings were made for has gone or changed as a
    // whole: stops its check, empties the list and hides the panel.
    void dropFindings();
    // The document the findings (or the running check) belong to.
    QObject *owner() const { return m_owner; }

    QTreeWidget *list() const { return m_list; }
    PageCheckRun *run() const { return m_run; }

signals:
    // line and column as in PageFinding, both at least 1.
    void findingActivated(int line, int column);
    // Escape in the list: the panel has closed itself.
    void dismissed();
    // The check could not end (too deep, too much memory): the text to show.
    void failed(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start(const QByteArray &page, QObject *owner);
    void activate(QTreeWidgetItem *item);
    void showNote(const QString &title, const QString &note);

    QTreeWidget *m_list = nullptr;
    QPushButton *m_stop = nullptr;
    PageCheckRun *m_run = nullptr;
    QPointer<QObject> m_owner;
    QMetaObject::Connection m_ownerReplaced;
};

} // namespace corvane
