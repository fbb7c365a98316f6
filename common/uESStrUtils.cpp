// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/uESStrUtils.h"

#include "common/Utf8.h"

#include <QChar>

namespace corvane {

bool isValidUtf8(QByteArrayView s)
{
    return utf8::isValid(s);
}

namespace {

LetterCase caseRule(bool ignoreCase)
{
    return ignoreCase ? LetterCase::Locale : LetterCase::Exact;
}

} // namespace

QByteArray ReplaceString(const QByteArray &text, const QByteArray &pattern, const QByteArray &replacement,
                         int flags)
{
    if (text.isEmpty() || pattern.isEmpty())
        return text;
    TextMatcher matcher;
    matcher.setPattern(pattern, caseRule(flags & rfIgnoreCase), [&text] { return isValidUtf8(text); });
    QByteArray result;
    qsizetype copied = 0;
    while (copied < text.size()) {
        const TextMatcher::Match m = matcher.findFrom(text, copied);
        if (!m.found())
            break;
        result.append(text.constData() + copied, m.start - copied);
        result.append(replacement);
        copied = m.end;
        if (!(flags & rfReplaceAll))
            break;
    }
    result.append(text.constData() + copied, text.size() - copied);
    return result;
}

StringReplacer::StringReplacer(QByteArray pattern, QByteArray replacement, bool ignoreCase, bool textIsUtf8)
    : m_pattern(std::move(pattern))
    , m_replacement(std::move(replacement))
{
    if (!m_pattern.isEmpty())
        m_matcher.setPattern(m_pattern, caseRule(ignoreCase), [textIsUtf8] { return textIsUtf8; });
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
    if (m_pattern.isEmpty()) {
        out.append(m_pending);
        m_pending.clear();
        return;
    }
    const bool utf8 = m_matcher.comparesCharacters();
    // Characters are compared whole: a piece may end inside one.
    const auto startsCharacter = [this](qsizetype at) { return (uchar(m_pending.at(at)) & 0xC0) != 0x80; };
    qsizetype whole = m_pending.size();
    if (utf8 && !atEnd) {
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
    qsizetype settled = atEnd ? whole : whole - m_matcher.maxLength() + 1;
    if (utf8)
        while (settled > 0 && settled < whole && !startsCharacter(settled))
            --settled;
    qsizetype copied = 0;
    while (copied < settled) {
        const TextMatcher::Match m = m_matcher.findFrom(text, copied);
        if (!m.found() || m.start >= settled)
            break;
        out.append(m_pending.constData() + copied, m.start - copied);
        out.append(m_replacement);
        copied = m.end;
    }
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
