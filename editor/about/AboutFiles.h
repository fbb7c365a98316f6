// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane {

// The About window's files carry the program's name with another extension
// (".abt" for the two addresses, ".news" for the last news). They live beside
// the program, or in the per-user data folder when the program's folder is
// not writable.
QString aboutFileForWriting(const QString &extension);
// The per-user file when the program's folder is not writable and the user
// has one; otherwise the one beside the program.
QString aboutFileForReading(const QString &extension);

// The two built-in addresses on the maker's server, whose scheme and host are
// build settings.
QString builtInNewsAddress();
QString builtInUpdateAddress();

struct AboutAddresses
{
    QString news;
    QString update;
};

// The stored addresses; a missing or empty key keeps the built-in one.
AboutAddresses readAboutAddresses();
// Returns whether the settings file was written.
bool writeAboutAddresses(const AboutAddresses &addresses);

} // namespace corvane
