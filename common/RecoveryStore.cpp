// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RecoveryStore.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace corvane {

namespace {

constexpr char Magic[] = "Corvane recovery 1\n";
constexpr qsizetype MagicLength = sizeof Magic - 1;
constexpr char CopySuffix[] = ".copy";
constexpr char LockSuffix[] = ".lock";
constexpr qsizetype IdLength = 16;
// Room for the longest path, percent-encoded, and the other fields.
constexpr qsizetype MaxHeader = 64 * 1024;
// A temporary file this old is no write still going on.
constexpr time_t StaleTemporary = 24 * 60 * 60;

bool isInstance(QByteArrayView id)
{
    return id.size() == IdLength && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

QByteArray lockName(const QByteArray &instance)
{
    return instance + LockSuffix;
}

QByteArray copyName(const QByteArray &instance, int slot)
{
    return instance + '-' + QByteArray::number(slot) + CopySuffix;
}

// The instance of a copy's file name; empty for any other name.
QByteArray instanceOfCopy(QByteArrayView name)
{
    if (!name.endsWith(CopySuffix))
        return {};
    const QByteArrayView stem = name.chopped(sizeof CopySuffix - 1);
    if (stem.size() <= IdLength + 1 || stem[IdLength] != '-' || !isInstance(stem.first(IdLength)))
        return {};
    QByteArrayView slot = stem.sliced(IdLength + 1);
    if (slot.startsWith('-'))
        slot = slot.sliced(1);
    if (slot.isEmpty() || !std::all_of(slot.begin(), slot.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return stem.first(IdLength).toByteArray();
}

// The instance whose write a temporary file is; empty for any other name.
QByteArray instanceOfTemporary(QByteArrayView name)
{
    constexpr qsizetype Prefix = sizeof TemporaryFilePrefix - 1;
    if (!name.startsWith(TemporaryFilePrefix) || name.size() <= Prefix + IdLength ||
        name[Prefix + IdLength] != '-' || !isInstance(name.sliced(Prefix, IdLength)))
        return {};
    return name.sliced(Prefix, IdLength).toByteArray();
}

QByteArray instanceOfLock(QByteArrayView name)
{
    if (!name.endsWith(LockSuffix))
        return {};
    const QByteArrayView stem = name.chopped(sizeof LockSuffix - 1);
    return isInstance(stem) ? stem.toByteArray() : QByteArray();
}

QByteArray newInstance()
{
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(IdLength, '0');
}

// errno after a call that failed, or EIO when the call left none (a write
// that wrote nothing).
int lastError()
{
    return errno ? errno : EIO;
}

// Makes the folder and its missing parents, all private: the copies are the
// user's unsaved text. Only the folder itself is made private, and only when
// it is one of ours: never a file, a link or another user's folder found
// under its name. 0 with the folder open in *fd, or the errno.
int makeFolder(const QByteArray &path, int *fd)
{
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (slash < 0)
            break;
    }
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return errno == ELOOP ? ENOTDIR : errno;
    struct stat st;
    if (::fstat(folder, &st) != 0) {
        const int error = errno;
        ::close(folder);
        return error;
    }
    if (st.st_uid == ::geteuid() && (st.st_mode & 07777) != 0700)
        ::fchmod(folder, 0700); // an older folder may be open to others
    *fd = folder;
    return 0;
}

QByteArrayList namesIn(int folder)
{
    QByteArrayList names;
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return names;
    }
    while (const dirent *entry = ::readdir(dir))
        names.append(QByteArray(entry->d_name));
    ::closedir(dir);
    return names;
}

QByteArray lineBreakName(LineBreak style)
{
    switch (style) {
    case LineBreak::Lf:
        return "lf";
    case LineBreak::Cr:
        return "cr";
    case LineBreak::CrLf:
        break;
    }
    return "crlf";
}

// The encoding's name in a copy; a later version's name this one does not
// know reads as Bytes, which keeps the text.
QByteArray encodingKey(TextEncoding::Kind kind)
{
    return encodingName(kind).toLower().toLatin1();
}

TextEncoding::Kind encodingOfKey(QByteArrayView key)
{
    for (int kind = TextEncoding::Utf16Le; kind <= TextEncoding::LastCodePage; ++kind)
        if (key == encodingKey(TextEncoding::Kind(kind)))
            return TextEncoding::Kind(kind);
    return TextEncoding::Bytes;
}

QByteArray headerBytes(const RecoveryHeader &header, qsizetype length)
{
    QByteArray out = Magic;
    out += "original=" + encodeFileName(header.original).toPercentEncoding("/") + '\n';
    out += "line-break=" + lineBreakName(header.lineBreak) + '\n';
    if (header.encoding.kind != TextEncoding::Bytes)
        out += "encoding=" + encodingKey(header.encoding.kind) + '\n';
    if (!header.encoding.trailing.isEmpty())
        out += "trailing=" + header.encoding.trailing.toHex() + '\n';
    if (header.sourceKnown) {
        out += "source-size=" + QByteArray::number(header.sourceSize) + '\n';
        out += "source-mtime-ns=" + QByteArray::number(header.sourceMtimeNs) + '\n';
    }
    out += "length=" + QByteArray::number(length) + "\n\n";
    return out;
}

struct ParsedHeader
{
    RecoveryHeader header;
    qsizetype textAt = 0;
    qint64 length = 0;
};

// The header at the start of a copy; nothing when the bytes are not a copy's.
std::optional<ParsedHeader> parseHeader(QByteArrayView bytes)
{
    if (!bytes.startsWith(QByteArrayView(Magic, MagicLength)))
        return {};
    const qsizetype end = bytes.indexOf("\n\n", MagicLength - 1);
    if (end < MagicLength)
        return {};
    ParsedHeader parsed;
    bool haveBreak = false, haveLength = false, haveSize = false, haveMtime = false;
    const QList<QByteArray> lines = bytes.sliced(MagicLength, end - MagicLength).toByteArray().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            return {};
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        bool ok = true;
        if (key == "original") {
            parsed.header.original = decodeFileName(QByteArray::fromPercentEncoding(value));
        } else if (key == "line-break") {
            haveBreak = true;
            if (value == "crlf")
                parsed.header.lineBreak = LineBreak::CrLf;
            else if (value == "lf")
                parsed.header.lineBreak = LineBreak::Lf;
            else if (value == "cr")
                parsed.header.lineBreak = LineBreak::Cr;
            else
                ok = false;
        } else if (key == "encoding") {
            parsed.header.encoding.kind = encodingOfKey(value);
        } else if (key == "trailing") {
            parsed.header.encoding.trailing = QByteArray::fromHex(value);
        } else if (key == "source-size") {
            parsed.header.sourceSize = value.toLongLong(&ok);
            haveSize = true;
        } else if (key == "source-mtime-ns") {
            parsed.header.sourceMtimeNs = value.toLongLong(&ok);
            haveMtime = true;
        } else if (key == "length") {
            parsed.length = value.toLongLong(&ok);
            ok = ok && parsed.length >= 0;
            haveLength = true;
        }
        // Other keys are a later version's additions this one can do without.
        if (!ok)
            return {};
    }
    if (!haveBreak || !haveLength || haveSize != haveMtime)
        return {};
    parsed.header.sourceKnown = haveSize;
    parsed.textAt = end + 2;
    return parsed;
}

// A copy in a format of a later version, which this one leaves alone.
bool isLaterVersion(QByteArrayView bytes)
{
    constexpr QByteArrayView Start("Corvane recovery ");
    const qsizetype lineEnd = bytes.indexOf('\n');
    return bytes.startsWith(Start) && lineEnd > Start.size() &&
           bytes.first(lineEnd + 1) != QByteArrayView(Magic, MagicLength);
}

// The orphan open as fd, named name in the folder; nothing when it is no copy
// this version reads.
std::optional<OrphanCopy> readOrphan(int fd, const QByteArray &name, const QString &folderPath, qint64 *ns)
{
    struct stat st;
    QByteArray head(MaxHeader, Qt::Uninitialized);
    qsizetype got = 0;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    while (ok && got < head.size()) {
        const ssize_t part = ::pread(fd, head.data() + got, size_t(head.size() - got), got);
        if (part < 0 && errno == EINTR)
            continue;
        ok = part >= 0;
        if (part <= 0)
            break;
        got += part;
    }
    const QByteArrayView bytes(head.constData(), got);
    if (!ok || isLaterVersion(bytes))
        return {};
    const std::optional<ParsedHeader> parsed = parseHeader(bytes);
    *ns = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    OrphanCopy copy{parsed ? parsed->header : RecoveryHeader(),
                    folderPath + QLatin1Char('/') + decodeFileName(name),
                    QDateTime::fromMSecsSinceEpoch(*ns / 1000000)};
    copy.damaged = !parsed || st.st_size != parsed->textAt + parsed->length;
    return copy;
}

} // namespace

struct RecoveryStore::Job
{
    int slot = 0;
    bool remove = false;
    RecoveryHeader header;
    QByteArray text;
};

struct RecoveryStore::Queue
{
    std::mutex mutex;
    std::condition_variable wake; // a job queued, or the end
    std::condition_variable done; // a job finished
    // A slot's newest wish is all that matters, so each slot is here once.
    std::deque<Job> jobs;
    std::optional<int> running; // the slot of the job in hand
    // Each slot's copy, held open and locked while it is this instance's.
    QHash<int, int> copies;
    bool ending = false;
    bool told = false;
    std::thread thread;
};

RecoveryStore::RecoveryStore(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(QDir::cleanPath(QDir::current().absoluteFilePath(
          folder.isEmpty() ? userStateFolder() + QStringLiteral("/recovery") : folder)))
    , m_queue(std::make_unique<Queue>())
{
}

RecoveryStore::~RecoveryStore()
{
    Queue &q = *m_queue;
    if (q.thread.joinable()) {
        {
            const std::lock_guard lock(q.mutex);
            q.ending = true;
        }
        q.wake.notify_one();
        q.thread.join();
    }
    if (m_lockFd >= 0) {
        // The copies before the lock: an end cut short leaves copies that
        // are still found. A folder moved away while this ran holds some too.
        for (const int folder : std::as_const(m_retired)) {
            for (const QByteArray &name : namesIn(folder)) {
                if (instanceOfCopy(name) == m_instance)
                    ::unlinkat(folder, name.constData(), 0);
            }
            ::unlinkat(folder, lockName(m_instance).constData(), 0);
        }
        for (const QByteArray &name : namesIn(m_folderFd)) {
            if (instanceOfCopy(name) == m_instance)
                ::unlinkat(m_folderFd, name.constData(), 0);
        }
        ::unlinkat(m_folderFd, lockName(m_instance).constData(), 0);
        ::close(m_lockFd);
    }
    for (const int fd : std::as_const(m_retired))
        ::close(fd);
    for (const int fd : std::as_const(q.copies))
        ::close(fd);
    for (const int fd : std::as_const(m_heldCopies))
        ::close(fd);
    for (const int fd : std::as_const(m_held)) {
        if (fd >= 0)
            ::close(fd);
    }
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

bool RecoveryStore::start()
{
    if (m_lockFd >= 0)
        return true;
    m_startError = m_folderFd >= 0 ? 0 : makeFolder(encodeFileName(m_folder), &m_folderFd);
    for (int attempt = 0; attempt < 10 && !m_startError && m_lockFd < 0; ++attempt) {
        m_instance = newInstance();
        m_lockFd = createLock(m_instance);
        if (m_lockFd < 0 && errno != EEXIST)
            m_startError = errno;
    }
    if (m_lockFd < 0) {
        if (!m_startError)
            m_startError = EEXIST;
        return false;
    }
    m_queue->thread = std::thread([this] { work(); });
    return true;
}

// Locked before it can be seen under its name, so a starting instance is
// never taken for a dead one. -1 with errno set (EEXIST: the name is taken).
int RecoveryStore::createLock(const QByteArray &instance) const
{
    const QByteArray temp = TemporaryFilePrefix + instance + '-' + randomTag() + LockSuffix;
    const int fd = ::openat(m_folderFd, temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    const QByteArray name = lockName(instance);
    int error = 0;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        error = errno;
    else if (::linkat(m_folderFd, temp.constData(), m_folderFd, name.constData(), 0) != 0)
        error = errno;
    // A file system without hard links: a plain rename, which would replace
    // a lock of the same name, one of 2^64.
    if ((error == EPERM || error == EOPNOTSUPP) &&
        ::renameat(m_folderFd, temp.constData(), m_folderFd, name.constData()) == 0)
        error = 0;
    ::unlinkat(m_folderFd, temp.constData(), 0);
    if (error) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

void RecoveryStore::save(int slot, const RecoveryHeader &header, const QByteArray &text)
{
    // The folder may have been made possible since.
    if (m_lockFd < 0 && !start()) {
        tell(m_startError);
        return;
    }
    if (const int error = renewFolderIfGone()) {
        tell(error);
        return;
    }
    enqueue({slot, false, header, text});
}

// Whether the folder open is still the one under its name: removed, or
// moved away, it is a place where no later start looks.
bool RecoveryStore::folderIsGone() const
{
    struct stat open, named;
    return ::fstat(m_folderFd, &open) != 0 || open.st_nlink == 0 ||
           ::stat(encodeFileName(m_folder).constData(), &named) != 0 || open.st_dev != named.st_dev ||
           open.st_ino != named.st_ino;
}

// Makes the folder again when it went while this instance ran, and has every
// copy written anew there: the ones kept went with the old folder. 0 or the
// errno.
int RecoveryStore::renewFolderIfGone()
{
    if (!folderIsGone())
        return 0;
    int folder = -1;
    if (const int error = makeFolder(encodeFileName(m_folder), &folder))
        return error;
    {
        // The writer takes the folder with each job; one in hand keeps the
        // old one, which stays open until the end.
        const std::lock_guard lock(m_queue->mutex);
        m_retired.push_back(m_folderFd);
        m_folderFd = folder;
    }
    // The copies are locked each on its own: without the lock file they are
    // still this running instance's.
    if (const int lock = createLock(m_instance); lock >= 0) {
        ::close(m_lockFd);
        m_lockFd = lock;
    }
    QMetaObject::invokeMethod(
        this, [this] { emit folderRenewed(); }, Qt::QueuedConnection);
    return 0;
}

void RecoveryStore::remove(int slot)
{
    if (m_lockFd >= 0)
        enqueue({slot, true, {}, {}});
}

void RecoveryStore::enqueue(Job job)
{
    Queue &q = *m_queue;
    {
        const std::lock_guard lock(q.mutex);
        const auto same =
            std::find_if(q.jobs.begin(), q.jobs.end(), [&](const Job &j) { return j.slot == job.slot; });
        if (same != q.jobs.end())
            *same = std::move(job);
        else
            q.jobs.push_back(std::move(job));
    }
    q.wake.notify_one();
}

void RecoveryStore::flush()
{
    Queue &q = *m_queue;
    std::unique_lock lock(q.mutex);
    q.done.wait(lock, [&q] { return q.jobs.empty() && !q.running; });
}

void RecoveryStore::work()
{
    Queue &q = *m_queue;
    std::unique_lock lock(q.mutex);
    for (;;) {
        q.wake.wait(lock, [&q] { return q.ending || !q.jobs.empty(); });
        if (q.jobs.empty())
            return;
        Job job = std::move(q.jobs.front());
        q.jobs.pop_front();
        q.running = job.slot;
        const int folder = m_folderFd;
        lock.unlock();
        const int error = job.remove ? removeCopy(folder, job.slot) : writeCopy(folder, job);
        if (error)
            tell(error);
        else if (!job.remove)
            tellKeptAgain();
        job = {};
        lock.lock();
        q.running.reset();
        q.done.notify_all();
    }
}

// 0 or the errno. The copy is complete on disk before it takes the slot's
// name, so a crash at any moment leaves the old copy or the new one whole.
int RecoveryStore::writeCopy(int folder, const Job &job) const
{
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TemporaryFilePrefix + m_instance + '-' + randomTag();
        fd = ::openat(folder, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return errno;
    int error = 0;
    // Locked for as long as it is this instance's, the write included: the
    // lock, whatever becomes of the lock file, tells that its owner runs.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !writeAll(fd, headerBytes(job.header, job.text.size())) ||
        !writeAll(fd, job.text) || ::fsync(fd) != 0)
        error = lastError();
    if (!error &&
        ::renameat(folder, temp.constData(), folder, copyName(m_instance, job.slot).constData()) != 0)
        error = errno;
    if (error) {
        ::unlinkat(folder, temp.constData(), 0);
        ::close(fd);
        return error;
    }
    ::fsync(folder); // the new name too must outlast a power cut
    int replaced = -1;
    {
        const std::lock_guard lock(m_queue->mutex);
        replaced = m_queue->copies.value(job.slot, -1);
        m_queue->copies.insert(job.slot, fd);
    }
    if (replaced >= 0)
        ::close(replaced);
    return 0;
}

int RecoveryStore::removeCopy(int folder, int slot) const
{
    int error = 0;
    if (::unlinkat(folder, copyName(m_instance, slot).constData(), 0) != 0)
        error = errno == ENOENT ? 0 : errno;
    else
        ::fsync(folder); // else a power cut could bring back the copy of a document since saved
    if (error)
        return error; // still there, so still locked as a running instance's
    int held = -1;
    {
        const std::lock_guard lock(m_queue->mutex);
        held = m_queue->copies.value(slot, -1);
        m_queue->copies.remove(slot);
    }
    if (held >= 0)
        ::close(held);
    return 0;
}

void RecoveryStore::tellKeptAgain()
{
    {
        const std::lock_guard lock(m_queue->mutex);
        if (!m_queue->told)
            return;
        m_queue->told = false;
    }
    QMetaObject::invokeMethod(
        this, [this] { emit keptAgain(); }, Qt::QueuedConnection);
}

// Once until a copy is written again: the user hears of it once and goes on
// editing. Called from either thread.
void RecoveryStore::tell(int error)
{
    {
        const std::lock_guard lock(m_queue->mutex);
        if (m_queue->told)
            return;
        m_queue->told = true;
    }
    const QString message =
        tr("Recovery copies cannot be kept in %1: %2")
            .arg(printableFileName(m_folder), QString::fromLocal8Bit(std::strerror(error)));
    QMetaObject::invokeMethod(
        this, [this, message] { emit failed(message); }, Qt::QueuedConnection);
}

// Takes the lock of an instance that no longer runs; true also when it left
// no lock file. Such an instance may still run: each of its copies is locked
// too, and claimCopy() looks at that.
bool RecoveryStore::claim(const QByteArray &instance)
{
    if (m_held.contains(instance))
        return true;
    const QByteArray name = lockName(instance);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::openat(m_folderFd, name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            if (errno != ENOENT)
                return false;
            m_held.insert(instance, -1);
            return true;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        // Another store may have settled the instance and removed the file
        // after it was opened here.
        struct stat held, named;
        if (::fstat(fd, &held) == 0 &&
            ::fstatat(m_folderFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            m_held.insert(instance, fd);
            return true;
        }
        ::close(fd);
    }
    return false;
}

// Locks a copy whose instance is taken for dead; -1 when its owner still
// holds it, or another start took it first.
int RecoveryStore::claimCopy(const QByteArray &name)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd =
            ::openat(m_folderFd, name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        // A running owner may have put a newer copy under the name meanwhile.
        struct stat held, named;
        if (::fstat(fd, &held) == 0 &&
            ::fstatat(m_folderFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

// A temporary file of an instance that no longer runs is a write it never
// finished: of no use to anyone, and up to a document's size.
void RecoveryStore::removePartialWrite(const QByteArray &name)
{
    const QByteArray instance = instanceOfTemporary(name);
    if (instance.isEmpty() || instance == m_instance || !claim(instance))
        return;
    const int fd =
        ::openat(m_folderFd, name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat st;
    // Its writer holds it locked while it runs, whatever became of its lock file.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(m_folderFd, name.constData(), 0);
    ::close(fd);
}

// Lets a dead instance's lock go, file and all, once none of its copies is
// left.
void RecoveryStore::settleIfEmpty(const QByteArray &instance)
{
    const QByteArrayList names = namesIn(m_folderFd);
    if (std::any_of(names.begin(), names.end(),
                    [&](const QByteArray &name) { return instanceOfCopy(name) == instance; }))
        return;
    const int fd = m_held.take(instance);
    if (fd >= 0) {
        ::unlinkat(m_folderFd, lockName(instance).constData(), 0);
        ::close(fd);
    }
}

QList<OrphanCopy> RecoveryStore::orphans()
{
    if (m_lockFd < 0)
        return {};
    QHash<QByteArray, QByteArrayList> copies;
    QByteArrayList locks, temporaries;
    const time_t now = std::time(nullptr);
    for (const QByteArray &name : namesIn(m_folderFd)) {
        if (const QByteArray instance = instanceOfCopy(name); !instance.isEmpty()) {
            if (instance != m_instance)
                copies[instance].append(name);
        } else if (const QByteArray instance = instanceOfLock(name); !instance.isEmpty()) {
            if (instance != m_instance)
                locks.append(instance);
        } else if (!instanceOfTemporary(name).isEmpty()) {
            temporaries.append(name);
        } else if (name.startsWith(TemporaryFilePrefix)) {
            // Named by no instance of ours: left alone for a day.
            struct stat st;
            if (::fstatat(m_folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode) && now - st.st_mtim.tv_sec > StaleTemporary)
                ::unlinkat(m_folderFd, name.constData(), 0);
        }
    }
    for (const QByteArray &name : std::as_const(temporaries))
        removePartialWrite(name);

    // A dead instance with nothing left to recover leaves only its lock file.
    for (const QByteArray &instance : std::as_const(locks)) {
        if (!copies.contains(instance) && claim(instance))
            settleIfEmpty(instance);
    }
    for (const QByteArray &instance : m_held.keys()) {
        if (!copies.contains(instance))
            settleIfEmpty(instance);
    }

    std::vector<std::pair<qint64, OrphanCopy>> found;
    for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
        const QByteArray &instance = it.key();
        if (!claim(instance))
            continue;
        for (const QByteArray &name : it.value()) {
            int fd = m_heldCopies.value(name, -1);
            if (fd < 0) {
                fd = claimCopy(name);
                if (fd < 0)
                    continue;
                m_heldCopies.insert(name, fd);
            }
            qint64 ns = 0;
            if (std::optional<OrphanCopy> copy = readOrphan(fd, name, m_folder, &ns))
                found.emplace_back(ns, std::move(*copy));
        }
        settleIfEmpty(instance); // settled meanwhile by a store that held it before
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second.copyPath < b.second.copyPath;
    });
    QList<OrphanCopy> list;
    list.reserve(qsizetype(found.size()));
    for (auto &entry : found)
        list.append(std::move(entry.second));
    return list;
}

QByteArray RecoveryStore::readText(const OrphanCopy &copy)
{
    QByteArray bytes = RegularFile(copy.copyPath).readAll();
    const std::optional<ParsedHeader> parsed = parseHeader(bytes);
    if (!parsed || (!copy.damaged && bytes.size() != parsed->textAt + parsed->length))
        throw Error(tr("The recovery copy %1 is damaged").arg(printableFileName(copy.copyPath)));
    return bytes.remove(0, parsed->textAt);
}

void RecoveryStore::releaseHeldCopy(const QByteArray &name)
{
    const int fd = m_heldCopies.take(name);
    if (fd >= 0)
        ::close(fd);
}

void RecoveryStore::discard(const OrphanCopy &copy)
{
    const QByteArray name = encodeFileName(fileNamePart(copy.copyPath));
    // Only what this store holds: never a running instance's copy.
    if (!m_heldCopies.contains(name))
        return;
    ::unlinkat(m_folderFd, name.constData(), 0);
    ::fsync(m_folderFd);
    releaseHeldCopy(name);
    settleIfEmpty(instanceOfCopy(name));
}

bool RecoveryStore::adopt(const OrphanCopy &copy, int slot)
{
    const QByteArray name = encodeFileName(fileNamePart(copy.copyPath));
    if (m_lockFd < 0 || !m_heldCopies.contains(name))
        return false;
    Queue &q = *m_queue;
    bool moved = false;
    int replaced = -1;
    {
        std::unique_lock lock(q.mutex);
        // The slot's earlier wishes are overtaken by the copy; a write in
        // hand finishes first, or it would land over the copy.
        q.jobs.erase(
            std::remove_if(q.jobs.begin(), q.jobs.end(), [slot](const Job &j) { return j.slot == slot; }),
            q.jobs.end());
        q.done.wait(lock, [&q, slot] { return q.running != slot; });
        moved =
            ::renameat(m_folderFd, name.constData(), m_folderFd, copyName(m_instance, slot).constData()) == 0;
        if (moved) {
            // Still locked: now as this running instance's copy.
            replaced = q.copies.value(slot, -1);
            q.copies.insert(slot, m_heldCopies.take(name));
        }
    }
    if (!moved)
        return false;
    if (replaced >= 0)
        ::close(replaced);
    ::fsync(m_folderFd);
    settleIfEmpty(instanceOfCopy(name));
    return true;
}

} // namespace corvane
