// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Errors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct pcre2_callout_block_8;

namespace corvane {

// A match that needs more steps than PCRE2's match limit allows.
class MatchLimitReached : public Error
{
public:
    using Error::Error;
};

// A match stopped by its watch (see RegexPattern::setWatch).
class MatchStopped : public Cancelled
{
public:
    const char *what() const noexcept override { return "match stopped"; }
};

struct RegexOptions
{
    bool ignoreCase = false;
    bool wholeWords = false; // the pattern between word boundaries
};

// A regular expression over the bytes of a text, matched by PCRE2 with its
// JIT. A text that is valid UTF-8 is matched in UTF mode (a "." is one
// character, letter case is Unicode's); any other text byte by byte, with
// the pattern's letters in Windows-1252, so legacy pages are searched as
// they are and nothing is decoded lossily. "^" and "$" match at every line
// end: LF, CR LF and a lone CR; "\R" matches any of them.
//
// One object serves one thread at a time: it keeps the last match.
class RegexPattern
{
public:
    // Throws Error naming the fault and where it is, such as "missing closing
    // parenthesis at 4" (positions count characters from 1).
    RegexPattern(const QString &pattern, RegexOptions options = {});
    ~RegexPattern();
    RegexPattern(const RegexPattern &) = delete;
    RegexPattern &operator=(const RegexPattern &) = delete;

    struct Match
    {
        qsizetype start = -1;
        qsizetype end = -1;
        // Only with more to come: the text's end was reached, so more text
        // may make or change a match that starts at start (end is the end).
        bool partial = false;
        bool found() const { return start >= 0 && !partial; }
    };

    // The first match that starts at or after from. utf8: whether the whole
    // text is valid UTF-8 (the caller knows it once per text). Throws
    // MatchLimitReached when the match limit is reached: a pattern that backtracks without end
    // is stopped and told, never left to hang.
    //
    // moreToCome: text is the start of a longer text, cut at a character
    // boundary, and at least one more character follows. A match is then
    // told only when no more text could change it; otherwise the answer is
    // partial, to be asked again from its start once more text is there
    // (with what lookBehind() needs kept before it).
    Match find(QByteArrayView text, qsizetype from, bool utf8, bool moreToCome = false);

    // A match that starts at from and is not empty, or none; after an empty
    // match there, it is the next one (as in Python's re and pcre2test),
    // before the search steps on by nextStart().
    Match findNonEmptyAt(QByteArrayView text, qsizetype from, bool utf8, bool moreToCome = false);

    // Asked at least every WatchInterval ms while a match runs (if it runs
    // that long), from the matching thread: false stops the match, and find()
    // throws MatchStopped. A watch on the window's thread may let its events
    // run. No more than one start of a match passes between two asks, and
    // PCRE2's match limit bounds that (some 15 ms). An empty watch: none.
    void setWatch(std::function<bool()> watch);
    static constexpr int WatchInterval = 10;

    // Where to search on after a match: past it, or one character on after
    // an empty one, so a search never stands still.
    static qsizetype nextStart(QByteArrayView text, const Match &match, bool utf8);

    // How many characters one lookbehind of the pattern reaches back from
    // where it stands (\b and \B count 1); nested ones may reach further.
    qsizetype lookBehind() const;

    // Capturing groups, by number (0: the whole match) and by name.
    int groupCount() const;
    int groupNumber(QByteArrayView name) const; // -1 when there is no such group

    // The text a group of the last match took; empty when it took none.
    QByteArrayView group(QByteArrayView text, int number) const;

private:
    struct Compiled;
    Compiled &compiled(bool utf8, bool piece = false);
    Match run(QByteArrayView text, qsizetype from, bool utf8, bool moreToCome, uint32_t extraOptions);

    QString m_pattern;
    RegexOptions m_options;
    std::unique_ptr<Compiled> m_utf;
    std::unique_ptr<Compiled> m_bytes;
    std::unique_ptr<Compiled> m_utfPiece; // for a text with more to come
    std::unique_ptr<Compiled> m_bytesPiece;
    Compiled *m_last = nullptr;
    std::function<bool()> m_watch;
    qint64 m_nextWatch = 0; // ms
    std::exception_ptr m_watchError;
    static int onCallout(::pcre2_callout_block_8 *block, void *data);
};

// A replacement text with its references resolved against a pattern:
// "$0" to "$99" and "${name}" insert a group, "$$" is a "$", and "\n", "\r",
// "\t" and "\\" are a line feed, a carriage return, a tab and a backslash
// ("\r\n" is thus a Windows line break). Any other character stands for
// itself. Throws Error for a reference to a group the pattern lacks.
class RegexReplacement
{
public:
    RegexReplacement(const QString &replacement, const RegexPattern &pattern);

    // The replacement for the pattern's last match in text. utf8 as for
    // find(): in a text that is not UTF-8, the replacement's own letters are
    // written in Windows-1252.
    QByteArray expand(const RegexPattern &pattern, QByteArrayView text, bool utf8) const;

private:
    struct Part
    {
        QByteArray utf8;   // literal text, as UTF-8
        QByteArray legacy; // the same in Windows-1252
        int group = -1;    // or a group's number
    };
    std::vector<Part> m_parts;
};

} // namespace corvane
