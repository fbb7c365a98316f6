// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWebEngineScript>

namespace corvane {

// Run in a world of our own before each page's own scripts: takes the marks
// off the elements of a marked page as the parser makes them, keeping each
// element by its number (what a script copies or makes later carries none),
// and offers show(n), which outlines element n and scrolls it into view, and
// at(x, y), the number of the marked element at a point. The page's scripts
// see neither the marks nor these.
QWebEngineScript elementMarksScript();

} // namespace corvane
