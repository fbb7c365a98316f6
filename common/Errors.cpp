// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"

#include "common/RegularFile.h"

#include <QCoreApplication>

#include <cstring>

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

QString cannotCreateText(const QString &path, int error)
{
    if (error == 0)
        return cannotCreateText(path);
    return QCoreApplication::translate("corvane", "%1: %2").arg(cannotCreateText(path), systemReason(error));
}

QString systemReason(int error)
{
    char buffer[256];
    // The GNU strerror_r, which may answer with a text of its own.
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

void throwCannotOpen(const QString &path)
{
    throw Error(cannotOpenText(path));
}

void throwCannotCreate(const QString &path)
{
    throw Error(cannotCreateText(path));
}

void throwCannotCreate(const QString &path, int error)
{
    throw Error(cannotCreateText(path, error));
}

} // namespace corvane
