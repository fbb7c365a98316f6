// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/base/EditorOptions.h"

#include "editor/base/Settings.h"

#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>

#include <algorithm>

namespace corvane {

namespace {

// Holds the options as one static table and carries each change from the store to the open
// editors. value() reads an option and checks it against its row; setValue() stores it, runs the
// appliers that depend on the key on the live editors, then emits changed. Appliers and editors
// may be registered in either order: a new applier runs on the editors already known, and a new
// editor gets the appliers already known. Editors are held by weak pointers, so a closed one
// simply drops out.
constexpr char Group[] = "Options";
// Has to equal the context written in the table's QT_TRANSLATE_NOOP marks; with another one
// translate() finds no entry and the English text is shown.
constexpr char Context[] = "corvane::EditorOptions";

using Page = OptionRow::Page;
using Kind = OptionRow::Kind;

// Adding an option is one row here; the dialog, the store and the change
// signal follow from it. Every option is off unless the user sets it.
const QList<OptionRow> &table()
{
    // One row a line, however long.
    // clang-format off
    static const QList<OptionRow> rows = {
        // {key, page, caption, kind, choices, default}
        {"WordWrap", Page::View, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Wrap long lines"), Kind::Check, {}, false},
        {"Sessions", Page::Files, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Reopen the documents of the last session at start"), Kind::Check, {}, false},
        {"SiteFolder", Page::Files, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Start the Local panel and the Open and Save dialogs at the document's folder"), Kind::Check, {}, false},
        {"Folding", Page::View, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Fold elements, rules and blocks"), Kind::Check, {}, false},
        {"AutoCloseTags", Page::Editing, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Close HTML tags as you type"), Kind::Check, {}, false},
        {"MatchTags", Page::Editing, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Mark the matching tag; Go to Matching Tag and Select Element"), Kind::Check, {}, false},
        {"RenamePairedTags", Page::Editing, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Rename the matching tag as you edit a tag's name"), Kind::Check, {}, false},
        {"CssInPages", Page::Editing, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Colour style sheets in pages as CSS"), Kind::Check, {}, false},
        {"ColourSwatches", Page::Editing, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Show CSS colours as swatches; Pick Colour"), Kind::Check, {}, false},
        {"HtmlCompletion", Page::Editing, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Complete element, attribute, entity and CSS names while typing"), Kind::Check, {}, false},
        {"EmmetAbbreviations", Page::Editing, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Emmet abbreviations (Edit > Expand Abbreviation, Ctrl+E)"), Kind::Check, {}, false},
        {"NumericReferences", Page::Editing, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Enter a character the page's code page lacks as a numeric reference (&#NNNN;)"), Kind::Check, {}, false},
        {"KeepLineEnds", Page::Files, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Keep each line's own line end"), Kind::Check, {}, false},
        {"SeveralCarets", Page::Editing, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Several carets (Ctrl+click, Alt+drag, Ctrl+F3)"), Kind::Check, {}, false},
        {"ColourScheme", Page::View, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Colour scheme"), Kind::Choice, {{"Light", QT_TRANSLATE_NOOP("corvane::EditorOptions", "Light")}, {"Dark", QT_TRANSLATE_NOOP("corvane::EditorOptions", "Dark")}, {"Desktop", QT_TRANSLATE_NOOP("corvane::EditorOptions", "Follow the desktop")}}, QStringLiteral("Light")},
        {"SpellCheck", Page::Editing, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Check spelling in text, comments and strings"), Kind::Check, {}, false},
        {"SpellLanguage", Page::Editing, QT_TRANSLATE_NOOP("corvane::EditorOptions", "Spelling dictionary"), Kind::Choice, {
            {"", QT_TRANSLATE_NOOP("corvane::EditorOptions", "The system's language")},
            {"en_US", QT_TRANSLATE_NOOP("corvane::EditorOptions", "English (United States)")},
            {"en_GB", QT_TRANSLATE_NOOP("corvane::EditorOptions", "English (United Kingdom)")},
            {"de_DE", QT_TRANSLATE_NOOP("corvane::EditorOptions", "German")},
            {"fr_FR", QT_TRANSLATE_NOOP("corvane::EditorOptions", "French")},
            {"es_ES", QT_TRANSLATE_NOOP("corvane::EditorOptions", "Spanish")},
            {"it_IT", QT_TRANSLATE_NOOP("corvane::EditorOptions", "Italian")},
            {"nl_NL", QT_TRANSLATE_NOOP("corvane::EditorOptions", "Dutch")},
            {"pt_BR", QT_TRANSLATE_NOOP("corvane::EditorOptions", "Portuguese (Brazil)")},
            {"pt_PT", QT_TRANSLATE_NOOP("corvane::EditorOptions", "Portuguese (Portugal)")},
            {"pl_PL", QT_TRANSLATE_NOOP("corvane::EditorOptions", "Polish")},
            {"ru_RU", QT_TRANSLATE_NOOP("corvane::EditorOptions", "Russian")},
            {"sv_SE", QT_TRANSLATE_NOOP("corvane::EditorOptions", "Swedish")}}, QString()},
    };
    // clang-format on
    return rows;
}

} // namespace

EditorOptions::EditorOptions(QObject *parent)
    : QObject(parent)
{
}

// The application object owns the instance. The QPointer becomes null when that object deletes it,
// so a call under a new application makes a fresh instance instead of using a dangling one.
EditorOptions &EditorOptions::instance()
{
    // One per application, gone with it.
    static QPointer<EditorOptions> options;
    if (!options)
        options = new EditorOptions(QCoreApplication::instance());
    return *options;
}

const QList<OptionRow> &EditorOptions::rows()
{
    return table();
}

// Matches the key exactly, case included, and gives null for an unknown one. The pointer stays
// valid because the table is static and constant.
const OptionRow *EditorOptions::row(const QString &key)
{
    for (const OptionRow &row : table())
        if (key == QLatin1String(row.key))
            return &row;
    return nullptr;
}

// Translated at each call, so the caption follows the translator installed at that time.
QString EditorOptions::pageCaption(OptionRow::Page page)
{
    switch (page) {
    case Page::Editing:
        return QCoreApplication::translate(Context, "Editing");
    case Page::View:
        return QCoreApplication::translate(Context, "View");
    case Page::Files:
        return QCoreApplication::translate(Context, "Files");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// A translation is found only for text marked in the table; other text comes back unchanged.
QString EditorOptions::caption(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// Never hands out a stored value that the option's row does not allow: the row's default takes its
// place. The store itself is not corrected.
QVariant EditorOptions::value(const QString &key) const
{
    const OptionRow *option = row(key);
    const QVariant fallback = option ? option->defaultValue : QVariant();
    const QVariant stored = settings::open()->value(QLatin1String(Group) + QLatin1Char('/') + key, fallback);
    // A key without a row has no kind to check against, so its stored value is returned as it is,
    // or an invalid QVariant if there is none.
    if (!option)
        return stored;
    if (option->kind == Kind::Check) {
        // The settings file holds "true" and "false"; anything else is taken as unset.
        const QString text = stored.toString();
        // The store may return a real bool or the text written for one. A hand-edited "1" or
        // "TRUE" matches neither and yields the default.
        if (stored.typeId() == QMetaType::Bool || text == QLatin1String("true") ||
            text == QLatin1String("false"))
            return stored.toBool();
        return fallback.toBool();
    }
    // Compares with the choice's stored value, not its translated caption, so changing the
    // interface language keeps the setting. For ColourScheme a stored "Blue" matches no choice and
    // falls back to "Light".
    for (const OptionChoice &choice : option->choices)
        if (stored.toString() == QLatin1String(choice.value))
            return stored.toString();
    return fallback; // a value no longer offered
}

bool EditorOptions::isOn(const QString &key) const
{
    return value(key).toBool();
}

void EditorOptions::setValue(const QString &key, const QVariant &value)
{
    // Compares with the effective value, default included: switching off an option that was never
    // stored writes nothing and signals nothing. The this-> is needed because the parameter hides
    // the method.
    if (this->value(key) == value)
        return;
    // Stored before the appliers run, so one that reads the option sees the new value; the signal
    // comes last, when the editors already have it.
    settings::open()->setValue(QLatin1String(Group) + QLatin1Char('/') + key, value);
    applyChanged(key);
    emit changed(key, value);
}

// An applier with an empty key list runs on a change of any option, otherwise only for the keys it
// names.
void EditorOptions::addEditorApplier(const QString &name, const QStringList &keys, EditorApplier apply)
{
    Applier applier{name, keys, std::move(apply)};
    auto same = std::find_if(m_appliers.begin(), m_appliers.end(),
                             [&name](const Applier &other) { return other.name == name; });
    // A name registered again replaces the earlier applier in its place, so the order is kept and
    // the old one no longer runs.
    if (same != m_appliers.end())
        *same = applier;
    else
        m_appliers.append(applier);
    // Brings editors that are already open up to date, since addEditor ran for them without this
    // applier.
    for (QsciScintilla *editor : editors())
        applier.apply(*editor);
}

// Null and an editor already in the list are ignored, so registering twice does not make appliers
// run twice per change.
void EditorOptions::addEditor(QsciScintilla *editor)
{
    if (!editor || editors().contains(editor))
        return;
    // Clears the entries of deleted editors here, so the list does not grow as documents are
    // opened and closed.
    m_editors.removeIf([](const QPointer<QsciScintilla> &gone) { return gone.isNull(); });
    m_editors.append(editor);
    applyEditorOptions(*editor);
}

// Runs each applier whatever its keys, in order of registration; where two set the same property,
// the later one wins.
void EditorOptions::applyEditorOptions(QsciScintilla &editor) const
{
    for (const Applier &applier : m_appliers)
        applier.apply(editor);
}

// Returns a new list of the editors still alive, in the order they were added, so callers need no
// null check.
QList<QsciScintilla *> EditorOptions::editors() const
{
    QList<QsciScintilla *> list;
    for (const QPointer<QsciScintilla> &editor : m_editors)
        if (editor)
            list.append(editor);
    return list;
}

void EditorOptions::applyChanged(const QString &key)
{
    m_editors.removeIf([](const QPointer<QsciScintilla> &editor) { return editor.isNull(); });
    // Taken once, before the first applier, so an editor added by an applier does not alter the
    // list being walked; addEditor gives that one its options itself.
    const QList<QsciScintilla *> open = editors();
    for (const Applier &applier : std::as_const(m_appliers)) {
        // With the keys {"Folding"} a change of "WordWrap" is skipped, while an empty list gets
        // past this test for either.
        if (!applier.keys.isEmpty() && !applier.keys.contains(key))
            continue;
        for (QsciScintilla *editor : open)
            applier.apply(*editor);
    }
}

} // namespace corvane
