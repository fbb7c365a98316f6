// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/PreviewFile.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

constexpr char PreviewExtension[] = ".~htm";
// Alternatives tried beside a name that is taken by a file not ours.
constexpr int MaxAlternatives = 99;

QString stem(const QString &documentPath)
{
    return documentPath.left(documentPath.size() - fileExtension(documentPath).size());
}

QString candidate(const QString &documentPath, int n)
{
    if (n == 0)
        return previewFileName(documentPath);
    return stem(documentPath) + QLatin1Char('~') + QString::number(n) + QLatin1String(PreviewExtension);
}

// A dangling link counts as taken: writing through it would create its target.
bool taken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool samePath(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

QByteArray digestOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The preview holds the page's text, unsaved edits included: nobody may read
// it who may not read the page. The owner may always rewrite it.
mode_t previewMode(const QString &documentPath)
{
    struct stat page;
    if (::stat(encodeFileName(documentPath).constData(), &page) == 0 && S_ISREG(page.st_mode))
        return (page.st_mode & 0666) | S_IRUSR | S_IWUSR;
    return 0600;
}

// Gives the target its mode before any text goes in: a new file is made empty
// with it, and the replacement keeps the mode of the file it replaces. True
// when the file was made here.
bool prepareMode(const QString &target, mode_t mode)
{
    const QByteArray name = encodeFileName(target);
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    const bool created = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat own;
        if (fd >= 0 && (::fstat(fd, &own) != 0 || !S_ISREG(own.st_mode) ||
                        ::fchmod(fd, own.st_mode & mode & 07777) != 0)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        throwCannotCreate(target);
    ::close(fd);
    return created;
}

// What this program's runs say of the preview files they wrote, so that one
// left by a run that was killed is known for ours and removed, and a person's
// own file of the same name never is. Each run holds a lock file for its life
// (the kernel drops the lock however the run ends) and keeps beside it the
// list of its previews: path, device, inode, size and modification time. A
// list whose lock can be taken belongs to a run that is gone; a file it names
// that is still exactly as written is removed.
class PreviewRecord
{
public:
    static PreviewRecord &instance()
    {
        static PreviewRecord record;
        record.open();
        return record;
    }
    ~PreviewRecord() { close(); }

    void add(const QString &path)
    {
        if (m_lock < 0)
            return;
        struct stat st;
        if (::lstat(encodeFileName(path).constData(), &st) != 0)
            return;
        m_entries.insert(path, entryOf(st));
        save();
    }
    void forget(const QString &path)
    {
        if (m_lock >= 0 && m_entries.remove(path))
            save();
    }
    // Removes what runs that are gone left behind.
    void settleGone();

private:
    struct Entry
    {
        quint64 device = 0, inode = 0;
        qint64 size = 0, modifiedNs = 0;
        friend bool operator==(const Entry &, const Entry &) = default;
    };
    static Entry entryOf(const struct stat &st)
    {
        return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    }

    void open();
    void close();
    void save() const;
    QByteArray lockName() const { return m_folder + '/' + m_instance + ".lock"; }
    QByteArray listName() const { return m_folder + '/' + m_instance + ".list"; }
    static void settle(const QByteArray &list);

    QByteArray m_folder;
    QByteArray m_instance;
    int m_lock = -1;
    QHash<QString, Entry> m_entries;
};

void PreviewRecord::open()
{
    const QByteArray folder = encodeFileName(userStateFolder() + QStringLiteral("/previews"));
    if (folder == m_folder)
        return;
    close(); // another state folder: tests give each case its own
    m_folder = folder;
    if (!QDir().mkpath(decodeFileName(folder)))
        return;
    m_instance = instanceOwner() + '-' + randomTag();
    // Locked under a passing name first, so that no other run finds the lock
    // file free and takes this run for one that is gone.
    const QByteArray passing = m_folder + '/' + m_instance + ".new";
    const int fd = ::open(passing.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(passing.constData(), lockName().constData()) != 0) {
        ::unlink(passing.constData());
        ::close(fd);
        return;
    }
    m_lock = fd;
}

void PreviewRecord::close()
{
    if (m_lock < 0)
        return;
    // A preview that could not be removed stays listed for the next run.
    if (m_entries.isEmpty()) {
        ::unlink(listName().constData());
        ::unlink(lockName().constData());
    }
    ::close(m_lock);
    m_lock = -1;
    m_entries.clear();
}

void PreviewRecord::save() const
{
    QByteArray text;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const Entry &e = it.value();
        text += QByteArray::number(e.device) + ' ' + QByteArray::number(e.inode) + ' ' +
                QByteArray::number(e.size) + ' ' + QByteArray::number(e.modifiedNs) + ' ' +
                encodeFileName(it.key()).toPercentEncoding("/") + '\n';
    }
    // The list names the user's files: made private before it holds any.
    const int fd = ::open(listName().constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    try {
        writeWholeFile(decodeFileName(listName()), text);
    } catch (const std::exception &) {
        // Without the list a killed run's previews stay, as before.
    }
}

void PreviewRecord::settleGone()
{
    if (m_lock < 0)
        return;
    QDir folder(decodeFileName(m_folder));
    const QStringList locks = folder.entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
    for (const QString &name : locks) {
        const QByteArray lock = m_folder + '/' + encodeFileName(name);
        if (lock == lockName())
            continue;
        const int fd = ::open(lock.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) { // its run is gone
            const QByteArray list = lock.chopped(5) + ".list";
            settle(list);
            ::unlink(list.constData());
            ::unlink(lock.constData());
        }
        ::close(fd);
    }
}

void PreviewRecord::settle(const QByteArray &list)
{
    QByteArray text;
    try {
        text = RegularFile(decodeFileName(list)).readAll();
    } catch (const std::exception &) {
        return;
    }
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 5)
            continue;
        const Entry listed{fields[0].toULongLong(), fields[1].toULongLong(), fields[2].toLongLong(),
                           fields[3].toLongLong()};
        const QByteArray path = QByteArray::fromPercentEncoding(fields[4]);
        struct stat st;
        // Only the very file written, unchanged since: a person's file under
        // that name, or the preview edited by hand, stays.
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && entryOf(st) == listed)
            ::unlink(path.constData());
    }
}

} // namespace

QString previewFileName(const QString &documentPath)
{
    return stem(documentPath) + QLatin1String(PreviewExtension);
}

PreviewFile::Written PreviewFile::identify(const QString &path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    return {path, info.size(), info.lastModified(), digestOf(bytes)};
}

bool PreviewFile::stillOurs(const QString &documentPath) const
{
    if (!m_written)
        return false;
    if (!documentPath.isEmpty() && samePath(m_written->path, documentPath))
        return false;
    const QFileInfo info(m_written->path);
    if (info.isSymLink() || !info.isFile() || info.size() != m_written->size ||
        info.lastModified() != m_written->modified)
        return false;
    QFile file(m_written->path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return digestOf(file.readAll()) == m_written->digest;
}

QString PreviewFile::write(const QString &documentPath, QByteArrayView bytes)
{
    PreviewRecord &record = PreviewRecord::instance();
    record.settleGone(); // a killed run's preview may hold the name
    QString target;
    const bool ours = stillOurs(documentPath);
    for (int n = 0; n <= MaxAlternatives && target.isEmpty(); ++n) {
        const QString name = candidate(documentPath, n);
        if (samePath(name, documentPath))
            continue;
        if ((ours && samePath(name, m_written->path)) || !taken(name))
            target = name;
    }
    if (target.isEmpty())
        throwCannotCreate(previewFileName(documentPath));

    // A preview of an earlier document name is of no further use. A failed
    // rewrite of our own file leaves it as it was, and still ours.
    if (ours && !samePath(target, m_written->path))
        remove(documentPath);
    else if (!ours && m_written) {
        record.forget(m_written->path);
        m_written.reset();
    }

    const bool created = prepareMode(target, previewMode(documentPath));
    try {
        writeWholeFile(target, bytes);
    } catch (...) {
        if (created)
            ::unlink(encodeFileName(target).constData());
        throw;
    }
    m_written = identify(target, bytes);
    record.add(target);
    return target;
}

void PreviewFile::remove(const QString &documentPath)
{
    if (!m_written)
        return;
    // A file that cannot go away is left behind, silently, and stays listed
    // as ours; one somebody changed or made the document is ours no more.
    if (!stillOurs(documentPath) || QFile::remove(m_written->path))
        PreviewRecord::instance().forget(m_written->path);
    m_written.reset();
}

} // namespace corvane
