// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/Document.h"

#include "common/RegularFile.h"
#include "common/uFileUtils.h"
#include "editor/base/EditorText.h"
#include "editor/document/EditorSetup.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

namespace corvane {

namespace {

QsciScintilla::EolMode eolMode(LineBreak style)
{
    switch (style) {
    case LineBreak::CrLf:
        return QsciScintilla::EolWindows;
    case LineBreak::Cr:
        return QsciScintilla::EolMac;
    case LineBreak::Lf:
        break;
    }
    return QsciScintilla::EolUnix;
}

} // namespace

Document::Document(QsciScintilla *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    m_editor->setEolMode(eolMode(m_lineBreak));
    setHighlighter(m_highlighter);
    connect(m_editor, &QsciScintilla::modificationChanged, this, &Document::modificationChanged);
}

bool Document::isModified() const
{
    return editortext::isModified(m_editor);
}

void Document::setUnmodified()
{
    editortext::setUnmodified(m_editor);
}

QByteArray Document::fileBytes() const
{
    return documentFileBytes(editortext::bytes(m_editor), m_lineBreak);
}

void Document::setHighlighter(Highlighter kind)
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

void Document::startNew()
{
    editortext::load(m_editor, {});
    m_fileName.clear();
    setUnmodified();
}

void Document::load(const QString &path)
{
    // Opened and read into first: a file that cannot be opened or read
    // (missing, unreadable, not a regular file) leaves the document as it was.
    RegularFile file(path);
    QByteArray first(1024 * 1024, Qt::Uninitialized);
    first.truncate(qsizetype(file.read(first.data(), first.size())));
    // Empty the editor before switching the highlighter: a new lexer colours
    // the whole text it finds, which costs seconds on a large document.
    editortext::load(m_editor, {});
    setHighlighter(highlighterForPath(path));
    try {
        // The rest is read straight into the editor, so a large file is
        // not held twice.
        editortext::load(m_editor, first, file);
    } catch (...) {
        // Failed part way (an I/O error): no half file poses as the file.
        editortext::load(m_editor, {});
        setUnmodified();
        setName(QString());
        throw;
    }
    m_lineBreak = detectLineBreak(editortext::bytes(m_editor));
    m_editor->setEolMode(eolMode(m_lineBreak));
    setUnmodified();
    setName(path);
}

void Document::write(const QString &path)
{
    writeWholeFile(path, fileBytes());
}

void Document::save()
{
    Q_ASSERT(!m_fileName.isEmpty());
    write(m_fileName);
    setUnmodified();
}

void Document::saveAs(const QString &path)
{
    write(path);
    setUnmodified();
    setName(path);
}

void Document::setName(const QString &path)
{
    m_fileName = path;
    emit named(path);
}

} // namespace corvane
