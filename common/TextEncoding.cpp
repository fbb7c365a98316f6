// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextEncoding.h"

#include "common/CodePageTables.h"
#include "common/Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace corvane {

namespace {

using Kind = TextEncoding::Kind;

// Turns the bytes of a file into UTF-8 text and back, for UTF-16 and UTF-32 with a byte order mark
// and for single-byte code pages. decodeText() drops the mark, joins surrogate pairs and writes
// each number with putUtf8(); encodeText() reverses this with readUtf8() and putUnit(). Lone
// surrogates and numbers beyond Unicode survive the trip in UTF-8's extended forms, and bytes
// after the last whole unit wait in the encoding's trailing field, so the object filled by
// decoding should be the one given to encoding. Code pages go through two sets of tables built on
// first use.
QByteArrayView markOf(Kind kind)
{
    switch (kind) {
    case Kind::Utf16Le:
        return QByteArrayView("\xFF\xFE", 2);
    case Kind::Utf16Be:
        return QByteArrayView("\xFE\xFF", 2);
    case Kind::Utf32Le:
        // The length is given because the mark itself holds zero bytes, which would end a plain C
        // string early.
        return QByteArrayView("\xFF\xFE\0\0", 4);
    case Kind::Utf32Be:
        return QByteArrayView("\0\0\xFE\xFF", 4);
    default:
        break;
    }
    return {};
}

bool isWide(Kind kind)
{
    return kind == Kind::Utf32Le || kind == Kind::Utf32Be;
}

bool isBigEndian(Kind kind)
{
    return kind == Kind::Utf16Be || kind == Kind::Utf32Be;
}

// Puts the unit together byte by byte, so neither the machine's byte order nor the alignment of p
// matters: 3D D8 is 0xD83D in UTF-16LE. The caller sees to it that two or four bytes are there.
quint32 unitAt(const uchar *p, Kind kind)
{
    switch (kind) {
    case Kind::Utf16Le:
        return quint32(p[0]) | quint32(p[1]) << 8;
    case Kind::Utf16Be:
        return quint32(p[0]) << 8 | quint32(p[1]);
    case Kind::Utf32Le:
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    case Kind::Utf32Be:
        return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
    default:
        break;
    }
    return p[0];
}

// Any 32-bit number in the shortest of UTF-8's forms, the long ones (five to
// seven bytes) included; at most 7 bytes.
uchar *putUtf8(uchar *out, quint32 value)
{
    if (value < 0x80) {
        *out = uchar(value);
        return out + 1;
    }
    // Seven bytes serve the numbers from 0x80000000 up. The lead 0xFE has no free bits then, but
    // six continuation bytes hold 36 bits, enough for 32.
    int length = 7;
    uchar lead = 0xFE;
    if (value < 0x800) {
        length = 2;
        lead = 0xC0;
    } else if (value < 0x10000) {
        length = 3;
        lead = 0xE0;
    } else if (value < 0x200000) {
        length = 4;
        lead = 0xF0;
    } else if (value < 0x4000000) {
        length = 5;
        lead = 0xF8;
    } else if (value < 0x80000000) {
        length = 6;
        lead = 0xFC;
    }
    quint64 rest = value;
    // Filled from the back, six bits at a time: 0x20AC gives AC, then 82, and the 2 left over goes
    // into the lead as E2.
    for (int i = length - 1; i > 0; --i) {
        out[i] = uchar(0x80 | (rest & 0x3F));
        rest >>= 6;
    }
    out[0] = uchar(lead | rest);
    return out + length;
}

// The number the bytes at p stand for in putUtf8's forms, and how many bytes
// it takes; 0 when they are no such form.
int readUtf8(const uchar *p, const uchar *end, quint32 &value)
{
    const uchar lead = *p;
    if (lead < 0x80) {
        value = lead;
        return 1;
    }
    int length = 0;
    quint64 number = 0;
    if (lead < 0xC2) {
        return 0; // a continuation byte, or a two-byte form that is too long
    } else if (lead < 0xE0) {
        length = 2;
        number = lead & 0x1F;
    } else if (lead < 0xF0) {
        length = 3;
        number = lead & 0x0F;
    } else if (lead < 0xF8) {
        length = 4;
        number = lead & 0x07;
    } else if (lead < 0xFC) {
        length = 5;
        number = lead & 0x03;
    } else if (lead < 0xFE) {
        length = 6;
        number = lead & 0x01;
    } else if (lead == 0xFE) {
        // The lead 0xFE carries no bits of the number, which stays 0 until the continuation bytes
        // are read.
        length = 7;
    } else {
        return 0;
    }
    // A form cut off by the end of the text counts as no form, and nothing past end is read.
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        number = number << 6 | (p[i] & 0x3F);
    }
    // The least number for each length, indexed by that length. It refuses forms longer than
    // needed, such as E0 80 AF for 0x2F, so a number has just one spelling. Seven bytes can hold
    // more than 32 bits, hence the upper bound and the 64-bit sum. Surrogates pass: ED A0 80 is
    // 0xD800, as decodeText() writes a lone one.
    static constexpr quint64 Least[] = {0, 0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000, 0x80000000};
    if (number < Least[length] || number > 0xFFFFFFFF)
        return 0;
    value = quint32(number);
    return length;
}

uchar *putUnit(uchar *out, quint32 unit, Kind kind)
{
    const int size = isWide(kind) ? 4 : 2;
    for (int i = 0; i < size; ++i) {
        // Big-endian kinds start with the highest byte: 0xD83D is written D8 3D, and 3D D8 in
        // little-endian.
        const int shift = isBigEndian(kind) ? 8 * (size - 1 - i) : 8 * i;
        out[i] = uchar(unit >> shift);
    }
    return out + size;
}

// Code page kinds are turned into table indexes by subtracting the first one, so they must be
// consecutive and in the order of CodePages. This checks their number, not their order: a new page
// has to go in at the same place in both.
static_assert(TextEncoding::LastCodePage - TextEncoding::FirstCodePage + 1 == CodePageCount);

// For code page kinds alone: the index is not checked, and another kind would reach outside the
// table.
const CodePage &codePage(Kind kind)
{
    return CodePages[kind - TextEncoding::FirstCodePage];
}

// Each byte's character in UTF-8, ready to copy: at most three bytes, as
// every code page's characters lie in the BMP.
struct DecodeTable
{
    // Indexed by the byte less 0x80; the lower half is ASCII and needs no table.
    std::array<std::array<char, 3>, 128> form;
    std::array<uchar, 128> length;
};

// Each character of the upper half with its byte, sorted by character.
using EncodeTable = std::vector<std::pair<char16_t, uchar>>;

const DecodeTable &decodeTable(Kind kind)
{
    // Built for all pages at once on the first call. C++ makes the initialization of a local
    // static wait for other threads, and the tables are constant afterwards.
    static const auto tables = [] {
        std::array<DecodeTable, CodePageCount> all{};
        for (int page = 0; page < CodePageCount; ++page) {
            for (int i = 0; i < 128; ++i) {
                uchar form[7];
                const auto length = putUtf8(form, CodePages[page].high[i]) - form;
                std::memcpy(all[page].form[i].data(), form, length);
                all[page].length[i] = uchar(length);
            }
        }
        return all;
    }();
    return tables[kind - TextEncoding::FirstCodePage];
}

const EncodeTable &encodeTable(Kind kind)
{
    static const auto tables = [] {
        std::array<EncodeTable, CodePageCount> all;
        for (int page = 0; page < CodePageCount; ++page) {
            for (int i = 0; i < 128; ++i)
                all[page].emplace_back(CodePages[page].high[i], uchar(0x80 + i));
            // Pairs sort by character and then by byte, which the binary search in codePageByte()
            // relies on.
            std::sort(all[page].begin(), all[page].end());
        }
        return all;
    }();
    return tables[kind - TextEncoding::FirstCodePage];
}

QByteArray decodeCodePage(QByteArrayView file, Kind kind)
{
    const DecodeTable &table = decodeTable(kind);
    // Room for the worst case, three bytes of UTF-8 for each byte of the file; the rest is cut off
    // at the end.
    QByteArray out(file.size() * 3, Qt::Uninitialized);
    auto *put = out.data();
    const auto *in = reinterpret_cast<const uchar *>(file.data());
    const auto *end = in + file.size();
    while (in < end) {
        const qsizetype run = utf8::asciiRun(in, end);
        std::memcpy(put, in, run);
        put += run;
        in += run;
        if (in == end)
            break;
        // The ASCII run has ended before this byte, so it is at least 0x80 and the index lies in 0
        // to 127.
        const int i = *in++ - 0x80;
        // Copies three bytes whatever the length, which spares a branch. The surplus stays within
        // the three bytes reserved for this input byte, and the next write or the final cut
        // removes it.
        std::memcpy(put, table.form[i].data(), 3);
        put += table.length[i];
    }
    out.truncate(put - out.data());
    return out;
}

QByteArray encodeCodePage(QByteArrayView text, Kind kind, qsizetype *badAt)
{
    // A character takes at least one byte in UTF-8 and gives exactly one here, so the result is
    // never longer than the text.
    QByteArray out(text.size(), Qt::Uninitialized);
    auto *put = out.data();
    const auto *begin = reinterpret_cast<const uchar *>(text.data());
    const auto *end = begin + text.size();
    for (const uchar *p = begin; p < end;) {
        const qsizetype run = utf8::asciiRun(p, end);
        std::memcpy(put, p, run);
        put += run;
        p += run;
        if (p == end)
            break;
        const utf8::Character c = utf8::decode(p, end);
        // Malformed UTF-8 and a character the page lacks are treated alike: both end the encoding,
        // with badAt set to the byte offset in text where the character starts.
        const int byte = c.length == 0 ? -1 : codePageByte(kind, c.code);
        if (byte < 0) {
            *badAt = p - begin;
            return {};
        }
        *put++ = char(byte);
        p += c.length;
    }
    out.truncate(put - out.data());
    return out;
}

} // namespace

TextEncoding::Kind codePageOfLabel(QByteArrayView label)
{
    // The names pages give them, as browsers read them.
    static const struct
    {
        const char *label;
        Kind kind;
    } aliases[] = {
        {"cp1252", Kind::Windows1252},
        {"x-cp1252", Kind::Windows1252},
        {"us-ascii", Kind::Windows1252},
        {"ascii", Kind::Windows1252},
        {"latin1", Kind::Iso8859_1},
        {"l1", Kind::Iso8859_1},
        {"iso8859-1", Kind::Iso8859_1},
        {"iso_8859-1", Kind::Iso8859_1},
        {"iso-8859-1", Kind::Iso8859_1},
        {"latin9", Kind::Iso8859_15},
        {"l9", Kind::Iso8859_15},
        {"iso8859-15", Kind::Iso8859_15},
        {"iso_8859-15", Kind::Iso8859_15},
        {"cp1250", Kind::Windows1250},
        {"x-cp1250", Kind::Windows1250},
        {"latin2", Kind::Iso8859_2},
        {"l2", Kind::Iso8859_2},
        {"iso8859-2", Kind::Iso8859_2},
        {"iso_8859-2", Kind::Iso8859_2},
        {"cp1251", Kind::Windows1251},
        {"x-cp1251", Kind::Windows1251},
        {"cyrillic", Kind::Iso8859_5},
        {"iso8859-5", Kind::Iso8859_5},
        {"iso_8859-5", Kind::Iso8859_5},
        {"koi8", Kind::Koi8R},
        {"koi8r", Kind::Koi8R},
        {"koi", Kind::Koi8R},
        {"cskoi8r", Kind::Koi8R},
        {"koi8-ru", Kind::Koi8U},
        {"cp1253", Kind::Windows1253},
        {"x-cp1253", Kind::Windows1253},
        {"greek", Kind::Iso8859_7},
        {"iso8859-7", Kind::Iso8859_7},
        {"iso_8859-7", Kind::Iso8859_7},
        {"cp1254", Kind::Windows1254},
        {"x-cp1254", Kind::Windows1254},
        {"iso-8859-9", Kind::Windows1254},
        {"latin5", Kind::Windows1254},
        {"cp1257", Kind::Windows1257},
        {"x-cp1257", Kind::Windows1257},
    };
    // Labels are compared without regard to ASCII case or surrounding spaces: " Latin1 " finds
    // "latin1".
    const QByteArray name = label.toByteArray().trimmed().toLower();
    // The pages' own labels come first, then the aliases; a label in neither list gives Bytes.
    for (int page = 0; page < CodePageCount; ++page)
        if (name == CodePages[page].label)
            return Kind(TextEncoding::FirstCodePage + page);
    for (const auto &alias : aliases)
        if (name == alias.label)
            return alias.kind;
    return Kind::Bytes;
}

QByteArray codePageLabel(TextEncoding::Kind kind)
{
    return isCodePage(kind) ? QByteArray(codePage(kind).label) : QByteArray();
}

int codePageByte(TextEncoding::Kind kind, char32_t ch)
{
    if (ch < 0x80)
        return int(ch);
    // Must come before the cast to char16_t below, which would drop the upper bits and take
    // U+120AC for U+20AC.
    if (ch > 0xFFFF)
        return -1;
    const EncodeTable &table = encodeTable(kind);
    // Paired with byte 0, the character sorts before any entry of its own, so the search lands on
    // the first one. What it lands on may be the next character instead, hence the comparison
    // after it.
    const auto at = std::lower_bound(table.begin(), table.end(), std::pair(char16_t(ch), uchar(0)));
    return at != table.end() && at->first == ch ? at->second : -1;
}

TextEncoding::Kind encodingOfMark(QByteArrayView start)
{
    // The UTF-32LE mark FF FE 00 00 begins with the UTF-16LE mark FF FE, so the four-byte marks
    // must be tried first. For the same reason start should hold the file's first four bytes, if
    // it has that many.
    for (const Kind kind : {Kind::Utf32Le, Kind::Utf32Be, Kind::Utf16Le, Kind::Utf16Be})
        if (start.startsWith(markOf(kind)))
            return kind;
    return Kind::Bytes;
}

QString encodingName(TextEncoding::Kind kind)
{
    switch (kind) {
    case Kind::Utf16Le:
        return QStringLiteral("UTF-16LE");
    case Kind::Utf16Be:
        return QStringLiteral("UTF-16BE");
    case Kind::Utf32Le:
        return QStringLiteral("UTF-32LE");
    case Kind::Utf32Be:
        return QStringLiteral("UTF-32BE");
    case Kind::Bytes:
        break;
    // The kinds left over are code pages, which have their names in the table; Bytes has left the
    // switch before and gets an empty name.
    default:
        return QString::fromLatin1(codePage(kind).name);
    }
    return {};
}

QByteArray decodeText(QByteArrayView file, TextEncoding &encoding)
{
    const Kind kind = encoding.kind;
    // Cleared before any return, so an object used for an earlier file does not carry that file's
    // last bytes into this one.
    encoding.trailing.clear();
    if (kind == Kind::Bytes)
        return file.toByteArray();
    if (isCodePage(kind))
        return decodeCodePage(file, kind);
    // The caller must have found the mark already, as with encodingOfMark(): the next line cuts
    // off its length without looking, and the assertion is gone in release builds.
    Q_ASSERT(file.startsWith(markOf(kind)));
    const QByteArrayView body = file.sliced(markOf(kind).size());
    const qsizetype unitSize = isWide(kind) ? 4 : 2;
    const qsizetype units = body.size() / unitSize;
    // What does not fill a unit is kept for encodeText(): 7 bytes of UTF-16 after the mark are 3
    // units and 1 trailing byte.
    encoding.trailing = body.sliced(units * unitSize).toByteArray();
    // Written in place into room for the longest forms, then cut to size.
    QByteArray out(units * (isWide(kind) ? 7 : 3), Qt::Uninitialized);
    auto *put = reinterpret_cast<uchar *>(out.data());
    const auto *in = reinterpret_cast<const uchar *>(body.data());
    for (qsizetype i = 0; i < units; ++i, in += unitSize) {
        quint32 unit = unitAt(in, kind);
        // A high surrogate joins only with a low one right after it: D83D DE00 becomes 0x10000 +
        // 0xF400 + 0x200 = 0x1F600. Without its partner it is written alone, in three bytes. A
        // pair takes four bytes of the six reserved for its two units.
        if (!isWide(kind) && unit >= 0xD800 && unit < 0xDC00 && i + 1 < units) {
            const quint32 low = unitAt(in + 2, kind);
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                // Steps over the low half, in addition to the loop's own step; the count and the
                // pointer have to move together.
                ++i;
                in += 2;
            }
        }
        put = putUtf8(put, unit);
    }
    out.truncate(put - reinterpret_cast<uchar *>(out.data()));
    return out;
}

QByteArray encodeText(QByteArrayView text, const TextEncoding &encoding, qsizetype *badAt)
{
    *badAt = -1;
    const Kind kind = encoding.kind;
    if (kind == Kind::Bytes)
        return text.toByteArray() + encoding.trailing;
    if (isCodePage(kind))
        return encodeCodePage(text, kind, badAt);
    const QByteArrayView mark = markOf(kind);
    // Each byte of UTF-8 gives at most one unit (a four-byte form two of UTF-16).
    QByteArray out(mark.size() + text.size() * (isWide(kind) ? 4 : 2) + encoding.trailing.size(),
                   Qt::Uninitialized);
    auto *put = reinterpret_cast<uchar *>(out.data());
    put = std::copy(mark.begin(), mark.end(), put);
    const auto *begin = reinterpret_cast<const uchar *>(text.data());
    const auto *end = begin + text.size();
    for (const uchar *p = begin; p < end;) {
        quint32 value = 0;
        const int length = readUtf8(p, end, value);
        // UTF-16 has no pair for numbers above 0x10FFFF, so they end the encoding there, while
        // UTF-32 takes any 32-bit number.
        if (length == 0 || (!isWide(kind) && value > 0x10FFFF)) {
            *badAt = p - begin;
            return {};
        }
        p += length;
        // The reverse of the joining in decodeText(): 0x1F600 less 0x10000 is 0xF600, whose upper
        // bits 0x3D give D83D and lower ten bits 0x200 give DE00. A lone surrogate lies below
        // 0x10000 and goes out as the single unit it was.
        if (!isWide(kind) && value >= 0x10000) {
            put = putUnit(put, 0xD800 + ((value - 0x10000) >> 10), kind);
            put = putUnit(put, 0xDC00 + ((value - 0x10000) & 0x3FF), kind);
        } else {
            put = putUnit(put, value, kind);
        }
    }
    // The incomplete unit goes back behind the text, where decodeText() found it.
    put = std::copy(encoding.trailing.begin(), encoding.trailing.end(), put);
    out.truncate(put - reinterpret_cast<uchar *>(out.data()));
    return out;
}

} // namespace corvane
