// SPDX-License-Identifier: GPL-3.0-or-later
// Pages and style sheets as the site check reads them: every reference lies
// on a line of the text, in the order written, none is empty or past the
// bounds, and the anchors come sorted.
#include "editor/site/SiteLinks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace corvane::site;

namespace {

void check(QByteArrayView text, const FileLinks &links)
{
    const qsizetype lines = text.count('\n') + 1;
    int line = 0, column = 0;
    for (const Reference &ref : links.references) {
        if (ref.value.isEmpty() || ref.line < 0 || ref.line >= lines || ref.column < 0 ||
            ref.value.size() > text.size() * 4 + 4)
            std::abort();
        if (ref.line < line || (ref.line == line && ref.column < column))
            std::abort();
        line = ref.line;
        column = ref.column;
    }
    if (qsizetype(links.references.size()) > MaxReferences || qsizetype(links.anchors.size()) > MaxAnchors)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    const FileLinks page = readHtml(text);
    check(text, page);
    if (!std::is_sorted(page.anchors.begin(), page.anchors.end()))
        std::abort();
    check(text, readCss(text));
    return 0;
}
