// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for a screen reader on the accessibility bus: it asks the
// registry for every object, window and focus event, as a reader does, so
// that applications send them, and counts what arrives. With --read it also
// walks every application's tree of objects every 200 ms (names, roles and
// children, lists included), as a reader reading a window does.
//   atspi_listener [--read]     prints the counts to stderr at SIGTERM
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QHash>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Names one accessible object: the bus name of the application that owns it and the object's path
// there. Both are needed, as a path means something only within one service. On the bus it is a
// structure of a string and an object path.
struct ObjectRef
{
    QString service;
    QDBusObjectPath path;
};

// Fields are read in the order operator<< writes them. The list extraction in children() runs this
// once for each element.
const QDBusArgument &operator>>(const QDBusArgument &arg, ObjectRef &ref)
{
    arg.beginStructure();
    arg >> ref.service >> ref.path;
    arg.endStructure();
    return arg;
}

// Nothing here sends an ObjectRef, but qDBusRegisterMetaType needs both operators to compile.
QDBusArgument &operator<<(QDBusArgument &arg, const ObjectRef &ref)
{
    arg.beginStructure();
    arg << ref.service << ref.path;
    arg.endStructure();
    return arg;
}

// Read end in [0], write end in [1]. Global because a signal handler cannot capture anything.
int g_quitPipe[2];

class Listener : public QObject
{
    Q_OBJECT

public:
    explicit Listener(const QDBusConnection &bus)
        : m_bus(bus)
    {
    }
    // Keyed by the signal's member name alone, so signals of the same name from different
    // interfaces add up in one count.
    QHash<QString, int> counts;
    // Running total over all walks: an object met in ten walks counts ten times.
    qint64 read = 0;

public slots:
    void heard(const QDBusMessage &message) { ++counts[message.member()]; }

    // Runs inside the timer's slot with blocking calls, so heard events and the quit request wait
    // until the walk is over.
    void readAll()
    {
        QList<ObjectRef> apps = children(
            {QStringLiteral("org.a11y.atspi.Registry"), QDBusObjectPath("/org/a11y/atspi/accessible/root")});
        QElapsedTimer walk;
        walk.start();
        const qint64 before = read;
        for (const ObjectRef &app : apps)
            readTree(app, 0);
        // A walk that met no object or a single one prints nothing: from 10 to 11, 11 > 11 is
        // false.
        if (read > before + 1)
            std::fprintf(stderr, "atspi_listener: read %lld objects in %lld ms\n", read - before,
                         walk.elapsed());
    }

private:
    QList<ObjectRef> children(const ObjectRef &ref)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(ref.service, ref.path.path(),
                                                           QStringLiteral("org.a11y.atspi.Accessible"),
                                                           QStringLiteral("GetChildren"));
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, 120000);
        QList<ObjectRef> out;
        // An error, a timeout or an empty reply leaves the list empty, so the caller takes the
        // object for one without children.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            reply.arguments().first().value<QDBusArgument>() >> out;
        return out;
    }

    // Depth first, the parent before its children. Visited objects are not remembered, so the
    // depth limit is what ends a cycle: objects at depth 12 are still counted and asked for their
    // name, but not for children.
    void readTree(const ObjectRef &ref, int depth)
    {
        ++read;
        QDBusMessage name = QDBusMessage::createMethodCall(ref.service, ref.path.path(),
                                                           QStringLiteral("org.freedesktop.DBus.Properties"),
                                                           QStringLiteral("Get"));
        name << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
        // The reply is dropped; the call is made for the work it gives the application.
        m_bus.call(name, QDBus::Block, 120000);
        if (depth < 12)
            for (const ObjectRef &child : children(ref))
                readTree(child, depth + 1);
    }

    QDBusConnection m_bus;
};

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ObjectRef)

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<ObjectRef>();
    qDBusRegisterMetaType<QList<ObjectRef>>();
    // The session bus only tells the address; the events travel on a separate bus.
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus"), QDBusConnection::sessionBus());
    const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
    if (!address.isValid()) {
        std::fprintf(stderr, "atspi_listener: no accessibility bus\n");
        return 1;
    }
    const QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    Listener listener(bus);
    // Empty service, path and signal name match every sender, object and member of the interface.
    // connect() is not const, hence the copy, which shares the same connection.
    for (const char *kind : {"Object", "Window", "Focus"})
        QDBusConnection(bus).connect({}, {}, QStringLiteral("org.a11y.atspi.Event.") + kind, {}, &listener,
                                     SLOT(heard(QDBusMessage)));
    QDBusInterface registry(QStringLiteral("org.a11y.atspi.Registry"),
                            QStringLiteral("/org/a11y/atspi/registry"),
                            QStringLiteral("org.a11y.atspi.Registry"), bus);
    // Asked for after the connections above, so that events sent in response already have a
    // receiver.
    for (const char *event : {"object:", "window:", "focus:"})
        registry.call(QStringLiteral("RegisterEvent"), QString::fromLatin1(event), QStringList(), QString());
    QTimer reader;
    if (app.arguments().contains(QStringLiteral("--read"))) {
        QObject::connect(&reader, &QTimer::timeout, &listener, &Listener::readAll);
        reader.start(200);
    }
    // The pipe must exist before the handler that writes to it is installed.
    if (pipe(g_quitPipe) != 0)
        return 1;
    // The handler does no more than write(), which is allowed in a signal handler; the byte wakes
    // the notifier, and the event loop then quits in the normal way, so the counts below get
    // printed.
    std::signal(SIGTERM, [](int) { [[maybe_unused]] auto n = write(g_quitPipe[1], "q", 1); });
    QSocketNotifier quit(g_quitPipe[0], QSocketNotifier::Read);
    QObject::connect(&quit, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::fprintf(stderr, "atspi_listener: listening\n");
    const int rc = app.exec();
    for (auto it = listener.counts.cbegin(); it != listener.counts.cend(); ++it)
        std::fprintf(stderr, "atspi_listener: %s %d\n", qPrintable(it.key()), it.value());
    std::fprintf(stderr, "atspi_listener: %lld objects read\n", listener.read);
    return rc;
}

#include "atspi_listener.moc"
