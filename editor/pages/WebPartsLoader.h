// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace corvane {

class LocalPage;
class WebParts;

// The web plugin beside the program, loaded the first time a page view is
// wanted and kept. Null when it cannot be loaded.
WebParts *webParts();

// Why the engine must not be started: its sandbox does not start for the root
// user, and without it the engine ends the whole program, unsaved text and
// all. Empty when it can run, or when the user turned the sandbox off
// (QTWEBENGINE_DISABLE_SANDBOX, or --no-sandbox among the engine's flags).
QString sandboxRefusal(bool root, const QByteArray &disableSandbox, const QByteArray &engineFlags);

// A page view from the plugin, or null after telling the user (once) why
// there is none.
LocalPage *createLocalPage(QWidget *parent);

} // namespace corvane
