// SPDX-License-Identifier: GPL-3.0-or-later
// Whose the files of a write are, and what writes of instances that are gone
// left behind.
#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

QByteArray firstLine(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

QByteArray hostTag()
{
    return QCryptographicHash::hash(QSysInfo::machineHostName().toUtf8(), QCryptographicHash::Sha1)
        .toHex()
        .left(8);
}

QByteArray bootTag()
{
    return firstLine("/proc/sys/kernel/random/boot_id").replace('-', "").left(8);
}

// When a process started, in clock ticks since the boot; empty when there
// is none.
QByteArray startOf(QByteArrayView pid)
{
    const QByteArray stat = firstLine(("/proc/" + pid.toByteArray() + "/stat").constData());
    // The name in parentheses may hold spaces; the start is the 20th field after it.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? QByteArray::number(fields.at(19).toULongLong(), 36) : QByteArray();
}

} // namespace

QByteArray instanceOwner()
{
    // Made anew in a child process, which is an owner of its own.
    static pid_t madeFor = 0;
    static QByteArray owner;
    if (madeFor != ::getpid()) {
        madeFor = ::getpid();
        const QByteArray pid = QByteArray::number(madeFor);
        owner = hostTag() + '.' + bootTag() + '.' + pid + '.' + startOf(pid);
    }
    return owner;
}

OwnerLife ownerLife(QByteArrayView owner)
{
    const QList<QByteArray> parts = owner.toByteArray().split('.');
    if (parts.size() != 4 || parts.at(0) != hostTag())
        return OwnerLife::Unknown;
    if (parts.at(1) != bootTag())
        return OwnerLife::Gone;
    return startOf(parts.at(2)) == parts.at(3) ? OwnerLife::Running : OwnerLife::Gone;
}

namespace {

// The owner a name in the copies folder begins with; none in names from
// before they carried one.
QByteArray ownerOfName(const QString &name)
{
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    return dash > 0 ? encodeFileName(name.left(dash)) : QByteArray();
}

bool isOurTemporary(const QByteArray &path, const QByteArray &owner)
{
    struct stat st;
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    return name.startsWith(TemporaryFilePrefix + owner + '-') && ::lstat(path.constData(), &st) == 0 &&
           S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// Gives a complete new version left hidden beside its file a name a person
// sees there; that name, or empty.
QString reveal(const QByteArray &temp, const QByteArray &target)
{
    const QByteArray stem =
        temp.left(temp.lastIndexOf('/') + 1) + target.mid(target.lastIndexOf('/') + 1) + ".corvane-new";
    for (int n = 1; n < 100; ++n) {
        const QByteArray name = n == 1 ? stem : stem + '-' + QByteArray::number(n);
        if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) == 0)
            return decodeFileName(name);
        if (errno != EEXIST)
            break;
    }
    return {};
}

// Removes what writes of instances that are gone left incomplete, and
// reveals the complete new versions they left beside their files.
QList<LeftoverCopy> settleGoneWrites(const QDir &folder)
{
    QList<LeftoverCopy> revealed;
    const auto exists = [](const QString &path) { return QFileInfo::exists(path); };
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray owner = ownerOfName(name);
        if (owner.isEmpty() || ownerLife(owner) != OwnerLife::Gone)
            continue;
        const QString path = folder.filePath(name);
        const QByteArray native = encodeFileName(path);
        const QString stem = path.left(path.lastIndexOf(QLatin1Char('.')));
        if (name.endsWith(QLatin1String(".part"))) {
            ::unlink(native.constData());
        } else if (name.endsWith(QLatin1String(".beside")) || name.endsWith(QLatin1String(".ready"))) {
            QByteArray record;
            try {
                record = readWholeFile(path);
            } catch (const Error &) {
            }
            // Records of earlier runs broke the line where now a NUL stands.
            const QList<QByteArray> lines = record.split(record.contains('\0') ? '\0' : '\n');
            if (lines.size() == 2 && isOurTemporary(lines.at(0), owner)) {
                if (name.endsWith(QLatin1String(".beside")))
                    ::unlink(lines.at(0).constData());
                else if (const QString shown = reveal(lines.at(0), lines.at(1)); !shown.isEmpty())
                    revealed.append({decodeFileName(lines.at(1)), QString(), shown});
            }
            ::unlink(native.constData());
        } else if (name.endsWith(QLatin1String(".new"))) {
            // Without its record the write went through: the file holds it.
            if (!exists(stem + QStringLiteral(".path")))
                ::unlink(native.constData());
        } else if (name.endsWith(QLatin1String(".path"))) {
            if (!exists(stem + QStringLiteral(".new")) && !exists(stem + QStringLiteral(".old")))
                ::unlink(native.constData());
        }
    }
    return revealed;
}

QString originalOf(const QString &stem)
{
    try {
        return decodeFileName(readWholeFile(stem + QStringLiteral(".path")));
    } catch (const Error &) {
        return {}; // whose it was is lost; the copy still counts
    }
}

} // namespace

QList<LeftoverCopy> leftoverCopies()
{
    const QDir folder(userStateFolder() + QStringLiteral("/copies"));
    QList<LeftoverCopy> found = settleGoneWrites(folder);
    const QStringList names =
        folder.entryList({QStringLiteral("*.old"), QStringLiteral("*.new")}, QDir::Files, QDir::Time);
    for (const QString &name : names) {
        // A write still going on in another instance is its own.
        const QByteArray owner = ownerOfName(name);
        if (!owner.isEmpty() && ownerLife(owner) == OwnerLife::Running)
            continue;
        const QString path = folder.filePath(name);
        const QString stem = path.chopped(4);
        const QString newVersion = stem + QStringLiteral(".new");
        if (name.endsWith(QLatin1String(".old")))
            found.append({originalOf(stem), path, QFileInfo::exists(newVersion) ? newVersion : QString()});
        else if (!owner.isEmpty() && !QFileInfo::exists(stem + QStringLiteral(".old")))
            found.append({originalOf(stem), QString(), path});
    }
    return found;
}

} // namespace corvane
