// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace corvane {

// A drop-down box with free text over a history list. What the user types is
// what the box holds: no inline completion from the list, and Enter never
// swaps the text for a list entry that differs from it only in letter case.
// The owner puts the typed text into the list itself.
class HistoryComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit HistoryComboBox(QWidget *parent = nullptr);

    void setItems(const QStringList &items); // keeps the edit text
    QStringList items() const;
};

} // namespace corvane
