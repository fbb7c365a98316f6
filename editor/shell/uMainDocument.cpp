// The document: new, open, save, the unsaved-changes prompt, naming and the
// command state.
#include "editor/shell/uMain.h"

#include "common/Errors.h"
#include "common/uFileUtils.h"
#include "editor/base/EditorText.h"
#include "widgets/UiSeams.h"
#include "editor/shell/EditorSetup.h"
#include "editor/shell/MRUFileList.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QMenu>
#include <QToolButton>

namespace corvane {

namespace {

const QString FileFilter = QStringLiteral(
    "All Known Types (*.html *.htm *.txt *.cfml *.asp *.js *.vbs *.sht *.sql *.tcl *.pl *.perl *.ps)"
    ";;HTML Files (*.htm *.html *.cfml *.php)"
    ";;Script Files (*.sql *.tcl *.pl *.perl *.ps)"
    // Style sheets, PHP, Python and the rest have a highlighter too.
    ";;All files (*)");

} // namespace

bool TfrmMain::isModified() const
{
    return editortext::isModified(m_editor);
}

void TfrmMain::setModified(bool modified)
{
    if (!modified)
        editortext::setUnmodified(m_editor);
}

void TfrmMain::setHighlighter(Highlighter kind)
{
    QsciLexer *&lexer = m_lexers[kind];
    if (!lexer) {
        lexer = createLexer(kind, this);
        const QFont font = editorFont();
        lexer->setDefaultFont(font);
        lexer->setFont(font);
    }
    m_highlighter = kind;
    m_editor->setLexer(lexer);
}

void TfrmMain::btnNewClick()
{
    PromptSave();
    editortext::load(m_editor, {});
    m_fileName.clear();
    setModified(false);
}

void TfrmMain::Open1Click()
{
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::OpenFiles;
    request.title = QStringLiteral("Open File");
    request.filter = FileFilter;
    const QStringList chosen = ui::showFileDialog(this, request);
    if (chosen.isEmpty())
        return;
    const QString name = chosen.first();
    LoadFile(name);
    setModified(false);
    SetDocumentName(name);
    m_mru->add(name);
    UpdateCommands();
}

void TfrmMain::LoadFile(const QString &path)
{
    PromptSave();
    // Read first, then switch: a failed read leaves the document as it was.
    const QByteArray bytes = readWholeFile(path);
    // Empty the editor before switching the highlighter: a new lexer colours
    // the whole text it finds, which costs seconds on a large document.
    editortext::load(m_editor, {});
    setHighlighter(highlighterForPath(path));
    m_lineBreak = detectLineBreak(bytes);
    m_editor->setEolMode(m_lineBreak == LineBreak::CrLf ? QsciScintilla::EolWindows
                         : m_lineBreak == LineBreak::Cr ? QsciScintilla::EolMac
                                                        : QsciScintilla::EolUnix);
    editortext::load(m_editor, bytes);
    setModified(false);
    m_fileName = path;
    SetDocumentName(path);
}

void TfrmMain::writeDocument(const QString &path)
{
    writeWholeFile(path, documentFileBytes(editortext::bytes(m_editor), m_lineBreak));
}

void TfrmMain::Save1Click()
{
    if (m_fileName.isEmpty()) {
        SaveAs1Click();
        return;
    }
    writeDocument(m_fileName);
    setModified(false);
}

void TfrmMain::SaveAs1Click()
{
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::SaveFile;
    request.title = QStringLiteral("Save File");
    request.filter = FileFilter;
    request.defaultSuffix = QStringLiteral("html");
    const QStringList chosen = ui::showFileDialog(this, request);
    if (chosen.isEmpty())
        return;
    const QString path = chosen.first();
    writeDocument(path);
    setModified(false);
    SetDocumentName(path);
}

void TfrmMain::PromptSave()
{
    if (!isModified())
        return;
    ui::MessageRequest request;
    request.icon = QMessageBox::Question;
    request.title = QStringLiteral("Confirm");
    request.text = QStringLiteral("File Has Changed, Do You Wish To Save");
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::Yes;
    if (ui::showMessage(this, request) == QMessageBox::Yes)
        Save1Click();
}

void TfrmMain::SetDocumentName(const QString &path)
{
    setWindowTitle(fileNamePart(path));
    m_fileName = path;
    UpdateCommands();
}

void TfrmMain::UpdateCommands()
{
    const bool named = !m_fileName.isEmpty();
    m_editMenu->menuAction()->setVisible(named);
    m_editMenu->menuAction()->setEnabled(named);
    for (QAction *action : std::as_const(m_documentActions))
        action->setEnabled(named);
    for (QWidget *widget : std::as_const(m_documentWidgets))
        widget->setEnabled(named);
}

void TfrmMain::AppEvents1ActiveControlChange()
{
    UpdateCommands();
}

void TfrmMain::sysMRUFileMRUItemClick(const QString &path)
{
    guarded([this, path] {
        LoadFile(path);
        setModified(false);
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

} // namespace corvane
