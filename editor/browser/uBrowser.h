// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/document/Highlighters.h"
#include "editor/files/LocalFilePanel.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QToolBar;
class QToolButton;
class QsciLexer;
class QsciScintilla;

namespace corvane {

class LocalPage;
class MainHost;
class FolderList;
class TScrollingLabel;
class TSortListView;
class TTreeScanner;
class LineNumberGutter;

// A modal window for looking through a folder's web and script files: a click
// on a file shows it as read-only highlighted source and as a rendered page.
class TfrmBrowser : public QDialog
{
    Q_OBJECT

public:
    // At most this much of a file goes into the source view, so that a huge
    // file cannot stall the window; the web view reads the whole file itself.
    // A file cut there says so above the source.
    static constexpr qint64 SourceViewLimit = 16 * 1024 * 1024;

    // printer: the one the main window prints on; null makes one at the first print.
    TfrmBrowser(MainHost &host, std::shared_ptr<QPrinter> printer, QWidget *parent = nullptr);
    ~TfrmBrowser() override;

    FolderList *folderList() const { return m_lbDir; }
    TSortListView *fileList() const { return m_lvLocal; }
    QsciScintilla *sourceView() const { return m_editor; }
    // The page view; a blank stand-in when pages cannot be shown.
    QWidget *webView() const { return m_ieWBWidget; }
    TScrollingLabel *banner() const { return m_lblMain; }
    // Says how much of a file the source view shows when that is not all of it.
    QLabel *partShown() const { return m_lblPartShown; }
    QComboBox *filter() const { return m_cboFilter; }
    // The source view's highlighter; none until a file chose one.
    Highlighter highlighter() const { return m_highlighter; }

public slots:
    void lbDirChange();
    void cboFilterChange(int index);
    void lvLocalClick();
    void btnOpenClick();
    void btnSaveAsClick();
    void btnCopyClick();
    void btnPrintClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createToolbar();
    void createLists();
    void createViews();
    void createLayout();
    void createAccessKeys();
    void FormCreate();
    void restoreSplitters();
    void saveSplitters() const;

    bool m_placed = false;
    void LoadFile(const QString &path);
    void PrintEdit();
    void setHighlighter(Highlighter kind);
    QToolButton *addButton(const char *name, const QString &text, const QString &icon,
                           const QString &fallback, void (TfrmBrowser::*handler)());
    // "editor", "iewb" or empty: the focused control by its name.
    QString focusedControl() const;
    QPrinter &printer();

    MainHost &m_host;
    std::shared_ptr<QPrinter> m_printer;
    QToolBar *m_tbBrowser;
    QComboBox *m_cboFilter;
    FolderList *m_lbDir;
    TSortListView *m_lvLocal;
    TScrollingLabel *m_lblMain;
    QLabel *m_lblPartShown;
    QsciScintilla *m_editor;
    LineNumberGutter *m_gutter;
    LocalPage *m_ieWB = nullptr; // null when pages cannot be shown
    QWidget *m_ieWBWidget = nullptr;
    TTreeScanner *m_sysScan;
    FolderFill m_fill;
    QHash<Highlighter, QsciLexer *> m_lexers;
    Highlighter m_highlighter = Highlighter::Html;
    QString m_filterText;
};

} // namespace corvane
