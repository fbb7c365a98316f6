// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

namespace corvane {

// The preview file of a document: its path with the extension replaced by
// ".~htm", or ".~htm" appended when it has none.
QString previewFileName(const QString &documentPath);

// The temporary copy of the editor's text that the previews show. It lies
// beside the document so that relative links resolve, and it only ever
// replaces or deletes a file it wrote itself and that nobody changed since:
// never the document, never a file that was there before.
class PreviewFile
{
public:
    PreviewFile() = default;
    PreviewFile(const PreviewFile &) = delete;
    PreviewFile &operator=(const PreviewFile &) = delete;

    // Writes the bytes as the preview of the document and returns the path
    // written: the preview file name when it is free or ours, else the first
    // free "name~N.~htm" beside it. An earlier preview of another name that is
    // still ours is deleted. Throws corvane::Error when nothing can be written.
    QString write(const QString &documentPath, QByteArrayView bytes);

    // Deletes the file written last if it is still the one written and is not
    // the document; errors are ignored (the file is disposable).
    void remove(const QString &documentPath);

    // The file the preview wrote and still answers for; empty when none.
    QString path() const { return m_written ? m_written->path : QString(); }

private:
    struct Written
    {
        QString path;
        qint64 size = 0;
        QDateTime modified;
        QByteArray digest;
    };

    bool stillOurs(const QString &documentPath) const;
    static Written identify(const QString &path, QByteArrayView bytes);

    std::optional<Written> m_written;
};

} // namespace corvane
