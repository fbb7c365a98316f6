// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: editor, tool bands, Manager panel,
// pages and status bar, built once at construction.
#include "editor/shell/uMain.h"

#include "common/RecoveryStore.h"
#include "editor/document/SpellCheck.h"
#include "editor/shell/DiskChangeBar.h"
#include "editor/shell/DocumentCommands.h"
#include "editor/shell/DocumentTabBar.h"
#include "editor/shell/DocumentTabs.h"
#include "editor/shell/LivePreview.h"
#include "editor/shell/MainCommands.h"
#include "editor/shell/NoticeBar.h"
#include "editor/shell/OpenDocument.h"
#include "editor/shell/PreviewPane.h"
#include "editor/shell/uMainParts.h"
#include "widgets/UiSeams.h"

#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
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
#include <QVBoxLayout>

namespace corvane {

using namespace mainwindow;

namespace {
// The desktop's picture of that name, or ours drawn after it.
QIcon themeIcon(const char *name)
{
    // The name serves twice: as the key asked of the desktop's icon theme and as the file name of
    // the fallback. "document-new" falls back to ":/icons/document-new.png", so a new button
    // picture needs a resource under exactly the name passed here.
    const QString id = QLatin1String(name);
    return QIcon::fromTheme(id, QIcon(QStringLiteral(":/icons/") + id + QStringLiteral(".png")));
}

// "Save File (Ctrl+S)": the menu entry's text without its access key and dots.
QString toolTipFor(const QAction *action)
{
    // QAction derives iconText() from the caption when none was set, so "&Print..." with Ctrl+P
    // comes out as "Print (Ctrl+P)".
    const QString text = action->iconText();
    const QKeySequence key = action->shortcut();
    // Without a key the text stands alone, not followed by empty brackets. NativeText spells the
    // key the way the platform's menus do.
    return key.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}
} // namespace

// ---- Construction -------------------------------------------------------

void TfrmMain::createEditor()
{
    // The store comes first because DocumentTabs is handed a reference to it. The whole method has
    // to run before createPages(), which takes the tab bar, the editor stack, the current document
    // and the store's signals from what is made here.
    m_recovery = std::make_unique<RecoveryStore>();
    m_recovery->start(); // if not, the first copy tells why
    // Each document has an editor of its own; the current one is shown.
    m_tabs = new DocumentTabs(*m_recovery, menuBar(), this);
    // m_editor and m_document are shortcuts into the current tab, used all over the window.
    // current() is followed without a check, so DocumentTabs must already hold a document when its
    // constructor returns.
    m_editor = m_tabs->current()->editor();
    m_document = m_tabs->current()->document();
    // Open1Click calls documentOpened() itself only when documents are in tabs. In one-document
    // mode this signal is what brings the opened file to the recent list.
    connect(m_tabs->commands(), &DocumentCommands::opened, this, &TfrmMain::documentOpened);
    connectDocuments();
    setUpSearch();
}

QToolButton *TfrmMain::addBandButton(QToolBar *band, const char *name, const QIcon &icon,
                                     void (TfrmMain::*handler)())
{
    auto *button = new QToolButton(band);
    button->setObjectName(QLatin1String(name));
    button->setIcon(icon);
    button->setAutoRaise(true);
    // A null handler leaves the button without a click connection, as with "ToolButton8" below.
    // The lambda copies the member pointer, so it stays valid after this call returns.
    if (handler)
        connect(button, &QToolButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    band->addWidget(button);
    return button;
}

void TfrmMain::createToolBands()
{
    // A button for a menu entry is that entry's action: one click handler,
    // one enabled state. The picture rides on the action but stays out of
    // the menu; the tip names the entry and its key.
    const auto entryButton = [this](QToolBar *band, const char *name, const char *picture,
                                    const char *entry) {
        // The result is used unchecked, so the commands must exist before the bands are built, and
        // each entry name passed below must match a row of menuTable().
        QAction *command = action(QLatin1String(entry));
        command->setIcon(themeIcon(picture));
        command->setIconVisibleInMenu(false);
        // The tip is worked out once, here. A shortcut changed later would not show in it until it
        // is set again.
        command->setToolTip(toolTipFor(command));
        auto *button = new QToolButton(band);
        button->setObjectName(QLatin1String(name));
        button->setAutoRaise(true);
        // From here the button takes its icon, tip and enabled state from the action and follows
        // later changes to them. Only the object name and the raised look are the button's own.
        button->setDefaultAction(command);
        band->addWidget(button);
        return button;
    };
    m_tbFile = addToolBar(tr("File Controls"));
    // QMainWindow tells toolbars and docks apart by object name when it saves or restores their
    // layout, so these names have to stay unique and stable.
    m_tbFile->setObjectName(QStringLiteral("tbFile"));
    entryButton(m_tbFile, "btnNew", "document-new", "EditorFile1");
    m_tbFile->addSeparator();
    entryButton(m_tbFile, "btnOpen", "document-open", "Open1");
    entryButton(m_tbFile, "btnSave", "document-save", "Save1");
    m_tbFile->addSeparator();
    entryButton(m_tbFile, "btnCut", "edit-cut", "Cut1");
    entryButton(m_tbFile, "btnCopy", "edit-copy", "Copy1");
    entryButton(m_tbFile, "btnPaste", "edit-paste", "Paste1");

    m_tbTools = addToolBar(tr("Tools"));
    m_tbTools->setObjectName(QStringLiteral("tbTools"));
    m_btnFull = addBandButton(m_tbTools, "btnFull", themeIcon("view-fullscreen"), &TfrmMain::btnFullClick);
    m_btnFull->setToolTip(tr("Full Screen"));
    m_btnFull->setProperty("Tag", m_fullMark);
    // This runs the same slot as the "mnuOptions" entry but does not share its action, so it sets
    // its own tip, which shows no key.
    QToolButton *btnAppOptions = addBandButton(m_tbTools, "btnAppOptions", themeIcon("preferences-system"),
                                               &TfrmMain::btnAppOptionsClick);
    btnAppOptions->setToolTip(tr("Application Options"));
    m_tbTools->addSeparator();
    addBandButton(m_tbTools, "ToolButton8", themeIcon("help-about")); // no action, so no hint
    m_tbTools->addSeparator();
    entryButton(m_tbTools, "btnPrint", "document-print", "Print1");
    entryButton(m_tbTools, "btnPrintSetup", "document-page-setup", "PrintSetup1");

    // The shortcut bar: a page control in a band of its own; its pages come from Toolbar.ini.
    m_shortcutBand = addToolBar(tr("Shortcuts"));
    // setUpAids() later puts a toolbar break before this band and fills m_pgToolBar, so both must
    // exist by then.
    m_shortcutBand->setObjectName(QStringLiteral("pgToolBarBand"));
    m_pgToolBar = new QTabWidget(m_shortcutBand);
    m_pgToolBar->setObjectName(QStringLiteral("pgToolBar"));
    m_pgToolBar->setToolTip(tr("Shortcuts"));
    m_pgToolBar->setDocumentMode(true);
    // By default the tab bar stretches its tabs over any free width. This keeps each one as wide
    // as its caption needs.
    m_pgToolBar->tabBar()->setExpanding(false);
    m_shortcutBand->addWidget(m_pgToolBar);
}

void TfrmMain::createManager()
{
    m_opManager = new QDockWidget(tr("Manager"), this);
    m_opManager->setObjectName(QStringLiteral("opManager"));
    // Closable alone: the panel can be put away, but neither dragged to another side nor floated.
    m_opManager->setFeatures(QDockWidget::DockWidgetClosable);
    m_opManager->setAllowedAreas(Qt::LeftDockWidgetArea);
    m_opManager->setMinimumWidth(ManagerWidth);

    // Title bar: "Manager" in bold with a small close button at its right end.
    auto *title = new QWidget(m_opManager);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(4, 2, 2, 2);
    auto *caption = new QLabel(tr("Manager"), title);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    auto *close = new QToolButton(title);
    close->setObjectName(QStringLiteral("opManagerClose"));
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setIconSize(QSize(10, 10));
    // The close button only hides the dock. The panels inside live on and keep their state until
    // it is shown again. A custom title bar replaces the built-in one with its buttons, so this
    // one has to be supplied here.
    connect(close, &QToolButton::clicked, m_opManager, &QDockWidget::hide);
    titleLayout->addWidget(caption, 1);
    titleLayout->addWidget(close);
    m_opManager->setTitleBarWidget(title);

    m_pageControl3 = new QTabWidget(m_opManager);
    m_pageControl3->setObjectName(QStringLiteral("PageControl3"));
    auto *tsLocal = new QWidget(m_pageControl3);
    // setUpLocalFiles() finds this empty page by its object name and puts the file panel in it.
    // With another name the search would return null.
    tsLocal->setObjectName(QStringLiteral("tsLocal"));
    // Left empty here; setUpAids() gives it a layout and the snippet panel.
    m_tsSnipett = new QWidget(m_pageControl3);
    m_tsSnipett->setObjectName(QStringLiteral("tsSnipett"));
    auto *tvTags = new QTreeWidget(m_pageControl3);
    tvTags->setObjectName(QStringLiteral("tvTags"));
    tvTags->setFrameShape(QFrame::NoFrame);
    tvTags->setHeaderHidden(true);
    auto *basic = new QTreeWidgetItem(tvTags, {tr("Basic")});
    new QTreeWidgetItem(basic, {QStringLiteral("<BODY>")});
    new QTreeWidgetItem(basic, {QString()});
    m_pageControl3->addTab(tsLocal, tr("&Local"));
    m_pageControl3->addTab(m_tsSnipett, tr("&Snippet"));
    m_pageControl3->addTab(tvTags, tr("&Tags"));
    m_opManager->setWidget(m_pageControl3);
    addDockWidget(Qt::LeftDockWidgetArea, m_opManager);
    // The minimum width only sets a lower bound, so the starting width is asked for as well. This
    // works only once the dock has been added to the window.
    resizeDocks({m_opManager}, {ManagerWidth}, Qt::Horizontal);
}

void TfrmMain::createPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setDocumentMode(true);
    // The source page holds the editor and, when it is on, the live preview
    // to its right.
    m_splSource = new QSplitter(Qt::Horizontal, m_pages);
    m_splSource->setObjectName(QStringLiteral("splSource"));
    // Dragging the splitter can make the editor or the preview narrow but cannot squeeze either
    // down to nothing.
    m_splSource->setChildrenCollapsible(false);
    // The bar about changes on disk stands above the editor, not beside it.
    auto *source = new QWidget(m_splSource);
    source->setObjectName(QStringLiteral("sourceColumn"));
    auto *column = new QVBoxLayout(source);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_diskBar = new DiskChangeBar(source);
    // Both answers end the notice: reloadFromDisk() looks at the disk again after reading the
    // file, and keepDiskVersion() accepts the file's present state, marks the text as unsaved and
    // hides the bar.
    connect(m_diskBar, &DiskChangeBar::reloadClicked, this, &TfrmMain::reloadFromDisk);
    connect(m_diskBar, &DiskChangeBar::keepClicked, this, &TfrmMain::keepDiskVersion);
    // Told without a message box, which would take the keys typed next.
    m_recoveryBar = new NoticeBar(QStringLiteral("recoveryBar"), source);
    // Paired with keptAgain below: a failed recovery copy shows the message, and it goes away by
    // itself once copies are being kept again.
    connect(m_recovery.get(), &RecoveryStore::failed, m_recoveryBar, &NoticeBar::tell);
    m_openFailureBar = new NoticeBar(QStringLiteral("openFailureBar"), source);
    m_refusalBar = new NoticeBar(QStringLiteral("refusalBar"), source);
    // No member is needed: the source column owns the bar, and the dictionary's notice signal is
    // its only user. Qt drops that connection when the bar is destroyed.
    auto *spellBar = new NoticeBar(QStringLiteral("spellBar"), source);
    connect(&Dictionary::instance(), &Dictionary::notice, spellBar, &NoticeBar::tell);
    connect(m_recovery.get(), &RecoveryStore::keptAgain, m_recoveryBar, &QWidget::hide);
    column->addWidget(m_tabs->tabBar());
    column->addWidget(m_diskBar);
    column->addWidget(m_recoveryBar);
    column->addWidget(m_openFailureBar);
    column->addWidget(m_refusalBar);
    column->addWidget(spellBar);
    // The only item with a stretch factor, so the editors take all the height that the tab bar and
    // the visible notices leave.
    column->addWidget(m_tabs->editorStack(), 1);
    m_splSource->addWidget(source);
    m_livePreview = new LivePreview(m_document, m_splSource);
    // Lets the preview ask for a file by path and get the document open here, unsaved edits
    // included. Null means that no tab has that file.
    m_livePreview->setDocumentLookup([this](const QString &path) -> Document * {
        const OpenDocument *open = m_tabs->find(path);
        return open ? open->document() : nullptr;
    });
    m_splSource->addWidget(m_livePreview);
    // The order of the tabs matters: mnuCheckPageClick() switches to index 0 to show the caret, so
    // "Source" has to stay first.
    m_pages->addTab(m_splSource, tr("Source"));
    m_preview = new PreviewPane(this);
    m_pages->addTab(m_preview, tr("Preview (IE)"));
    // One PreviewPane supplies two pages: itself and the viewer it made. The tab widget becomes
    // the parent of both.
    m_pages->addTab(m_preview->internalViewer(), tr("Preview (Internal)"));
    m_pages->setCurrentIndex(0);
    // Connected last on purpose: adding the first tab already emits currentChanged, which would
    // call PageControl1Change() in a half-built window.
    connect(m_pages, &QTabWidget::currentChanged, this, &TfrmMain::PageControl1Change);
    setCentralWidget(m_pages);
}

void TfrmMain::createStatusBar()
{
    struct Panel
    {
        int width;
        Qt::Alignment alignment;
        const char *text;
    };
    static constexpr Panel Panels[] = {
        {50, Qt::AlignLeft, ""},
        {50, Qt::AlignLeft, ""},
        {250, Qt::AlignLeft, ""},
        {100, Qt::AlignHCenter, "00:00.00"},
        {100, Qt::AlignHCenter, "00:00.00"},
        {50, Qt::AlignLeft, ""},
    };
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("sbar"));
    auto *row = new QWidget(bar);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const Panel &p : Panels) {
        auto *label = new QLabel(QLatin1String(p.text), row);
        // The size is read before the label is appended, so numbering starts at 1: the first label
        // is "sbarPanel1", the sixth "sbarPanel6". statusText() counts the same way.
        label->setObjectName(QStringLiteral("sbarPanel%1").arg(m_panels.size() + 1));
        label->setFixedWidth(p.width);
        label->setAlignment(p.alignment | Qt::AlignVCenter);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        // Hints are often tags ("<b>"): shown as text, never as markup.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        m_panels.append(label);
    }
    // Takes up the spare width, so the fixed-width panels stay together at the left when the
    // window grows.
    layout->addStretch(1);
    bar->addWidget(row, 1);
}

QString TfrmMain::statusText(int panel) const
{
    // Panels count from 1. With six of them, 0 or 7 makes value() return null and the result is an
    // empty string; the unchecked index is reached only for a panel that exists.
    return m_panels.value(panel - 1) ? m_panels[panel - 1]->text() : QString();
}

QAction *TfrmMain::action(const QString &objectName) const
{
    return m_commands->action(objectName);
}

} // namespace corvane
