// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/HtmlEncoding.h"

#include "common/Utf8.h"
#include "common/Windows1252.h"
#include "common/uESStrUtils.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace corvane {

namespace {

const QByteArray Utf8 = QByteArrayLiteral("UTF-8");
const QByteArray Cp1252 = QByteArrayLiteral("windows-1252");

// Browsers look for the declaration in the first kilobyte only.
constexpr qsizetype PrescanLength = 1024;

QByteArray fromBom(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return QByteArrayLiteral("UTF-16LE");
    if (bytes.startsWith("\xFE\xFF"))
        return QByteArrayLiteral("UTF-16BE");
    return {};
}

QRegularExpressionMatch declaration(QByteArrayView bytes)
{
    // Both <meta charset="x"> and <meta http-equiv=... content="text/html; charset=x">.
    static const QRegularExpression meta(
        QStringLiteral("<meta\\b[^>]*?\\bcharset\\s*=\\s*[\"']?\\s*([A-Za-z0-9._:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1, so that offsets in the text are offsets in the bytes.
    return meta.match(QString::fromLatin1(bytes.first(qMin(bytes.size(), PrescanLength))));
}

// The name a <meta> declares, in lower case; empty for none.
QByteArray declaredLabel(QByteArrayView bytes)
{
    const QRegularExpressionMatch match = declaration(bytes);
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

QByteArray declared(QByteArrayView bytes)
{
    const QByteArray name = declaredLabel(bytes);
    // As browsers read them: these labels all mean Windows-1252, and a page
    // that says UTF-16 without a byte order mark is really 8-bit.
    if (name == "iso-8859-1" || name == "latin1" || name == "us-ascii" || name == "ascii" || name == "cp1252")
        return Cp1252;
    if (name == "utf-8" || name == "utf8" || name.startsWith("utf-16"))
        return Utf8;
    return name;
}

QByteArray undeclared(QByteArrayView bytes)
{
    return isValidUtf8(bytes) ? Utf8 : Cp1252;
}

} // namespace

TextEncoding::Kind legacyCodePage(QByteArrayView bytes)
{
    // A page that says it is UTF-8 is read so by browsers, a stray byte
    // (a cut-off or pasted character) and all.
    if (declared(bytes) == Utf8)
        return TextEncoding::Bytes;
    const TextEncoding::Kind kind = codePageOfLabel(declaredLabel(bytes));
    // Browsers read a page called Latin-1 in Windows-1252; where its bytes
    // differ (0x80 to 0x9F), it is shown as they show it.
    if (kind == TextEncoding::Iso8859_1) {
        const auto *p = reinterpret_cast<const uchar *>(bytes.data());
        if (std::any_of(p, p + bytes.size(), [](uchar c) { return c >= 0x80 && c < 0xA0; }))
            return TextEncoding::Windows1252;
    }
    return kind == TextEncoding::Bytes ? TextEncoding::Windows1252 : kind;
}

TextEncoding::Kind declaredCodePage(QByteArrayView bytes)
{
    return codePageOfLabel(declaredLabel(bytes));
}

std::pair<qsizetype, qsizetype> declaredCharsetSpan(QByteArrayView bytes)
{
    const QRegularExpressionMatch match = declaration(bytes);
    if (!match.hasMatch())
        return {-1, 0};
    return {match.capturedStart(1), match.capturedLength(1)};
}

bool isAscii(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    return utf8::asciiRun(p, p + bytes.size()) == bytes.size();
}

TextEncoding::Kind encodingOfFile(QByteArrayView bytes)
{
    const TextEncoding::Kind marked = encodingOfMark(bytes);
    if (marked != TextEncoding::Bytes)
        return marked;
    if (!utf8::isValid(bytes))
        return legacyCodePage(bytes);
    return isAscii(bytes) ? declaredCodePage(bytes) : TextEncoding::Bytes;
}

TextEncoding::Kind codePageOfStart(QByteArrayView start, bool more)
{
    if (encodingOfMark(start) != TextEncoding::Bytes)
        return TextEncoding::Bytes;
    bool utf8 = utf8::isValid(start);
    // A character cut off where the piece ends is no fault of the file.
    for (int cut = 1; !utf8 && more && cut <= 3 && cut < start.size(); ++cut)
        utf8 = utf8::isValid(start.chopped(cut));
    if (!utf8)
        return legacyCodePage(start);
    return isAscii(start) ? declaredCodePage(start) : TextEncoding::Bytes;
}

QByteArray htmlCharset(QByteArrayView bytes)
{
    QByteArray name = fromBom(bytes);
    if (name.isEmpty())
        name = declared(bytes);
    return name.isEmpty() ? undeclared(bytes) : name;
}

QString decodeHtml(QByteArrayView bytes)
{
    QByteArray name = htmlCharset(bytes);
    if (name == Cp1252)
        return fromWindows1252(bytes);
    // Stateless: a sequence cut off at the end shows as a replacement character.
    QStringDecoder decoder(name.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
        name = undeclared(bytes);
        if (name == Cp1252)
            return fromWindows1252(bytes);
        decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    }
    QString text = decoder(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

} // namespace corvane
