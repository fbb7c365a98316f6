// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/check/PageCheckRun.h"

#include "editor/check/PageCheckWire.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace corvane {

PageCheckRun::PageCheckRun(QObject *parent)
    : QObject(parent)
{
}

PageCheckRun::~PageCheckRun()
{
    stop();
}

QString PageCheckRun::programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-pagecheck");
}

bool PageCheckRun::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

void PageCheckRun::start(const QByteArray &page)
{
    stop();
    m_memoryBytes = std::max(m_limits.memoryBytes, qint64(page.size()) * m_limits.memoryPerPageByte);
    m_answerBytes = pageFindingsAnswerLimit(m_limits.keep);
    auto *process = new QProcess(this);
    m_process = process;
    process->setProgram(m_program.isEmpty() ? programPath() : m_program);
    process->setArguments({QString::number(m_limits.keep)});
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardErrorFile(QProcess::nullDevice());
    const rlim_t stack = rlim_t(m_limits.stackBytes);
    const rlim_t memory = rlim_t(m_memoryBytes);
    const pid_t editor = getpid();
    // Between fork and exec: only calls that are safe there.
    process->setChildProcessModifier([stack, memory, editor] {
        // A check of minutes must not outlive an editor that was killed or crashed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != editor)
            _exit(127);
        setpgid(0, 0); // so that Stop reaches whatever it starts

        const rlimit stackLimit{stack, stack};
        const rlimit memoryLimit{memory, memory};
        const rlimit noCore{0, 0}; // a page Tidy fails on leaves no core file
        setrlimit(RLIMIT_STACK, &stackLimit);
        setrlimit(RLIMIT_AS, &memoryLimit);
        setrlimit(RLIMIT_CORE, &noCore);
    });
    connect(process, &QProcess::finished, this, [this, process] {
        if (process == m_process)
            processEnded();
    });
    // A helper that is not ours could answer without end and fill the editor's memory.
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        if (process == m_process && process->bytesAvailable() > m_answerBytes) {
            stop();
            emit failed(tr("The page could not be checked: the check answered with more than any "
                           "page's findings."));
        }
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart && process == m_process) {
            m_process = nullptr;
            process->deleteLater();
            emit failed(tr("The page check could not start %1: %2")
                            .arg(QDir::toNativeSeparators(process->program()), process->errorString()));
        }
    });
    process->start(QIODevice::ReadWrite);
    // Written as the process reads it; a process that ends early just drops the rest.
    process->write(page);
    process->closeWriteChannel();
}

void PageCheckRun::stop()
{
    QProcess *process = m_process;
    if (!process)
        return;
    m_process = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        // Not yet reaped, so the group is still the helper's own.
        if (const qint64 pid = process->processId(); pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        process->kill();
        process->waitForFinished(-1);
    }
    process->deleteLater();
}

void PageCheckRun::processEnded()
{
    QProcess *process = m_process;
    m_process = nullptr;
    process->deleteLater();
    const QByteArray output = process->readAllStandardOutput();
    if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0) {
        if (const std::optional<PageFindings> findings = decodePageFindings(output)) {
            emit finished(*findings);
            return;
        }
    }
    if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == PageCheckOutOfMemory) {
        emit failed(tr("The page could not be checked: Tidy needs more than %1 MB of memory for it.")
                        .arg(m_memoryBytes >> 20));
        return;
    }
    // On a crash the exit code is the signal's number.
    if (process->exitStatus() == QProcess::CrashExit && process->exitCode() == SIGKILL) {
        emit failed(tr("The page could not be checked: its check was ended from outside, by a person or "
                       "by the system for want of memory."));
        return;
    }
    if (process->exitStatus() == QProcess::CrashExit) {
        emit failed(tr("The page could not be checked: Tidy failed on it, most likely because its "
                       "elements are nested too deeply."));
        return;
    }
    emit failed(tr("The page could not be checked: the check ended without an answer."));
}

} // namespace corvane
