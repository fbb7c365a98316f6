// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <initializer_list>
#include <sys/types.h>

namespace corvane {

class RegularFile;
struct FileAt;

// Our temporary files begin with this: hidden, and never reported by the
// folder scanner.
inline constexpr char TemporaryFilePrefix[] = ".corvane-tmp-";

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

// The folder for what this user's runs of the program keep between runs
// ($XDG_STATE_HOME/corvane).
QString userStateFolder();

// The calls that put a write's steps on disk in order, replaceable so that
// tests can see that order.
struct DurableCalls
{
    int (*sync)(int fd);
    int (*rename)(int fromFolder, const char *from, int toFolder, const char *to);
    int (*remove)(const char *path); // of the state folder's files once a write in place is done
    int (*create)(int folder, const char *name, int flags, mode_t mode);
};
DurableCalls &durableCalls();

// Writes a file's new content so that no failure loses the old one, and the
// file stays the file it was: its owner, group, permissions, access ACL and
// other extended attributes, its other hard links, and a symbolic link to it
// (written through to its target, also when that target is missing). A file
// without write permission is refused before anything is written. Errors
// name the system's reason.
//
// commit() returns once the new content is on the disk to stay: the data is
// flushed before the rename and the folder after it, so a power cut finds
// the old file or the new one, never an empty one.
//
// Normally the content goes to a temporary file beside the target that is
// renamed over it once complete, so a failed write or a killed program leaves
// the old file whole. Where a rename would change what the file is (it has
// other hard links, its owner or attributes could not be kept, or its folder
// can't be written), the content is first completed in the per-user state folder;
// then a copy of the old content is put aside there, the new one is written
// over the file in place, and the copy is removed. A program killed in
// between leaves the copy, which leftoverCopies() finds.
class FileReplacement
{
public:
    explicit FileReplacement(const FileAt &target); // throws "Cannot create file"
    ~FileReplacement();                             // drops what was written unless committed
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    void write(QByteArrayView data); // throws "Cannot create file"
    void commit();                   // throws "Cannot create file"
    // commit() in steps, for a run that overlaps the flushes of many files:
    // flush() puts the new content on the disk (on any thread; it answers
    // the error, 0 for none), publish() then puts it in the file's place and
    // flushes the folder. Written in place, all of it is publish()'s.
    int flush();
    // Without syncFolder, the folder is left to syncFolder(), so that one
    // flush of a folder serves the many files put in it.
    void publish(bool syncFolder = true); // throws "Cannot create file"
    int syncFolder() const;               // the error, 0 for none
    bool writesInPlace() const { return m_inPlace; }

private:
    void followDanglingLink();
    void createBeside();
    void dropRecord();
    bool carryAttributes();
    void createInStateFolder();
    void commitInPlace();

    QString m_path;
    int m_folder;
    QByteArray m_name;
    bool m_exists = false;
    unsigned m_uid = 0, m_gid = 0, m_mode = 0;
    bool m_inPlace = false;
    int m_fd = -1;
    int m_tempFolder;
    QByteArray m_tempName;
    QByteArray m_tag;    // in the state folder: the stem of the names of this write's files
    QByteArray m_record; // in the state folder: where the file beside is, while it is there
    bool m_committed = false;
    int m_flushError = -1; // -1: not flushed yet
};

// What a program killed while it wrote a file left: a copy of the file's old
// content (from a write in place), a complete new version that never took
// the file's place, or both.
struct LeftoverCopy
{
    QString original;
    QString copy;       // empty: none
    QString newVersion; // empty: none
};
// Removes first what instances that are gone left incomplete, and turns a
// complete new version left hidden beside its file into a visible one there.
QList<LeftoverCopy> leftoverCopies();

// Who writes a file of ours, for its name: this machine, its boot, this
// process and when it started. The same for the whole run.
QByteArray instanceOwner();
// Whether the instance an owner names still runs; Unknown for another
// machine's (a home folder may be shared).
enum class OwnerLife { Running, Gone, Unknown };
OwnerLife ownerLife(QByteArrayView owner);

// A few random letters and digits, for names of temporary files.
QByteArray randomTag();

// Writes all of data to fd through short writes and interruptions; false on
// an error, which errno tells.
bool writeAll(int fd, QByteArrayView data);

// Replaces the file's content with data, by FileReplacement. Throws "Cannot
// create file".
void writeWholeFile(const QString &path, QByteArrayView data);
// The same with the content in parts, followed by what rest has still to
// read (rest may be the target itself, opened before).
void writeWholeFile(const QString &path, std::initializer_list<QByteArrayView> parts, RegularFile *rest);

} // namespace corvane
