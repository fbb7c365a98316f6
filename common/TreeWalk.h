// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folder walk behind TTreeScanner, shared by its two ways of reporting:
// on the calling thread, or from a thread that walks ahead.
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <memory>

namespace corvane {

constexpr qint64 EventInterval = 10; // ms

// The scanner's properties as a walk reads them.
struct ScanOptions
{
    QString mask;
    bool recursive = true;
    bool unique = false;
    bool removeStale = false;
};

// What a walk tells, in order, as it goes.
class WalkSink
{
public:
    virtual ~WalkSink() = default;
    virtual void enteredFolder(const QString &folder, int fd) = 0;
    // A subfolder not entered, since the walk is not recursive.
    virtual void listedSubfolder(const QString &path) = 0;
    // A file as the listing meets it, before the folder is sorted and before
    // a file reached twice is dropped, so that a sink which reads files may
    // start on them meanwhile. What it returns comes back with foundFile.
    using Early = std::shared_ptr<void>;
    virtual Early listedFile(const QString &path, const QByteArray &name, bool plain)
    {
        Q_UNUSED(path);
        Q_UNUSED(name);
        Q_UNUSED(plain);
        return {};
    }
    // The folder's listing is read; sorting it comes next.
    virtual void listingRead() {}
    // plain: see FileAt::listedPlain
    virtual void foundFile(const QString &path, const QByteArray &name, int folderFd, qint64 size, bool plain,
                           const Early &early) = 0;
    // After the last file of the folder entered last.
    virtual void listedFiles() {}
    virtual void doneFolder() = 0;
};

// Events run on entering a folder, but not more often than a person can
// notice: asking the window system costs more than a small folder does.
class EventTimer
{
public:
    void tick();

private:
    QElapsedTimer m_since;
};

// One walk of the tree below start (which ends with "/"), depth first, each
// folder's files before its subfolders.
void walkTree(const QString &start, const ScanOptions &options, WalkSink &sink);

} // namespace corvane
