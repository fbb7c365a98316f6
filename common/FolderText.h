// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RegularFile.h"
#include "common/TextEncoding.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace corvane {
class FileReplacement;
class RegexPattern;
class RegexReplacement;
} // namespace corvane

// What Find In Files and Replace In Files do to one file. A file's text is
// its bytes up to the first NUL, read as lines (split at CR LF, a lone CR or
// a lone LF) and joined with CR LF after every line.
namespace corvane::foldertext {

// The text's lines joined with CR LF after each, in one pass and without a
// list of lines. Stops at the first NUL.
QByteArray withCrLf(QByteArrayView bytes);

// Reads up to max bytes into data; 0 at the end.
using ReadFunction = std::function<qint64(char *data, qint64 max)>;

// Reads a file from where it is, as far as the size it had when opened.
ReadFunction readerOf(RegularFile &file);
// Reads bytes in memory, which must outlive the reader.
ReadFunction readerOf(QByteArrayView bytes);

// How much of a file of that size is read at a time: a small file in one
// go, a big one a megabyte at a time.
qsizetype chunkSizeFor(qint64 fileSize);

// Turns text (UTF-8, as typed) into a code page's bytes; false, and text
// as it was, when it holds a character the code page lacks.
bool inCodePage(QByteArray &text, TextEncoding::Kind kind);

// Whether needle occurs in the text, byte for byte with matchCase, else by
// LetterCase::AtoZ (see TextMatcher.h). Reads in chunks of chunkSize,
// calling betweenChunks after each full one, and stops at the first NUL, so a
// file of any size is searched in little memory. A needle beyond ASCII is
// looked for in the bytes of the file's code page when its first chunk
// tells one (codePageOfStart). Each call has buffers of its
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
// replaced, as lines ending in CR LF. Case is ignored by LetterCase::Locale
// unless matchCase. Worked through in pieces of chunkSize, as a file is.
QByteArray replaceInText(QByteArrayView textPart, const QByteArray &find, const QByteArray &replacement,
                         bool matchCase, qsizetype chunkSize = 1 << 20);

// Rewrites a file with replaceInText applied to its text, a chunk at a time,
// so memory stays small whatever the file's size; betweenChunks is called
// after each full chunk. A file that holds a NUL byte, or starts with a
// UTF-16 or UTF-32 byte-order mark, is not text here: it is left exactly as
// it is, and the answer is false. Throws "Cannot open file" when
// the file cannot be read and "Cannot create file" when it cannot be
// written, in which case it is as it was.
bool replaceInFile(const FileAt &file, const QByteArray &find, const QByteArray &replacement, bool matchCase,
                   const std::function<void()> &betweenChunks = {});
// replaceInFile up to the new file's commit, which is left to the caller
// (who may overlap the flushes of many files); none for a file that is not
// text.
std::unique_ptr<FileReplacement> prepareReplaceInFile(const FileAt &file, const QByteArray &find,
                                                      const QByteArray &replacement, bool matchCase,
                                                      const std::function<void()> &betweenChunks = {});
bool replaceInFile(const QString &path, const QByteArray &find, const QByteArray &replacement, bool matchCase,
                   const std::function<void()> &betweenChunks = {});

// Replacing with a regular expression. The pattern matches the text as for a
// plain replace, the lines joined with CR LF after each: "\r\n" or "\R" in
// it is a line break whatever the file's own line ends, and "^" and "$"
// stand at every line's start and end. It matches as UTF-8 when the whole
// text is, else byte by byte (see RegexPattern). A match may not start at
// the very end, after the last line's CR LF: no line is left there, so "$"
// or "x*" add no line, and an empty text stays empty. After an empty match
// the search goes on one character later, so "x*" to "-" makes "abc" into
// "-a-b-c-". The result is written as lines with CR LF, as a plain replace
// writes it, so a line break in the replacement becomes CR LF.
//
// The text is worked through a piece at a time in little memory. A match
// that crosses from one piece to the next is found as in the whole text
// (PCRE2's partial matching holds it back until the next piece settles it),
// with these limits: a match that might span more than 16 pieces (16 MiB
// for a big file) is refused with an Error; lookbehinds see 64 KiB and four
// times the longest lookbehind's characters before where the search goes on
// (only nested lookbehinds could reach further and miss a match); and "\G",
// where a search starts, also stands where the search goes on after a piece
// without a match.

// regexReplaceInFile's answer for a file that is not text (see below).
inline constexpr qsizetype NotText = -1;

// The text part (bytes before the first NUL) with every match replaced, as
// lines ending in CR LF, worked through in pieces of chunkSize as a file is;
// count, when given, is set to the number of replacements. Throws Error as
// the pattern does (match limit reached) and for a match too long.
QByteArray regexReplaceInText(QByteArrayView textPart, RegexPattern &pattern,
                              const RegexReplacement &replacement, qsizetype *count = nullptr,
                              qsizetype chunkSize = 1 << 20);

// Rewrites a file with regexReplaceInText applied to its text, a chunk at a
// time, calling betweenChunks after each full one, and answers the number of
// replacements. Unlike a plain replace, which writes every file it is given
// with its lines in CR LF, a file without a match is not written at all: a
// pattern picks the files it changes out of a whole folder, and the others
// keep their bytes, times and identity. A file that holds a NUL byte or
// starts with a UTF-16 or UTF-32 mark is not text here: it is left exactly
// as it is, and the answer is NotText. Throws Error
// from the pattern, "Cannot open file" when the file cannot be read and
// "Cannot create file" when it cannot be written; the file is then as it was.
// mayChange is asked once, at the first match, before anything is written:
// false leaves the file as it is, and the answer is 0.
qsizetype regexReplaceInFile(const FileAt &file, RegexPattern &pattern, const RegexReplacement &replacement,
                             const std::function<void()> &betweenChunks = {},
                             const std::function<bool()> &mayChange = {});
// regexReplaceInFile up to the new file's commit, which is left to the
// caller: output is the new file when one was written.
qsizetype prepareRegexReplaceInFile(const FileAt &file, RegexPattern &pattern,
                                    const RegexReplacement &replacement,
                                    std::unique_ptr<FileReplacement> &output,
                                    const std::function<void()> &betweenChunks = {},
                                    const std::function<bool()> &mayChange = {});
qsizetype regexReplaceInFile(const QString &path, RegexPattern &pattern, const RegexReplacement &replacement,
                             const std::function<void()> &betweenChunks = {},
                             const std::function<bool()> &mayChange = {});

} // namespace corvane::foldertext
