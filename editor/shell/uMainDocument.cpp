// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the document: the commands that forward to it, the
// caption, the recent files and the command state.
#include "editor/shell/uMain.h"

#include "common/FileNames.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"
#include "editor/base/EditorText.h"
#include "editor/document/Document.h"
#include "editor/document/LineCommands.h"
#include "editor/document/ViewOptions.h"
#include "editor/markup/MarkupOptions.h"
#include "editor/shell/DiskChangeBar.h"
#include "editor/shell/DocumentCommands.h"
#include "editor/shell/DocumentTabs.h"
#include "editor/shell/MRUFileList.h"
#include "editor/shell/MainCommands.h"
#include "editor/shell/OpenDocument.h"

#include <Qsci/qsciscintilla.h>

#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace corvane {

void TfrmMain::btnNewClick()
{
    if (!documentsInTabs()) {
        m_tabs->commands()->startNew();
        return;
    }
    OpenDocument *open = m_tabs->make();
    m_tabs->place(open);
    m_tabs->setCurrent(open);
}

void TfrmMain::Open1Click()
{
    if (!documentsInTabs()) {
        m_tabs->commands()->open();
        return;
    }
    const QString name = m_tabs->commands()->chooseFileToOpen();
    if (name.isEmpty())
        return;
    m_tabs->openInTab(name);
    documentOpened(name);
}

// After a file was opened through the dialog.
void TfrmMain::documentOpened(const QString &path)
{
    m_mru->add(path);
    UpdateCommands();
}

void TfrmMain::LoadFile(const QString &name)
{
    // Named in full: the document stays with its file whatever the current
    // folder becomes.
    const QString path = absoluteFileName(name);
    if (documentsInTabs())
        m_tabs->openInTab(path);
    else
        m_tabs->commands()->load(path);
}

void TfrmMain::Save1Click()
{
    m_tabs->commands()->save();
    m_tabs->reindex(m_tabs->current()); // written anew, the file is another one even when nothing changed
}

void TfrmMain::SaveAs1Click()
{
    m_tabs->commands()->saveAs();
}

void TfrmMain::PromptSave()
{
    m_tabs->commands()->promptSave();
}

void TfrmMain::SetDocumentName(const QString &path)
{
    m_document->setName(absoluteFileName(path));
}

// Whoever named the document: the caption and the commands follow.
void TfrmMain::documentNamed(const QString &path)
{
    // A name that is not UTF-8 shows its stray bytes as \xHH, as messages do.
    setWindowTitle(printableFileName(fileNamePart(path)));
    UpdateCommands();
    followSiteFolder();
}

void TfrmMain::checkDisk()
{
    const Document::DiskChange change = m_document->diskChange();
    if (change != Document::DiskChange::None)
        m_tabs->reindex(m_tabs->current()); // another file is there now, or none
    switch (change) {
    case Document::DiskChange::None:
        m_diskBar->hide();
        break;
    case Document::DiskChange::Gone:
        // Save writes it back, and closing asks first.
        m_document->markModified();
        m_diskBar->tell(DiskChangeBar::Change::Gone, m_document->fileName(), true);
        break;
    case Document::DiskChange::Changed:
        if (!m_document->isModified() && action(QStringLiteral("mnuReloadUnchanged"))->isChecked()) {
            if (editortext::inUse(m_document->editor())) {
                // A search run holds the text; looked at again once it ends.
                QTimer::singleShot(100, this, &TfrmMain::checkDisk);
                break;
            }
            reloadFromDisk();
            break;
        }
        m_diskBar->tell(DiskChangeBar::Change::Changed, m_document->fileName(), m_document->isModified());
        break;
    }
}

void TfrmMain::reloadFromDisk()
{
    guarded([this] { m_document->reload(); });
    checkDisk();
}

// The text here is the one to keep: it differs from the file, so it counts
// as unsaved, and the change already seen is not told again.
void TfrmMain::keepDiskVersion()
{
    m_document->acceptDiskState();
    m_document->markModified();
    m_diskBar->hide();
}

void TfrmMain::UpdateCommands()
{
    m_commands->setDocumentNamed(!m_document->fileName().isEmpty());
}

void TfrmMain::AppEvents1ActiveControlChange()
{
    UpdateCommands();
}

void TfrmMain::sysMRUFileMRUItemClick(const QString &path)
{
    guarded([this, path] {
        if (documentsInTabs()) {
            m_tabs->openInTab(path); // a document already open keeps its changes
            return;
        }
        LoadFile(path);
        m_document->setUnmodified();
        SetDocumentName(path);
    });
}

void TfrmMain::InsertText(const QByteArray &text)
{
    editortext::insert(m_editor, text);
}

void TfrmMain::Undo1Click()
{
    m_editor->undo();
}

void TfrmMain::Repeatcommand1Click()
{
    m_editor->redo();
}

void TfrmMain::Cut1Click()
{
    if (m_editor->hasSelectedText())
        m_editor->cut();
}

void TfrmMain::Copy1Click()
{
    if (m_editor->hasSelectedText())
        m_editor->copy();
}

void TfrmMain::Paste1Click()
{
    m_editor->paste();
}

QMenu *TfrmMain::linesMenu(QWidget *parent)
{
    return createLinesMenu(parent, [this] { return m_editor; });
}

QMenu *TfrmMain::markupMenu(QWidget *parent)
{
    return markup::createMarkupMenu(parent, [this] { return m_editor; });
}

QMenu *TfrmMain::zoomMenu(QWidget *parent)
{
    return createZoomMenu(parent);
}

QMenu *TfrmMain::foldingMenu(QWidget *parent)
{
    return createFoldingMenu(parent, [this] { return m_editor; });
}

} // namespace corvane
