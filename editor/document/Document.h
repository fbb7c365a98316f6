// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/DocumentBytes.h"
#include "common/RegularFile.h"
#include "common/TextEncoding.h"
#include "editor/document/Highlighters.h"

#include <Qsci/qsciscintilla.h>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QsciLexer;

namespace corvane {

// The editor's one document: the text held by an editor control, the file it
// belongs to, its highlighter and the line break it is saved with. It loads
// and saves, and throws the file errors; it asks the user nothing. The window
// shows the name and the commands by its signals.
class Document : public QObject
{
    Q_OBJECT

public:
    // The editor is not owned and must outlive every call; the document sets
    // its highlighter and line-break mode from here on.
    explicit Document(QsciScintilla *editor, QObject *parent = nullptr);

    QsciScintilla *editor() const { return m_editor; }
    // Full path; empty while untitled.
    const QString &fileName() const { return m_fileName; }
    Highlighter highlighter() const { return m_highlighter; }
    LineBreak lineBreak() const { return m_lineBreak; }
    bool isModified() const;
    void setUnmodified();
    // Counts as modified until saved or replaced, without a change to the
    // text: it differs from the file on disk.
    void markModified();
    // How the file holds the text; a save writes it the same way.
    const TextEncoding &encoding() const { return m_encoding; }
    // The text as a save writes it. Throws when the file's encoding cannot
    // hold it.
    QByteArray fileBytes() const;
    // The text as the previews read it: the bytes a save writes, or for a
    // file in UTF-16 or UTF-32 its text in UTF-8 behind a UTF-8 mark, which
    // every reader of pages honours. Never throws.
    QByteArray pageBytes() const;

    // Reads the file again with its bytes decoded as kind (Bytes: as they
    // are, UTF-8). Unsaved changes stay one Undo away, as in reload().
    void reopenAs(TextEncoding::Kind kind);
    // Changes the encoding a save writes (Bytes: UTF-8), and the charset a
    // <meta> declares with it, as one step Undo takes back. The text shown
    // stays. Throws when the text holds a character kind cannot hold.
    void convertTo(TextEncoding::Kind kind);

    // New: an empty untitled text, in no encoding but its bytes. The
    // highlighter, the line break and the name shown stay; named() is not emitted, so the commands keep their
    // state until the window next updates them.
    void startNew();
    // Opens by name: highlighter from the extension, text, name.
    void load(const QString &path);
    // Writes the file it is named after; it must be named. Returns, and
    // turns unmodified (which lets the recovery copy go), only once the file
    // is on the disk to stay.
    void save();
    // Writes path and takes its name; the highlighter stays.
    void saveAs(const QString &path);
    // Names the document without touching the text.
    void setName(const QString &path);
    void setHighlighter(Highlighter kind);

    // Whether the named file is still the one last loaded or saved here.
    enum class DiskChange { None, Changed, Gone };
    DiskChange diskChange() const;
    // The file on disk as last loaded or saved here (or accepted).
    const FileStamp &diskStamp() const { return m_diskStamp; }
    // Takes the file on disk as it is now for the one known here, so that
    // its change is no longer told.
    void acceptDiskState();
    // Loads the named file again; the caret line and the first line shown
    // stay where the file still has them. Unsaved changes are not lost: one
    // Undo brings them back.
    void reload();
    // Text kept from an earlier session: the bytes as the editor held them,
    // named after original (empty: untitled), modified, the file untouched.
    // source: the file as it was when the text was taken from it.
    void recover(const QString &original, QByteArrayView text, LineBreak lineBreak, const FileStamp &source,
                 const TextEncoding &encoding = {});

signals:
    // The document was named by a load, Save As or setName.
    void named(const QString &path);
    void modificationChanged(bool modified);
    // The text is being replaced as a whole (new, load, reload, recover):
    // whatever pointed into the old text points nowhere now.
    void textReplaced();
    // The encoding or the line break changed.
    void formatChanged();
    // A character inserted was taken out again: the code page cannot hold
    // it. Told after the edit, from the event loop.
    void insertRefused(const QString &message);

private:
    void write(const QString &path);
    void replaceByFile(int forcedKind = -1);
    void loadAs(const QString &path, int forcedKind);
    void reloadAs(int forcedKind);
    void setFormat(const TextEncoding &encoding, LineBreak lineBreak);
    void editorModificationChanged();
    void editorModified(int position, int type, const char *text, int length, int token);
    void settleInsertions();

    QPointer<QsciScintilla> m_editor;
    QString m_fileName;
    Highlighter m_highlighter = Highlighter::Html;
    LineBreak m_lineBreak = LineBreak::CrLf;
    TextEncoding m_encoding;
    QHash<Highlighter, QsciLexer *> m_lexers; // made at first use, owned here
    FileStamp m_diskStamp;
    bool m_markedModified = false;
    bool m_toldModified = false; // as last signalled
    // Where text inserted since the last check may lie; -1 for none.
    long m_newFrom = -1;
    long m_newTo = -1;
    bool m_settleQueued = false;
    bool m_settling = false;
};

} // namespace corvane
