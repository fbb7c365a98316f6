// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for documents in UTF-16 and UTF-32. Every file decodes
// and encodes back to its very bytes; where every unit is a character, the
// text is the one Qt's own decoder reads; encoding any text either
// refuses it at its first bad byte or decodes back to it (apart from two lone
// halves of a surrogate pair side by side, which become one character).
// Input: a byte whose low two bits choose the encoding, then the bytes after
// the mark; the same bytes are also encoded as if they were the editor's text.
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
