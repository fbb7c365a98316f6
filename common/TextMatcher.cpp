// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextMatcher.h"

#include "common/Utf8.h"

#include <QChar>

#include <algorithm>
#include <cstring>
#include <limits>

namespace corvane {

namespace {

char32_t foldCase(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

// The first bytes of every character that folds to folded. Folding pairs
// lie below U+20000; the last answer is kept, as Find Next asks again and
// again for the same letter.
std::vector<unsigned char> leadBytesFoldingTo(char32_t folded)
{
    thread_local char32_t cachedFor = 0xFFFFFFFF;
    thread_local std::vector<unsigned char> cached;
    if (folded == cachedFor)
        return cached;
    bool lead[256] = {};
    for (char32_t c = 0; c < 0x20000; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || foldCase(c) != folded)
            continue;
        const unsigned char first = c < 0x80      ? c
                                    : c < 0x800   ? 0xC0 | c >> 6
                                    : c < 0x10000 ? 0xE0 | c >> 12
                                                  : 0xF0 | c >> 18;
        lead[first] = true;
    }
    cached.clear();
    for (int b = 0; b < 256; ++b)
        if (lead[b])
            cached.push_back(static_cast<unsigned char>(b));
    cachedFor = folded;
    return cached;
}

} // namespace

void TextMatcher::setPattern(QByteArrayView needle, bool matchCase, const std::function<bool()> &textIsUtf8)
{
    Q_ASSERT(!needle.isEmpty());
    bool ascii = true;
    for (char c : needle)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    m_unicode = !matchCase && !ascii && textIsUtf8();
    for (int b = 0; b < 256; ++b)
        m_fold[b] = static_cast<unsigned char>(!matchCase && b >= 'A' && b <= 'Z' ? b + 32 : b);
    m_leads.clear();
    m_pattern.clear();
    if (m_unicode) {
        const auto *p = reinterpret_cast<const unsigned char *>(needle.data());
        const auto *end = p + needle.size();
        while (p < end) {
            const utf8::Character c = utf8::decode(p, end);
            if (c.length == 0) { // not UTF-8 after all: only exact bytes are sure
                m_unicode = false;
                break;
            }
            m_pattern.push_back(foldCase(c.code));
            p += c.length;
        }
        if (m_unicode) {
            m_leads = leadBytesFoldingTo(m_pattern.front());
            return;
        }
    }
    m_folded.resize(needle.size());
    for (qsizetype i = 0; i < needle.size(); ++i)
        m_folded[i] = static_cast<char>(m_fold[static_cast<unsigned char>(needle[i])]);
    const auto first = static_cast<unsigned char>(m_folded[0]);
    m_leads.push_back(first);
    if (first >= 'a' && first <= 'z' && m_fold[first - 32] == first)
        m_leads.push_back(static_cast<unsigned char>(first - 32));
}

// Candidates are the places of the first character's possible first bytes
// (memchr, or memrchr backwards), each then compared in full.
TextMatcher::Match TextMatcher::find(QByteArrayView text, bool backwards, const Accept &accept) const
{
    const qsizetype last = text.size() - minLength(); // the last place a match can start
    if (last < 0 || m_leads.empty())
        return {};
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype step = backwards ? -1 : 1;
    // The next place to look at, and how many places are left from it on.
    qsizetype front = backwards ? last : 0;
    const auto left = [&] { return backwards ? front + 1 : last - front + 1; };

    // Each lead byte's nearest place ahead, looked for a window at a time, so
    // that one which never occurs costs one window per search, not the whole
    // text. Without a hit, at is the first place past the window.
    constexpr qsizetype Window = 64 * 1024;
    struct Lead
    {
        unsigned char byte;
        qsizetype at = 0;
        bool hit = false;
        bool looked = false;
    };
    std::vector<Lead> leads;
    leads.reserve(m_leads.size());
    for (unsigned char b : m_leads)
        leads.push_back({b});
    const auto look = [&](Lead &lead) {
        const qsizetype n = std::min(Window, left());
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
        for (Lead &lead : leads) {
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
        const qsizetype n = matchAt(bytes + best, text.size() - best);
        if (n && (!accept || accept(best, n)))
            return {best, best + n};
        front = best + step;
    }
    return {};
}

qsizetype TextMatcher::matchAt(const unsigned char *text, qsizetype room) const
{
    return m_unicode ? unicodeMatch(text, room) : bytesMatch(text);
}

qsizetype TextMatcher::bytesMatch(const unsigned char *text) const
{
    const auto *pattern = reinterpret_cast<const unsigned char *>(m_folded.constData());
    const qsizetype m = m_folded.size();
    for (qsizetype k = 0; k < m; ++k)
        if (m_fold[text[k]] != pattern[k])
            return 0;
    return m;
}

// Letter by letter, folded; a match may be longer or shorter in bytes than
// the search text ("\u212A" is three bytes, the "k" it folds to one).
qsizetype TextMatcher::unicodeMatch(const unsigned char *text, qsizetype room) const
{
    qsizetype at = 0;
    for (char32_t wanted : m_pattern) {
        const utf8::Character c = utf8::decode(text + at, text + room);
        if (c.length == 0 || foldCase(c.code) != wanted)
            return 0;
        at += c.length;
    }
    return at;
}

} // namespace corvane
