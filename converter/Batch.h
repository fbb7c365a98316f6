// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/CommandLine.h"

#include <QString>
#include <QStringList>

class QTextStream;

// Plaintag without a window, for scripts.
namespace corvane::plaintag {

// Whether the command line asks for a mode that needs no display; decided
// before any application object exists.
bool isHeadlessCommand(int argc, char **argv);

// What the window says, on standard error, when no display can be had.
QString noDisplayText();

// Reads the command line (arguments after the program name); batch tells
// whether it asks for "--batch FILE...".
CommandLine readPlaintagCommandLine(const QStringList &arguments, bool *batch);

// Runs "--batch FILE...", "--help" or "--version" (arguments after the program name).
// Returns the exit status: 0 when every file was converted, 1 when any failed,
// 2 for a command line it does not understand.
int runHeadless(const QStringList &arguments, QTextStream &out, QTextStream &err);

// Converts each file beside itself with the stored options, each titled by its
// own name; reports failures on err and goes on with the next file.
// Returns the number of files that failed.
int convertBatch(const QStringList &files, QTextStream &err);

QString helpText();

} // namespace corvane::plaintag
