// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RegularFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What Find In Files and Replace In Files do to one file. A file's text is
// its bytes up to the first NUL, read as lines (split at CR LF, a lone CR or
// a lone LF) and joined with CR LF after every line.
namespace corvane::foldertext {

// Reads up to max bytes into data; 0 at the end.
using ReadFunction = std::function<qint64(char *data, qint64 max)>;

// Whether needle occurs in the text, comparing byte for byte, or folding only
// the letters A to Z when matchCase is false. Reads in chunks of chunkSize,
// calling betweenChunks after each full one, and stops at the first NUL, so a
// file of any size is searched in little memory. Each call has buffers of its
// own: betweenChunks may start another search.
bool streamHoldsText(const ReadFunction &read, QByteArrayView needle, bool matchCase,
                     qsizetype chunkSize = 1 << 20, const std::function<void()> &betweenChunks = {});

// The same over bytes in memory.
bool textHoldsText(QByteArrayView bytes, QByteArrayView needle, bool matchCase);

// The same over a file, from where it is. Throws "Cannot open file".
bool fileHoldsText(RegularFile &file, QByteArrayView needle, bool matchCase,
                   const std::function<void()> &betweenChunks = {});
bool fileHoldsText(const FileAt &file, QByteArrayView needle, bool matchCase,
                   const std::function<void()> &betweenChunks = {});
bool fileHoldsText(const QString &path, QByteArrayView needle, bool matchCase,
                   const std::function<void()> &betweenChunks = {});

// The text part (bytes before the first NUL) with every occurrence of find
// replaced, as lines ending in CR LF. Case is ignored by ReplaceString's rules
// unless matchCase. Worked through in pieces of chunkSize, as a file is.
QByteArray replaceInText(QByteArrayView textPart, const QByteArray &find, const QByteArray &replacement,
                         bool matchCase, qsizetype chunkSize = 1 << 20);

// Rewrites a file with replaceInText applied to its text, a chunk at a time,
// so memory stays small whatever the file's size; betweenChunks is called
// after each full chunk. A file that holds a NUL byte is not text: it is left
// exactly as it is, and the answer is false. Throws "Cannot open file" when
// the file cannot be read and "Cannot create file" when it cannot be
// written, in which case it is as it was.
bool replaceInFile(const FileAt &file, const QByteArray &find, const QByteArray &replacement, bool matchCase,
                   const std::function<void()> &betweenChunks = {});
bool replaceInFile(const QString &path, const QByteArray &find, const QByteArray &replacement, bool matchCase,
                   const std::function<void()> &betweenChunks = {});

} // namespace corvane::foldertext
