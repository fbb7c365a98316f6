// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/SeveralCarets.h"

#include "editor/base/EditorOptions.h"
#include "editor/base/SciCalls.h"
#include "editor/document/EditingOptions.h"
#include "editor/document/LineCommands.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace corvane::carets {

namespace {

using Sci = QsciScintillaBase;

// The editor control takes Ctrl+drag for a rectangular selection. With
// several carets Ctrl+click adds a caret (Ctrl+drag a selection) and Alt+drag
// makes the rectangle, handed on to the control as its Ctrl+drag; Escape with
// several selections keeps only the main one. Installed after the key map, it
// sees keys first, and Escape is a key the map leaves unbound.
class CaretsFilter : public QObject
{
public:
    // Both filters live exactly as long as the editor, which is the parent. The object name set
    // here is how filterOf() finds the filter again, and so how isOn() knows the state.
    explicit CaretsFilter(QsciScintilla *editor)
        : QObject(editor)
        , m_editor(editor)
        , m_viewport(editor->viewport())
    {
        setObjectName(QStringLiteral("severalCarets"));
        editor->installEventFilter(this);
        m_viewport->installEventFilter(this);
    }

    // The viewport may be gone before this, when the editor is destroyed.
    ~CaretsFilter() override
    {
        if (m_viewport)
            m_viewport->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Keys reach the editor widget while mouse events reach its viewport, so one filter
        // watches both. Returning true keeps an event from the control.
        if (watched == m_editor && event->type() == QEvent::KeyPress)
            return escape(static_cast<QKeyEvent *>(event));
        // The copy sent by forward() comes through here again. It carries Ctrl alone, which
        // mouse() would take for a click adding a caret, so it must pass untouched.
        if (watched != m_viewport || m_forwarding)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return mouse(static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }

private:
    // Chosen at the left press and held until the release, so letting go of the modifier in the
    // middle of a drag does not change what the drag does.
    enum class Drag { None, AddingCaret, Rectangle };

    bool escape(const QKeyEvent *key)
    {
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier ||
            sci(m_editor, Sci::SCI_GETSELECTIONS) < 2)
            return false;
        const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
        // Setting one selection drops all the others. As anchor and caret are the same here, the
        // text selected by the main one is deselected too.
        sci(m_editor, Sci::SCI_SETSEL, caret, caret);
        return true;
    }

    long positionAt(QPoint point) const
    {
        // Gives the nearest position even for a point beyond a line's end or outside the text, so
        // a drag needs no check for a miss.
        return sci(m_editor, Sci::SCI_POSITIONFROMPOINT, point.x(), point.y());
    }

    bool mouse(QMouseEvent *event)
    {
        // Other flags, such as the keypad's, are masked out so that the comparisons below are
        // exact: Ctrl+Shift+click matches neither case and goes to the control.
        const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                                 Qt::ShiftModifier | Qt::MetaModifier);
        const bool press =
            event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (press && event->button() == Qt::LeftButton) {
            if (mods == Qt::ControlModifier && event->position().x() >= marginsWidth()) {
                m_drag = Drag::AddingCaret;
                // Qt sends the second press of a quick pair as a double click. It is swallowed
                // without adding a second caret at the same place.
                if (event->type() == QEvent::MouseButtonPress) {
                    const long pos = positionAt(event->position().toPoint());
                    sci(m_editor, Sci::SCI_ADDSELECTION, pos, pos);
                }
                return true;
            }
            if (mods == Qt::AltModifier) {
                m_drag = Drag::Rectangle;
                forward(event);
                return true;
            }
            // Any other left press goes to the control, and also ends a drag whose release never
            // arrived.
            m_drag = Drag::None;
            return false;
        }
        switch (m_drag) {
        case Drag::None:
            return false;
        case Drag::AddingCaret:
            if (event->type() == QEvent::MouseMove && (event->buttons() & Qt::LeftButton)) {
                // The selection added last is the main one, so moving its caret stretches the new
                // selection from the point of the press and leaves the earlier ones alone.
                const long main = sci(m_editor, Sci::SCI_GETMAINSELECTION);
                sci(m_editor, Sci::SCI_SETSELECTIONNCARET, main, positionAt(event->position().toPoint()));
            }
            break;
        case Drag::Rectangle:
            forward(event);
            break;
        }
        // Reset only after the switch, so that the release of a rectangle has been forwarded as
        // well.
        if (event->type() == QEvent::MouseButtonRelease)
            m_drag = Drag::None;
        return true;
    }

    long marginsWidth() const
    {
        // With margins of 40, 16 and 14 pixels and two of none the sum is 70: a Ctrl+click at x =
        // 69 is left to the control, one at x = 70 adds a caret.
        long width = 0;
        for (int margin = 0; margin < 5; ++margin)
            width += sci(m_editor, Sci::SCI_GETMARGINWIDTHN, margin);
        return width;
    }

    // The same event with Ctrl in place of Alt, for the control's rectangle.
    void forward(const QMouseEvent *event)
    {
        // Ctrl is set on each forwarded event, even when Alt has been released since the press, so
        // the control sees one unbroken Ctrl+drag.
        const Qt::KeyboardModifiers mods = (event->modifiers() & ~Qt::AltModifier) | Qt::ControlModifier;
        QMouseEvent copy(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                         event->button(), event->buttons(), mods);
        m_forwarding = true;
        // sendEvent() returns only after delivery, so the flag covers just this event and the copy
        // may live on the stack.
        QCoreApplication::sendEvent(m_viewport, &copy);
        m_forwarding = false;
    }

    QsciScintilla *m_editor;
    QPointer<QWidget> m_viewport;
    Drag m_drag = Drag::None;
    bool m_forwarding = false;
};

CaretsFilter *filterOf(const QsciScintilla *editor)
{
    // The class has no Q_OBJECT, so the lookup goes by name alone: no other direct child of the
    // editor may be given this name.
    return editor->findChild<CaretsFilter *>(QStringLiteral("severalCarets"), Qt::FindDirectChildrenOnly);
}

} // namespace

void apply(QsciScintilla *editor, bool on)
{
    // A repeated call with the same state must not install a second filter or disturb the present
    // selections.
    if (on == isOn(editor))
        return;
    if (on) {
        new CaretsFilter(editor);
    } else {
        delete filterOf(editor);
        // Back to one caret where it stands.
        const long caret = sci(editor, Sci::SCI_GETCURRENTPOS);
        // Both ends are read before the selection is set, so text selected by the main caret stays
        // selected. The rectangle is asked for separately because one within a single line counts
        // as one selection.
        const long anchor = sci(editor, Sci::SCI_GETANCHOR);
        if (sci(editor, Sci::SCI_GETSELECTIONS) > 1 || sci(editor, Sci::SCI_SELECTIONISRECTANGLE))
            sci(editor, Sci::SCI_SETSEL, anchor, caret);
    }
    sci(editor, Sci::SCI_SETMULTIPLESELECTION, on);
    sci(editor, Sci::SCI_SETADDITIONALSELECTIONTYPING, on);
    sci(editor, Sci::SCI_SETMULTIPASTE, on ? Sci::SC_MULTIPASTE_EACH : Sci::SC_MULTIPASTE_ONCE);
}

bool isOn(const QsciScintilla *editor)
{
    return filterOf(editor) != nullptr;
}

void addNextOccurrence(QsciScintilla *editor)
{
    if (!isOn(editor))
        return;
    // The search flags belong to the editor and serve other searches too, so they are put back
    // afterwards.
    const long flags = sci(editor, Sci::SCI_GETSEARCHFLAGS);
    sci(editor, Sci::SCI_SETSEARCHFLAGS, Sci::SCFIND_MATCHCASE);
    // The command looks only inside the target; with the whole document as target it can go round
    // past the end.
    sci(editor, Sci::SCI_TARGETWHOLEDOCUMENT);
    sci(editor, Sci::SCI_MULTIPLESELECTADDNEXT);
    sci(editor, Sci::SCI_SETSEARCHFLAGS, flags);
    sci(editor, Sci::SCI_SCROLLCARET);
}

QAction *createAddNextAction(QObject *parent, std::function<QsciScintilla *()> editorInFront)
{
    // Ctrl+F3 is the editor's key (see EditorKeys); the entry shows it.
    auto *action =
        new QAction(QCoreApplication::translate("SeveralCarets", "Add &Next Occurrence") + QLatin1Char('\t') +
                        QKeySequence(Qt::CTRL | Qt::Key_F3).toString(QKeySequence::NativeText),
                    parent);
    action->setObjectName(QStringLiteral("mnuAddNextOccurrence"));
    // The editor is asked for at each trigger, not kept, so the action follows whichever is in
    // front; there may be none.
    QObject::connect(action, &QAction::triggered, action, [editorInFront] {
        if (QsciScintilla *editor = editorInFront())
            addNextOccurrence(editor);
    });
    EditorOptions &options = EditorOptions::instance();
    const QString key = QLatin1String(editingoptions::SeveralCarets);
    // The signal below tells only of later changes, so the state at the start is set here.
    showAddNextAction(action, options.isOn(key));
    QObject::connect(&options, &EditorOptions::changed, action, [action, key](const QString &changed) {
        if (changed == key)
            showAddNextAction(action, EditorOptions::instance().isOn(key));
    });
    return action;
}

void showAddNextAction(QAction *action, bool on)
{
    action->setVisible(on);
    action->setEnabled(on);
}

} // namespace corvane::carets
