// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextMatcher.h"

#include "common/Utf8.h"

#include <QChar>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace corvane {

namespace {

char32_t caseFolded(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

char32_t upperCased(char32_t c)
{
    return QChar::toUpper(c);
}

unsigned char upperWindows1252(unsigned char c)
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

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

unsigned char leadByteOf(char32_t c)
{
    return c < 0x80      ? static_cast<unsigned char>(c)
           : c < 0x800   ? static_cast<unsigned char>(0xC0 | c >> 6)
           : c < 0x10000 ? static_cast<unsigned char>(0xE0 | c >> 12)
                         : static_cast<unsigned char>(0xF0 | c >> 18);
}

// The first bytes of every character that folds to the same as first.
// Case pairs lie below U+20000; the last answer is kept, as Find Next (or
// a folder of files) asks again and again for the same letter.
std::vector<unsigned char> leadBytesLike(char32_t first, char32_t (*fold)(char32_t))
{
    thread_local char32_t (*cachedRule)(char32_t) = nullptr;
    thread_local char32_t cachedFor = 0;
    thread_local std::vector<unsigned char> cached;
    const char32_t folded = fold(first);
    if (fold == cachedRule && folded == cachedFor)
        return cached;
    bool lead[256] = {};
    lead[leadByteOf(first)] = true;
    for (char32_t c = 0; c < 0x20000; ++c)
        if ((c < 0xD800 || c > 0xDFFF) && fold(c) == folded)
            lead[leadByteOf(c)] = true;
    cached.clear();
    for (int b = 0; b < 256; ++b)
        if (lead[b])
            cached.push_back(static_cast<unsigned char>(b));
    cachedRule = fold;
    cachedFor = folded;
    return cached;
}

// How often a byte turns up in pages and source text, roughly: white space
// most, then punctuation and digits, letters by their frequency in English;
// anything else (bytes beyond ASCII, rare signs) least.
int commonness(unsigned char c)
{
    static constexpr char Letters[] = "zqjxkvbpygfwmucldrhsnioate"; // rarest first
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
        return 100;
    if (c >= 'A' && c <= 'Z')
        c = static_cast<unsigned char>(c + 32);
    if (const char *at = std::strchr(Letters, c); at && c)
        return 20 + int(at - Letters);
    if (c >= '0' && c <= '9')
        return 50;
    if (c < 0x80 && std::strchr("=;(),.-_/<>\"'{}:*#", c) && c)
        return 60;
    return 0;
}

} // namespace

void TextMatcher::setPattern(QByteArrayView needle, bool matchCase, const std::function<bool()> &textIsUtf8)
{
    setPattern(needle, matchCase ? LetterCase::Exact : LetterCase::Folded, textIsUtf8);
}

void TextMatcher::setPattern(QByteArrayView needle, LetterCase rule, const std::function<bool()> &textIsUtf8)
{
    m_characters = false;
    m_foldCharacter = nullptr;
    if (rule == LetterCase::Folded && !isAscii(needle) && textIsUtf8())
        m_foldCharacter = caseFolded;
    else if (rule == LetterCase::Locale && textIsUtf8() && utf8::isValid(needle))
        m_foldCharacter = upperCased;
    m_pattern.clear();
    m_leads.clear();
    m_leadAt = 0;
    if (m_foldCharacter) {
        const auto *p = reinterpret_cast<const unsigned char *>(needle.data());
        const auto *end = p + needle.size();
        bool valid = true;
        while (valid && p < end) {
            const utf8::Character c = utf8::decode(p, end);
            valid = c.length > 0;
            m_pattern.push_back(m_foldCharacter(c.code));
            p += c.length;
        }
        if (valid && !m_pattern.empty()) {
            m_characters = true;
            m_leads = leadBytesLike(utf8::decode(needle, 0).code, m_foldCharacter);
            return;
        }
        // Not UTF-8 after all: the Search menu's rule falls back to A to Z.
        m_pattern.clear();
    }

    for (int b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        m_fold[b] = rule == LetterCase::Exact    ? c
                    : rule == LetterCase::Locale ? upperWindows1252(c)
                    : c >= 'A' && c <= 'Z'       ? static_cast<unsigned char>(c + 32)
                                                 : c;
    }
    m_exact = rule == LetterCase::Exact;
    m_needle.resize(needle.size());
    int best = std::numeric_limits<int>::max();
    for (qsizetype i = 0; i < needle.size(); ++i) {
        const auto c = static_cast<unsigned char>(needle[i]);
        m_needle[i] = static_cast<char>(m_fold[c]);
        if (const int score = commonness(c); score < best) {
            best = score;
            m_leadAt = i;
        }
    }
    if (needle.isEmpty())
        return;
    for (int b = 0; b < 256; ++b)
        if (m_fold[b] == static_cast<unsigned char>(m_needle[m_leadAt]))
            m_leads.push_back(static_cast<unsigned char>(b));
}

// Each lead byte's nearest place ahead is looked for a window at a time, so
// that one which never occurs costs one window per search, not the whole
// text. A lead's window starts small and doubles each time it is passed: the
// searches of a folder ask again from every match's end, and a lead the text
// lacks would otherwise cost a whole window per match.
TextMatcher::Match TextMatcher::find(QByteArrayView text, bool backwards, const Accept &accept) const
{
    if (m_leads.empty()) // the empty needle
        return backwards ? Match{text.size(), text.size()} : Match{0, 0};
    const qsizetype last = text.size() - minLength(); // the last place a match can start
    if (last < 0)
        return {};
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype low = m_leadAt;         // the lead byte's first place
    const qsizetype high = last + m_leadAt; // and its last
    const qsizetype step = backwards ? -1 : 1;
    // The next place to look at, and how many places are left from it on.
    qsizetype front = backwards ? high : low;
    const auto left = [&] { return backwards ? front - low + 1 : high - front + 1; };

    constexpr qsizetype FirstWindow = 256;
    constexpr qsizetype Window = 64 * 1024;
    struct Lead
    {
        unsigned char byte = 0;
        qsizetype window = FirstWindow;
        qsizetype at = 0;
        bool hit = false;
        bool looked = false;
    };
    Lead inPlace[4];
    std::unique_ptr<Lead[]> onHeap;
    const size_t count = m_leads.size();
    Lead *leads = inPlace;
    if (count > std::size(inPlace)) {
        onHeap.reset(new Lead[count]);
        leads = onHeap.get();
    }
    for (size_t i = 0; i < count; ++i)
        leads[i].byte = m_leads[i];
    // Without a hit, at is the first place past the window.
    const auto look = [&](Lead &lead) {
        const qsizetype n = std::min(lead.window, left());
        lead.window = std::min(2 * lead.window, Window);
        const void *found = backwards ? memrchr(bytes + front - n + 1, lead.byte, size_t(n))
                                      : std::memchr(bytes + front, lead.byte, size_t(n));
        lead.hit = found != nullptr;
        lead.at = found ? static_cast<const unsigned char *>(found) - bytes : front + step * n;
        lead.looked = true;
    };

    while (left() > 0) {
        qsizetype best = 0;
        qsizetype bestDistance = std::numeric_limits<qsizetype>::max();
        bool bestHit = false;
        for (size_t i = 0; i < count; ++i) {
            Lead &lead = leads[i];
            const qsizetype distance = (lead.at - front) * step;
            if (!lead.looked || distance < 0 || (distance == 0 && !lead.hit))
                look(lead);
            const qsizetype d = (lead.at - front) * step;
            if (d < bestDistance || (d == bestDistance && lead.hit)) {
                best = lead.at;
                bestDistance = d;
                bestHit = lead.hit;
            }
        }
        if (bestDistance >= left())
            break;
        front = best;
        if (!bestHit)
            continue; // nothing before the window's end
        const qsizetype start = best - m_leadAt;
        const qsizetype n = matchAt(bytes + start, text.size() - start);
        if (n && (!accept || accept(start, n)))
            return {start, start + n};
        front = best + step;
    }
    return {};
}

TextMatcher::Match TextMatcher::findFrom(QByteArrayView text, qsizetype from) const
{
    if (from > text.size())
        return {};
    const Match m = find(text.sliced(from));
    return m.found() ? Match{m.start + from, m.end + from} : m;
}

// Characters are compared letter by letter, folded; a match may be longer or
// shorter in bytes than the search text ("\u212A" is three bytes, the "k" it
// folds to one).
qsizetype TextMatcher::matchAt(const unsigned char *text, qsizetype room) const
{
    if (!m_characters) {
        const auto *pattern = reinterpret_cast<const unsigned char *>(m_needle.constData());
        const qsizetype m = m_needle.size();
        if (m_exact)
            return std::memcmp(text, pattern, size_t(m)) == 0 ? m : 0;
        for (qsizetype k = 0; k < m; ++k)
            if (m_fold[text[k]] != pattern[k])
                return 0;
        return m;
    }
    qsizetype at = 0;
    for (char32_t wanted : m_pattern) {
        const utf8::Character c = utf8::decode(text + at, text + room);
        if (c.length == 0 || m_foldCharacter(c.code) != wanted)
            return 0;
        at += c.length;
    }
    return at;
}

} // namespace corvane
