// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace corvane {

class LocalPage;
class WebParts;

// The web plugin beside the program, loaded the first time a page view is
// wanted and kept. Null when it cannot be loaded.
WebParts *webParts();

// A page view from the plugin, or null after telling the user (once) why
// there is none.
LocalPage *createLocalPage(QWidget *parent);

} // namespace corvane
