// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RegularFile.h"
#include "editor/base/MainHost.h"
#include "editor/document/Document.h"
#include "editor/shell/DocumentTabBar.h"
#include "editor/shell/DocumentTabs.h"
#include "editor/shell/FileOptions.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QPrinter;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QsciLexer;
class QsciScintilla;

namespace corvane {

class DiskChangeBar;
class NoticeBar;
class DiskWatch;
class DocumentCommands;
class LivePreview;
class MainCommands;
struct MenuSpec;
class MRUFileList;
class OpenDocument;
class EncodingCommands;
class RecoveryStore;
struct OrphanCopy;
class PreviewPane;

// The editor's main window: one document in a highlighting editor (or, with
// "Documents in Tabs", several, one of them current), the preview tabs, the
// Manager panel, the tool bands, the menus and the status bar.
class TfrmMain : public QMainWindow, public MainHost
{
    Q_OBJECT

public:
    // arguments: the command line after the program name.
    explicit TfrmMain(const QStringList &arguments = {}, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // MainHost
    void LoadFile(const QString &path) override;
    void SetDocumentName(const QString &path) override;
    void OpenPickedFile(const QString &path) override;
    void InsertText(const QByteArray &text) override;
    void ShowTrimmedMessage(const QString &text) override;
    QsciScintilla *editor() override { return m_editor; }
    QWidget *hostWidget() override { return this; }

    void UpdateCommands();
    void PromptSave();

    // The current document.
    Document *document() const { return m_document; }
    // Every open document, in the order of their tabs; one while the
    // documents are not in tabs.
    QList<Document *> documents() const;
    bool documentsInTabs() const;
    QTabBar *documentTabs() const { return m_tabs->tabBar(); }
    QString statusText(int panel) const; // panels 1 to 6
    MRUFileList *recentFiles() const { return m_mru; }
    QAction *action(const QString &objectName) const;

public slots:
    void btnNewClick();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Exit1Click();
    void Undo1Click();
    void Repeatcommand1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void btnFullClick();
    void btnAppOptionsClick();
    void mnuViewManagerClick();
    void sysMRUFileMRUItemClick(const QString &path);
    void AppEvents1ActiveControlChange();

    // Preview and printing (uMainPreview.cpp)
    void PageControl1Change(int index); // Source and preview tabs
    void Print1Click();
    void PrintSetup1Click();
    // Turns the page beside the source on or off (View, "Live Preview").
    void mnuLivePreviewClick(bool checked);

    // Search, replace and go to line (uMainSearch.cpp)
    void Find1Click(); // Find...
    void Find2Click(); // Find Next
    void Find3Click(); // Find Last
    void Replace1Click();
    void GoTo1Click();

    // Authoring aids (uMainAids.cpp)
    void mnuCharsClick();
    void mnuMetaClick();

    // Converters (uMainConvert.cpp)
    void mnuPlaintagClick();
    void mnuRTFToHTMClick();
    void About1Click(); // uMainAbout.cpp

    // Local files and the file browser (uMainBrowser.cpp)
    void mnuBrowserClick();

    // File compare (uMainCompare.cpp)
    void mnuCompareClick();

    // Find and replace across folders (uMainFolders.cpp)
    void mnuFindInFilesClick();
    void mnuReplaceInFilesClick();

    // Several documents at once (uMainTabs.cpp)
    void mnuDocumentTabsClick(bool checked);
    void mnuCloseTabClick();
    void mnuNextTabClick();
    void mnuPreviousTabClick();

    // Checks the page with HTML Tidy (uMainCheck.cpp)
    void mnuCheckPageClick();
    void mnuCheckSiteClick();

protected:
    void setVisible(bool visible) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    // Opens the files named at start after the first, a slice at a time.
    void openNamedFiles();
    void tellOfOpenFailures();
    void stopOpening();
    void tellOfLeftoverCopies();
    void tellOfStoppedRuns();
    // Unsaved changes kept by a run that did not end properly.
    void offerRecovery();
    static QString recoveredName(const OrphanCopy &copy);
    QString recoveredNameIn(const OrphanCopy &copy);
    static QString recoveryQuestion(const OrphanCopy &copy, const QList<OrphanCopy> &all, bool readable);
    void offerRecoveryLater();
    // The document a recovered copy of original goes into: the one document
    // after its question; in tabs, the file's own tab where one holds it,
    // else the untitled empty one, else a new one not yet placed.
    OpenDocument *documentToRecoverInto(const QString &original);
    void FormClose();
    // The documents of the last end, when that option is on (uMainSession.cpp).
    void reopenSession();
    void saveSession();
    void restoreSessionPlace(const QString &path, OpenDocument *open);
    // The Local panel at the document's folder, when that option is on.
    void followSiteFolder();

    void createEditor();
    // The menus, one row per entry (uMainMenus.cpp).
    static const std::vector<MenuSpec> &menuTable();
    // Edit > Lines, on the editor in front.
    QMenu *linesMenu(QWidget *parent);
    QMenu *markupMenu(QWidget *parent); // HTML: matching tags, colours
    // View > Zoom, and View > Folding on the editor in front.
    QMenu *zoomMenu(QWidget *parent);
    QMenu *foldingMenu(QWidget *parent);
    void createToolBands();
    void createManager();
    void createPages();
    void createStatusBar();
    QToolButton *addBandButton(QToolBar *band, const char *name, const QIcon &icon,
                               void (TfrmMain::*handler)() = nullptr);

    // Set-up steps of the areas, each in its own file.
    void setUpSearch();     // uMainSearch.cpp: the Search menu's runs, on the editor in front
    void setUpAids();       // uMainAids.cpp: snippet panel, shortcut bars
    void setUpLocalFiles(); // uMainBrowser.cpp: the "&Local" panel on the program's folder

    void restoreSettings();
    void saveSettings();

    // Document
    void documentNamed(const QString &path);
    void documentOpened(const QString &path);
    // The file changed by another program: the bar above the editor.
    void checkDisk();
    void reloadFromDisk();
    void keepDiskVersion();

    // Documents in tabs (uMainTabs.cpp)
    void connectDocuments();
    void setCurrentDocument(OpenDocument *open);
    void currentDocumentChanged(OpenDocument *before, bool editorHadFocus);
    void openDroppedFiles(const QStringList &paths);

    // Runs a handler through the error display.
    void guarded(const std::function<void()> &handler);

    QStringList m_arguments;
    QStringList m_toOpen; // named at start, not opened yet
    QTimer m_opening;     // the next slice of them
    QElapsedTimer m_sinceSlice;
    bool m_openingSlice = false;
    QStringList m_openFailures;            // told once, when the last file named is open
    QPointer<OpenDocument> m_firstInFront; // in front when the opening began
    QPointer<OpenDocument> m_lastOpened;
    QHash<QString, SessionDocument> m_sessionPlaces; // of the session's files still to open
    QString m_sessionFront;                          // the session's document in front
    QString m_siteFolder;                            // where the Local panel was put for the document
    bool m_firstShow = false;
    bool m_settingsRestored = false;
    int m_fullMark = 1; // 1: normal window, 0: full screen

    DocumentTabs *m_tabs = nullptr; // the documents, in tab order
    // The current one, and its editor.
    QsciScintilla *m_editor = nullptr;
    Document *m_document = nullptr;
    EncodingCommands *m_encodings = nullptr;
    DiskChangeBar *m_diskBar = nullptr;
    NoticeBar *m_recoveryBar = nullptr;
    NoticeBar *m_openFailureBar = nullptr;
    NoticeBar *m_refusalBar = nullptr;
    std::unique_ptr<RecoveryStore> m_recovery;
    MainCommands *m_commands = nullptr; // the menus and their actions
    QObject *m_windowKeys = nullptr;
    QObject *m_hints = nullptr; // on panel 3
    QToolBar *m_tbFile = nullptr;
    QToolBar *m_tbTools = nullptr;
    QToolBar *m_shortcutBand = nullptr;
    QTabWidget *m_pgToolBar = nullptr;
    QDockWidget *m_opManager = nullptr;
    QTabWidget *m_pageControl3 = nullptr;
    QTabWidget *m_pages = nullptr;
    QList<QLabel *> m_panels;
    QToolButton *m_btnFull = nullptr;
    MRUFileList *m_mru = nullptr;

    // ---- preview and printing state ----
private:
    void previewFind(); // Find on a preview tab: the page's find bar
    void PrintSource();
    QPrinter &printer();
    // The PDF file chosen in the print dialog, kept for the document in front.
    void rememberPrintFile();

    PreviewPane *m_preview = nullptr; // the "Preview (IE)" page; it runs both previews
    QSplitter *m_splSource = nullptr; // the "Source" page: the editor, the live preview beside it
    LivePreview *m_livePreview = nullptr;
    QList<int> m_sourceSizes;             // editor and live preview widths, while the preview is off
    std::shared_ptr<QPrinter> m_printer;  // created at the first print; shared by source and page printing
    QHash<QString, QString> m_printFiles; // by document name: the PDF file chosen, where not its own

    // ---- search state ----
    class SearchRun *m_search = nullptr; // the Search menu's runs on the editor

    // ---- authoring aids state ----
    QWidget *m_tsSnipett = nullptr; // the Manager's "&Snippet" tab
    class SnippetPanel *m_snippets = nullptr;
    class ShortcutBars *m_shortcutBars = nullptr;
    QPointer<class TfrmChar> m_frmChar; // created at its first use, then kept

    // ---- converters state ----

    // ---- local files state ----
    class LocalFilePanel *m_localFiles = nullptr; // on the Manager's "&Local" tab

    // ---- page check state ----
    class PageCheckPanel *m_pageCheck = nullptr; // made at the first check
};

} // namespace corvane
