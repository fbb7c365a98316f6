// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/DocumentBytes.h"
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
    // The text as a save writes it.
    QByteArray fileBytes() const;

    // New: an empty untitled text. The highlighter, the line break and the
    // name shown stay; named() is not emitted, so the commands keep their
    // state until the window next updates them.
    void startNew();
    // Opens by name: highlighter from the extension, text, name.
    void load(const QString &path);
    // Writes the file it is named after; it must be named.
    void save();
    // Writes path and takes its name; the highlighter stays.
    void saveAs(const QString &path);
    // Names the document without touching the text.
    void setName(const QString &path);
    void setHighlighter(Highlighter kind);

signals:
    // The document was named by a load, Save As or setName.
    void named(const QString &path);
    void modificationChanged(bool modified);

private:
    void write(const QString &path);

    QPointer<QsciScintilla> m_editor;
    QString m_fileName;
    Highlighter m_highlighter = Highlighter::Html;
    LineBreak m_lineBreak = LineBreak::CrLf;
    QHash<Highlighter, QsciLexer *> m_lexers; // made at first use, owned here
};

} // namespace corvane
