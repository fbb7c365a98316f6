// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/HistoryComboBox.h"

#include <QLineEdit>

namespace corvane {

HistoryComboBox::HistoryComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    // The completer both completes inline and makes Enter look the text up in
    // the list without regard to case; without it the lookup is exact.
    setCompleter(nullptr);
}

void HistoryComboBox::setItems(const QStringList &list)
{
    const QString text = currentText();
    clear();
    addItems(list);
    setEditText(text);
}

QStringList HistoryComboBox::items() const
{
    QStringList list;
    list.reserve(count());
    for (int i = 0; i < count(); ++i)
        list.append(itemText(i));
    return list;
}

} // namespace corvane
