// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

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
    // The document must outlive this, or be replaced first; dialogs are
    // centred on dialogParent.
    DocumentCommands(Document &document, QWidget *dialogParent, QObject *parent = nullptr);

    // The document the commands act on from now on.
    void setDocument(Document &document) { m_document = &document; }
    // Asked with the name Save As is about to write, before it writes; it
    // may throw Cancelled. What it returns runs once the text is there.
    using SaveAsCheck = std::function<std::function<void()>(const QString &path)>;
    void setSaveAsCheck(SaveAsCheck check) { m_saveAsCheck = std::move(check); }

    // New: after the prompt, an empty untitled text.
    void startNew();
    // The open dialog; loads the first file chosen and emits opened().
    void open();
    // The open dialog alone: the first file chosen, or empty.
    QString chooseFileToOpen();
    // Opens by name after the prompt.
    void load(const QString &path);
    // Save, or Save As while untitled. Over a file another program changed
    // since, only when the user says so; otherwise throws Cancelled. False
    // when the save dialog was cancelled.
    bool save();
    bool saveAs();
    // "File Has Changed": Yes saves, No drops; nothing can cancel the caller
    // but a save that fails or is not made after all (see save()), which
    // throws Cancelled. With cancellable, a Cancel button throws it too.
    void promptSave(bool cancellable = false);

signals:
    // A file was opened through the open dialog.
    void opened(const QString &path);

private:
    void confirmSaveOver();

    Document *m_document;
    QPointer<QWidget> m_dialogParent;
    SaveAsCheck m_saveAsCheck;
};

} // namespace corvane
