// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <vector>

namespace corvane {

// How a plain search text matches letters of another case. Each search of
// the program has its rule, and each rule is written here once.
enum class LetterCase {
    Exact, // byte for byte (Match Case, everywhere)
    AtoZ,  // the letters A to Z fold to a to z, every other byte matches itself (Find In Files)
    // Unicode simple case folding where the text is UTF-8 and the search text
    // more than ASCII, A to Z otherwise (the Search menu)
    Folded,
    // Characters compared upper-cased where the text and the search text are
    // UTF-8, else bytes as letters of Windows-1252 (Replace In Files)
    Locale,
};

// The one plain matcher: a search text looked for in bytes, forwards or
// backwards, by one of the rules above. Candidates are the places of one
// byte of the search text (its rarest, or the first character's first
// bytes when characters are compared), found with memchr, each then
// compared in full.
class TextMatcher
{
public:
    struct Match
    {
        qsizetype start = -1; // -1: none
        qsizetype end = -1;
        bool found() const { return start >= 0; }
    };
    // Whether a candidate match at [start, start + length) counts (a whole
    // word, say); without one every candidate does.
    using Accept = std::function<bool(qsizetype start, qsizetype length)>;

    // textIsUtf8: whether the texts searched are; asked only when the rule
    // needs it (Folded with more than ASCII, Locale), as it may cost a pass
    // over a whole document. An empty needle matches at once, empty.
    void setPattern(QByteArrayView needle, LetterCase rule, const std::function<bool()> &textIsUtf8 = {});
    // The Search menu's rule: Exact with matchCase, else Folded.
    void setPattern(QByteArrayView needle, bool matchCase, const std::function<bool()> &textIsUtf8);

    // The fewest and the most bytes a match takes.
    qsizetype minLength() const { return m_characters ? 1 : m_needle.size(); }
    qsizetype maxLength() const { return m_characters ? 4 * qsizetype(m_pattern.size()) : m_needle.size(); }

    // The first match in text, or backwards the last one.
    Match find(QByteArrayView text, bool backwards = false, const Accept &accept = {}) const;
    // The first match that starts at from or later.
    Match findFrom(QByteArrayView text, qsizetype from) const;
    bool foundIn(QByteArrayView text) const { return find(text).found(); }
    // Whether whole UTF-8 characters are compared (else bytes).
    bool comparesCharacters() const { return m_characters; }

private:
    qsizetype matchAt(const unsigned char *text, qsizetype room) const;

    QByteArray m_needle;                // bytes: the search text, folded by m_fold
    std::vector<char32_t> m_pattern;    // characters: the search text's, folded
    std::vector<unsigned char> m_leads; // the bytes a candidate is found by
    qsizetype m_leadAt = 0;             // their offset in a match (bytes)
    bool m_characters = false;
    bool m_exact = true;
    char32_t (*m_foldCharacter)(char32_t) = nullptr;
    unsigned char m_fold[256] = {};
};

} // namespace corvane
