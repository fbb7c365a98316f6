// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RecoveryStore.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

namespace corvane {

class Document;

// Keeps a recovery copy of one document while it has unsaved changes: within
// a second of any change, during steady typing too. The copy goes when the
// changes are saved or dropped. The text is taken on this thread; the store
// writes it on its own.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // Both must outlive this; slot tells this document's copy from others'.
    RecoveryKeeper(Document &document, RecoveryStore &store, int slot, QObject *parent = nullptr);

    // The longest a change waits for its copy to be taken.
    static constexpr int WithinMs = 1000;

    // Writes the copy now if the document has unsaved changes.
    void keepNow();

private:
    void changed();
    void keepChanged();
    void modificationChanged(bool modified);
    RecoveryHeader currentHeader() const;
    bool sameAsKept(const RecoveryHeader &header) const;
    bool shownButNotDrawn() const;

    Document &m_document;
    RecoveryStore &m_store;
    int m_slot;
    QTimer m_due;      // a change waits for its copy
    QTimer m_undrawn;  // looks for changes the view does not draw
    QByteArray m_text; // the last copy, shared with the store while it writes
    RecoveryHeader m_header;
    bool m_kept = false; // m_text and m_header are the slot's copy
};

} // namespace corvane
