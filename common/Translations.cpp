// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace corvane {

// Tries each catalogue on its own, so one that is missing or fails to load doesn't stop the rest;
// the result runs from 0 to 4.
int installTranslations(QCoreApplication &app, const QLocale &locale)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's dialogs and buttons, the editor's context menu and the page view's.
    const struct
    {
        QString name;
        QString folder;
    } catalogues[] = {
        {QStringLiteral("qtbase"), qtFolder},
        {QStringLiteral("qscintilla"), qtFolder},
        {QStringLiteral("qtwebengine"), qtFolder},
        {QStringLiteral("corvane"), QStringLiteral(":/i18n")},
    };
    int installed = 0;
    // Qt searches the translator installed last first, so the order of the table decides which
    // catalogue wins when two translate the same text.
    for (const auto &catalogue : catalogues) {
        // Installing doesn't transfer ownership: the application as parent keeps the translator
        // alive after this function returns.
        auto *translator = new QTranslator(&app);
        // The name and locale are joined by "_" and shortened until a file fits: for de_DE,
        // qtbase_de_DE.qm, then qtbase_de.qm.
        if (translator->load(locale, catalogue.name, QStringLiteral("_"), catalogue.folder) &&
            QCoreApplication::installTranslator(translator))
            ++installed;
        else
            delete translator;
    }
    return installed;
}

} // namespace corvane
