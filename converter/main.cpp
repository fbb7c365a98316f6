// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CommandLine.h"
#include "common/Translations.h"
#include "converter/Batch.h"
#include "converter/uMain.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace corvane::plaintag;
    // Batch mode, help and version run without a display, so no GUI
    // application is made.
    if (isHeadlessCommand(argc, argv)) {
        QCoreApplication app(argc, argv);
        corvane::installTranslations(app);
        QCoreApplication::setApplicationName(QStringLiteral("Plaintag"));
        QTextStream out(stdout);
        QTextStream err(stderr);
        return runHeadless(corvane::programArguments(argc, argv), out, err);
    }
    // Without a display Qt would abort with its own platform message. A
    // command line it could not run anyway is answered as such first.
    if (!corvane::canShowWindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        corvane::installTranslations(app);
        bool batch = false;
        const corvane::CommandLine line =
            readPlaintagCommandLine(corvane::programArguments(argc, argv), &batch);
        const QString answer =
            line.action == corvane::CommandLine::Action::Refuse ? line.text : noDisplayText();
        std::fputs(answer.toLocal8Bit().constData(), stderr);
        return 2;
    }
    QApplication app(argc, argv);
    corvane::installTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Plaintag"));
    QApplication::setApplicationVersion(corvane::programVersion());
    QApplication::setDesktopFileName(QStringLiteral("org.talvoren.plaintag"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plaintag.png")));
    // The application has taken its own options (-platform…) out of argv by
    // now. File names are taken as the bytes given, not through Qt's decoding,
    // so a name that is not valid UTF-8 still names its own file.
    bool batch = false;
    const corvane::CommandLine line = readPlaintagCommandLine(corvane::programArguments(argc, argv), &batch);
    if (line.action != corvane::CommandLine::Action::Run) {
        std::fputs(line.text.toLocal8Bit().constData(), stderr);
        return 2;
    }
    TfrmMain frmMain(line.files);
    frmMain.show();
    return QApplication::exec();
}
