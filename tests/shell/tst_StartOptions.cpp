// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's command line: parsed, and answered by the real program
// without a display; and the real program's start, which leaves the web
// engine out until a page is shown.
#include "common/RegularFile.h"
#include "editor/base/Settings.h"
#include "editor/shell/StartOptions.h"
#include "editor/shell/uMainParts.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using Action = CommandLine::Action;

// Checks the command line at two levels. The parsing tests call readEditorCommandLine directly
// with argument lists, while the others start the built program named by CORVANE_BINARY and judge
// it from outside, by exit code, output and mapped libraries. Each of those runs gets an
// environment prepared for it, so the outcome does not hang on the display of the machine running
// the test.
class tst_StartOptions : public QObject
{
    Q_OBJECT

private slots:
    void parsed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The action travels as an int in the table and is cast again for the comparison, so the
        // enum needs no meta-type declaration.
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("nothing") << QStringList{} << int(Action::Run) << QStringList{};
        QTest::newRow("one file") << QStringList{"a.html"} << int(Action::Run) << QStringList{"a.html"};
        QTest::newRow("two files") << QStringList{"a", "b"} << int(Action::Run) << QStringList{"a", "b"};
        QTest::newRow("help") << QStringList{"--help"} << int(Action::Print) << QStringList{};
        QTest::newRow("short help") << QStringList{"-h"} << int(Action::Print) << QStringList{};
        QTest::newRow("version") << QStringList{"--version"} << int(Action::Print) << QStringList{};
        // Everything after "--" is a file name, even when it looks like an option. Without the
        // separator the same word prints the help.
        QTest::newRow("file named --help")
            << QStringList{"--", "--help"} << int(Action::Run) << QStringList{"--help"};
        QTest::newRow("file named -") << QStringList{"-"} << int(Action::Run) << QStringList{"-"};
        QTest::newRow("unknown option") << QStringList{"--bogus"} << int(Action::Refuse) << QStringList{};
        // Refused as a whole, though "-h" is accepted: a word behind a single dash is neither a
        // file name nor passed over.
        QTest::newRow("single-dash word") << QStringList{"-bogus"} << int(Action::Refuse) << QStringList{};
        // A refused line still reports the files it was given, so the list is compared in this
        // case too.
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
        // A refusal has to name the program and show the usage. The texts of the Print action are
        // checked by running the program, further down.
        if (line.action == Action::Refuse)
            QVERIFY(line.text.startsWith("corvane: ") && line.text.contains("Usage: corvane [FILE]"));
    }

    void namesKeepTheirBytes()
    {
        // e9 before a dot is not valid UTF-8. Decoded the ordinary way the byte would be replaced
        // and the file could no longer be found, so the name must survive decoding, parsing and
        // encoding unchanged.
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
        QTest::addColumn<QByteArray>("err"); // the one line it starts with
        QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("Usage: corvane [FILE]\n")
                              << QByteArray();
        // The version macro is a string literal, joined with its neighbours at compile time, so
        // this row follows the version being built.
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QByteArray("corvane " CORVANE_VERSION "\n") << QByteArray();
        QTest::newRow("help with a file")
            << QStringList{"--help", "x"} << 2 << QByteArray() << QByteArray("corvane: ");
        // Not an abort with Qt's platform message: one line, and exit 2.
        QTest::newRow("a file") << QStringList{"page.html"} << 2 << QByteArray()
                                << QByteArray("corvane: the editor needs a display.\n");
        QTest::newRow("no file") << QStringList{} << 2 << QByteArray()
                                 << QByteArray("corvane: the editor needs a display.\n");
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 2 << QByteArray() << QByteArray("corvane: Unknown option 'bogus'.");
    }

    void programAnswersWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // All three have to go: the first two lead to a display, and a platform such as offscreen
        // in the third would let the editor start without one.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CORVANE_BINARY), arguments);
        QVERIFY(process.waitForFinished(20000));
        // Comes before the exit code, which means nothing after a crash. An abort inside Qt would
        // already fail here.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QByteArray printed = process.readAllStandardOutput();
        // Just the beginning is compared, so the option list below the usage line can change
        // freely. On failure the whole output is shown.
        QVERIFY2(printed.startsWith(out), printed.constData());
        const QByteArray complained = process.readAllStandardError();
        QVERIFY2(complained.startsWith(err), complained.constData());
    }

    void webEngineOnlyWithAPage_data()
    {
        QTest::addColumn<bool>("livePreview");
        QTest::newRow("plain start") << false;
        QTest::newRow("live preview kept on") << true;
    }

    // The engine's libraries are mapped once the plugin loads; a start that
    // shows no page leaves them out.
    void webEngineOnlyWithAPage()
    {
        QFETCH(bool, livePreview);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString page = home.filePath(QStringLiteral("page.html"));
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<p>page</p>\n");
        // Closed before the program starts, so that the page's bytes are on disk and not in this
        // object's buffer.
        file.close();
        {
            // Written where the program's own QSettings will look:
            // <organization>/<application>.conf below the folder given as XDG_CONFIG_HOME. The
            // block matters, as the store's destructor writes the file out before the process
            // starts.
            QSettings store(home.filePath(QStringLiteral("%1/%2.conf")
                                              .arg(QLatin1String(settings::Organization),
                                                   QLatin1String(settings::Application))),
                            QSettings::IniFormat);
            store.setValue(QStringLiteral("%1/%2").arg(QLatin1String(settings::MainInterface),
                                                       QLatin1String(mainwindow::LivePreviewVisibleKey)),
                           livePreview);
        }
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        // Lets the program run without a display, and its plugin, libqoffscreen, serves as the
        // sign that the window system is up.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CORVANE_BINARY), {page});
        // The process id in the path below is valid only once the program has started.
        QVERIFY(process.waitForStarted());
        const QString maps = QStringLiteral("/proc/%1/maps").arg(process.processId());
        // Opens the map anew at each call, since libraries are added while the program runs. If
        // the map cannot be opened, the answer is false, as for a library not loaded.
        const auto mapped = [&maps](const char *library) {
            QFile file(maps);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(library);
        };
        // The window is up once its platform is; a page would load right after.
        QTRY_VERIFY_WITH_TIMEOUT(mapped("libqoffscreen"), 20000);
        // A library's arrival can be polled for, its absence cannot; the plain start therefore
        // gets two fixed seconds in which the engine could have loaded by mistake.
        if (livePreview)
            QTRY_VERIFY_WITH_TIMEOUT(mapped("libQt6WebEngineCore"), 20000);
        else
            QTest::qWait(2000);
        QCOMPARE(mapped("libQt6WebEngineCore"), livePreview);
        QCOMPARE(mapped("corvane-web.so"), livePreview);
        // Gives the plain start its meaning: a program that had already ended would have neither
        // library mapped and would pass the two checks above.
        QCOMPARE(process.state(), QProcess::Running);
        process.kill();
        // Waits for the end, so that the program no longer uses the temporary home when it is
        // removed.
        process.waitForFinished();
    }
};

// The test itself runs on a QCoreApplication and needs no display, as the editor's windows live in
// the started processes.
QTEST_GUILESS_MAIN(tst_StartOptions)
#include "tst_StartOptions.moc"
