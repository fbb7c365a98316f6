// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uESStrUtils.h"

#include "common/Utf8.h"

#include <QChar>

#include <cstdint>
#include <cstring>

namespace corvane {

namespace {

// Decodes one code point of valid UTF-8 at pos and advances pos.
char32_t nextCodePoint(QByteArrayView s, qsizetype &pos)
{
    const utf8::Character c = utf8::decode(s, pos);
    pos += c.length;
    return c.code;
}

// Maps one code point to one code point, so a letter whose capital is written with two, such as ß,
// does not match "SS".
char32_t foldUnicode(char32_t cp)
{
    return QChar::toUpper(cp);
}

// Lower and upper case lie 32 apart in these ranges, except that 0xF7 is the division sign and has
// no case. The switch takes the letters whose capitals lie elsewhere.
unsigned char foldCp1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    switch (c) {
    case 0x9A:
        return 0x8A; // š
    case 0x9C:
        return 0x8C; // œ
    case 0x9E:
        return 0x8E; // ž
    case 0xFF:
        return 0x9F; // ÿ
    default:
        return c;
    }
}

// Length in text bytes of a case-insensitive match of pattern at pos, or -1.
qsizetype matchUtf8At(QByteArrayView text, qsizetype pos, QByteArrayView pattern)
{
    // The two positions move separately because equal letters may differ in size: the pattern "s"
    // matches the two-byte ſ (U+017F), and the result is then 2.
    qsizetype t = pos, p = 0;
    while (p < pattern.size()) {
        if (t >= text.size())
            return -1;
        if (foldUnicode(nextCodePoint(text, t)) != foldUnicode(nextCodePoint(pattern, p)))
            return -1;
    }
    return t - pos;
}

struct Match
{
    qsizetype pos = -1;
    qsizetype length = 0;
};

// The pattern must not be empty, as its first byte is read directly. With utf8 set, both texts
// must be valid and from must start a character, because an undecodable byte has length 0 and the
// search would not move on.
Match findFrom(QByteArrayView text, QByteArrayView pattern, qsizetype from, bool ignoreCase, bool utf8)
{
    if (!ignoreCase) {
        // On a miss the length is still the pattern's size, so callers have to test pos first.
        const qsizetype at = text.indexOf(pattern, from);
        return {at, pattern.size()};
    }
    if (utf8) {
        for (qsizetype pos = from; pos < text.size();) {
            const qsizetype len = matchUtf8At(text, pos, pattern);
            if (len >= 0)
                return {pos, len};
            nextCodePoint(text, pos);
        }
        return {};
    }
    const auto first = foldCp1252(static_cast<unsigned char>(pattern[0]));
    for (qsizetype pos = from; pos + pattern.size() <= text.size(); ++pos) {
        if (foldCp1252(static_cast<unsigned char>(text[pos])) != first)
            continue;
        qsizetype i = 1;
        while (i < pattern.size() && foldCp1252(static_cast<unsigned char>(text[pos + i])) ==
                                         foldCp1252(static_cast<unsigned char>(pattern[i])))
            ++i;
        if (i == pattern.size())
            return {pos, pattern.size()};
    }
    return {};
}

} // namespace

bool isValidUtf8(QByteArrayView s)
{
    return utf8::isValid(s);
}

QByteArray ReplaceString(const QByteArray &text, const QByteArray &pattern, const QByteArray &replacement,
                         int flags)
{
    if (text.isEmpty() || pattern.isEmpty())
        return text;
    const bool ignoreCase = flags & rfIgnoreCase;
    // If either text is not valid UTF-8, case is ignored byte by byte as Windows-1252 instead.
    const bool utf8 = ignoreCase && isValidUtf8(text) && isValidUtf8(pattern);
    QByteArray result;
    qsizetype copied = 0;
    while (copied < text.size()) {
        // The search resumes behind the last match in the original text, so a replacement is never
        // searched itself: "aa" to "a" turns "aaaa" into "aa".
        const Match m = findFrom(text, pattern, copied, ignoreCase, utf8);
        if (m.pos < 0)
            break;
        result.append(text.constData() + copied, m.pos - copied);
        result.append(replacement);
        copied = m.pos + m.length;
        if (!(flags & rfReplaceAll))
            break;
    }
    result.append(text.constData() + copied, text.size() - copied);
    return result;
}

StringReplacer::Compare StringReplacer::compareFor(bool ignoreCase, bool textIsUtf8, QByteArrayView pattern)
{
    if (!ignoreCase)
        return Compare::Exact;
    return textIsUtf8 && isValidUtf8(pattern) ? Compare::IgnoreCaseUtf8 : Compare::IgnoreCaseWindows1252;
}

StringReplacer::StringReplacer(QByteArray pattern, QByteArray replacement, Compare compare)
    : m_pattern(std::move(pattern))
    , m_replacement(std::move(replacement))
    , m_compare(compare)
{
    // Each character of the pattern matches one character of the text, which
    // in UTF-8 may be up to four bytes long whatever the pattern's is.
    m_longestMatch = m_pattern.size();
    if (compare == Compare::IgnoreCaseUtf8) {
        qsizetype characters = 0;
        for (qsizetype pos = 0; pos < m_pattern.size(); ++characters)
            nextCodePoint(m_pattern, pos);
        // Two pattern characters, for example, may need up to 8 bytes of text.
        m_longestMatch = 4 * characters;
    }
}

// Passes on only what later pieces cannot change; the rest waits in m_pending until the next piece
// or finish().
void StringReplacer::feed(QByteArrayView piece, QByteArray &out)
{
    m_pending.append(piece);
    settle(out, false);
}

void StringReplacer::finish(QByteArray &out)
{
    settle(out, true);
}

void StringReplacer::settle(QByteArray &out, bool atEnd)
{
    // An empty pattern replaces nothing, and it must not reach findFrom().
    if (m_pattern.isEmpty()) {
        out.append(m_pending);
        m_pending.clear();
        return;
    }
    const bool ignoreCase = m_compare != Compare::Exact;
    const bool utf8 = m_compare == Compare::IgnoreCaseUtf8;
    // Characters are compared whole: a piece may end inside one.
    const auto startsCharacter = [this](qsizetype at) { return (uchar(m_pending.at(at)) & 0xC0) != 0x80; };
    qsizetype whole = m_pending.size();
    if (utf8 && !atEnd) {
        // Steps back over at most three continuation bytes to the last lead byte. If the piece
        // ends in E2 82, the lead announces three bytes but two are there, so whole moves back by
        // two and both wait.
        qsizetype lead = whole;
        while (lead > 0 && lead > whole - 4 && !startsCharacter(lead - 1))
            --lead;
        if (lead > 0) {
            const auto c = uchar(m_pending.at(lead - 1));
            const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (lead - 1 + length > whole)
                whole = lead - 1;
        }
    }
    const QByteArrayView text = QByteArrayView(m_pending).first(whole);
    // A match may start only where the rest of it is surely here: further on,
    // a position that fails now might match once more text has come.
    qsizetype settled = atEnd ? whole : whole - m_longestMatch + 1;
    // The limit is counted in bytes and may fall inside a character. Moving it back keeps the next
    // call's text starting on a character.
    if (utf8)
        while (settled > 0 && settled < whole && !startsCharacter(settled))
            --settled;
    qsizetype copied = 0;
    // With the exact pattern "abc" and "xxab" pending, settled is 4 - 3 + 1 = 2: "xx" goes out and
    // "ab" waits for a possible "c". A text shorter than the longest match gives 0 or less, and
    // nothing leaves yet.
    while (copied < settled) {
        const Match m = findFrom(text, m_pattern, copied, ignoreCase, utf8);
        // A match starting at settled or later is left pending and found again by the next call.
        if (m.pos < 0 || m.pos >= settled)
            break;
        out.append(m_pending.constData() + copied, m.pos - copied);
        out.append(m_replacement);
        copied = m.pos + m.length;
    }
    // A match may reach past settled, as "abc" in "xabc" does (copied 4, settled 2). Its bytes are
    // already replaced, so nothing more is copied.
    if (copied < settled) {
        out.append(m_pending.constData() + copied, settled - copied);
        copied = settled;
    }
    m_pending.remove(0, copied);
}

QString asciiUpper(QString text)
{
    // Changes a to z only, so other letters such as é keep their case.
    for (QChar &c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return text;
}

// An empty text leaves list as it was; otherwise its old contents are dropped. Empty parts between
// delimiters are kept, but none is added after a final one: "a,,b," gives "a", "" and "b".
void SplitString(QStringList &list, const QString &text, QChar delimiter)
{
    if (text.isEmpty())
        return;
    list.clear();
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(delimiter, start);
        if (at < 0) {
            if (start < text.size())
                list.append(text.mid(start));
            return;
        }
        list.append(text.mid(start, at - start));
        start = at + 1;
    }
}

} // namespace corvane
