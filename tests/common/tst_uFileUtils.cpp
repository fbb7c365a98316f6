// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"
#include "tests/support/DurableSteps.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace corvane;

namespace {
// An existing file is emptied and written again in place, so it keeps its mode and its other
// names. A failed QVERIFY here leaves only this helper; the calling test runs on, marked as
// failed.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The "<missing>" text tells a file that can't be opened from an empty one.
QByteArray get(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// An empty result means that f threw no Error. Exceptions of other types pass through to the
// caller, and what f returns is dropped.
template <typename F> QString errorOf(F &&f)
{
    try {
        f();
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}
// Runs f in a child process as the user nobody when the test runs as root,
// as a normal user would; returns f's error message, or "" on success.
template <typename F> QString asNormalUser(F &&f)
{
    // Without root there is no user to change to, so f runs right here in the test's own process.
    if (::geteuid() != 0)
        return errorOf(f);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return QStringLiteral("no pipe");
    // The child has its own copy of memory: what f changes in variables is lost to the test, while
    // its changes to files stay. Only the message comes back, through the pipe.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        QByteArray message;
        // The groups go first and the user last, because a process that has given up root may no
        // longer change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            message = "cannot become nobody";
        else
            message = errorOf(f).toUtf8();
        (void)!::write(pipeFds[1], message.constData(), size_t(message.size()));
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray message;
    char buffer[512];
    // Reading ends when no writer is left, which is why the parent closed its own write end first.
    // Waiting for the child comes after reading: a child blocked on a full pipe would never exit.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, got);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(message);
}

// An extended attribute's value, links followed; "<none>" when it has none.
QByteArray attribute(const QString &path, const char *name)
{
    QByteArray value(4096, Qt::Uninitialized);
    const ssize_t got =
        ::getxattr(QFile::encodeName(path).constData(), name, value.data(), size_t(value.size()));
    return got < 0 ? QByteArray("<none>") : value.left(got);
}

// A program that is not installed also gives false, so the callers can skip a test where the tools
// are missing.
bool run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

} // namespace

// Tests the file helpers on real files. The simpler tests share m_dir, so each uses names of its
// own or removes what it made. Tests of interrupted or in-place writes make their own folder and
// point XDG_STATE_HOME into it, so that copies and records land where the test can look at them.
// Failures are brought about by replacing entries of durableCalls() or by ending a child process
// partway through a write.
class tst_uFileUtils : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void fileSizeText()
    {
        const QString empty = m_dir.filePath("empty");
        const QString five = m_dir.filePath("five");
        put(empty, {});
        put(five, "12345");
        QCOMPARE(FileSizeText(empty), QString("0"));
        QCOMPARE(FileSizeText(five), QString("5"));
        const QString missing = m_dir.filePath("missing");
        // A missing file and a folder give the same message, with the path and no system reason.
        QCOMPARE(errorOf([&] { FileSizeText(missing); }), "Cannot open file " + missing);
        QCOMPARE(errorOf([&] { FileSizeText(m_dir.path()); }), "Cannot open file " + m_dir.path());
    }

    void fileAccessDate()
    {
        // A missing file gives the present time rather than an error. A second of slack on each
        // side allows for the clock and for rounding.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const QDateTime missing = FileAccessDate(m_dir.filePath("nothing-here"));
        QVERIFY(missing >= before && missing <= QDateTime::currentDateTime().addSecs(1));

        // The last access, not the last write, reduced to even seconds.
        const QString path = m_dir.filePath("accessed");
        put(path, "x");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The two times are a year apart, so a result taken from the write time could not pass.
        const QDateTime written(QDate(2020, 5, 1), QTime(10, 0, 0));
        const QDateTime accessed(QDate(2021, 6, 2), QTime(11, 30, 7, 250));
        QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
        QVERIFY(f.setFileTime(accessed, QFileDevice::FileAccessTime));
        f.close();
        // From 11:30:07.250 the milliseconds are dropped and the odd second goes down, which
        // leaves 11:30:06.
        QCOMPARE(FileAccessDate(path), QDateTime(QDate(2021, 6, 2), QTime(11, 30, 6)));
    }

    // The extension includes its dot and starts at the last dot of the file's own name. Dots in
    // folder names don't count, and a name whose only dot comes first is an extension as a whole.
    void fileExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "/a/index.html"
                               << ".html";
        QTest::newRow("last only") << "/a/archive.tar.pl"
                                   << ".pl";
        QTest::newRow("none") << "/a/readme"
                              << "";
        QTest::newRow("lone dot") << "/a/name."
                                  << ".";
        QTest::newRow("dot in folder") << "/a/my.site/readme"
                                       << "";
        QTest::newRow("hidden file") << "/home/u/.bashrc"
                                     << ".bashrc";
    }

    void fileExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        // The namespace is needed: inside the class the plain name means this test method, which
        // hides the function being tested.
        QCOMPARE(corvane::fileExtension(path), extension);
    }

    // Only regular files are read: the rest fail at once, never block or run on.
    void readWholeFileErrors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("missing") << "missing";
        QTest::newRow("endless device") << "device";
        QTest::newRow("pipe without writer") << "fifo";
        QTest::newRow("empty name") << "empty";
    }

    void readWholeFileErrors()
    {
        QFETCH(QString, kind);
        // The kinds missing and fifo start with an empty path here and get theirs below; only the
        // kind empty keeps it.
        QString path = kind == "folder" ? m_dir.path() : kind == "device" ? "/dev/zero" : "";
        if (kind == "missing")
            path = m_dir.filePath("gone.txt");
        if (kind == "fifo") {
            // Opening a pipe for reading normally waits until someone opens it for writing. No one
            // does here, so a reader that did not guard against it would hang the test.
            path = m_dir.filePath("pipe");
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        QCOMPARE(errorOf([&] { readWholeFile(path); }), "Cannot open file " + path);
        if (kind != "empty")
            QCOMPARE(errorOf([&] { FileSizeText(path); }), "Cannot open file " + path);
        // The shared folder outlives this row, so the pipe is taken out of it.
        if (kind == "fifo")
            QFile::remove(path);
    }

    // A name is bytes: invalid UTF-8 survives the trip through QString.
    void fileNameBytes_data()
    {
        QTest::addColumn<QByteArray>("native");
        QTest::addColumn<QString>("printable");
        QTest::newRow("ASCII") << QByteArray("/tmp/a b.txt") << "/tmp/a b.txt";
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.txt") << QString::fromUtf8("caf\xc3\xa9.txt");
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9.txt") << "caf\\xe9.txt";
        // The byte C3 opens a two-byte character, but "x" can't continue it, so C3 alone is
        // escaped and "x" stays. C0 AF is a longer spelling of "/", which UTF-8 forbids, so both
        // its bytes are escaped.
        QTest::newRow("cut sequence and overlong form") << QByteArray("\xc3x\xc0\xaf") << "\\xc3x\\xc0\\xaf";
        // These three bytes would stand for U+D800, half of a surrogate pair, which UTF-8 may not
        // encode.
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << "\\xed\\xa0\\x80";
        // This character takes two units in a QString, so the trip there and back must keep the
        // pair together.
        QTest::newRow("four-byte character")
            << QByteArray("\xf0\x9f\x98\x80") << QString::fromUtf8("\xf0\x9f\x98\x80");
    }

    void fileNameBytes()
    {
        QFETCH(QByteArray, native);
        QFETCH(QString, printable);
        const QString name = decodeFileName(native);
        QCOMPARE(encodeFileName(name), native);
        QCOMPARE(printableFileName(name), printable);
        // Qt's own file classes can carry exactly those names that print without an escaped byte.
        QCOMPARE(qtCarriesFileName(name), !printable.contains("\\x"));
    }

    void nonUtf8NameIsReadAndWrittenAsGiven()
    {
        // The folder's part is encoded by Qt and the last part is given as raw bytes, with E9 as a
        // lone Latin-1 letter.
        const QByteArray native = QFile::encodeName(m_dir.path()) + "/caf\xe9.txt";
        const QString name = decodeFileName(native);
        writeWholeFile(name, "bytes");
        // Opened with the system call on the raw bytes, so the check of the name on the disk does
        // not rest on the functions under test.
        const int fd = ::open(native.constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        char buffer[16] = {};
        QCOMPARE(::read(fd, buffer, sizeof buffer), 5);
        ::close(fd);
        QCOMPARE(readWholeFile(name), QByteArray("bytes"));
        QCOMPARE(FileSizeText(name), QString("5"));
        QVERIFY(fileIdentity(name).has_value());
        // Removed by its raw bytes, since Qt can't carry this name. With the file gone, the read
        // below must fail and name it.
        QVERIFY(::unlink(native.constData()) == 0);
        // Its message names it readably, each stray byte as \xHH.
        QCOMPARE(errorOf([&] { readWholeFile(name); }), "Cannot open file " + m_dir.path() + "/caf\\xe9.txt");
    }

    void identityFollowsLinks()
    {
        const QString file = m_dir.filePath("id.txt");
        const QString other = m_dir.filePath("other.txt");
        put(file, "a");
        put(other, "a");
        const QString soft = m_dir.filePath("id-soft.txt");
        // QFile::link does not replace an existing name, so one left over would make it fail.
        QFile::remove(soft);
        QVERIFY(QFile::link(file, soft));
        QVERIFY(fileIdentity(file).has_value());
        QCOMPARE(fileIdentity(soft), fileIdentity(file));
        // Both files hold the same single byte, so this shows that identity is not a matter of
        // content.
        QVERIFY(fileIdentity(other) != fileIdentity(file));
        QVERIFY(!fileIdentity(m_dir.filePath("none")).has_value());
        const auto id = *fileIdentity(file);
        // The link's own name is not in the list, but the file it leads to is, and that is enough
        // to refuse. A different file, or a name that does not exist yet, is let through.
        QCOMPARE(errorOf([&] { refuseToOverwrite(soft, {id}); }), "Cannot create file " + soft);
        QCOMPARE(errorOf([&] { refuseToOverwrite(other, {id}); }), QString());
        QCOMPARE(errorOf([&] { refuseToOverwrite(m_dir.filePath("new.html"), {id}); }), QString());
    }

    void writeReplacesAndKeepsPermissions()
    {
        const QString path = m_dir.filePath("perm.sh");
        put(path, "old");
        // The execute bit is set because a newly created file would not have it: a write that
        // forgot to carry the mode over would show.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner));
        const auto before = QFile::permissions(path);
        writeWholeFile(path, "new");
        QCOMPARE(get(path), QByteArray("new"));
        QCOMPARE(QFile::permissions(path), before);
        // The pattern also catches names made by adding to the file's own, so no backup beside it
        // goes unnoticed.
        QCOMPARE(QDir(m_dir.path()).entryList({"perm.sh*"}, QDir::Files | QDir::Hidden),
                 QStringList{"perm.sh"});
    }

    void writeGoesThroughSymlink()
    {
        const QString target = m_dir.filePath("real.html");
        const QString link = m_dir.filePath("link.html");
        put(target, "old");
        QVERIFY(QFile::link(target, link));
        writeWholeFile(link, "new");
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(get(target), QByteArray("new"));
    }

    // A link whose target was deleted stays a link, and the text goes to
    // its target, also through a chain of links and a relative one.
    void writeThroughDanglingLink_data()
    {
        // The "@" stands for the test's folder, which is known only when the test runs. Without it
        // the link text stays relative and is resolved from the folder that holds the link.
        QTest::addColumn<QString>("linkTo");
        QTest::newRow("absolute") << "@/gone.html";
        QTest::newRow("relative, in a subfolder") << "sub/gone.html";
        QTest::newRow("to another link") << "@/hop";
    }

    void writeThroughDanglingLink()
    {
        QFETCH(QString, linkTo);
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkdir("sub"));
        const QString link = tmp.filePath("page.html");
        QVERIFY(::symlink(QFile::encodeName(QString(linkTo).replace('@', tmp.path())).constData(),
                          QFile::encodeName(link).constData()) == 0);
        // This link is made in each row but is part of the way only in the last, where page.html
        // leads to hop and hop to sub/gone.html.
        QVERIFY(::symlink("sub/gone.html", QFile::encodeName(tmp.filePath("hop")).constData()) == 0);
        const QString target =
            linkTo.startsWith("@/gone") ? tmp.filePath("gone.html") : tmp.filePath("sub/gone.html");
        writeWholeFile(link, "new");
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(get(target), QByteArray("new"));
        QCOMPARE(get(link), QByteArray("new"));
        // The System filter also lists links that lead nowhere. In the first row hop stays such a
        // link, which gives page.html, gone.html and hop. In the others the new file lies in sub,
        // so only the two links are counted here.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                 linkTo.startsWith("@/gone") ? 3 : 2);
    }

    // The new content is on the disk before it takes the file's name, and the
    // name before the write counts as done; in place, the old content's copy
    // is on the disk before the file is touched.
    void writeIsDurableInOrder_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("beside") << false << QStringList{"flush file", "rename", "flush folder"};
        // The first two pairs of flush and rename put the new content and the copy of the old one
        // aside. The folder's flush secures their names, and only then is the file itself written
        // and flushed.
        QTest::newRow("in place") << true << QStringList{"flush file", "rename",       "flush file",
                                                         "rename",     "flush folder", "flush file"};
    }

    void writeIsDurableInOrder()
    {
        QFETCH(bool, inPlace);
        QFETCH(QStringList, steps);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("page.html");
        put(path, "old");
        if (inPlace)
            QVERIFY(::link(QFile::encodeName(path).constData(),
                           QFile::encodeName(tmp.filePath("other")).constData()) ==
                    0); // a second name: written in place
        // Set up just before the write, so that the list holds the steps of this write and not of
        // the preparation.
        test::DurableSteps recorded;
        writeWholeFile(path, "new");
        QCOMPARE(recorded.steps(), steps);
        QCOMPARE(get(path), QByteArray("new"));
    }

    // The access ACL and every extended attribute stay with the file, and
    // none is added: a folder's default ACL gives the new file nothing its
    // old one lacked. Where one can't be carried, the file is written in
    // place.
    void writeKeepsAclAndAttributes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named user's read, user attribute") << "acl";
        QTest::newRow("no ACL in a folder with a default ACL") << "default";
        QTest::newRow("attribute only root may set") << "security";
        // The kernel drops it at the first write of data, so it is given last.
        QTest::newRow("file capability, root's write") << "capability";
        QTest::newRow("file capability, root's write in place") << "capability, in place";
    }

    void writeKeepsAclAndAttributes()
    {
        QFETCH(QString, kind);
        QTemporaryDir tmp;
        const QString folder = tmp.path() + "/site";
        const QString state = tmp.path() + "/state";
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(state));
        const QString path = folder + "/page.htm";
        put(path, "old");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
        // This fails where the tool is missing or the file system has no user attributes. Neither
        // says anything about the write, so the test is skipped.
        if (!run("setfattr", {"-n", "user.note", "-v", "kept", path}))
            QSKIP("no extended attributes here");
        if (kind == "acl" && !run("setfacl", {"-m", "u:daemon:r", path}))
            QSKIP("no ACLs here");
        // The default ACL is set after the file was made, so the file has none itself, while a new
        // file created in this folder would inherit one.
        if (kind == "default" && !run("setfacl", {"-d", "-m", "u:daemon:rw", folder}))
            QSKIP("no ACLs here");
        if (kind == "security") {
            if (::geteuid() != 0)
                QSKIP("setting a security attribute needs root");
            QVERIFY(run("setfattr", {"-n", "security.corvane-test", "-v", "1", path}));
            // The writer is the file's owner, a normal user, who may not set it
            // on a new file.
            QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
            // The folder is open to the writer, so a closed folder can't be the reason for writing
            // in place; only the attribute can.
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
            // QTemporaryDir makes a folder that only its owner may enter, so it is opened for the
            // child that runs as another user.
            QVERIFY(::chmod(QFile::encodeName(tmp.path()).constData(), 0755) == 0);
            // The writer also needs room for the old content's copy, which goes to the state
            // folder during a write in place.
            QVERIFY(::chmod(QFile::encodeName(state).constData(), 0777) == 0);
        }
        if (kind.startsWith("capability")) {
            if (::geteuid() != 0)
                QSKIP("setting a file capability needs root");
            QVERIFY(
                run("setfattr", {"-n", "security.capability", "-v", "0sAQAAAgAgAAAAAAAAAAAAAAAAAAA=", path}));
        }
        if (kind == "capability, in place") // a second name: written in place
            QVERIFY(::link(QFile::encodeName(path).constData(),
                           QFile::encodeName(folder + "/other").constData()) == 0);
        const QByteArray acl = attribute(path, "system.posix_acl_access");
        const QByteArray label = attribute(path, "security.corvane-test");
        const QByteArray capability = attribute(path, "security.capability");
        struct stat before;
        QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        const QString error = kind == "security" ? asNormalUser([&] { writeWholeFile(path, "new"); })
                                                 : errorOf([&] { writeWholeFile(path, "new"); });
        // Unset before the first check, because a failing QCOMPARE returns at once and would leave
        // the variable set for later tests.
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(error, QString());
        QCOMPARE(get(path), QByteArray("new"));
        QCOMPARE(attribute(path, "user.note"), QByteArray("kept"));
        QCOMPARE(attribute(path, "system.posix_acl_access"), acl);
        QCOMPARE(attribute(path, "security.corvane-test"), label);
        QCOMPARE(attribute(path, "security.capability"), capability);
        struct stat after;
        QVERIFY(::stat(QFile::encodeName(path).constData(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        // A write beside the file renames a new file over it, which gives a new inode number,
        // while a write in place keeps the old one. So this tells which way was taken: in place
        // for the attribute that the writer may not set and for the file with two names.
        QCOMPARE(after.st_ino == before.st_ino, kind == "security" || kind == "capability, in place");
        // This makes sure that the row with an ACL really had one; otherwise the comparison above
        // would be between two absent values.
        if (kind == "acl")
            QVERIFY(acl != "<none>");
        else
            QCOMPARE(acl, QByteArray("<none>"));
    }

    void failedWriteLeavesOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file") << "readonly"
                                        << "Permission denied";
        QTest::newRow("folder vanished") << "vanished"
                                         << "No such file or directory";
        QTest::newRow("target is a folder") << "folder"
                                            << "Is a directory";
    }

    // The message gives the system's reason after the file's name.
    void failedWriteLeavesOldFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString path;
        if (kind == "readonly") {
            path = m_dir.filePath("ro.txt");
            QFile::remove(path);
            put(path, "keep me");
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        } else if (kind == "vanished") {
            // The folders on the way don't exist either, so the write must report that and not
            // create them.
            path = m_dir.filePath("gone/sub/file.txt");
        } else {
            path = m_dir.filePath("afolder");
            QDir(m_dir.path()).mkdir("afolder");
        }
        QCOMPARE(errorOf([&] { writeWholeFile(path, "new text"); }),
                 "Cannot create file " + path + ": " + reason);
        // Reading the file again shows that the refused write neither emptied it nor changed it in
        // part.
        if (kind == "readonly")
            QCOMPARE(get(path), QByteArray("keep me"));
    }

    void writeKeepsWhatTheFileIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder the user may not write") << "folder";
        QTest::newRow("file of another owner") << "owner";
        QTest::newRow("file with two names") << "hardlink";
    }

    // A normal user's write changes the content and nothing else: no new
    // owner, no split from the file's other name, no refusal because the
    // folder is closed. Such writes go in place, with the old content put
    // aside meanwhile.
    void writeKeepsWhatTheFileIs()
    {
        QFETCH(QString, kind);
        // A second name can be made by any user, so that row also runs without root.
        if (kind != "hardlink" && ::geteuid() != 0)
            QSKIP("making a file of another owner needs root");
        QTemporaryDir tmp;
        const QByteArray root = QFile::encodeName(tmp.path());
        // The child that runs as nobody must be able to pass through this folder, which
        // QTemporaryDir keeps for its owner alone.
        QVERIFY(::chmod(root.constData(), 0755) == 0);
        const QString state = tmp.path() + "/state";
        QVERIFY(QDir().mkpath(state));
        QVERIFY(::chmod(QFile::encodeName(state).constData(), 0777) == 0);
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        const QString folder = tmp.path() + "/site";
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/page.htm";
        const QString other = folder + "/other-name.htm";
        put(path, "old");
        // Under root the file belongs to root, so this mode is what lets nobody write to its
        // content.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
        // As root: a folder only root may write, or one open to all.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), kind == "folder" ? 0755 : 0777) == 0);
        if (kind == "hardlink")
            QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
        struct stat before;
        QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);

        QCOMPARE(asNormalUser([&] { writeWholeFile(path, "new"); }), QString());
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(get(path), QByteArray("new"));
        struct stat after;
        QVERIFY(::stat(QFile::encodeName(path).constData(), &after) == 0);
        // The same inode means that the content was changed within the file. A renamed replacement
        // would have a new number and would belong to the writer.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        // Reading through the second name shows that both names still lead to the same file.
        if (kind == "hardlink")
            QCOMPARE(get(other), QByteArray("new"));
        // Nothing is left behind, beside the file or aside.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), kind == "hardlink" ? 2 : 1);
        // The copy of the old content is needed only while the file is being overwritten, so after
        // a successful write it must be gone.
        QCOMPARE(QDir(state + "/corvane/copies").entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // What a write killed at each stage leaves, once a later start has
    // looked: nothing incomplete, and a complete new version told and kept
    // where a person sees it. A write of a running instance is left alone.
    void killedWritesAreSettled_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<QString>("stage"); // created, writing, complete, written, running
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("toldOfNew");
        QTest::newRow("beside, just created") << false << "created" << QStringList{"page.htm"} << false;
        QTest::newRow("beside, while writing") << false << "writing" << QStringList{"page.htm"} << false;
        QTest::newRow("beside, complete")
            << false << "complete" << QStringList{"page.htm", "page.htm.corvane-new"} << true;
        // The name "temp" stands for the temporary's real name, which the test puts in only after
        // sorting; that is why it comes first here.
        QTest::newRow("beside, still running")
            << false << "running" << QStringList{"temp", "page.htm"} << false;
        QTest::newRow("in place, while writing")
            << true << "writing" << QStringList{"other", "page.htm"} << false;
        QTest::newRow("in place, complete") << true << "complete" << QStringList{"other", "page.htm"} << true;
        // The file holds the new version: nothing may say it is as it was.
        QTest::newRow("in place, written, cleaning up")
            << true << "written" << QStringList{"other", "page.htm"} << false;
    }

    // Each row stops a write at one stage, lets leftoverCopies settle what is left, and then looks
    // at the folder, the file's content and the state folder. The stopped write runs in a child
    // process, except in the running row, where this process holds an unfinished one itself.
    void killedWritesAreSettled()
    {
        QFETCH(bool, inPlace);
        QFETCH(QString, stage);
        QFETCH(QStringList, files);
        QFETCH(bool, toldOfNew);
        QTemporaryDir tmp;
        const QString folder = tmp.path() + "/site";
        const QString state = tmp.path() + "/state";
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/page.htm";
        put(path, "old");
        if (inPlace)
            QVERIFY(::link(QFile::encodeName(path).constData(),
                           QFile::encodeName(folder + "/other").constData()) == 0);
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        // Kept outside the branch so that the unfinished write stays open, and its instance alive,
        // while leftoverCopies looks.
        std::optional<FileReplacement> running;
        if (stage == "running") {
            running.emplace(FileAt::fromPath(path));
            running->write("half");
        } else {
            // The replaced calls below change only the child's copy of durableCalls(), so nothing
            // has to be put back here.
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // Stopped as a kill would stop it: no destructor runs.
                if (stage == "complete")
                    durableCalls().rename = [](int from, const char *name, int to,
                                               const char *newName) -> int {
                        // In place, the new content is made whole first.
                        if (QByteArrayView(newName).endsWith(".new"))
                            return ::renameat(from, name, to, newName);
                        ::_exit(0);
                    };
                if (stage == "created")
                    durableCalls().create = [](int folder, const char *name, int flags, mode_t mode) -> int {
                        // The file is really created before the child ends, so an empty temporary
                        // is left behind. Other files, such as a record in the state folder, are
                        // created as usual and the write goes on.
                        const int fd = ::openat(folder, name, flags, mode);
                        if (QByteArrayView(name).contains(TemporaryFilePrefix))
                            ::_exit(0);
                        return fd;
                    };
                // Ends at the first removal, when the file already has its new content and the
                // clearing of the state folder has only begun.
                if (stage == "written")
                    durableCalls().remove = [](const char *path) -> int {
                        ::unlink(path);
                        ::_exit(0);
                    };
                FileReplacement out(FileAt::fromPath(path));
                out.write("new");
                if (stage == "writing")
                    ::_exit(0);
                // In the rows that get here, a replaced call must end the child with 0 during
                // commit. Should commit return, the exit code 1 below makes the check in the
                // parent fail.
                out.commit();
                ::_exit(1);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        // This call settles the leftovers as well as listing them, so it must come before the
        // folder is looked at.
        QList<LeftoverCopy> left = leftoverCopies();
        QStringList listed = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (QString &name : listed)
            if (name.startsWith(TemporaryFilePrefix))
                name = "temp";
        QCOMPARE(listed, files);
        // Up to the written stage the old content is whole, even when a complete new version
        // exists aside.
        QCOMPARE(get(path), QByteArray(stage == "written" ? "new" : "old"));
        // After the written stage an entry may speak of a kept copy of the old content, but not
        // only of a new version, as the file holds that already.
        for (const LeftoverCopy &told : left)
            QVERIFY2(!told.copy.isEmpty() || stage != "written", qPrintable(told.newVersion));
        if (stage == "written")
            left.clear(); // at most the old content aside, which is true
        QCOMPARE(left.size(), toldOfNew ? 1 : 0);
        if (toldOfNew) {
            QCOMPARE(left.first().original, path);
            // An empty copy means that no old content is told of: the file still has it, and only
            // the new version is reported.
            QCOMPARE(left.first().copy, QString());
            QCOMPARE(get(left.first().newVersion), QByteArray("new"));
        }
        // Nothing else stays in the state folder but a complete new version.
        const QStringList kept = QDir(state + "/corvane/copies").entryList(QDir::Files | QDir::Hidden);
        // The record of a write that is still going on must stay, since a later start would need
        // it if this instance were killed.
        if (stage == "running")
            QVERIFY(!kept.isEmpty());
        else
            QCOMPARE(kept.size(),
                     (inPlace && toldOfNew) || stage == "written" ? 2 : 0); // a version and whose it is
        // Dropped while XDG_STATE_HOME still points to the test's folder, so that the clean-up of
        // the uncommitted write happens there.
        running.reset();
        qunsetenv("XDG_STATE_HOME");
    }

    // The record of a write beside holds the file's name whole, line
    // breaks included.
    void killedWriteOfALineBrokenNameIsSettled_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::newRow("while writing") << false;
        QTest::newRow("complete") << true;
    }

    void killedWriteOfALineBrokenNameIsSettled()
    {
        QFETCH(bool, complete);
        QTemporaryDir tmp;
        const QString folder = tmp.path() + "/site";
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/two\nlines.htm";
        put(path, "old");
        qputenv("XDG_STATE_HOME", QFile::encodeName(tmp.path() + "/state"));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // A write beside needs no earlier rename, so stopping at the first one leaves the new
            // content whole under its temporary name.
            durableCalls().rename = [](int, const char *, int, const char *) -> int { ::_exit(0); };
            FileReplacement out(FileAt::fromPath(path));
            out.write("new");
            if (!complete)
                ::_exit(0);
            out.commit();
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const QList<LeftoverCopy> left = leftoverCopies();
        qunsetenv("XDG_STATE_HOME");
        // The names are sorted, and the shorter one comes before the same name with a suffix.
        const QStringList expected = complete ? QStringList{"two\nlines.htm", "two\nlines.htm.corvane-new"}
                                              : QStringList{"two\nlines.htm"};
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        QCOMPARE(left.size(), complete ? 1 : 0);
        if (complete) {
            QCOMPARE(left.first().original, path);
            QCOMPARE(get(left.first().newVersion), QByteArray("new"));
        }
    }

    // A state folder that is a link is never changed: what it leads to keeps
    // its mode; a write beside goes on, one in place is refused.
    void foreignStateFolderIsLeftAlone()
    {
        QTemporaryDir tmp;
        const QString state = tmp.path() + "/state";
        QVERIFY(QDir().mkpath(state + "/corvane"));
        const QString elsewhere = tmp.path() + "/elsewhere";
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0755) == 0);
        // The place for copies is itself a link here, leading to a folder that the program did not
        // make.
        QVERIFY(QFile::link(elsewhere, state + "/corvane/copies"));
        const QString path = tmp.path() + "/page.htm";
        const QString other = tmp.path() + "/other.htm";
        put(path, "old");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        const QString beside = errorOf([&] { writeWholeFile(path, "new"); });
        // Made only between the two writes: the first finds a file with one name and writes beside
        // it, the second finds two names and has to write in place.
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
        const QString inPlace = errorOf([&] { writeWholeFile(path, "newer"); });
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(beside, QString());
        QCOMPARE(inPlace, "Cannot create file " + path + ": Permission denied");
        // The content is that of the first write. The second was refused before it touched the
        // file, as it had nowhere to put the old content.
        QCOMPARE(get(path), QByteArray("new"));
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(elsewhere).constData(), &st) == 0);
        // The mask leaves the permission bits and drops the file type that st_mode also holds.
        QCOMPARE(st.st_mode & 07777, 0755u);
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // An overwrite in place that fails and can't even be undone keeps the
    // old content's copy, told with the file it belongs to.
    void failedOverwriteKeepsTheCopy()
    {
        QTemporaryDir tmp;
        const QString state = tmp.path() + "/state";
        const QString path = tmp.path() + "/page.htm";
        put(path, "old");
        QVERIFY(::link(QFile::encodeName(path).constData(),
                       QFile::encodeName(tmp.path() + "/other").constData()) == 0);
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        const DurableCalls saved = durableCalls();
        // The replacement below captures nothing, so the count lives in a static variable and is
        // set to 0 by hand.
        static int fileFlushes;
        fileFlushes = 0;
        durableCalls().sync = [](int fd) {
            struct stat st;
            // Folder flushes are not counted. From the third file flush on each one fails, so the
            // flush of the file itself fails and so does the one that would confirm the undoing.
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ++fileFlushes > 2) {
                errno = EIO; // the file itself fails; the new content and the copy aside did not
                return -1;
            }
            return ::fsync(fd);
        };
        const QString error = errorOf([&] { writeWholeFile(path, "new"); });
        // Put back before the checks, because a failing one returns at once and would leave the
        // failing flush in place for later tests.
        durableCalls() = saved;
        qunsetenv("XDG_STATE_HOME");
        QVERIFY2(error.startsWith("Cannot create file " + path +
                                  ": Input/output error\nIts earlier content is kept in "),
                 qPrintable(error));
        // Told at a later start, once this instance is gone: the copy and
        // whose it is.
        const QDir copies(state + "/corvane/copies");
        const QStringList olds = copies.entryList({"*.old"}, QDir::Files);
        QCOMPARE(olds.size(), 1);
        QCOMPARE(get(copies.filePath(olds.first())), QByteArray("old"));
        // The copy and its record share a name apart from the ending: dropping the four characters
        // of ".old" and adding ".path" gives the file that holds the original's path as raw bytes.
        QCOMPARE(get(copies.filePath(olds.first().chopped(4) + ".path")), QFile::encodeName(path));
    }

    // An overwrite in place that fails and is undone leaves the file as the
    // document knew it, its modification time included: no change by
    // another program to report.
    void undoneOverwriteLeavesTheFileAsItWas()
    {
        QTemporaryDir tmp;
        const QString path = tmp.path() + "/page.htm";
        put(path, "old");
        // Two days back, so that a modification time left by the write or by its undoing would
        // differ clearly.
        const QDateTime written = QDateTime::currentDateTime().addDays(-2);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        }
        QVERIFY(::link(QFile::encodeName(path).constData(),
                       QFile::encodeName(tmp.path() + "/other").constData()) == 0);
        const FileStamp before = fileStamp(path);
        qputenv("XDG_STATE_HOME", QFile::encodeName(tmp.path() + "/state"));
        const DurableCalls saved = durableCalls();
        static int fileFlushes;
        fileFlushes = 0;
        durableCalls().sync = [](int fd) {
            struct stat st;
            // Only the third file flush fails. The fourth, after the old content is put back,
            // succeeds, and that is what sets this case apart from the one where the copy is kept.
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ++fileFlushes == 3) {
                errno = EIO; // the new content over the file; its undoing goes through
                return -1;
            }
            return ::fsync(fd);
        };
        const QString error = errorOf([&] { writeWholeFile(path, "new text"); });
        durableCalls() = saved;
        qunsetenv("XDG_STATE_HOME");
        // The message ends with the system's reason: with the undoing done, there is no kept copy
        // to tell of.
        QCOMPARE(error, "Cannot create file " + path + ": Input/output error");
        QCOMPARE(get(path), QByteArray("old"));
        // The stamp must be equal although the file was written twice, so the undoing has to set
        // the modification time back too.
        QVERIFY(fileStamp(path) == before);
        QCOMPARE(QDir(tmp.path() + "/state/corvane/copies").entryList(QDir::Files), QStringList());
    }

    void killedWriteInPlaceLeavesACopy()
    {
        // Killed once the old content is aside, while the new one goes over
        // the file in place, the copy stays, named with the file it belongs
        // to, and holds the old content whole.
        QTemporaryDir tmp;
        const QString state = tmp.path() + "/state";
        const QString path = tmp.path() + "/big.txt";
        const QString other = tmp.path() + "/big-too.txt";
        // The size makes the overwrite last long enough to be caught in the middle. Both contents
        // have 18 bytes a line and so the same length, which means that only a comparison of the
        // bytes tells them apart.
        const QByteArray before = QByteArray("old line of text\r\n").repeated(4 << 20); // 72 MiB
        const QByteArray after = QByteArray("new line of text\r\n").repeated(4 << 20);
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        const QDir copies(state + "/corvane/copies");
        int caught = 0;
        // Whether the kill comes in time depends on the machine, so there are up to three tries,
        // each starting from the old content and a fresh second name.
        for (int attempt = 0; attempt < 3; ++attempt) {
            put(path, before);
            QFile::remove(other);
            // A second name makes the write go in place.
            QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                try {
                    writeWholeFile(path, after);
                } catch (...) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
            int status = 0;
            // The child is polled each millisecond, without blocking, until a copy shows up or it
            // ends by itself. The ".old" name is the sign that the old content is aside, so the
            // kill comes only after that.
            while (::waitpid(child, &status, WNOHANG) == 0) {
                if (!copies.entryList({"*.old"}, QDir::Files).isEmpty()) {
                    ::kill(child, SIGKILL);
                    ::waitpid(child, &status, 0);
                    break;
                }
                QTest::qSleep(1);
            }
            // An empty list means that the write was finished before the kill could take effect,
            // and then the file must hold the new content whole.
            const QList<LeftoverCopy> left = leftoverCopies();
            if (!left.isEmpty()) {
                ++caught;
                QCOMPARE(left.size(), 1);
                QCOMPARE(left.first().original, path);
                QCOMPARE(get(left.first().copy), before);
            } else {
                QVERIFY(get(path) == after);
            }
            // Removed so that a copy from this try can't be taken for a sign in the next one.
            QDir(state).removeRecursively();
        }
        qunsetenv("XDG_STATE_HOME");
        // At least one try must have been caught in the middle; otherwise the test would pass
        // without having seen a kept copy.
        QVERIFY(caught > 0);
    }
};

QTEST_GUILESS_MAIN(tst_uFileUtils)
#include "tst_uFileUtils.moc"
