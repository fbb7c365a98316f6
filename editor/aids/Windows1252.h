#pragma once

#include <QByteArrayView>
#include <QString>

// Toolbar.ini and the palette's cells are defined in Windows-1252; the editor
// holds UTF-8. Only the bytes 0x80 to 0x9F differ from Latin-1.
namespace corvane {

QChar windows1252Char(unsigned char code);
QString fromWindows1252(QByteArrayView bytes);

} // namespace corvane
