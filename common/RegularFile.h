// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <fcntl.h>
#include <optional>

namespace corvane {

// File names are bytes to the system. A name that is not valid UTF-8 keeps
// each stray byte as a lone surrogate (U+DC80 to U+DCFF) in its QString, so
// it goes back to the very same bytes; valid names are plain UTF-8 both ways.
QString decodeFileName(QByteArrayView native);
QByteArray encodeFileName(const QString &name);

// The name for a message: each byte that is not UTF-8 written as \xHH, so
// the text names the file it stands for and nothing else.
QString printableFileName(const QString &name);

// Whether Qt's own file classes would open this name as it is.
bool qtCarriesFileName(const QString &name);

// Which file a name stands for, links followed: two names of one file (a
// symbolic or a hard link) have the same identity.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

inline size_t qHash(const FileIdentity &id, size_t seed = 0)
{
    return ::qHash(id.inode, seed) ^ ::qHash(id.device, seed);
}

// A file named by an open folder and a name in it, which reaches files whose
// whole path is longer than the system lets a path be. With AT_FDCWD the name
// is a whole path.
struct FileAt
{
    int folder = AT_FDCWD;
    QByteArray name;
    QString path; // the whole path, for messages and the user
    // The folder's listing called the name a regular file, not a link, on a
    // file system whose reads come short only at a file's end.
    bool listedPlain = false;

    static FileAt fromPath(const QString &path) { return {AT_FDCWD, encodeFileName(path), path}; }
};

// The identity of an existing file; none when the name names nothing.
std::optional<FileIdentity> fileIdentity(const QString &path);
std::optional<FileIdentity> fileIdentity(const FileAt &file);

// Enough of a file to tell that another program changed, replaced or removed
// it since: a rename puts another file in its place, an edit in place moves
// the modification time or the size.
struct FileStamp
{
    bool exists = false;
    FileIdentity identity;
    qint64 size = 0;
    qint64 modifiedNs = 0; // since the epoch
    friend bool operator==(const FileStamp &, const FileStamp &) = default;

    // Whether now is still the file this stamp was taken of. A stamp kept
    // without its identity (from an earlier session) compares the rest.
    bool stillMatches(FileStamp now) const
    {
        if (identity == FileIdentity{})
            now.identity = {};
        return now == *this;
    }
};

// The file a path names now, links followed; exists is false when it names
// nothing.
FileStamp fileStamp(const QString &path);

// Throws "Cannot create file" with the output's name when it is one of the
// given files (by identity, so a link to an input counts as the input).
void refuseToOverwrite(const QString &output, const QList<FileIdentity> &inputs);

// A regular file opened for reading, once. Devices, folders, sockets and
// pipes are refused with "Cannot open file": a pipe is never waited on and
// /dev/zero is never read. What is checked is the opened file itself, so the
// name cannot be swapped for another file between the check and the read.
class RegularFile
{
public:
    // Trusting the listing spares a search the stat call per file: a name
    // listed as plain is opened without following links, and its size and
    // identity are then not known. A name that became a link meanwhile is
    // checked in full.
    enum Check { Full, TrustListing };

    explicit RegularFile(const QString &path);                    // throws "Cannot open file"
    explicit RegularFile(const FileAt &file, Check check = Full); // throws "Cannot open file"
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    const QString &path() const { return m_path; }
    FileIdentity identity() const { return m_identity; }
    qint64 size() const { return m_size; } // as it was when opened; -1 when not known
    qint64 position() const { return m_position; }
    // The opened file as it is now.
    FileStamp stamp() const;

    // Up to max bytes from the current position; 0 at the end. Throws.
    qint64 read(char *data, qint64 max);
    void rewind(); // throws
    // The rest of the file. Throws.
    QByteArray readAll();

private:
    QString m_path;
    FileIdentity m_identity;
    qint64 m_size = 0;
    qint64 m_position = 0;
    int m_fd = -1;
    bool m_endsAtShortRead = false;
    bool m_ended = false;
};

} // namespace corvane
