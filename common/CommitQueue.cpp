// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CommitQueue.h"

#include "common/Errors.h"
#include "common/uFileUtils.h"

#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace corvane {

HeldFile::HeldFile(const FileAt &file)
    : m_file(file)
{
    if (file.folder >= 0)
        m_file.folder = ::fcntl(file.folder, F_DUPFD_CLOEXEC, 0);
}

HeldFile::~HeldFile()
{
    if (m_file.folder >= 0)
        ::close(m_file.folder);
}

HeldFile::HeldFile(HeldFile &&other) noexcept
    : m_file(std::move(other.m_file))
{
    other.m_file.folder = -1;
}

struct CommitQueue::Entry
{
    HeldFile file;
    std::optional<FileIdentity> before;
    std::unique_ptr<FileReplacement> output;
    Done done;
    std::future<void> flushed;
};

CommitQueue::CommitQueue(int inFlight)
    : m_inFlight(inFlight)
{
    m_pool.setMaxThreadCount(inFlight);
}

CommitQueue::~CommitQueue()
{
    drop();
}

void CommitQueue::add(HeldFile file, std::optional<FileIdentity> before,
                      std::unique_ptr<FileReplacement> output, const Done &done)
{
    // The new file goes before its folder's descriptor, on every path.
    Entry entry{std::move(file), before, std::move(output), done, {}};
    if (entry.output->writesInPlace()) {
        publish(true);
        entry.output->commit();
        if (done)
            done(entry.file.file());
        return;
    }
    while (qsizetype(m_entries.size()) >= m_inFlight) {
        m_entries.front().flushed.wait();
        publish(false);
    }
    auto task = std::make_shared<std::packaged_task<void()>>([out = entry.output.get()] { out->flush(); });
    entry.flushed = task->get_future();
    m_entries.push_back(std::move(entry));
    m_pool.start([task] { (*task)(); });
}

// The files put in place one after another, then each folder among them
// flushed once, and only then each told done.
void CommitQueue::publish(bool all)
{
    std::vector<Entry> placed;
    while (!m_entries.empty()) {
        Entry &head = m_entries.front();
        if (!all && head.flushed.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            break;
        head.flushed.wait();
        try {
            head.output->publish(false);
        } catch (...) {
            drop();
            try {
                finish(placed);
            } catch (...) {
            }
            throw;
        }
        placed.push_back(std::move(head));
        m_entries.pop_front();
    }
    try {
        finish(placed);
    } catch (...) {
        drop();
        throw;
    }
}

void CommitQueue::finish(std::vector<Entry> &placed)
{
    QString lastFolder;
    int lastError = 0;
    for (Entry &entry : placed) {
        const QString &path = entry.file.file().path;
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
        if (folder.isEmpty() || folder != lastFolder) {
            lastError = entry.output->syncFolder();
            lastFolder = folder;
        }
        if (lastError != 0)
            throwCannotCreate(path, lastError);
        if (entry.done)
            entry.done(entry.file.file());
    }
}

bool CommitQueue::holds(const FileIdentity &file) const
{
    for (const Entry &entry : m_entries)
        if (entry.before == file)
            return true;
    return false;
}

void CommitQueue::drop()
{
    for (Entry &entry : m_entries)
        entry.flushed.wait();
    m_entries.clear();
}

} // namespace corvane
