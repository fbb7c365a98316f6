// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's command line: parsed, and answered by the real program
// without a display.
#include "common/RegularFile.h"
#include "editor/shell/StartOptions.h"

#include <QProcess>
#include <QTest>

using namespace corvane;
using Action = CommandLine::Action;

class tst_StartOptions : public QObject
{
    Q_OBJECT

private slots:
    void parsed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("nothing") << QStringList{} << int(Action::Run) << QStringList{};
        QTest::newRow("one file") << QStringList{"a.html"} << int(Action::Run) << QStringList{"a.html"};
        QTest::newRow("two files") << QStringList{"a", "b"} << int(Action::Run) << QStringList{"a", "b"};
        QTest::newRow("help") << QStringList{"--help"} << int(Action::Print) << QStringList{};
        QTest::newRow("short help") << QStringList{"-h"} << int(Action::Print) << QStringList{};
        QTest::newRow("version") << QStringList{"--version"} << int(Action::Print) << QStringList{};
        QTest::newRow("file named --help")
            << QStringList{"--", "--help"} << int(Action::Run) << QStringList{"--help"};
        QTest::newRow("file named -") << QStringList{"-"} << int(Action::Run) << QStringList{"-"};
        QTest::newRow("unknown option") << QStringList{"--bogus"} << int(Action::Refuse) << QStringList{};
        QTest::newRow("single-dash word") << QStringList{"-bogus"} << int(Action::Refuse) << QStringList{};
        QTest::newRow("help with a file")
            << QStringList{"--help", "a"} << int(Action::Refuse) << QStringList{"a"};
    }

    void parsed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QStringList, files);
        const CommandLine line = readEditorCommandLine(arguments);
        QCOMPARE(int(line.action), action);
        QCOMPARE(line.files, files);
        if (line.action == Action::Refuse)
            QVERIFY(line.text.startsWith("corvane: ") && line.text.contains("Usage: corvane [FILE]"));
    }

    void namesKeepTheirBytes()
    {
        const QString name = decodeFileName(QByteArray("caf\xe9.html"));
        const CommandLine line = readEditorCommandLine({"--", name});
        QCOMPARE(line.files, QStringList{name});
        QCOMPARE(encodeFileName(line.files.first()), QByteArray("caf\xe9.html"));
    }

    void programAnswersWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("Usage: corvane [FILE]\n");
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QByteArray("corvane " CORVANE_VERSION "\n");
        QTest::newRow("help with a file") << QStringList{"--help", "x"} << 2 << QByteArray();
    }

    void programAnswersWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CORVANE_BINARY), arguments);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QByteArray printed = process.readAllStandardOutput();
        QVERIFY2(printed.startsWith(out), printed.constData());
        if (exitCode != 0)
            QVERIFY(process.readAllStandardError().contains("Usage"));
    }
};

QTEST_GUILESS_MAIN(tst_StartOptions)
#include "tst_StartOptions.moc"
