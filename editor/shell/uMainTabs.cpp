// SPDX-License-Identifier: GPL-3.0-or-later
// Several documents at once: one editor per document, a tab for each, the
// window's commands on the current one. While tabs are off the window holds
// exactly one document.
#include "editor/shell/uMain.h"

#include "common/Errors.h"
#include "common/FileNames.h"
#include "common/RecoveryStore.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"
#include "editor/base/EditorOptions.h"
#include "editor/check/PageCheckPanel.h"
#include "editor/document/DiskWatch.h"
#include "editor/document/Document.h"
#include "editor/search/SearchRun.h"
#include "editor/shell/DiskChangeBar.h"
#include "editor/shell/DocumentCommands.h"
#include "editor/shell/DocumentTabBar.h"
#include "editor/shell/LivePreview.h"
#include "editor/shell/MainCommands.h"
#include "editor/shell/OpenDocument.h"
#include "editor/shell/PreviewPane.h"
#include "editor/shell/uMainParts.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/UiSeams.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>

namespace corvane {

using namespace mainwindow;

bool TfrmMain::documentsInTabs() const
{
    return action(QStringLiteral("mnuDocumentTabs"))->isChecked();
}

QList<Document *> TfrmMain::documents() const
{
    QList<Document *> list;
    for (const OpenDocument *open : m_open)
        list.append(open->document());
    return list;
}

OpenDocument *TfrmMain::makeDocument()
{
    auto *open = new OpenDocument(*m_recovery, m_nextSlot++, menuBar(), m_editorStack, this);
    EditorOptions::instance().addEditor(open->editor());
    Document *document = open->document();
    connect(document, &Document::named, this, [this, open](const QString &path) {
        indexDocument(open);
        updateTab(open);
        if (open == m_current)
            documentNamed(path);
    });
    connect(document, &Document::modificationChanged, this, [this, open] {
        indexDocument(open); // a save is another file
        updateTab(open);
        if (open == m_current && m_diskBar && !m_diskBar->isHidden())
            checkDisk(); // the bar's words depend on it; a save ends the change
    });
    // Another document's file is looked at when it comes to the front; one
    // removed counts as unsaved at once.
    connect(open->diskWatch(), &DiskWatch::touched, this, [this, open] {
        indexDocument(open); // another program may have put another file there
        if (open == m_current)
            checkDisk();
        else
            noteGoneFile(open);
    });
    return open;
}

void TfrmMain::placeDocument(OpenDocument *open)
{
    m_editorStack->addWidget(open->editor());
    m_open.append(open);
    const QSignalBlocker quiet(m_tabBar); // the caller makes it current
    m_tabBar->addTab(QString());
    updateTab(open);
}

void TfrmMain::updateTab(OpenDocument *open)
{
    const int index = m_open.indexOf(open);
    if (index < 0)
        return;
    const QString path = open->document()->fileName();
    QString name = path.isEmpty() ? tr("Untitled") : printableFileName(fileNamePart(path));
    name.replace(QLatin1Char('&'), QLatin1String("&&")); // not an access key
    if (open->document()->isModified())
        name.prepend(QLatin1Char('*'));
    m_tabBar->setTabText(index, name);
    m_tabBar->setTabToolTip(index, printableFileName(path));
}

void TfrmMain::setCurrentDocument(OpenDocument *open)
{
    if (open == m_current)
        return;
    OpenDocument *before = m_current;
    const bool hadFocus = m_editor && m_editor->hasFocus();
    m_current = open;
    m_editor = open->editor();
    m_document = open->document();
    m_editorStack->setCurrentWidget(m_editor);
    {
        const QSignalBlocker quiet(m_tabBar);
        m_tabBar->setCurrentIndex(m_open.indexOf(open));
    }
    m_tabBar->placeCloseButton();
    m_fileCommands->setDocument(*m_document);
    if (m_search)
        m_search->setEditor(m_editor);
    if (m_livePreview)
        m_livePreview->setDocument(m_document);
    // The findings point into the document they were made for.
    if (m_pageCheck)
        m_pageCheck->dropFindings();
    const QString path = m_document->fileName();
    setWindowTitle(path.isEmpty() ? tr(Title) : printableFileName(fileNamePart(path)));
    if (!m_commands)
        return; // still being built
    UpdateCommands();
    checkDisk();
    if (m_pages->currentIndex() != 0) {
        // A preview shows the document in front.
        if (before)
            m_preview->deletePreviewFile(before->document()->fileName());
        PageControl1Change(m_pages->currentIndex());
    } else if (hadFocus || !m_tabBar->isHidden()) {
        m_editor->setFocus();
    }
}

OpenDocument *TfrmMain::openDocumentOf(const QString &path) const
{
    if (OpenDocument *open = m_byName.value(path))
        return open;
    // Two names of one file, through a link, are one document.
    const std::optional<FileIdentity> wanted = fileIdentity(path);
    if (!wanted)
        return nullptr;
    OpenDocument *open = m_byIdentity.value(*wanted);
    // Looked at again: the file may have changed since it was indexed.
    if (open && fileIdentity(open->document()->fileName()) == wanted)
        return open;
    return nullptr;
}

void TfrmMain::indexDocument(OpenDocument *open)
{
    unindexDocument(open);
    const QString &name = open->document()->fileName();
    if (name.isEmpty())
        return;
    IndexKeys keys{name, fileIdentity(name)};
    m_byName.insert(name, open);
    if (keys.identity)
        m_byIdentity.insert(*keys.identity, open);
    m_indexed.insert(open, keys);
}

void TfrmMain::unindexDocument(OpenDocument *open)
{
    const auto it = m_indexed.constFind(open);
    if (it == m_indexed.cend())
        return;
    if (m_byName.value(it->name) == open)
        m_byName.remove(it->name);
    if (it->identity && m_byIdentity.value(*it->identity) == open)
        m_byIdentity.remove(*it->identity);
    m_indexed.erase(it);
}

void TfrmMain::openInTab(const QString &name)
{
    const QString path = absoluteFileName(name);
    if (OpenDocument *open = openDocumentOf(path)) {
        setCurrentDocument(open);
        return;
    }
    if (m_document->fileName().isEmpty() && !m_document->isModified()) {
        m_document->load(path);
        return;
    }
    setCurrentDocument(openBehind(path));
}

OpenDocument *TfrmMain::openBehind(const QString &path)
{
    if (openDocumentOf(path))
        return nullptr;
    // Placed only once its file is read, so a file that can't be read
    // leaves no tab behind.
    OpenDocument *open = makeDocument();
    try {
        open->document()->load(path);
    } catch (...) {
        unindexDocument(open);
        delete open;
        throw;
    }
    placeDocument(open);
    return open;
}

void TfrmMain::stopOpening()
{
    m_toOpen.clear();
    m_opening.stop();
}

// Whether in front or not, and before its watch has told: the text here is
// all that is left of a file another program removed.
void TfrmMain::noteGoneFile(OpenDocument *open)
{
    Document *document = open->document();
    if (document->diskChange() == Document::DiskChange::Gone)
        document->markModified();
}

OpenDocument *TfrmMain::documentToRecoverInto(const QString &original)
{
    if (!documentsInTabs()) {
        PromptSave();
        return m_current;
    }
    // Named on the command line too, say: never a second tab of the file.
    // One with unsaved changes never comes here (see recoveredNameIn).
    if (OpenDocument *open = original.isEmpty() ? nullptr : openDocumentOf(original))
        return open;
    if (m_document->fileName().isEmpty() && !m_document->isModified())
        return m_current;
    return makeDocument();
}

// A tab of the file that holds unsaved text (another copy recovered into it,
// typing) keeps it: the copy then goes into a tab of its own, untitled,
// rather than over that text.
QString TfrmMain::recoveredNameIn(const OrphanCopy &copy)
{
    const QString original = recoveredName(copy);
    if (!documentsInTabs() || original.isEmpty())
        return original;
    const OpenDocument *open = openDocumentOf(original);
    return open && open->document()->isModified() ? QString() : original;
}

std::function<void()> TfrmMain::takeOverTabOf(const QString &path)
{
    OpenDocument *other = openDocumentOf(path);
    if (!other || other == m_current)
        return nullptr;
    noteGoneFile(other);
    if (other->document()->isModified()) {
        ui::MessageRequest question;
        question.icon = QMessageBox::Warning;
        question.title = tr("Confirm");
        question.text = tr("%1 is open in another tab, with changes not saved. Saving here replaces the "
                           "file and closes that tab, and its changes are lost. Save here?")
                            .arg(printableFileName(fileNamePart(path)));
        question.buttons = QMessageBox::Yes | QMessageBox::No;
        question.defaultButton = QMessageBox::No;
        if (ui::showMessage(this, question) != QMessageBox::Yes)
            throw Cancelled();
    }
    return [this, other = QPointer<OpenDocument>(other)] {
        if (other)
            removeDocument(other);
    };
}

void TfrmMain::closeDocument(OpenDocument *open)
{
    noteGoneFile(open);
    if (open->document()->isModified()) {
        setCurrentDocument(open); // the question is about the document in front
        m_fileCommands->promptSave(true);
    }
    removeDocument(open);
}

void TfrmMain::removeDocument(OpenDocument *open)
{
    const int index = m_open.indexOf(open);
    if (index < 0)
        return;
    // Changes given up: their recovery copy goes too.
    if (open->document()->isModified())
        open->dropRecoveryCopy();
    else
        open->stopKeeping();
    m_preview->deletePreviewFile(open->document()->fileName());
    open->stopWatching(); // now: the shared watch is not kept for a closed document
    disconnect(open->document(), nullptr, this, nullptr);
    unindexDocument(open);
    m_open.removeAt(index);
    {
        const QSignalBlocker quiet(m_tabBar);
        m_tabBar->removeTab(index);
    }
    if (m_open.isEmpty()) {
        // The window always holds a document.
        OpenDocument *fresh = makeDocument();
        placeDocument(fresh);
    }
    if (open == m_current)
        setCurrentDocument(m_open[std::min<int>(index, int(m_open.size()) - 1)]);
    m_editorStack->removeWidget(open->editor());
    open->editor()->hide();
    // Later: the key that closed it may still be on its way through its editor.
    open->deleteLater();
}

void TfrmMain::mnuDocumentTabsClick(bool checked)
{
    if (checked) {
        m_commands->setInTabs(true);
        m_tabBar->show();
        return;
    }
    // Off keeps only the document in front, each other one closed as its
    // tab would be; Cancel leaves the tabs on.
    OpenDocument *kept = m_current;
    const bool closed = runGuarded(this, [this, kept] {
        for (OpenDocument *open : QList<OpenDocument *>(m_open))
            if (open != kept && m_open.contains(open))
                closeDocument(open);
    });
    if (m_open.contains(kept))
        setCurrentDocument(kept);
    if (!closed) {
        const QSignalBlocker quiet(action(QStringLiteral("mnuDocumentTabs")));
        action(QStringLiteral("mnuDocumentTabs"))->setChecked(true);
        return;
    }
    m_commands->setInTabs(false);
    m_tabBar->hide();
}

void TfrmMain::mnuCloseTabClick()
{
    closeDocument(m_current);
}

void TfrmMain::mnuNextTabClick()
{
    if (m_open.size() > 1)
        setCurrentDocument(m_open[(m_open.indexOf(m_current) + 1) % m_open.size()]);
}

void TfrmMain::mnuPreviousTabClick()
{
    if (m_open.size() > 1)
        setCurrentDocument(m_open[(m_open.indexOf(m_current) + m_open.size() - 1) % m_open.size()]);
}

void TfrmMain::promptSaveAll()
{
    for (OpenDocument *open : QList<OpenDocument *>(m_open)) {
        if (!m_open.contains(open))
            continue; // closed meanwhile, by a Save As over its file
        noteGoneFile(open);
        if (!open->document()->isModified())
            continue;
        setCurrentDocument(open);
        m_fileCommands->promptSave(true);
    }
}

bool TfrmMain::takeTabKey(QObject *target, QKeyEvent *key)
{
    // Every key of the program passes here: the key itself is looked at first.
    const Qt::KeyboardModifiers mods = key->modifiers();
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || !(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)) ||
        !documentsInTabs())
        return false;
    auto *widget = qobject_cast<QWidget *>(target);
    if (!widget || widget->window() != this)
        return false;
    key->accept(); // as an override: the key comes here as a key press
    if (key->type() == QEvent::KeyPress) {
        if (key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier))
            mnuPreviousTabClick();
        else
            mnuNextTabClick();
    }
    return true;
}

bool TfrmMain::takeFileDrop(QObject *target, QDropEvent *drop)
{
    // Files dropped on an editor open in tabs of their own; any other drop
    // (text, or onto another control) goes on as before.
    auto *view = qobject_cast<QWidget *>(target);
    auto *editor = view ? qobject_cast<QsciScintilla *>(view->parentWidget()) : nullptr;
    if (!editor || editor->viewport() != view || m_editorStack->indexOf(editor) < 0)
        return false;
    const QMimeData *data = drop->mimeData();
    if (!data || !data->hasUrls())
        return false;
    QStringList files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    if (files.isEmpty())
        return false;
    drop->acceptProposedAction();
    if (drop->type() == QEvent::Drop)
        for (const QString &path : std::as_const(files))
            guarded([this, path] { LoadFile(path); });
    return true;
}

void TfrmMain::OpenPickedFile(const QString &path)
{
    if (documentsInTabs())
        openInTab(path);
    else
        MainHost::OpenPickedFile(absoluteFileName(path));
}

} // namespace corvane
