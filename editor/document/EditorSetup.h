// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenuBar;
class QsciScintilla;

namespace corvane {

// The editor's font: Courier New, 13 pixels (9.75 points at 96 dpi), or the
// closest monospace face where it is missing. The highlighters use it too.
QFont editorFont();

// Applies the fixed look of the editor: gutter, tabs, right margin line,
// carets, scroll bars.
void applyEditorLook(QsciScintilla *editor);

// The gutter's line numbers, counted from 0 and padded to four digits. Only
// the lines on screen get their numbers, when the view changes, so an edit in
// a long document costs the same as in a short one.
class LineNumberGutter : public QObject
{
    Q_OBJECT

public:
    static constexpr int Margin = 0;
    explicit LineNumberGutter(QsciScintilla *editor);

    int digits() const { return m_digits; }
    // Numbers the lines on screen and fits the width to the line count.
    void refresh();

private:
    void fitWidth();

    QsciScintilla *m_editor;
    int m_digits = 0;
    long m_zoom = 0;
};

// The editor's key map, and the rule that a key carried by a main-menu item
// belongs to the first such item in menu order (even while it is disabled)
// and never reaches the editor.
class EditorKeys : public QObject
{
    Q_OBJECT

public:
    enum class SelectionMode { Normal, Column, Line };

    EditorKeys(QsciScintilla *editor, QMenuBar *menu);

    // The first menu item in menu order whose shortcut is key, or null.
    QAction *menuItemFor(QKeyCombination key) const;
    SelectionMode selectionMode() const { return m_mode; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Command = std::function<void()>;
    void buildKeyMap();
    void bind(QKeyCombination key, Command command);
    void bind(QKeyCombination key, unsigned int message);
    // A Shift+movement: plain, as a column block or as whole lines by the mode.
    void bindExtend(QKeyCombination key, unsigned int stream, unsigned int rect);
    void extend(unsigned int stream, unsigned int rect);
    void extendLines(unsigned int stream);

    long send(unsigned int message, long w = 0, long l = 0) const;
    void toggleOverwrite();
    void pageEdge(bool bottom, bool extend);
    void blockIndent(bool unindent);
    void insertLine();
    void deleteWordAtCaret();
    void setBookmark(int n);
    void gotoBookmark(int n);
    void matchBracket();
    void setSelectionMode(SelectionMode mode);

    static int code(QKeyCombination key);

    QsciScintilla *m_editor;
    QPointer<QMenuBar> m_menu;
    QHash<int, Command> m_commands;
    SelectionMode m_mode = SelectionMode::Normal;
    int m_bookmarkColumn[10] = {};
    // Line mode: the anchor and the real caret behind the whole-line selection.
    long m_lineAnchor = -1;
    long m_lineCaret = -1;
    long m_lineSelAnchor = -1;
    long m_lineSelCaret = -1;
};

} // namespace corvane
