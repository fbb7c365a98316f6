#include "editor/base/Settings.h"

#include "common/Errors.h"

namespace corvane::settings {

std::unique_ptr<QSettings> open()
{
    return std::make_unique<QSettings>(QString::fromLatin1(Organization),
                                       QString::fromLatin1(Application));
}

void checkStatus(const QSettings &store)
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

} // namespace corvane::settings
