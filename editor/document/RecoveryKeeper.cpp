// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/RecoveryKeeper.h"

#include "common/RecoveryStore.h"
#include "editor/base/SciCalls.h"
#include "editor/document/Document.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cstring>

namespace corvane {

namespace {

// The whole text in one copy, taken on either side of the editor's gap: asking
// for it in one piece would move the gap, which costs a move of the text after
// the caret now and another at the next keystroke. The memory of the last copy
// is used again once the store is done with it: fresh memory for a large text
// costs more to touch than the copying does.
void snapshot(const QsciScintilla *editor, QByteArray &text)
{
    using Sci = QsciScintillaBase;
    const long length = sci(editor, Sci::SCI_GETLENGTH);
    const long gap = std::clamp(sci(editor, Sci::SCI_GETGAPPOSITION), 0L, length);
    if (!text.isDetached())
        text = QByteArray(); // still being written: leave it to the store
    text.resize(length);
    if (gap > 0)
        std::memcpy(text.data(), sciPointer(editor, Sci::SCI_GETRANGEPOINTER, 0, gap), size_t(gap));
    if (length > gap)
        std::memcpy(text.data() + gap, sciPointer(editor, Sci::SCI_GETRANGEPOINTER, gap, length - gap),
                    size_t(length - gap));
}

} // namespace

RecoveryKeeper::RecoveryKeeper(Document &document, RecoveryStore &store, int slot, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_store(store)
    , m_slot(slot)
{
    m_pause.setSingleShot(true);
    m_longest.setSingleShot(true);
    m_longest.setInterval(LongestMs);
    connect(&m_pause, &QTimer::timeout, this, &RecoveryKeeper::pauseEnded);
    connect(&m_longest, &QTimer::timeout, this, &RecoveryKeeper::keepNow);
    // Per keystroke only timers restart: nothing here may slow typing.
    connect(document.editor(), &QsciScintilla::textChanged, this, &RecoveryKeeper::changed);
    connect(&document, &Document::modificationChanged, this, &RecoveryKeeper::modificationChanged);
    // A copy records the name: a Save As or a load names it anew.
    connect(&document, &Document::named, this, &RecoveryKeeper::changed);
}

// Per keystroke only the time is noted: restarting a timer each time would
// cost more than the rest of this together.
void RecoveryKeeper::changed()
{
    if (!m_document.isModified())
        return;
    m_sinceChange.start();
    if (!m_pause.isActive())
        m_pause.start(PauseMs);
    if (!m_longest.isActive())
        m_longest.start();
}

void RecoveryKeeper::pauseEnded()
{
    const qint64 left = PauseMs - m_sinceChange.elapsed();
    if (left > 0)
        m_pause.start(int(left)); // typed meanwhile: the pause is not over
    else
        keepNow();
}

void RecoveryKeeper::modificationChanged(bool modified)
{
    if (modified) {
        changed(); // also when marked so without typing
        return;
    }
    m_pause.stop();
    m_longest.stop();
    m_text = QByteArray();
    m_store.remove(m_slot);
}

void RecoveryKeeper::keepNow()
{
    m_pause.stop();
    m_longest.stop();
    if (!m_document.isModified())
        return;
    RecoveryHeader header;
    header.original = m_document.fileName();
    header.lineBreak = m_document.lineBreak();
    const FileStamp &source = m_document.diskStamp();
    header.sourceKnown = source.exists;
    header.sourceSize = source.size;
    header.sourceMtimeNs = source.modifiedNs;
    // One copy of the text here; the store's thread writes it.
    snapshot(m_document.editor(), m_text);
    m_store.save(m_slot, header, m_text);
}

} // namespace corvane
