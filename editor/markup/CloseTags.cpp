// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/markup/CloseTags.h"

#include "editor/base/SciCalls.h"
#include "editor/markup/HtmlRules.h"
#include "editor/markup/TagScan.h"

#include <Qsci/qsciscintilla.h>

namespace corvane::markup {

using Sci = QsciScintillaBase;

CloseTags::CloseTags(QsciScintilla *editor)
    : QObject(editor)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("closeTags"));
    connect(editor, &QsciScintillaBase::SCN_CHARADDED, this, &CloseTags::charAdded);
}

void CloseTags::charAdded(int ch)
{
    if (!m_enabled || (ch != '>' && ch != '/') || !isHtmlEditor(m_editor))
        return;
    // Several carets or a typed-over selection: leave the text as typed.
    if (sci(m_editor, Sci::SCI_GETSELECTIONS) != 1)
        return;
    const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
    if (ch == '>')
        startTagEnded(caret);
    else
        endTagBegun(caret);
}

void CloseTags::startTagEnded(long caret)
{
    const TextReader text(m_editor);
    const Tag tag = tagAt(text, caret - 1);
    if (!tag.valid() || tag.end != caret || tag.closing || tag.selfClosing || isVoidElement(tag.name))
        return;
    if (inRawText(text, tag.start) || matchingTag(text, tag, KeyReach))
        return;
    insert(caret, "</" + text.bytes(tag.nameStart, tag.nameEnd) + '>', caret);
}

void CloseTags::endTagBegun(long caret)
{
    const TextReader text(m_editor);
    const long lt = caret - 2;
    if (text.at(lt) != '<')
        return;
    // In a comment, a script's code or PHP the highlighter does not take the
    // '<' for a tag; inside <style> or <textarea> it does, and the element
    // to end is that one.
    if (!text.isTagStart(lt) && !inRawText(text, lt))
        return;
    const std::optional<Tag> open = enclosingStartTag(text, lt, KeyReach);
    if (!open)
        return;
    // Its end tag right there (put in when the start tag was typed): the
    // "</" steps over it instead of writing a second one.
    if (const std::optional<Tag> end = matchingTag(text, *open, KeyReach); end && end->start == caret) {
        sci(m_editor, Sci::SCI_BEGINUNDOACTION);
        sci(m_editor, Sci::SCI_DELETERANGE, lt, 2);
        sci(m_editor, Sci::SCI_ENDUNDOACTION);
        sci(m_editor, Sci::SCI_SETEMPTYSELECTION, end->end - 2);
        return;
    }
    const QByteArray name = text.bytes(open->nameStart, open->nameEnd);
    insert(caret, name + '>', caret + name.size() + 1);
}

void CloseTags::insert(long at, const QByteArray &text, long caretAfter)
{
    sci(m_editor, Sci::SCI_BEGINUNDOACTION);
    sci(m_editor, Sci::SCI_INSERTTEXT, at, text.constData());
    sci(m_editor, Sci::SCI_ENDUNDOACTION);
    if (caretAfter != at)
        sci(m_editor, Sci::SCI_SETEMPTYSELECTION, caretAfter);
}

} // namespace corvane::markup
