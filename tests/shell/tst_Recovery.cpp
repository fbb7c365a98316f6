// SPDX-License-Identifier: GPL-3.0-or-later
// Unsaved typing kept through a crash: a real child process, typed into and
// killed with SIGKILL, and the next start recovering its text.
#include "common/Errors.h"
#include "common/RecoveryStore.h"
#include "common/RegularFile.h"
#include "editor/base/EditorText.h"
#include "editor/base/Settings.h"
#include "editor/document/RecoveryKeeper.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <QStringEncoder>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

using namespace corvane;

namespace {

// The program plays two parts from one executable: run plainly it is the test runner, and with
// this variable set it is the editor child that a test types into and kills. A test gets copies in
// one of three ways: from a killed child, from leaveCopy, which forges the file of a dead
// instance, or from typing in a window of its own process. What then follows is checked through
// the dialogs, the editor's bytes and the copies on disk. Parent and child share the recovery
// folder and the settings through environment variables, so settings a child needs have to be
// stored before it starts. Copies are written on a timer, so tests poll for them, and dialog
// answers are queued before the window that asks is shown.
constexpr char ChildVariable[] = "CORVANE_RECOVERY_CHILD";
// Set: once a copy has been written, the child types this too.
constexpr char MoreVariable[] = "CORVANE_RECOVERY_MORE";

// Read from the environment at each call, not once: a test can point XDG_STATE_HOME elsewhere
// after the start, and the helpers must follow it.
QString recoveryFolder()
{
    return qEnvironmentVariable("XDG_STATE_HOME") + "/corvane/recovery";
}

// Gives full paths sorted by name, so the order is not that of writing. A folder that does not
// exist gives an empty list, which lets callers poll before the first copy is made.
QStringList copiesIn(const QString &folder)
{
    QStringList paths;
    // The pattern leaves out files of other names, so they do not count as copies.
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.copy")}, QDir::Files, QDir::Name))
        paths.append(folder + QLatin1Char('/') + name);
    return paths;
}

// A copy as a dead instance leaves it, written at the given time (seconds
// since the epoch). source: the file's size and time as the copy knew them.
void leaveCopy(const QByteArray &instance, const QString &original, const QByteArray &text, qint64 written,
               const FileStamp &source = {}, qsizetype cut = 0)
{
    // The name is percent-encoded because the header is made of lines: a newline in a file name
    // would otherwise end its line early. Slashes are left as they are.
    QByteArray bytes = "Corvane recovery 1\noriginal=" + QFile::encodeName(original).toPercentEncoding("/") +
                       "\nline-break=lf\n";
    // Without a known source both lines are left out, so such a copy says nothing about the state
    // of the file it was made from.
    if (source.exists)
        bytes += "source-size=" + QByteArray::number(source.size) +
                 "\nsource-mtime-ns=" + QByteArray::number(source.modifiedNs) + "\n";
    // The length is that of the whole text even when cut takes bytes off the end, and this
    // mismatch is what marks a copy as damaged. For a text of 20 bytes and a cut of 4, the header
    // says 20 and 16 bytes follow.
    bytes += "length=" + QByteArray::number(text.size()) + "\n\n" + text;
    const QString path = recoveryFolder() + "/" + instance + "-1.copy";
    test::writeFile(path, bytes.chopped(cut));
    // The header holds no time of writing, so the age of the copy has to come from the file's
    // modification time. It must be set after the file is written, as writing sets it to now.
    const struct timespec times[2] = {{time_t(written), 0}, {time_t(written), 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// The text of the folder's only copy, read as the next start reads it.
QByteArray textOfOnlyCopy()
{
    // No copy and several copies both give an empty result, the same as a copy that cannot be read
    // at this moment. Callers that poll go on waiting in each of these cases.
    const QStringList copies = copiesIn(recoveryFolder());
    if (copies.size() != 1)
        return {};
    try {
        // Only the path is filled in, as the text is read from that file alone.
        return RecoveryStore::readText({{}, copies[0], {}});
    } catch (const Error &) {
        return {}; // being replaced
    }
}

// The child: a window with the file (or untitled), typed into through key
// events, then left running. Prints the editor's bytes once typed. With
// documents in tabs, files after the first ("|" between) get tabs of their
// own, each typed into; their bytes are printed in tab order.
int runChild(int argc, char **argv)
{
    // The child makes its own QApplication, which is why main branches here before it makes one: a
    // process can have just one at a time.
    QApplication app(argc, argv);
    const QStringList files = qEnvironmentVariable(ChildVariable).split(QLatin1Char('|'));
    const QString &file = files.first();
    // The first file goes to the constructor, as a file named on the command line does. "-" stands
    // for no file, since the variable must be set to something for the child to run at all.
    TfrmMain w(file == QLatin1String("-") ? QStringList{} : QStringList{file});
    w.show();
    QCoreApplication::processEvents();
    for (const QString &more : files.mid(1))
        w.LoadFile(more);
    // Filled in the order the tabs are visited, so the parent can match each text to the file at
    // the same place in its list.
    QByteArrayList held;
    for (int i = 0; i < files.size(); ++i) {
        w.mnuNextTabClick(); // round to the first, then on
        w.editor()->setFocus();
        QTest::keyClicks(w.editor(), QStringLiteral("typed "));
        // Sent with its text given, because the letter is not ASCII and keyClicks could not derive
        // it from a plain character. It gives the document a character of two bytes in UTF-8.
        QTest::sendKeyEvent(QTest::Click, w.editor(), Qt::Key_Eacute, QStringLiteral("\u00e9"),
                            Qt::NoModifier);
        QTest::keyClick(w.editor(), Qt::Key_Return);
        // Hex keeps newlines and invalid bytes out of the output, so one line can carry all texts,
        // with spaces between them.
        held.append(editortext::bytes(w.editor()).toByteArray().toHex());
    }
    // The extra text must come after a copy exists, or it would be part of the first copy and show
    // nothing about later ones.
    if (const QString more = qEnvironmentVariable(MoreVariable); !more.isEmpty()) {
        // On a timeout the child ends without printing its line. The parent then finds no "typed "
        // and returns an empty list, which fails the test.
        if (!QTest::qWaitFor([] { return !copiesIn(recoveryFolder()).isEmpty(); }, 10000))
            return 3;
        QTest::keyClicks(w.editor(), more);
        // Typing went into the tab visited last, so its entry is the one to read again.
        held.last() = editortext::bytes(w.editor()).toByteArray().toHex();
    }
    std::printf("typed %s\n", held.join(' ').constData());
    // Output to a pipe is buffered in blocks; without the flush the line could stay in the child
    // while the parent waits for it.
    std::fflush(stdout);
    // The event loop has to go on running, as the copies are written from it after the typing. The
    // child leaves it when the parent kills it.
    return app.exec();
}

} // namespace

// Each test function that starts or forges instances is independent of the others' settings, but
// files in m_dir stay from one to the next.
class tst_Recovery : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    // Lives as long as the test object, so the functions and data rows share it. A test that needs
    // certain contents in a file writes them itself.
    QTemporaryDir m_dir;

    // Starts the child on path ("-": untitled) and returns its bytes as typed,
    // a text for each document.
    QByteArrayList startChild(QProcess &child, const QString &path, const QString &more = {})
    {
        // Starts from this process's environment, so the child inherits XDG_STATE_HOME and writes
        // its copies where recoveryFolder() looks.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(ChildVariable), path);
        if (!more.isEmpty())
            env.insert(QLatin1String(MoreVariable), more);
        // The child reads this test's settings, not the user's.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_settings->path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        // Every failure gives an empty list. Callers that take value(0) then get an empty text,
        // which their checks refuse, instead of reading past the end.
        if (!child.waitForStarted(10000))
            return {};
        QByteArray out;
        // Output can arrive in pieces, so it is gathered up to the newline. The 30 seconds are for
        // each wait, not for the whole loop; a child that exits ends the loop early.
        while (!out.contains('\n') && child.waitForReadyRead(30000))
            out += child.readAllStandardOutput();
        if (!out.startsWith("typed "))
            return {};
        QByteArrayList texts;
        // Skips the six characters of "typed " and drops the newline. "typed 61 62\n" gives the
        // two texts "a" and "b".
        for (const QByteArray &hex : out.mid(6).trimmed().split(' '))
            texts.append(QByteArray::fromHex(hex));
        return texts;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so a setting such as
    // DocumentTabs does not leak into the next one.
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    // Resetting here ends the old settings before init makes new ones. Assignment alone would
    // build the new object while the old one still exists.
    void cleanup() { m_settings.reset(); }

    void killedChildIsRecovered_data()
    {
        QTest::addColumn<QByteArray>("fileBytes"); // empty: untitled
        // \xe9 before a space, \xff and \xfe are not valid UTF-8, so an editor that decoded and
        // encoded the text again would change these bytes. Comparing bytes shows it.
        QTest::newRow("invalid UTF-8 and CR LF") << QByteArray("caf\xe9 \xff\xfe<p>\r\nline two\r\n");
        QTest::newRow("untitled") << QByteArray();
        // The encoded part is appended rather than written as a literal because it holds zero
        // bytes, where the conversion from a C string would stop. The character beyond U+FFFF
        // takes two UTF-16 units.
        QTest::newRow("UTF-16LE") << (QByteArray("\xFF\xFE") +
                                      QStringEncoder(QStringEncoder::Utf16LE)(u"<p>\U0001F600\r\n"));
    }

    void killedChildIsRecovered()
    {
        QFETCH(QByteArray, fileBytes);
        // For an untitled document path stays empty, and the same empty string is later what the
        // recovered document's fileName() must equal.
        const bool untitled = fileBytes.isEmpty();
        const QString path = untitled ? QString() : test::writeFile(m_dir, "index.html", fileBytes);

        QProcess child;
        const QByteArray typed = startChild(child, untitled ? QStringLiteral("-") : path).value(0);
        QVERIFY(!typed.isEmpty());
        // The typed letter is held as UTF-8, whatever the encoding of the file.
        QVERIFY(typed.contains("typed \xc3\xa9"));
        // A copy is written once typing pauses for a second.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(recoveryFolder()).entryList({"*.copy"}, QDir::Files).isEmpty(), 5000);
        QTest::qWait(1000);

        {
            // The child is alive: its copy is not another instance's to take.
            test::ScriptedDialogs dialogs;
            // Shares the recovery folder with the living child. No answer is queued, since no
            // question may come; the block ends this window and its dialogs before the real
            // restart.
            TfrmMain other;
            other.show();
            QCoreApplication::processEvents();
            QVERIFY(dialogs.messages.isEmpty());
        }

        ::kill(pid_t(child.processId()), SIGKILL);
        // Waits until the process is gone, as the next window must find a dead owner and not one
        // still being killed.
        QVERIFY(child.waitForFinished(10000));
        // Confirms that the signal ended the child. A child that had closed normally would not
        // test a crash.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        test::ScriptedDialogs dialogs;
        // Queued before the window is shown, because the question can come as soon as it starts.
        dialogs.answerMessage(QMessageBox::Yes);
        TfrmMain w;
        w.show();
        // The question can come from the event loop after show() returns, so the test polls for
        // it.
        QTRY_COMPARE(dialogs.messages.size(), 1);
        const QString name = untitled ? QStringLiteral("an untitled document") : path;
        const QStringList lines = dialogs.messages[0].text.split("\n\n");
        // Blank lines part the message: the question, then the time of the copy. A third part
        // would mean a notice, such as one about a file changed on disk, that does not belong
        // here.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(
            lines[0],
            QStringLiteral("Corvane was not closed properly. Recover the unsaved changes to %1?").arg(name));
        QVERIFY(lines[1].startsWith("The copy was written "));
        QCOMPARE(editortext::bytes(w.editor()).toByteArray(), typed);
        QVERIFY(w.document()->isModified());
        QCOMPARE(w.document()->fileName(), path);
        if (!untitled)
            QCOMPARE(test::readFile(path), fileBytes); // untouched until saved
        // Saved in the file's own encoding.
        if (fileBytes.startsWith("\xFF\xFE")) {
            w.document()->save();
            // The editor holds UTF-8, so the expected file is the byte order mark followed by the
            // typed text encoded as UTF-16LE.
            QCOMPARE(test::readFile(path),
                     "\xFF\xFE" + QStringEncoder(QStringEncoder::Utf16LE)(QString::fromUtf8(typed)));
        }
    }

    void typingAfterTheFirstCopyIsKept()
    {
        const QString path = test::writeFile(m_dir, "notes.html", "<p>\n");
        QProcess child;
        // The returned bytes include the extra text, which the child adds after its first copy is
        // on disk. A keeper that wrote just once would fail the comparison below.
        const QByteArray typed = startChild(child, path, QStringLiteral("typed later")).value(0);
        QVERIFY(typed.contains("typed later"));
        // Once the child has paused, the copy holds what it typed last.
        QTRY_COMPARE_WITH_TIMEOUT(textOfOnlyCopy(), typed, RecoveryKeeper::WithinMs + 4000);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));

        test::ScriptedDialogs dialogs;
        dialogs.answerMessage(QMessageBox::Yes);
        TfrmMain w;
        w.show();
        QTRY_COMPARE(dialogs.messages.size(), 1);
        QCOMPARE(editortext::bytes(w.editor()).toByteArray(), typed);
    }

    void steadyTypingIsKeptWithoutAPause()
    {
        TfrmMain w;
        w.show();
        w.editor()->setFocus();
        // A key every 100 ms, never a pause: copies come while it goes on.
        QElapsedTimer typing;
        typing.start();
        QByteArray kept;
        int keys = 0;
        // Runs for a little over three waiting times, so a keeper that restarted its wait at each
        // key would have written nothing by the end.
        while (typing.elapsed() < 3 * RecoveryKeeper::WithinMs + 500) {
            QTest::keyClick(w.editor(), Qt::Key_A);
            ++keys;
            QTest::qWait(100);
            // An empty reading means no copy or one being replaced; it must not wipe out the last
            // text that was read.
            if (const QByteArray now = textOfOnlyCopy(); !now.isEmpty())
                kept = now;
        }
        // The last copy is never older than the wait for a copy and the
        // time to write it.
        QVERIFY2(kept.size() >= keys - (RecoveryKeeper::WithinMs + 1000) / 100,
                 qPrintable(QStringLiteral("%1 of %2 keys kept").arg(kept.size()).arg(keys)));
    }

    void newestOfTwoCopiesOfAFileFirst()
    {
        const QString path = m_dir.filePath("page.html");
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The older copy has the name that sorts first, so offering the newer one first shows that
        // time decides and not the name.
        leaveCopy("00000000000000a1", path, "older\n", now - 3600);
        leaveCopy("00000000000000b2", path, "newer\n", now - 60);
        test::ScriptedDialogs dialogs;
        dialogs.answerMessage(QMessageBox::Yes);
        TfrmMain w;
        w.show();
        QTRY_COMPARE(dialogs.messages.size(), 1);
        QCOMPARE(editortext::bytes(w.editor()).toByteArray(), QByteArray("newer\n"));
        const QStringList lines = dialogs.messages[0].text.split("\n\n");
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].startsWith("The copy was written "));
        QVERIFY(lines[2].startsWith("Another copy of this file, written "));
        // Compares what follows the two openings, which are 21 and 35 characters long, so the
        // times themselves have to differ.
        QVERIFY(lines[1].mid(21) != lines[2].mid(35));  // each its own time
        QCOMPARE(copiesIn(recoveryFolder()).size(), 2); // the older waits, with the recovered one

        // Typing after a Recover, once the copy of the recovered text is
        // written, is kept too, in the copy this instance took over.
        QTest::qWait(RecoveryKeeper::WithinMs + 500);
        test::typeAtEnd(w.editor(), "typed after");
        // Reads all copies because two remain; textOfOnlyCopy() would give an empty text here.
        const auto texts = [] {
            QByteArrayList all;
            for (const QString &path : copiesIn(recoveryFolder()))
                all.append(RecoveryStore::readText({{}, path, {}}));
            return all;
        };
        QTRY_VERIFY_WITH_TIMEOUT(texts().contains("newer\ntyped after"), RecoveryKeeper::WithinMs + 3000);
        // Keeping the new typing must not overwrite the copy that was not recovered.
        QVERIFY(texts().contains("older\n"));
    }

    void twoCopiesOfAFileInTabsAreBothKept_data()
    {
        QTest::addColumn<int>("saveAnswer"); // to a question to save the first recovered, if asked
        // Both answers are tried, so that neither could hide a loss if a save question did appear
        // between the two recoveries.
        QTest::newRow("no") << int(QMessageBox::No);
        QTest::newRow("yes") << int(QMessageBox::Yes);
    }
    void twoCopiesOfAFileInTabsAreBothKept()
    {
        QFETCH(int, saveAnswer);
        const QString path = test::writeFile(m_dir, "page.html", "on disk\n");
        settings::open()->setValue(QStringLiteral("%1/DocumentTabs").arg(settings::MainInterface), true);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The stamp of the file as it is now tells that it has not changed since the copy, for
        // both copies alike.
        leaveCopy("00000000000000a1", path, "older\n", now - 3600, fileStamp(path));
        leaveCopy("00000000000000b2", path, "newer\n", now - 60, fileStamp(path));
        test::ScriptedDialogs dialogs;
        dialogs.answerMessage(QMessageBox::Yes);
        dialogs.answerMessage(QMessageBox::Yes);
        // A spare answer for a question that should not come. The count of messages below shows
        // that it stayed unused.
        dialogs.answerMessage(QMessageBox::StandardButton(saveAnswer));
        TfrmMain w;
        w.show();
        QTRY_VERIFY(dialogs.messages.size() >= 2);
        // Polling stops at two messages; handling the pending events lets a third one show itself
        // before the exact count.
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.messages.size(), 2); // nothing asked in between
        QCOMPARE(w.documents().size(), 2);
        QCOMPARE(w.documents()[0]->fileName(), path);
        QCOMPARE(editortext::bytes(w.documents()[0]->editor()).toByteArray(), QByteArray("newer\n"));
        // The older goes into a tab of its own: never a second tab of the file.
        QVERIFY(w.documents()[1]->fileName().isEmpty());
        QCOMPARE(editortext::bytes(w.documents()[1]->editor()).toByteArray(), QByteArray("older\n"));
        QVERIFY(w.documents()[0]->isModified());
        QVERIFY(w.documents()[1]->isModified());
        QCOMPARE(test::readFile(path), QByteArray("on disk\n"));
    }

    void damagedCopyIsTold_data()
    {
        QTest::addColumn<int>("cut");              // bytes lost at the end
        QTest::addColumn<QByteArray>("recovered"); // empty: nothing can be read
        // The text is 20 bytes long. A cut of 4 takes "ost" and the newline, leaving the 16 bytes
        // expected here.
        QTest::newRow("text cut short") << 4 << QByteArray("<p>kept</p>\n<p>l");
        // A cut of 40 takes the 20 bytes of text, the 11 of the length line with its blank line,
        // and 9 of the line before. The header then ends in "line-", with no length and no end.
        QTest::newRow("header cut short") << 40 << QByteArray();
    }
    void damagedCopyIsTold()
    {
        QFETCH(int, cut);
        QFETCH(QByteArray, recovered);
        const QString path = m_dir.filePath("page.html");
        leaveCopy("00000000000000a1", path, "<p>kept</p>\n<p>lost\n", QDateTime::currentSecsSinceEpoch(), {},
                  cut);
        test::ScriptedDialogs dialogs;
        // The unreadable copy gets Discard because, as checked below, its question has no Yes
        // button.
        dialogs.answerMessage(recovered.isEmpty() ? QMessageBox::Discard : QMessageBox::Yes);
        TfrmMain w;
        w.show();
        QTRY_COMPARE(dialogs.messages.size(), 1);
        const ui::MessageRequest &asked = dialogs.messages[0];
        if (recovered.isEmpty()) {
            QVERIFY(asked.text.contains(" is damaged, and nothing of it can be read."));
            QVERIFY(!(asked.buttons & QMessageBox::Yes));
            // Discard removes the file at once, while the window is still open.
            QVERIFY(copiesIn(recoveryFolder()).isEmpty());
            QVERIFY(!w.document()->isModified());
        } else {
            QVERIFY(asked.text.contains("The copy is damaged: Recover takes what can still be read of it."));
            QCOMPARE(editortext::bytes(w.editor()).toByteArray(), recovered);
            QCOMPARE(w.document()->fileName(), path);
        }
    }

    void olderCopyWithARelativeName_data()
    {
        QTest::addColumn<QString>("fileHere"); // b.css in the folder of this start
        QTest::addColumn<bool>("tied");
        QTest::newRow("the same file here") << "as known" << true;
        QTest::newRow("another file of that name here") << "other" << false;
        QTest::newRow("no such file here") << "none" << false;
    }
    void olderCopyWithARelativeName()
    {
        // The copy names just "b.css", without a folder. It may be tied to a file of that name in
        // the current folder when size and time match; the name alone is not enough.
        QFETCH(QString, fileHere);
        QFETCH(bool, tied);
        const QString file = test::writeFile(m_dir, "b.css", "p {}\n");
        FileStamp source = fileStamp(file);
        // The file has 5 bytes and the copy claims 6, with the same time. That one difference has
        // to be enough to keep them apart.
        if (fileHere == "other")
            source.size += 1;
        else if (fileHere == "none")
            QVERIFY(QFile::remove(file));
        leaveCopy("00000000000000a1", "b.css", "p { color: red }\n", QDateTime::currentSecsSinceEpoch(),
                  source);
        const QString before = QDir::currentPath();
        // A relative name is resolved against the current folder, so this must come before the
        // window starts. It holds for the whole process, hence the return to the old folder below.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        test::ScriptedDialogs dialogs;
        dialogs.answerMessage(QMessageBox::Yes);
        TfrmMain w;
        w.show();
        QTRY_COMPARE(dialogs.messages.size(), 1);
        QDir::setCurrent(before);
        QCOMPARE(editortext::bytes(w.editor()).toByteArray(), QByteArray("p { color: red }\n"));
        QVERIFY(w.document()->isModified());
        // Without a tie the text opens untitled, so a save cannot overwrite an unrelated file.
        QCOMPARE(w.document()->fileName(), tied ? QDir::cleanPath(file) : QString());
        // The notice appears in just those cases where the file was not tied.
        QCOMPARE(dialogs.messages[0].text.contains("The folder of b.css was not recorded"), !tied);
    }

    void answersLeaveTheCopyOrDropIt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("discard") << int(QMessageBox::Discard);
        QTest::newRow("decide later") << int(QMessageBox::Cancel);
    }

    void answersLeaveTheCopyOrDropIt()
    {
        QFETCH(int, answer);
        const QString path = test::writeFile(m_dir, "page.html", "x\n");
        QProcess child;
        QVERIFY(!startChild(child, path).value(0).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(recoveryFolder()).entryList({"*.copy"}, QDir::Files).isEmpty(), 5000);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        // Changed after the child died, so the file no longer matches the stamp in the copy and
        // the question gains the closing notice checked below.
        test::writeFile(path, "changed meanwhile\n");

        // Starts twice to see what the first answer left behind. After Discard the second start
        // finds no copy and asks nothing; after Cancel it asks the same question again.
        for (int start = 0; start < 2; ++start) {
            test::ScriptedDialogs dialogs;
            dialogs.answerMessage(QMessageBox::StandardButton(answer));
            TfrmMain w;
            w.show();
            QCoreApplication::processEvents();
            if (start == 1 && answer == QMessageBox::Discard) {
                QVERIFY(dialogs.messages.isEmpty());
                QVERIFY(QDir(recoveryFolder()).entryList({"*.copy"}, QDir::Files).isEmpty());
                break;
            }
            QCOMPARE(dialogs.messages.size(), 1);
            QVERIFY(dialogs.messages[0].text.endsWith("\n\nThe file on disk has changed since then."));
            // Neither answer opens the file or puts text into the window.
            QVERIFY(w.document()->fileName().isEmpty());
            QVERIFY(!w.document()->isModified());
        }
        QCOMPARE(test::readFile(path), QByteArray("changed meanwhile\n"));
    }

    void killedChildWithTabsOffersEachDocument()
    {
        const QString a = test::writeFile(m_dir, "index.html", "<p>\n");
        const QString b = test::writeFile(m_dir, "site.css", "p {}\n");
        // Stored before the child starts, as the child reads the same settings and needs tabs to
        // hold both files.
        settings::open()->setValue(QStringLiteral("%1/DocumentTabs").arg(settings::MainInterface), true);
        QProcess child;
        const QByteArrayList typed = startChild(child, a + "|" + b);
        QCOMPARE(typed.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(QDir(recoveryFolder()).entryList({"*.copy"}, QDir::Files).size(), 2, 5000);
        QTest::qWait(500);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));

        test::ScriptedDialogs dialogs;
        dialogs.answerMessage(QMessageBox::Yes);
        dialogs.answerMessage(QMessageBox::Yes);
        TfrmMain w;
        w.show();
        QTRY_COMPARE(dialogs.messages.size(), 2);
        QCOMPARE(w.documents().size(), 2);
        // Sets are compared because the order in which the copies are offered is not part of what
        // this test asks for.
        QSet<QByteArray> recovered, expected{typed[0], typed[1]};
        QSet<QString> names, files{a, b};
        for (const Document *document : w.documents()) {
            QVERIFY(document->isModified());
            recovered.insert(editortext::bytes(document->editor()).toByteArray());
            names.insert(document->fileName());
        }
        QCOMPARE(recovered, expected);
        QCOMPARE(names, files);
        QCOMPARE(test::readFile(a), QByteArray("<p>\n")); // untouched until saved
    }

    void recoveredCopyGoesIntoTheTabOfItsFile()
    {
        // The files are named on the command line again: each copy goes
        // into its file's tab, not a second one.
        const QString a = test::writeFile(m_dir, "index.html", "<p>\n");
        const QString b = test::writeFile(m_dir, "site.css", "p {}\n");
        settings::open()->setValue(QStringLiteral("%1/DocumentTabs").arg(settings::MainInterface), true);
        QProcess child;
        const QByteArrayList typed = startChild(child, a + "|" + b);
        QCOMPARE(typed.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(QDir(recoveryFolder()).entryList({"*.copy"}, QDir::Files).size(), 2, 5000);
        QTest::qWait(500);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));

        test::ScriptedDialogs dialogs;
        dialogs.answerMessage(QMessageBox::Yes);
        dialogs.answerMessage(QMessageBox::Yes);
        // Named in the reverse of the child's order, so a match by position would fail: the first
        // tab is b and must get typed[1], the text of the second file.
        TfrmMain w({b, a});
        w.show();
        QTRY_COMPARE(dialogs.messages.size(), 2);
        QCOMPARE(w.documents().size(), 2);
        QCOMPARE(w.documents()[0]->fileName(), b);
        QCOMPARE(w.documents()[1]->fileName(), a);
        QCOMPARE(editortext::bytes(w.documents()[0]->editor()).toByteArray(), typed[1]);
        QCOMPARE(editortext::bytes(w.documents()[1]->editor()).toByteArray(), typed[0]);
        QVERIFY(w.documents()[0]->isModified());
        QVERIFY(w.documents()[1]->isModified());
        QCOMPARE(test::readFile(a), QByteArray("<p>\n")); // untouched until saved
    }

    void changeInAWindowOffTheScreenIsKept()
    {
        TfrmMain w;
        // With painting off as well, a copy that waited for the editor to be drawn would not be
        // written.
        w.showMinimized();
        // This platform draws a minimized window all the same; a desktop's does not.
        w.editor()->viewport()->setUpdatesEnabled(false);
        QCoreApplication::processEvents();
        w.InsertText("first ");
        QTRY_COMPARE_WITH_TIMEOUT(textOfOnlyCopy(), QByteArray("first "), RecoveryKeeper::WithinMs + 3000);
        // Already modified, as a tool window's Replace All finds it.
        w.InsertText("then more");
        QTRY_COMPARE_WITH_TIMEOUT(textOfOnlyCopy(), QByteArray("first then more"),
                                  2 * RecoveryKeeper::WithinMs + 3000);
    }

    // The text already unsaved and kept, only its encoding changes: the copy
    // must say which, or Recover saves the text in the encoding of before.
    void encodingChangedAfterACopyIsKept_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("encodings"); // the copy's after each command
        QTest::newRow("convert") << QStringList{"mnuConvertEncoding_windows-1252"}
                                 << QStringList{"windows-1252"};
        QTest::newRow("convert, convert back")
            << QStringList{"mnuConvertEncoding_windows-1252", "mnuConvertEncoding_utf-8"}
            << QStringList{"windows-1252", ""};
        QTest::newRow("convert, undo, redo") << QStringList{"mnuConvertEncoding_iso-8859-15", "undo", "redo"}
                                             << QStringList{"iso-8859-15", "", "iso-8859-15"};
    }

    void encodingChangedAfterACopyIsKept()
    {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, encodings);
        const QString page = test::writeFile(m_dir, "page.html", "<p>caf\xc3\xa9</p>\n");
        TfrmMain w({page});
        w.show();
        test::typeAtEnd(w.editor(), "typed");
        // A copy must be on disk before the first command, so that what follows changes nothing
        // but the encoding.
        QTRY_VERIFY_WITH_TIMEOUT(textOfOnlyCopy().endsWith("typed"), RecoveryKeeper::WithinMs + 3000);
        // Reads the raw file, since readText gives the text alone. "?" stands for no single
        // readable copy and equals no expected value, so the polling goes on; an empty string
        // means a header without the line.
        const auto encodingOfCopy = [] {
            const QStringList copies = copiesIn(recoveryFolder());
            const QByteArray bytes = copies.size() == 1 ? test::readFile(copies[0]) : QByteArray();
            // Keeps the newline of the last header line, so each line has an end to search for.
            // Without a blank line indexOf gives -1, and -1 + 1 leaves the header empty.
            const QByteArray header = bytes.left(bytes.indexOf("\n\n") + 1);
            const qsizetype at = header.indexOf("\nencoding=");
            if (at < 0)
                return header.isEmpty() ? QStringLiteral("?") : QString();
            // sizeof counts the closing zero, hence the -1: the marker is 10 characters long and
            // the value starts right after it, up to the next newline.
            const qsizetype from = at + int(sizeof("\nencoding=")) - 1;
            return QString::fromLatin1(header.mid(from, header.indexOf('\n', from) - from));
        };
        for (int i = 0; i < commands.size(); ++i) {
            if (commands[i] == QLatin1String("undo"))
                w.editor()->undo();
            else if (commands[i] == QLatin1String("redo"))
                w.editor()->redo();
            else
                w.findChild<QAction *>(commands[i])->trigger();
            // Undo and redo must reach the copy too, although the text stays the same, so each
            // step is awaited on its own.
            QTRY_COMPARE_WITH_TIMEOUT(encodingOfCopy(), encodings[i], RecoveryKeeper::WithinMs + 3000);
            QTest::qWait(RecoveryKeeper::WithinMs); // any later copy written, too
            QCOMPARE(encodingOfCopy(), encodings[i]);
        }
    }

    void folderRemovedUnderTheWindowIsMadeAgain()
    {
        const QString a = test::writeFile(m_dir, "index.html", "<p>\n");
        const QString b = test::writeFile(m_dir, "site.css", "p {}\n");
        settings::open()->setValue(QStringLiteral("%1/DocumentTabs").arg(settings::MainInterface), true);
        test::ScriptedDialogs dialogs;
        TfrmMain w({a});
        w.show();
        w.LoadFile(b);
        QCOMPARE(w.documents().size(), 2);
        for (int i = 0; i < 2; ++i) {
            w.mnuNextTabClick();
            test::typeAtEnd(w.editor(), "typed ");
        }
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(recoveryFolder()).size(), 2, RecoveryKeeper::WithinMs + 3000);
        // Takes the copies of both tabs away, though just one tab is typed into afterwards.
        QVERIFY(QDir(recoveryFolder()).removeRecursively());

        // Typing in one tab brings back the copies of both.
        test::typeAtEnd(w.editor(), "more");
        // Taken after the typing, so it holds the new text of one tab and the unchanged text of
        // the other. The two files differ, so the set keeps two entries.
        QSet<QByteArray> expected;
        for (const Document *document : w.documents())
            expected.insert(editortext::bytes(document->editor()).toByteArray());
        // A copy that cannot be read is left out of the set, and the polling below tries again.
        const auto kept = [] {
            QSet<QByteArray> texts;
            for (const QString &path : copiesIn(recoveryFolder())) {
                try {
                    texts.insert(RecoveryStore::readText({{}, path, {}}));
                } catch (const Error &) {
                }
            }
            return texts;
        };
        QTRY_COMPARE_WITH_TIMEOUT(kept(), expected, RecoveryKeeper::WithinMs + 3000);
        // A folder that could be made again is no failure to tell the user about.
        QVERIFY(w.findChild<QWidget *>("recoveryBar")->isHidden());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void folderThatCannotBeWrittenIsToldInABar()
    {
        // A file where the folder should be: no user, root included, can make it.
        const QString state = test::writeFile(m_dir, "state-file", "");
        // The recovery folder would lie below a plain file, so making it fails whatever the
        // permissions.
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        test::ScriptedDialogs dialogs;
        TfrmMain w;
        w.show();
        QApplication::setActiveWindow(&w);
        w.editor()->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *bar = w.findChild<QWidget *>("recoveryBar");
        QVERIFY(bar);
        QVERIFY(bar->isHidden());
        for (int i = 0; i < 3; ++i) {
            // Typed into whatever has the focus, as a user's keys would be. If the bar took the
            // focus, letters would be missing from the editor's text below.
            QTest::keyClicks(QApplication::focusWidget(), "abc");
            // Longer than the wait for a copy, so each round includes a failed attempt to write
            // one.
            QTest::qWait(RecoveryKeeper::WithinMs + 300);
            QVERIFY(bar->isVisible());
            QCOMPARE(QApplication::focusWidget(), w.editor());
        }
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(
            w.findChild<QLabel *>("recoveryBarText")->text().startsWith("Recovery copies cannot be kept"));
        QCOMPARE(editortext::bytes(w.editor()).toByteArray(), QByteArray("abcabcabc"));

        // The way cleared: the next copy is kept, and the bar goes.
        QVERIFY(QFile::remove(state));
        QTest::keyClicks(QApplication::focusWidget(), "d");
        QTRY_VERIFY_WITH_TIMEOUT(bar->isHidden(), RecoveryKeeper::WithinMs + 3000);
        // The copy holds the whole text, including the nine letters typed while nothing could be
        // written.
        QCOMPARE(textOfOnlyCopy(), QByteArray("abcabcabcd"));
    }
};

int main(int argc, char **argv)
{
    // Tested before anything else, so the child does not run the tests and start children of its
    // own.
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    tst_Recovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Recovery.moc"
