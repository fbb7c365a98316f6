// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/browser/uBrowser.h"

#include "common/RegularFile.h"
#include "common/TreeScan.h"
#include "common/uFileUtils.h"
#include "editor/base/EditorText.h"
#include "editor/base/MainHost.h"
#include "editor/base/Settings.h"
#include "editor/browser/BrowserRules.h"
#include "editor/browser/ScrollingLabel.h"
#include "editor/document/EditorSetup.h"
#include "editor/files/FileFacts.h"
#include "editor/files/FolderList.h"
#include "editor/files/SortListView.h"
#include "editor/pages/PrintSource.h"
#include "editor/pages/PrinterSeams.h"
#include "editor/pages/WebPartsLoader.h"
#include "editor/webparts/WebParts.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/UiSeams.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QScopeGuard>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {
// Shows a folder tree, a filtered file list, a read-only source view and a page view in one
// dialog, and lets the user open, copy, save or print what is picked. The constructor builds the
// controls, connects them and only then sets the first folder, whose change signal fills the list.
// Picking a file runs lvLocalClick, which loads the source view, then the page, then the banner.
// The selected path drives Open and Save As, while Copy and Print go by which view has the focus.
// The filter text, the lexers and the printer are kept as members and shared between these steps.
QString bannerText()
{
    return TfrmBrowser::tr("Corvane File Browser");
}

// The answer of Copy and Print when the focus is in neither view.
QString selectViewText()
{
    return TfrmBrowser::tr("Please select either Browser or Editor for this function");
}
} // namespace

TfrmBrowser::TfrmBrowser(MainHost &host, std::shared_ptr<QPrinter> printer, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_printer(std::move(printer))
    , m_tbBrowser(new QToolBar(this))
    , m_cboFilter(new QComboBox(this))
    , m_lbDir(new FolderList(this))
    , m_lvLocal(new TSortListView(this))
    , m_lblMain(new TScrollingLabel(this))
    , m_editor(new QsciScintilla(this))
    , m_gutter(nullptr)
    , m_sysScan(new TTreeScanner(this))
    , m_fill(m_lvLocal, m_sysScan)
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(tr("File Browser"));

    createToolbar();
    createLists();
    createViews();
    createLayout();
    createAccessKeys();
    connect(m_lbDir, &FolderList::directoryChanged, this, &TfrmBrowser::lbDirChange);
    connect(m_cboFilter, &QComboBox::activated, this, &TfrmBrowser::cboFilterChange);
    connect(m_lvLocal, &QTreeWidget::itemClicked, this, &TfrmBrowser::lvLocalClick);
    // Moving through the list with the keys shows each file, as a click does.
    connect(m_lvLocal, &QTreeWidget::currentItemChanged, this, [this] {
        // Without the focus test, a current item that changes while the list is being filled would
        // load a file nobody picked.
        if (m_lvLocal->hasFocus())
            lvLocalClick();
    });

    // Must come after the connections above: the first list is filled by the directoryChanged
    // signal that this call sets off.
    FormCreate();
    // Needs the layout in place, since it looks for splitters among the window's children.
    restoreSplitters();
    m_editor->setFocus();
}

void TfrmBrowser::createToolbar()
{
    m_tbBrowser->setObjectName(QStringLiteral("tbBrowser"));
    m_tbBrowser->setIconSize(QSize(16, 16));
    m_tbBrowser->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The ampersands mark access keys; addButton takes them out again for the accessible name.
    addButton("btnOpen", tr("&Open"), QStringLiteral("document-open"), QStringLiteral("document-open"),
              &TfrmBrowser::btnOpenClick);
    m_tbBrowser->addSeparator();
    addButton("btnSaveAs", tr("Save &As"), QStringLiteral("document-save-as"),
              QStringLiteral("document-save"), &TfrmBrowser::btnSaveAsClick);
    m_tbBrowser->addSeparator();
    addButton("btnCopy", tr("&Copy"), QStringLiteral("edit-copy"), QStringLiteral("edit-copy"),
              &TfrmBrowser::btnCopyClick);
    m_tbBrowser->addSeparator();
    addButton("btnPrint", tr("&Print"), QStringLiteral("document-print"), QStringLiteral("document-print"),
              &TfrmBrowser::btnPrintClick);
    m_tbBrowser->addSeparator();
    m_cboFilter->setObjectName(QStringLiteral("cboFilter"));
    m_cboFilter->setAccessibleName(tr("Filter"));
    m_cboFilter->setEditable(false);
    m_cboFilter->setFixedWidth(197);
    m_cboFilter->addItems(browserFilterItems());
    m_tbBrowser->addWidget(m_cboFilter);
}

void TfrmBrowser::createLists()
{
    m_lbDir->setObjectName(QStringLiteral("lbDir"));
    m_lbDir->setAccessibleName(tr("Folders"));
    m_lvLocal->setObjectName(QStringLiteral("lvLocal"));
    m_lvLocal->setAccessibleName(tr("Files"));
    m_lblMain->setObjectName(QStringLiteral("lblMain"));
    m_sysScan->setObjectName(QStringLiteral("sysScan"));
    // The scanner's mask does not narrow by type; the extension filter is applied file by file in
    // the callback of lbDirChange.
    m_sysScan->FileMask = QStringLiteral("*.*");
}

// The source view and the page view.
void TfrmBrowser::createViews()
{
    // focusedControl looks for this name in lower case, so renaming the editor would cut it off
    // from Copy and Print.
    m_editor->setObjectName(QStringLiteral("editor"));
    // The source view takes Escape for itself; the window should close.
    m_editor->installEventFilter(this);
    m_editor->setAccessibleName(tr("Source"));
    m_editor->setUtf8(true);
    applyEditorLook(m_editor);
    m_gutter = new LineNumberGutter(m_editor);
    // Also makes the editor refuse changes made from code, so LoadFile has to lift it for the time
    // of a load.
    m_editor->setReadOnly(true);

    // The web view is made here, not at first use: the window exists to show pages.
    m_ieWB = createLocalPage(this);
    // When no page can be made, a plain empty widget takes its place. Layout, access key and focus
    // handling then work unchanged, and only uses of m_ieWB itself need a null test.
    m_ieWBWidget = m_ieWB ? m_ieWB->widget() : new QWidget(this);
    m_ieWBWidget->setObjectName(QStringLiteral("IEWB"));
    m_ieWBWidget->setAccessibleName(tr("Page"));
    // A plain QWidget takes no focus by default; Copy and Print can only find this view if it can
    // hold the focus.
    m_ieWBWidget->setFocusPolicy(Qt::StrongFocus);
}

void TfrmBrowser::createLayout()
{
    auto *left = new QSplitter(Qt::Vertical, this);
    // Each splitter's object name is also part of its settings key, so a new name loses the
    // position saved under the old one.
    left->setObjectName(QStringLiteral("splLeft"));
    left->addWidget(m_lbDir);
    left->addWidget(m_lvLocal);
    left->setChildrenCollapsible(false);
    // Sits above the source and starts hidden; LoadFile shows it when a file was cut at the view's
    // limit.
    m_lblPartShown = new QLabel(this);
    m_lblPartShown->setObjectName(QStringLiteral("lblPartShown"));
    m_lblPartShown->setWordWrap(true);
    m_lblPartShown->hide();
    auto *source = new QWidget(this);
    auto *sourceLayout = new QVBoxLayout(source);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    sourceLayout->setSpacing(0);
    sourceLayout->addWidget(m_lblPartShown);
    sourceLayout->addWidget(m_editor, 1);
    auto *views = new QSplitter(Qt::Vertical, this);
    views->setObjectName(QStringLiteral("splViews"));
    views->addWidget(source);
    views->addWidget(m_ieWBWidget);
    views->setChildrenCollapsible(false);
    // Source and page share the height from the start: the page view would
    // otherwise begin with none.
    views->setStretchFactor(0, 1);
    views->setStretchFactor(1, 1);
    // Two halves of the window's height of 482; the toolbar and the banner take their share, and
    // the splitter scales both down in proportion.
    views->setSizes({241, 241});
    auto *rightPane = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(rightPane);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    rightLayout->addWidget(m_lblMain);
    rightLayout->addWidget(views, 1);
    auto *panes = new QSplitter(Qt::Horizontal, this);
    panes->setObjectName(QStringLiteral("splPanes"));
    panes->addWidget(left);
    panes->addWidget(rightPane);
    panes->setChildrenCollapsible(false);
    // The left pane gets 185 of the width of 663, which leaves 478 for the views. A saved state
    // replaces these sizes later.
    panes->setSizes({185, 663 - 185});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tbBrowser);
    layout->addWidget(panes, 1);
    setFixedSize(663, 482 + 0); // a fixed dialog border: the splitters move the inner borders
}

void TfrmBrowser::createAccessKeys()
{
    // Access keys for the controls that have no caption of their own.
    const auto focusKey = [this](Qt::Key key, QWidget *target) {
        // The shortcut belongs to the window and not to the target, so it works wherever the focus
        // is inside the dialog.
        auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | key), this);
        connect(shortcut, &QShortcut::activated, target,
                [target] { target->setFocus(Qt::ShortcutFocusReason); });
    };
    focusKey(Qt::Key_F, m_cboFilter);
    focusKey(Qt::Key_D, m_lbDir);
    focusKey(Qt::Key_L, m_lvLocal);
    focusKey(Qt::Key_S, m_editor);
    focusKey(Qt::Key_W, m_ieWBWidget);
}

TfrmBrowser::~TfrmBrowser()
{
    // Has to run while the splitters still exist, and the base class deletes the children only
    // after this body.
    saveSplitters();
    // The page must go before its profile, an older child.
    delete m_ieWBWidget;
}

// Where the user put the inner borders comes back with the next opening.
void TfrmBrowser::restoreSplitters()
{
    const std::unique_ptr<QSettings> store = settings::open();
    store->beginGroup(QLatin1String(settings::FileBrowser));
    // The search goes through all levels, so nested splitters are found too. The keys read like
    // "splLeft.State". With nothing saved yet the value is an empty array, which restoreState
    // rejects, and the sizes from createLayout stay.
    for (QSplitter *splitter : findChildren<QSplitter *>())
        splitter->restoreState(store->value(splitter->objectName() + QStringLiteral(".State")).toByteArray());
}

void TfrmBrowser::saveSplitters() const
{
    const std::unique_ptr<QSettings> store = settings::open();
    store->beginGroup(QLatin1String(settings::FileBrowser));
    for (const QSplitter *splitter : findChildren<QSplitter *>())
        store->setValue(splitter->objectName() + QStringLiteral(".State"), splitter->saveState());
}

// Builds one toolbar button and connects its click to a method of this window. The object name is
// fixed, the text is already translated, and the toolbar owns the button.
QToolButton *TfrmBrowser::addButton(const char *name, const QString &text, const QString &icon,
                                    const QString &fallback, void (TfrmBrowser::*handler)())
{
    auto *button = new QToolButton(m_tbBrowser);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    // Three tries in order: the theme's icon, the theme's fallback icon, then the built-in
    // picture. Save As looks for "document-save-as", then "document-save", then
    // ":/icons/document-save.png".
    button->setIcon(QIcon::fromTheme(
        icon,
        QIcon::fromTheme(fallback, QIcon(QLatin1String(":/icons/") + fallback + QLatin1String(".png")))));
    button->setAutoRaise(true);
    // A toolbar button leaves the focus where it was: Copy and Print act on it.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, handler);
    m_tbBrowser->addWidget(button);
    return button;
}

// The order matters: the filter text must be set before the folder, because lbDirChange copies it
// when it starts the fill.
void TfrmBrowser::FormCreate()
{
    m_lblMain->setText(bannerText());
    m_cboFilter->setCurrentIndex(0);
    // Set by hand, as the combo box emits activated only for a choice by the user and not for
    // setCurrentIndex.
    m_filterText = m_cboFilter->currentText();
    m_lbDir->setDirectory(QDir::currentPath()); // runs lbDirChange
}

void TfrmBrowser::lbDirChange()
{
    const QString folder = m_lbDir->directory();
    // The folder as a person names it: no separator at the end but the root's.
    const QString named = folder.size() > 1 && folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
    setWindowTitle(tr("File Browser [%1]").arg(printableFileName(named)));
    // The callback keeps its own copy, so one fill uses one filter from start to end even if the
    // user picks another meanwhile.
    const QString filterText = m_filterText;
    // The callback decides on one file: false leaves it out, true lists it with the texts filled
    // in. The name is tested first, so file facts are read only for files that will be listed.
    m_fill.fill(folder, [filterText](const QString &path, QStringList &texts, QIcon &) {
        const QString name = fileNamePart(path);
        if (!passesBrowserFilter(name, filterText))
            return false;
        const FileFacts facts = fileFacts(path);
        // The order of the columns: name, size, type, date of last access.
        texts = {printableFileName(name), facts.sizeText, FileTypeName(fileExtension(name)),
                 shortDateText(facts.accessed)};
        return true;
    });
}

// Only remembers the text; lbDirChange reads it.
void TfrmBrowser::cboFilterChange(int index)
{
    // Applies from the next change of folder; the list stays as it is.
    if (index >= 0)
        m_filterText = m_cboFilter->itemText(index);
}

// Runs for a click and for a move with the keys. The order of the steps carries the failure rule:
// LoadFile throws before the page or the banner is touched.
void TfrmBrowser::lvLocalClick()
{
    const QString path = m_lvLocal->selectedPath();
    if (path.isEmpty())
        return;
    try {
        LoadFile(path);
        if (m_ieWB)
            m_ieWB->showFile(path);
        // PrintEdit takes the title of the printout from this text, so it should stay the path of
        // the file shown.
        m_lblMain->setText(printableFileName(path));
    } catch (const std::exception &) {
        // A file that cannot be read shows an empty source view; the page and
        // the banner keep what they showed.
    }
}

void TfrmBrowser::showEvent(QShowEvent *event)
{
    // Centred on the main window, which a window manager may not do for us.
    if (!m_placed && parentWidget()) {
        // Only the first showing places the window; when it is hidden and shown again it stays
        // where the user moved it.
        m_placed = true;
        QRect frame = frameGeometry();
        // The parent may be a control inside the main window, so the centre is taken from its
        // top-level window.
        frame.moveCenter(parentWidget()->window()->frameGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

bool TfrmBrowser::eventFilter(QObject *watched, QEvent *event)
{
    // Escape arrives in two steps. Accepting ShortcutOverride claims the key, so Qt sends it on as
    // a normal KeyPress instead of trying shortcuts, and that second event closes the dialog.
    // Returning true for both keeps them from the editor.
    if (watched == m_editor &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Escape with a modifier is left to the editor.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (event->type() == QEvent::KeyPress)
                reject();
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Shows the start of a file in the source view, up to SourceViewLimit bytes. Throws when the file
// cannot be read; the view is then empty, read-only again and without the note about a partial
// view.
void TfrmBrowser::LoadFile(const QString &path)
{
    // Chosen before the text arrives, so the new text is not first styled by the previous file's
    // lexer.
    if (const std::optional<Highlighter> kind = browserHighlighterFor(path))
        setHighlighter(*kind);
    // The view is read-only for the user; loading goes round that.
    m_editor->setReadOnly(false);
    // A guard and not a plain call at the end, because readFileStart may throw and the view must
    // be read-only then as well.
    const auto readOnlyAgain = qScopeGuard([this] { m_editor->setReadOnly(true); });
    // Emptied before reading, so a failed read does not leave the previous file's text on show.
    editortext::load(m_editor, {});
    m_lblPartShown->hide();
    qint64 wholeSize = 0;
    const QByteArray shown = readFileStart(path, SourceViewLimit, &wholeSize);
    editortext::load(m_editor, shown);
    editortext::setUnmodified(m_editor);
    // Compares what was read with the full size, so a file that fits exactly into the limit gets
    // no note.
    if (shown.size() < wholeSize) {
        const QLocale locale;
        m_lblPartShown->setText(tr("Only the first %1 of this file's %2 bytes are shown here.")
                                    .arg(locale.toString(qint64(shown.size())), locale.toString(wholeSize)));
        m_lblPartShown->show();
    }
}

void TfrmBrowser::setHighlighter(Highlighter kind)
{
    // A reference into the table: an unknown kind gets a null entry, and the assignment below
    // stores the new lexer there. Each kind is thus created once and reused, and the window owns
    // it as parent.
    QsciLexer *&lexer = m_lexers[kind];
    if (!lexer) {
        lexer = createLexer(kind, this);
        // The default font covers styles that set none of their own; setFont without a style
        // number then sets it for all styles.
        lexer->setDefaultFont(editorFont());
        lexer->setFont(editorFont());
    }
    m_highlighter = kind;
    // Setting the same lexer again would restyle the text for nothing.
    if (m_editor->lexer() != lexer)
        m_editor->setLexer(lexer);
}

void TfrmBrowser::btnOpenClick()
{
    const QString path = m_lvLocal->selectedPath();
    if (path.isEmpty())
        return;
    // This is the main window's LoadFile, not the method of the same name here. The browser stays
    // open afterwards.
    runGuarded(this, [this, &path] { m_host.LoadFile(path); });
}

// Copies the selected file on disk, not the text in the view, so a file shown only in part is
// still copied whole.
void TfrmBrowser::btnSaveAsClick()
{
    const QString path = m_lvLocal->selectedPath();
    if (path.isEmpty())
        return;
    const QString name = fileNamePart(path);
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::SaveFile;
    request.title = tr("Save %1To").arg(printableFileName(name));
    request.filter = tr("%1 Files").arg(fileExtension(name));
    request.directory = m_lbDir->directory();
    // Replacing needs no question: the copy replaces without asking.
    request.options = QFileDialog::DontConfirmOverwrite;
    const QStringList chosen = ui::showFileDialog(this, request);
    // An empty list means the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    try {
        copyFileReplacing(path, chosen.first());
    } catch (const std::exception &) {
        // The cause of the failure is dropped; the message names only the source file.
        m_host.ShowTrimmedMessage(tr("Unable to copy file %1").arg(printableFileName(name)));
    }
}

// Gives "editor" or "iewb" for the view that holds the focus, or an empty string when neither
// does.
QString TfrmBrowser::focusedControl() const
{
    // Walks up from the focused widget, because a web view may give the focus to an inner child of
    // its own. The walk ends at this dialog or when there are no more parents.
    for (QWidget *w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
        const QString name = w->objectName().toLower();
        if (name == QLatin1String("editor") || name == QLatin1String("iewb"))
            return name;
    }
    return {};
}

void TfrmBrowser::btnCopyClick()
{
    const QString focused = focusedControl();
    if (focused == QLatin1String("editor"))
        m_editor->copy();
    else if (focused == QLatin1String("iewb")) {
        if (m_ieWB)
            m_ieWB->copy(); // nothing when no page is shown
    } else
        ui::showPlainMessage(this, selectViewText());
}

void TfrmBrowser::btnPrintClick()
{
    const QString focused = focusedControl();
    // The source view prints without a dialog, unlike the page view below.
    if (focused == QLatin1String("editor")) {
        runGuarded(this, [this] { PrintEdit(); });
    } else if (focused == QLatin1String("iewb")) {
        // The page prints through its own dialog, on its own time; its errors are ignored.
        if (!m_ieWB || m_ieWB->url().isEmpty() ||
            !printing::showDialog(this, printer(), printing::DialogKind::BrowserPrint) ||
            !printing::canPrint(printer()))
            return;
        // Passes the shared pointer itself, which printer() has filled by now, so the printer can
        // outlive this call while the page is still printing.
        m_ieWB->print(m_printer, {});
    } else {
        ui::showPlainMessage(this, selectViewText());
    }
}

// Returns the printer given to the constructor, or creates one at the first need and keeps it, so
// settings chosen in the dialog carry over to later printing.
QPrinter &TfrmBrowser::printer()
{
    if (!m_printer)
        m_printer = printing::newPrinter();
    return *m_printer;
}

void TfrmBrowser::PrintEdit()
{
    QPrinter &target = printer();
    // Tested before any styled text is collected from the editor.
    if (!printing::canPrint(target)) {
        ui::showPlainMessage(this, printing::noPrinterText());
        return;
    }
    const QString banner = m_lblMain->text();
    // Takes the part after the last slash: "/home/a/page.html" gives "page.html". Without a slash
    // lastIndexOf returns -1, so mid starts at 0 and the whole banner is the title, as it is
    // before a file has been picked.
    const QString title = banner.mid(banner.lastIndexOf(QLatin1Char('/')) + 1);
    printStyledSource(styledSourceOf(m_editor), target, title);
}

} // namespace corvane
