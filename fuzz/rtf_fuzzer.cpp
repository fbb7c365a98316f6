// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the RTF reader on any bytes, then the HTML writer on what
// it read. Built and run by fuzz/run.sh.
#include "common/Errors.h"
#include "editor/convert/rtf/RichEditToHtml.h"
#include "editor/convert/rtf/RtfReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace corvane;
    RtfDocument document;
    try {
        document = readRichText(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const Error &) {
        return 0; // "Failed to Load Stream" is an answer, not a fault
    }
    // The runs must cover each line's text exactly and name existing attributes.
    for (const RtfLine &line : document.lines) {
        qsizetype covered = 0;
        for (const TextRun &run : line.runs) {
            if (run.length <= 0 || run.attributes < 0 || run.attributes >= document.attributes.size())
                std::abort();
            covered += run.length;
        }
        if (covered != line.text.size())
            std::abort();
    }
    TRichEditToHtml writer;
    const QList<QByteArray> html = writer.ConvertToHtmlstringList(document);
    if (html.size() != document.lines.size() + 9 || html.last() != "</HTML>")
        std::abort();
    return 0;
}
