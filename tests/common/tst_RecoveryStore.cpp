// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "common/RecoveryStore.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvane;

namespace {

// Every file in the folder, hidden ones included, by name.
QStringList filesIn(const QString &folder)
{
    // The temporary files have names that begin with a dot, so without Hidden a leftover one would
    // slip past the tests that count what is in the folder.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Gives full paths in name order. Copies of one instance share everything before the slot, so slot
// 1 comes before slot 2. Temporary files do not end in .copy and are left out.
QStringList copiesIn(const QString &folder)
{
    QStringList paths;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.copy")}, QDir::Files, QDir::Name))
        paths.append(folder + QLatin1Char('/') + name);
    return paths;
}

// The path of the copy for slot in the folder; empty when there is none.
QString copyFor(const QString &folder, int slot)
{
    // The dash keeps slots apart: slot 1 looks for "-1.copy", which a name ending in "-11.copy"
    // does not match.
    const QString end = QStringLiteral("-%1.copy").arg(slot);
    for (const QString &path : copiesIn(folder)) {
        if (path.endsWith(end))
            return path;
    }
    return {};
}

QByteArray textOf(const QString &copyPath)
{
    // Only the path is filled in, so nothing marks the copy as damaged. readText then takes it for
    // a whole one and throws Error if it is not, which damagedCopy relies on.
    return RecoveryStore::readText({{}, copyPath, {}});
}

int modeOf(const QString &path)
{
    // The mask drops the file type and keeps the permission, set-id and sticky bits. A failed stat
    // gives -1, which equals no mode, so a comparison with a missing path fails. Links are
    // followed.
    struct stat st;
    return ::stat(encodeFileName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Runs a store in a child process that saves and then dies by SIGKILL, as
// a crash leaves it: no destructor, the lock dropped by the kernel alone.
template <typename F> bool killedAfterSaving(const QString &folder, F &&save)
{
    // The store is made in the child, after the fork, because a thread of the parent would not
    // exist there. The child leaves by a signal or _exit, so it runs none of the parent's exit
    // handlers or destructors.
    const pid_t child = ::fork();
    if (child == 0) {
        auto *store = new RecoveryStore(folder);
        if (!store->start())
            ::_exit(1);
        save(*store);
        // Saving is done on another thread, so without the flush the kill could come before the
        // copy is on disk.
        store->flush();
        ::raise(SIGKILL);
        ::_exit(2);
    }
    // True only for a child that died by SIGKILL. A failed start ends in _exit(1) and gives false.
    // If fork fails, child is -1 and waitpid is skipped, since with -1 it would wait for some
    // other child.
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

// The size does not fit in 32 bits, and the time has odd nanoseconds beyond what a double holds
// exactly, so a value narrowed on its way through the file would not compare equal. With
// sourceKnown false both fields keep their defaults.
RecoveryHeader headerOf(const QByteArray &original, LineBreak lineBreak, bool sourceKnown)
{
    RecoveryHeader header;
    header.original = decodeFileName(original);
    header.lineBreak = lineBreak;
    header.sourceKnown = sourceKnown;
    if (sourceKnown) {
        header.sourceSize = 123456789012;
        header.sourceMtimeNs = 1700000000123456789;
    }
    return header;
}

} // namespace

// Several stores in one process stand for several running instances. A dead instance is made by
// killedAfterSaving, or by copies put in the folder with no lock file. Each test has a temporary
// folder of its own, so nothing left by one is seen by another.
class tst_RecoveryStore : public QObject
{
    Q_OBJECT

private slots:
    void ownCopiesArePrivateAndGoAtANormalEnd()
    {
        QTemporaryDir dir;
        // None of the folders below dir exist yet, so start has to make all three. The mode of
        // "state" is checked too, because a private folder inside an open parent is not all that
        // is asked for.
        const QString folder = dir.filePath("state/corvane/recovery");
        auto store = std::make_unique<RecoveryStore>(folder);
        QVERIFY(store->start());
        store->save(1, headerOf("/home/u/index.html", LineBreak::Lf, true), "<p>typed</p>\n");
        store->flush();

        const QStringList copies = copiesIn(folder);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(textOf(copies[0]), "<p>typed</p>\n");
        QCOMPARE(modeOf(copies[0]), 0600);
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(dir.filePath("state")), 0700);

        // A second instance on the same folder leaves a running one's copies alone.
        RecoveryStore second(folder);
        // The first store is still running, so its copy is neither an orphan nor cleaned up by
        // this start.
        QVERIFY(second.start());
        QVERIFY(second.orphans().isEmpty());
        QVERIFY(QFile::exists(copies[0]));

        // The destructor is the normal end: it takes away the store's copy and its lock, which
        // leaves one file in the folder.
        store.reset();
        QCOMPARE(filesIn(folder).size(), 1); // the second store's lock, nothing else
        QVERIFY(filesIn(folder)[0].endsWith(".lock"));
        QVERIFY(second.orphans().isEmpty());
    }

    void copyOfAKilledInstance_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<int>("lineBreak");
        QTest::addColumn<bool>("sourceKnown");
        QTest::newRow("invalid UTF-8") << QByteArray("caf\xe9 \xff\xfe\x80")
                                       << QByteArray("/home/u/page.html") << int(LineBreak::Lf) << true;
        // The name holds bytes that are not UTF-8, a line feed and a percent sequence. Written
        // raw, the line feed would break a header made of lines, and %41 would come back as "A" if
        // escapes were undone without the percent sign itself being escaped.
        QTest::newRow("CR LF, file name not UTF-8")
            << QByteArray("<p>\r\nline\r\n") << QByteArray("/tmp/caf\xe9/na\xefve \n%41.html")
            << int(LineBreak::CrLf) << true;
        QTest::newRow("empty, untitled") << QByteArray() << QByteArray() << int(LineBreak::Cr) << false;
        // The length is given because a QByteArray made from a plain literal would stop at the
        // first NUL and hold only "a".
        QTest::newRow("NUL bytes, untitled")
            << QByteArray("a\0\0b\n", 5) << QByteArray() << int(LineBreak::Lf) << false;
        // The text repeats lines of the header format, length and blank line included. It must
        // come back as text and not change how the real header is read.
        QTest::newRow("text like a header") << QByteArray("length=0\n\nCorvane recovery 1\nlength=3\n\n")
                                            << QByteArray("/x") << int(LineBreak::CrLf) << true;
    }
    void copyOfAKilledInstance()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, original);
        QFETCH(int, lineBreak);
        QFETCH(bool, sourceKnown);
        const RecoveryHeader header = headerOf(original, LineBreak(lineBreak), sourceKnown);
        QTemporaryDir dir;
        const QString folder = dir.path();
        // A second of slack on both sides, as file times can be coarser than the clock they are
        // compared with.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(killedAfterSaving(folder, [&](RecoveryStore &store) { store.save(3, header, text); }));

        RecoveryStore heir(folder);
        QVERIFY(heir.start());
        const QList<OrphanCopy> found = heir.orphans();
        QCOMPARE(found.size(), 1);
        const OrphanCopy &copy = found[0];
        QCOMPARE(copy.header.original, header.original);
        // Comparing the encoded bytes as well shows that the name still leads to the same file,
        // even when it is not valid UTF-8.
        QCOMPARE(encodeFileName(copy.header.original), original);
        QCOMPARE(copy.header.lineBreak, header.lineBreak);
        QCOMPARE(copy.header.sourceKnown, sourceKnown);
        QCOMPARE(copy.header.sourceSize, header.sourceSize);
        QCOMPARE(copy.header.sourceMtimeNs, header.sourceMtimeNs);
        QVERIFY(copy.written >= before && copy.written <= QDateTime::currentDateTime().addSecs(1));
        QCOMPARE(RecoveryStore::readText(copy), text);

        // The heir holds them: another instance starting now does not offer them too.
        RecoveryStore other(folder);
        QVERIFY(other.start());
        QVERIFY(other.orphans().isEmpty());
        // The heir's own list stays as it was after another instance has looked.
        QCOMPARE(heir.orphans().size(), 1);
    }

    // A text from a file in UTF-16, UTF-32 or a code page is saved back in
    // it, with the bytes after its last whole code unit.
    void copyKeepsTheFilesEncoding_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("trailing");
        // One byte is left over after the last whole two-byte unit. It is a NUL, so its length
        // must be given or the array would be empty.
        QTest::newRow("UTF-16LE, odd byte") << int(TextEncoding::Utf16Le) << QByteArray("\0", 1);
        QTest::newRow("UTF-32BE") << int(TextEncoding::Utf32Be) << QByteArray();
        QTest::newRow("Windows-1252") << int(TextEncoding::Windows1252) << QByteArray();
        QTest::newRow("KOI8-U") << int(TextEncoding::Koi8U) << QByteArray();
        QTest::newRow("bytes") << int(TextEncoding::Bytes) << QByteArray();
    }
    void copyKeepsTheFilesEncoding()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, trailing);
        RecoveryHeader header = headerOf("/home/u/wide.txt", LineBreak::Lf, true);
        // The header only records the encoding. The text passed to save is the same UTF-8 in each
        // row and is expected back byte for byte.
        header.encoding = {TextEncoding::Kind(kind), trailing};
        QTemporaryDir dir;
        QVERIFY(killedAfterSaving(dir.path(),
                                  [&](RecoveryStore &store) { store.save(1, header, "\xC3\xA9\n"); }));
        RecoveryStore heir(dir.path());
        QVERIFY(heir.start());
        const QList<OrphanCopy> found = heir.orphans();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].header.encoding, header.encoding);
        QCOMPARE(RecoveryStore::readText(found[0]), QByteArray("\xC3\xA9\n"));
    }

    // Follows two copies of one dead instance until both are settled, one by discard and one by
    // adopt. The dead lock file must last as long as either copy does, and a store that ends
    // without a decision must leave everything in place.
    void orphansWaitUntilSettled()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        QVERIFY(killedAfterSaving(folder, [](RecoveryStore &store) {
            store.save(1, {}, "first");
            store.save(2, {}, "second");
        }));
        // Slot 1's copy the newer, whatever order the clock gave them.
        const QString first = copyFor(folder, 1), second = copyFor(folder, 2);
        // Each pair is the access time, then the modification time. The times are set by hand
        // because two saves in a row could get the same one, and the order of the list would then
        // be chance.
        const struct timespec older[2] = {{1000, 0}, {1000, 0}}, newer[2] = {{2000, 0}, {2000, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, encodeFileName(first).constData(), newer, 0), 0);
        QCOMPARE(::utimensat(AT_FDCWD, encodeFileName(second).constData(), older, 0), 0);
        // The lock shares the part of the name before the slot: 0123456789abcdef-1.copy belongs to
        // 0123456789abcdef.lock.
        const QString deadLock = first.left(first.lastIndexOf('-')) + ".lock";
        QVERIFY(QFile::exists(deadLock));

        {
            RecoveryStore undecided(folder);
            QVERIFY(undecided.start());
            QCOMPARE(undecided.orphans().size(), 2);
        }
        // The undecided store has ended normally by now. That removes its own files but not the
        // orphans it listed, so the next start can offer them again.
        QCOMPARE(copiesIn(folder), QStringList({first, second}));
        QVERIFY(QFile::exists(deadLock));

        auto store = std::make_unique<RecoveryStore>(folder);
        QVERIFY(store->start());
        const QList<OrphanCopy> found = store->orphans();
        QCOMPARE(found.size(), 2);
        // The newest first.
        QCOMPARE(found[0].copyPath, first);
        QCOMPARE(found[1].copyPath, second);
        QCOMPARE(found[1].written, QDateTime::fromSecsSinceEpoch(1000));

        store->discard(found[1]);
        QVERIFY(!QFile::exists(second));
        QVERIFY(QFile::exists(deadLock)); // its other copy still needs it

        // The text moves to slot 5 of the running store, and the dead instance's file goes. That
        // was its last copy, so its lock goes with it.
        QVERIFY(store->adopt(found[0], 5));
        QVERIFY(!QFile::exists(first));
        QVERIFY(!QFile::exists(deadLock));
        const QString adopted = copyFor(folder, 5);
        QCOMPARE(copiesIn(folder), QStringList{adopted});
        QCOMPARE(textOf(adopted), "first");
        {
            // An adopted copy counts as the running store's own, so it is not offered to others.
            RecoveryStore other(folder);
            QVERIFY(other.start());
            QVERIFY(other.orphans().isEmpty());
        }

        store->save(5, {}, "first, edited");
        store->flush();
        // A later save to slot 5 replaces the adopted copy under the same name and does not add a
        // second one.
        QCOMPARE(copiesIn(folder), QStringList{adopted});
        QCOMPARE(textOf(adopted), "first, edited");
        store.reset();
        QCOMPARE(filesIn(folder), QStringList());
    }

    void damagedCopy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QByteArray>("text"); // what can be read
        // A real store writes the good copy, so the damaged rows are cut from the true format. The
        // bytes are kept after the store and its folder are gone.
        QByteArray good;
        {
            QTemporaryDir dir;
            RecoveryStore writer(dir.path());
            QVERIFY(writer.start());
            writer.save(1, headerOf("/a.html", LineBreak::Lf, true), "0123456789");
            writer.flush();
            good = test::readFile(copyFor(dir.path(), 1));
        }
        QTest::newRow("whole") << good << true << false << true << QByteArray("0123456789");
        QTest::newRow("last byte lost") << good.chopped(1) << true << true << true << QByteArray("012345678");
        QTest::newRow("a byte more") << good + 'x' << true << true << true << QByteArray("0123456789x");
        // The text is ten bytes long, so this cuts exactly at the end of the header: the copy can
        // be read, but its text is empty.
        QTest::newRow("header only") << good.chopped(10) << true << true << true << QByteArray();
        // The cut falls within the header, so nothing tells where the text starts. The copy is
        // still offered, but reading it throws.
        QTest::newRow("cut in the header") << good.left(25) << true << true << false << QByteArray();
        // Left for the version that wrote it.
        QTest::newRow("later version") << QByteArray(good).replace("recovery 1", "recovery 2") << false
                                       << false << false << QByteArray();
        QTest::newRow("no header") << QByteArray("0123456789") << true << true << false << QByteArray();
        QTest::newRow("empty file") << QByteArray() << true << true << false << QByteArray();
    }
    void damagedCopy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, offered);
        QFETCH(bool, damaged);
        QFETCH(bool, readable);
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        // Copies without a lock file count as left by a dead instance.
        const QString path = test::writeFile(dir, "0123456789abcdef-1.copy", bytes);
        const QByteArray sound = "sound copy";
        {
            RecoveryStore writer(dir.path());
            QVERIFY(writer.start());
            writer.save(2, {}, sound);
            writer.flush();
            // Renamed while the writer still runs, so that its normal end does not take the copy
            // away as its own. Under the new name it has no lock file and counts as an orphan.
            QVERIFY(QFile::rename(copyFor(dir.path(), 2), dir.filePath("fedcba9876543210-2.copy")));
        }
        // The damaged one the newer.
        const struct timespec older[2] = {{1000, 0}, {1000, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(dir.filePath("fedcba9876543210-2.copy")).constData(),
                             older, 0),
                 0);

        RecoveryStore store(dir.path());
        QVERIFY(store.start());
        const QList<OrphanCopy> found = store.orphans();
        QStringList listed;
        for (const OrphanCopy &copy : found)
            listed.append(fileNamePart(copy.copyPath));
        if (offered)
            QCOMPARE(listed, QStringList({"0123456789abcdef-1.copy", "fedcba9876543210-2.copy"}));
        else
            QCOMPARE(listed, QStringList{"fedcba9876543210-2.copy"});
        QCOMPARE(textOf(dir.filePath("fedcba9876543210-2.copy")), sound);
        QVERIFY(!found.last().damaged);
        // A copy that is not offered must stay on disk untouched. The test ends here, as found[0]
        // would be the sound copy.
        if (!offered) {
            QVERIFY(QFile::exists(path));
            return;
        }
        const OrphanCopy &copy = found[0];
        QCOMPARE(copy.damaged, damaged);
        if (readable) {
            QCOMPARE(RecoveryStore::readText(copy), text);
            QCOMPARE(copy.header.original, QStringLiteral("/a.html"));
        } else {
            QVERIFY_THROWS_EXCEPTION(Error, RecoveryStore::readText(copy));
        }
        // Read as a whole copy, a damaged one is never taken for the text.
        if (damaged)
            QVERIFY_THROWS_EXCEPTION(Error, textOf(path));
        // Discarding works for a damaged copy too, whether or not its text could be read.
        store.discard(copy);
        QVERIFY(!QFile::exists(path));
    }

    // Without its lock file the copy looks by name like one a dead instance left, as in
    // damagedCopy. It still must not be offered while its owner runs, neither the first copy nor
    // one that later replaces it.
    void runningInstanceKeepsItsCopiesWhateverBecomesOfItsLockFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        RecoveryStore running(folder);
        QVERIFY(running.start());
        running.save(1, {}, "typed");
        running.flush();
        const QString copy = copyFor(folder, 1);
        const QString lock = copy.left(copy.lastIndexOf('-')) + ".lock";
        QVERIFY(QFile::remove(lock));

        // Two starts in turn, so that whatever the first one leaves or removes in the folder does
        // not expose the copy to the second.
        for (int start = 0; start < 2; ++start) {
            RecoveryStore other(folder);
            QVERIFY(other.start());
            QVERIFY(other.orphans().isEmpty());
        }
        // Each new copy too.
        running.save(1, {}, "typed more");
        running.flush();
        RecoveryStore other(folder);
        QVERIFY(other.start());
        QVERIFY(other.orphans().isEmpty());
        QCOMPARE(textOf(copyFor(folder, 1)), "typed more");
    }

    void partialWritesOfADeadInstanceGoAtTheNextStart()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        QVERIFY(killedAfterSaving(folder, [](RecoveryStore &store) { store.save(1, {}, "kept"); }));
        const QString deadCopy = fileNamePart(copyFor(folder, 1));
        // The first 16 characters of a file name tell which instance it belongs to.
        const QString dead = deadCopy.left(16);
        RecoveryStore running(folder);
        QVERIFY(running.start());
        QString live;
        // Two locks are in the folder, the dead instance's and the running one's. The one that
        // does not begin with the dead name is the live one.
        for (const QString &name : filesIn(folder)) {
            if (name.endsWith(".lock") && !name.startsWith(dead))
                live = name.left(16);
        }
        QCOMPARE(live.size(), 16);
        // Fresh files: a write cut short a moment ago is just as dead.
        const QString deadPartial = test::writeFile(dir, ".corvane-tmp-" + dead + "-a1b2c3", "Corvane rec");
        // The name tells whose write it is. A live instance may still be writing, so this file
        // must stay, while the same file under the dead name goes.
        const QString livePartial = test::writeFile(dir, ".corvane-tmp-" + live + "-a1b2c3", "Corvane rec");
        const QString unknown = test::writeFile(dir, ".corvane-tmp-notours", "x");

        RecoveryStore heir(folder);
        QVERIFY(heir.start());
        // The running store has started but not asked for orphans, so the dead copy is still free
        // for the heir to take.
        QCOMPARE(heir.orphans().size(), 1);
        QVERIFY(!QFile::exists(deadPartial));
        QVERIFY(QFile::exists(livePartial));
        // A name that does not tell an instance is left alone, since nothing shows that its writer
        // is dead.
        QVERIFY(QFile::exists(unknown));
        QCOMPARE(textOf(folder + "/" + deadCopy), "kept");
    }

    void folderThatWentIsMadeAgain_data()
    {
        QTest::addColumn<QString>("change"); // what became of the folder while the store ran
        QTest::newRow("removed") << "removed";
        QTest::newRow("removed and made again") << "made again";
        QTest::newRow("moved away") << "moved";
    }
    void folderThatWentIsMadeAgain()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        const QString folder = dir.filePath("recovery");
        const QString moved = dir.filePath("moved");
        auto store = std::make_unique<RecoveryStore>(folder);
        QVERIFY(store->start());
        store->save(1, {}, "first");
        store->save(2, {}, "other document");
        store->flush();
        QCOMPARE(copiesIn(folder).size(), 2);
        if (change == "moved")
            QVERIFY(QDir().rename(folder, moved));
        else
            QVERIFY(QDir(folder).removeRecursively());
        if (change == "made again")
            QVERIFY(QDir().mkpath(folder));
        QSignalSpy renewed(store.get(), &RecoveryStore::folderRenewed);
        QSignalSpy failed(store.get(), &RecoveryStore::failed);

        store->save(1, {}, "typed more");
        store->flush();
        QCOMPARE(textOf(copyFor(folder, 1)), "typed more");
        // In the "made again" row the folder was made by mkpath with ordinary permissions, so the
        // store has to make it private as well as use it.
        QCOMPARE(modeOf(folder), 0700);
        // The other document's copy went with the folder: its keeper is asked.
        QTRY_COMPARE(renewed.size(), 1);
        // The store brings back only the slot being saved. The others depend on whoever answers
        // folderRenewed by saving again, and the test plays that part here.
        store->save(2, {}, "other document");
        store->flush();
        QCOMPARE(textOf(copyFor(folder, 2)), "other document");
        QVERIFY(failed.isEmpty());
        QCOMPARE(filesIn(folder).size(), 3); // the lock and the two copies

        // Still a running instance's, and the folder is not made twice.
        RecoveryStore other(folder);
        QVERIFY(other.start());
        QVERIFY(other.orphans().isEmpty());
        store->save(1, {}, "typed on");
        store->flush();
        // Signals reach this thread through the event loop, so without the wait a second
        // folderRenewed could still be on its way and the count would prove nothing.
        QTest::qWait(50);
        QCOMPARE(renewed.size(), 1);
        QCOMPARE(textOf(copyFor(folder, 1)), "typed on");

        store.reset();
        // Both copies and the store's lock are gone from the new folder. In the "moved" row
        // nothing may stay behind in the old one either, though it now has another path.
        QCOMPARE(filesIn(folder).size(), 1); // the other store's lock
        if (change == "moved")
            QVERIFY(filesIn(moved).isEmpty());
    }

    void onlyOurFolderIsMadePrivate_data()
    {
        QTest::addColumn<QString>("found"); // what is at the folder's path
        QTest::addColumn<bool>("started");
        QTest::newRow("folder open to others") << "folder" << true;
        QTest::newRow("regular file") << "file" << false;
        QTest::newRow("link to a folder") << "link to folder" << false;
        QTest::newRow("link to a file") << "link to file" << false;
    }
    void onlyOurFolderIsMadePrivate()
    {
        QFETCH(QString, found);
        QFETCH(bool, started);
        QTemporaryDir dir;
        const QString path = dir.filePath("recovery");
        const QString target = dir.filePath("target");
        if (found == "folder" || found == "link to folder")
            QVERIFY(QDir().mkpath(found == "folder" ? path : target));
        else
            test::writeFile(found == "file" ? path : target, "notes\n");
        if (found.startsWith("link"))
            QVERIFY(QFile::link(target, path));
        // The file or folder that is really there, behind the link if there is one. Its mode and
        // content must not change when start refuses the path.
        const QString shown = found.startsWith("link") ? target : path;
        // Set by hand, because the mode of a new file or folder depends on the umask of whoever
        // runs the test.
        QCOMPARE(::chmod(encodeFileName(shown).constData(), 0755), 0);

        RecoveryStore store(path);
        QCOMPARE(store.start(), started);
        // A refused path keeps 0755. For a link this shows that start did not reach through it to
        // change the target.
        QCOMPARE(modeOf(shown), started ? 0700 : 0755);
        if (found == "file" || found == "link to file")
            QCOMPARE(test::readFile(shown), "notes\n");
    }

    void newestWishOfASlotWins()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        RecoveryStore store(folder);
        QVERIFY(store.start());
        store.save(1, {}, "first");
        store.save(2, {}, "other document");
        store.flush();
        QCOMPARE(copiesIn(folder).size(), 2);
        // Big enough that its write is likely still going when the rest arrive.
        const QByteArray big(16 << 20, 'x');
        // This is 16 MiB, and fifty small edits and a remove follow at once. Whatever the writer
        // has reached by then, the last wish is the remove, so slot 1 must end with no copy and
        // slot 2 must be untouched.
        store.save(1, {}, big);
        for (int i = 0; i < 50; ++i)
            store.save(1, {}, "edit " + QByteArray::number(i));
        store.remove(1);
        store.flush();
        QCOMPARE(copiesIn(folder), QStringList{copyFor(folder, 2)});

        store.save(1, {}, big);
        store.remove(1);
        // The reverse order: a save after a remove must win, and neither the big text nor the
        // remove may land after it.
        store.save(1, {}, "newest");
        store.flush();
        QCOMPARE(copiesIn(folder).size(), 2);
        QCOMPARE(textOf(copyFor(folder, 1)), "newest");
        QCOMPARE(textOf(copyFor(folder, 2)), "other document");
        QCOMPARE(filesIn(folder).size(), 3); // no temporary file left behind
    }

    void failureIsToldOnce_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only folder") << "read-only folder";
        // Stands in for a full disk: the write stops part way.
        QTest::newRow("file size limit") << "file size limit";
        QTest::newRow("no folder") << "no folder";
    }
    void failureIsToldOnce()
    {
        QFETCH(QString, cause);
        // The permission bits do not stop root, so the saves would succeed and no failure would be
        // told.
        if (cause == "read-only folder" && ::geteuid() == 0)
            QSKIP("root writes in read-only folders");
        QTemporaryDir dir;
        QString folder = dir.filePath("recovery");
        if (cause == "no folder") {
            // A regular file stands where the parent folder should be, so the folder cannot be
            // made and start fails. In the other rows start succeeds, and the fault is put in
            // place afterwards.
            test::writeFile(dir.filePath("file"), "x");
            folder = dir.filePath("file/recovery");
        }
        RecoveryStore store(folder);
        QCOMPARE(store.start(), cause != "no folder");
        QSignalSpy spy(&store, &RecoveryStore::failed);
        QSignalSpy again(&store, &RecoveryStore::keptAgain);

        struct rlimit limit;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlim_t unlimited = limit.rlim_cur;
        void (*oldHandler)(int) = SIG_DFL;
        if (cause == "read-only folder") {
            QCOMPARE(::chmod(encodeFileName(folder).constData(), 0500), 0);
        } else if (cause == "file size limit") {
            // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
            // ignored, the write fails with an error that the store can report.
            oldHandler = ::signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit is lowered, so it can be raised again later without privileges.
            // Each text is 4096 bytes, so its write cannot finish within 1024.
            limit.rlim_cur = 1024;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        for (int slot = 0; slot < 3; ++slot) {
            store.save(slot, {}, QByteArray(4096, 'a'));
            store.flush();
        }
        store.remove(0);
        store.flush();
        // Put back before the next check, because a failed check returns from the test at once.
        // The file limit would then stay on for the tests that follow, and the read-only folder
        // could get in the way of the cleanup.
        if (cause == "read-only folder") {
            ::chmod(encodeFileName(folder).constData(), 0700);
        } else if (cause == "file size limit") {
            limit.rlim_cur = unlimited;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, oldHandler);
        }
        // No events have run on this thread since the saves, so the signal is still waiting.
        // QTRY_COMPARE runs the event loop and lets it in.
        QVERIFY(spy.isEmpty()); // told on this thread, not the writer's
        QTRY_COMPARE(spy.size(), 1);
        const QString message = spy[0][0].toString();
        QVERIFY2(message.startsWith("Recovery copies cannot be kept in " + folder + ": "),
                 qPrintable(message));
        QVERIFY(copiesIn(folder).isEmpty());

        // The folder is back: saving goes on, and nothing more is said.
        store.save(9, {}, "back");
        store.flush();
        QTest::qWait(50);
        QCOMPARE(spy.size(), 1);
        // keptAgain comes once, with the first save that works after a failure. With no folder
        // this save fails as well, and since the failure was already told, neither signal is
        // added.
        QCOMPARE(again.size(), cause == "no folder" ? 0 : 1);
        if (cause != "no folder") {
            QCOMPARE(textOf(copyFor(folder, 9)), "back");
            // The writes that were cut short must leave no temporary files either.
            QCOMPARE(filesIn(folder).size(), 2); // the lock and the copy
        }
        if (cause == "no folder") {
            // The file in the way is gone: the folder is made at the next save.
            QVERIFY(QFile::remove(dir.filePath("file")));
            store.save(9, {}, "back");
            store.flush();
            QTRY_COMPARE(again.size(), 1);
            QCOMPARE(textOf(copyFor(folder, 9)), "back");
        }
    }
};

// Makes a core application without a display, which gives the event loop that the waits and the
// signals between threads need.
QTEST_GUILESS_MAIN(tst_RecoveryStore)
#include "tst_RecoveryStore.moc"
