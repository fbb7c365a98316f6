// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

namespace corvane {

// Reads Toolbar.ini by its own conventions, which general INI parsers do not
// keep (they trim, unquote and unescape):
// - Windows-1252 text; only the first 255 characters of a line count;
// - "[name]" starts a section only when the line's first character is "[" and
//   its last is "]"; the name is everything between them, untrimmed;
// - a key line is split at its first "="; blanks belong to the name or value;
// - section and key names compare without regard to letter case, and the first
//   section and the first line of that name win;
// - lines before the first section, and the end-of-file mark (character 26)
//   on a line of its own, count for nothing.
class TIniReader
{
public:
    TIniReader() = default;
    explicit TIniReader(QByteArrayView bytes);

    // A file that cannot be read gives an empty reader: every value reads empty.
    static TIniReader fromFile(const QString &path);

    // Empty when the section or the key is missing.
    QString readString(const QString &section, const QString &key) const;
    // Decimal, or hexadecimal after "0x"; anything else reads as 0.
    int readInteger(const QString &section, const QString &key) const;
    // The key names of a section's lines, in file order (repeats included).
    QStringList keys(const QString &section) const;

    static int parseInteger(QStringView text);

private:
    struct Section
    {
        QHash<QString, QString> values; // folded key -> value of its first line
        QStringList keys;
    };
    const Section *section(const QString &name) const;

    QHash<QString, Section> m_sections; // folded name -> section
};

} // namespace corvane
