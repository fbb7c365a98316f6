// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/files/FileFacts.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

QString FileTypeName(const QString &extension)
{
    if (extension.isEmpty())
        return {};
    // A folder of thousands of files has a handful of extensions.
    static QHash<QString, QString> cache;
    const auto found = cache.constFind(extension);
    if (found != cache.cend())
        return *found;
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QLatin1String("x") + extension, QMimeDatabase::MatchExtension);
    const QString text = type.isDefault() ? extension : type.comment();
    cache.insert(extension, text);
    return text;
}

FileFacts fileFacts(const QString &path)
{
    // A stat and an access check: opening each of thousands of files would
    // cost a third more, and a pipe must not be opened at all.
    const QByteArray name = encodeFileName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(name.constData(), R_OK) != 0)
        throwCannotOpen(path);
    return {QString::number(qint64(st.st_size)), QDateTime::fromSecsSinceEpoch(st.st_atim.tv_sec).date()};
}

QString shortDateText(QDate date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QIcon fileIcon(const QString &name)
{
    // Looked up once per extension: a MIME lookup per row would cost more
    // than everything else a row needs.
    static QHash<QString, QIcon> byExtension;
    const QString extension = fileExtension(name);
    const auto found = byExtension.constFind(extension);
    if (found != byExtension.cend())
        return *found;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName(), QIcon::fromTheme(QStringLiteral("text-x-generic")));
    byExtension.insert(extension, icon);
    return icon;
}

} // namespace corvane
