#include "common/uFileUtils.h"

#include "common/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace corvane {

QString FileSizeText(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throwCannotOpen(path);
    return QString::number(file.size());
}

QDateTime FileAccessDate(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QDateTime::currentDateTime();
    QDateTime accessed = info.lastRead().toLocalTime();
    const int year = accessed.date().year();
    if (year < 1980 || year > 2107)
        return accessed;
    const QTime t = accessed.time();
    accessed.setTime(QTime(t.hour(), t.minute(), t.second() & ~1));
    return accessed;
}

QString fileExtension(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < path.lastIndexOf(QLatin1Char('/')))
        return {};
    return path.mid(dot);
}

QString fileNamePart(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throwCannotOpen(path);
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throwCannotOpen(path);
    return data;
}

void writeWholeFile(const QString &path, QByteArrayView data)
{
    // QSaveFile resolves a symbolic link to its target and keeps the existing
    // file's permissions; without a writable folder it refuses instead of
    // falling back to writing the target in place.
    // A file without any write permission is read-only for everybody, root included.
    const QFileInfo target(path);
    constexpr auto AnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (target.isDir() || (target.exists() && !(target.permissions() & AnyWrite)))
        throwCannotCreate(path);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throwCannotCreate(path);
    if (file.write(data.data(), data.size()) != data.size() || !file.commit())
        throwCannotCreate(path);
}

} // namespace corvane
