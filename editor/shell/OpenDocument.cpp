// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/OpenDocument.h"

#include "common/RecoveryStore.h"
#include "editor/document/DiskWatch.h"
#include "editor/document/Document.h"
#include "editor/document/EditorSetup.h"
#include "editor/document/RecoveryKeeper.h"

#include <Qsci/qsciscintilla.h>

namespace corvane {

// Builds the editor, its document, the recovery keeper and the disk watch in that order, as each
// later part is handed an earlier one. Keeper and watch can be ended early, each on its own; the
// guarded pointers then turn null, so ending them again does nothing.
OpenDocument::OpenDocument(RecoveryStore &store, int slot, QMenuBar *menu, QWidget *editorParent,
                           QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_slot(slot)
{
    m_editor = new QsciScintilla(editorParent);
    m_editor->setObjectName(QStringLiteral("editor"));
    m_editor->setUtf8(true);
    // The document sets the highlighter and the line breaks from here on.
    m_document = new Document(m_editor, this);
    applyEditorLook(m_editor);
    // The editor owns its gutter and key map.
    new LineNumberGutter(m_editor);
    new EditorKeys(m_editor, menu);
    m_keeper = new RecoveryKeeper(*m_document, store, slot, this);
    m_keeper->setObjectName(QStringLiteral("recoveryKeeper"));
    m_diskWatch = new DiskWatch(*m_document, this);
}

OpenDocument::~OpenDocument()
{
    // Keeper and watch hold the document by reference, so they go before it. The editor may
    // already be gone with its parent widget; its pointer is then null.
    delete m_keeper;
    delete m_diskWatch;
    delete m_editor;
    delete m_document;
}

void OpenDocument::dropRecoveryCopy()
{
    // The keeper ends first, so it is no longer there to refill the slot once emptied.
    stopKeeping();
    m_store.remove(m_slot);
}

void OpenDocument::stopKeeping()
{
    delete m_keeper;
}

DiskWatch *OpenDocument::diskWatch() const
{
    return m_diskWatch;
}

void OpenDocument::stopWatching()
{
    delete m_diskWatch;
}

} // namespace corvane
