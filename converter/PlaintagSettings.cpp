#include "converter/PlaintagSettings.h"

#include "common/Errors.h"

namespace corvane::plaintag {

std::unique_ptr<QSettings> openSettings()
{
    auto store = std::make_unique<QSettings>(QString::fromLatin1(Organization), QString::fromLatin1(Application));
    store->beginGroup(QLatin1String(Section));
    return store;
}

void checkSettings(const QSettings &store)
{
    switch (store.status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw Error(QStringLiteral("Cannot write the settings file %1").arg(store.fileName()));
    case QSettings::FormatError:
        throw Error(QStringLiteral("The settings file %1 is damaged").arg(store.fileName()));
    }
}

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
