// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryFile>

namespace corvane {

// A file being downloaded beside its destination under a hidden temporary
// name. The destination is untouched until putInPlace(); a partial file that
// is never put in place is removed with this object.
class PartialFile
{
public:
    explicit PartialFile(const QString &destination);

    // Whether the temporary file could be made; false when the destination's
    // folder is missing or not writable.
    bool isValid() const { return m_valid; }
    QString path() const { return m_file.fileName(); }
    QString destination() const { return m_destination; }

    // Replaces the destination with the file in one step, so it is never
    // seen half written. Returns whether it did.
    bool putInPlace();

private:
    QString m_destination;
    QTemporaryFile m_file;
    bool m_valid = false;
};

} // namespace corvane
