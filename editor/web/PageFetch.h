// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QWebEngineScript>

namespace corvane {

// The engine's fetch() takes no address of our own scheme, while
// XMLHttpRequest does. This script, run in every frame before the page's
// own, gives the page a fetch() that answers our addresses through
// XMLHttpRequest, under the same rules as any other request of the page.
QWebEngineScript pageFetchScript();
// The same script for a worker, which no page script reaches: served
// before the worker's own.
QByteArray pageFetchSource();

} // namespace corvane
