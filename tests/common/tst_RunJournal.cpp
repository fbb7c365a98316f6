// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RunJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace corvane;

namespace {

// Runs a journal in a child process that then stops as a kill stops it,
// after recording done (each noted as being changed first when noted).
void stoppedChild(const QString &what, const QStringList &done, bool noted = false)
{
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        auto *journal = new RunJournal(what); // never destroyed, as in a kill
        for (const QString &path : done) {
            if (noted)
                journal->changing(path);
            journal->done(path);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace

class tst_RunJournal : public QObject
{
    Q_OBJECT

    QTemporaryDir m_state;

private slots:
    void init()
    {
        QDir(m_state.path()).removeRecursively();
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
    }
    void cleanup() { qunsetenv("XDG_STATE_HOME"); }

    // A run cut short is told once, with what it was and the files it had
    // changed, in their order; names with line breaks and stray bytes too.
    void stoppedRunIsToldOnce()
    {
        const QString odd = "/site/two\nlines\\x" + QString(QChar(0xDC80 + 0x7f)) + ".htm";
        stoppedChild("replacing \u201ca\u201d with \u201caa\u201d", {"/site/a.htm", odd});
        const QList<StoppedRun> runs = stoppedRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().what, QString("replacing \u201ca\u201d with \u201caa\u201d"));
        QCOMPARE(runs.first().done, QStringList({"/site/a.htm", odd}));
        QCOMPARE(runs.first().journal, QString());
        QCOMPARE(stoppedRuns().size(), 0);
    }

    // A run that ends, or one still going in a running instance, is no
    // stopped run.
    void endedAndRunningRunsAreNotTold()
    {
        {
            RunJournal ended("ended");
            ended.done("/site/a.htm");
        }
        RunJournal running("running");
        running.done("/site/b.htm");
        QCOMPARE(stoppedRuns().size(), 0);
    }

    // A file reached through a link is told by its own name, whatever the
    // links on the way (to it, or to a folder above it).
    void linkIsToldAsTheFileItLeadsTo_data()
    {
        QTest::addColumn<QString>("reached");
        QTest::newRow("link to the file") << "sub/up.htm";
        QTest::newRow("link to its folder") << "linked/page.htm";
        QTest::newRow("chain of links") << "chain.htm";
        QTest::newRow("own name") << "site/page.htm";
    }
    void linkIsToldAsTheFileItLeadsTo()
    {
        QFETCH(QString, reached);
        QTemporaryDir tmp;
        const QString root = QFileInfo(tmp.path()).canonicalFilePath();
        QVERIFY(QDir(root).mkpath("site") && QDir(root).mkpath("sub"));
        QFile page(root + "/site/page.htm");
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        QVERIFY(QFile::link("../site/page.htm", root + "/sub/up.htm"));
        QVERIFY(QFile::link("site", root + "/linked"));
        QVERIFY(QFile::link("sub/up.htm", root + "/chain.htm"));
        stoppedChild("links", {root + '/' + reached});
        const QList<StoppedRun> runs = stoppedRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().done, QStringList{root + "/site/page.htm"});
    }

    // A stop between a file's write and its line leaves the file named as
    // unsure, never as untouched.
    void fileBeingChangedIsToldAsUnsure_data()
    {
        QTest::addColumn<QStringList>("steps"); // "?" before a name: changing()
        QTest::addColumn<QStringList>("done");
        QTest::addColumn<QString>("unsure");
        QTest::newRow("stopped while changing the first")
            << QStringList{"?/site/a.htm"} << QStringList{} << "/site/a.htm";
        QTest::newRow("stopped after one, while changing the next")
            << QStringList{"?/site/a.htm", "/site/a.htm", "?/site/b.htm"} << QStringList{"/site/a.htm"}
            << "/site/b.htm";
        QTest::newRow("stopped between files")
            << QStringList{"?/site/a.htm", "/site/a.htm"} << QStringList{"/site/a.htm"} << QString();
        QTest::newRow("a name that starts with a question mark")
            << QStringList{"?/site/?x.htm", "/site/?x.htm"} << QStringList{"/site/?x.htm"} << QString();
    }
    void fileBeingChangedIsToldAsUnsure()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, done);
        QFETCH(QString, unsure);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            auto *journal = new RunJournal("run"); // never destroyed, as in a kill
            for (const QString &step : steps) {
                if (step.startsWith('?'))
                    journal->changing(step.mid(1));
                else
                    journal->done(step);
            }
            ::_exit(0);
        }
        ::waitpid(child, nullptr, 0);
        const QList<StoppedRun> runs = stoppedRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().done, done);
        QCOMPARE(runs.first().unsure, unsure);
    }

    // Files whose flushes overlap are on their way together: each one not
    // done yet is told as unsure, in the order they were begun.
    void filesChangedAtOnceAreAllUnsure_data()
    {
        QTest::addColumn<QStringList>("steps"); // "?" before a name: changing()
        QTest::addColumn<QString>("unsure");
        QTest::addColumn<QStringList>("alsoUnsure");
        QTest::newRow("three on their way")
            << QStringList{"?/s/a", "?/s/b", "?/s/c"} << "/s/a" << QStringList{"/s/b", "/s/c"};
        QTest::newRow("the first done")
            << QStringList{"?/s/a", "?/s/b", "?/s/c", "/s/a"} << "/s/b" << QStringList{"/s/c"};
        QTest::newRow("a later one done")
            << QStringList{"?/s/a", "?/s/b", "?/s/c", "/s/b"} << "/s/a" << QStringList{"/s/c"};
        QTest::newRow("all done") << QStringList{"?/s/a", "?/s/b", "/s/a", "/s/b"} << QString()
                                  << QStringList{};
    }
    void filesChangedAtOnceAreAllUnsure()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, unsure);
        QFETCH(QStringList, alsoUnsure);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            auto *journal = new RunJournal("run"); // never destroyed, as in a kill
            for (const QString &step : steps)
                step.startsWith('?') ? journal->changing(step.mid(1)) : journal->done(step);
            ::_exit(0);
        }
        ::waitpid(child, nullptr, 0);
        const QList<StoppedRun> runs = stoppedRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().unsure, unsure);
        QCOMPARE(runs.first().alsoUnsure, alsoUnsure);
    }

    // A long list is kept where the answer says, to be read whole.
    void longListIsKept()
    {
        QStringList done;
        for (int i = 0; i < 5; ++i)
            done.append(QString("/site/%1.htm").arg(i));
        stoppedChild("long", done, true);
        const QList<StoppedRun> runs = stoppedRuns(3);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().done, done);
        QFile kept(runs.first().journal);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // One line for the run, then one for each file changed, and no more.
        QCOMPARE(kept.readAll(), ("long\n" + done.join('\n') + '\n').toUtf8());
        QCOMPARE(stoppedRuns(3).size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_RunJournal)
#include "tst_RunJournal.moc"
