// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/complete/CompletionOptions.h"

#include "editor/base/EditorOptions.h"
#include "editor/complete/AbbreviationExpander.h"
#include "editor/complete/HtmlCompletion.h"
#include "widgets/UiSeams.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace corvane::complete {

namespace {

// Ties completion and abbreviations to the editor options and to a menu. Each feature gets one
// applier, which reads the feature's option and hands the value to its apply. The menu's commands
// fetch the editor only when they are triggered, then go through a common check that stops when
// there is no expander or Emmet could not start. Whether the commands show follows the
// abbreviations option, read once at the start and again when that option changes.
bool isOn(const char *key)
{
    return EditorOptions::instance().isOn(QLatin1String(key));
}

// The editor's expander once Emmet has started; nothing, told, when it cannot.
AbbreviationExpander *readyExpander(QsciScintilla *editor)
{
    AbbreviationExpander *expander = editor ? AbbreviationExpander::of(editor) : nullptr;
    if (!expander)
        return nullptr;
    // error() loads the script if nothing has done so yet, so a failed start is told here, before
    // any expansion is tried.
    const QString error = EmmetEngine::shared().error();
    if (!error.isEmpty()) {
        ui::showPlainMessage(editor->window(), error);
        return nullptr;
    }
    return expander;
}

void expand(QsciScintilla *editor)
{
    // A null expander stays silent: readyExpander has already told of an engine error, and the
    // beep is for an expander that found nothing to expand.
    if (AbbreviationExpander *expander = readyExpander(editor); expander && !expander->expandAtCaret())
        QApplication::beep(); // no abbreviation before the caret
}

void wrap(QsciScintilla *editor)
{
    if (AbbreviationExpander *expander = readyExpander(editor))
        expander->wrapWithAbbreviation();
}

} // namespace

void installCompletionOptions()
{
    EditorOptions &options = EditorOptions::instance();
    options.addEditorApplier(
        QLatin1String(HtmlCompletionOption), {QLatin1String(HtmlCompletionOption)},
        [](QsciScintilla &editor) { HtmlCompletion::apply(&editor, isOn(HtmlCompletionOption)); });
    options.addEditorApplier(
        QLatin1String(AbbreviationsOption), {QLatin1String(AbbreviationsOption)},
        [](QsciScintilla &editor) { AbbreviationExpander::apply(&editor, isOn(AbbreviationsOption)); });
}

void addAbbreviationActions(QMenu *menu, std::function<QsciScintilla *()> editorInFront)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QStringLiteral("mnuAbbreviationsLine"));
    QAction *expandAction = menu->addAction(AbbreviationExpander::tr("E&xpand Abbreviation"));
    expandAction->setObjectName(QStringLiteral("mnuExpandAbbreviation"));
    expandAction->setShortcut(Qt::CTRL | Qt::Key_E);
    // The lambda keeps its own copy of editorInFront and calls it at each trigger, so the command
    // reaches the editor in front at that moment. A null editor ends in readyExpander.
    QObject::connect(expandAction, &QAction::triggered, menu, [editorInFront] { expand(editorInFront()); });
    QAction *wrapAction = menu->addAction(AbbreviationExpander::tr("&Wrap with Abbreviation..."));
    wrapAction->setObjectName(QStringLiteral("mnuWrapAbbreviation"));
    wrapAction->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    QObject::connect(wrapAction, &QAction::triggered, menu, [editorInFront] { wrap(editorInFront()); });
    // Off, the menu and its keys are as they were without abbreviations.
    const auto show = [separator, expandAction, wrapAction] {
        const bool on = isOn(AbbreviationsOption);
        for (QAction *action : {separator, expandAction, wrapAction}) {
            action->setVisible(on);
            action->setEnabled(on);
        }
    };
    // The signal below tells only of later changes, so the first state is set by hand.
    show();
    QObject::connect(&EditorOptions::instance(), &EditorOptions::changed, menu, [show](const QString &key) {
        if (key == QLatin1String(AbbreviationsOption))
            show();
    });
}

} // namespace corvane::complete
