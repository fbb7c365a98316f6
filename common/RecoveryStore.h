// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/DocumentBytes.h"
#include "common/TextEncoding.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace corvane {

// What a recovery copy records besides the text.
struct RecoveryHeader
{
    QString original; // the document's file, full path; empty while untitled
    LineBreak lineBreak = LineBreak::CrLf;
    TextEncoding encoding; // of the file the text is saved to
    // The file the document was last loaded from or saved to, as it was then.
    bool sourceKnown = false; // false: untitled, or never on disk
    qint64 sourceSize = 0;
    qint64 sourceMtimeNs = 0; // st_mtim in nanoseconds since the epoch
};

// A copy left by an instance that is no longer running.
struct OrphanCopy
{
    RecoveryHeader header;
    QString copyPath;  // the copy's own file
    QDateTime written; // when the copy was written (the file's modification time)
    // Not as it was written (cut short or grown): readText() gives what is
    // left of the text, and the header, when even that is gone, is empty.
    bool damaged = false;
};

// Keeps a recovery copy of each document with unsaved changes, so typing
// survives a crash, a kill or a power cut, and finds the copies of instances
// that are gone. Each instance holds a lock file locked for its life; the
// kernel drops the lock when the process dies, however it dies.
class RecoveryStore : public QObject
{
    Q_OBJECT
public:
    // folder: where the copies live; empty means userStateFolder() + "/recovery".
    explicit RecoveryStore(const QString &folder = {}, QObject *parent = nullptr);
    // A normal end: finishes the queued work, then removes this instance's
    // copies and its lock file. Orphans not settled stay for the next start.
    ~RecoveryStore() override;
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    // Creates the folder (mode 0700, parents as needed) and this instance's
    // lock file. False when that fails; each save() then tries again, and
    // reports failed() once.
    bool start();

    // Queues writing the copy of one document; slot is a small id the caller
    // chooses per document. A newer save of a slot replaces one still queued.
    // The text is shared, not copied, and written on the store's own thread.
    void save(int slot, const RecoveryHeader &header, const QByteArray &text);
    // Queues removing the slot's copy, after any earlier save of the slot.
    void remove(int slot);
    // Waits until everything queued so far is done.
    void flush();

    // The copies of instances that are no longer running, newest first. Their
    // locks stay with this store until they are settled or it ends, so no
    // other instance offers them meanwhile. Partial writes of those instances
    // are removed.
    QList<OrphanCopy> orphans();
    // The copy's text, byte for byte; of a damaged copy, what can be read.
    // Throws Error when it cannot be read, or nothing of a damaged one can.
    static QByteArray readText(const OrphanCopy &copy);
    // Removes an orphan, and the lock file of its instance once that has no
    // copies left.
    void discard(const OrphanCopy &copy);
    // Makes an orphan this instance's copy for slot, by moving it, so that it
    // is never lost in between; later save() and remove() of slot act on it.
    // False when it could not be moved: it then stays an orphan.
    bool adopt(const OrphanCopy &copy, int slot);

signals:
    // A copy could not be written or removed. Emitted on the thread the store
    // belongs to, once until a copy is written again; later saves still try.
    void failed(const QString &message);
    // Copies are written again after failed().
    void keptAgain();
    // The folder went while this instance ran and is made again: the copies
    // kept went with it, and each document's is to be saved anew.
    void folderRenewed();

private:
    struct Job;
    struct Queue;

    void enqueue(Job job);
    void work();
    int writeCopy(int folder, const Job &job) const;
    int removeCopy(int folder, int slot) const;
    bool folderIsGone() const;
    int renewFolderIfGone();
    void tell(int error);
    void tellKeptAgain();
    int createLock(const QByteArray &instance) const;
    bool claim(const QByteArray &instance);
    int claimCopy(const QByteArray &name);
    void removePartialWrite(const QByteArray &name);
    void releaseHeldCopy(const QByteArray &name);
    void settleIfEmpty(const QByteArray &instance);

    QString m_folder;
    int m_folderFd = -1;
    std::vector<int> m_retired; // folders that went while this ran, still open
    QByteArray m_instance;
    int m_lockFd = -1;
    int m_startError = 0;
    std::unique_ptr<Queue> m_queue;
    // Dead instances whose locks this store holds, with the locks' descriptors
    // (-1: the instance left no lock file).
    QHash<QByteArray, int> m_held;
    // Their copies this store holds locked, by name.
    QHash<QByteArray, int> m_heldCopies;
};

} // namespace corvane
