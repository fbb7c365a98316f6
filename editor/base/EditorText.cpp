// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/base/EditorText.h"

#include "editor/base/SciCalls.h"

#include "common/RegularFile.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <memory>

namespace corvane::editortext {

QByteArrayView bytes(QsciScintilla *editor)
{
    const auto length = sci(editor, QsciScintillaBase::SCI_GETLENGTH);
    if (length == 0)
        return {};
    const auto *data = sciPointer(editor, QsciScintillaBase::SCI_GETCHARACTERPOINTER);
    return QByteArrayView(data, length);
}

namespace {

void startLoad(QsciScintilla *editor)
{
    sci(editor, QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
    sci(editor, QsciScintillaBase::SCI_CLEARALL);
}

void append(QsciScintilla *editor, const char *data, qint64 size)
{
    if (size > 0)
        sci(editor, QsciScintillaBase::SCI_APPENDTEXT, size, data);
}

// Room for the whole text and for typing after it. Without the slack the
// first few thousand keys fill the buffer, and the next one copies the whole
// text and its colours to a new one (70 ms for 20 MB, in the middle of typing).
void reserve(QsciScintilla *editor, qint64 size)
{
    constexpr qint64 MinSlack = 64 * 1024;
    constexpr qint64 MaxSlack = 16 * 1024 * 1024;
    if (size > MinSlack)
        sci(editor, QsciScintillaBase::SCI_ALLOCATE, size + std::clamp(size / 8, MinSlack, MaxSlack));
}

void finishLoad(QsciScintilla *editor)
{
    sci(editor, QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1);
    sci(editor, QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    // The caret is already at 0 after SCI_CLEARALL; moving it again would lay
    // out the first line at once, which takes seconds for a line of megabytes.
    sci(editor, QsciScintillaBase::SCI_SETSAVEPOINT);
}

} // namespace

void load(QsciScintilla *editor, QByteArrayView text)
{
    startLoad(editor);
    reserve(editor, text.size());
    append(editor, text.data(), text.size());
    finishLoad(editor);
}

void load(QsciScintilla *editor, QByteArrayView first, RegularFile &rest)
{
    load(editor, first, rest, {});
}

void load(QsciScintilla *editor, QByteArrayView first, RegularFile &rest, const Decode &decode)
{
    startLoad(editor);
    // All at once, so the buffer is not regrown (and briefly held twice) as
    // the slices arrive. Decoded text grows as its first piece did.
    const QByteArray decodedFirst = decode ? decode(first) : QByteArray();
    qint64 size = std::max(rest.size(), qint64(first.size()));
    if (decode && !first.isEmpty())
        size = qint64(double(size) * double(decodedFirst.size()) / double(first.size()));
    reserve(editor, size);
    const auto put = [&](const char *data, qint64 size) {
        if (!decode) {
            append(editor, data, size);
            return;
        }
        const QByteArray decoded = decode(QByteArrayView(data, size));
        append(editor, decoded.data(), decoded.size());
    };
    if (decode)
        append(editor, decodedFirst.data(), decodedFirst.size());
    else
        append(editor, first.data(), first.size());
    constexpr qint64 Slice = 1024 * 1024;
    const auto slice = std::make_unique<char[]>(Slice);
    while (const qint64 got = rest.read(slice.get(), Slice))
        put(slice.get(), got);
    finishLoad(editor);
}

void insert(QsciScintilla *editor, QByteArrayView text)
{
    const long start = sci(editor, QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = sci(editor, QsciScintillaBase::SCI_GETSELECTIONEND);
    sci(editor, QsciScintillaBase::SCI_BEGINUNDOACTION);
    sci(editor, QsciScintillaBase::SCI_SETTARGETRANGE, start, end);
    sci(editor, QsciScintillaBase::SCI_REPLACETARGET, text.size(), text.data());
    sci(editor, QsciScintillaBase::SCI_ENDUNDOACTION);
    const long caret = start + text.size();
    // Scrolling to the end of megabytes of new text would colour all of it (or
    // lay out one enormous line) before the window answers again; the view
    // stays at the start of the insertion instead.
    constexpr qsizetype LargeInsertion = 1024 * 1024;
    if (text.size() > LargeInsertion)
        sci(editor, QsciScintillaBase::SCI_SETEMPTYSELECTION, caret);
    else
        sci(editor, QsciScintillaBase::SCI_GOTOPOS, caret);
}

QByteArray selection(QsciScintilla *editor)
{
    const long start = sci(editor, QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = sci(editor, QsciScintillaBase::SCI_GETSELECTIONEND);
    return bytes(editor).sliced(start, end - start).toByteArray();
}

bool isModified(QsciScintilla *editor)
{
    return sci(editor, QsciScintillaBase::SCI_GETMODIFY) != 0;
}

void setUnmodified(QsciScintilla *editor)
{
    sci(editor, QsciScintillaBase::SCI_SETSAVEPOINT);
}

namespace {
constexpr char InUseProperty[] = "corvaneTextInUse";
}

InUse::InUse(QsciScintilla *editor)
    : m_editor(editor)
{
    m_editor->setProperty(InUseProperty, m_editor->property(InUseProperty).toInt() + 1);
}

InUse::~InUse()
{
    m_editor->setProperty(InUseProperty, m_editor->property(InUseProperty).toInt() - 1);
}

bool inUse(QsciScintilla *editor)
{
    return editor && editor->property(InUseProperty).toInt() > 0;
}

} // namespace corvane::editortext
