// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/EditingOptions.h"

#include "editor/base/ColourScheme.h"
#include "editor/base/EditorOptions.h"
#include "editor/document/SeveralCarets.h"
#include "editor/document/SpellCheck.h"

#include <Qsci/qsciscintilla.h>

namespace corvane {

namespace {

// Turns the stored options for several carets, spell checking and the colour scheme into settings
// on editors and panels. Each applier is registered under an option key with the list of keys it
// depends on, and reads the current values from EditorOptions when it runs, so none are cached
// here. Editors and panels take their scheme through the same lookup, where any text but "Dark" or
// "Desktop", an unset value included, means Light.
SchemeChoice schemeChoice()
{
    const QString value =
        EditorOptions::instance().value(QLatin1String(editingoptions::ColourScheme)).toString();
    if (value == QLatin1String("Dark"))
        return SchemeChoice::Dark;
    if (value == QLatin1String("Desktop"))
        return SchemeChoice::FollowDesktop;
    return SchemeChoice::Light;
}

} // namespace

void installEditingOptions()
{
    EditorOptions &options = EditorOptions::instance();
    const QString carets = QLatin1String(editingoptions::SeveralCarets);
    options.addEditorApplier(carets, {carets}, [carets](QsciScintilla &editor) {
        carets::apply(&editor, EditorOptions::instance().isOn(carets));
    });

    const QString spelling = QLatin1String(editingoptions::SpellCheck);
    const QString language = QLatin1String(editingoptions::SpellLanguage);
    options.addEditorApplier(spelling, {spelling, language}, [spelling, language](QsciScintilla &editor) {
        const EditorOptions &options = EditorOptions::instance();
        const bool on = options.isOn(spelling);
        // Loading comes before the check is switched on and run, so that the words are checked
        // against the language now chosen.
        if (on)
            Dictionary::instance().load(options.value(language).toString());
        spelling::apply(&editor, on);
        if (on)
            spelling::checkNow(&editor);
    });

    // The editor keeps the light scheme as it was made unless another is chosen.
    const QString scheme = QLatin1String(editingoptions::ColourScheme);
    options.addEditorApplier(scheme, {scheme}, [](QsciScintilla &editor) {
        const ColourScheme wanted = schemeFor(schemeChoice());
        // A matching editor is skipped only while it has no corvaneColourScheme property; with
        // one, the scheme is applied again even if it is the same.
        if (wanted != colourSchemeOf(&editor) || editor.property("corvaneColourScheme").isValid())
            applyColourScheme(&editor, wanted);
    });
    // Each window runs this function, but the panels need one connection: a second would restyle
    // them twice at every change.
    static bool panelsFollow = false;
    if (!panelsFollow) {
        panelsFollow = true;
        desktopPrefersDark(); // reads the desktop's palette before any of ours
        QObject::connect(&options, &EditorOptions::changed, &options, [scheme](const QString &key) {
            if (key == scheme)
                applyPanelScheme(schemeFor(schemeChoice()));
        });
        // The connection hears later changes only, so a stored choice other than Light is applied
        // here.
        if (schemeChoice() != SchemeChoice::Light)
            applyPanelScheme(schemeFor(schemeChoice()));
    }
}

} // namespace corvane
