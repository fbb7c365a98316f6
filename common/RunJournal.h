// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// A record, in the per-user state folder, of a run that changes many files
// (Replace In Files): what it does and each file it has changed, so that a
// run cut short by a kill or a crash is told at the next start. A run that
// ends, however it ends, removes its journal. Without a state folder the
// run goes on unrecorded.
class RunJournal
{
public:
    // what: the run, told to a person.
    explicit RunJournal(const QString &what);
    ~RunJournal();
    RunJournal(const RunJournal &) = delete;
    RunJournal &operator=(const RunJournal &) = delete;

    // The file is about to be changed; a stop before done() leaves it
    // unsure.
    void changing(const QString &path);
    // The file is changed for good.
    void done(const QString &path);

private:
    QByteArray m_path;
    int m_fd = -1;
};

// A run of an instance that is gone.
struct StoppedRun
{
    QString what;
    QStringList done; // in the order they were changed
    QString unsure;   // being changed when it stopped: changed or not; empty for none
    // More files being changed at that moment: a run overlaps the flushes of
    // many files (in the order they were begun, after unsure).
    QStringList alsoUnsure;
    QString journal; // where the journal is kept; empty once it has gone
};

// The runs that instances now gone left unfinished, oldest first. Each is
// told once: a journal that names up to keepUnder files goes once read, a
// longer one stays beside as a text file the answer names.
QList<StoppedRun> stoppedRuns(qsizetype keepUnder = 20);

} // namespace corvane
