// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace corvane {

class DiskWatch;
class Document;
class RecoveryKeeper;
class RecoveryStore;

// A document open in the main window, with everything that is its own: the
// editor control with its gutter and key map (so its caret, scroll position,
// undo history and bookmarks stay with it), the watch on its file and the
// keeper of its recovery copy.
class OpenDocument : public QObject
{
    Q_OBJECT

public:
    // The store must outlive this; slot names this document's recovery copy.
    // The editor is made a child of editorParent and goes with this object.
    OpenDocument(RecoveryStore &store, int slot, QMenuBar *menu, QWidget *editorParent,
                 QObject *parent = nullptr);
    ~OpenDocument() override;

    QsciScintilla *editor() const { return m_editor; }
    Document *document() const { return m_document; }
    // Null once it stopped watching.
    DiskWatch *diskWatch() const;
    int slot() const { return m_slot; }

    // Stops keeping a recovery copy and removes the one kept: the changes
    // were given up by the user.
    void dropRecoveryCopy();
    // Stops keeping a recovery copy, leaving the one kept to the store.
    void stopKeeping();
    // Stops watching the file on disk.
    void stopWatching();

private:
    RecoveryStore &m_store;
    int m_slot;
    QPointer<QsciScintilla> m_editor;
    Document *m_document = nullptr;
    QPointer<DiskWatch> m_diskWatch;
    QPointer<RecoveryKeeper> m_keeper;
};

} // namespace corvane
