// SPDX-License-Identifier: GPL-3.0-or-later
// Style sheets as the CSS colouring reads them: tokens and colours stay
// inside the text and in order, and a colour read, written back in its own
// notation, reads as the same colour (hsl() to its whole degrees and
// percents).
#include "editor/markup/CssScan.h"

#include <cstdint>
#include <cstdlib>

using namespace corvane::markup;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const CssMode mode : {CssMode::Sheet, CssMode::Declarations}) {
        const CssScan scan = scanCss(text, mode);
        qsizetype end = 0;
        for (const CssToken &t : scan.tokens) {
            if (t.start < end || t.length <= 0 || t.start + t.length > text.size())
                std::abort();
            end = t.start + t.length;
        }
        for (const CssColour &c : scan.colours) {
            if (c.start < 0 || c.length <= 0 || c.start + c.length > text.size() || !c.colour.isValid())
                std::abort();
            const QByteArrayView written = text.sliced(c.start, c.length);
            const QColor back = parseCssColour(formatCssColour(c.colour, written));
            const int slack = written.size() > 3 && qstrnicmp(written.data(), "hsl", 3) == 0 ? 3 : 0;
            if (!back.isValid() || std::abs(back.red() - c.colour.red()) > slack ||
                std::abs(back.green() - c.colour.green()) > slack ||
                std::abs(back.blue() - c.colour.blue()) > slack ||
                std::abs(back.alpha() - c.colour.alpha()) > 2)
                std::abort();
        }
    }
    return 0;
}
