// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of several documents at once: its commands and parts
// on the current one, the tab commands and keys.
#include "editor/shell/uMain.h"

#include "common/Errors.h"
#include "common/FileNames.h"
#include "common/RecoveryStore.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"
#include "editor/check/PageCheckPanel.h"
#include "editor/document/DiskWatch.h"
#include "editor/document/Document.h"
#include "editor/search/SearchRun.h"
#include "editor/shell/DiskChangeBar.h"
#include "editor/shell/DocumentCommands.h"
#include "editor/shell/DocumentTabBar.h"
#include "editor/shell/DocumentTabs.h"
#include "editor/shell/EncodingCommands.h"
#include "editor/shell/LivePreview.h"
#include "editor/shell/MainCommands.h"
#include "editor/shell/OpenDocument.h"
#include "editor/shell/PreviewPane.h"
#include "editor/shell/uMainParts.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/UiSeams.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace corvane {

using namespace mainwindow;

bool TfrmMain::documentsInTabs() const
{
    return action(QStringLiteral("mnuDocumentTabs"))->isChecked();
}

QList<Document *> TfrmMain::documents() const
{
    QList<Document *> list;
    for (const OpenDocument *open : m_tabs->all())
        list.append(open->document());
    return list;
}

void TfrmMain::connectDocuments()
{
    connect(m_tabs, &DocumentTabs::currentChanged, this, &TfrmMain::currentDocumentChanged);
    connect(m_tabs, &DocumentTabs::named, this, [this](OpenDocument *open, const QString &path) {
        if (open == m_tabs->current())
            documentNamed(path);
    });
    connect(m_tabs, &DocumentTabs::modificationChanged, this, [this](OpenDocument *open) {
        if (open == m_tabs->current() && m_diskBar && !m_diskBar->isHidden())
            checkDisk(); // the bar's words depend on it; a save ends the change
    });
    // Another document's file is looked at when it comes to the front; one
    // removed counts as unsaved at once.
    connect(m_tabs, &DocumentTabs::diskTouched, this, [this](OpenDocument *open) {
        if (open == m_tabs->current())
            checkDisk();
        else
            DocumentTabs::noteGoneFile(open);
    });
    connect(m_tabs, &DocumentTabs::filesDropped, this, &TfrmMain::openDroppedFiles);
    connect(m_tabs, &DocumentTabs::closing, this,
            [this](OpenDocument *open) { m_preview->deletePreviewFile(open->document()->fileName()); });
}

void TfrmMain::setCurrentDocument(OpenDocument *open)
{
    m_tabs->setCurrent(open);
}

// The window's parts that work on one document follow the one in front.
void TfrmMain::currentDocumentChanged(OpenDocument *before, bool editorHadFocus)
{
    m_editor = m_tabs->current()->editor();
    m_document = m_tabs->current()->document();
    if (m_encodings)
        m_encodings->setDocument(m_document);
    if (m_search)
        m_search->setEditor(m_editor);
    if (m_livePreview)
        m_livePreview->setDocument(m_document);
    // The findings point into the document they were made for.
    if (m_pageCheck)
        m_pageCheck->dropFindings();
    const QString path = m_document->fileName();
    setWindowTitle(path.isEmpty() ? tr(Title) : printableFileName(fileNamePart(path)));
    UpdateCommands();
    followSiteFolder();
    checkDisk();
    if (m_pages->currentIndex() != 0) {
        // A preview shows the document in front.
        if (before)
            m_preview->deletePreviewFile(before->document()->fileName());
        PageControl1Change(m_pages->currentIndex());
    } else if (editorHadFocus || !m_tabs->tabBar()->isHidden()) {
        m_editor->setFocus();
    }
}

void TfrmMain::stopOpening()
{
    m_toOpen.clear();
    m_opening.stop();
}

OpenDocument *TfrmMain::documentToRecoverInto(const QString &original)
{
    if (!documentsInTabs()) {
        PromptSave();
        return m_tabs->current();
    }
    // Named on the command line too, say: never a second tab of the file.
    // One with unsaved changes never comes here (see recoveredNameIn).
    if (OpenDocument *open = original.isEmpty() ? nullptr : m_tabs->find(original))
        return open;
    if (m_tabs->currentIsBlank())
        return m_tabs->current();
    return m_tabs->make();
}

// A tab of the file that holds unsaved text (another copy recovered into it,
// typing) keeps it: the copy then goes into a tab of its own, untitled,
// rather than over that text.
QString TfrmMain::recoveredNameIn(const OrphanCopy &copy)
{
    const QString original = recoveredName(copy);
    if (!documentsInTabs() || original.isEmpty())
        return original;
    const OpenDocument *open = m_tabs->find(original);
    return open && open->document()->isModified() ? QString() : original;
}

void TfrmMain::mnuDocumentTabsClick(bool checked)
{
    if (checked) {
        m_commands->setInTabs(true);
        m_tabs->setTabsShown(true);
        return;
    }
    // Off keeps only the document in front, each other one closed as its
    // tab would be; Cancel leaves the tabs on.
    OpenDocument *kept = m_tabs->current();
    const bool closed = runGuarded(this, [this, kept] { m_tabs->closeAllBut(kept); });
    if (m_tabs->holds(kept))
        m_tabs->setCurrent(kept);
    if (!closed) {
        const QSignalBlocker quiet(action(QStringLiteral("mnuDocumentTabs")));
        action(QStringLiteral("mnuDocumentTabs"))->setChecked(true);
        return;
    }
    m_commands->setInTabs(false);
    m_tabs->setTabsShown(false);
}

void TfrmMain::mnuCloseTabClick()
{
    m_tabs->close(m_tabs->current());
}

void TfrmMain::mnuNextTabClick()
{
    m_tabs->next();
}

void TfrmMain::mnuPreviousTabClick()
{
    m_tabs->previous();
}

void TfrmMain::openDroppedFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        guarded([this, path] { LoadFile(path); });
}

void TfrmMain::OpenPickedFile(const QString &path)
{
    if (documentsInTabs())
        m_tabs->openInTab(path);
    else
        MainHost::OpenPickedFile(absoluteFileName(path));
}

} // namespace corvane
