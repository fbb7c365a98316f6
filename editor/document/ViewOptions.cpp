// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/ViewOptions.h"

#include "editor/base/ColourScheme.h"
#include "editor/base/EditorOptions.h"
#include "editor/base/SciCalls.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace corvane {

namespace {

using Sci = QsciScintillaBase;
using namespace viewoptions;

bool isOn(const char *key)
{
    return EditorOptions::instance().isOn(QLatin1String(key));
}

void setFoldProperties(QsciScintilla &editor)
{
    // Markup elements, style rules, script and PHP blocks, comments; the
    // other highlighters fold by their own rules under "fold".
    for (const char *property : {"fold", "fold.html", "fold.comment", "fold.hypertext.comment",
                                 "fold.html.preprocessor", "fold.preprocessor"})
        sci(&editor, Sci::SCI_SETPROPERTY, reinterpret_cast<long>(property), "1");
    // A blank line after a block stays outside it, so a folded rule
    // leaves the gap to the next one in sight.
    sci(&editor, Sci::SCI_SETPROPERTY, reinterpret_cast<long>("fold.compact"), "0");
}

long caretLine(QsciScintilla *editor)
{
    return sci(editor, Sci::SCI_LINEFROMPOSITION, sci(editor, Sci::SCI_GETCURRENTPOS));
}

// The first line of the innermost block holding line, or -1.
long blockHead(QsciScintilla *editor, long line)
{
    // The lines up to it must have their fold levels.
    sci(editor, Sci::SCI_COLOURISE, 0, sci(editor, Sci::SCI_POSITIONFROMLINE, line + 1));
    if (sci(editor, Sci::SCI_GETFOLDLEVEL, line) & Sci::SC_FOLDLEVELHEADERFLAG)
        return line;
    return sci(editor, Sci::SCI_GETFOLDPARENT, line);
}

} // namespace

namespace {

constexpr char WrapWanted[] = "corvaneWrapWanted";

void setWrapped(QsciScintilla &editor, bool on)
{
    if (on == (editor.wrapMode() != QsciScintilla::WrapNone))
        return;
    if (!on) {
        editor.setWrapMode(QsciScintilla::WrapNone);
        return;
    }
    // A bent arrow at the start of each continued part, its text indented
    // as its line, so a wrapped line is never read as two.
    editor.setWrapVisualFlags(QsciScintilla::WrapFlagNone, QsciScintilla::WrapFlagByText);
    editor.setWrapIndentMode(QsciScintilla::WrapIndentSame);
    editor.setWrapMode(QsciScintilla::WrapWord);
}

// Wrapped, as wanted, while the text is small enough.
void followWrapSize(QsciScintilla &editor)
{
    setWrapped(editor, editor.property(WrapWanted).toBool() && wrapsAtItsSize(editor));
}

} // namespace

bool wrapsAtItsSize(const QsciScintilla &editor)
{
    return sci(&editor, Sci::SCI_GETLENGTH) <= LongestWrapped;
}

void applyWordWrap(QsciScintilla &editor, bool on)
{
    editor.setProperty(WrapWanted, on);
    // The size is looked at as the view is drawn: a page loaded or grown
    // past it is shown unwrapped, one cut below it wrapped again.
    if (on && !editor.property("corvaneWrapFollowed").toBool()) {
        editor.setProperty("corvaneWrapFollowed", true);
        QObject::connect(&editor, &QsciScintillaBase::SCN_PAINTED, &editor,
                         [&editor] { followWrapSize(editor); });
    }
    followWrapSize(editor);
}

void applyFolding(QsciScintilla &editor, bool on)
{
    const bool shown = editor.folding() != QsciScintilla::NoFoldStyle;
    if (on) {
        // Again after a highlighter change, which puts the lexer's own
        // properties back.
        setFoldProperties(editor);
        if (!shown) {
            editor.setFolding(QsciScintilla::BoxedTreeFoldStyle, FoldMargin);
            applyFoldColours(&editor, colourSchemeOf(&editor));
        }
        return;
    }
    if (!shown)
        return; // never on: the editor stays exactly as it was
    sci(&editor, Sci::SCI_FOLDALL, Sci::SC_FOLDACTION_EXPAND);
    editor.setFolding(QsciScintilla::NoFoldStyle, FoldMargin);
    // The highlighter's own fold settings back, as before folding was on.
    if (QsciLexer *lexer = editor.lexer())
        lexer->refreshProperties();
}

namespace folding {

void foldAtCaret(QsciScintilla *editor)
{
    const long head = blockHead(editor, caretLine(editor));
    if (head < 0)
        return;
    sci(editor, Sci::SCI_FOLDLINE, head, Sci::SC_FOLDACTION_CONTRACT);
    // The caret would sit in hidden text: to the block's first line.
    if (caretLine(editor) != head)
        sci(editor, Sci::SCI_GOTOLINE, head);
}

void unfoldAtCaret(QsciScintilla *editor)
{
    const long head = blockHead(editor, caretLine(editor));
    if (head >= 0)
        sci(editor, Sci::SCI_FOLDLINE, head, Sci::SC_FOLDACTION_EXPAND);
}

void foldAll(QsciScintilla *editor)
{
    sci(editor, Sci::SCI_FOLDALL, Sci::SC_FOLDACTION_CONTRACT);
    sci(editor, Sci::SCI_SCROLLCARET);
}

void unfoldAll(QsciScintilla *editor)
{
    sci(editor, Sci::SCI_FOLDALL, Sci::SC_FOLDACTION_EXPAND);
}

} // namespace folding

void zoomEditors(int steps)
{
    EditorOptions &options = EditorOptions::instance();
    const int now = options.value(QLatin1String(Zoom)).toInt();
    const int zoom = steps == 0 ? 0 : std::clamp(now + steps, LeastZoom, MostZoom);
    options.setValue(QLatin1String(Zoom), zoom);
}

void installViewOptions()
{
    EditorOptions &options = EditorOptions::instance();
    options.addEditorApplier(QLatin1String(WordWrap), {QLatin1String(WordWrap)},
                             [](QsciScintilla &editor) { applyWordWrap(editor, isOn(WordWrap)); });
    options.addEditorApplier(QLatin1String(Folding), {QLatin1String(Folding)},
                             [](QsciScintilla &editor) { applyFolding(editor, isOn(Folding)); });
    options.addEditorApplier(QLatin1String(Zoom), {QLatin1String(Zoom)}, [](QsciScintilla &editor) {
        const int zoom =
            std::clamp(EditorOptions::instance().value(QLatin1String(Zoom)).toInt(), LeastZoom, MostZoom);
        if (sci(&editor, Sci::SCI_GETZOOM) != zoom)
            sci(&editor, Sci::SCI_SETZOOM, zoom);
        // Ctrl+wheel zooms one editor: the others and the kept zoom follow.
        if (!editor.property("corvaneZoomFollowed").toBool()) {
            editor.setProperty("corvaneZoomFollowed", true);
            QObject::connect(&editor, &QsciScintillaBase::SCN_ZOOM, &editor, [&editor] {
                const long zoom = sci(&editor, Sci::SCI_GETZOOM);
                if (std::clamp<long>(zoom, LeastZoom, MostZoom) != zoom) {
                    sci(&editor, Sci::SCI_SETZOOM, std::clamp<long>(zoom, LeastZoom, MostZoom));
                    return;
                }
                EditorOptions::instance().setValue(QLatin1String(Zoom), int(zoom));
            });
        }
    });
}

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ViewCommands", text);
}

QAction *addCommand(QMenu *menu, const char *name, const char *caption, const QList<QKeySequence> &keys,
                    const std::function<void()> &run)
{
    auto *action = new QAction(translated(caption), menu);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, menu, run);
    menu->addAction(action);
    return action;
}

} // namespace

QMenu *createZoomMenu(QWidget *parent)
{
    auto *menu = new QMenu(translated(QT_TRANSLATE_NOOP("ViewCommands", "&Zoom")), parent);
    menu->setObjectName(QStringLiteral("mnuZoom"));
    // Ctrl+0 is bookmark 0's; "+" comes shifted on most keyboards, "=" is
    // its unshifted key.
    addCommand(menu, "mnuZoomIn", QT_TRANSLATE_NOOP("ViewCommands", "Zoom &In"),
               {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
                QKeySequence(Qt::CTRL | Qt::Key_Equal)},
               [] { zoomEditors(1); });
    addCommand(menu, "mnuZoomOut", QT_TRANSLATE_NOOP("ViewCommands", "Zoom &Out"),
               {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [] { zoomEditors(-1); });
    addCommand(menu, "mnuZoomReset", QT_TRANSLATE_NOOP("ViewCommands", "&Normal Size"),
               {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_0)}, [] { zoomEditors(0); });
    return menu;
}

QMenu *createFoldingMenu(QWidget *parent, std::function<QsciScintilla *()> editorInFront)
{
    auto *menu = new QMenu(translated(QT_TRANSLATE_NOOP("ViewCommands", "&Folding")), parent);
    menu->setObjectName(QStringLiteral("mnuFolding"));
    const auto onFront = [editorInFront](void (*command)(QsciScintilla *)) {
        return [editorInFront, command] {
            if (QsciScintilla *editor = editorInFront())
                command(editor);
        };
    };
    // Brackets for a block; Alt+0 and Alt+Shift+0 for the whole text (the
    // shifted keys as US keyboards send them too).
    addCommand(menu, "mnuFold", QT_TRANSLATE_NOOP("ViewCommands", "&Fold"),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceLeft)},
               onFront(folding::foldAtCaret));
    addCommand(menu, "mnuUnfold", QT_TRANSLATE_NOOP("ViewCommands", "&Unfold"),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceRight)},
               onFront(folding::unfoldAtCaret));
    addCommand(menu, "mnuFoldAll", QT_TRANSLATE_NOOP("ViewCommands", "Fold &All"),
               {QKeySequence(Qt::ALT | Qt::Key_0)}, onFront(folding::foldAll));
    addCommand(menu, "mnuUnfoldAll", QT_TRANSLATE_NOOP("ViewCommands", "U&nfold All"),
               {QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_0),
                QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_ParenRight)},
               onFront(folding::unfoldAll));
    // While folding is off the submenu is neither seen nor reachable by its keys.
    const auto follow = [menu] {
        const bool on = isOn(Folding);
        menu->menuAction()->setVisible(on);
        for (QAction *action : menu->actions())
            action->setEnabled(on);
    };
    follow();
    QObject::connect(&EditorOptions::instance(), &EditorOptions::changed, menu, [follow](const QString &key) {
        if (key == QLatin1String(Folding))
            follow();
    });
    return menu;
}

} // namespace corvane
