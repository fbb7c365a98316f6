// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/check/PageCheck.h"

#include <QObject>
#include <QPointer>
#include <QProcess>

namespace corvane {

// One page check at a time, run by corvane-pagecheck (beside the program) in
// a process of its own: the window answers meanwhile, stop() ends it at
// once, and a page that makes Tidy recurse too deep or take too much memory
// ends that process with a message instead of the editor.
class PageCheckRun : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        qint64 stackBytes = qint64(256) << 20;
        // The process's address space: at least this, or this many times the
        // page's size for a large page.
        qint64 memoryBytes = qint64(1) << 30;
        int memoryPerPageByte = 12;
        qsizetype keep = PageFindingsKept;
    };

    explicit PageCheckRun(QObject *parent = nullptr);
    ~PageCheckRun() override;

    void setLimits(const Limits &limits) { m_limits = limits; }
    const Limits &limits() const { return m_limits; }

    // Stops a check still running, then checks the page.
    void start(const QByteArray &page);
    // Ends a running check; it reports nothing. The process is gone on return.
    void stop();
    bool isRunning() const;
    // The process of the running check, or null.
    QProcess *process() const { return m_process; }

    // Where the helper program is looked for.
    static QString programPath();
    // Another program in its place, for tests; empty: programPath().
    void setProgram(const QString &program) { m_program = program; }

signals:
    void finished(const corvane::PageFindings &findings);
    // The check could not end: what to tell the user.
    void failed(const QString &message);

private:
    void processEnded();

    Limits m_limits;
    qint64 m_memoryBytes = 0;
    qint64 m_answerBytes = 0;
    QString m_program;
    QPointer<QProcess> m_process;
};

} // namespace corvane
