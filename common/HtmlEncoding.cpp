// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/HtmlEncoding.h"

#include "common/Windows1252.h"
#include "common/uESStrUtils.h"

#include <QRegularExpression>
#include <QStringDecoder>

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

QByteArray declared(QByteArrayView bytes)
{
    // Both <meta charset="x"> and <meta http-equiv=... content="text/html; charset=x">.
    static const QRegularExpression meta(
        QStringLiteral("<meta\\b[^>]*?\\bcharset\\s*=\\s*[\"']?\\s*([A-Za-z0-9._:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(bytes.first(qMin(bytes.size(), PrescanLength)));
    const QRegularExpressionMatch match = meta.match(head);
    if (!match.hasMatch())
        return {};
    QByteArray name = match.captured(1).toLatin1().toLower();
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
