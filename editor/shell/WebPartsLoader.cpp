// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/WebPartsLoader.h"

#include "editor/web/WebParts.h"
#include "widgets/UiSeams.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace corvane {

namespace {

struct Loaded
{
    bool tried = false;
    bool told = false;
    WebParts *parts = nullptr;
    QString error;
};

Loaded &loaded()
{
    static Loaded state;
    return state;
}

} // namespace

QString webPluginFileName()
{
    // Beside the program, never from a search path: only our own plugin loads.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-web.so");
}

WebParts *webParts()
{
    Loaded &state = loaded();
    if (!state.tried) {
        state.tried = true;
        // The engine loaded late needs contexts shared from the start;
        // without them it would crash on its first page.
        if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
            state.error = QStringLiteral("Qt::AA_ShareOpenGLContexts is not set");
            return nullptr;
        }
        // The loader may go: the plugin stays loaded for the rest of the run.
        QPluginLoader loader(webPluginFileName());
        state.parts = qobject_cast<WebParts *>(loader.instance());
        if (!state.parts)
            state.error = loader.errorString();
    }
    return state.parts;
}

LocalPage *createLocalPage(QWidget *parent)
{
    if (WebParts *parts = webParts())
        return parts->createLocalPage(parent);
    Loaded &state = loaded();
    if (!state.told) {
        state.told = true;
        ui::MessageRequest request;
        request.icon = QMessageBox::Warning;
        request.title = QCoreApplication::applicationName();
        request.text =
            QCoreApplication::translate("corvane::TfrmMain", "Pages cannot be shown: %1").arg(state.error);
        ui::showMessage(parent, request);
    }
    return nullptr;
}

} // namespace corvane
