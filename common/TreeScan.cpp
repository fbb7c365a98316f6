// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TreeScan.h"

#include "common/RegularFile.h"
#include "common/uFileUtils.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace corvane {

namespace {

bool sameChar(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Iterative, with one remembered star: linear in practice, never recursive.
bool wildcardMatch(QStringView name, QStringView mask)
{
    qsizetype n = 0, m = 0, starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == u'?' || (mask[m] != u'*' && sameChar(mask[m], name[n])))) {
            ++n, ++m;
        } else if (m < mask.size() && mask[m] == u'*') {
            starMask = m++;
            starName = n;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

struct FileEntry
{
    QString path;
    QByteArray name;
    qint64 size = -1; // -1: not known from the listing
    FileIdentity identity;
};

struct FolderEntry
{
    QString path; // ends with "/"
    QByteArray name;
};

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY;
constexpr qint64 EventInterval = 10; // ms

// Folder descriptors kept open per scan; deeper ones are opened again when
// the walk comes back to them.
constexpr qsizetype MaxOpenFolders = 32;

FileIdentity identityOf(const struct stat &st)
{
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

std::optional<FileIdentity> identityOfFd(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return identityOf(st);
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool isTemporaryOfOurs(QByteArrayView name)
{
    return name.startsWith(QByteArrayView(TemporaryFilePrefix));
}

// Left by a run that was killed: ours, a regular file, untouched for a day.
void removeIfStale(int folderFd, const char *name)
{
    struct stat st;
    if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid() && st.st_mtime < std::time(nullptr) - 24 * 60 * 60)
        ::unlinkat(folderFd, name, 0);
}

} // namespace

bool matchesFileMask(QStringView name, QStringView mask)
{
    if (mask == u"*.*")
        return true;
    return wildcardMatch(name, mask);
}

namespace {

// The scanner's properties as a walk reads them.
struct ScanOptions
{
    QString mask;
    bool recursive = true;
    bool unique = false;
    bool removeStale = false;
};

struct Listing
{
    QList<FolderEntry> subfolders;
    QList<FileEntry> files;
};

struct Frame
{
    QString folder;
    QByteArray name; // in the parent folder
    FileIdentity identity;
    int fd = -1;
    QList<FolderEntry> subfolders;
    qsizetype next = 0;
};

// What a walk tells, in order, as it goes.
class WalkSink
{
public:
    virtual ~WalkSink() = default;
    virtual void enteredFolder(const QString &folder, int fd) = 0;
    // A subfolder not entered, since the walk is not recursive.
    virtual void listedSubfolder(const QString &path) = 0;
    virtual void foundFile(const QString &path, const QByteArray &name, int folderFd, qint64 size) = 0;
    // After the last file of the folder entered last.
    virtual void listedFiles() {}
    virtual void doneFolder() = 0;
};

// The folders being scanned, from the start folder down to the current one,
// each with its descriptor while it is open. Owns the descriptors.
class Walk
{
public:
    Walk() = default;
    Walk(const Walk &) = delete;
    Walk &operator=(const Walk &) = delete;
    ~Walk()
    {
        for (Frame &frame : frames)
            closeFd(frame.fd);
    }

    void push(Frame frame)
    {
        frames.append(std::move(frame));
        // The start folder stays open: every other one can be reached from it.
        const qsizetype old = frames.size() - 1 - MaxOpenFolders;
        if (old > 0)
            closeFd(frames[old].fd);
    }

    // Pops the top frame and makes sure the one below is open when it still
    // has folders to enter. False when that folder can't be reached any more.
    bool pop()
    {
        Frame child = frames.takeLast();
        bool reachable = true;
        if (!frames.isEmpty()) {
            Frame &parent = frames.last();
            if (parent.fd < 0 && parent.next < parent.subfolders.size()) {
                // ".." is the parent unless the child was reached through a link.
                if (child.fd >= 0) {
                    parent.fd = ::openat(child.fd, "..", FolderFlags);
                    if (parent.fd >= 0 && identityOfFd(parent.fd) != parent.identity)
                        closeFd(parent.fd);
                }
                if (parent.fd < 0)
                    reachable = reopen(frames.size() - 1);
            }
        }
        closeFd(child.fd);
        return reachable;
    }

    QList<Frame> frames;
    QSet<FileIdentity> entered;

private:
    // Opens frame i again by name from the nearest open folder above it.
    bool reopen(qsizetype i)
    {
        qsizetype open = i;
        while (open > 0 && frames[open].fd < 0)
            --open;
        if (frames[open].fd < 0)
            return false;
        for (qsizetype j = open + 1; j <= i; ++j) {
            frames[j].fd = ::openat(frames[j - 1].fd, frames[j].name.constData(), FolderFlags);
            if (frames[j].fd < 0 || identityOfFd(frames[j].fd) != frames[j].identity) {
                closeFd(frames[j].fd);
                return false;
            }
        }
        return true;
    }
};

Listing listFolder(const ScanOptions &options, const QCollator &collator, int folderFd, quint64 folderDevice,
                   const QString &folder)
{
    Listing listing;
    if (folderFd < 0)
        return listing; // missing or unreadable: nothing to report
    // Names are bytes to the system: list them as such, so every reported
    // path opens the very file it names.
    // Straight from the descriptor, which was opened for this listing: a
    // directory stream would cost an allocation and four more system calls
    // a folder.
    const QString &mask = options.mask;
    const auto addEntry = [&](const char *cname, unsigned char type, quint64 inode) {
        if (std::strcmp(cname, ".") == 0 || std::strcmp(cname, "..") == 0)
            return;
        const QByteArray raw(cname);
        if (isTemporaryOfOurs(raw)) {
            if (options.removeStale)
                removeIfStale(folderFd, cname);
            return;
        }
        const bool special = type == DT_FIFO || type == DT_SOCK || type == DT_CHR || type == DT_BLK;
        // The listing's own type saves a stat call per entry; links and
        // file systems that don't tell are looked at. Links are followed: a
        // link to a folder is a folder, to a file a file.
        bool folderEntry = type == DT_DIR;
        struct stat st;
        bool known = false;
        if (type == DT_UNKNOWN || type == DT_LNK) {
            known = ::fstatat(folderFd, cname, &st, 0) == 0;
            folderEntry = known && S_ISDIR(st.st_mode);
        }
        if (folderEntry) {
            if (!raw.startsWith('.'))
                listing.subfolders.append({folder + decodeFileName(raw) + QLatin1Char('/'), raw});
            return;
        }
        const QString name = decodeFileName(raw);
        if (mask.isEmpty() || !matchesFileMask(name, mask))
            return;
        FileEntry file{folder + name, raw, -1, {}};
        if (options.unique && type == DT_REG) {
            // The listing tells the inode, and a file is on its folder's
            // device: no stat call for the common case.
            file.identity = {folderDevice, inode};
        } else if (options.unique) {
            if (special)
                return;
            if (!known && ::fstatat(folderFd, cname, &st, 0) != 0)
                return; // a dangling link
            if (!S_ISREG(st.st_mode))
                return;
            file.identity = identityOf(st);
            file.size = qint64(st.st_size);
        } else if (known) {
            file.size = qint64(st.st_size);
        } else if (type == DT_LNK || type == DT_UNKNOWN) {
            file.size = 0;
        }
        listing.files.append(std::move(file));
    };
    alignas(struct dirent64) char buffer[32 * 1024];
    for (;;) {
        const ssize_t got = ::getdents64(folderFd, buffer, sizeof buffer);
        if (got <= 0)
            break; // the end, or a folder that can't be read: what was listed stands
        for (ssize_t at = 0; at < got;) {
            const auto *entry = reinterpret_cast<const struct dirent64 *>(buffer + at);
            at += entry->d_reclen;
            addEntry(entry->d_name, entry->d_type, quint64(entry->d_ino));
        }
    }

    // Sort keys once per name rather than collating at every comparison: a
    // folder may hold tens of thousands of files. Sort keys ignore the
    // collator's case setting, so the names are folded first. All paths
    // share the folder, which ends with "/", so the rest orders them.
    const auto sortByPath = [&collator, &folder](auto &items) {
        using Item = std::decay_t<decltype(items.front())>;
        std::vector<std::pair<QCollatorSortKey, Item>> keyed;
        keyed.reserve(items.size());
        for (Item &item : items)
            keyed.emplace_back(collator.sortKey(item.path.sliced(folder.size()).toCaseFolded()),
                               std::move(item));
        std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
            const int order = a.first.compare(b.first);
            // Names equal but for case: a fixed order.
            return order != 0 ? order < 0 : a.second.path < b.second.path;
        });
        for (qsizetype i = 0; i < items.size(); ++i)
            items[i] = std::move(keyed[i].second);
    };
    sortByPath(listing.subfolders);
    sortByPath(listing.files);
    return listing;
}

// One walk of the tree below start (which ends with "/"), depth first, each
// folder's files before its subfolders.
void walkTree(const QString &start, const ScanOptions &options, WalkSink &sink)
{
    // An explicit stack of the folders being scanned: a tree thousands of
    // levels deep must not exhaust the call stack. Each walk has its own, so
    // a scan started from a handler leaves this one's folders alone.
    Walk walk;
    QSet<FileIdentity> reported;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    const auto enter = [&](const QString &folder, const QByteArray &name, int fd) {
        Frame frame{folder, name, identityOfFd(fd).value_or(FileIdentity{}), fd, {}, 0};
        if (fd >= 0)
            walk.entered.insert(frame.identity);
        walk.push(std::move(frame));
        sink.enteredFolder(folder, fd);
        Listing listing =
            listFolder(options, collator, walk.frames.last().fd, walk.frames.last().identity.device, folder);
        for (const FileEntry &file : std::as_const(listing.files)) {
            if (options.unique) {
                if (reported.contains(file.identity))
                    continue; // reached before, through another name
                reported.insert(file.identity);
            }
            sink.foundFile(file.path, file.name, walk.frames.last().fd, file.size);
        }
        sink.listedFiles();
        walk.frames.last().subfolders = std::move(listing.subfolders);
    };

    const QByteArray startName = encodeFileName(start);
    enter(start, startName, ::open(startName.constData(), FolderFlags));
    while (!walk.frames.isEmpty()) {
        Frame &top = walk.frames.last();
        if (top.next < top.subfolders.size()) {
            const FolderEntry sub = top.subfolders.at(top.next++);
            if (!options.recursive) {
                sink.listedSubfolder(sub.path);
                continue;
            }
            const int fd = ::openat(top.fd, sub.name.constData(), FolderFlags);
            const std::optional<FileIdentity> id = fd >= 0 ? identityOfFd(fd) : std::nullopt;
            if (id && walk.entered.contains(*id)) {
                ::close(fd); // reached before, through another name
                continue;
            }
            enter(sub.path, sub.name, fd); // grows the stack: top is not used after this
            continue;
        }
        if (!walk.pop() && !walk.frames.isEmpty())
            walk.frames.last().next = walk.frames.last().subfolders.size(); // gone: nothing more to enter
        sink.doneFolder();
    }
}

// Events run on entering a folder, but not more often than a person can
// notice: asking the window system costs more than a small folder does.
class EventTimer
{
public:
    void tick()
    {
        if (!m_since.isValid() || m_since.hasExpired(EventInterval)) {
            QCoreApplication::processEvents();
            m_since.start();
        }
    }

private:
    QElapsedTimer m_since;
};

} // namespace

// Reports on the calling thread as the walk goes.
class TTreeScanner::DirectSink : public WalkSink
{
public:
    explicit DirectSink(TTreeScanner &scanner)
        : m_scanner(scanner)
    {
    }

    void enteredFolder(const QString &folder, int) override
    {
        m_events.tick();
        m_scanner.m_fileSize = 0;
        m_scanner.m_fileFound = folder;
        m_scanner.raise(m_scanner.OnDirectoryFound);
    }
    void listedSubfolder(const QString &path) override
    {
        m_scanner.m_fileFound = path;
        m_scanner.raise(m_scanner.OnDirectoryFound);
    }
    void foundFile(const QString &path, const QByteArray &name, int folderFd, qint64 size) override
    {
        m_scanner.reportFile(path, name, folderFd, size, NotTested);
    }
    void doneFolder() override { m_scanner.raise(m_scanner.OnDirectoryDone); }

private:
    TTreeScanner &m_scanner;
    EventTimer m_events;
};

// The walk on a thread of its own, a bounded way ahead of the reports, which
// replay what it found in order on the scanner's thread. Both threads test
// files: the walk from the newest listed backwards, the reports the one they
// need next, so each has its share of the reading and they rarely meet.
class TTreeScanner::AheadScan : private WalkSink
{
public:
    AheadScan(TTreeScanner &scanner, const QString &start, const ScanOptions &options)
        : m_scanner(scanner)
        , m_test(scanner.TestAhead)
    {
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
        enum State { Pending, Taken, Done };
        std::shared_ptr<const OpenFolder> folder;
        QByteArray name;
        QString path;
        std::atomic<int> state{Pending};
        int result = NotTested; // set before state becomes Done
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
    // Untested files the walk keeps listed before it tests some itself.
    static constexpr int ListedAhead = 16;

    void work(const QString &start, const ScanOptions &options)
    {
        // Named, so that a profile or a debugger tells it apart.
        ::pthread_setname_np(::pthread_self(), "corvane-walk");
        try {
            walkTree(start, options, *this);
            publish();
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

    bool claim(Job &job)
    {
        int pending = Job::Pending;
        if (!job.state.compare_exchange_strong(pending, Job::Taken, std::memory_order_acq_rel))
            return false;
        --m_pending;
        return true;
    }

    void runTest(Job &job)
    {
        int result = NotTested;
        if (job.folder->fd >= 0) {
            try {
                result = m_test(FileAt{job.folder->fd, job.name, job.path});
            } catch (...) {
                result = NotTested; // the report tries again, and tells
            }
        }
        job.result = result;
        job.state.store(Job::Done, std::memory_order_release);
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
            if (m_reportWaiting.load())
                m_tested.notify_one();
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
    void foundFile(const QString &path, const QByteArray &name, int, qint64 size) override
    {
        auto job = std::make_shared<Job>();
        job->folder = m_folder;
        job->name = name;
        job->path = path;
        m_untested.push_back(job);
        ++m_pending;
        add({Entry::File, path, name, m_folder, size, std::move(job)});
    }
    void listedFiles() override
    {
        if (!m_batch.empty())
            publish();
        while (m_pending.load() > ListedAhead && testOne()) {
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
    // without news. False once the walk has ended and all is taken.
    bool take(std::vector<Entry> &batch)
    {
        std::unique_lock lock(m_mutex);
        if (m_ready.empty() && !m_finished)
            m_more.wait_for(lock, std::chrono::milliseconds(EventInterval),
                            [this] { return !m_ready.empty() || m_finished; });
        if (m_ready.empty())
            return !m_finished;
        batch.swap(m_ready);
        return true;
    }

    // The answer for batch[i]'s file: the walk's, or NotTested when the
    // report is to test it itself. While the walk is at it, a later file of
    // the batch is tested here instead of waiting.
    int answerFor(const std::vector<Entry> &batch, size_t i)
    {
        Job &job = *batch[i].job;
        for (;;) {
            const int state = job.state.load(std::memory_order_acquire);
            if (state == Job::Done)
                return job.result;
            if (state == Job::Pending && claim(job))
                return NotTested;
            if (helpAfter(batch, i))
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

    bool helpAfter(const std::vector<Entry> &batch, size_t i)
    {
        for (size_t j = std::max(i + 1, m_helpFrom); j < batch.size(); ++j) {
            if (batch[j].kind != Entry::File || batch[j].job->state.load() != Job::Pending)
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
        case Entry::File:
            s.reportFile(entry.path, entry.name, entry.folder->fd, entry.size, answerFor(batch, i));
            break;
        case Entry::Done:
            s.raise(s.OnDirectoryDone);
            break;
        }
    }

    TTreeScanner &m_scanner;
    const std::function<int(const FileAt &)> m_test;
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

    // The reports' own.
    size_t m_helpFrom = 0;

    std::mutex m_mutex;
    std::condition_variable m_more;   // entries ready, or the walk ended
    std::condition_variable m_room;   // entries taken, or cancelled
    std::condition_variable m_tested; // a file tested while the reports wait
    std::vector<Entry> m_ready;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_reportWaiting{false};
    bool m_finished = false;
    std::exception_ptr m_failure;
};

TTreeScanner::TTreeScanner(QObject *parent)
    : QObject(parent)
{
}

void TTreeScanner::raise(const Handler &handler)
{
    if (handler)
        handler(*this);
}

void TTreeScanner::reportFile(const QString &path, const QByteArray &name, int folderFd, qint64 size,
                              int aheadResult)
{
    m_fileFound = path;
    m_fileSize = size;
    m_foundFolder = folderFd;
    m_foundName = name;
    m_aheadResult = aheadResult;
    raise(OnFileFound);
    m_fileSize = 0;
    m_foundFolder = AT_FDCWD;
    m_foundName.clear();
    m_aheadResult = NotTested;
}

qint32 TTreeScanner::FileSize() const
{
    if (m_fileSize < 0) {
        struct stat st;
        m_fileSize = ::fstatat(m_foundFolder, m_foundName.constData(), &st, 0) == 0 ? qint64(st.st_size) : 0;
    }
    return qint32(quint32(quint64(m_fileSize) & 0xFFFFFFFFu));
}

FileAt TTreeScanner::FoundAt() const
{
    return {m_foundFolder, m_foundName, m_fileFound};
}

void TTreeScanner::StartScan()
{
    m_searchInProgress = true;
    m_fileFound.clear();
    m_fileSize = 0;
    if (InitialDirectory.isEmpty())
        InitialDirectory = QDir::currentPath();
    if (!InitialDirectory.endsWith(QLatin1Char('/')))
        InitialDirectory += QLatin1Char('/');

    const ScanOptions options{FileMask, Recursive, UniqueRegularFiles, RemoveStaleTemporaries};
    if (TestAhead) {
        AheadScan(*this, InitialDirectory, options).replay();
    } else {
        DirectSink sink(*this);
        walkTree(InitialDirectory, options, sink);
    }
    m_searchInProgress = false;
}

} // namespace corvane
