// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RegexPattern.h"
#include "common/RegularFile.h"
#include "common/TextMatcher.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace corvane {

// Where a match lies in a file, as the editor counts: lines from 0 (split at
// CR LF, a lone CR or a lone LF), columns in bytes from the line's start.
struct TextSpot
{
    qint64 line = 0;
    qint64 column = 0;
    friend bool operator==(const TextSpot &, const TextSpot &) = default;
};

// One line of a file that holds matches.
struct LineMatch
{
    TextSpot start; // of the line's first match
    TextSpot end;
    QByteArray text;         // the line, cut around that match when it is long
    qsizetype markStart = 0; // the match within text
    qsizetype markEnd = 0;
    int count = 0; // matches that start on the line
};

struct FileMatches
{
    bool holds = false;
    std::vector<LineMatch> lines; // when asked for
    qint64 moreLines = 0;         // lines with matches beyond those kept
    bool utf8 = true;             // what the line texts are in; else Windows-1252
};

// What Find In Files looks for in each file: a text, as the plain search
// does (its rules in FolderText.h), or a regular expression over the bytes
// before the first NUL; and, when asked, the lines that hold matches.
//
// A big file is read a piece of whole lines at a time (4 MiB, or a single
// line of up to four times that), and a line longer than that is split. A
// pattern matches as in the whole text: it sees 64 KiB (and 16 bytes a
// character of its longest lookbehind) before a piece, and a match that
// more text could make or change waits for the next piece, up to MaxHeld.
// A plain text that spans lines can be missed where one piece ends and the
// next begins. A piece, with what is kept before it, is matched as UTF-8
// when it is valid UTF-8, else byte by byte.
//
// The lines kept are bounded, so that a file where every line matches (or a
// tree of them) cannot take all memory: LinesPerFile for a file, LinesPerRun
// for all files searched by one object; the rest are only counted.
//
// One object may be used from several threads at once.
class FolderSearch
{
public:
    static constexpr qsizetype PieceSize = 4 << 20;
    static constexpr qsizetype LinesPerFile = 10'000;
    static constexpr qint64 LinesPerRun = 500'000;
    static constexpr qsizetype LongestLine = 4; // pieces
    // A pattern's match that more text could still make or change is held
    // back up to this far; past it, what is held is matched as it stands.
    static constexpr qsizetype MaxHeld = 64 << 20;
    // Kept before a piece for lookbehinds, besides 16 bytes a character of
    // the longest.
    static constexpr qsizetype ContextBytes = 64 * 1024;

    struct Options
    {
        QString text;
        bool matchCase = false;
        bool regex = false;
        bool lines = false;
        qsizetype pieceSize = PieceSize; // smaller only to test the seams
    };

    // Throws Error for a bad pattern.
    explicit FolderSearch(const Options &options);
    ~FolderSearch();

    const Options &options() const { return m_options; }

    // From where the file is. Throws "Cannot open file", and Error when a
    // pattern reaches the match limit. betweenChunks: after each full piece;
    // whileMatching: every few milliseconds while a pattern matches (the
    // window's thread lets its events run there).
    FileMatches search(RegularFile &file, const std::function<void()> &betweenChunks = {},
                       const std::function<void()> &whileMatching = {}) const;
    FileMatches search(const FileAt &file, const std::function<void()> &betweenChunks = {},
                       const std::function<void()> &whileMatching = {}) const;

    // Ends the run from any thread: every search with this object, going on
    // or to come, throws MatchStopped soon (a pattern within one start of a
    // match, PCRE2's match limit bounding that).
    void stop() const { m_stopped->store(true); }
    bool stopped() const { return m_stopped->load(std::memory_order_relaxed); }

    // The same over bytes in memory.
    FileMatches searchText(QByteArrayView bytes) const;

    // A line's text is cut to about this many bytes around its first match.
    static constexpr qsizetype LineTextLimit = 240;

private:
    struct Pool;
    using Read = std::function<qint64(char *data, qint64 max)>;
    FileMatches run(const Read &read, qint64 sizeHint, const std::function<void()> &betweenChunks,
                    const std::function<void()> &whileMatching = {}) const;

    Options m_options;
    QByteArray m_text;    // the text, as bytes
    TextMatcher m_plain;  // the text, by the plain search's rule
    TextMatcher m_prefix; // what every match of the pattern begins with, if known
    bool m_hasPrefix = false;
    std::shared_ptr<std::atomic<qint64>> m_linesKept;
    std::shared_ptr<std::atomic<bool>> m_stopped = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<Pool> m_pool;
};

} // namespace corvane
