// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/base/AppPaths.h"

#include <QCoreApplication>

namespace corvane {

namespace {
// A local static is built on first use, so callers do not depend on initialisation order. The
// reference lets the setter write to it; empty means no override.
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolderForTesting(const QString &folder)
{
    overrideFolder() = folder;
}

QString programFile(const QString &relative)
{
    return programFolder() + QLatin1Char('/') + relative;
}

} // namespace corvane
