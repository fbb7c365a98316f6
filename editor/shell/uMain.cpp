// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/uMain.h"

#include "common/Errors.h"
#include "common/FileNames.h"
#include "common/RecoveryStore.h"
#include "common/RegularFile.h"
#include "common/RunJournal.h"
#include "common/uFileUtils.h"
#include "editor/base/AppPaths.h"
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/base/Settings.h"
#include "editor/complete/CompletionOptions.h"
#include "editor/document/Document.h"
#include "editor/document/EditingOptions.h"
#include "editor/document/ViewOptions.h"
#include "editor/markup/MarkupOptions.h"
#include "editor/shell/DocumentTabBar.h"
#include "editor/shell/EncodingCommands.h"
#include "editor/shell/LivePreview.h"
#include "editor/shell/MRUFileList.h"
#include "editor/shell/MainCommands.h"
#include "editor/shell/NoticeBar.h"
#include "editor/shell/OpenDocument.h"
#include "editor/shell/OptionsDialog.h"
#include "editor/shell/PreviewPane.h"
#include "editor/shell/StatusHints.h"
#include "editor/shell/WindowKeys.h"
#include "editor/shell/uMainParts.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/FormSettingsStore.h"
#include "widgets/UiSeams.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <optional>

namespace corvane {

using namespace mainwindow;

namespace {
constexpr int OpenSliceMs = 30; // files named at start opened between two looks at the events
constexpr int LongestSliceMs = 200;
} // namespace

TfrmMain::TfrmMain(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent)
    , m_arguments(arguments)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr(Title));
    resize(DesignedWidth, DesignedHeight);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    installViewOptions();
    markup::installMarkupOptions();
    installEditingOptions();
    complete::installCompletionOptions();
    createEditor();
    m_commands = new MainCommands(*this, menuTable());
    complete::addAbbreviationActions(m_commands->menu(QStringLiteral("Edit1")), [this] { return m_editor; });
    createToolBands();
    createManager();
    createPages();
    createStatusBar();
    QMenu *fileMenu = m_commands->menu(QStringLiteral("File1"));
    m_encodings = new EncodingCommands(fileMenu, fileMenu->actions().value(5), m_panels.value(5), this);
    m_encodings->setDocument(m_document);
    connect(m_encodings, &EncodingCommands::insertRefused, m_refusalBar, &NoticeBar::tell);

    m_mru = new MRUFileList(m_commands->menu(QStringLiteral("File1")), this);
    m_mru->setObjectName(QStringLiteral("sysMRUFile"));
    connect(m_mru, &MRUFileList::itemClicked, this, &TfrmMain::sysMRUFileMRUItemClick);
    guarded([this] { m_mru->load(*settings::open()); });

    connect(qApp, &QApplication::focusChanged, this, &TfrmMain::AppEvents1ActiveControlChange);
    m_windowKeys = new WindowKeys(
        this, [this] { return documentsInTabs(); },
        [this](bool backwards) { backwards ? mnuPreviousTabClick() : mnuNextTabClick(); });
    m_hints = new StatusHints(this, m_panels.value(HintPanel - 1));

    connect(&EditorOptions::instance(), &EditorOptions::changed, this,
            [this](const QString &key, const QVariant &value) {
                if (key == QLatin1String(fileoptions::SiteFolder)) {
                    m_siteFolder.clear();
                    followSiteFolder();
                }
                if (key == QLatin1String(viewoptions::WordWrap) && value.toBool() &&
                    !wrapsAtItsSize(*m_editor))
                    m_openFailureBar->tell(tr("Documents over 4 MB are not wrapped: wrapping would slow down "
                                              "each keystroke in them."));
            });
    m_opening.setSingleShot(true);
    connect(&m_opening, &QTimer::timeout, this, &TfrmMain::openNamedFiles);

    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // The base destructor still moves the focus; by then nothing here may run.
    delete m_windowKeys;
    delete m_hints;
    disconnect(qApp, nullptr, this, nullptr);
    guarded([this] { saveSettings(); });
    guarded([this] { m_mru->save(*settings::open()); });
    // A normal end: the store removes the copies it kept.
    for (OpenDocument *open : m_tabs->all())
        open->stopKeeping();
    m_recovery.reset();
}

void TfrmMain::guarded(const std::function<void()> &handler)
{
    runGuarded(this, handler);
}

// ---- Start and stop -----------------------------------------------------

void TfrmMain::FormCreate()
{
    setUpAids();
    setUpLocalFiles();
    m_firstShow = true;
    m_pageControl3->setCurrentIndex(0);
    UpdateCommands();
}

void TfrmMain::setVisible(bool visible)
{
    // Stored settings come back before the window first appears, and before
    // the command-line file is opened.
    if (visible && !m_settingsRestored) {
        m_settingsRestored = true;
        guarded([this] { restoreSettings(); });
    }
    QMainWindow::setVisible(visible);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

void TfrmMain::FormShow()
{
    if (!m_firstShow)
        return;
    m_firstShow = false;
    // The first file is the document; in tabs, every other file named gets
    // one too, opened once the window is there.
    if (!m_arguments.isEmpty())
        guarded([this] { LoadFile(m_arguments.first()); });
    else
        reopenSession();
    m_editor->setFocus(); // typing goes into it while the others open
    if (documentsInTabs())
        for (const QString &path : m_arguments.mid(1))
            m_toOpen.append(absoluteFileName(path));
    tellOfLeftoverCopies();
    tellOfStoppedRuns();
    if (m_toOpen.isEmpty())
        offerRecoveryLater();
    else
        m_opening.start();
}

void TfrmMain::offerRecoveryLater()
{
    // Asked over the window once it is there, so the keyboard is back in the
    // editor after the answer.
    QMetaObject::invokeMethod(
        this, [this] { offerRecovery(); }, Qt::QueuedConnection);
}

// A slice of the files named at start at a time, so the window answers
// between slices, whatever their number.
void TfrmMain::openNamedFiles()
{
    if (m_openingSlice)
        return; // a message of a slice runs the events meanwhile
    if (!documentsInTabs() && m_sessionPlaces.isEmpty())
        m_toOpen.clear(); // a session's one document is opened below
    if (m_toOpen.isEmpty()) {
        if (m_firstInFront) {
            // The last file named (a session's front document) comes to the
            // front, unless the user has taken another document or typed meanwhile.
            OpenDocument *front =
                m_sessionFront.isEmpty() ? m_lastOpened.data() : m_tabs->find(m_sessionFront);
            if (m_tabs->current() == m_firstInFront && !m_document->isModified() && front)
                setCurrentDocument(front);
            m_firstInFront = nullptr;
            m_lastOpened = nullptr;
        }
        m_sessionPlaces.clear();
        m_sessionFront.clear();
        tellOfOpenFailures();
        offerRecoveryLater(); // a copy of a file named goes into its tab
        return;
    }
    if (!m_firstInFront)
        m_firstInFront = m_tabs->current();
    QList<std::exception_ptr> failed;
    {
        const QScopedValueRollback busy(m_openingSlice, true);
        // A tab bar that is shown lays out all its tabs again at each tab
        // added: hidden, it does so once, when shown again after the slice.
        QTabBar *bar = m_tabs->tabBar();
        const bool barShown = !bar->isHidden();
        bar->hide();
        const auto showBar = qScopeGuard([bar, barShown] { bar->setVisible(barShown); });
        // At least as long as the events took since the last: laying out
        // the window's tabs and editors grows with their number, and with
        // fixed slices the opening would too, with the square of it.
        const qint64 budget = std::clamp<qint64>(m_sinceSlice.isValid() ? m_sinceSlice.elapsed() : 0,
                                                 OpenSliceMs, LongestSliceMs);
        QElapsedTimer slice;
        slice.start();
        while (!m_toOpen.isEmpty() && slice.elapsed() < budget) {
            const QString path = m_toOpen.takeFirst();
            try {
                if (m_tabs->all().size() == 1 && m_tabs->currentIsBlank()) {
                    m_document->load(path); // the first named could not be read
                    m_lastOpened = m_tabs->current();
                    restoreSessionPlace(path, m_tabs->current());
                } else if (!documentsInTabs()) {
                    continue; // typed into meanwhile: the one document is the user's
                } else if (OpenDocument *open = m_tabs->openBehind(path)) {
                    m_lastOpened = open;
                    restoreSessionPlace(path, open);
                }
            } catch (const Error &error) {
                m_openFailures.append(error.message());
            } catch (...) {
                failed.append(std::current_exception());
            }
        }
    }
    for (const std::exception_ptr &error : std::as_const(failed))
        guarded([&error] { std::rethrow_exception(error); });
    m_sinceSlice.start();
    m_opening.start();
}

// On a bar, after the last: a message box, amid the opening, took the keys
// typed meanwhile, and a space or Return answered it unread.
void TfrmMain::tellOfOpenFailures()
{
    if (m_openFailures.isEmpty())
        return;
    constexpr qsizetype Shown = 5;
    QStringList lines = m_openFailures.first(std::min(m_openFailures.size(), Shown));
    if (m_openFailures.size() > Shown)
        lines.append(tr("and %n more.", nullptr, int(m_openFailures.size() - Shown)));
    m_openFailures.clear();
    m_openFailureBar->tell(lines.join(QLatin1Char('\n')));
}

void TfrmMain::tellOfLeftoverCopies()
{
    // A run stopped while it wrote a file in place left the file's old
    // content aside; only the user can say which version is right.
    for (const LeftoverCopy &left : leftoverCopies()) {
        ui::MessageRequest message;
        message.icon = QMessageBox::Warning;
        message.title = QCoreApplication::applicationName();
        const QString original = printableFileName(left.original);
        const QString newVersion = printableFileName(left.newVersion);
        if (left.copy.isEmpty()) {
            message.text = tr("Corvane was stopped while it saved %1, which is as it was.\nThe complete new "
                              "version is kept in %2.")
                               .arg(original, newVersion);
        } else {
            message.text =
                tr("Corvane was stopped while it wrote %1.\nWhat the file held before is kept in %2.")
                    .arg(original, printableFileName(left.copy));
            if (!left.newVersion.isEmpty())
                message.text += QLatin1Char('\n') + tr("The new version is kept in %1.").arg(newVersion);
        }
        ui::showMessage(this, message);
    }
}

namespace {

// To the second: two copies of one file may be a minute apart or less.
QString writtenText(const QDateTime &written)
{
    const QLocale locale;
    QString time = locale.timeFormat(QLocale::ShortFormat);
    if (!time.contains(QLatin1String("ss")))
        time.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return locale.toString(written.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(written.time(), time);
}

FileStamp sourceOf(const OrphanCopy &copy)
{
    FileStamp source;
    source.exists = copy.header.sourceKnown;
    source.size = copy.header.sourceSize;
    source.modifiedNs = copy.header.sourceMtimeNs;
    return source;
}

} // namespace

// An older copy may name its file relative to a folder it does not record:
// only a file of that name here, as the copy knew it, is surely the one.
// Empty when there is none.
QString TfrmMain::recoveredName(const OrphanCopy &copy)
{
    const QString &original = copy.header.original;
    if (original.isEmpty() || !QDir::isRelativePath(original))
        return original;
    const QString here = QDir::cleanPath(QDir::current().absoluteFilePath(original));
    return copy.header.sourceKnown && sourceOf(copy).stillMatches(fileStamp(here)) ? here : QString();
}

QString TfrmMain::recoveryQuestion(const OrphanCopy &copy, const QList<OrphanCopy> &all, bool readable)
{
    const QString &original = copy.header.original;
    // The whole name: files of one name in several folders are told apart.
    // A copy damaged past reading may have lost its file's name too.
    const QString name = !original.isEmpty() ? printableFileName(original)
                         : readable          ? tr("an untitled document")
                                             : tr("a document");
    QStringList lines;
    if (copy.damaged && !readable)
        lines << tr("Corvane was not closed properly. Its copy of the unsaved changes to %1 is damaged, and "
                    "nothing of it can be read.")
                     .arg(name);
    else
        lines << tr("Corvane was not closed properly. Recover the unsaved changes to %1?").arg(name);
    lines << tr("The copy was written %1.").arg(writtenText(copy.written));
    for (const OrphanCopy &other : all) {
        if (other.copyPath != copy.copyPath && !original.isEmpty() && other.header.original == original)
            lines
                << tr("Another copy of this file, written %1, is kept too.").arg(writtenText(other.written));
    }
    if (copy.damaged && readable)
        lines << tr("The copy is damaged: Recover takes what can still be read of it.");
    const QString resolved = recoveredName(copy);
    if (!original.isEmpty() && resolved.isEmpty())
        lines << tr("The folder of %1 was not recorded: the text is recovered as an untitled document.")
                     .arg(printableFileName(original));
    else if (!resolved.isEmpty() && !sourceOf(copy).stillMatches(fileStamp(resolved)))
        lines << tr("The file on disk has changed since then.");
    return lines.join(QLatin1String("\n\n"));
}

void TfrmMain::tellOfStoppedRuns()
{
    // Running it again would replace twice in the files it had done.
    for (const StoppedRun &run : stoppedRuns()) {
        ui::MessageRequest message;
        message.icon = QMessageBox::Warning;
        message.title = QCoreApplication::applicationName();
        message.text =
            tr("Corvane was stopped during Replace In Files, %1.").arg(run.what) + QLatin1Char('\n');
        if (run.done.isEmpty()) {
            message.text += tr("No file had been changed yet.");
        } else {
            QStringList shown;
            for (const QString &path : run.done.first(std::min<qsizetype>(run.done.size(), 20)))
                shown.append(printableFileName(path));
            message.text +=
                tr("These files had been changed:") + QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
            if (!run.journal.isEmpty())
                message.text += QLatin1Char('\n') + tr("and %n more, all listed in %1.", nullptr,
                                                       int(run.done.size() - shown.size()))
                                                        .arg(printableFileName(run.journal));
        }
        if (!run.unsure.isEmpty() && run.alsoUnsure.isEmpty())
            message.text +=
                QLatin1Char('\n') + tr("It stopped while it changed %1, which may hold the change or not.")
                                        .arg(printableFileName(run.unsure));
        if (!run.alsoUnsure.isEmpty()) {
            QStringList unsure{printableFileName(run.unsure)};
            for (const QString &path : run.alsoUnsure)
                unsure.append(printableFileName(path));
            message.text += QLatin1Char('\n') +
                            tr("It stopped while it changed these files, which may hold the change or not:") +
                            QLatin1Char('\n') + unsure.join(QLatin1Char('\n'));
        }
        ui::showMessage(this, message);
    }
}

void TfrmMain::offerRecovery()
{
    const QList<OrphanCopy> copies = m_recovery->orphans();
    for (const OrphanCopy &copy : copies) {
        // A damaged copy is read first, to say whether anything of it is left.
        std::optional<QByteArray> text;
        if (copy.damaged) {
            try {
                text = RecoveryStore::readText(copy);
            } catch (const Error &) {
            }
        }
        const bool readable = !copy.damaged || (text && !text->isEmpty());
        ui::MessageRequest question;
        question.icon = readable ? QMessageBox::Question : QMessageBox::Warning;
        question.title = QCoreApplication::applicationName();
        question.text = recoveryQuestion(copy, copies, readable);
        question.buttons = QMessageBox::Discard | QMessageBox::Cancel;
        if (readable)
            question.buttons |= QMessageBox::Yes;
        question.defaultButton = readable ? QMessageBox::Yes : QMessageBox::Cancel;
        question.buttonTexts = {{QMessageBox::Yes, tr("Recover")},
                                {QMessageBox::Discard, tr("Discard")},
                                {QMessageBox::Cancel, tr("Decide Later")}};
        switch (ui::showMessage(this, question)) {
        case QMessageBox::Yes: {
            const bool tabs = documentsInTabs();
            bool recovered = false;
            guarded([&] {
                if (!text)
                    text = RecoveryStore::readText(copy);
                const QString original = recoveredNameIn(copy);
                OpenDocument *into = documentToRecoverInto(original);
                if (!m_recovery->adopt(copy, into->slot())) {
                    if (!m_tabs->holds(into))
                        delete into;
                    throwCannotOpen(copy.copyPath);
                }
                into->document()->recover(original, *text, copy.header.lineBreak, sourceOf(copy),
                                          copy.header.encoding);
                if (!m_tabs->holds(into))
                    m_tabs->place(into);
                setCurrentDocument(into);
                if (original.isEmpty())
                    setWindowTitle(tr(Title));
                recovered = true;
            });
            // One document at a time: the other copies wait for the next start.
            if (recovered && !tabs)
                return;
            break;
        }
        case QMessageBox::Discard:
            m_recovery->discard(copy);
            break;
        default:
            break;
        }
    }
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    guarded([this] { saveSettings(); });
    FormClose();
    if (documentsInTabs()) {
        // Asked for each document in turn; Cancel, or a save that failed,
        // keeps the window open.
        if (!runGuarded(this, [this] { m_tabs->promptSaveAll(); })) {
            event->ignore();
            return;
        }
        guarded([this] { saveSession(); });
        stopOpening();
        event->accept();
        return;
    }
    // The prompt cannot cancel closing, but a save that failed must not lose
    // the text: the window stays open with the error shown.
    if (!runGuarded(this, [this] { PromptSave(); })) {
        event->ignore();
        return;
    }
    guarded([this] { saveSession(); });
    stopOpening();
    event->accept();
}

void TfrmMain::FormClose()
{
    // The preview copy is disposable: any error deleting it is of no interest.
    for (const OpenDocument *open : m_tabs->all())
        m_preview->deletePreviewFile(open->document()->fileName());
}

void TfrmMain::Exit1Click()
{
    close();
}

void TfrmMain::restoreSettings()
{
    auto store = settings::open();
    FormSettingsStore(this, QLatin1String(settings::MainInterface), {}, true).restore(*store);
    store->beginGroup(QLatin1String(settings::MainInterface));
    m_shortcutBand->setVisible(store->value(QLatin1String(ToolBarVisibleKey), true).toBool());
    m_opManager->setVisible(store->value(QLatin1String(ManagerVisibleKey), true).toBool());
    m_sourceSizes.clear();
    for (const QVariant &size : store->value(QLatin1String(SourceSplitKey)).toList())
        m_sourceSizes.append(size.toInt());
    action(QStringLiteral("mnuLivePreview"))
        ->setChecked(store->value(QLatin1String(LivePreviewVisibleKey), false).toBool());
    action(QStringLiteral("mnuReloadUnchanged"))
        ->setChecked(store->value(QLatin1String(ReloadUnchangedKey), false).toBool());
    action(QStringLiteral("mnuDocumentTabs"))
        ->setChecked(store->value(QLatin1String(DocumentTabsKey), false).toBool());
    store->endGroup();
}

void TfrmMain::saveSettings()
{
    auto store = settings::open();
    store->beginGroup(QLatin1String(settings::MainInterface));
    store->setValue(QLatin1String(ToolBarVisibleKey), !m_shortcutBand->isHidden());
    store->setValue(QLatin1String(ManagerVisibleKey), !m_opManager->isHidden());
    store->setValue(QLatin1String(LivePreviewVisibleKey), m_livePreview->isActive());
    store->setValue(QLatin1String(ReloadUnchangedKey),
                    action(QStringLiteral("mnuReloadUnchanged"))->isChecked());
    store->setValue(QLatin1String(DocumentTabsKey), documentsInTabs());
    if (m_livePreview->isActive())
        m_sourceSizes = m_splSource->sizes();
    if (m_sourceSizes.size() == 2)
        store->setValue(QLatin1String(SourceSplitKey), QVariantList{m_sourceSizes[0], m_sourceSizes[1]});
    store->endGroup();
    FormSettingsStore(this, QLatin1String(settings::MainInterface), {}, true).save(*store);
}

// ---- Window commands ----------------------------------------------------

void TfrmMain::btnFullClick()
{
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
    if (m_fullMark == 1) {
        m_fullMark = 0;
        setWindowFlag(Qt::FramelessWindowHint, true);
        move(0, 0);
        resize(screen.width(), screen.height());
    } else {
        m_fullMark = 1;
        setWindowFlag(Qt::FramelessWindowHint, false);
        resize(800, 528);
    }
    m_btnFull->setProperty("Tag", m_fullMark);
    show(); // changing the frame hides the window
}

void TfrmMain::btnAppOptionsClick()
{
    auto *dialog = findChild<OptionsDialog *>(QStringLiteral("OptionsDialog"), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new OptionsDialog(
            {action(QStringLiteral("mnuReloadUnchanged")), action(QStringLiteral("mnuDocumentTabs"))}, this);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void TfrmMain::mnuViewManagerClick()
{
    m_opManager->setVisible(true);
}

void TfrmMain::ShowTrimmedMessage(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].unicode() <= ' ')
        ++first;
    while (last > first && text[last - 1].unicode() <= ' ')
        --last;
    ui::showPlainMessage(this, text.mid(first, last - first));
}

// ---- Hints --------------------------------------------------------------

bool TfrmMain::event(QEvent *event)
{
    // Status tips would cover the panels; hints go to panel 3 instead.
    if (event->type() == QEvent::StatusTip)
        return true;
    if (event->type() == QEvent::WindowActivate)
        checkDisk(); // back from another program, which may have written the file
    return QMainWindow::event(event);
}

} // namespace corvane
