// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TreeScan.h"

#include "common/RegularFile.h"
#include "common/TreeWalk.h"
#include "common/uFileUtils.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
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
    bool plain = false; // see FileAt::listedPlain
    WalkSink::Early early;
};

struct FolderEntry
{
    QString path; // ends with "/"
    QByteArray name;
};

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY;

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

// Whether reads on the file system under an open folder come short only at a
// file's end. Disks do; /proc, network and user-space file systems need not.
bool readsEndShort(int folderFd)
{
    struct statfs fs;
    if (::fstatfs(folderFd, &fs) != 0)
        return false;
    switch (quint64(fs.f_type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // f2fs
    case 0x794C7630: // overlayfs
    case 0x2FC12FC1: // zfs
        return true;
    default:
        return false;
    }
}

Listing listFolder(const ScanOptions &options, const QCollator &collator, WalkSink &sink, int folderFd,
                   quint64 folderDevice, bool plainReads, const QString &folder)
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
        FileEntry file{folder + name, raw, -1, {}, plainReads && type == DT_REG, {}};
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
        file.early = sink.listedFile(file.path, file.name, file.plain);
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
    sink.listingRead();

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

} // namespace

void walkTree(const QString &start, const ScanOptions &options, WalkSink &sink)
{
    // An explicit stack of the folders being scanned: a tree thousands of
    // levels deep must not exhaust the call stack. Each walk has its own, so
    // a scan started from a handler leaves this one's folders alone.
    Walk walk;
    QSet<FileIdentity> reported;
    QHash<quint64, bool> plainReadsOn; // by device
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    const auto enter = [&](const QString &folder, const QByteArray &name, int fd) {
        Frame frame{folder, name, identityOfFd(fd).value_or(FileIdentity{}), fd, {}, 0};
        if (fd >= 0)
            walk.entered.insert(frame.identity);
        walk.push(std::move(frame));
        sink.enteredFolder(folder, fd);
        const int folderFd = walk.frames.last().fd;
        const quint64 device = walk.frames.last().identity.device;
        auto plainReads = plainReadsOn.constFind(device);
        if (plainReads == plainReadsOn.cend() && folderFd >= 0)
            plainReads = plainReadsOn.insert(device, readsEndShort(folderFd));
        Listing listing = listFolder(options, collator, sink, folderFd, device,
                                     plainReads != plainReadsOn.cend() && *plainReads, folder);
        for (const FileEntry &file : std::as_const(listing.files)) {
            if (options.unique) {
                if (reported.contains(file.identity))
                    continue; // reached before, through another name
                reported.insert(file.identity);
            }
            sink.foundFile(file.path, file.name, folderFd, file.size, file.plain, file.early);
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

void EventTimer::tick()
{
    if (!m_since.isValid() || m_since.hasExpired(EventInterval)) {
        QCoreApplication::processEvents();
        m_since.start();
    }
}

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
    void foundFile(const QString &path, const QByteArray &name, int folderFd, qint64 size, bool plain,
                   const Early &) override
    {
        m_scanner.reportFile(path, name, folderFd, size, plain, NotTested);
    }
    void doneFolder() override { m_scanner.raise(m_scanner.OnDirectoryDone); }

private:
    TTreeScanner &m_scanner;
    EventTimer m_events;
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
                              bool plain, int aheadResult, std::any aheadFound)
{
    m_fileFound = path;
    m_fileSize = size;
    m_foundFolder = folderFd;
    m_foundName = name;
    m_foundPlain = plain;
    m_aheadResult = aheadResult;
    m_aheadFound = std::move(aheadFound);
    raise(OnFileFound);
    m_fileSize = 0;
    m_foundFolder = AT_FDCWD;
    m_foundName.clear();
    m_foundPlain = false;
    m_aheadResult = NotTested;
    m_aheadFound.reset();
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
    return {m_foundFolder, m_foundName, m_fileFound, m_foundPlain};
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
        scanAhead(options);
    } else {
        DirectSink sink(*this);
        walkTree(InitialDirectory, options, sink);
    }
    m_searchInProgress = false;
}

} // namespace corvane
