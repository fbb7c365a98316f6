// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QTabBar>

namespace corvane {

// The documents' tabs, with one close button, on the tab in front. A button
// on every tab is laid out again, text and all, whenever a tab is added, so
// opening many files took time growing with the square of their number.
class DocumentTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit DocumentTabBar(QWidget *parent = nullptr);

    // Puts the close button on the current tab; called after the current tab
    // changed with the bar's signals blocked.
    void placeCloseButton();
    QAbstractButton *closeButton() const { return m_close; }

protected:
    void tabRemoved(int index) override;

private:
    ButtonPosition closeSide() const;
    int closeButtonTab() const;
    void makeCloseButton();

    QPointer<QAbstractButton> m_close;
};

} // namespace corvane
