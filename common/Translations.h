// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

class QCoreApplication;

namespace corvane {

// Installs Qt's own translations (from the system's Qt) and the programs'
// (built in) for the locale on the application; a language without a
// translation keeps the English texts. Returns how many were installed.
int installTranslations(QCoreApplication &app, const QLocale &locale = QLocale::system());

} // namespace corvane
