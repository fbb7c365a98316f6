// SPDX-License-Identifier: GPL-3.0-or-later
// Several documents at once: one editor per document, a tab for each. While
// tabs are off the window holds exactly one document. The texts are the
// window's and keep its translations.
#include "editor/shell/DocumentTabs.h"

#include "common/Errors.h"
#include "common/FileNames.h"
#include "common/uFileUtils.h"
#include "editor/base/EditorOptions.h"
#include "editor/document/DiskWatch.h"
#include "editor/document/Document.h"
#include "editor/shell/DocumentCommands.h"
#include "editor/shell/DocumentTabBar.h"
#include "editor/shell/OpenDocument.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/UiSeams.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace corvane {

DocumentTabs::DocumentTabs(RecoveryStore &store, QMenuBar *menu, QWidget *window)
    : QObject(window)
    , m_store(store)
    , m_menu(menu)
    , m_window(window)
{
    m_editorStack = new QStackedWidget(window);
    m_editorStack->setObjectName(QStringLiteral("editorStack"));
    makeTabBar(window);
    OpenDocument *first = make();
    m_commands = new DocumentCommands(*first->document(), window, this);
    m_commands->setSaveAsCheck([this](const QString &path) { return takeOverTabOf(path); });
    place(first);
    m_current = first;
    m_editorStack->setCurrentWidget(first->editor());
    m_tabBar->placeCloseButton();
}

void DocumentTabs::makeTabBar(QWidget *window)
{
    m_tabBar = new DocumentTabBar(window);
    m_tabBar->setObjectName(QStringLiteral("tabDocuments"));
    m_tabBar->setAccessibleName(QCoreApplication::translate("corvane::TfrmMain", "Documents"));
    m_tabBar->setDocumentMode(true);
    m_tabBar->setMovable(true);
    m_tabBar->setExpanding(false);
    // Whole names; scroll buttons when they do not fit.
    m_tabBar->setElideMode(Qt::ElideNone);
    m_tabBar->setUsesScrollButtons(true);
    m_tabBar->setFocusPolicy(Qt::NoFocus);
    m_tabBar->hide();
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_open.size())
            setCurrent(m_open[index]);
    });
    connect(m_tabBar, &QTabBar::tabMoved, this, [this](int from, int to) { m_open.move(from, to); });
    connect(m_tabBar, &DocumentTabBar::filesDropped, this, &DocumentTabs::filesDropped);
    connect(m_tabBar, &QTabBar::tabCloseRequested, this, [this](int index) {
        if (index >= 0 && index < m_open.size())
            runGuarded(m_window, [this, index] { close(m_open[index]); });
    });
}

void DocumentTabs::setTabsShown(bool on)
{
    m_tabsShown = on;
    m_tabBar->setVisible(on);
}

bool DocumentTabs::eventFilter(QObject * /*viewport*/, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!m_tabsShown || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QStringList files = DocumentTabBar::localFiles(drop);
    if (files.isEmpty())
        return false; // text is dropped into the editor as before
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        emit filesDropped(files);
    return true;
}

bool DocumentTabs::currentIsBlank() const
{
    const Document *document = m_current->document();
    return document->fileName().isEmpty() && !document->isModified();
}

OpenDocument *DocumentTabs::make()
{
    auto *open = new OpenDocument(m_store, m_nextSlot++, m_menu, m_editorStack, this);
    EditorOptions::instance().addEditor(open->editor());
    open->editor()->viewport()->installEventFilter(this);
    Document *document = open->document();
    connect(document, &Document::named, this, [this, open](const QString &path) {
        index(open);
        updateTab(open);
        emit named(open, path);
    });
    connect(document, &Document::modificationChanged, this, [this, open] {
        index(open); // a save is another file
        updateTab(open);
        emit modificationChanged(open);
    });
    connect(open->diskWatch(), &DiskWatch::touched, this, [this, open] {
        index(open); // another program may have put another file there
        emit diskTouched(open);
    });
    return open;
}

void DocumentTabs::place(OpenDocument *open)
{
    m_editorStack->addWidget(open->editor());
    m_open.append(open);
    const QSignalBlocker quiet(m_tabBar); // the caller makes it current
    m_tabBar->addTab(QString());
    updateTab(open);
}

void DocumentTabs::updateTab(OpenDocument *open)
{
    const int index = m_open.indexOf(open);
    if (index < 0)
        return;
    const QString path = open->document()->fileName();
    QString name = path.isEmpty() ? QCoreApplication::translate("corvane::TfrmMain", "Untitled")
                                  : printableFileName(fileNamePart(path));
    name.replace(QLatin1Char('&'), QLatin1String("&&")); // not an access key
    if (open->document()->isModified())
        name.prepend(QLatin1Char('*'));
    m_tabBar->setTabText(index, name);
    m_tabBar->setTabToolTip(index, printableFileName(path));
}

void DocumentTabs::setCurrent(OpenDocument *open)
{
    if (open == m_current)
        return;
    OpenDocument *before = m_current;
    const bool hadFocus = before && before->editor()->hasFocus();
    m_current = open;
    m_editorStack->setCurrentWidget(open->editor());
    {
        const QSignalBlocker quiet(m_tabBar);
        m_tabBar->setCurrentIndex(m_open.indexOf(open));
    }
    m_tabBar->placeCloseButton();
    m_commands->setDocument(*open->document());
    emit currentChanged(before, hadFocus);
}

void DocumentTabs::next()
{
    if (m_open.size() > 1)
        setCurrent(m_open[(m_open.indexOf(m_current) + 1) % m_open.size()]);
}

void DocumentTabs::previous()
{
    if (m_open.size() > 1)
        setCurrent(m_open[(m_open.indexOf(m_current) + m_open.size() - 1) % m_open.size()]);
}

OpenDocument *DocumentTabs::find(const QString &path) const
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

void DocumentTabs::reindex(OpenDocument *open)
{
    index(open);
}

void DocumentTabs::index(OpenDocument *open)
{
    unindex(open);
    const QString &name = open->document()->fileName();
    if (name.isEmpty())
        return;
    IndexKeys keys{name, fileIdentity(name)};
    m_byName.insert(name, open);
    if (keys.identity)
        m_byIdentity.insert(*keys.identity, open);
    m_indexed.insert(open, keys);
}

void DocumentTabs::unindex(OpenDocument *open)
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

void DocumentTabs::openInTab(const QString &name)
{
    const QString path = absoluteFileName(name);
    if (OpenDocument *open = find(path)) {
        setCurrent(open);
        return;
    }
    if (currentIsBlank()) {
        m_current->document()->load(path);
        return;
    }
    setCurrent(openBehind(path));
}

OpenDocument *DocumentTabs::openBehind(const QString &path)
{
    if (find(path))
        return nullptr;
    // Placed only once its file is read, so a file that can't be read
    // leaves no tab behind.
    OpenDocument *open = make();
    try {
        open->document()->load(path);
    } catch (...) {
        unindex(open);
        delete open;
        throw;
    }
    place(open);
    return open;
}

// Whether in front or not, and before its watch has told: the text here is
// all that is left of a file another program removed.
void DocumentTabs::noteGoneFile(OpenDocument *open)
{
    Document *document = open->document();
    if (document->diskChange() == Document::DiskChange::Gone)
        document->markModified();
}

std::function<void()> DocumentTabs::takeOverTabOf(const QString &path)
{
    OpenDocument *other = find(path);
    if (!other || other == m_current)
        return nullptr;
    noteGoneFile(other);
    if (other->document()->isModified()) {
        ui::MessageRequest question;
        question.icon = QMessageBox::Warning;
        question.title = QCoreApplication::translate("corvane::TfrmMain", "Confirm");
        question.text = QCoreApplication::translate(
                            "corvane::TfrmMain",
                            "%1 is open in another tab, with changes not saved. Saving here replaces the "
                            "file and closes that tab, and its changes are lost. Save here?")
                            .arg(printableFileName(fileNamePart(path)));
        question.buttons = QMessageBox::Yes | QMessageBox::No;
        question.defaultButton = QMessageBox::No;
        if (ui::showMessage(m_window, question) != QMessageBox::Yes)
            throw Cancelled();
    }
    return [this, other = QPointer<OpenDocument>(other)] {
        if (other)
            remove(other);
    };
}

void DocumentTabs::close(OpenDocument *open)
{
    noteGoneFile(open);
    if (open->document()->isModified()) {
        setCurrent(open); // the question is about the document in front
        m_commands->promptSave(true);
    }
    remove(open);
}

void DocumentTabs::closeAllBut(OpenDocument *kept)
{
    for (OpenDocument *open : QList<OpenDocument *>(m_open))
        if (open != kept && m_open.contains(open))
            close(open);
}

void DocumentTabs::remove(OpenDocument *open)
{
    const int index = m_open.indexOf(open);
    if (index < 0)
        return;
    emit closing(open);
    // Changes given up: their recovery copy goes too.
    if (open->document()->isModified())
        open->dropRecoveryCopy();
    else
        open->stopKeeping();
    open->stopWatching(); // now: the shared watch is not kept for a closed document
    disconnect(open->document(), nullptr, this, nullptr);
    unindex(open);
    m_open.removeAt(index);
    {
        const QSignalBlocker quiet(m_tabBar);
        m_tabBar->removeTab(index);
    }
    if (m_open.isEmpty())
        place(make()); // the window always holds a document
    if (open == m_current)
        setCurrent(m_open[std::min<int>(index, int(m_open.size()) - 1)]);
    m_editorStack->removeWidget(open->editor());
    open->editor()->hide();
    // Later: the key that closed it may still be on its way through its editor.
    open->deleteLater();
}

void DocumentTabs::promptSaveAll()
{
    for (OpenDocument *open : QList<OpenDocument *>(m_open)) {
        if (!m_open.contains(open))
            continue; // closed meanwhile, by a Save As over its file
        noteGoneFile(open);
        if (!open->document()->isModified())
            continue;
        setCurrent(open);
        m_commands->promptSave(true);
    }
}

} // namespace corvane
