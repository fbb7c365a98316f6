// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CommitQueue.h"
#include "common/Errors.h"
#include "common/uFileUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;

namespace {

// What the disk is told, in order: "sync NAME" for a file's or a folder's
// flush (a file by its temporary name), "rename FROM TO".
std::mutex eventsMutex;
QStringList events;

void note(const QString &event)
{
    const std::lock_guard lock(eventsMutex);
    events.append(event);
}

QString nameOf(int fd)
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd))).fileName();
}

int noteSync(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        QFile self(QStringLiteral("/proc/self/fd/%1").arg(fd)); // the write's descriptor may not read
        if (self.open(QIODevice::ReadOnly) && self.read(4) == "FAIL") {
            errno = EIO;
            return -1;
        }
    }
    note("sync " + nameOf(fd));
    return ::fsync(fd);
}

int noteRename(int from, const char *fromName, int to, const char *toName)
{
    note(QStringLiteral("rename %1 %2").arg(QFileInfo(fromName).fileName(), QFileInfo(toName).fileName()));
    return ::renameat(from, fromName, to, toName);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

class tst_CommitQueue : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_saved = durableCalls();
        durableCalls().sync = noteSync;
        durableCalls().rename = noteRename;
        events.clear();
    }
    void cleanup() { durableCalls() = m_saved; }

    void eachFileOnTheDiskBeforeItsPlace_data()
    {
        QTest::addColumn<int>("failing"); // the file whose flush fails; -1: none
        QTest::newRow("all flushed") << -1;
        QTest::newRow("the seventh fails") << 7;
    }
    // Many files at once, from folder descriptors the walk closes at once:
    // each is renamed only after its own flush, its folder is flushed before
    // it is told done, they are told in the order given, and a failure
    // leaves the files after it as they were, with nothing of theirs left.
    void eachFileOnTheDiskBeforeItsPlace()
    {
        QFETCH(int, failing);
        QTemporaryDir tmp;
        const int files = 40;
        for (int i = 0; i < files; ++i) {
            QFile f(tmp.filePath(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'))));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        QStringList done;
        QString error;
        {
            CommitQueue queue(8);
            try {
                for (int i = 0; i < files; ++i) {
                    const QByteArray name =
                        QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
                    const int folder =
                        ::open(QFile::encodeName(tmp.path()).constData(), O_RDONLY | O_DIRECTORY);
                    QVERIFY(folder >= 0);
                    HeldFile held(FileAt{folder, name, tmp.filePath(QString::fromUtf8(name))});
                    ::close(folder); // as the walk may, once the file is reported
                    auto output = std::make_unique<FileReplacement>(held.file());
                    output->write(i == failing ? "FAIL" : "new " + name);
                    queue.add(std::move(held), std::nullopt, std::move(output), [&done](const FileAt &at) {
                        done.append(QString::fromUtf8(at.name));
                        note("done " + QString::fromUtf8(at.name));
                    });
                }
                queue.publish(true);
            } catch (const Error &e) {
                error = e.message();
            }
        }
        const int replaced = failing < 0 ? files : failing;
        QCOMPARE(done.size(), replaced);
        for (int i = 0; i < files; ++i) {
            const QString name = QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
            if (i < replaced)
                QCOMPARE(done.at(i), name);
            QCOMPARE(readAll(tmp.filePath(name)), i < replaced ? "new " + name.toUtf8() : QByteArray("old"));
        }
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), files);
        if (failing >= 0)
            QVERIFY2(error.startsWith("Cannot create file " + tmp.filePath("f07.txt")), qPrintable(error));
        else
            QVERIFY(error.isEmpty());
        const QString folder = QFileInfo(tmp.path()).fileName();
        for (qsizetype at = 0; at < events.size(); ++at) {
            const QStringList words = events.at(at).split(' ');
            if (words.first() == "rename")
                QVERIFY2(events.first(at).contains("sync " + words.at(1)), qPrintable(events.at(at)));
            if (words.first() == "done") {
                const qsizetype renamed =
                    events.lastIndexOf(QRegularExpression("rename .* " + words.at(1)), at);
                QVERIFY(renamed >= 0);
                QVERIFY2(events.mid(renamed, at - renamed).contains("sync " + folder),
                         qPrintable(words.at(1)));
            }
        }
    }

private:
    DurableCalls m_saved{};
};

QTEST_GUILESS_MAIN(tst_CommitQueue)
#include "tst_CommitQueue.moc"
