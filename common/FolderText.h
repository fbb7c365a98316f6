// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
// file of any size is searched in little memory.
bool streamHoldsText(const ReadFunction &read, QByteArrayView needle, bool matchCase,
                     qsizetype chunkSize = 1 << 20, const std::function<void()> &betweenChunks = {});

// The same over bytes in memory.
bool textHoldsText(QByteArrayView bytes, QByteArrayView needle, bool matchCase);

// The same over a file. Throws "Cannot open file".
bool fileHoldsText(const QString &path, QByteArrayView needle, bool matchCase,
                   const std::function<void()> &betweenChunks = {});

// The text part (bytes before the first NUL) with every occurrence of find
// replaced, as lines ending in CR LF. Case is ignored by ReplaceString's rules
// unless matchCase.
QByteArray replaceInText(QByteArrayView textPart, const QByteArray &find, const QByteArray &replacement,
                         bool matchCase);

// Rewrites a file with replaceInText applied to its text part; the bytes from
// the first NUL on follow unchanged. Throws "Cannot open file" when it cannot
// be read and "Cannot create file" when it cannot be written, in which case
// the file is as it was.
void replaceInFile(const QString &path, const QByteArray &find, const QByteArray &replacement,
                   bool matchCase);

} // namespace corvane::foldertext
