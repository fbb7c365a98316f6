// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/base/Settings.h"

namespace corvane::settings {

// Each call makes a new QSettings object, which the caller owns.
std::unique_ptr<QSettings> open()
{
    return std::make_unique<QSettings>(QString::fromLatin1(Organization), QString::fromLatin1(Application));
}

} // namespace corvane::settings
