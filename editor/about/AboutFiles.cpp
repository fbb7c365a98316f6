// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/about/AboutFiles.h"

#include "editor/base/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace corvane {

namespace {
// Chooses where the About window's files live and keeps two addresses in one of them. File names
// come from the running executable, and the folder is chosen anew at each call by testing whether
// the program's folder is writable. Reading starts from the built-in addresses and lets stored
// values replace them.
const QString section = QStringLiteral("About");
const QString keyNews = QStringLiteral("LastNews");
const QString keyUpdate = QStringLiteral("LastUpdate");

QString fileName(const QString &extension)
{
    // Drops only the last extension: tool.x.exe with .abt gives tool.x.abt.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + extension;
}

QString perUserFile(const QString &extension)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           fileName(extension);
}

bool programFolderWritable()
{
    return QFileInfo(programFolder()).isWritable();
}

QString serverAddress(const char *path)
{
    // The parts are joined at compile time, so both macros must be string literals, and path must
    // bring its own leading slash.
    return QStringLiteral(CORVANE_UPDATE_SCHEME "://" CORVANE_UPDATE_HOST) + QLatin1String(path);
}
} // namespace

QString aboutFileForWriting(const QString &extension)
{
    if (programFolderWritable())
        return programFile(fileName(extension));
    const QString path = perUserFile(extension);
    // The per-user folder may not exist yet. A failure here shows only when the file is written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString aboutFileForReading(const QString &extension)
{
    if (!programFolderWritable() && QFileInfo::exists(perUserFile(extension)))
        return perUserFile(extension);
    return programFile(fileName(extension));
}

QString builtInNewsAddress()
{
    return serverAddress("/talvoren/news.asp");
}

QString builtInUpdateAddress()
{
    return serverAddress("/talvoren/downloads/CorvaneUpdate.zip");
}

AboutAddresses readAboutAddresses()
{
    AboutAddresses addresses{builtInNewsAddress(), builtInUpdateAddress()};
    QSettings ini(aboutFileForReading(QStringLiteral(".abt")), QSettings::IniFormat);
    ini.beginGroup(section);
    const QString news = ini.value(keyNews).toString();
    const QString update = ini.value(keyUpdate).toString();
    // Each key counts by itself: a stored news address with an empty update address gives the
    // stored news and the built-in update.
    if (!news.isEmpty())
        addresses.news = news;
    if (!update.isEmpty())
        addresses.update = update;
    return addresses;
}

bool writeAboutAddresses(const AboutAddresses &addresses)
{
    QSettings ini(aboutFileForWriting(QStringLiteral(".abt")), QSettings::IniFormat);
    ini.beginGroup(section);
    ini.setValue(keyNews, addresses.news);
    ini.setValue(keyUpdate, addresses.update);
    ini.endGroup();
    // QSettings may otherwise put off writing, and status() would then not yet show a failure.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace corvane
