// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DocumentBytes.h"

#include <cstring>

namespace corvane {

// Picks one line break style from a file's bytes and rewrites a text in a given style for saving.
// The CR LF test comes first, so a single CR LF outweighs any lone LFs. Cr takes its own
// byte-by-byte path, because a lone CR is a break only there; the other two styles copy whole
// lines between LFs.
LineBreak detectLineBreak(QByteArrayView bytes)
{
    if (bytes.contains(QByteArrayView("\r\n")))
        return LineBreak::CrLf;
    if (!bytes.contains('\n') && bytes.contains('\r'))
        return LineBreak::Cr;
    return LineBreak::Lf;
}

namespace {

QByteArray crFileBytes(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' && i > 0 && text[i - 1] == '\r')
            continue; // the CR of this CR LF is already out
        out.append(c == '\n' ? '\r' : c);
    }
    if (!out.endsWith('\r'))
        out.append('\r');
    return out;
}

} // namespace

QByteArray documentFileBytes(QByteArrayView text, LineBreak style)
{
    if (text.isEmpty())
        return {};
    if (style == LineBreak::Cr)
        return crFileBytes(text);
    const QByteArrayView eol = lineBreakBytes(style);
    QByteArray out;
    out.reserve(text.size() + text.size() / 32 + 2);
    const char *p = text.data();
    const char *end = p + text.size();
    while (p < end) {
        const auto *lf = static_cast<const char *>(std::memchr(p, '\n', end - p));
        if (!lf) {
            out.append(p, end - p);
            out.append(eol);
            return out;
        }
        // Of "a\r\r\n" only the CR next to the LF is dropped. The lf > p test keeps the look back
        // inside the current line.
        const char *lineEnd = (lf > p && lf[-1] == '\r') ? lf - 1 : lf;
        out.append(p, lineEnd - p);
        out.append(eol);
        p = lf + 1;
    }
    return out;
}

} // namespace corvane
