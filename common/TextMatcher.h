// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <vector>

namespace corvane {

// A plain search text looked for in bytes, forwards or backwards: exact bytes
// with match case; otherwise letters folded, by Unicode simple case folding
// where the text searched is valid UTF-8 and the search text has more than
// ASCII, else A to Z only.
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

    // needle must not be empty. textIsUtf8: whether the texts searched are;
    // asked only when it matters (case ignored, more than ASCII looked for),
    // as it may cost a pass over a whole document.
    void setPattern(QByteArrayView needle, bool matchCase, const std::function<bool()> &textIsUtf8);

    // The fewest bytes a match takes.
    qsizetype minLength() const { return m_unicode ? 1 : m_folded.size(); }

    // The first match in text, or backwards the last one.
    Match find(QByteArrayView text, bool backwards, const Accept &accept = {}) const;

private:
    qsizetype matchAt(const unsigned char *text, qsizetype room) const;
    qsizetype bytesMatch(const unsigned char *text) const;
    qsizetype unicodeMatch(const unsigned char *text, qsizetype room) const;

    QByteArray m_folded;                // byte rules: the search text, A-Z folded
    std::vector<char32_t> m_pattern;    // Unicode rules: the search text's letters, folded
    std::vector<unsigned char> m_leads; // the bytes a match can start with
    bool m_unicode = false;
    unsigned char m_fold[256] = {};
};

} // namespace corvane
