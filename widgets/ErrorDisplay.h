// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace corvane {

// Runs an event handler to its end. Any error it raises is shown as a message
// box with the error's text (a Cancelled one shows nothing); nothing escapes
// into Qt's event loop.
// Returns whether the handler finished without an error.
bool runGuarded(QWidget *parent, const std::function<void()> &handler);

// The message box of the program's default error display.
void showError(QWidget *parent, const QString &text);

} // namespace corvane
