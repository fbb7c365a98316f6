// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CommandLine.h"
#include "common/Translations.h"
#include "editor/shell/StartOptions.h"
#include "editor/shell/uMain.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {

int printCommandLineAnswer(const corvane::CommandLine &line)
{
    const bool refused = line.action == corvane::CommandLine::Action::Refuse;
    std::fputs(line.text.toLocal8Bit().constData(), refused ? stderr : stdout);
    return refused ? 2 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Help and version need no display.
    if (corvane::givesOption(argc, argv, {"--help", "-h", "--version"})) {
        QCoreApplication app(argc, argv);
        corvane::installTranslations(app);
        return printCommandLineAnswer(corvane::readEditorCommandLine(corvane::programArguments(argc, argv)));
    }
    // Without a display Qt would abort with its own platform message. A
    // command line it could not run anyway is answered as such first.
    if (!corvane::canShowWindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        corvane::installTranslations(app);
        const corvane::CommandLine line =
            corvane::readEditorCommandLine(corvane::programArguments(argc, argv));
        if (line.action != corvane::CommandLine::Action::Run)
            return printCommandLineAnswer(line);
        std::fputs(corvane::editorNoDisplayText().toLocal8Bit().constData(), stderr);
        return 2;
    }
    QApplication app(argc, argv);
    corvane::installTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationName(QStringLiteral("Talvoren"));
    QApplication::setApplicationVersion(corvane::programVersion());
    QApplication::setDesktopFileName(QStringLiteral("org.talvoren.corvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/corvane.png")));

    // Read after the application has taken its own options (-platform…) out
    // of argv, as bytes, so a name that is not valid UTF-8 names its own file.
    const corvane::CommandLine line = corvane::readEditorCommandLine(corvane::programArguments(argc, argv));
    if (line.action != corvane::CommandLine::Action::Run)
        return printCommandLineAnswer(line);
    corvane::TfrmMain window(line.files);
    window.show();
    // Ended already while it opened (a quit before the loop runs is lost).
    if (!window.isVisible())
        return 0;
    return QApplication::exec();
}
