// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/about/PartialFile.h"

#include "common/uFileUtils.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>

namespace corvane {

PartialFile::PartialFile(const QString &destination)
    : m_destination(QFileInfo(destination).absoluteFilePath())
    , m_file(QFileInfo(m_destination)
                 .absoluteDir()
                 .filePath(QLatin1String(TemporaryFilePrefix) + QStringLiteral("XXXXXX")))
{
    // Opened only to claim a unique name; the download writes it by name.
    m_valid = m_file.open();
    m_file.close();
}

bool PartialFile::putInPlace()
{
    if (!m_valid)
        return false;
    // Unlike QFile::rename, this replaces an existing destination.
    std::error_code error;
    std::filesystem::rename(QFileInfo(path()).filesystemFilePath(),
                            QFileInfo(m_destination).filesystemFilePath(), error);
    if (error)
        return false;
    m_file.setAutoRemove(false);
    m_valid = false;
    return true;
}

} // namespace corvane
