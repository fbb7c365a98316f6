// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RegularFile.h"

#include <QThreadPool>

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class FileReplacement;

// A file named by a folder descriptor of its own, so that it can still be
// reached once the walk that found it has closed its folder.
class HeldFile
{
public:
    explicit HeldFile(const FileAt &file);
    ~HeldFile();
    HeldFile(HeldFile &&other) noexcept;
    HeldFile &operator=(HeldFile &&) = delete;
    HeldFile(const HeldFile &) = delete;

    const FileAt &file() const { return m_file; }

private:
    FileAt m_file;
};

// The new files of a run over many files (Replace In Files), flushed to the
// disk on threads of their own while the run reads and writes the next
// ones, and put in their places one at a time in the order they came, each
// only once it is on the disk: a power cut finds every file old or new, as
// with FileReplacement::commit(), and a failure leaves the files after it
// as they were. The flushes wait on the disk, not on a core, so they overlap
// on any machine.
class CommitQueue
{
public:
    // After a file is in its place (its folder flushed too).
    using Done = std::function<void(const FileAt &file)>;

    explicit CommitQueue(int inFlight = 32);
    ~CommitQueue(); // waits for the flushes under way and drops what is not in place
    CommitQueue(const CommitQueue &) = delete;
    CommitQueue &operator=(const CommitQueue &) = delete;

    // Takes over output, written for file. A file written in place is
    // committed at once, after the ones before it. With the queue full, waits
    // for its first file's flush and puts every file flushed by then in its
    // place, so that the folders' flushes serve many files. Throws as FileReplacement::commit() does, for
    // this file or one before it.
    void add(HeldFile file, std::optional<FileIdentity> before, std::unique_ptr<FileReplacement> output,
             const Done &done);
    // Puts in their places the files flushed so far, or all of them.
    void publish(bool all);
    // Whether a file not yet in its place is the one with that identity.
    bool holds(const FileIdentity &file) const;
    // Waits for the flushes under way and drops every file not in its place.
    void drop();

private:
    struct Entry;
    void finish(std::vector<Entry> &placed);

    std::deque<Entry> m_entries;
    qsizetype m_inFlight;
    QThreadPool m_pool; // after the entries: destroyed first, it waits for their flushes
};

} // namespace corvane
