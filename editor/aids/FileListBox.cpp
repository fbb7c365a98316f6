// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/aids/FileListBox.h"

#include "common/Errors.h"

#include <QDir>
#include <QKeyEvent>

namespace corvane {

// Shows the files of one folder that match a mask; a double click and Enter both end in
// fileChosen, which carries no path, so a receiver reads it from fileName().
FileListBox::FileListBox(const QString &mask, Kind kind, QWidget *parent)
    : QListWidget(parent)
    , m_mask(mask)
    , m_kind(kind)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &FileListBox::fileChosen);
}

void FileListBox::setDirectory(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        throw Error(tr("Cannot open folder %1").arg(QDir::toNativeSeparators(folder)));
    QDir::Filters filters = QDir::Files;
    // Added to Files, this flag narrows the listing rather than widening it.
    if (m_kind == Kind::Programs)
        filters |= QDir::Executable;
    // Masks match without regard to case: "*.htm" lists "INDEX.HTM" too.
    const QStringList names = dir.entryList({m_mask}, filters, QDir::Name | QDir::IgnoreCase);
    // Set only after the check that throws, together with the new names, because fileName() joins
    // the two.
    m_directory = dir.absolutePath();
    clear();
    addItems(names);
}

QString FileListBox::fileName() const
{
    const QListWidgetItem *item = currentItem();
    // The current item can be unselected, for instance after a Ctrl+click, so being current is not
    // enough.
    if (!item || !item->isSelected() || m_directory.isEmpty())
        return QString();
    return m_directory + QLatin1Char('/') + item->text();
}

void FileListBox::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        emit fileChosen();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace corvane
