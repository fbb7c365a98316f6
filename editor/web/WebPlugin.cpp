// SPDX-License-Identifier: GPL-3.0-or-later
// The plugin's entry: loaded by the program at the first page view.
#include "editor/web/WebPage.h"

#include <QObject>

namespace corvane {

class WebPlugin : public QObject, public WebPartsImpl
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CorvaneWebParts_iid)
    Q_INTERFACES(corvane::WebParts)
};

} // namespace corvane

#include "WebPlugin.moc"
