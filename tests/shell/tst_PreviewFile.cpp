// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "common/uFileUtils.h"
#include "editor/shell/PreviewFile.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/stat.h>

using namespace corvane;
using corvane::test::readFile;
using corvane::test::writeFile;

// Checks which files a preview writer may create, replace and delete beside a document. Tests in
// the shared folder use document names of their own, while the killed-run tests take a fresh
// folder. For those, this executable starts itself again as a child, which main turns into a
// writer that dies by SIGKILL and so leaves its preview on disk for the parent to judge. The
// checks look at bytes and existence on disk as well as at the returned path, because a wrong
// deletion would not show in the path.
class tst_PreviewFile : public QObject
{
    Q_OBJECT

private slots:
    void naming_data();
    void naming();
    void writesBesideTheDocumentAndDeletesItsOwn();
    void neverTouchesTheDocument_data();
    void neverTouchesTheDocument();
    void leavesAFileItDidNotWrite();
    void leavesItsFileOnceSomebodyChangedIt();
    void leavesItsFileWhenTheDocumentWasSavedOverIt();
    void dropsThePreviewOfAnEarlierName();
    void failedWriteKeepsNothingOwned();
    void previewOfAKilledRunIsTakenBack_data();
    void previewOfAKilledRunIsTakenBack();
    void previewsOfKilledRunsGo();
    void previewIsNoMoreReadableThanThePage_data();
    void previewIsNoMoreReadableThanThePage();

private:
    // Made once with the test object, so files left by one test are still there for the next. A
    // new test here needs an unused document name, or a leftover may push its preview to a ~1
    // name.
    QTemporaryDir m_dir;
    QString at(const QString &name) const { return m_dir.filePath(name); }
};

// Plain string cases that touch no disk. The extension is what follows the last dot of the file
// name, and .~htm takes its place.
void tst_PreviewFile::naming_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("preview");
    QTest::newRow("html") << "/web/index.html"
                          << "/web/index.~htm";
    QTest::newRow("no extension") << "/web/page"
                                  << "/web/page.~htm";
    // A search for the last dot in the whole path would cut inside the folder and give
    // /web/v1.~htm.
    QTest::newRow("dot in a folder only") << "/web/v1.2/page"
                                          << "/web/v1.2/page.~htm";
    QTest::newRow("last extension only") << "/web/site.tar.gz"
                                         << "/web/site.tar.~htm";
    QTest::newRow("lone trailing dot") << "/web/page."
                                       << "/web/page.~htm";
    // The last dot is the first character, so nothing is left in front of the new extension.
    QTest::newRow("dot name is all extension") << "/web/.htaccess"
                                               << "/web/.~htm";
    // The name maps to itself, so the name rule alone cannot keep a preview off its document;
    // neverTouchesTheDocument covers what write does then.
    QTest::newRow("preview of a preview") << "/web/index.~htm"
                                          << "/web/index.~htm";
}

void tst_PreviewFile::naming()
{
    QFETCH(QString, document);
    QFETCH(QString, preview);
    QCOMPARE(previewFileName(document), preview);
}

void tst_PreviewFile::writesBesideTheDocumentAndDeletesItsOwn()
{
    const QString doc = at("index.html");
    writeFile(doc, "saved");
    PreviewFile preview;
    QCOMPARE(preview.write(doc, "unsaved 1\r\n"), at("index.~htm"));
    QCOMPARE(readFile(at("index.~htm")), QByteArray("unsaved 1\r\n"));
    // Changing from one preview tab to the other rewrites the same file.
    QCOMPARE(preview.write(doc, "unsaved 2\r\n"), at("index.~htm"));
    QCOMPARE(readFile(at("index.~htm")), QByteArray("unsaved 2\r\n"));
    QCOMPARE(preview.path(), at("index.~htm"));
    // remove is given the document's present name, which lets it notice that the preview file has
    // itself become the document.
    preview.remove(doc);
    QVERIFY(!QFile::exists(at("index.~htm")));
    QVERIFY(preview.path().isEmpty());
    QCOMPARE(readFile(doc), QByteArray("saved"));
}

void tst_PreviewFile::neverTouchesTheDocument_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("own extension is .~htm") << "self.~htm";
    QTest::newRow("extension in other case") << "Self.~HTM";
}

void tst_PreviewFile::neverTouchesTheDocument()
{
    QFETCH(QString, name);
    const QString doc = at(name);
    writeFile(doc, "the document");
    PreviewFile preview;
    const QString written = preview.write(doc, "unsaved");
    // previewFileName gives self.~htm for self.~htm, so write has to move to another name here,
    // still in the same folder.
    QVERIFY(written != doc);
    QCOMPARE(QFileInfo(written).path(), QFileInfo(doc).path()); // links still resolve
    QCOMPARE(readFile(written), QByteArray("unsaved"));
    QCOMPARE(readFile(doc), QByteArray("the document"));
    preview.remove(doc);
    QVERIFY(!QFile::exists(written));
    QCOMPARE(readFile(doc), QByteArray("the document"));
}

void tst_PreviewFile::leavesAFileItDidNotWrite()
{
    // A person's own file (or one left behind by another program) under the
    // preview's name is neither replaced nor deleted.
    const QString doc = at("about.html");
    writeFile(at("about.~htm"), "somebody's file");
    PreviewFile preview;
    const QString written = preview.write(doc, "preview");
    // about.~htm is taken, so the number goes in front of the extension: about~1.~htm.
    QCOMPARE(written, at("about~1.~htm"));
    QCOMPARE(readFile(at("about.~htm")), QByteArray("somebody's file"));
    preview.remove(doc);
    QVERIFY(!QFile::exists(written));
    QCOMPARE(readFile(at("about.~htm")), QByteArray("somebody's file"));

    // A link under the preview's name is not written through either.
    QVERIFY(QFile::link(at("elsewhere.txt"), at("linked.~htm")));
    // The link's target does not exist, so QFile::exists, which follows links, would call the name
    // free, and a plain open for writing would create elsewhere.txt through it.
    QCOMPARE(preview.write(at("linked.html"), "x"), at("linked~1.~htm"));
    QVERIFY(!QFile::exists(at("elsewhere.txt")));
    preview.remove(at("linked.html"));
}

void tst_PreviewFile::leavesItsFileOnceSomebodyChangedIt()
{
    const QString doc = at("changed.html");
    PreviewFile preview;
    const QString written = preview.write(doc, "preview");
    writeFile(written, "edited by hand in the meantime");
    preview.remove(doc);
    QCOMPARE(readFile(written), QByteArray("edited by hand in the meantime"));
    // Nor is it replaced by the next preview.
    const QString next = preview.write(doc, "preview 2");
    // The path was given up along with the changed file, so the same object finds the name taken
    // and picks another.
    QVERIFY(next != written);
    QCOMPARE(readFile(written), QByteArray("edited by hand in the meantime"));
    preview.remove(doc);
}

void tst_PreviewFile::leavesItsFileWhenTheDocumentWasSavedOverIt()
{
    // Save As onto the preview's name while a preview shows: that file is now
    // the document, even with the very same bytes.
    PreviewFile preview;
    const QString written = preview.write(at("saved.html"), "same text");
    // The bytes are still those write put there, so a comparison of contents would allow the
    // deletion. Passing the preview's own path as the document is what prevents it.
    preview.remove(written);
    QCOMPARE(readFile(written), QByteArray("same text"));
}

void tst_PreviewFile::dropsThePreviewOfAnEarlierName()
{
    PreviewFile preview;
    const QString first = preview.write(at("first.html"), "one");
    // One object keeps one preview: writing for second.html deletes first.~htm without a call to
    // remove.
    const QString second = preview.write(at("second.html"), "two");
    QCOMPARE(second, at("second.~htm"));
    QVERIFY(!QFile::exists(first));
    preview.remove(at("second.html"));
    QVERIFY(!QFile::exists(second));
}

void tst_PreviewFile::failedWriteKeepsNothingOwned()
{
    PreviewFile preview;
    const QString missing = at("no such folder/page.html");
    bool thrown = false;
    try {
        preview.write(missing, "text");
    } catch (const Error &e) {
        thrown = true;
        QVERIFY(e.message().startsWith(QStringLiteral("Cannot create file")));
    }
    QVERIFY(thrown);
    // An empty path means that nothing is owned, so a failed write leaves no name behind for a
    // later remove to act on.
    QVERIFY(preview.path().isEmpty());
}

void tst_PreviewFile::previewIsNoMoreReadableThanThePage_data()
{
    QTest::addColumn<int>("pageMode"); // -1: the page is not on disk
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("expected");
    QTest::newRow("private page") << 0600 << 022 << 0600;
    QTest::newRow("group-readable page") << 0640 << 022 << 0640;
    // The owner gains the write bit, which later rewrites need, and the group keeps its read bit:
    // 0440 becomes 0640.
    QTest::newRow("read-only page") << 0440 << 022 << 0640;
    QTest::newRow("stricter umask") << 0644 << 077 << 0600;
    // A umask of 0 takes no bits away, so 0600 has to come from the writer itself when there is no
    // page to copy from.
    QTest::newRow("page not on disk") << -1 << 0 << 0600;
}

void tst_PreviewFile::previewIsNoMoreReadableThanThePage()
{
    QFETCH(int, pageMode);
    QFETCH(int, umask);
    QFETCH(int, expected);
    const QString doc = at("mode.html");
    QFile::remove(doc);
    if (pageMode >= 0) {
        writeFile(doc, "secret");
        QVERIFY(::chmod(doc.toLocal8Bit().constData(), mode_t(pageMode)) == 0);
    }
    // The mask belongs to the whole process, so it is put back before the first QCOMPARE: a failed
    // one returns at once and would leave it to later tests. The leading colons are needed because
    // the fetched variable hides the function.
    const mode_t oldMask = ::umask(mode_t(umask));
    // Masking with 07777 drops the file type bits; -1 stands for a file that cannot be examined
    // and matches no expected mode.
    const auto modeOf = [](const QString &path) {
        struct stat st;
        return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    PreviewFile preview;
    const QString written = preview.write(doc, "unsaved secret");
    const int first = modeOf(written);
    // Made private later: the next write of the same preview follows.
    if (pageMode >= 0)
        ::chmod(doc.toLocal8Bit().constData(), 0600);
    preview.write(doc, "unsaved secret 2");
    const int second = modeOf(written);
    ::umask(oldMask);
    preview.remove(doc);
    QFile::remove(doc);
    QCOMPARE(first, expected);
    // The page is 0600 by now, so a preview that began as 0640 must end as 0640 & 0600 = 0600.
    QCOMPARE(second, expected & 0600);
}

namespace {
constexpr char KilledWriter[] = "--write-preview-and-die";

// Another run of the program that writes the document's preview and is
// killed before it can delete it.
void previewAndDie(const QString &document)
{
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(KilledWriter), document});
    // A failed check here returns from this helper alone, and the calling test goes on.
    QVERIFY(run.waitForFinished(10000));
    // Qt reports death by a signal as CrashExit. A normal exit would mean that the child was not
    // killed, and the case would prove nothing.
    QCOMPARE(run.exitStatus(), QProcess::CrashExit);
}
} // namespace

void tst_PreviewFile::previewOfAKilledRunIsTakenBack_data()
{
    QTest::addColumn<int>("kills");      // runs killed one after the other
    QTest::addColumn<QString>("change"); // what happened to the left file meanwhile
    QTest::addColumn<bool>("takenBack");
    QTest::newRow("one killed run") << 1 << "" << true;
    // Each child has to take back page.~htm from the one before; otherwise the second would write
    // page~1.~htm and leave it behind.
    QTest::newRow("three killed runs") << 3 << "" << true;
    QTest::newRow("edited by hand since") << 1 << "edited" << false;
    QTest::newRow("replaced by a person's file") << 1 << "replaced" << false;
}

void tst_PreviewFile::previewOfAKilledRunIsTakenBack()
{
    QFETCH(int, kills);
    QFETCH(QString, change);
    QFETCH(bool, takenBack);
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("page.html"));
    const QString left = dir.filePath(QStringLiteral("page.~htm"));
    writeFile(doc, "saved");
    for (int i = 0; i < kills; ++i)
        previewAndDie(doc);
    QCOMPARE(readFile(left), QByteArray("killed run's text"));
    if (change == QLatin1String("edited")) {
        QTest::qWait(20); // a modification time of its own
        // The destructor closes and flushes the file at the end of this block, before its bytes
        // are read into before.
        QFile file(left);
        QVERIFY(file.open(QIODevice::Append));
        file.write("<p>mine</p>");
    } else if (change == QLatin1String("replaced")) {
        QVERIFY(QFile::remove(left));
        // Equal bytes in a newly made file show that contents alone must not decide whether a file
        // is taken back.
        writeFile(left, "killed run's text"); // the same bytes, another file
    }
    const QByteArray before = readFile(left);

    PreviewFile preview;
    const QString written = preview.write(doc, "this run's text");
    // This run's own list is as private as the previews it names.
    const QFileInfoList lists = QDir(userStateFolder() + QStringLiteral("/previews"))
                                    .entryInfoList({QStringLiteral("*.list")}, QDir::Files);
    // One list is expected even after three killed runs, so the lists of dead runs have to go when
    // their previews are dealt with.
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists[0].permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QCOMPARE(written, takenBack ? left : dir.filePath(QStringLiteral("page~1.~htm")));
    QCOMPARE(readFile(written), QByteArray("this run's text"));
    if (!takenBack)
        QCOMPARE(readFile(left), before);
    preview.remove(doc);
    QStringList remaining = QDir(dir.path()).entryList({QStringLiteral("*.~htm")}, QDir::Files);
    // This run's preview is gone after remove, so what may remain is the file it had to leave
    // alone.
    QCOMPARE(remaining, takenBack ? QStringList() : QStringList{QStringLiteral("page.~htm")});
}

// A killed run's previews of other documents go at this run's first preview.
void tst_PreviewFile::previewsOfKilledRunsGo()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.html")), "a");
    previewAndDie(dir.filePath(QStringLiteral("a.html")));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("a.~htm"))));
    PreviewFile preview;
    preview.write(dir.filePath(QStringLiteral("b.html")), "b");
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a.~htm"))));
    preview.remove(dir.filePath(QStringLiteral("b.html")));
}

// Written out by hand because the child mode must be recognised before qExec reads the arguments
// as test options.
int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], KilledWriter) == 0) {
        QCoreApplication app(argc, argv);
        PreviewFile preview;
        // SIGKILL cannot be caught, so no destructor runs after this write and the preview stays
        // on disk.
        preview.write(QString::fromLocal8Bit(argv[2]), "killed run's text");
        ::raise(SIGKILL);
    }
    QCoreApplication app(argc, argv);
    tst_PreviewFile test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_PreviewFile.moc"
