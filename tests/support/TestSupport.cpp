// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestSupport.h"

#include "editor/base/SciCalls.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace corvane::test {

IsolatedSettings::IsolatedSettings()
{
    // QSettings keeps a separate path for each format, so both are redirected. Only stores opened
    // afterwards follow the new path, so this object must exist before the code under test opens
    // its settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    // Kept apart from the value, because qgetenv gives an empty array both for an unset variable
    // and for one set to nothing.
    m_hadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    m_oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/state")));
}

IsolatedSettings::~IsolatedSettings()
{
    if (m_hadState)
        qputenv("XDG_STATE_HOME", m_oldState);
    else
        qunsetenv("XDG_STATE_HOME");
}

ScriptedDialogs::ScriptedDialogs()
{
    // The handler captures this, so the object must outlive its use. Answers go out in the order
    // they were queued: with Yes and No queued, the third message gets its default button.
    ui::setMessageHandler([this](QWidget *, const ui::MessageRequest &r) {
        messages.append(r);
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        return r.defaultButton != QMessageBox::NoButton ? r.defaultButton : QMessageBox::Ok;
    });
    ui::setFileDialogHandler([this](QWidget *, const ui::FileDialogRequest &r) {
        fileDialogs.append(r);
        // One entry is the whole answer to one dialog, so a choice of several files uses up a
        // single entry.
        return m_files.isEmpty() ? QStringList() : m_files.takeFirst();
    });
}

ScriptedDialogs::~ScriptedDialogs()
{
    // An empty handler replaces the lambda, which would otherwise keep pointing at this destroyed
    // object.
    ui::setMessageHandler({});
    ui::setFileDialogHandler({});
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const auto &m : messages)
        texts.append(m.text);
    return texts;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A folder that could not be made shows up here as a failed open. qFail records the failure
    // but does not leave the calling test function, which runs on.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail(qPrintable(QStringLiteral("cannot write %1").arg(path)), __FILE__, __LINE__);
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    writeFile(path, bytes);
    return path;
}

void writeDeepFile(const QString &root, const QByteArrayList &folders, const QByteArray &name,
                   const QByteArray &bytes)
{
    QDir().mkpath(root);
    // Only root is opened by its path, so root itself must fit the system's limit; every later
    // step names one entry relative to an open descriptor.
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const QByteArray &folder : folders) {
        if (fd < 0)
            break;
        ::mkdirat(fd, folder.constData(), 0755);
        // This open decides whether the step worked: a folder already there makes mkdirat fail and
        // is still entered. It must come before the outer descriptor is closed. On failure fd
        // becomes -1, the loop stops and the failure is reported once at the end.
        const int inner = ::openat(fd, folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = inner;
    }
    const int file =
        fd < 0 ? -1 : ::openat(fd, name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = file >= 0 && ::write(file, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (file >= 0)
        ::close(file);
    if (fd >= 0)
        ::close(fd);
    if (!written)
        QTest::qFail(qPrintable(QStringLiteral("cannot write %1 deep in %2").arg(QString(name), root)),
                     __FILE__, __LINE__);
}

QString readTsText(QXmlStreamReader &xml)
{
    const QString element = xml.name().toString();
    QString text;
    // End tags of inner elements have another name and are passed over. atEnd also turns true on a
    // parse error, so broken XML cannot loop for ever.
    while (!xml.atEnd() && (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != element)) {
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            const QStringView value = xml.attributes().value(QLatin1String("value"));
            bool ok = false;
            // A leading x marks hexadecimal: "xd" and "13" both give character 13. A value that is
            // no number leaves ok false and adds nothing.
            const uint code = value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
            if (ok)
                text += QChar(char16_t(code));
        }
    }
    return text;
}

void makeSocketFile(const QString &path)
{
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // The strict comparison leaves one byte for the closing zero, which the zero-initialised
    // address supplies.
    const bool fits = size_t(native.size()) < sizeof address.sun_path;
    if (fits)
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    // bind creates the file and fails when something already stands at the path, so the path must
    // be free.
    const bool bound = fits && ::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(sock);
    if (!bound)
        QTest::qFail(qPrintable(QStringLiteral("cannot make a socket at %1").arg(path)), __FILE__, __LINE__);
}

void removeTree(const QString &root)
{
    // rm walks by descriptors; Qt's removal goes by whole paths.
    QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), root});
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, and shows up in a
    // failed comparison.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

QVariantMap storedValues(const QString &organization, const QString &application, const QStringList &keys)
{
    QSettings store(organization, application);
    QVariantMap values;
    // A key that is not stored still gets an entry, holding an invalid QVariant.
    for (const QString &key : keys)
        values.insert(key, store.value(key));
    return values;
}

void storeValues(const QString &organization, const QString &application, const QVariantMap &values)
{
    QSettings store(organization, application);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.setValue(it.key(), it.value());
    // setValue may only change memory, so the status says something about the write only after the
    // sync.
    store.sync();
    QCOMPARE(store.status(), QSettings::NoError);
}

long sci(QsciScintilla *e, unsigned int message, unsigned long w, long l)
{
    // The namespace is spelled out because a plain sci would name the overloads here and not the
    // program's function.
    return corvane::sci(e, message, static_cast<long>(w), l);
}

long sci(QsciScintilla &e, unsigned int message, unsigned long w, long l)
{
    return sci(&e, message, w, l);
}

long sci(QsciScintilla *e, unsigned int message, unsigned long w, const char *text)
{
    return corvane::sci(e, message, static_cast<long>(w), text);
}

long sci(QsciScintilla *e, unsigned int message, unsigned long w, char *buffer)
{
    return corvane::sci(e, message, static_cast<long>(w), buffer);
}

void typeAtEnd(QsciScintilla *e, QByteArrayView bytes)
{
    // SCI_ADDTEXT inserts at the caret, so the caret has to move first. The length is passed
    // along, so bytes may hold zeros and need no terminator.
    corvane::sci(e, QsciScintillaBase::SCI_DOCUMENTEND);
    corvane::sci(e, QsciScintillaBase::SCI_ADDTEXT, bytes.size(), bytes.data());
}

void addOddInputRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("directory") << "directory";
    QTest::newRow("endless device") << "device";
    QTest::newRow("pipe without writer") << "fifo";
}

QString oddInput(const QString &kind, const QString &dir)
{
    // Nothing is created for this kind, so dir must not hold a file of that name.
    if (kind == "missing")
        return dir + "/missing.sql";
    if (kind == "device")
        return "/dev/zero";
    if (kind == "fifo") {
        const QString pipe = dir + "/pipe.txt";
        // mkfifo fails on an existing name, so a pipe left by an earlier row is removed first. If
        // it still fails, qFatal ends the whole program, not just the row.
        QFile::remove(pipe);
        if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
            qFatal("cannot make a pipe in %s", qPrintable(dir));
        return pipe;
    }
    // "directory" ends here, as does any kind not listed above: the folder itself is the input.
    return dir;
}

} // namespace corvane::test
