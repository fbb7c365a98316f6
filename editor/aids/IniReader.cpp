// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/aids/IniReader.h"

#include "common/Errors.h"
#include "common/TextLines.h"
#include "common/Windows1252.h"
#include "common/uFileUtils.h"

#include <limits>

namespace corvane {

namespace {
// Parses INI text once, in the constructor, and answers lookups from memory without regard to
// case. A missing section or key gives an empty string, an empty list or 0. Lines before the first
// section header and lines without an equals sign are dropped.
constexpr qsizetype MaxLineLength = 255;
constexpr char EndOfFileMark = 26;

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

QString fold(const QString &name)
{
    return name.toCaseFolded();
}
} // namespace

TIniReader::TIniReader(QByteArrayView bytes)
{
    Section *current = nullptr;
    for (QByteArray line : splitTextLines(bytes)) {
        // Cut before the brackets are looked for, so a header longer than 255 bytes loses its
        // closing one and does not count as a header.
        line.truncate(MaxLineLength);
        if (line.size() == 1 && line[0] == EndOfFileMark)
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // current points into m_sections. It is set anew at each header, the one place where a
            // section is added, so no insertion leaves it dangling.
            const QString name = fold(fromWindows1252(QByteArrayView(line).sliced(1, line.size() - 2)));
            // A repeated section is not read again: lookups find the first one.
            current = m_sections.contains(name) ? nullptr : &m_sections[name];
            continue;
        }
        if (!current)
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QString key = fromWindows1252(QByteArrayView(line).first(eq));
        const QString folded = fold(key);
        // Repeated keys stay in the key list, but the first value wins: after "Size=1" and
        // "SIZE=2", keys gives both spellings and readString gives 1 for either.
        current->keys.append(key);
        if (!current->values.contains(folded))
            current->values.insert(folded, fromWindows1252(QByteArrayView(line).sliced(eq + 1)));
    }
}

TIniReader TIniReader::fromFile(const QString &path)
{
    try {
        return TIniReader(readWholeFile(path));
    } catch (const Error &) {
        return {}; // a missing or unreadable Toolbar.ini gives no toolbars
    }
}

const TIniReader::Section *TIniReader::section(const QString &name) const
{
    const auto it = m_sections.constFind(fold(name));
    return it == m_sections.cend() ? nullptr : &*it;
}

QString TIniReader::readString(const QString &sectionName, const QString &key) const
{
    const Section *s = section(sectionName);
    return s ? s->values.value(fold(key)) : QString();
}

QStringList TIniReader::keys(const QString &sectionName) const
{
    const Section *s = section(sectionName);
    return s ? s->keys : QStringList();
}

int TIniReader::readInteger(const QString &sectionName, const QString &key) const
{
    return parseInteger(readString(sectionName, key));
}

// The whole text must be a number: "12px" gives 0, not 12, and so does a blank anywhere.
int TIniReader::parseInteger(QStringView text)
{
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        quint64 value = 0;
        for (QChar c : text.sliced(2)) {
            const int digit = hexDigit(c.unicode());
            if (digit < 0)
                return 0;
            value = value * 16 + digit;
            // Tested after each digit, so the 64-bit value cannot overflow however long the text
            // is. 0xFFFFFFFF passes and becomes -1.
            if (value > std::numeric_limits<quint32>::max())
                return 0;
        }
        // Eight hex digits cover the whole 32-bit range, negative numbers included.
        return static_cast<int>(static_cast<quint32>(value));
    }
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    // Empty text or a sign alone.
    if (i == text.size())
        return 0;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c - u'0');
        // One more than the largest int is let through for the sake of -2147483648; without the
        // minus sign, the test after the loop turns 2147483648 into 0.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return 0;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

} // namespace corvane
