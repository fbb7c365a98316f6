// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RegularFile.h"

#include <QObject>
#include <QString>

#include <any>
#include <functional>

namespace corvane {

struct ScanOptions;

// Walks a folder, and optionally every folder below it, reporting each file
// whose name matches one wildcard pattern. Runs on the calling thread and lets
// pending events run on entering a folder (at the first one, and then at most
// every few milliseconds), so the owning window stays usable (and may even
// change the properties or start another scan from a handler).
//
// Order: a folder's own files first, then its subfolders, both sorted by path
// without regard to letter case; depth first. Hidden folders (a name starting
// with ".") are neither entered nor reported; hidden files are reported. A link
// to a folder the scan has already entered is not followed, so a folder is
// scanned once however many links lead to it.
//
// Folders are opened relative to their parents, so a tree deeper than the
// system's limit on a path's length is scanned whole; FoundAt() opens the
// file being reported the same way.
class TTreeScanner : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(TTreeScanner &Sender)>;

    explicit TTreeScanner(QObject *parent = nullptr);

    // Raised on entering a folder, and for each subfolder when not recursive.
    Handler OnDirectoryFound;
    // Raised when a folder and everything below it is done.
    Handler OnDirectoryDone;
    // Raised once for each matching file.
    Handler OnFileFound;

    const QString &FileFound() const { return m_fileFound; }
    // The low 32 bits of the reported file's size; 0 while a folder is reported.
    qint32 FileSize() const;
    bool SearchInProgress() const { return m_searchInProgress; }

    // The file being reported, by its folder and name: valid while its
    // OnFileFound handler runs.
    FileAt FoundAt() const;

    QString InitialDirectory; // empty: the current folder
    QString FileMask;         // one pattern; "*" and "?", case ignored; empty lists no files
    bool Recursive = true;
    // For scans that read what they report: only regular files (links
    // followed; a dangling link, a pipe, a socket or a device is passed
    // over), each reported once however many names it has.
    bool UniqueRegularFiles = false;
    // Temporary files of ours are never reported; with this set, those of
    // ours older than a day, left by a program that was killed, are removed.
    bool RemoveStaleTemporaries = false;

    // For scans that read each file they report: a test of a file, run on a
    // thread of the scan's own, which then also walks the tree, ahead of the
    // reports. Reports still come in order on the calling thread, and
    // OnFileFound reads the file's answer from AheadResult(). The test must be
    // safe to run on another thread, and should answer NotTested for what
    // would take long (a big file), since an early end of the scan waits for
    // it. The properties are read once, when the scan starts.
    // The test may leave what it found in found; the report takes it over
    // with AheadFound().
    static constexpr int NotTested = -1;
    std::function<int(const FileAt &file, std::any &found)> TestAhead;
    // Threads that run TestAhead besides the walk's and the calling one,
    // taking files in the order they are found; -1: one for every further
    // core the process may run on.
    int Testers = -1;
    // The answer of TestAhead for the file being reported; NotTested without one.
    int AheadResult() const { return m_aheadResult; }
    std::any &AheadFound() { return m_aheadFound; }

    // Scans synchronously. An exception from a handler ends the whole scan and
    // reaches the caller, with SearchInProgress left true.
    void StartScan();

private:
    class DirectSink;
    class AheadScan;
    void scanAhead(const ScanOptions &options);
    void raise(const Handler &handler);
    void reportFile(const QString &path, const QByteArray &name, int folderFd, qint64 size, bool plain,
                    int aheadResult, std::any aheadFound = {});

    QString m_fileFound;
    int m_foundFolder = AT_FDCWD;
    QByteArray m_foundName;
    bool m_foundPlain = false;
    // Looked up when asked for: most scans never ask, and the folder listing
    // can tell files from folders without a stat call per entry.
    mutable qint64 m_fileSize = 0; // -1: not looked up yet
    int m_aheadResult = NotTested;
    std::any m_aheadFound;
    bool m_searchInProgress = false;
};

// Whether a file name matches a wildcard pattern the way file masks do: "*" is
// any run of characters, "?" one character, letter case is ignored, and "*.*"
// matches every name, with or without a dot.
bool matchesFileMask(QStringView name, QStringView mask);

} // namespace corvane
