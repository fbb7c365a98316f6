// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/MRUFileList.h"

#include "editor/base/Settings.h"
#include "widgets/FormSettingsStore.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QSettings>

namespace corvane {

namespace {
// Keeps a list of recently used paths and mirrors it in a submenu of the host menu. Calls that
// change the list end in a full rebuild of that submenu, and its actions lead back here by
// position in the list. Choosing an entry takes it out and signals its path, so it returns only
// when a caller adds it again. Loading and saving use numbered keys in one settings group.
constexpr int MaxCaptionWidth = 200;
}

MRUFileList::MRUFileList(QMenu *hostMenu, QObject *parent)
    : QObject(parent)
    , m_hostMenu(hostMenu)
{
    m_separator = hostMenu->addSeparator();
    m_reopen = new QMenu(tr("Reopen"), hostMenu);
    m_reopen->setObjectName(QStringLiteral("mnuReopen"));
    hostMenu->addMenu(m_reopen);
    rebuildMenu();
}

void MRUFileList::add(const QString &path)
{
    // An earlier entry for the path goes first, so adding a known path moves it to the newest
    // place with its latest spelling.
    m_items.removeIf([&path](const QString &item) { return item.compare(path, Qt::CaseInsensitive) == 0; });
    m_items.append(path);
    while (m_items.size() > MaxItems)
        m_items.removeFirst();
    rebuildMenu();
}

void MRUFileList::clear()
{
    m_items.clear();
    rebuildMenu();
}

void MRUFileList::removeObsolete()
{
    const qsizetype removed = m_items.removeIf([](const QString &p) { return !QFileInfo::exists(p); });
    if (removed > 0)
        rebuildMenu();
}

void MRUFileList::choose(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    // Taken out by value before the rebuild, so the path outlives its entry and listeners find the
    // list already without it.
    const QString path = m_items.takeAt(index);
    rebuildMenu();
    emit itemClicked(path);
}

void MRUFileList::load(QSettings &store)
{
    m_items.clear();
    store.beginGroup(QLatin1String(settings::MruItems));
    for (int i = 0; i < MaxItems; ++i) {
        const QString value = store.value(QStringLiteral("F%1").arg(i)).toString();
        // The first missing or empty key ends the list, so entries after a gap are not read.
        if (value.isEmpty())
            break;
        m_items.append(value);
    }
    store.endGroup();
    rebuildMenu();
    checkSettingsStatus(store);
}

void MRUFileList::save(QSettings &store) const
{
    // Without this, a list shrunk from five entries to three would leave F3 and F4 behind, and the
    // next load would bring them back.
    store.remove(QLatin1String(settings::MruItems));
    store.beginGroup(QLatin1String(settings::MruItems));
    for (int i = 0; i < m_items.size(); ++i)
        store.setValue(QStringLiteral("F%1").arg(i), m_items[i]);
    store.endGroup();
    store.sync();
    checkSettingsStatus(store);
}

QString MRUFileList::shortenedPath(const QString &path, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    QStringList parts = path.split(QLatin1Char('/'));
    // Keep the file name; drop folders from the front, after any root ("" for "/").
    const int first = parts.size() > 1 && parts.first().isEmpty() ? 1 : 0;
    while (parts.size() - first > 1) {
        parts.removeAt(first);
        QStringList shown = parts;
        shown.insert(first, QStringLiteral("..."));
        const QString text = shown.join(QLatin1Char('/'));
        // The last form is returned even when too wide: "/home/docs/a.txt" becomes
        // "/.../docs/a.txt", then at worst "/.../a.txt".
        if (metrics.horizontalAdvance(text) <= width || parts.size() - first == 1)
            return text;
    }
    return path;
}

void MRUFileList::rebuildMenu()
{
    m_reopen->clear();
    const bool any = !m_items.isEmpty();
    m_separator->setVisible(any);
    m_reopen->menuAction()->setVisible(any);
    if (!any)
        return;
    const QFontMetrics metrics(m_reopen->font());
    for (int i = 0; i < m_items.size(); ++i) {
        // The tenth entry gets the digit 0, which keeps each shortcut to one key.
        const QString number = QString::number((i + 1) % 10);
        QString shown = shortenedPath(m_items[i], metrics, MaxCaptionWidth);
        // A single ampersand would mark a shortcut letter. Doubling comes after shortening, so the
        // extra characters don't count towards the width.
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *action = m_reopen->addAction(QLatin1Char('&') + number + QLatin1Char(' ') + shown);
        // The captured index holds only while the list is unchanged, so a change to the list must
        // be followed by a rebuild.
        connect(action, &QAction::triggered, this, [this, i] { choose(i); });
    }
    m_reopen->addSeparator();
    QAction *clearAction = m_reopen->addAction(tr("&Clear MRU List"));
    clearAction->setObjectName(QStringLiteral("mnuClearMRU"));
    connect(clearAction, &QAction::triggered, this, &MRUFileList::clear);
    QAction *obsolete = m_reopen->addAction(tr("&Remove Obsolete"));
    obsolete->setObjectName(QStringLiteral("mnuRemoveObsolete"));
    connect(obsolete, &QAction::triggered, this, &MRUFileList::removeObsolete);
}

} // namespace corvane
