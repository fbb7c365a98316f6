// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/CommandLine.h"

namespace corvane {

// The editor's command line: an optional file to open, --help, --version.
CommandLine readEditorCommandLine(const QStringList &arguments);
QString editorHelpText();
// What the editor says, on standard error, when no display can be had.
QString editorNoDisplayText();

} // namespace corvane
