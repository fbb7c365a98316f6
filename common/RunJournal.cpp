// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RunJournal.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace corvane {

namespace {

QString runsFolder()
{
    return userStateFolder() + QStringLiteral("/runs");
}

// One line of the journal: a name may hold a line break.
QByteArray escaped(const QByteArray &text)
{
    return QByteArray(text).replace('\\', "\\\\").replace('\n', "\\n") + '\n';
}

// Before a line: escaped() never writes it, so no name is taken for it.
constexpr char ChangingMark[] = "\\?";

QByteArray unescaped(const QByteArray &line)
{
    QByteArray text;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            text += line[++i] == 'n' ? '\n' : line[i];
            continue;
        }
        text += line[i];
    }
    return text;
}

// Named as the file itself: a link that led to it is only one way there,
// and the file under its own name must not look undone.
QByteArray nameOf(const QString &path)
{
    QByteArray name = encodeFileName(QFileInfo(path).absoluteFilePath());
    char resolved[PATH_MAX];
    if (::realpath(name.constData(), resolved))
        name = resolved;
    return name;
}

} // namespace

RunJournal::RunJournal(const QString &what)
{
    const QString folder = runsFolder();
    if (!QDir().mkpath(folder))
        return;
    m_path = encodeFileName(folder) + '/' + instanceOwner() + '-' + randomTag() + ".journal";
    m_fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (m_fd >= 0 && !writeAll(m_fd, escaped(what.toUtf8()))) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_path.constData());
    }
}

RunJournal::~RunJournal()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    ::unlink(m_path.constData());
}

void RunJournal::changing(const QString &path)
{
    // A file's write ends with its folder flushed, which takes a while: a
    // stop then leaves it changed with no line of its own. Several files may
    // be on their way at once.
    if (m_fd >= 0)
        (void)writeAll(m_fd, ChangingMark + escaped(nameOf(path)));
}

void RunJournal::done(const QString &path)
{
    // Appended whole in one call, so a kill leaves no half line; the
    // changed file itself is on the disk already.
    if (m_fd >= 0)
        (void)writeAll(m_fd, escaped(nameOf(path)));
}

QList<StoppedRun> stoppedRuns(qsizetype keepUnder)
{
    QList<StoppedRun> runs;
    const QDir folder(runsFolder());
    const QStringList names =
        folder.entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QString &name : names) {
        const qsizetype dash = name.indexOf(QLatin1Char('-'));
        if (dash <= 0 || ownerLife(encodeFileName(name.left(dash))) != OwnerLife::Gone)
            continue;
        const QString path = folder.filePath(name);
        QByteArray bytes;
        try {
            bytes = readWholeFile(path);
        } catch (const Error &) {
            continue;
        }
        QList<QByteArray> lines = bytes.split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast(); // after the last line's break
        StoppedRun run;
        if (!lines.isEmpty())
            run.what = QString::fromUtf8(unescaped(lines.takeFirst()));
        for (const QByteArray &line : std::as_const(lines)) {
            if (line.startsWith(ChangingMark)) {
                const QString name = decodeFileName(unescaped(line.mid(2)));
                if (run.unsure.isEmpty())
                    run.unsure = name;
                else
                    run.alsoUnsure.append(name);
                continue;
            }
            run.done.append(decodeFileName(unescaped(line)));
            if (run.done.last() == run.unsure)
                run.unsure = run.alsoUnsure.isEmpty() ? QString() : run.alsoUnsure.takeFirst();
            else
                run.alsoUnsure.removeOne(run.done.last());
        }
        if (run.done.size() > keepUnder) {
            // For a person: the run and the files it changed, without the
            // notes of files being changed.
            QByteArray list = escaped(run.what.toUtf8());
            for (const QString &done : std::as_const(run.done))
                list += escaped(encodeFileName(done));
            const QString kept = path.chopped(8) + QStringLiteral(".txt");
            try {
                writeWholeFile(kept, list);
                run.journal = kept;
                QFile::remove(path);
            } catch (const Error &) {
                if (QFile::rename(path, kept))
                    run.journal = kept;
            }
        } else {
            QFile::remove(path);
        }
        runs.append(run);
    }
    return runs;
}

} // namespace corvane
