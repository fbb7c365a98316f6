// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/Document.h"

#include "editor/base/ColourScheme.h"

#include "editor/base/SciCalls.h"

#include "common/Errors.h"
#include "common/HtmlEncoding.h"
#include "common/RegularFile.h"
#include "common/Utf8.h"
#include "common/uFileUtils.h"
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/document/EditorSetup.h"

#include "editor/base/EditorOptions.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <vector>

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

using Sci = QsciScintillaBase;

// The undo step of a conversion or a reopen: Scintilla hands the token back
// on undo and redo, and the document takes the encoding and the line break it
// names.
constexpr int ConversionMark = 0x40000000;

struct Format
{
    TextEncoding::Kind kind;
    LineBreak lineBreak;
};

int conversionToken(Format from, Format to)
{
    return ConversionMark | int(from.lineBreak) << 20 | int(to.lineBreak) << 16 | from.kind << 8 | to.kind;
}

Format formatOfToken(int token, bool undone)
{
    if (undone)
        return {TextEncoding::Kind((token >> 8) & 0xFF), LineBreak((token >> 20) & 0xF)};
    return {TextEncoding::Kind(token & 0xFF), LineBreak((token >> 16) & 0xF)};
}

// Whether a file's start is UTF-8, allowing for a character cut off at its
// end when more of the file follows.
bool startIsUtf8(QByteArrayView start, bool more)
{
    if (utf8::isValid(start))
        return true;
    for (int cut = 1; more && cut <= 3 && cut < start.size(); ++cut)
        if (utf8::isValid(start.chopped(cut)))
            return true;
    return false;
}

// The editor's bytes read anew as kind, a piece at a time, so that the text
// is never held twice.
void decodeInPlace(QsciScintilla *editor, TextEncoding::Kind kind)
{
    sci(editor, Sci::SCI_SETUNDOCOLLECTION, 0);
    constexpr long Piece = 1024 * 1024;
    TextEncoding encoding{kind, {}};
    for (long at = 0, length = sci(editor, Sci::SCI_GETLENGTH); at < length;) {
        const long size = std::min(Piece, length - at);
        const QByteArray decoded = decodeText(
            QByteArrayView(sciPointer(editor, Sci::SCI_GETRANGEPOINTER, at, size), size), encoding);
        sci(editor, Sci::SCI_SETTARGETRANGE, at, at + size);
        sci(editor, Sci::SCI_REPLACETARGET, decoded.size(), decoded.constData());
        at += decoded.size();
        length += decoded.size() - size;
    }
    sci(editor, Sci::SCI_SETUNDOCOLLECTION, 1);
    sci(editor, Sci::SCI_EMPTYUNDOBUFFER);
    sci(editor, Sci::SCI_SETSAVEPOINT);
}

// Whether a byte from 0x80 to 0x9F lies in the file after its first skip
// bytes; the file is read from there again afterwards.
bool holdsC1Bytes(RegularFile &file, qint64 skip)
{
    QByteArray piece(1024 * 1024, Qt::Uninitialized);
    bool found = false;
    for (qint64 got; !found && (got = file.read(piece.data(), piece.size())) > 0;) {
        const auto *p = reinterpret_cast<const uchar *>(piece.constData());
        found = std::any_of(p, p + got, [](uchar c) { return c >= 0x80 && c < 0xA0; });
    }
    file.rewind();
    for (qint64 got; skip > 0 && (got = file.read(piece.data(), std::min<qint64>(skip, piece.size()))) > 0;)
        skip -= got;
    return found;
}

// Lines as the gutter numbers them, from 0.
qsizetype lineOf(QByteArrayView text, qsizetype at, LineBreak lineBreak)
{
    return text.first(at).count(lineBreak == LineBreak::Cr ? '\r' : '\n');
}

// The character at a place where an encoding refused the text, for messages.
QString characterAt(QByteArrayView text, qsizetype at)
{
    const utf8::Character c = utf8::decode(text, at);
    if (c.length == 0)
        return QStringLiteral("\\x") + QString::number(uchar(text[at]), 16).toUpper().rightJustified(2, u'0');
    return QStringLiteral("%1 (U+%2)")
        .arg(QString::fromUcs4(&c.code, 1))
        .arg(uint(c.code), 4, 16, QLatin1Char('0'))
        .toUpper();
}

// With "Keep each line's own line end" on, the text is written as it is:
// each line keeps the break it was read with (new lines get the document's),
// and a last line without one stays so.
QByteArray savedLines(QByteArrayView text, LineBreak lineBreak)
{
    if (EditorOptions::instance().isOn(QStringLiteral("KeepLineEnds")))
        return text.toByteArray();
    return documentFileBytes(text, lineBreak);
}

} // namespace

Document::Document(QsciScintilla *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    m_editor->setEolMode(eolMode(m_lineBreak));
    setHighlighter(m_highlighter);
    connect(m_editor, &QsciScintilla::modificationChanged, this, &Document::editorModificationChanged);
    connect(m_editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *text, int length, int, int, int, int, int token, int) {
                editorModified(position, type, text, length, token);
            });
}

void Document::editorModified(int position, int type, const char *, int length, int token)
{
    if ((type & Sci::SC_MOD_CONTAINER) && (token & ConversionMark)) {
        const Format format = formatOfToken(token, type & Sci::SC_PERFORMED_UNDO);
        setFormat({format.kind, m_encoding.trailing}, format.lineBreak);
        return;
    }
    if (!isCodePage(m_encoding.kind) || m_settling)
        return;
    // The widget hands on no text with these reports, only where it goes:
    // the span that new text may lie in is kept, and checked once the edit
    // is over.
    if (type & Sci::SC_MOD_INSERTCHECK) {
        if (m_newFrom < 0) {
            m_newFrom = position;
            m_newTo = position + length;
        } else {
            if (position <= m_newTo)
                m_newTo += length;
            m_newFrom = std::min<long>(m_newFrom, position);
            m_newTo = std::max<long>(m_newTo, position + length);
        }
        if (!m_settleQueued) {
            m_settleQueued = true;
            QMetaObject::invokeMethod(this, &Document::settleInsertions, Qt::QueuedConnection);
        }
    } else if ((type & Sci::SC_MOD_BEFOREDELETE) && m_newFrom >= 0) {
        const long end = position + length;
        const auto shift = [&](long &at) {
            if (at >= end)
                at -= length;
            else if (at > position)
                at = position;
        };
        shift(m_newFrom);
        shift(m_newTo);
    }
}

// Text typed, pasted or inserted by a command arrives in UTF-8: a character
// the code page cannot hold is taken out again (or made a reference), and
// bytes that are not UTF-8 (a snippet file in the page's own code page) are
// read as the page's bytes. All else in a code page's document is its
// characters already, so only new text can hold others.
void Document::settleInsertions()
{
    m_settleQueued = false;
    const long length = sci(m_editor, Sci::SCI_GETLENGTH);
    const long from = std::clamp<long>(m_newFrom, 0, length);
    const long to = std::clamp<long>(m_newTo, from, length);
    m_newFrom = m_newTo = -1;
    if (!isCodePage(m_encoding.kind) || from == to)
        return;
    const QByteArrayView text(sciPointer(m_editor, Sci::SCI_GETRANGEPOINTER, from, to - from), to - from);
    if (isAscii(text))
        return;
    struct Change
    {
        long at, length;
        QByteArray with;
    };
    std::vector<Change> changes;
    QString refused;
    const bool references = EditorOptions::instance().isOn(QStringLiteral("NumericReferences"));
    for (qsizetype at = 0; at < text.size();) {
        const utf8::Character c = utf8::decode(text, at);
        if (c.length == 0) {
            TextEncoding page{m_encoding.kind, {}};
            changes.push_back({from + long(at), 1, decodeText(text.sliced(at, 1), page)});
            ++at;
            continue;
        }
        if (codePageByte(m_encoding.kind, c.code) < 0) {
            if (refused.isEmpty() && !references)
                refused = characterAt(text, at);
            changes.push_back({from + long(at), c.length,
                               references ? "&#" + QByteArray::number(uint(c.code)) + ';' : QByteArray()});
        }
        at += c.length;
    }
    if (changes.empty())
        return;
    m_settling = true;
    sci(m_editor, Sci::SCI_BEGINUNDOACTION);
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        sci(m_editor, Sci::SCI_SETTARGETRANGE, change->at, change->at + change->length);
        sci(m_editor, Sci::SCI_REPLACETARGET, change->with.size(), change->with.constData());
    }
    sci(m_editor, Sci::SCI_ENDUNDOACTION);
    m_settling = false;
    if (!refused.isEmpty())
        emit insertRefused(tr("The page is in %1, which has no %2: it was not inserted. Convert the page to "
                              "UTF-8 (File menu) to use any character.")
                               .arg(encodingName(m_encoding.kind), refused));
}

void Document::setFormat(const TextEncoding &encoding, LineBreak lineBreak)
{
    m_encoding = encoding;
    m_lineBreak = lineBreak;
    m_editor->setEolMode(eolMode(m_lineBreak));
    emit formatChanged();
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
    QByteArray bytes = savedLines(editortext::bytes(m_editor), m_lineBreak);
    if (m_encoding.kind == TextEncoding::Bytes)
        return bytes;
    qsizetype badAt = -1;
    QByteArray encoded = encodeText(bytes, m_encoding, &badAt);
    if (badAt >= 0 && isCodePage(m_encoding.kind))
        throw Error(tr("The text cannot be saved in %1: line %2 holds %3, which %1 has no byte for.")
                        .arg(encodingName(m_encoding.kind))
                        .arg(lineOf(bytes, badAt, m_lineBreak))
                        .arg(characterAt(bytes, badAt)));
    if (badAt >= 0) {
        const auto line = lineOf(bytes, badAt, m_lineBreak);
        throw Error(tr("The text cannot be saved in %1: line %2 holds bytes that are not characters "
                       "(shown as boxes). Delete them and save again.")
                        .arg(encodingName(m_encoding.kind))
                        .arg(line));
    }
    return encoded;
}

QByteArray Document::pageBytes() const
{
    QByteArray bytes = savedLines(editortext::bytes(m_editor), m_lineBreak);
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
    colourLexer(lexer, colourSchemeOf(m_editor));
    m_highlighter = kind;
    m_editor->setLexer(lexer);
    // The options that depend on the highlighter (folding) follow it.
    EditorOptions::instance().applyEditorOptions(*m_editor);
}

void Document::startNew()
{
    editortext::load(m_editor, {});
    setFormat({}, m_lineBreak);
    emit textReplaced();
    m_fileName.clear();
    setUnmodified();
}

void Document::load(const QString &path)
{
    loadAs(path, -1);
}

// forcedKind: the encoding the bytes are read in, or -1 for the one they
// tell (encodingOfFile).
void Document::loadAs(const QString &path, int forcedKind)
{
    // Opened and read into first: a file that cannot be opened or read
    // (missing, unreadable, not a regular file) leaves the document as it was.
    RegularFile file(path);
    QByteArray first(1024 * 1024, Qt::Uninitialized);
    first.truncate(qsizetype(file.read(first.data(), first.size())));
    const bool more = file.size() > first.size();
    TextEncoding encoding{encodingOfMark(first), {}};
    if (forcedKind >= 0)
        encoding.kind = TextEncoding::Kind(forcedKind);
    else if (encoding.kind == TextEncoding::Bytes && !startIsUtf8(first, more))
        encoding.kind = legacyCodePage(first);
    // A page called Latin-1 is Windows-1252 for such a byte anywhere in it.
    if (forcedKind < 0 && encoding.kind == TextEncoding::Iso8859_1 && more &&
        holdsC1Bytes(file, first.size()))
        encoding.kind = TextEncoding::Windows1252;
    QByteArray decoded;
    const bool wide = encoding.kind != TextEncoding::Bytes && !isCodePage(encoding.kind);
    if (wide) {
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
        else if (!wide)
            editortext::load(m_editor, first, file,
                             [&encoding](QByteArrayView piece) { return decodeText(piece, encoding); });
        else
            editortext::load(m_editor, decoded);
    } catch (...) {
        // Failed part way (an I/O error): no half file poses as the file.
        editortext::load(m_editor, {});
        setFormat({}, m_lineBreak);
        setUnmodified();
        setName(QString());
        throw;
    }
    // What the first megabyte did not tell: a byte further on that is not
    // UTF-8, or a page of ASCII that declares its code page.
    if (forcedKind < 0 && encoding.kind == TextEncoding::Bytes && more) {
        const TextEncoding::Kind kind = encodingOfFile(editortext::bytes(m_editor));
        if (isCodePage(kind) && !isAscii(editortext::bytes(m_editor)))
            decodeInPlace(m_editor, kind);
        encoding.kind = kind;
    } else if (forcedKind < 0 && encoding.kind == TextEncoding::Bytes) {
        encoding.kind = encodingOfFile(editortext::bytes(m_editor));
    }
    setFormat(encoding, detectLineBreak(editortext::bytes(m_editor)));
    setUnmodified();
    setName(path);
    // The file that was read, even when another took its name meanwhile.
    m_diskStamp = file.stamp();
}

// The unsaved text is kept one Undo away: the file's text replaces it as one
// undoable edit, and the file's text is where the document is saved.
void Document::replaceByFile(int forcedKind)
{
    RegularFile file(m_fileName);
    QByteArray bytes = file.readAll();
    TextEncoding encoding{forcedKind >= 0 ? TextEncoding::Kind(forcedKind) : encodingOfFile(bytes), {}};
    if (encoding.kind != TextEncoding::Bytes)
        bytes = decodeText(bytes, encoding);
    const LineBreak lineBreak = detectLineBreak(bytes);
    // Undo gives back the encoding and line break of the unsaved text too.
    const int token = conversionToken({m_encoding.kind, m_lineBreak}, {encoding.kind, lineBreak});
    // The text goes in as it is, not as an insertion into the old encoding.
    setFormat({}, m_lineBreak);
    sci(m_editor, Sci::SCI_BEGINUNDOACTION);
    sci(m_editor, Sci::SCI_ADDUNDOACTION, long(token), 0L);
    sci(m_editor, Sci::SCI_SETTARGETRANGE, 0, m_editor->length());
    sci(m_editor, Sci::SCI_REPLACETARGET, bytes.size(), bytes.constData());
    sci(m_editor, Sci::SCI_ENDUNDOACTION);
    setFormat(encoding, lineBreak);
    setUnmodified();
    m_diskStamp = file.stamp();
}

void Document::reload()
{
    reloadAs(-1);
}

void Document::reopenAs(TextEncoding::Kind kind)
{
    reloadAs(kind);
}

void Document::reloadAs(int kind)
{
    Q_ASSERT(!m_fileName.isEmpty());
    int line = 0, index = 0;
    m_editor->getCursorPosition(&line, &index);
    const int firstShown = m_editor->firstVisibleLine();
    // After a Reopen over changes the document is no longer modified, but
    // the unsaved text is one Undo away: a load would throw that away.
    if (isModified() || sci(m_editor, Sci::SCI_CANUNDO))
        replaceByFile(kind);
    else
        loadAs(m_fileName, kind);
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
    setFormat(encoding, lineBreak);
    setName(original);
    m_diskStamp = source;
    markModified();
}

void Document::convertTo(TextEncoding::Kind kind)
{
    const TextEncoding::Kind from = m_encoding.kind;
    if (kind == from)
        return;
    const QByteArrayView text = editortext::bytes(m_editor);
    qsizetype badAt = -1;
    if (kind == TextEncoding::Bytes) {
        if (!utf8::isValid(text))
            for (badAt = 0; utf8::decode(text, badAt).length > 0;)
                badAt += utf8::decode(text, badAt).length;
    } else {
        encodeText(text, {kind, {}}, &badAt);
    }
    const QString name = kind == TextEncoding::Bytes ? QStringLiteral("UTF-8") : encodingName(kind);
    if (badAt >= 0)
        throw Error(tr("The text cannot be converted to %1: line %2 holds %3, which %1 cannot hold.")
                        .arg(name)
                        .arg(lineOf(text, badAt, m_lineBreak))
                        .arg(characterAt(text, badAt)));
    const QByteArray label = kind == TextEncoding::Bytes ? QByteArray("utf-8") : codePageLabel(kind);
    const auto [at, length] = declaredCharsetSpan(text);
    sci(m_editor, Sci::SCI_BEGINUNDOACTION);
    sci(m_editor, Sci::SCI_ADDUNDOACTION, long(conversionToken({from, m_lineBreak}, {kind, m_lineBreak})),
        0L);
    setFormat({kind, m_encoding.trailing}, m_lineBreak);
    if (at >= 0 && !label.isEmpty()) {
        sci(m_editor, Sci::SCI_SETTARGETRANGE, at, at + length);
        sci(m_editor, Sci::SCI_REPLACETARGET, label.size(), label.constData());
    }
    sci(m_editor, Sci::SCI_ENDUNDOACTION);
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
    if (m_settleQueued)
        settleInsertions();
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
