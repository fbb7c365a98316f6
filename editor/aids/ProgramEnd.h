// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace corvane {

// Asks the program to end once control is back in the event loop: the main
// window closes the usual way (settings, unsaved-changes prompt), then the
// application quits. Tests replace the handler so they keep running.
void requestProgramEnd();

using ProgramEndHandler = std::function<void()>;
void setProgramEndHandler(ProgramEndHandler handler); // empty restores the real one

} // namespace corvane
