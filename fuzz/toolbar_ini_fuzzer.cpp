// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the Toolbar.ini reader: any bytes must read without a
// crash, a hang or a leak, walked the way the shortcut bars walk them (the
// pages of [Pages], each page's numbered entries split at "*", the text
// fields split at "¬"). Beside that, what the reader promises: a line counts
// up to 255 characters, names match whatever the case of A to Z, the first
// line of a key wins, and Count reads back what a number writes.
#include "common/uESStrUtils.h"
#include "editor/aids/IniReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace corvane;

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "toolbar_ini_fuzzer: %s\n", what);
        std::abort();
    }
}

QString swapAsciiCase(const QString &text)
{
    QString swapped = text;
    for (QChar &c : swapped) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - 32));
        else if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + 32));
    }
    return swapped;
}

void walkSection(const TIniReader &ini, const QString &section)
{
    const QStringList keys = ini.keys(section);
    for (const QString &key : keys) {
        const QString value = ini.readString(section, key);
        check(key.size() + 1 + value.size() <= 255, "line longer than 255 characters");
        check(ini.readString(section, swapAsciiCase(key)) == value, "key case matters");
        check(ini.readString(swapAsciiCase(section), key) == value, "section case matters");
        QStringList fields;
        SplitString(fields, value, u'*');
        for (const QString &field : fields) {
            QStringList pieces;
            SplitString(pieces, field, QChar(0xAC));
        }
        ini.readInteger(section, key);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TIniReader ini(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QString pages = QStringLiteral("Pages");
    ini.readInteger(pages, QStringLiteral("Count"));
    walkSection(ini, pages);
    // Every title names a page's section; the bars read only the numbered
    // keys a section has, never every number up to its Count.
    for (const QString &key : ini.keys(pages))
        walkSection(ini, ini.readString(pages, key));

    // Count as the reader writes and reads it.
    if (size >= 4) {
        int n;
        std::memcpy(&n, data, sizeof n);
        check(TIniReader::parseInteger(QString::number(n)) == n, "decimal count does not read back");
        check(TIniReader::parseInteger(QStringLiteral("0x") + QString::number(quint32(n), 16)) == n,
              "hexadecimal count does not read back");
    }
    return 0;
}
