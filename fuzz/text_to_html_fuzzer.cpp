// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the text-to-HTML core. The first byte picks the line
// forms, the second the size of the pieces the input is fed in, the rest is the
// input file. The page from the whole file, from its pieces and from its list of
// lines must be the same; every input line must come out escaped, and progress
// must be reported once per line and once more at the end.
#include "common/TextToHtml.h"
#include "tests/support/TextToHtmlReference.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace corvane;

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "text_to_html_fuzzer: %s\n", what);
        std::abort();
    }
}

QList<TLineForm> formsFrom(std::uint8_t selector)
{
    QList<TLineForm> forms;
    const int count = selector % 3;
    for (int i = 0; i < count; ++i)
        forms.append(static_cast<TLineForm>((selector >> (2 + 2 * i)) % 3));
    return forms;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    TTextToHtmlOptions o;
    o.Title = "T<\"";
    o.ParagraphOpenTag = "<P align=\"left\">";
    o.GeneratorComment = "<!--- c --->";
    o.LineForms = formsFrom(data[0]);
    const qsizetype piece = data[1] % 64 + 1;
    const QByteArrayView file(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const TextLines header = {"<hr>"};
    const TextLines footer = {"\"f\""};

    qsizetype calls = 0;
    qsizetype expectedIndex = 0;
    const auto progress = [&](qsizetype index, qsizetype count) {
        const bool last = calls == count;
        check(index == (last ? 0 : expectedIndex), "progress index out of order");
        check(calls <= count, "progress called too often");
        ++calls;
        ++expectedIndex;
    };
    const QByteArray fast = convertTextFileToHtml(o, header, file, footer, progress);

    const TextLines input = splitTextLines(file);
    check(calls == input.size() + 1, "progress not called once per line plus the reset");
    const TextLines lines = ConvertTextToHtml(o, header, input, footer);
    check(fast == joinTextLines(lines), "file and list conversions differ");

    TextInputMeasure measure;
    for (qsizetype at = 0; at < file.size(); at += piece)
        measure.add(file.sliced(at, std::min(piece, file.size() - at)));
    TextToHtmlBuilder builder(o, header, footer, measure.finish());
    for (qsizetype at = 0; at < file.size(); at += piece)
        builder.add(file.sliced(at, std::min(piece, file.size() - at)));
    check(builder.finish() == fast, "conversion in pieces differs");

    // The lines made of the input carry no raw "<", ">" or quote of their own.
    const qsizetype first = 4; // three fixed lines and the header
    check(lines.size() == first + input.size() * o.LineForms.size() + 4, "wrong number of lines");
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QByteArray escaped = escapeHtmlLine(input[i]);
        check(!escaped.contains('<') && !escaped.contains('>') && !escaped.contains('"'),
              "escaped line keeps a special character");
        for (qsizetype f = 0; f < o.LineForms.size(); ++f)
            check(lines[first + i * o.LineForms.size() + f].contains(escaped), "input line missing");
    }
    return 0;
}
