// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/DocumentCommands.h"

#include "editor/shell/FileOptions.h"

#include "common/Errors.h"
#include "common/FileNames.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"
#include "editor/document/Document.h"
#include "widgets/UiSeams.h"

namespace corvane {

namespace {

// "All files": style sheets, PHP, Python and the rest have a highlighter too.
QString fileFilter()
{
    // A free function has no tr() of its own, so it borrows the class's, and with it the
    // translation context. Two semicolons separate the filters, spaces the patterns within one.
    return DocumentCommands::tr(
        "All Known Types (*.html *.htm *.txt *.cfml *.asp *.js *.vbs *.sht *.sql *.tcl *.pl *.perl *.ps)"
        ";;HTML Files (*.htm *.html *.cfml *.php)"
        ";;Script Files (*.sql *.tcl *.pl *.perl *.ps)"
        ";;All files (*)");
}

} // namespace

// The document is held as a plain pointer and not owned. The dialog parent sits in a QPointer,
// which turns null if that widget is destroyed first.
DocumentCommands::DocumentCommands(Document &document, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_document(&document)
    , m_dialogParent(dialogParent)
{
}

void DocumentCommands::startNew()
{
    // The prompt has to come first: if it throws, startNew() is not reached and the text stays as
    // it is.
    promptSave();
    m_document->startNew();
}

void DocumentCommands::open()
{
    const QString name = chooseFileToOpen();
    if (name.isEmpty())
        return;
    // Unsaved changes are asked about only once a file is chosen, so giving up the file dialog
    // leads to no question. If load() throws, opened() is not emitted.
    load(name);
    emit opened(name);
}

QString DocumentCommands::chooseFileToOpen()
{
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::OpenFiles;
    request.title = tr("Open File");
    request.directory = siteFolderOf(m_document->fileName());
    request.filter = fileFilter();
    const QStringList chosen = ui::showFileDialog(m_dialogParent, request);
    return chosen.isEmpty() ? QString() : chosen.first();
}

void DocumentCommands::load(const QString &path)
{
    promptSave();
    m_document->load(absoluteFileName(path));
}

bool DocumentCommands::save()
{
    if (m_document->fileName().isEmpty())
        return saveAs();
    if (m_document->diskChange() == Document::DiskChange::Changed)
        confirmSaveOver();
    m_document->save();
    return true;
}

// No keeps both: the file as the other program left it, the text here still
// to be saved. Whatever the save was part of stops.
void DocumentCommands::confirmSaveOver()
{
    ui::MessageRequest request;
    request.icon = QMessageBox::Warning;
    request.title = tr("Confirm");
    request.text = tr("%1 was changed by another program since it was opened. Save over it?")
                       .arg(printableFileName(fileNamePart(m_document->fileName())));
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    // Enter alone must not overwrite the other program's work, so No is the default.
    request.defaultButton = QMessageBox::No;
    // Any result but Yes counts as a refusal.
    if (ui::showMessage(m_dialogParent, request) != QMessageBox::Yes)
        throw Cancelled();
}

bool DocumentCommands::saveAs()
{
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::SaveFile;
    request.title = tr("Save File");
    request.directory = siteFolderOf(m_document->fileName());
    request.filter = fileFilter();
    request.defaultSuffix = QStringLiteral("html");
    const QStringList chosen = ui::showFileDialog(m_dialogParent, request);
    if (chosen.isEmpty())
        return false;
    const QString path = absoluteFileName(chosen.first());
    const std::function<void()> then = m_saveAsCheck ? m_saveAsCheck(path) : nullptr;
    m_document->saveAs(path);
    if (then)
        then();
    return true;
}

void DocumentCommands::promptSave(bool cancellable)
{
    // The text is all that is left of a file another program removed, even
    // before the window was told.
    if (m_document->diskChange() == Document::DiskChange::Gone)
        m_document->markModified();
    if (!m_document->isModified())
        return;
    ui::MessageRequest request;
    request.icon = QMessageBox::Question;
    request.title = tr("Confirm");
    request.text = tr("File Has Changed, Do You Wish To Save");
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    if (cancellable)
        request.buttons |= QMessageBox::Cancel;
    request.answerRequired = !cancellable;
    request.defaultButton = QMessageBox::Yes;
    switch (ui::showMessage(m_dialogParent, request)) {
    case QMessageBox::Yes:
        // Without the save the text would be lost by what follows.
        if (!save())
            throw Cancelled();
        break;
    case QMessageBox::No:
        break;
    default:
        // A box closed without an answer cancels only where Cancel is offered.
        if (cancellable)
            throw Cancelled();
        break;
    }
}

} // namespace corvane
