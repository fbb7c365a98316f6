// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/check/PageCheck.h"

#include <QDockWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace corvane {

// The page check's findings in a list at the bottom of the main window:
// line and column (from 0, as the editor's gutter numbers lines), level and
// message. Double click or Enter on a finding asks
// for the caret there; Escape closes the panel.
class PageCheckPanel : public QDockWidget
{
    Q_OBJECT

public:
    explicit PageCheckPanel(QWidget *parent = nullptr);

    // Lists the findings (or says there are none), shows the panel and puts
    // the keyboard on the list.
    void showFindings(const QList<PageFinding> &findings);
    QTreeWidget *list() const { return m_list; }

signals:
    // line and column as in PageFinding, both at least 1.
    void findingActivated(int line, int column);
    // Escape in the list: the panel has closed itself.
    void dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activate(QTreeWidgetItem *item);

    QTreeWidget *m_list = nullptr;
};

} // namespace corvane
