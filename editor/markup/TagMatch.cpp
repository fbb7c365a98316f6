// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/markup/TagMatch.h"

#include "editor/base/SciCalls.h"
#include "editor/markup/TagScan.h"

#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QKeyEvent>

namespace corvane::markup {

using Sci = QsciScintillaBase;

namespace {

enum EditKey { NotAnEdit, TypedNameChar, Backspace, Delete };

// Sorts out the keys that can change a name. Shift is ignored because capitals come with it; Ctrl,
// Alt or Meta make the key a command, not an edit.
EditKey editKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::NoModifier)
        return NotAnEdit;
    if (key->key() == Qt::Key_Backspace)
        return Backspace;
    if (key->key() == Qt::Key_Delete)
        return Delete;
    const QString text = key->text();
    // The check for ASCII comes before the narrowing to char, which would otherwise turn some
    // other character into a name character.
    if (text.size() == 1 && text[0].unicode() < 128 && isNameChar(char(text[0].unicode())))
        return TypedNameChar;
    return NotAnEdit;
}

long nameEndFrom(const TextReader &text, long from)
{
    while (isNameChar(text.at(from)))
        ++from;
    return from;
}

} // namespace

TagMatch::TagMatch(QsciScintilla *editor)
    : QObject(editor)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("tagMatch"));
    sci(editor, Sci::SCI_INDICSETSTYLE, Indicator, Sci::INDIC_STRAIGHTBOX);
    // Scintilla reads this as blue 0xE0, green 0xA0, red 0x40.
    sci(editor, Sci::SCI_INDICSETFORE, Indicator, 0xE0A040); // a light blue
    sci(editor, Sci::SCI_INDICSETALPHA, Indicator, 70);
    sci(editor, Sci::SCI_INDICSETOUTLINEALPHA, Indicator, 160);
    sci(editor, Sci::SCI_INDICSETUNDER, Indicator, 1);
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, &TagMatch::updateMarks);
    editor->installEventFilter(this);
    // The last filter installed sees a key first, and the rename must see
    // it before the editor's key map takes it, which may be made after us.
    QMetaObject::invokeMethod(this, &TagMatch::filterKeysFirst, Qt::QueuedConnection);
}

void TagMatch::filterKeysFirst()
{
    m_editor->removeEventFilter(this);
    m_editor->installEventFilter(this);
}

void TagMatch::setHighlighting(bool on)
{
    m_highlighting = on;
    // The selection flag is passed because updateMarks ignores calls that report neither a change
    // of text nor of selection.
    if (on)
        updateMarks(Sci::SC_UPDATE_SELECTION);
    else
        clearMarks();
}

void TagMatch::setRenaming(bool on)
{
    // Other filters may have been installed while renaming was off, so this one moves to the front
    // again.
    if (on && !m_renaming)
        filterKeysFirst();
    m_renaming = on;
    m_session = {};
}

void TagMatch::clearMarks()
{
    if (m_marked[0] < 0)
        return;
    // The marks moved with any edit since: the whole text is cleared, which
    // costs little for an indicator with two runs.
    sci(m_editor, Sci::SCI_SETINDICATORCURRENT, Indicator);
    sci(m_editor, Sci::SCI_INDICATORCLEARRANGE, 0, sci(m_editor, Sci::SCI_GETLENGTH));
    std::fill(std::begin(m_marked), std::end(m_marked), -1);
}

// Marks the tag at the caret and its partner, or nothing while text is selected. As this runs on
// every caret move, the search for the partner is limited to KeyReach, unlike in the menu
// commands.
void TagMatch::updateMarks(int updated)
{
    if (!m_highlighting || !(updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_SELECTION)))
        return;
    long wanted[4] = {-1, -1, -1, -1};
    const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
    if (isHtmlEditor(m_editor) && caret == sci(m_editor, Sci::SCI_GETANCHOR)) {
        const TextReader text(m_editor);
        const Tag tag = tagAt(text, caret);
        if (const std::optional<Tag> other = tag.valid() ? matchingTag(text, tag, KeyReach) : std::nullopt) {
            wanted[0] = tag.start;
            wanted[1] = tag.end;
            wanted[2] = other->start;
            wanted[3] = other->end;
        }
    }
    // Marking changes the view, which reports back here: nothing to do then.
    if (std::equal(std::begin(wanted), std::end(wanted), std::begin(m_marked)))
        return;
    // The old marks go even when there is no new pair; m_marked is then left at -1, which equals
    // an empty wanted next time.
    clearMarks();
    if (wanted[0] < 0)
        return;
    sci(m_editor, Sci::SCI_SETINDICATORCURRENT, Indicator);
    for (int i = 0; i < 4; i += 2)
        sci(m_editor, Sci::SCI_INDICATORFILLRANGE, wanted[i], wanted[i + 1] - wanted[i]);
    std::copy(std::begin(wanted), std::end(wanted), std::begin(m_marked));
}

bool TagMatch::goToMatchingTag()
{
    if (!isHtmlEditor(m_editor))
        return false;
    const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
    const TextReader text(m_editor);
    const Tag tag = tagAt(text, caret);
    std::optional<Tag> target = tag.valid() ? matchingTag(text, tag) : std::nullopt;
    // Without a partner, the start tag of the surrounding element is the target. The search begins
    // at the tag's own start, so that the tag is not taken to surround itself.
    if (!target)
        target = enclosingStartTag(text, tag.valid() ? tag.start : caret);
    if (!target)
        return false;
    sci(m_editor, Sci::SCI_GOTOPOS, target->start);
    return true;
}

bool TagMatch::selectElement()
{
    if (!isHtmlEditor(m_editor))
        return false;
    const long from = sci(m_editor, Sci::SCI_GETSELECTIONSTART);
    const long to = sci(m_editor, Sci::SCI_GETSELECTIONEND);
    const TextReader text(m_editor);
    long start = -1, end = -1;
    const Tag tag = from == to ? tagAt(text, from) : Tag{};
    if (tag.valid()) {
        const std::optional<Tag> other = matchingTag(text, tag);
        // Covers from the earlier tag's start to the later one's end, whichever of them the caret
        // is in. In <b>x</b> that is 0 to 8. A tag without a partner is selected alone.
        start = other && other->start < tag.start ? other->start : tag.start;
        end = other && other->end > tag.end ? other->end : tag.end;
    }
    // Outwards from the selection to the first element that holds more.
    for (long pos = from; start < 0;) {
        const std::optional<Tag> open = enclosingStartTag(text, pos);
        if (!open)
            return false;
        const std::optional<Tag> close = matchingTag(text, *open);
        // An element that exactly equals the selection is passed over, so repeating the command
        // selects the next one outwards.
        if (close && close->end >= to && (open->start != from || close->end != to)) {
            start = open->start;
            end = close->end;
        }
        // Going on from the start of the element just tried moves the search one level out.
        pos = open->start;
    }
    sci(m_editor, Sci::SCI_SETSEL, start, end);
    return true;
}

bool TagMatch::eventFilter(QObject *watched, QEvent *event)
{
    // m_inKey lets through the key that renameWith sends to the editor itself; without it that key
    // would come back here endlessly.
    if (watched != m_editor || event->type() != QEvent::KeyPress || m_inKey || !m_renaming)
        return false;
    return renameWith(event);
}

// Gives the two names when the coming edit stays within the name at the caret; otherwise a Pair
// whose here is negative, which renameWith takes as no rename.
TagMatch::Pair TagMatch::pairAtCaret(int key, long caret, long anchor) const
{
    const TextReader text(m_editor);
    const Tag tag = tagAt(text, caret);
    if (!tag.valid())
        return {};
    const long from = std::min(caret, anchor), to = std::max(caret, anchor);
    if (from < tag.nameStart || to > tag.nameEnd)
        return {};
    // These two deletions would remove the character before or after the name, not part of it.
    if (from == to && ((key == Backspace && from == tag.nameStart) || (key == Delete && to == tag.nameEnd)))
        return {};
    const std::optional<Tag> other = matchingTag(text, tag, KeyReach);
    if (!other)
        return {};
    return {tag.nameStart, other->nameStart, tag.nameEnd - tag.nameStart, other->nameEnd - other->nameStart};
}

// Bridges the moment when both names have been deleted, leaving "<" and "</" with no name to find
// a pair by. The next typed character may then use the remembered positions, provided the caret is
// still there and the text around both is as expected.
bool TagMatch::sessionHolds(int key, long caret, long anchor) const
{
    const Pair &s = m_session;
    if (s.here < 0 || s.hereLength != 0 || key != TypedNameChar || caret != s.here || anchor != caret)
        return false;
    const TextReader text(m_editor);
    const auto startAt = [&text](long name) { return text.at(name - 1) == '<'; };
    const auto endAt = [&text](long name) { return text.at(name - 1) == '/' && text.at(name - 2) == '<'; };
    // Both names gone, one tag still "<" and the other "</" before them.
    return nameEndFrom(text, s.here) == s.here && nameEndFrom(text, s.there) == s.there &&
           ((startAt(s.here) && endAt(s.there)) || (endAt(s.here) && startAt(s.there)));
}

bool TagMatch::renameWith(QEvent *event)
{
    const EditKey key = editKey(static_cast<QKeyEvent *>(event));
    if (key == NotAnEdit || !isHtmlEditor(m_editor) || sci(m_editor, Sci::SCI_GETSELECTIONS) != 1) {
        m_session = {};
        return false;
    }
    const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
    const long anchor = sci(m_editor, Sci::SCI_GETANCHOR);
    Pair pair = sessionHolds(key, caret, anchor) ? m_session : pairAtCaret(key, caret, anchor);
    // Dropped before anything else can fail, so that a remembered pair serves only the very next
    // key.
    m_session = {};
    if (pair.here < 0)
        return false;

    m_inKey = true;
    // Groups the key's own edit with the change to the other tag, so one undo reverts both.
    sci(m_editor, Sci::SCI_BEGINUNDOACTION);
    // The editor handles the key first and the new name is then read from the text, so typing,
    // deleting and replacing a selection all take the same path.
    QCoreApplication::sendEvent(m_editor, event);
    const TextReader text(m_editor);
    const long newLength = nameEndFrom(text, pair.here) - pair.here;
    const QByteArray name = text.bytes(pair.here, pair.here + newLength);
    // An edit in the earlier tag shifts the later one. Typing r after b in <b>x</b> has here 1 and
    // there 6; the name grows from 1 to 2, so there becomes 7 before its old single character is
    // replaced.
    if (pair.there > pair.here)
        pair.there += newLength - pair.hereLength;
    sci(m_editor, Sci::SCI_SETTARGETRANGE, pair.there, pair.there + pair.thereLength);
    sci(m_editor, Sci::SCI_REPLACETARGET, name.size(), name.constData());
    sci(m_editor, Sci::SCI_ENDUNDOACTION);
    m_inKey = false;
    // The reverse case: when the edit was in the end tag, changing the start tag shifts the end
    // tag's name, here from 6 to 7.
    if (pair.there < pair.here)
        pair.here += newLength - pair.thereLength;
    m_session = {pair.here, pair.there, newLength, newLength};
    // The editor has already had the key, so it is stopped here; passing it on would type it
    // twice.
    return true;
}

} // namespace corvane::markup
