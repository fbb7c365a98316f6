// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>
#include <QTabBar>

class QDropEvent;

namespace corvane {

// The documents' tabs, with one close button, on the tab in front. A button
// on every tab is laid out again, text and all, whenever a tab is added, so
// opening many files took time growing with the square of their number.
// A middle click on a tab asks to close it; local files dropped on the bar
// are handed on to be opened.
class DocumentTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit DocumentTabBar(QWidget *parent = nullptr);

    // Puts the close button on the current tab; called after the current tab
    // changed with the bar's signals blocked.
    void placeCloseButton();
    QAbstractButton *closeButton() const { return m_close; }

    // The local files a drag carries, in its order; empty for any other drag.
    static QStringList localFiles(const QDropEvent *drag);

signals:
    void filesDropped(const QStringList &paths);

protected:
    void tabRemoved(int index) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    ButtonPosition closeSide() const;
    int closeButtonTab() const;
    void makeCloseButton();

    QPointer<QAbstractButton> m_close;
};

} // namespace corvane
