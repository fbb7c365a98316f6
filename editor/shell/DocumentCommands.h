// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace corvane {

class Document;

// The file commands as the user meets them: the open and Save As dialogs
// and the question about unsaved changes, around a document that only loads
// and saves. File errors reach the caller.
class DocumentCommands : public QObject
{
    Q_OBJECT

public:
    // The document must outlive this; dialogs are centred on dialogParent.
    DocumentCommands(Document &document, QWidget *dialogParent, QObject *parent = nullptr);

    // New: after the prompt, an empty untitled text.
    void startNew();
    // The open dialog; loads the first file chosen and emits opened().
    void open();
    // Opens by name after the prompt.
    void load(const QString &path);
    // Save, or Save As while untitled. Over a file another program changed
    // since, only when the user says so; otherwise throws Cancelled.
    void save();
    void saveAs();
    // "File Has Changed": Yes saves, No drops; nothing can cancel the caller
    // but a save that fails or is not wanted after all (see save()).
    void promptSave();

signals:
    // A file was opened through the open dialog.
    void opened(const QString &path);

private:
    void confirmSaveOver();

    Document &m_document;
    QPointer<QWidget> m_dialogParent;
};

} // namespace corvane
