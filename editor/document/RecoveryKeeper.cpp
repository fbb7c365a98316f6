// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/RecoveryKeeper.h"

#include "common/RecoveryStore.h"
#include "editor/base/SciCalls.h"
#include "editor/document/Document.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace corvane {

namespace {

using Sci = QsciScintillaBase;

// The text on either side of the editor's gap: asking for it in one piece
// would move the gap, which costs a move of the text after the caret now and
// another at the next keystroke.
struct Halves
{
    QByteArrayView before, after;
};

Halves halves(const QsciScintilla *editor)
{
    const long length = sci(editor, Sci::SCI_GETLENGTH);
    const long gap = std::clamp(sci(editor, Sci::SCI_GETGAPPOSITION), 0L, length);
    Halves h;
    if (gap > 0)
        h.before = QByteArrayView(sciPointer(editor, Sci::SCI_GETRANGEPOINTER, 0, gap), gap);
    if (length > gap)
        h.after =
            QByteArrayView(sciPointer(editor, Sci::SCI_GETRANGEPOINTER, gap, length - gap), length - gap);
    return h;
}

bool sameText(const Halves &now, const QByteArray &kept)
{
    return now.before.size() + now.after.size() == kept.size() &&
           std::memcmp(kept.constData(), now.before.data(), size_t(now.before.size())) == 0 &&
           std::memcmp(kept.constData() + now.before.size(), now.after.data(), size_t(now.after.size())) == 0;
}

// The memory of the last copy is used again once the store is done with it:
// fresh memory for a large text costs more to touch than the copying does.
void snapshot(const Halves &now, QByteArray &text)
{
    if (!text.isDetached())
        text = QByteArray(); // still being written: leave it to the store
    text.resize(now.before.size() + now.after.size());
    if (!now.before.isEmpty())
        std::memcpy(text.data(), now.before.data(), size_t(now.before.size()));
    if (!now.after.isEmpty())
        std::memcpy(text.data() + now.before.size(), now.after.data(), size_t(now.after.size()));
}

} // namespace

RecoveryKeeper::RecoveryKeeper(Document &document, RecoveryStore &store, int slot, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_store(store)
    , m_slot(slot)
{
    m_due.setSingleShot(true);
    m_due.setInterval(WithinMs);
    connect(&m_due, &QTimer::timeout, this, &RecoveryKeeper::keepChanged);
    // A window off the screen (minimized, on another desktop) draws nothing,
    // yet a tool window's Replace All may change its text meanwhile.
    m_undrawn.setInterval(WithinMs);
    connect(&m_undrawn, &QTimer::timeout, this, [this] {
        if (shownButNotDrawn())
            keepChanged();
    });
    // The view reports a changed text when it next draws, whatever reports of
    // single edits the editor was set up to give (they cost a count of
    // characters each); a hidden editor reports once it is shown again.
    connect(document.editor(), &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & Sci::SC_UPDATE_CONTENT)
            changed();
    });
    connect(&document, &Document::modificationChanged, this, &RecoveryKeeper::modificationChanged);
    // The copy kept went with a folder removed under this instance.
    connect(&store, &RecoveryStore::folderRenewed, this, &RecoveryKeeper::keepNow);
    // A copy records the name, the encoding and the line break: a Save As,
    // a load or a Convert To (which may leave the text as it is) change it.
    connect(&document, &Document::named, this, &RecoveryKeeper::changed);
    connect(&document, &Document::formatChanged, this, &RecoveryKeeper::changed);
}

// Called while the view draws: only a timer starts here.
void RecoveryKeeper::changed()
{
    if (!m_due.isActive() && m_document.isModified())
        m_due.start();
}

bool RecoveryKeeper::shownButNotDrawn() const
{
    const QWidget *view = m_document.editor();
    const QWindow *window = view->window()->windowHandle();
    return view->isVisible() && (view->window()->isMinimized() || !window || !window->isExposed());
}

void RecoveryKeeper::modificationChanged(bool modified)
{
    if (modified) {
        changed(); // also when marked so without typing
        m_undrawn.start();
        return;
    }
    m_due.stop();
    m_undrawn.stop();
    m_text = QByteArray();
    m_kept = false;
    m_store.remove(m_slot);
}

RecoveryHeader RecoveryKeeper::currentHeader() const
{
    RecoveryHeader header;
    // Absolute, so the copy names the same file whatever folder a later
    // start is made in.
    const QString &name = m_document.fileName();
    header.original = name.isEmpty() ? name : QDir::cleanPath(QDir::current().absoluteFilePath(name));
    header.lineBreak = m_document.lineBreak();
    header.encoding = m_document.encoding();
    const FileStamp &source = m_document.diskStamp();
    header.sourceKnown = source.exists;
    header.sourceSize = source.size;
    header.sourceMtimeNs = source.modifiedNs;
    return header;
}

bool RecoveryKeeper::sameAsKept(const RecoveryHeader &header) const
{
    return m_kept && header.original == m_header.original && header.lineBreak == m_header.lineBreak &&
           header.sourceKnown == m_header.sourceKnown && header.sourceSize == m_header.sourceSize &&
           header.sourceMtimeNs == m_header.sourceMtimeNs && header.encoding == m_header.encoding;
}

// The view also reports colouring as a change of content: a text the same as
// the copy already kept is not written again.
void RecoveryKeeper::keepChanged()
{
    if (!m_document.isModified())
        return;
    const RecoveryHeader header = currentHeader();
    const Halves now = halves(m_document.editor());
    if (sameAsKept(header) && sameText(now, m_text))
        return;
    m_header = header;
    snapshot(now, m_text);
    m_kept = true;
    m_store.save(m_slot, m_header, m_text);
}

void RecoveryKeeper::keepNow()
{
    m_due.stop();
    if (!m_document.isModified())
        return;
    m_header = currentHeader();
    snapshot(halves(m_document.editor()), m_text);
    m_kept = true;
    m_store.save(m_slot, m_header, m_text);
}

} // namespace corvane
