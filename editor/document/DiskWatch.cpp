// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/DiskWatch.h"

#include "editor/document/Document.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QPointer>

#include <algorithm>

namespace corvane {

namespace {

constexpr int SettleMs = 100;
// A file rewritten without a pause is still told, this often.
constexpr int LongestSettleMs = 900;
constexpr int PollMs = 1000;

// The one watcher of this program's documents, with how many of them want
// each path; made at the first watch, gone with the application.
struct Shared
{
    QPointer<QFileSystemWatcher> watcher;
    QHash<QString, int> wanted;
};

Shared &shared()
{
    static Shared state;
    if (!state.watcher) {
        state.watcher = new QFileSystemWatcher(QCoreApplication::instance());
        state.wanted.clear();
    }
    return state;
}

// True when the system watches the path now.
bool want(const QString &path)
{
    Shared &s = shared();
    ++s.wanted[path];
    return s.watcher->files().contains(path) || s.watcher->directories().contains(path) ||
           s.watcher->addPath(path);
}

void release(const QString &path)
{
    Shared &s = shared();
    const auto it = s.wanted.find(path);
    if (it == s.wanted.end())
        return;
    if (--*it > 0)
        return;
    s.wanted.erase(it);
    if (s.watcher->files().contains(path) || s.watcher->directories().contains(path))
        s.watcher->removePath(path);
}

} // namespace

DiskWatch::DiskWatch(Document &document, QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_poll.setInterval(PollMs);
    connect(&m_settle, &QTimer::timeout, this, &DiskWatch::touched);
    connect(&m_poll, &QTimer::timeout, this, &DiskWatch::touched);
    QFileSystemWatcher *watcher = shared().watcher;
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &DiskWatch::pathChanged);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &DiskWatch::pathChanged);
    connect(&document, &Document::named, this, &DiskWatch::watch);
    watch(document.fileName());
}

DiskWatch::~DiskWatch()
{
    unwatch();
}

int DiskWatch::watchedPathCount()
{
    const Shared &s = shared();
    return int(s.watcher->files().size() + s.watcher->directories().size());
}

void DiskWatch::pathChanged(const QString &path)
{
    if (path != m_folder && path != m_path)
        return; // another document's
    rearm();
    // A burst is told once it pauses, but no later than a bound after it began.
    if (!m_settle.isActive())
        m_burst.start();
    m_settle.start(int(std::clamp<qint64>(LongestSettleMs - m_burst.elapsed(), 0, SettleMs)));
}

void DiskWatch::watch(const QString &path)
{
    if (path == m_path)
        return;
    unwatch();
    m_path = path;
    if (path.isEmpty())
        return;
    m_folder = QFileInfo(path).absolutePath();
    if (!want(m_folder))
        m_poll.start(); // no watch there (or none left): look every second
    rearm();
}

void DiskWatch::unwatch()
{
    m_poll.stop();
    if (!m_folder.isEmpty())
        release(m_folder);
    if (m_fileWanted)
        release(m_path);
    m_folder.clear();
    m_fileWanted = false;
}

// A file replaced by a rename is another file: the watch of the old one is gone.
void DiskWatch::rearm()
{
    if (m_path.isEmpty() || !QFileInfo::exists(m_path))
        return;
    QFileSystemWatcher *watcher = shared().watcher;
    if (!m_fileWanted) {
        m_fileWanted = true;
        want(m_path);
    } else if (!watcher->files().contains(m_path)) {
        watcher->addPath(m_path);
    }
}

} // namespace corvane
