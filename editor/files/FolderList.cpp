// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/files/FolderList.h"

#include "common/RegularFile.h"

#include <QCollator>
#include <QDir>
#include <QFileIconProvider>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace corvane {

namespace {

// Shows the current folder as a chain of levels from the root, with its subfolders one step
// deeper, and lets the user move through them. setDirectory stores the path with a closing slash,
// rebuilds the entries and then emits directoryChanged; opening an entry leads through openEntry
// back to setDirectory. Each entry carries its full path in PathRole and its depth in IndentRole,
// which the delegate turns into pixels when it paints. The subfolder names are read from disk
// again at every rebuild.
constexpr int IndentRole = Qt::UserRole + 1;

// Levels are indented by the view, not by spaces in the text, so typing a
// folder's first letters finds it.
class IndentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem indented = option;
        indented.rect.setLeft(option.rect.left() + indentOf(option, index));
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indentOf(option, index), 0);
    }

private:
    static int indentOf(const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        // If two spaces are 8 pixels wide, depth 3 moves the entry 24 pixels; an entry without the
        // role reads as 0 and is not moved.
        return index.data(IndentRole).toInt() * option.fontMetrics.horizontalAdvance(QStringLiteral("  "));
    }
};

} // namespace

QStringList subfolderNames(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(encodeFileName(folder).constData());
    if (!dir)
        return names; // unreadable: no subfolders to offer
    const int dirFd = ::dirfd(dir);
    // The entry belongs to the stream and may be overwritten by the next readdir, so its name is
    // decoded within this pass.
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue; // ".", ".." and hidden folders
        bool isDir = entry->d_type == DT_DIR;
        // Some file systems do not report a type, and a link reports only that it is one. Flag 0
        // makes fstatat follow links: a link to a folder is listed, a broken one is not.
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat st;
            isDir = ::fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        if (isDir)
            names.append(decodeFileName(entry->d_name));
    }
    ::closedir(dir);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names the collator holds equal, such as two that differ only in case, fall back to a plain
    // comparison, so their order does not depend on how readdir returned them.
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

FolderList::FolderList(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setUniformItemSizes(true);
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemActivated, this, &FolderList::openEntry);
}

void FolderList::setDirectory(const QString &folder)
{
    QString path = folder.isEmpty() ? QDir::currentPath() : folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    m_directory = path;
    // The list is rebuilt before the signal goes out, so a receiver finds it already at the new
    // folder.
    rebuild();
    emit directoryChanged(m_directory);
}

QStringList FolderList::entryPaths() const
{
    QStringList paths;
    for (int i = 0; i < count(); ++i)
        paths.append(item(i)->data(PathRole).toString());
    return paths;
}

void FolderList::keyPressEvent(QKeyEvent *event)
{
    // Enter opens the entry, as a double click does; activation on a single
    // click (some styles) would change folders while the user only looks.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key stops here even without a current item; the base class would answer it with
        // itemActivated, which also leads to openEntry.
        if (currentItem())
            openEntry(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FolderList::openEntry(QListWidgetItem *item)
{
    // The path is copied out first because setDirectory clears the list, which deletes this item.
    const QString path = item ? item->data(PathRole).toString() : QString();
    if (!path.isEmpty() && path != m_directory)
        setDirectory(path);
}

void FolderList::rebuild()
{
    static const QFileIconProvider icons;
    const QIcon folderIcon = icons.icon(QFileIconProvider::Folder);
    clear();
    // The path from the root down: "/", then each level, indented.
    QStringList levels;
    QString walked = QStringLiteral("/");
    levels.append(walked);
    // "/usr/share/" gives the levels "/", "/usr/" and "/usr/share/". Each keeps its closing slash,
    // so the last one can equal m_directory below.
    for (const QString &part : m_directory.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        walked += part + QLatin1Char('/');
        levels.append(walked);
    }
    int depth = 0;
    const auto add = [&](const QString &path, const QString &label, int indent) {
        auto *entry = new QListWidgetItem(folderIcon, label, this);
        entry->setData(IndentRole, indent);
        entry->setData(PathRole, path);
        entry->setToolTip(printableFileName(path));
        entry->setData(Qt::AccessibleTextRole, label);
        return entry;
    };
    for (const QString &level : levels) {
        // The closing slash leaves an empty last field, so the name is the one before it: "share"
        // for "/usr/share/". The root has no such name and is shown as it is.
        const QString name = level == QLatin1String("/") ? level : level.section(QLatin1Char('/'), -2, -2);
        QListWidgetItem *entry = add(level, printableFileName(name), depth++);
        if (level == m_directory)
            setCurrentItem(entry);
    }
    // depth has by now counted the levels: for "/usr/share/" they took 0 to 2, and the subfolders
    // get 3.
    for (const QString &name : subfolderNames(m_directory))
        add(m_directory + name + QLatin1Char('/'), printableFileName(name), depth);
}

} // namespace corvane
