// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/base/EditorText.h"

#include <QByteArray>
#include <QString>

class QsciScintilla;
class QWidget;

namespace corvane {

// The operations the main window offers to the tool windows. Tool windows take
// a reference to it, so each can be built and tested with a stand-in.
class MainHost
{
public:
    virtual ~MainHost() = default;

    // Opens a file as the document; throws "Cannot open file" when it cannot be read.
    virtual void LoadFile(const QString &path) = 0;
    virtual void SetDocumentName(const QString &path) = 0;
    // Opens a file picked from a list of files: loaded, unmodified and named
    // after it. A window that holds several documents brings one already
    // open to the front instead, changes and all.
    virtual void OpenPickedFile(const QString &path)
    {
        LoadFile(path);
        editortext::setUnmodified(editor());
        SetDocumentName(path);
    }
    // Replaces the selection (or inserts at the caret) as one undoable edit and
    // leaves the caret after it. The text is raw document bytes.
    virtual void InsertText(const QByteArray &text) = 0;
    virtual void ShowTrimmedMessage(const QString &text) = 0;
    virtual QsciScintilla *editor() = 0;
    // The widget to centre on and to parent messages to.
    virtual QWidget *hostWidget() = 0;
};

} // namespace corvane
