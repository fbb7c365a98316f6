// SPDX-License-Identifier: GPL-3.0-or-later
// Unsaved typing kept through a crash: a real child process, typed into and
// killed with SIGKILL, and the next start recovering its text.
#include "editor/base/EditorText.h"
#include "editor/document/RecoveryKeeper.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace corvane;

namespace {

constexpr char ChildVariable[] = "CORVANE_RECOVERY_CHILD";

// The child: a window with the file (or untitled), typed into through key
// events, then left running. Prints the editor's bytes once typed.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString file = qEnvironmentVariable(ChildVariable);
    TfrmMain w(file == QLatin1String("-") ? QStringList{} : QStringList{file});
    w.show();
    QCoreApplication::processEvents();
    w.editor()->setFocus();
    QTest::keyClicks(w.editor(), QStringLiteral("typed "));
    QTest::sendKeyEvent(QTest::Click, w.editor(), Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
    QTest::keyClick(w.editor(), Qt::Key_Return);
    const QByteArray held = editortext::bytes(w.editor()).toByteArray().toHex();
    std::printf("typed %s\n", held.constData());
    std::fflush(stdout);
    return app.exec();
}

} // namespace

class tst_Recovery : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    QTemporaryDir m_dir;

    // Starts the child on path ("-": untitled) and returns its bytes as typed.
    QByteArray startChild(QProcess &child, const QString &path)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(ChildVariable), path);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForStarted(10000))
            return {};
        QByteArray out;
        while (!out.contains('\n') && child.waitForReadyRead(30000))
            out += child.readAllStandardOutput();
        if (!out.startsWith("typed "))
            return {};
        return QByteArray::fromHex(out.mid(6).trimmed());
    }

    QString recoveryFolder() const { return qEnvironmentVariable("XDG_STATE_HOME") + "/corvane/recovery"; }

private slots:
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    void cleanup() { m_settings.reset(); }

    void killedChildIsRecovered_data()
    {
        QTest::addColumn<QByteArray>("fileBytes"); // empty: untitled
        QTest::newRow("invalid UTF-8 and CR LF") << QByteArray("caf\xe9 \xff\xfe<p>\r\nline two\r\n");
        QTest::newRow("untitled") << QByteArray();
    }

    void killedChildIsRecovered()
    {
        QFETCH(QByteArray, fileBytes);
        const bool untitled = fileBytes.isEmpty();
        const QString path = untitled ? QString() : test::writeFile(m_dir, "index.html", fileBytes);

        QProcess child;
        const QByteArray typed = startChild(child, untitled ? QStringLiteral("-") : path);
        QVERIFY(!typed.isEmpty());
        QVERIFY(typed.contains("typed \xc3\xa9"));
        // A copy is written once typing pauses for a second.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(recoveryFolder()).entryList({"*.copy"}, QDir::Files).isEmpty(), 5000);
        QTest::qWait(1000);

        {
            // The child is alive: its copy is not another instance's to take.
            test::ScriptedDialogs dialogs;
            TfrmMain other;
            other.show();
            QCoreApplication::processEvents();
            QVERIFY(dialogs.messages.isEmpty());
        }

        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        test::ScriptedDialogs dialogs;
        dialogs.answerMessage(QMessageBox::Yes);
        TfrmMain w;
        w.show();
        QTRY_COMPARE(dialogs.messages.size(), 1);
        const QString name = untitled ? QStringLiteral("an untitled document") : QStringLiteral("index.html");
        QCOMPARE(
            dialogs.messages[0].text,
            QStringLiteral("Corvane was not closed properly. Recover the unsaved changes to %1?").arg(name));
        QCOMPARE(editortext::bytes(w.editor()).toByteArray(), typed);
        QVERIFY(w.document()->isModified());
        QCOMPARE(w.document()->fileName(), path);
        if (!untitled)
            QCOMPARE(test::readFile(path), fileBytes); // untouched until saved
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
        QVERIFY(!startChild(child, path).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(recoveryFolder()).entryList({"*.copy"}, QDir::Files).isEmpty(), 5000);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        test::writeFile(path, "changed meanwhile\n");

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
            QVERIFY(w.document()->fileName().isEmpty());
            QVERIFY(!w.document()->isModified());
        }
        QCOMPARE(test::readFile(path), QByteArray("changed meanwhile\n"));
    }

    void folderThatCannotBeWrittenIsToldOnce()
    {
        // A file where the folder should be: no user, root included, can make it.
        const QString state = test::writeFile(m_dir, "state-file", "");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        test::ScriptedDialogs dialogs;
        {
            TfrmMain w;
            w.show();
            for (int i = 0; i < 3; ++i) {
                QTest::keyClicks(w.editor(), "abc");
                QTest::qWait(RecoveryKeeper::PauseMs + 300);
            }
            QCOMPARE(dialogs.messages.size(), 1);
            QVERIFY(dialogs.messages[0].text.startsWith("Recovery copies cannot be kept"));
            QCOMPARE(editortext::bytes(w.editor()).toByteArray(), QByteArray("abcabcabc"));
        }
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    tst_Recovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Recovery.moc"
