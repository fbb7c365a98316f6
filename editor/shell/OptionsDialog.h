// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QTabWidget;

namespace corvane {

// The Options dialog: every row of the options table on its page, each
// taking effect as soon as it is changed. The window's own checked menu
// entries given as viewEntries are shown on the View page too ("chk" and
// the entry's name without "mnu"), in step with their menu.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsDialog(const QList<QAction *> &viewEntries, QWidget *parent = nullptr);

    QTabWidget *pages() const { return m_pages; }

private:
    QWidget *page(int index);
    void addRow(const struct OptionRow &row);
    void addEntry(QAction *entry);

    QTabWidget *m_pages = nullptr;
};

} // namespace corvane
