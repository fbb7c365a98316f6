// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane {

// The folder of the program, where Toolbar.ini, Images/ and Snipetts/ live.
// Always the executable's folder, never the current one; tests may point it elsewhere.
QString programFolder();
void setProgramFolderForTesting(const QString &folder); // empty restores the real one

// programFolder() + "/" + relative
QString programFile(const QString &relative);

} // namespace corvane
