// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace corvane {

class Document;
class RecoveryStore;

// Keeps a recovery copy of one document while it has unsaved changes: when
// typing pauses, and now and then during long typing. The copy goes when the
// changes are saved or dropped. The text is taken on this thread; the store
// writes it on its own.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // Both must outlive this; slot tells this document's copy from others'.
    RecoveryKeeper(Document &document, RecoveryStore &store, int slot, QObject *parent = nullptr);

    static constexpr int PauseMs = 1000;
    static constexpr int LongestMs = 10000;

    // Writes the copy now if the document has unsaved changes.
    void keepNow();

private:
    void changed();
    void pauseEnded();
    void modificationChanged(bool modified);

    Document &m_document;
    RecoveryStore &m_store;
    int m_slot;
    QTimer m_pause; // typing may have paused
    QElapsedTimer m_sinceChange;
    QTimer m_longest;  // typing went on this long since the last copy
    QByteArray m_text; // the last copy, shared with the store while it writes
};

} // namespace corvane
