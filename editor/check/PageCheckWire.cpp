// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/check/PageCheckWire.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace corvane {

namespace {
// Opens and closes each block: the first copy rejects output that is no answer at all, the last
// shows that the findings between were read in step up to the end.
constexpr quint32 Tag = 0x50434b31; // "PCK1"
}

QByteArray encodePageFindings(const PageFindings &findings)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << Tag << qint64(findings.more) << qint64(findings.errors) << qint64(findings.warnings)
        << qint64(findings.findings.size());
    for (const PageFinding &f : findings.findings)
        out << qint32(f.line) << qint32(f.column) << qint8(f.level) << f.message;
    out << Tag;
    return bytes;
}

qint64 pageFindingsAnswerLimit(qsizetype keep)
{
    // Tag, four counts and tag; per finding line, column, level, the
    // message's length and its UTF-16 units.
    const qint64 finding = 4 + 4 + 1 + 4 + 2 * qint64(PageFindingMessageMax);
    // With keep at 0 this is 40 bytes, exactly what an empty result takes.
    return 4 + 4 * 8 + 4 + qint64(keep) * finding;
}

std::optional<PageFindings> decodePageFindings(const QByteArray &bytes)
{
    QDataStream in(bytes);
    quint32 tag = 0;
    qint64 count = 0;
    PageFindings result;
    in >> tag >> result.more >> result.errors >> result.warnings >> count;
    // Checked before the reserve below, so a garbled count cannot ask for a huge allocation. A
    // finding takes at least 13 bytes, so a genuine count is never above the block's size.
    if (tag != Tag || count < 0 || count > bytes.size())
        return std::nullopt;
    result.findings.reserve(count);
    for (qint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 line = 0, column = 0;
        qint8 level = 0;
        PageFinding f;
        in >> line >> column >> level >> f.message;
        // Numbers of another program's making must still name a place.
        f.line = std::max(0, line);
        f.column = f.line > 0 ? std::max(1, column) : 0;
        f.level = PageFinding::Level(std::clamp<int>(level, PageFinding::Error, PageFinding::Info));
        result.findings.append(std::move(f));
    }
    tag = 0;
    in >> tag;
    // A failed read stays in the stream's status, so this one test covers the whole block. Bytes
    // after the closing tag reject it too.
    if (in.status() != QDataStream::Ok || tag != Tag || !in.atEnd())
        return std::nullopt;
    return result;
}

} // namespace corvane
