// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TextToHtmlReference.h"

#include "common/uESStrUtils.h"

namespace corvane {

QByteArray ReplaceAllText(const QByteArray &source, const QByteArray &pattern, const QByteArray &replacement)
{
    return ReplaceString(source, pattern, replacement, rfReplaceAll | rfIgnoreCase);
}

TextLines ConvertTextToHtml(const TTextToHtmlOptions &options, const TextLines &header,
                            const TextLines &input, const TextLines &footer,
                            const TextToHtmlProgress &progress)
{
    TextLines page = textToHtmlHead(options);
    // Each input line gives one page line per line form, so 10 lines with 2 forms take 20. The
    // figure only saves reallocations; append grows the list if it is too low.
    page.reserve(page.size() + header.size() + input.size() * options.LineForms.size() + footer.size() + 3);
    page.append(header);
    const qsizetype n = input.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Escaping comes before the affixes are added, so their own tags stay markup. No
        // replacement text holds a later pattern, so nothing is escaped twice: a<"b" becomes
        // a&lt;&quot;b&quot;.
        QByteArray line = ReplaceAllText(input[i], "<", "&lt;");
        line = ReplaceAllText(line, ">", "&gt;");
        line = ReplaceAllText(line, "\"", "&quot;");
        for (const TLineForm form : options.LineForms) {
            const LineAffixes a = lineAffixes(form, options);
            page.append(a.before.toByteArray() + line + a.after.toByteArray());
        }
        if (progress)
            progress(i, n);
    }
    page.append(footer);
    // Progress goes back to 0 once all lines are done. For empty input this is the only call,
    // progress(0, 0).
    if (progress)
        progress(0, n);
    page.append(textToHtmlTail(options));
    return page;
}

QByteArray convertTextFileToHtml(const TTextToHtmlOptions &options, const TextLines &header,
                                 QByteArrayView inputFile, const TextLines &footer,
                                 const TextToHtmlProgress &progress)
{
    // The builder needs the finished measure when it is constructed, so the input is gone through
    // twice, and both passes must get the same bytes.
    TextInputMeasure measure;
    measure.add(inputFile);
    TextToHtmlBuilder builder(options, header, footer, measure.finish(), progress);
    builder.add(inputFile);
    return builder.finish();
}

} // namespace corvane
