// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"

#include "common/RegularFile.h"

#include <QCoreApplication>

namespace corvane {

Error::Error(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toUtf8())
{
}

QString cannotOpenText(const QString &path)
{
    // A name that is not UTF-8 shows its stray bytes as \xHH, not as boxes.
    return QCoreApplication::translate("corvane", "Cannot open file %1").arg(printableFileName(path));
}

QString cannotCreateText(const QString &path)
{
    return QCoreApplication::translate("corvane", "Cannot create file %1").arg(printableFileName(path));
}

void throwCannotOpen(const QString &path)
{
    throw Error(cannotOpenText(path));
}

void throwCannotCreate(const QString &path)
{
    throw Error(cannotCreateText(path));
}

} // namespace corvane
