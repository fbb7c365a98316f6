// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace corvane {

// A folder list: the current folder's path from the root down, one entry per
// level, and below it the current folder's subfolders (hidden ones left
// out). Opening an entry (double click or Enter) makes it the current folder.
class FolderList : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int PathRole = Qt::UserRole;

    explicit FolderList(QWidget *parent = nullptr);

    // The current folder, ending in "/".
    QString directory() const { return m_directory; }
    // Makes the folder current and emits directoryChanged. A folder that
    // cannot be listed becomes current all the same, with no subfolders.
    void setDirectory(const QString &folder);

    // The full path of each entry, in list order.
    QStringList entryPaths() const;

signals:
    void directoryChanged(const QString &folder);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openEntry(QListWidgetItem *item);
    void rebuild();

    QString m_directory;
};

// The subfolders of a folder, by name, hidden ones left out, sorted without
// regard to letter case. Names are decoded so that each maps back to its bytes.
QStringList subfolderNames(const QString &folder);

} // namespace corvane
