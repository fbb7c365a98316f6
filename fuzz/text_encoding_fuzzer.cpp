// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for documents in UTF-16 and UTF-32. Every file decodes
// and encodes back to its very bytes; where every unit is a character, the
// text is the one Qt's own decoder reads; encoding any text either
// refuses it at its first bad byte or decodes back to it (apart from two lone
// halves of a surrogate pair side by side, which become one character).
// Input: a byte whose low two bits choose the encoding, then the bytes after
// the mark; the same bytes are also encoded as if they were the editor's text.
// The same bytes also make a file in the 8-bit code page the first byte
// names (its high bits): every file decodes to UTF-8, one character a byte,
// and encodes back to its bytes; the bytes as the editor's text encode
// either to a file that decodes back to them, or are refused at the first
// character that has no byte there.
#include "common/TextEncoding.h"
#include "common/Utf8.h"

#include <QStringDecoder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace corvane;

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "text_encoding_fuzzer: %s\n", what);
        std::abort();
    }
}

constexpr TextEncoding::Kind Kinds[] = {TextEncoding::Utf16Le, TextEncoding::Utf16Be, TextEncoding::Utf32Le,
                                        TextEncoding::Utf32Be};
constexpr char Marks[][5] = {"\xFF\xFE", "\xFE\xFF", "\xFF\xFE\0\0", "\0\0\xFE\xFF"};
constexpr int MarkLengths[] = {2, 2, 4, 4};
constexpr QStringDecoder::Encoding QtEncodings[] = {QStringDecoder::Utf16LE, QStringDecoder::Utf16BE,
                                                    QStringDecoder::Utf32LE, QStringDecoder::Utf32BE};

// A high half held as ED A0..AF xx directly before a low half ED B0..BF xx.
bool hasHalvesSideBySide(QByteArrayView text)
{
    for (qsizetype i = 0; i + 5 < text.size(); ++i)
        if (uchar(text[i]) == 0xED && (uchar(text[i + 1]) & 0xF0) == 0xA0 && uchar(text[i + 3]) == 0xED &&
            (uchar(text[i + 4]) & 0xF0) == 0xB0)
            return true;
    return false;
}

void checkCodePage(TextEncoding::Kind kind, QByteArrayView body)
{
    TextEncoding encoding{kind, {}};
    const QByteArray text = decodeText(body, encoding);
    check(utf8::isValid(text), "a code page decodes to no UTF-8");
    qsizetype characters = 0;
    for (qsizetype at = 0; at < text.size(); at += utf8::decode(text, at).length)
        ++characters;
    check(characters == body.size(), "not one character a byte");
    qsizetype badAt = 0;
    check(encodeText(text, encoding, &badAt) == body && badAt == -1, "a code page's file does not come back");

    const QByteArray encoded = encodeText(body, encoding, &badAt);
    if (badAt >= 0) {
        check(badAt < body.size() && encoded.isEmpty(), "code page refused out of range");
        const utf8::Character c = utf8::decode(body, badAt);
        check(c.length == 0 || codePageByte(kind, c.code) < 0, "code page refused a character it holds");
        qsizetype before = 0;
        encodeText(body.first(badAt), encoding, &before);
        check(before == -1, "code page refused before the first bad character");
    } else {
        TextEncoding back{kind, {}};
        check(decodeText(encoded, back) == body, "code page text does not come back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int which = data[0] & 3;
    const QByteArrayView body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QByteArray file = QByteArray(Marks[which], MarkLengths[which]) + body.toByteArray();
    const TextEncoding::Kind kind = Kinds[which];

    // A UTF-16LE file whose text starts with a NUL is read as UTF-32LE.
    const TextEncoding::Kind marked = encodingOfMark(file);
    check(marked == kind || (kind == TextEncoding::Utf16Le && marked == TextEncoding::Utf32Le),
          "mark read as another encoding");

    TextEncoding encoding{kind, {}};
    const QByteArray text = decodeText(file, encoding);
    const qsizetype unit = which < 2 ? 2 : 4;
    check(encoding.trailing.size() == body.size() % unit, "trailing bytes");
    qsizetype badAt = 0;
    check(encodeText(text, encoding, &badAt) == file && badAt == -1, "file does not come back");

    // Where every unit is a character, Qt reads the same text. (Where one is
    // not, Qt is no judge: it keeps lone surrogates and reads some UTF-32
    // units above U+10FFFF as characters without calling them errors.)
    if (utf8::isValid(text)) {
        QStringDecoder qt(QtEncodings[which],
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString qtText = qt(body.first(body.size() - encoding.trailing.size()));
        check(!qt.hasError() && qtText.toUtf8() == text, "text differs from Qt's");
    }

    checkCodePage(
        TextEncoding::Kind(TextEncoding::FirstCodePage +
                           (data[0] >> 2) % (TextEncoding::LastCodePage - TextEncoding::FirstCodePage + 1)),
        body);

    // The input as the editor's text.
    const TextEncoding plain{kind, {}};
    const QByteArray encoded = encodeText(body, plain, &badAt);
    if (badAt >= 0) {
        check(badAt < body.size() && encoded.isEmpty(), "refused out of range");
        qsizetype before = 0;
        check(!encodeText(body.first(badAt), plain, &before).isEmpty() && before == -1,
              "refused after the first bad byte");
    } else {
        TextEncoding back{kind, {}};
        const QByteArray again = decodeText(encoded, back);
        check(back.trailing.isEmpty(), "encoded text has trailing bytes");
        check(again == body || (which < 2 && hasHalvesSideBySide(body)), "text does not come back");
    }
    return 0;
}
