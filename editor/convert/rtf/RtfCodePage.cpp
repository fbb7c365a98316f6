// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/convert/rtf/RtfCodePage.h"

#include <QStringDecoder>

namespace corvane {

namespace {

// Returns the name Qt's decoder is asked for, or an empty name for a page not listed.
QByteArray codecNameOf(int codePage)
{
    if (codePage == 874 || (codePage >= 1250 && codePage <= 1258))
        return "windows-" + QByteArray::number(codePage);
    switch (codePage) {
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 10000:
        return "macintosh";
    case 20866:
        return "KOI8-R";
    case 21866:
        return "KOI8-U";
    case 437:
    case 737:
    case 775:
    case 850:
    case 852:
    case 855:
    case 857:
    case 860:
    case 861:
    case 862:
    case 863:
    case 864:
    case 865:
    case 866:
    case 869:
        return "IBM" + QByteArray::number(codePage);
    default:
        break;
    }
    // 28591 to 28606 map to parts 1 to 16: 28592 gives "ISO-8859-2".
    if (codePage >= 28591 && codePage <= 28606)
        return "ISO-8859-" + QByteArray::number(codePage - 28590);
    return {};
}

bool isDoubleByte(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

} // namespace

// The table starts as Windows-1252 and stays so if the page has no known name or no decoder;
// number() still returns the number asked for.
RtfCodePage::RtfCodePage(int codePage)
    : m_number(codePage)
{
    for (int b = 0; b < 256; ++b)
        m_single[b] = cp1252ToUnicode(static_cast<unsigned char>(b));
    if (codePage == 1252)
        return;
    m_codecName = codecNameOf(codePage);
    if (m_codecName.isEmpty())
        return;
    // Which codecs exist can depend on how Qt was built, so the name is tried once before the loop
    // relies on it.
    QStringDecoder probe(m_codecName.constData());
    if (!probe.isValid()) {
        m_codecName.clear();
        return;
    }
    const bool dbcs = isDoubleByte(codePage);
    // Values below 0x80 keep their entries from the first loop.
    for (int b = 0x80; b < 256; ++b) {
        // A new stateless decoder per byte keeps an incomplete character from affecting the next
        // byte.
        QStringDecoder decoder(m_codecName.constData(), QStringConverter::Flag::Stateless);
        const char byte = char(b);
        const QString s = decoder(QByteArrayView(&byte, 1));
        // One valid character fills the table. Otherwise a double-byte page marks the byte as a
        // lead, and other pages store the replacement character.
        if (s.size() == 1 && s[0] != QChar::ReplacementCharacter)
            m_single[b] = s[0].unicode();
        else if (dbcs)
            m_lead[b] = true;
        else
            m_single[b] = QChar::ReplacementCharacter;
    }
}

// Without a codec there is nothing to decode a pair with, so the result is empty.
QString RtfCodePage::pair(unsigned char lead, unsigned char trail) const
{
    if (m_codecName.isEmpty())
        return {};
    QStringDecoder decoder(m_codecName.constData(), QStringConverter::Flag::Stateless);
    const char bytes[2] = {char(lead), char(trail)};
    return decoder(QByteArrayView(bytes, 2));
}

// A listed charset decides by itself, whatever the document's page: 204 gives 1251 even if
// ansiCodePage is 1252.
int codePageOfCharset(int charset, int ansiCodePage)
{
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default:
        return ansiCodePage; // ANSI, default and symbol fonts
    }
}

} // namespace corvane
