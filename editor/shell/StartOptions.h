// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/CommandLine.h"

namespace corvane {

// The editor's command line: an optional file to open, --help, --version.
CommandLine readEditorCommandLine(const QStringList &arguments);
QString editorHelpText();

} // namespace corvane
