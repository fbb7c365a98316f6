// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QIcon>
#include <QString>

namespace corvane {

// The text of the Type column for an extension with its dot, from the
// desktop's MIME database: the type's description; the extension itself when
// the type is unknown; empty for no extension.
QString FileTypeName(const QString &extension);

// What a file list shows of one file, learnt from one open and one status
// call. Throws "Cannot open file" when the file cannot be opened for reading
// or is not a regular file, so the row can be dropped.
struct FileFacts
{
    QString sizeText; // bytes in decimal
    QDate accessed;   // local date of the last access
};
FileFacts fileFacts(const QString &path);

// The date as the Date column shows it: the default locale's short date.
QString shortDateText(QDate date);

// The desktop's small icon for a file of that name, by its type.
QIcon fileIcon(const QString &name);

} // namespace corvane
