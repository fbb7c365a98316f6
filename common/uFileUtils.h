// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <initializer_list>

namespace corvane {

class RegularFile;

// Size of a file in bytes as plain decimal digits; throws when it cannot be opened.
QString FileSizeText(const QString &path);

// Last access time, local, at the two-second precision file lists use; the
// present moment when the path does not exist.
QDateTime FileAccessDate(const QString &path);

// The extension: from the last "." to the end when that dot stands after the
// last "/", else empty. "a." gives "."; ".bashrc" gives ".bashrc".
QString fileExtension(const QString &path);

// The name after the last "/".
QString fileNamePart(const QString &path);

// The whole file, byte for byte. Throws "Cannot open file" (directories included).
QByteArray readWholeFile(const QString &path);

// Replaces the file atomically: a temporary file beside the target is renamed
// over it, so a failed write or a killed program leaves the old file as it
// was. Keeps the target's permissions (and owner, where allowed) and writes
// through a symbolic link to its target. A file without write permission is
// refused before anything is written. Throws "Cannot create file".
void writeWholeFile(const QString &path, QByteArrayView data);
// The same with the content in parts, followed by what rest has still to
// read (rest may be the target itself, opened before).
void writeWholeFile(const QString &path, std::initializer_list<QByteArrayView> parts, RegularFile *rest);

} // namespace corvane
