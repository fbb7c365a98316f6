// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ErrorDisplay.h"
#include "wizards/newpage/NewPage.h"

#include <QApplication>

// Runs the new-page wizard inside runGuarded and turns its result into exit code 0 or 1; the path
// from run() is dropped.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("New page"));
    using namespace corvane::newpage;
    const bool done = corvane::runGuarded(nullptr, [] { NewPageWizard().run(nullptr, defaultFolder()); });
    return done ? 0 : 1;
}
