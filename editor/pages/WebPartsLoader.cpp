// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pages/WebPartsLoader.h"

#include "editor/webparts/WebParts.h"
#include "widgets/UiSeams.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QPluginLoader>

#include <unistd.h>

// Qt's own hook for the context that all others share (exported by Qt GUI).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace corvane {

namespace {

QtMessageHandler g_passOn = nullptr;
QOpenGLContext *g_shared = nullptr;

void dropSharedContext()
{
    qt_gl_set_global_share_context(nullptr);
    delete g_shared;
    g_shared = nullptr;
}

// Sharing is asked for late on purpose (asked for at start, it would load
// OpenGL at every start); Qt's reminder about that is no news.
void quietAboutLateSharing(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_passOn &&
        !message.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set before")))
        g_passOn(type, context, message);
}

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

QString webPluginFileName()
{
    // Beside the program, never from a search path: only our own plugin loads.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-web.so");
}

} // namespace

QString sandboxRefusal(bool root, const QByteArray &disableSandbox, const QByteArray &engineFlags)
{
    if (!root)
        return {};
    const QByteArray off = disableSandbox.trimmed();
    if (!off.isEmpty() && off != "0")
        return {};
    for (const QByteArray &flag : engineFlags.simplified().split(' '))
        if (flag == "--no-sandbox")
            return {};
    return QCoreApplication::translate("corvane::TfrmMain",
                                       "the web engine does not run for the root user. Start Corvane as a "
                                       "normal user to see pages.");
}

WebParts *webParts()
{
    Loaded &state = loaded();
    if (!state.tried) {
        state.tried = true;
        state.error = sandboxRefusal(::geteuid() == 0, qgetenv("QTWEBENGINE_DISABLE_SANDBOX"),
                                     qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
        if (!state.error.isEmpty())
            return nullptr;
        // The engine renders through contexts shared with one made before
        // it loads; without it the engine crashes on its first page. Made
        // here, not at start, as making it loads the system's OpenGL.
        if (!QOpenGLContext::globalShareContext()) {
            g_shared = new QOpenGLContext;
            g_shared->setFormat(QSurfaceFormat::defaultFormat());
            g_shared->create();
            qt_gl_set_global_share_context(g_shared);
            qAddPostRoutine(dropSharedContext); // while the application still exists
            g_passOn = qInstallMessageHandler(quietAboutLateSharing);
            QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
            qInstallMessageHandler(g_passOn);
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
