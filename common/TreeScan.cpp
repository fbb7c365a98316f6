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
    qint64 size = 0;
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
        struct stat st;
        // Links are followed: a link to a folder is a folder, to a file a file.
        const bool known = ::fstatat(dirFd, entry->d_name, &st, 0) == 0;
        const QString name = decodeFileName(raw);
        if (known && S_ISDIR(st.st_mode)) {
            if (!raw.startsWith('.'))
                listing.subfolders.append(folder + name + QLatin1Char('/'));
        } else if (!mask.isEmpty() && matchesFileMask(name, mask)) {
            listing.files.append({folder + name, known ? qint64(st.st_size) : 0});
        }
    }
    ::closedir(dir);

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    const auto less = [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b; // names equal but for case: a fixed order
    };
    std::sort(listing.subfolders.begin(), listing.subfolders.end(), less);
    std::sort(listing.files.begin(), listing.files.end(),
              [&less](const FileEntry &a, const FileEntry &b) { return less(a.path, b.path); });
    return listing;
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
            m_fileSize = qint32(quint32(quint64(file.size) & 0xFFFFFFFFu));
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
