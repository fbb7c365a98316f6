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
class QWidget;

namespace corvane {

// The editor's one document: the text held by an editor control, the file it
// belongs to, its highlighter and the line break it is saved with. It opens,
// saves and asks about unsaved changes through the dialog and message seams,
// and throws the file errors; the window shows the name and the commands by
// its signals.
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

    // New: after the prompt, an empty untitled text. The highlighter, the line
    // break and the name shown stay; named() is not emitted, so the commands
    // keep their state until the window next updates them.
    void startNew();
    // The open dialog; loads the first file chosen and emits opened().
    void open();
    // Opens by name: prompt, highlighter from the extension, text, name.
    void load(const QString &path);
    // Save, or Save As while untitled.
    void save();
    void saveAs();
    // "File Has Changed": Yes saves, No drops; nothing can cancel the caller.
    void promptSave();
    // Names the document without touching the text.
    void setName(const QString &path);
    void setHighlighter(Highlighter kind);

signals:
    // The document was named by a load, Save As or setName.
    void named(const QString &path);
    // A file was opened through the open dialog.
    void opened(const QString &path);
    void modificationChanged(bool modified);

private:
    QWidget *dialogParent() const;
    void write(const QString &path);

    QPointer<QsciScintilla> m_editor;
    QString m_fileName;
    Highlighter m_highlighter = Highlighter::Html;
    LineBreak m_lineBreak = LineBreak::CrLf;
    QHash<Highlighter, QsciLexer *> m_lexers; // made at first use, owned here
};

} // namespace corvane
