// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QFontMetrics;
class QMenu;
class QSettings;

namespace corvane {

// The recent-files list: up to ten paths, oldest first, shown as a "Reopen"
// submenu at the end of a menu. Paths that differ only in letter case are the
// same entry.
class MRUFileList : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxItems = 10;

    MRUFileList(QMenu *hostMenu, QObject *parent);

    const QStringList &items() const { return m_items; }

    void add(const QString &path);
    void clear();
    void removeObsolete();

    void load(QSettings &store);
    // Rewrites the stored list from scratch.
    void save(QSettings &store) const;

    QMenu *reopenMenu() const { return m_reopen; }

    // Leading folders replaced by "..." until the text fits the width.
    static QString shortenedPath(const QString &path, const QFontMetrics &metrics, int width);

signals:
    // An entry was chosen; it has already left the list.
    void itemClicked(const QString &path);

private:
    void rebuildMenu();
    void choose(int index);

    QPointer<QMenu> m_hostMenu;
    QAction *m_separator = nullptr;
    QMenu *m_reopen = nullptr;
    QStringList m_items;
};

} // namespace corvane
