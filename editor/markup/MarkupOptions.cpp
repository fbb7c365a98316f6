// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/markup/MarkupOptions.h"

#include "editor/base/EditorOptions.h"
#include "editor/markup/CloseTags.h"
#include "editor/markup/PageCss.h"
#include "editor/markup/TagMatch.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace corvane::markup {

namespace {

bool isOn(const char *key)
{
    return EditorOptions::instance().isOn(QLatin1String(key));
}

// Serves both as the list of keys the applier is registered for and as the test whether any option
// is on, so a new option has to be added here to reach the editors.
const QStringList &allKeys()
{
    static const QStringList keys{QLatin1String(options::AutoCloseTags), QLatin1String(options::MatchTags),
                                  QLatin1String(options::RenamePairedTags),
                                  QLatin1String(options::CssInPages), QLatin1String(options::ColourSwatches)};
    return keys;
}

// One menu entry. The caption is only marked for translation here and translated when the menu is
// built; option is the key that shows or hides the entry.
struct Command
{
    const char *name;
    const char *caption;
    QKeyCombination key;
    const char *option;
    std::function<void(QsciScintilla *)> run;
};

} // namespace

MarkupFeatures::MarkupFeatures(QsciScintilla *editor)
    : QObject(editor)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("markupFeatures"));
}

// Looks at direct children only, which is where the constructor puts the object by taking the
// editor as its parent.
MarkupFeatures *MarkupFeatures::of(QsciScintilla *editor)
{
    return editor ? editor->findChild<MarkupFeatures *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The editor must not be null: each call would then make another object without a parent to delete
// it. Otherwise the editor owns the result, and the reference is good for as long as the editor
// lives.
MarkupFeatures &MarkupFeatures::on(QsciScintilla *editor)
{
    MarkupFeatures *features = of(editor);
    return features ? *features : *new MarkupFeatures(editor);
}

// Made on first use, so a menu command can call it without checking whether applyOptions has run.
TagMatch &MarkupFeatures::tagMatch()
{
    if (!m_tagMatch)
        m_tagMatch = new TagMatch(m_editor);
    return *m_tagMatch;
}

PageCss &MarkupFeatures::pageCss()
{
    if (!m_pageCss)
        m_pageCss = new PageCss(m_editor);
    return *m_pageCss;
}

// Helpers are made when an option first needs them and then kept. Switching an option off only
// tells the existing helper so.
void MarkupFeatures::applyOptions()
{
    const bool close = isOn(options::AutoCloseTags);
    if (close && !m_closeTags)
        m_closeTags = new CloseTags(m_editor);
    if (m_closeTags)
        m_closeTags->setEnabled(close);
    const bool match = isOn(options::MatchTags), rename = isOn(options::RenamePairedTags);
    // The last condition lets a helper that already exists hear that both its options went off;
    // without it the marks would stay.
    if (match || rename || m_tagMatch) {
        tagMatch().setHighlighting(match);
        tagMatch().setRenaming(rename);
    }
    const bool css = isOn(options::CssInPages), swatches = isOn(options::ColourSwatches);
    if (css || swatches || m_pageCss) {
        pageCss().setColouring(css);
        pageCss().setSwatches(swatches);
    }
}

void installMarkupOptions()
{
    EditorOptions::instance().addEditorApplier(
        QStringLiteral("markup"), allKeys(), [](QsciScintilla &editor) {
            const bool any = std::any_of(allKeys().begin(), allKeys().end(), [](const QString &key) {
                return EditorOptions::instance().isOn(key);
            });
            // An editor that already has the features is updated even with every option off, since
            // that is how they are switched off.
            if (any || MarkupFeatures::of(&editor))
                MarkupFeatures::on(&editor).applyOptions();
        });
}

// The editor is asked for at each trigger, not when the menu is built, so the commands follow the
// editor in front; with none in front they do nothing.
QMenu *createMarkupMenu(QWidget *parent, std::function<QsciScintilla *()> editorInFront)
{
    auto *menu = new QMenu(QCoreApplication::translate("corvane::markup", "&HTML"), parent);
    menu->setObjectName(QStringLiteral("mnuMarkup"));
    // Static because follow reads the table long after this function has returned, and uses it
    // without capturing it.
    static const Command commands[] = {
        {"mnuGoToMatchingTag", QT_TRANSLATE_NOOP("corvane::markup", "Go to &Matching Tag"),
         Qt::CTRL | Qt::SHIFT | Qt::Key_T, options::MatchTags,
         [](QsciScintilla *e) { MarkupFeatures::on(e).tagMatch().goToMatchingTag(); }},
        {"mnuSelectElement", QT_TRANSLATE_NOOP("corvane::markup", "Select &Element"),
         Qt::CTRL | Qt::SHIFT | Qt::Key_A, options::MatchTags,
         [](QsciScintilla *e) { MarkupFeatures::on(e).tagMatch().selectElement(); }},
        {"mnuPickColour", QT_TRANSLATE_NOOP("corvane::markup", "Pick C&olour..."),
         Qt::CTRL | Qt::SHIFT | Qt::Key_P, options::ColourSwatches,
         [](QsciScintilla *e) { MarkupFeatures::on(e).pageCss().pickColour(); }},
    };
    QList<QAction *> actions;
    for (const Command &command : commands) {
        auto *action = menu->addAction(QCoreApplication::translate("corvane::markup", command.caption));
        action->setObjectName(QLatin1String(command.name));
        QObject::connect(action, &QAction::triggered, action, [run = command.run, editorInFront] {
            if (QsciScintilla *editor = editorInFront())
                run(editor);
        });
        actions.append(action);
    }
    // Hidden with their option off, and without their key then, so the
    // menu and the keys stay as they were.
    const auto follow = [actions, menu] {
        bool any = false;
        // actions and commands are paired by index, so the loop above must add exactly one action
        // for each command, in table order.
        for (int i = 0; i < actions.size(); ++i) {
            const bool on = isOn(commands[i].option);
            actions[i]->setVisible(on);
            actions[i]->setShortcut(on ? QKeySequence(commands[i].key) : QKeySequence());
            any = any || on;
        }
        menu->menuAction()->setVisible(any);
    };
    follow();
    // With menu as the context object the connection ends when the menu is destroyed, so follow
    // never touches deleted actions.
    QObject::connect(&EditorOptions::instance(), &EditorOptions::changed, menu, follow);
    return menu;
}

} // namespace corvane::markup
