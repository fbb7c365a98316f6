#include "common/DocumentBytes.h"

#include <cstring>

namespace corvane {

LineBreak detectLineBreak(QByteArrayView bytes)
{
    return bytes.contains(QByteArrayView("\r\n")) ? LineBreak::CrLf : LineBreak::Lf;
}

QByteArray documentFileBytes(QByteArrayView text, LineBreak style)
{
    if (text.isEmpty())
        return {};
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
        const char *lineEnd = (lf > p && lf[-1] == '\r') ? lf - 1 : lf;
        out.append(p, lineEnd - p);
        out.append(eol);
        p = lf + 1;
    }
    return out;
}

} // namespace corvane
