// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane {

// The name as a full path: a relative name is taken in folder (empty: the
// current folder) and "." and ".." are taken out, except a ".." after a link,
// which leads elsewhere than the text before it says. An empty or full name
// comes back as it is.
QString absoluteFileName(const QString &name, const QString &folder = {});

} // namespace corvane
