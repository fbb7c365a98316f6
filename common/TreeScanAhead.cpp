// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TreeScan.h"

#include "common/TreeWalk.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace corvane {

// The walk on a thread of its own, a bounded way ahead of the reports, which
// replay what it found in order on the scanner's thread. Both threads test
// files: the walk from the newest listed backwards, the reports the one they
// need next, so each has its share of the reading and they rarely meet. While
// the walk still lists and sorts a folder, the reports, with nothing to
// report yet, test its files in the order they are listed. Where there are
// more cores than these two threads, testers on the others take the files in
// the order they are found, just ahead of the reports.
class TTreeScanner::AheadScan : private WalkSink
{
public:
    AheadScan(TTreeScanner &scanner, const QString &start, const ScanOptions &options)
        : m_scanner(scanner)
        , m_test(scanner.TestAhead)
        , m_testerCount(scanner.Testers >= 0 ? std::min(scanner.Testers, MaxTesters) : testerCount())
    {
        for (int i = 0; i < m_testerCount; ++i)
            m_testers.emplace_back([this] { testQueued(); });
        m_thread = std::thread([this, start, options] { work(start, options); });
    }
    AheadScan(const AheadScan &) = delete;
    AheadScan &operator=(const AheadScan &) = delete;
    // Also when a handler's exception ends the scan early.
    ~AheadScan()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_cancelled = true;
        }
        m_room.notify_all();
        m_thread.join();
        stopTesters();
    }

    void replay()
    {
        std::vector<Entry> batch;
        while (take(batch)) {
            if (batch.empty()) {
                m_events.tick(); // the walk is slow: stay usable meanwhile
                continue;
            }
            for (size_t i = 0; i < batch.size(); ++i)
                report(batch, i);
            batch.clear(); // closes the folders no longer needed
            {              // a walk waiting for room checks under the lock
                const std::lock_guard lock(m_mutex);
            }
            m_room.notify_one();
        }
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    // A folder's descriptor, of the scan's own, while anything still needs it.
    struct OpenFolder
    {
        explicit OpenFolder(int descriptor, std::atomic<int> &count)
            : fd(descriptor)
            , open(count)
        {
            ++open;
        }
        ~OpenFolder()
        {
            if (fd >= 0)
                ::close(fd);
            --open;
        }
        OpenFolder(const OpenFolder &) = delete;
        OpenFolder &operator=(const OpenFolder &) = delete;
        int fd;
        std::atomic<int> &open;
    };

    // One file's test, done by whichever thread claims it first.
    struct Job
    {
        // Counted: pending, and counted in m_pending since it was found.
        enum State { Pending, Counted, Taken, Done };
        std::shared_ptr<const OpenFolder> folder;
        QByteArray name;
        QString path;
        bool plain = false;
        std::atomic<int> state{Pending};
        int result = NotTested; // set before state becomes Done
        std::any found;         // the same
    };

    struct Entry
    {
        enum Kind : quint8 { Entered, Subfolder, File, Done } kind;
        QString path;
        QByteArray name;
        std::shared_ptr<const OpenFolder> folder;
        qint64 size = 0;
        std::shared_ptr<Job> job;
    };

    struct Stop
    {
    };

    // Entries and open folders a walk may be ahead of the reports.
    static constexpr size_t MaxEntriesAhead = 8192;
    static constexpr int MaxFoldersAhead = 64;
    // Handed over in batches: each handing over costs both threads more
    // than an entry does.
    static constexpr size_t Batch = 64;
    static constexpr qint64 BatchAge = 2; // ms
    // Untested files the walk keeps listed before it tests some itself, for
    // each thread that tests.
    static constexpr int ListedAhead = 16;
    static constexpr int MaxTesters = 4;
    static constexpr size_t TakenAtOnce = 8;
    static constexpr qint64 SpinNs = 200'000;

    // Cores this process may run on, less the walk's and the reports'.
    static int testerCount()
    {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        const int count = ::sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 2;
        return std::clamp(count - 2, 0, MaxTesters);
    }

    void testQueued()
    {
        ::pthread_setname_np(::pthread_self(), "corvane-test");
        for (;;) {
            std::vector<std::shared_ptr<Job>> jobs;
            {
                std::unique_lock lock(m_queueMutex);
                ++m_idleTesters;
                m_work.wait(lock, [this] { return m_testersDone || !m_queue.empty(); });
                --m_idleTesters;
                if (m_queue.empty())
                    return;
                while (!m_queue.empty() && jobs.size() < TakenAtOnce) {
                    if (auto job = m_queue.front().lock())
                        jobs.push_back(std::move(job));
                    m_queue.pop_front();
                }
            }
            for (const std::shared_ptr<Job> &job : jobs) {
                if (m_cancelled.load(std::memory_order_relaxed))
                    return;
                if (!claim(*job))
                    continue;
                runTest(*job);
                tellReport();
            }
        }
    }

    // Jobs for the testers, in the order they were found.
    void queueForTesters(const std::vector<std::shared_ptr<Job>> &jobs)
    {
        if (m_testerCount == 0 || jobs.empty())
            return;
        size_t wake = 0;
        {
            const std::lock_guard lock(m_queueMutex);
            m_queue.insert(m_queue.end(), jobs.begin(), jobs.end());
            // Only idle ones, and as many as there is work for: each call
            // costs the walk, which everything else waits for.
            wake = std::min<size_t>(m_idleTesters, (jobs.size() + TakenAtOnce - 1) / TakenAtOnce);
        }
        for (size_t i = 0; i < wake; ++i)
            m_work.notify_one();
    }

    void stopTesters()
    {
        {
            const std::lock_guard lock(m_queueMutex);
            m_testersDone = true;
            if (m_cancelled)
                m_queue.clear();
        }
        m_work.notify_all();
        for (std::thread &tester : m_testers)
            tester.join();
        m_testers.clear();
    }

    void work(const QString &start, const ScanOptions &options)
    {
        // Named, so that a profile or a debugger tells it apart.
        ::pthread_setname_np(::pthread_self(), "corvane-walk");
        try {
            walkTree(start, options, *this);
            publish();
            if (m_testerCount > 0) {
                // What is queued is the testers' and the reports'.
                const std::lock_guard lock(m_queueMutex);
                m_testersDone = true;
                m_work.notify_all();
            }
            while (testOne()) {
            }
        } catch (const Stop &) {
        } catch (...) {
            m_failure = std::current_exception();
        }
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_more.notify_one();
        m_tested.notify_one();
    }

    static bool pending(int state) { return state == Job::Pending || state == Job::Counted; }

    bool claim(Job &job)
    {
        int state = job.state.load(std::memory_order_acquire);
        while (pending(state)) {
            if (job.state.compare_exchange_weak(state, Job::Taken, std::memory_order_acq_rel)) {
                if (state == Job::Counted)
                    --m_pending;
                return true;
            }
        }
        return false;
    }

    void runTest(Job &job)
    {
        int result = NotTested;
        std::any found;
        if (job.folder->fd >= 0) {
            try {
                result = m_test(FileAt{job.folder->fd, job.name, job.path, job.plain}, found);
            } catch (...) {
                result = NotTested; // the report tries again, and tells
                found.reset();
            }
        }
        job.result = result;
        job.found = std::move(found);
        job.state.store(Job::Done, std::memory_order_release);
    }

    // A report waiting for a file another thread tests hears of each
    // answer; the lock keeps it from missing one between its check and its
    // wait.
    void tellReport()
    {
        if (!m_reportWaiting.load())
            return;
        {
            const std::lock_guard lock(m_mutex);
        }
        m_tested.notify_one();
    }

    // The walk tests the newest untested file; false when there is none.
    bool testOne()
    {
        while (!m_untested.empty()) {
            const std::shared_ptr<Job> job = m_untested.back().lock();
            m_untested.pop_back();
            if (!job || !claim(*job))
                continue;
            runTest(*job);
            tellReport();
            if (m_cancelled.load(std::memory_order_relaxed))
                throw Stop();
            return true;
        }
        return false;
    }

    void enteredFolder(const QString &folder, int fd) override
    {
        if (m_openFolders.load() >= MaxFoldersAhead) {
            publish();
            std::unique_lock lock(m_mutex);
            m_room.wait(lock, [this] { return m_cancelled || m_openFolders.load() < MaxFoldersAhead; });
        }
        const int own = fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
        m_folder = std::make_shared<const OpenFolder>(own, m_openFolders);
        add({Entry::Entered, folder, {}, m_folder, 0, {}});
    }
    void listedSubfolder(const QString &path) override { add({Entry::Subfolder, path, {}, {}, 0, {}}); }
    Early listedFile(const QString &path, const QByteArray &name, bool plain) override
    {
        auto job = std::make_shared<Job>();
        job->folder = m_folder;
        job->name = name;
        job->path = path;
        job->plain = plain;
        m_earlyBatch.push_back(job);
        if (m_earlyBatch.size() >= Batch)
            publishEarly();
        return job;
    }
    // A small folder is listed and sorted before another thread could start
    // on it: only a big one hands its files over early.
    void listingRead() override
    {
        if (m_earlyPublished)
            publishEarly();
        m_earlyBatch.clear();
    }
    void publishEarly()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_early.insert(m_early.end(), m_earlyBatch.begin(), m_earlyBatch.end());
        }
        queueForTesters(m_earlyBatch);
        m_earlyPublished = true;
        m_earlyBatch.clear();
        m_more.notify_one();
    }
    void foundFile(const QString &path, const QByteArray &name, int, qint64 size, bool,
                   const Early &early) override
    {
        std::shared_ptr<Job> job = std::static_pointer_cast<Job>(early);
        int state = Job::Pending;
        if (job->state.compare_exchange_strong(state, Job::Counted, std::memory_order_acq_rel)) {
            ++m_pending;
            m_untested.push_back(job);
            if (m_testerCount > 0 && !m_earlyPublished)
                m_forTesters.push_back(job);
        }
        add({Entry::File, path, name, m_folder, size, std::move(job)});
    }
    void listedFiles() override
    {
        if (m_earlyPublished) {
            const std::lock_guard lock(m_mutex); // the folder's files are all found now
            m_early.clear();
            m_earlyPublished = false;
        }
        if (!m_batch.empty())
            publish();
        while (m_pending.load() > ListedAhead * (1 + m_testerCount) && testOne()) {
        }
        // Jobs the reports took leave no trace here.
        while (!m_untested.empty() && m_untested.front().expired())
            m_untested.pop_front();
    }
    void doneFolder() override { add({Entry::Done, {}, {}, {}, 0, {}}); }

    void add(Entry entry)
    {
        if (m_cancelled.load(std::memory_order_relaxed))
            throw Stop();
        if (m_batch.empty())
            m_batchAge.start();
        m_batch.push_back(std::move(entry));
        if (m_batch.size() >= Batch || m_batchAge.hasExpired(BatchAge))
            publish();
    }

    void publish()
    {
        queueForTesters(m_forTesters);
        m_forTesters.clear();
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [this] { return m_cancelled || m_ready.size() < MaxEntriesAhead; });
        if (m_cancelled)
            throw Stop();
        for (Entry &entry : m_batch)
            m_ready.push_back(std::move(entry));
        m_batch.clear();
        lock.unlock();
        m_more.notify_one();
    }

    // What the walk has found since the last call; empty after a short wait
    // without news. False once the walk has ended and all is taken. Tests
    // the files of a folder still being listed while there is nothing else.
    bool take(std::vector<Entry> &batch)
    {
        for (;;) {
            std::shared_ptr<Job> early;
            {
                std::unique_lock lock(m_mutex);
                if (m_ready.empty() && !m_finished && m_early.empty())
                    m_more.wait_for(lock, std::chrono::milliseconds(EventInterval),
                                    [this] { return !m_ready.empty() || m_finished || !m_early.empty(); });
                if (!m_ready.empty()) {
                    batch.swap(m_ready);
                    return true;
                }
                if (m_finished)
                    return false;
                if (m_early.empty())
                    return true;
                early = m_early.front().lock();
                m_early.pop_front();
            }
            if (early && claim(*early))
                runTest(*early);
            m_events.tick();
        }
    }

    // The answer for batch[i]'s file: the walk's, or NotTested when the
    // report is to test it itself. While the walk is at it, a later file of
    // the batch is tested here instead of waiting.
    int answerFor(const std::vector<Entry> &batch, size_t i, std::any &found)
    {
        Job &job = *batch[i].job;
        for (;;) {
            const int state = job.state.load(std::memory_order_acquire);
            if (state == Job::Done) {
                found = std::move(job.found);
                return job.result;
            }
            if (pending(state) && claim(job))
                return NotTested;
            if (helpAfter(batch, i))
                continue;
            // A tester is at it, and a small file takes it some microseconds:
            // sleeping and being woken would cost more.
            if (spinFor(job))
                continue;
            std::unique_lock lock(m_mutex);
            m_reportWaiting = true;
            m_tested.wait_for(lock, std::chrono::milliseconds(1), [&job, this] {
                return job.state.load(std::memory_order_acquire) == Job::Done || m_finished;
            });
            m_reportWaiting = false;
            lock.unlock();
            m_events.tick();
        }
    }

    bool spinFor(const Job &job)
    {
        QElapsedTimer spun;
        spun.start();
        while (spun.nsecsElapsed() < SpinNs) {
            if (job.state.load(std::memory_order_acquire) == Job::Done)
                return true;
            std::this_thread::yield();
        }
        return false;
    }

    bool helpAfter(const std::vector<Entry> &batch, size_t i)
    {
        for (size_t j = std::max(i + 1, m_helpFrom); j < batch.size(); ++j) {
            if (batch[j].kind != Entry::File || !pending(batch[j].job->state.load()))
                continue;
            m_helpFrom = j + 1;
            if (claim(*batch[j].job)) {
                runTest(*batch[j].job);
                return true;
            }
        }
        return false;
    }

    void report(const std::vector<Entry> &batch, size_t i)
    {
        const Entry &entry = batch[i];
        TTreeScanner &s = m_scanner;
        if (i == 0)
            m_helpFrom = 0;
        switch (entry.kind) {
        case Entry::Entered:
            m_events.tick();
            s.m_fileSize = 0;
            s.m_fileFound = entry.path;
            s.raise(s.OnDirectoryFound);
            break;
        case Entry::Subfolder:
            s.m_fileFound = entry.path;
            s.raise(s.OnDirectoryFound);
            break;
        case Entry::File: {
            std::any found;
            const int answer = answerFor(batch, i, found);
            s.reportFile(entry.path, entry.name, entry.folder->fd, entry.size, entry.job->plain, answer,
                         std::move(found));
            break;
        }
        case Entry::Done:
            s.raise(s.OnDirectoryDone);
            break;
        }
    }

    TTreeScanner &m_scanner;
    const std::function<int(const FileAt &, std::any &)> m_test;
    const int m_testerCount;
    std::thread m_thread;
    EventTimer m_events;
    // Before anything holding an open folder, which counts itself here.
    std::atomic<int> m_openFolders{0};
    std::atomic<int> m_pending{0}; // files listed and not claimed yet

    // The walk's own.
    std::shared_ptr<const OpenFolder> m_folder;
    std::vector<Entry> m_batch;
    QElapsedTimer m_batchAge;
    std::deque<std::weak_ptr<Job>> m_untested;
    std::vector<std::shared_ptr<Job>> m_earlyBatch;
    std::vector<std::shared_ptr<Job>> m_forTesters;
    bool m_earlyPublished = false; // some of this folder's files handed over early

    // The reports' own.
    size_t m_helpFrom = 0;

    std::mutex m_mutex;
    std::condition_variable m_more;   // entries ready, or the walk ended
    std::condition_variable m_room;   // entries taken, or cancelled
    std::condition_variable m_tested; // a file tested while the reports wait
    std::vector<Entry> m_ready;
    std::deque<std::weak_ptr<Job>> m_early; // listed, the folder not sorted yet
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_reportWaiting{false};
    bool m_finished = false;
    std::exception_ptr m_failure;

    // The testers'.
    std::vector<std::thread> m_testers;
    std::mutex m_queueMutex;
    std::condition_variable m_work;
    std::deque<std::weak_ptr<Job>> m_queue;
    bool m_testersDone = false; // the walk has ended: what is queued is the last
    size_t m_idleTesters = 0;
};

void TTreeScanner::scanAhead(const ScanOptions &options)
{
    AheadScan(*this, InitialDirectory, options).replay();
}

} // namespace corvane
