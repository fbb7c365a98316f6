// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/StartOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace corvane {

QString editorNoDisplayText()
{
    // translate is static and returns the source text when it finds no translation, so this works
    // without an application object too.
    return QCoreApplication::translate("corvane", "corvane: the editor needs a display.\n");
}

QString editorHelpText()
{
    // The adjacent literals join into one string, and a translation is looked up by the whole of
    // it: changing even one space makes existing translations fall back to English.
    return QCoreApplication::translate(
        "corvane", "Usage: corvane [FILE]\n"
                   "       corvane --help | --version\n"
                   "\n"
                   "Edits HTML pages and web scripts.\n"
                   "\n"
                   "  corvane            opens the editor with an untitled document.\n"
                   "  corvane FILE       opens the editor with FILE, highlighted by its extension.\n"
                   "                     A file that cannot be read is reported in the window,\n"
                   "                     which then starts untitled. Further names are ignored.\n"
                   "  corvane -- FILE    takes FILE as a file name even when it starts with \"-\".\n"
                   "  corvane --help     shows this text; --version shows the version.\n");
}

CommandLine readEditorCommandLine(const QStringList &arguments)
{
    // The parser ends with this call; only the CommandLine, returned by value, reaches the caller.
    QCommandLineParser parser;
    return readCommandLine(parser, QStringLiteral("corvane"), editorHelpText(), arguments);
}

} // namespace corvane
