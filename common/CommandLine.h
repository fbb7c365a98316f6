// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class QCommandLineParser;

namespace corvane {

// The version both programs report.
QString programVersion();

// The arguments after the program's name, each decoded so that it maps back
// to the bytes given, even when they are not valid UTF-8.
QStringList programArguments(int argc, char **argv);

// Whether one of the options is given before a "--" that ends the options;
// for decisions made before any application object exists.
bool givesOption(int argc, char **argv, std::initializer_list<const char *> options);

// Whether a window could be shown: something names a display or a platform.
// Without one, making a GUI application would abort with Qt's own message.
bool canShowWindow(int argc, char **argv);

// What a command line asks for, once parsed.
struct CommandLine
{
    enum class Action {
        Run,    // go on with the files
        Print,  // print text on standard output and end with 0
        Refuse, // print text on standard error and end with 2
    };
    Action action = Action::Run;
    QString text;
    QStringList files;
};

// Parses arguments (without the program's name) with a parser that knows
// -h/--help and --version besides its own options; "--" ends the options, so a
// file may be named like one. helpText is the program's own usage text.
CommandLine readCommandLine(QCommandLineParser &parser, const QString &program, const QString &helpText,
                            const QStringList &arguments);

} // namespace corvane
