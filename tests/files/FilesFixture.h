// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RegularFile.h"
#include "editor/files/SortListView.h"
#include "tests/support/StandInHost.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::test {

// Records what the lists ask of the main window; opening reads the file as
// the real window does, so a missing one fails the same way.
class RecordingHost : public StandInHost
{
public:
    void LoadFile(const QString &path) override
    {
        RegularFile(path).readAll();
        loaded.append(path);
    }
    void SetDocumentName(const QString &path) override { named.append(path); }
    void ShowTrimmedMessage(const QString &text) override { messages.append(text); }

    QStringList loaded, named, messages;
};

// A file of size bytes, last read on the given day.
inline void makeFile(const QString &path, int size, QDate accessed = QDate(2021, 3, 4))
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.setFileTime(QDateTime(accessed, QTime(12, 0)), QFileDevice::FileAccessTime));
}

// A file named by raw bytes, which need not be UTF-8.
inline void makeRawFile(const QString &folder, const QByteArray &name, const QByteArray &content)
{
    const QByteArray path = encodeFileName(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
    ::close(fd);
}

inline void clickHeading(TSortListView *list, int column)
{
    QHeaderView *header = list->header();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

inline QTreeWidgetItem *rowNamed(TSortListView *list, const QString &text)
{
    const QList<QTreeWidgetItem *> found = list->findItems(text, Qt::MatchExactly, TSortListView::Name);
    return found.size() == 1 ? found.first() : nullptr;
}

inline void doubleClickRow(TSortListView *list, QTreeWidgetItem *row)
{
    list->setCurrentItem(row);
    const QRect rect = list->visualItemRect(row);
    const QPoint at(rect.left() + 10, rect.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace corvane::test
