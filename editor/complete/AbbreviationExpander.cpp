// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/complete/AbbreviationExpander.h"

#include "editor/base/SciCalls.h"
#include "editor/complete/CompletionContext.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QRegularExpression>

namespace corvane::complete {

namespace {

using Sci = QsciScintillaBase;
constexpr long LookBack = 4096; // an abbreviation longer than this is not looked for

// Made on first use and shared by every editor. While it is empty, askAbbreviation shows the
// dialog.
AbbreviationPrompt &prompt()
{
    static AbbreviationPrompt handler;
    return handler;
}

// Copies the bytes, because Scintilla's range pointer does not outlive a change to the text.
QByteArray textRange(QsciScintilla *editor, long from, long to)
{
    return QByteArray(sciPointer(editor, Sci::SCI_GETRANGEPOINTER, from, to - from), to - from);
}

QByteArray eolOf(QsciScintilla *editor)
{
    switch (sci(editor, Sci::SCI_GETEOLMODE)) {
    case Sci::SC_EOL_CRLF:
        return "\r\n";
    case Sci::SC_EOL_CR:
        return "\r";
    default:
        return "\n";
    }
}

// The spaces and tabs the line of pos starts with.
QByteArray indentOf(QsciScintilla *editor, long pos)
{
    const long start = sci(editor, Sci::SCI_POSITIONFROMLINE, sci(editor, Sci::SCI_LINEFROMPOSITION, pos));
    const long end = sci(editor, Sci::SCI_GETLINEINDENTPOSITION, sci(editor, Sci::SCI_LINEFROMPOSITION, pos));
    return textRange(editor, start, end);
}

EmmetEngine::Syntax syntaxOf(Region region)
{
    return region == Region::StyleSheet ? EmmetEngine::Syntax::Stylesheet : EmmetEngine::Syntax::Markup;
}

} // namespace

std::optional<QString> askAbbreviation(QWidget *parent, const QString &last)
{
    if (prompt())
        return prompt()(parent, last);
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, AbbreviationExpander::tr("Wrap with Abbreviation"),
                              AbbreviationExpander::tr("Abbreviation:"), QLineEdit::Normal, last, &ok);
    // An answer of nothing but blanks counts as cancelled.
    if (!ok || text.trimmed().isEmpty())
        return std::nullopt;
    return text.trimmed();
}

void setAbbreviationPrompt(AbbreviationPrompt handler)
{
    prompt() = std::move(handler);
}

AbbreviationExpander::AbbreviationExpander(QsciScintilla *editor)
    : QObject(editor)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("abbreviationExpander"));
}

// Can be called repeatedly with the same value: a second "on" keeps the expander there is, and
// "off" without one deletes null, which does nothing. The editor owns the new object as its
// QObject parent.
void AbbreviationExpander::apply(QsciScintilla *editor, bool on)
{
    AbbreviationExpander *existing = of(editor);
    if (on && !existing)
        new AbbreviationExpander(editor);
    else if (!on)
        delete existing;
}

AbbreviationExpander *AbbreviationExpander::of(QsciScintilla *editor)
{
    return editor->findChild<AbbreviationExpander *>(QString(), Qt::FindDirectChildrenOnly);
}

bool AbbreviationExpander::expandAtCaret()
{
    const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
    const Region region = regionAt(m_editor, caret);
    if (region == Region::None || sci(m_editor, Sci::SCI_GETSELECTIONEMPTY) == 0)
        return false;
    const long lineStart =
        sci(m_editor, Sci::SCI_POSITIONFROMLINE, sci(m_editor, Sci::SCI_LINEFROMPOSITION, caret));
    // Only the caret's own line is read, and at most LookBack bytes of it. The cut may fall inside
    // a UTF-8 character.
    const QString before =
        QString::fromUtf8(textRange(m_editor, std::max(lineStart, caret - LookBack), caret));
    EmmetEngine &emmet = EmmetEngine::shared();
    const auto found = emmet.extract(before, syntaxOf(region));
    if (!found)
        return false;
    // Counted back from the caret: bytes that are no UTF-8 further left
    // would shift a count from the line's start.
    const QByteArray typed = before.mid(found->start).toUtf8();
    // With the caret at 20 and "ul>li" before it, the replaced range is 15 to 20.
    const long from = caret - typed.size();
    // Bytes that are not valid UTF-8 decode to replacement characters and encode to something
    // else, so the range is compared with the text before anything is overwritten.
    if (textRange(m_editor, from, caret) != typed)
        return false;
    const auto expansion =
        emmet.expand(found->abbreviation, syntaxOf(region), indentOf(m_editor, caret), eolOf(m_editor));
    if (!expansion)
        return false;
    insert(from, caret, *expansion);
    return true;
}

bool AbbreviationExpander::wrapSelection(const QString &abbreviation)
{
    long from = sci(m_editor, Sci::SCI_GETSELECTIONSTART);
    long to = sci(m_editor, Sci::SCI_GETSELECTIONEND);
    // Without a selection the range runs from the line's first non-blank to before its line end,
    // so the indentation and the line break stay where they are.
    if (from == to) {
        const long line = sci(m_editor, Sci::SCI_LINEFROMPOSITION, from);
        from = sci(m_editor, Sci::SCI_GETLINEINDENTPOSITION, line);
        to = sci(m_editor, Sci::SCI_GETLINEENDPOSITION, line);
    }
    if (regionAt(m_editor, from) == Region::StyleSheet)
        return false; // style sheets have nothing to wrap in
    const QString selected = QString::fromUtf8(textRange(m_editor, from, to));
    // The pair stands first in the pattern, so "a\r\nb" gives two lines and not an empty third
    // between them.
    QStringList lines = selected.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    const auto expansion = EmmetEngine::shared().expand(abbreviation, EmmetEngine::Syntax::Markup,
                                                        indentOf(m_editor, from), eolOf(m_editor), lines);
    if (!expansion)
        return false;
    insert(from, to, *expansion);
    return true;
}

void AbbreviationExpander::wrapWithAbbreviation()
{
    // Shared by all editors while the program runs, and offered as the next question's text. It is
    // stored before wrapping, so an abbreviation that failed can be corrected instead of typed
    // again.
    static QString last;
    const auto abbreviation = askAbbreviation(m_editor->window(), last);
    if (!abbreviation)
        return;
    last = *abbreviation;
    if (!wrapSelection(*abbreviation))
        QApplication::beep();
}

void AbbreviationExpander::insert(long from, long to, const Expansion &expansion)
{
    // Places of an earlier expansion go first: their positions would no longer fit once the text
    // is replaced.
    endFields();
    sci(m_editor, Sci::SCI_BEGINUNDOACTION);
    sci(m_editor, Sci::SCI_SETTARGETRANGE, from, to);
    sci(m_editor, Sci::SCI_REPLACETARGET, expansion.text.size(), expansion.text.constData());
    sci(m_editor, Sci::SCI_ENDUNDOACTION);
    m_end = from + expansion.text.size();
    if (expansion.fields.isEmpty()) {
        sci(m_editor, Sci::SCI_GOTOPOS, m_end);
        return;
    }
    // The engine counts places from the start of its text, the editor from the start of the page:
    // a place at 4 in an expansion inserted at 15 is kept as 19.
    for (Field field : expansion.fields) {
        field.start += from;
        field.end += from;
        m_fields.append(field);
    }
    // Tab, Shift+Tab and Escape come here while the places are live: the
    // filter installed last runs first, before the editor's key map.
    m_editor->installEventFilter(this);
    enterField(0);
}

void AbbreviationExpander::enterField(qsizetype i)
{
    m_current = i;
    // Typing is not watched. moveField compares the length then with this one to learn how much
    // the current place grew or shrank.
    m_lengthAtEnter = sci(m_editor, Sci::SCI_GETLENGTH);
    const Field &field = m_fields[i];
    sci(m_editor, Sci::SCI_SETSEL, field.start, field.end); // a placeholder is typed over
}

bool AbbreviationExpander::moveField(int step)
{
    // What was typed since entering the place went into it: the places
    // after it move by as much.
    const long delta = sci(m_editor, Sci::SCI_GETLENGTH) - m_lengthAtEnter;
    Field &current = m_fields[m_current];
    const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
    // The place is measured with what was typed: if 10 to 14 was typed over with two bytes, delta
    // is -2 and the caret may stand from 10 to 12.
    if (caret < current.start || caret > current.end + delta) {
        endFields(); // the caret left: Tab is a tab again
        return false;
    }
    // Copied, because the loop changes current.end while later places are still compared with the
    // old value.
    const long oldEnd = current.end;
    for (Field &field : m_fields) {
        // The current place keeps its start even when it was empty, with start and end equal;
        // otherwise it would slide behind the text typed into it. With 10 to 14 shortened by 2, a
        // place at 20 to 22 moves to 18 to 20. A place that encloses the current one only has its
        // end moved.
        if (field.start >= oldEnd && &field != &current)
            field.start += delta;
        if (field.end >= oldEnd)
            field.end += delta;
    }
    m_end += delta;
    const qsizetype next = m_current + step;
    if (next < 0)
        return true;
    // Tab in the last place puts the caret behind the expansion and ends the places, so the next
    // Tab is the editor's again.
    if (next >= m_fields.size()) {
        sci(m_editor, Sci::SCI_GOTOPOS, m_end);
        endFields();
        return true;
    }
    enterField(next);
    return true;
}

// Leaves text and caret as they are, and may be called with no places live, as insert does.
void AbbreviationExpander::endFields()
{
    m_editor->removeEventFilter(this);
    m_fields.clear();
    m_current = 0;
}

bool AbbreviationExpander::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor || m_fields.isEmpty() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The keypad flag is dropped so that it does not matter which key block was used. Other
    // modifiers still count, so Ctrl+Tab is left alone.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool tab = key->key() == Qt::Key_Tab && mods == Qt::NoModifier;
    // Qt usually reports Shift+Tab as Key_Backtab, but it can also arrive as Key_Tab with Shift
    // held.
    const bool backTab =
        key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && mods == Qt::ShiftModifier);
    const bool escape = key->key() == Qt::Key_Escape && mods == Qt::NoModifier;
    // An open completion list takes these keys first.
    if (!(tab || backTab || escape) || sci(m_editor, Sci::SCI_AUTOCACTIVE))
        return false;
    // Qt asks with this event before it runs a shortcut. Accepting it makes the key come back as
    // an ordinary key press, and only that press moves the caret or ends the places.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (escape) {
        endFields();
        return true;
    }
    // A false result, given when the caret had left the place, passes the key on to the editor.
    return moveField(tab ? 1 : -1);
}

} // namespace corvane::complete
