// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: editor, menus, tool bands, Manager panel,
// pages and status bar, built once at construction.
#include "editor/shell/uMain.h"

#include "editor/shell/DocumentCommands.h"
#include "editor/shell/LivePreview.h"
#include "editor/shell/PreviewPane.h"
#include "editor/shell/uMainParts.h"

#include <Qsci/qsciscintilla.h>

#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace corvane {

using namespace mainwindow;

namespace {
// The desktop's picture of that name, or ours drawn after it.
QIcon themeIcon(const char *name)
{
    const QString id = QLatin1String(name);
    return QIcon::fromTheme(id, QIcon(QStringLiteral(":/icons/") + id + QStringLiteral(".png")));
}

// "Save File (Ctrl+S)": the menu entry's text without its access key and dots.
QString toolTipFor(const QAction *action)
{
    const QString text = action->iconText();
    const QKeySequence key = action->shortcut();
    return key.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}
} // namespace

// ---- Construction -------------------------------------------------------

void TfrmMain::createEditor()
{
    m_editor = new QsciScintilla(this);
    m_editor->setObjectName(QStringLiteral("editor"));
    m_editor->setUtf8(true);
    // The document sets the highlighter and the line breaks from here on.
    m_document = new Document(m_editor, this);
    connect(m_document, &Document::named, this, &TfrmMain::documentNamed);
    m_fileCommands = new DocumentCommands(*m_document, this, this);
    connect(m_fileCommands, &DocumentCommands::opened, this, &TfrmMain::documentOpened);
    configureEditor();
}

QAction *TfrmMain::addMenuAction(QMenu *menu, const char *name, const QString &caption,
                                 const QKeySequence &shortcut, void (TfrmMain::*handler)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    if (handler)
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    menu->addAction(action);
    m_actions.insert(action->objectName(), action);
    return action;
}

void TfrmMain::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    m_fileMenu = bar->addMenu(tr("&File"));
    m_fileMenu->setObjectName(QStringLiteral("File1"));
    addMenuAction(m_fileMenu, "EditorFile1", tr("New &File"), QKeySequence(Qt::CTRL | Qt::Key_N),
                  &TfrmMain::btnNewClick);
    addMenuAction(m_fileMenu, "Open1", tr("&Open File"), QKeySequence(Qt::CTRL | Qt::Key_O),
                  &TfrmMain::Open1Click);
    QAction *save = addMenuAction(m_fileMenu, "Save1", tr("&Save File"), QKeySequence(Qt::CTRL | Qt::Key_S),
                                  &TfrmMain::Save1Click);
    QAction *saveAs = addMenuAction(m_fileMenu, "SaveAs1", tr("Save &As"),
                                    QKeySequence(Qt::CTRL | Qt::Key_F12), &TfrmMain::SaveAs1Click);
    m_fileMenu->addSeparator();
    QAction *browser =
        addMenuAction(m_fileMenu, "mnuBrowser", tr("File &Browser"),
                      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F12), &TfrmMain::mnuBrowserClick);
    // X11 keeps Ctrl+Alt+F12 for switching to a text console: a second key
    // that reaches the program, shown in the menu, the first still working.
    browser->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), browser->shortcut()});
    m_fileMenu->addSeparator()->setObjectName(QStringLiteral("N2"));
    QAction *print = addMenuAction(m_fileMenu, "Print1", tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P),
                                   &TfrmMain::Print1Click);
    QAction *printSetup = addMenuAction(m_fileMenu, "PrintSetup1", tr("P&rint Setup..."),
                                        QKeySequence(Qt::CTRL | Qt::Key_Y), &TfrmMain::PrintSetup1Click);
    m_fileMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    addMenuAction(m_fileMenu, "Exit1", tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_F4),
                  &TfrmMain::Exit1Click);

    m_editMenu = bar->addMenu(tr("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("Edit1"));
    QAction *undo = addMenuAction(m_editMenu, "Undo1", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                                  &TfrmMain::Undo1Click);
    QAction *redo =
        addMenuAction(m_editMenu, "Repeatcommand1", tr("&Repeat"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TfrmMain::Repeatcommand1Click);
    m_editMenu->addSeparator()->setObjectName(QStringLiteral("N5"));
    QAction *cut = addMenuAction(m_editMenu, "Cut1", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X),
                                 &TfrmMain::Cut1Click);
    QAction *copy = addMenuAction(m_editMenu, "Copy1", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                                  &TfrmMain::Copy1Click);
    QAction *paste = addMenuAction(m_editMenu, "Paste1", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
                                   &TfrmMain::Paste1Click);

    QMenu *search = bar->addMenu(tr("&Search"));
    search->setObjectName(QStringLiteral("Search1"));
    QAction *find =
        addMenuAction(search, "Find1", tr("&Find..."), QKeySequence(Qt::Key_F5), &TfrmMain::Find1Click);
    search->addSeparator()->setObjectName(QStringLiteral("N4"));
    QAction *findLast = addMenuAction(search, "Find3", tr("Find &Last"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
                                      &TfrmMain::Find3Click);
    QAction *findNext =
        addMenuAction(search, "Find2", tr("Find &Next"), QKeySequence(Qt::Key_F3), &TfrmMain::Find2Click);
    addMenuAction(search, "mnuFindInFiles", tr("Find In Fil&es"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12), &TfrmMain::mnuFindInFilesClick);
    search->addSeparator();
    QAction *replace = addMenuAction(search, "Replace1", tr("R&eplace..."), QKeySequence(Qt::Key_F8),
                                     &TfrmMain::Replace1Click);
    // F3 and Ctrl+Alt+F12 belong to the earlier items of their pairs; these
    // two get keys of their own.
    addMenuAction(search, "mnuReplaceInFiles", tr("Replace In File&s"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), &TfrmMain::mnuReplaceInFilesClick);
    search->addSeparator();
    QAction *gotoLine = addMenuAction(search, "GoTo1", tr("&Go To..."), QKeySequence(Qt::CTRL | Qt::Key_G),
                                      &TfrmMain::GoTo1Click);

    QMenu *view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("View1"));
    addMenuAction(view, "mnuChars", tr("&Special Characters"), {}, &TfrmMain::mnuCharsClick);
    addMenuAction(view, "mnuViewManager", tr("Manager"), {}, &TfrmMain::mnuViewManagerClick);
    view->addSeparator();
    QAction *live = addMenuAction(view, "mnuLivePreview", tr("Live Preview"), QKeySequence(Qt::Key_F11));
    live->setCheckable(true);
    connect(live, &QAction::toggled, this,
            [this](bool checked) { guarded([this, checked] { mnuLivePreviewClick(checked); }); });

    QMenu *tools = bar->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("Tools1"));
    addMenuAction(tools, "mnuMeta", tr("&Meta Tag Generator"), {}, &TfrmMain::mnuMetaClick);
    addMenuAction(tools, "mnuRTFToHTM", tr("RTF To HTML"), {}, &TfrmMain::mnuRTFToHTMClick);
    addMenuAction(tools, "mnuPlaintag", tr("Plaintag"), {}, &TfrmMain::mnuPlaintagClick);
    addMenuAction(tools, "mnuCompare", tr("&Compare Files"), {}, &TfrmMain::mnuCompareClick);
    addMenuAction(tools, "mnuCheckPage", tr("Check &Page"), QKeySequence(Qt::SHIFT | Qt::Key_F9),
                  &TfrmMain::mnuCheckPageClick);

    QMenu *help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    addMenuAction(help, "Contents1", tr("&Contents"), QKeySequence(Qt::Key_F1));
    addMenuAction(help, "Index1", tr("&Index"), QKeySequence(Qt::CTRL | Qt::Key_F1));
    help->addSeparator()->setObjectName(QStringLiteral("N3"));
    addMenuAction(help, "About1", tr("&About..."), QKeySequence(Qt::ALT | Qt::Key_F1),
                  &TfrmMain::About1Click);

    m_documentActions = {undo,     redo,    cut,      copy, paste,  find,  findNext,
                         findLast, replace, gotoLine, save, saveAs, print, printSetup};
}

QToolButton *TfrmMain::addBandButton(QToolBar *band, const char *name, const QIcon &icon,
                                     void (TfrmMain::*handler)())
{
    auto *button = new QToolButton(band);
    button->setObjectName(QLatin1String(name));
    button->setIcon(icon);
    button->setAutoRaise(true);
    if (handler)
        connect(button, &QToolButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    band->addWidget(button);
    return button;
}

void TfrmMain::createToolBands()
{
    auto like = [this](QToolButton *button, const char *menuEntry) {
        button->setToolTip(toolTipFor(action(QLatin1String(menuEntry))));
        return button;
    };
    m_tbFile = addToolBar(tr("File Controls"));
    m_tbFile->setObjectName(QStringLiteral("tbFile"));
    like(addBandButton(m_tbFile, "btnNew", themeIcon("document-new"), &TfrmMain::btnNewClick), "EditorFile1");
    m_tbFile->addSeparator();
    like(addBandButton(m_tbFile, "btnOpen", themeIcon("document-open"), &TfrmMain::Open1Click), "Open1");
    QToolButton *btnSave =
        like(addBandButton(m_tbFile, "btnSave", themeIcon("document-save"), &TfrmMain::Save1Click), "Save1");
    m_tbFile->addSeparator();
    QToolButton *btnCut =
        like(addBandButton(m_tbFile, "btnCut", themeIcon("edit-cut"), &TfrmMain::Cut1Click), "Cut1");
    QToolButton *btnCopy =
        like(addBandButton(m_tbFile, "btnCopy", themeIcon("edit-copy"), &TfrmMain::Copy1Click), "Copy1");
    QToolButton *btnPaste =
        like(addBandButton(m_tbFile, "btnPaste", themeIcon("edit-paste"), &TfrmMain::Paste1Click), "Paste1");

    m_tbTools = addToolBar(tr("Tools"));
    m_tbTools->setObjectName(QStringLiteral("tbTools"));
    m_btnFull = addBandButton(m_tbTools, "btnFull", themeIcon("view-fullscreen"), &TfrmMain::btnFullClick);
    m_btnFull->setToolTip(tr("Full Screen"));
    m_btnFull->setProperty("Tag", m_fullMark);
    QToolButton *btnAppOptions = addBandButton(m_tbTools, "btnAppOptions", themeIcon("preferences-system"),
                                               &TfrmMain::btnAppOptionsClick);
    btnAppOptions->setToolTip(tr("Application Options"));
    m_tbTools->addSeparator();
    addBandButton(m_tbTools, "ToolButton8", themeIcon("help-about")); // no action, so no hint
    m_tbTools->addSeparator();
    QToolButton *btnPrint = like(
        addBandButton(m_tbTools, "btnPrint", themeIcon("document-print"), &TfrmMain::Print1Click), "Print1");
    QToolButton *btnPrintSetup =
        like(addBandButton(m_tbTools, "btnPrintSetup", themeIcon("document-page-setup"),
                           &TfrmMain::PrintSetup1Click),
             "PrintSetup1");
    m_documentWidgets = {btnCut, btnCopy, btnPaste, btnSave, btnPrint, btnPrintSetup};

    // The shortcut bar: a page control in a band of its own; its pages come from Toolbar.ini.
    m_shortcutBand = addToolBar(tr("Shortcuts"));
    m_shortcutBand->setObjectName(QStringLiteral("pgToolBarBand"));
    m_pgToolBar = new QTabWidget(m_shortcutBand);
    m_pgToolBar->setObjectName(QStringLiteral("pgToolBar"));
    m_pgToolBar->setToolTip(tr("Shortcuts"));
    m_pgToolBar->setDocumentMode(true);
    m_pgToolBar->tabBar()->setExpanding(false);
    m_shortcutBand->addWidget(m_pgToolBar);
}

void TfrmMain::createManager()
{
    m_opManager = new QDockWidget(tr("Manager"), this);
    m_opManager->setObjectName(QStringLiteral("opManager"));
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
    connect(close, &QToolButton::clicked, m_opManager, &QDockWidget::hide);
    titleLayout->addWidget(caption, 1);
    titleLayout->addWidget(close);
    m_opManager->setTitleBarWidget(title);

    m_pageControl3 = new QTabWidget(m_opManager);
    m_pageControl3->setObjectName(QStringLiteral("PageControl3"));
    auto *tsLocal = new QWidget(m_pageControl3);
    tsLocal->setObjectName(QStringLiteral("tsLocal"));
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
    m_splSource->setChildrenCollapsible(false);
    m_splSource->addWidget(m_editor);
    m_livePreview = new LivePreview(m_document, m_splSource);
    m_splSource->addWidget(m_livePreview);
    m_pages->addTab(m_splSource, tr("Source"));
    m_preview = new PreviewPane(this);
    m_pages->addTab(m_preview, tr("Preview (IE)"));
    m_pages->addTab(m_preview->internalViewer(), tr("Preview (Internal)"));
    m_pages->setCurrentIndex(0);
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
    layout->addStretch(1);
    bar->addWidget(row, 1);
}

QString TfrmMain::statusText(int panel) const
{
    return m_panels.value(panel - 1) ? m_panels[panel - 1]->text() : QString();
}

QAction *TfrmMain::action(const QString &objectName) const
{
    return m_actions.value(objectName);
}

} // namespace corvane
