// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/DiskWatch.h"

#include "editor/document/Document.h"

#include <QFileInfo>

namespace corvane {

namespace {

constexpr int SettleMs = 100;
constexpr int PollMs = 1000;

} // namespace

DiskWatch::DiskWatch(Document &document, QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    m_poll.setInterval(PollMs);
    connect(&m_settle, &QTimer::timeout, this, &DiskWatch::touched);
    connect(&m_poll, &QTimer::timeout, this, &DiskWatch::touched);
    const auto changed = [this] {
        rearm();
        m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(&document, &Document::named, this, &DiskWatch::watch);
    watch(document.fileName());
}

void DiskWatch::watch(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_poll.stop();
    if (path.isEmpty())
        return;
    if (!m_watcher.addPath(QFileInfo(path).absolutePath()))
        m_poll.start(); // no watch there (or none left): look every second
    rearm();
}

// A file replaced by a rename is another file: the watch of the old one is gone.
void DiskWatch::rearm()
{
    if (!m_path.isEmpty() && !m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

} // namespace corvane
