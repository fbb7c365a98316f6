// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CommandLine.h"

#include "common/RegularFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace corvane {

QString programVersion()
{
    return QStringLiteral(CORVANE_VERSION);
}

QStringList programArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(decodeFileName(argv[i]));
    return arguments;
}

bool givesOption(int argc, char **argv, std::initializer_list<const char *> options)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        for (const char *option : options)
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

bool canShowWindow(int argc, char **argv)
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

CommandLine readCommandLine(QCommandLineParser &parser, const QString &program, const QString &helpText,
                            const QStringList &arguments)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // "-abc" is one unknown option, not three.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    CommandLine line;
    if (!parser.parse(QStringList(program) + arguments)) {
        line.action = CommandLine::Action::Refuse;
        line.text = program + QStringLiteral(": ") + parser.errorText() + QStringLiteral("\n\n") + helpText;
        return line;
    }
    line.files = parser.positionalArguments();
    if (parser.isSet(help) || parser.isSet(version)) {
        const bool alone = line.files.isEmpty() && parser.optionNames().size() == 1;
        line.action = alone ? CommandLine::Action::Print : CommandLine::Action::Refuse;
        line.text = !alone ? QCoreApplication::translate("corvane", "%1: --help and --version stand alone")
                                     .arg(program) +
                                 QStringLiteral("\n\n") + helpText
                    : parser.isSet(help) ? helpText
                                         : program + QLatin1Char(' ') + programVersion() + QLatin1Char('\n');
    }
    return line;
}

} // namespace corvane
