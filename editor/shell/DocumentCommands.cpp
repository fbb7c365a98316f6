// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/DocumentCommands.h"

#include "editor/document/Document.h"
#include "widgets/UiSeams.h"

namespace corvane {

namespace {

// "All files": style sheets, PHP, Python and the rest have a highlighter too.
QString fileFilter()
{
    return DocumentCommands::tr(
        "All Known Types (*.html *.htm *.txt *.cfml *.asp *.js *.vbs *.sht *.sql *.tcl *.pl *.perl *.ps)"
        ";;HTML Files (*.htm *.html *.cfml *.php)"
        ";;Script Files (*.sql *.tcl *.pl *.perl *.ps)"
        ";;All files (*)");
}

} // namespace

DocumentCommands::DocumentCommands(Document &document, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_dialogParent(dialogParent)
{
}

void DocumentCommands::startNew()
{
    promptSave();
    m_document.startNew();
}

void DocumentCommands::open()
{
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::OpenFiles;
    request.title = tr("Open File");
    request.filter = fileFilter();
    const QStringList chosen = ui::showFileDialog(m_dialogParent, request);
    if (chosen.isEmpty())
        return;
    const QString name = chosen.first();
    load(name);
    emit opened(name);
}

void DocumentCommands::load(const QString &path)
{
    promptSave();
    m_document.load(path);
}

void DocumentCommands::save()
{
    if (m_document.fileName().isEmpty())
        saveAs();
    else
        m_document.save();
}

void DocumentCommands::saveAs()
{
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::SaveFile;
    request.title = tr("Save File");
    request.filter = fileFilter();
    request.defaultSuffix = QStringLiteral("html");
    const QStringList chosen = ui::showFileDialog(m_dialogParent, request);
    if (!chosen.isEmpty())
        m_document.saveAs(chosen.first());
}

void DocumentCommands::promptSave()
{
    if (!m_document.isModified())
        return;
    ui::MessageRequest request;
    request.icon = QMessageBox::Question;
    request.title = tr("Confirm");
    request.text = tr("File Has Changed, Do You Wish To Save");
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::Yes;
    if (ui::showMessage(m_dialogParent, request) == QMessageBox::Yes)
        save();
}

} // namespace corvane
