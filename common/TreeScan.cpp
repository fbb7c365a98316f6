// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TreeScan.h"

#include "common/RegularFile.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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
    qint64 size = -1; // -1: not known from the listing
};

struct Frame
{
    QString folder;
    FileIdentity identity;
    QStringList subfolders;
    qsizetype next = 0;
};

} // namespace

bool matchesFileMask(QStringView name, QStringView mask)
{
    if (mask == u"*.*")
        return true;
    return wildcardMatch(name, mask);
}

struct TTreeScanner::Listing
{
    QStringList subfolders;
    QList<FileEntry> files;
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

TTreeScanner::Listing TTreeScanner::listFolder(const QString &folder) const
{
    Listing listing;
    // Names are bytes to the system: list them as such, so every reported
    // path opens the very file it names.
    DIR *dir = ::opendir(encodeFileName(folder).constData());
    if (!dir)
        return listing; // missing or unreadable: nothing to report
    const int dirFd = ::dirfd(dir);
    const QString mask = FileMask;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (raw == "." || raw == "..")
            continue;
        // The listing's own type saves a stat call per entry; links and
        // file systems that don't tell are looked at. Links are followed: a
        // link to a folder is a folder, to a file a file.
        bool folderEntry = entry->d_type == DT_DIR;
        qint64 size = -1;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat st;
            const bool known = ::fstatat(dirFd, entry->d_name, &st, 0) == 0;
            folderEntry = known && S_ISDIR(st.st_mode);
            size = known ? qint64(st.st_size) : 0;
        }
        if (folderEntry) {
            if (!raw.startsWith('.'))
                listing.subfolders.append(folder + decodeFileName(raw) + QLatin1Char('/'));
            continue;
        }
        const QString name = decodeFileName(raw);
        if (!mask.isEmpty() && matchesFileMask(name, mask))
            listing.files.append({folder + name, size});
    }
    ::closedir(dir);

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    // Sort keys once per name rather than collating at every comparison: a
    // folder may hold tens of thousands of files. Sort keys ignore the
    // collator's case setting, so the names are folded first.
    const auto sortByName = [&collator](auto &items, auto nameOf) {
        using Item = std::decay_t<decltype(items.front())>;
        std::vector<std::pair<QCollatorSortKey, Item>> keyed;
        keyed.reserve(items.size());
        for (Item &item : items)
            keyed.emplace_back(collator.sortKey(nameOf(item).toCaseFolded()), std::move(item));
        std::sort(keyed.begin(), keyed.end(), [&nameOf](const auto &a, const auto &b) {
            const int order = a.first.compare(b.first);
            // Names equal but for case: a fixed order.
            return order != 0 ? order < 0 : nameOf(a.second) < nameOf(b.second);
        });
        for (qsizetype i = 0; i < items.size(); ++i)
            items[i] = std::move(keyed[i].second);
    };
    sortByName(listing.subfolders, [](const QString &path) -> const QString & { return path; });
    sortByName(listing.files, [](const FileEntry &file) -> const QString & { return file.path; });
    return listing;
}

qint32 TTreeScanner::FileSize() const
{
    if (m_fileSize < 0) {
        struct stat st;
        m_fileSize = ::stat(encodeFileName(m_fileFound).constData(), &st) == 0 ? qint64(st.st_size) : 0;
    }
    return qint32(quint32(quint64(m_fileSize) & 0xFFFFFFFFu));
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

    // An explicit stack of the folders being scanned: a tree thousands of
    // levels deep must not exhaust the call stack. Each frame's identity guards
    // against links leading back to a folder the scan is inside.
    QList<Frame> stack;
    const auto enter = [&](const QString &folder) {
        QCoreApplication::processEvents();
        m_fileSize = 0;
        m_fileFound = folder;
        raise(OnDirectoryFound);
        Listing listing = listFolder(folder);
        for (const FileEntry &file : listing.files) {
            m_fileFound = file.path;
            m_fileSize = file.size;
            raise(OnFileFound);
        }
        m_fileSize = 0;
        stack.append({folder, fileIdentity(folder).value_or(FileIdentity{}), listing.subfolders, 0});
    };
    const auto insideAlready = [&stack](const QString &folder) {
        const std::optional<FileIdentity> id = fileIdentity(folder);
        return id && std::any_of(stack.cbegin(), stack.cend(),
                                 [&id](const Frame &frame) { return frame.identity == *id; });
    };

    enter(InitialDirectory);
    while (!stack.isEmpty()) {
        Frame &top = stack.last();
        if (top.next < top.subfolders.size()) {
            const QString sub = top.subfolders.at(top.next++);
            if (!Recursive) {
                m_fileFound = sub;
                raise(OnDirectoryFound);
            } else if (!insideAlready(sub)) {
                enter(sub); // may grow the stack: top is not used after this
            }
            continue;
        }
        stack.removeLast();
        raise(OnDirectoryDone);
    }
    m_searchInProgress = false;
}

} // namespace corvane
