// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/Document.h"

#include "editor/base/SciCalls.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/uFileUtils.h"
#include "editor/base/EditorText.h"
#include "editor/document/EditorSetup.h"

#include "editor/base/EditorOptions.h"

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
    connect(m_editor, &QsciScintilla::modificationChanged, this, &Document::editorModificationChanged);
}

bool Document::isModified() const
{
    return m_markedModified || editortext::isModified(m_editor);
}

void Document::setUnmodified()
{
    m_markedModified = false;
    editortext::setUnmodified(m_editor);
    editorModificationChanged();
}

void Document::markModified()
{
    m_markedModified = true;
    editorModificationChanged();
}

// Undoing back to the saved text leaves a marked document modified.
void Document::editorModificationChanged()
{
    const bool modified = isModified();
    if (modified == m_toldModified)
        return;
    m_toldModified = modified;
    emit modificationChanged(modified);
}

QByteArray Document::fileBytes() const
{
    QByteArray bytes = documentFileBytes(editortext::bytes(m_editor), m_lineBreak);
    if (m_encoding.kind == TextEncoding::Bytes)
        return bytes;
    qsizetype badAt = -1;
    QByteArray encoded = encodeText(bytes, m_encoding, &badAt);
    if (badAt >= 0) {
        // Lines as the gutter numbers them, from 0.
        const char eol = m_lineBreak == LineBreak::Cr ? '\r' : '\n';
        const auto line = QByteArrayView(bytes).first(badAt).count(eol);
        throw Error(tr("The text cannot be saved in %1: line %2 holds bytes that are not characters "
                       "(shown as boxes). Delete them and save again.")
                        .arg(encodingName(m_encoding.kind))
                        .arg(line));
    }
    return encoded;
}

QByteArray Document::pageBytes() const
{
    QByteArray bytes = documentFileBytes(editortext::bytes(m_editor), m_lineBreak);
    if (m_encoding.kind != TextEncoding::Bytes)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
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
    // The options that depend on the highlighter (folding) follow it.
    EditorOptions::instance().applyEditorOptions(*m_editor);
}

void Document::startNew()
{
    editortext::load(m_editor, {});
    m_encoding = {};
    emit textReplaced();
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
    TextEncoding encoding{encodingOfMark(first), {}};
    QByteArray decoded;
    if (encoding.kind != TextEncoding::Bytes) {
        first += file.readAll();
        decoded = decodeText(first, encoding);
        first = QByteArray();
    }
    // Empty the editor before switching the highlighter: a new lexer colours
    // the whole text it finds, which costs seconds on a large document.
    editortext::load(m_editor, {});
    emit textReplaced();
    setHighlighter(highlighterForPath(path));
    try {
        // The rest is read straight into the editor, so a large file is
        // not held twice.
        if (encoding.kind == TextEncoding::Bytes)
            editortext::load(m_editor, first, file);
        else
            editortext::load(m_editor, decoded);
    } catch (...) {
        // Failed part way (an I/O error): no half file poses as the file.
        editortext::load(m_editor, {});
        m_encoding = {};
        setUnmodified();
        setName(QString());
        throw;
    }
    m_encoding = std::move(encoding);
    m_lineBreak = detectLineBreak(editortext::bytes(m_editor));
    m_editor->setEolMode(eolMode(m_lineBreak));
    setUnmodified();
    setName(path);
    // The file that was read, even when another took its name meanwhile.
    m_diskStamp = file.stamp();
}

// The unsaved text is kept one Undo away: the file's text replaces it as one
// undoable edit, and the file's text is where the document is saved.
void Document::replaceByFile()
{
    RegularFile file(m_fileName);
    QByteArray bytes = file.readAll();
    TextEncoding encoding{encodingOfMark(bytes), {}};
    if (encoding.kind != TextEncoding::Bytes)
        bytes = decodeText(bytes, encoding);
    using Sci = QsciScintillaBase;
    sci(m_editor, Sci::SCI_SETTARGETRANGE, 0, m_editor->length());
    sci(m_editor, Sci::SCI_REPLACETARGET, bytes.size(), bytes.constData());
    m_encoding = std::move(encoding);
    m_lineBreak = detectLineBreak(editortext::bytes(m_editor));
    m_editor->setEolMode(eolMode(m_lineBreak));
    setUnmodified();
    m_diskStamp = file.stamp();
}

void Document::reload()
{
    Q_ASSERT(!m_fileName.isEmpty());
    int line = 0, index = 0;
    m_editor->getCursorPosition(&line, &index);
    const int firstShown = m_editor->firstVisibleLine();
    if (isModified())
        replaceByFile();
    else
        load(m_fileName);
    const int lines = m_editor->lines();
    line = std::min(line, lines - 1);
    m_editor->setCursorPosition(line, std::min(index, m_editor->lineLength(line)));
    m_editor->setFirstVisibleLine(std::min(firstShown, lines - 1));
}

void Document::recover(const QString &original, QByteArrayView text, LineBreak lineBreak,
                       const FileStamp &source, const TextEncoding &encoding)
{
    editortext::load(m_editor, {});
    emit textReplaced();
    setHighlighter(original.isEmpty() ? m_highlighter : highlighterForPath(original));
    editortext::load(m_editor, text);
    m_encoding = encoding;
    m_lineBreak = lineBreak;
    m_editor->setEolMode(eolMode(m_lineBreak));
    setName(original);
    m_diskStamp = source;
    markModified();
}

Document::DiskChange Document::diskChange() const
{
    if (m_fileName.isEmpty())
        return DiskChange::None;
    const FileStamp now = fileStamp(m_fileName);
    if (m_diskStamp.stillMatches(now))
        return DiskChange::None;
    return now.exists ? DiskChange::Changed : DiskChange::Gone;
}

void Document::acceptDiskState()
{
    m_diskStamp = fileStamp(m_fileName);
}

void Document::write(const QString &path)
{
    writeWholeFile(path, fileBytes());
    m_diskStamp = fileStamp(path);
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
    // Named without reading: the file as it is now is the one known.
    m_diskStamp = fileStamp(path);
    emit named(path);
}

} // namespace corvane
