// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/PlaintagSettings.h"

namespace corvane::plaintag {

// Each call makes a new object owned by the caller. QSettings writes pending changes at the latest
// when it is destroyed.
std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(QString::fromLatin1(Organization), QString::fromLatin1(Application));
}

// Built on the first call and shared from then on. Each key is paired with its default: false for
// the two boxes, empty text for the others.
const FormSettings &plaintagSettings()
{
    static const FormSettings settings(QLatin1String(Section), {
                                                                   {BreakKey, false},
                                                                   {ParagraphKey, false},
                                                                   {FooterKey, QString()},
                                                                   {HeaderKey, QString()},
                                                                   {TitleKey, QString()},
                                                               });
    return settings;
}

// The forms are appended independently, paragraph before break: with both boxes set both are
// added, with neither the list stays as constructed.
TTextToHtmlOptions plaintagOptions(bool paragraph, bool lineBreak)
{
    TTextToHtmlOptions o;
    o.ParagraphOpenTag = ParagraphOpenTag;
    o.GeneratorComment = GeneratorComment;
    if (paragraph)
        o.LineForms.append(lfParagraph);
    if (lineBreak)
        o.LineForms.append(lfBreak);
    return o;
}

} // namespace corvane::plaintag
