// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Windows-1252: the code of Toolbar.ini, the palette's cells and the RTF
// writer's character table. Only the bytes 0x80 to 0x9F differ from Latin-1.
namespace corvane {

char16_t cp1252ToUnicode(unsigned char byte);
inline QChar windows1252Char(unsigned char code)
{
    return QChar(cp1252ToUnicode(code));
}
QString fromWindows1252(QByteArrayView bytes);

// The Windows-1252 code of a character, or -1 when it has none.
int unicodeToCp1252(char32_t ch);

} // namespace corvane
