// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QsciScintilla;

namespace corvane::markup {

// Matching tags in an HTML editor: both tags of the element the caret
// stands in are marked, "Go to Matching Tag" and "Select Element" move
// between them, and editing one tag's name renames the other as one types
// (each key one undo step for both). Lives as long as its editor.
class TagMatch : public QObject
{
    Q_OBJECT

public:
    // The editor's indicator that marks the two tags.
    static constexpr int Indicator = 20;

    explicit TagMatch(QsciScintilla *editor);

    void setHighlighting(bool on);
    void setRenaming(bool on);
    bool highlighting() const { return m_highlighting; }
    bool renaming() const { return m_renaming; }

    // The caret to the other tag of the element it stands in, or to the
    // start tag of the element around it. False when there is none.
    bool goToMatchingTag();
    // Selects the element at the caret, start tag to end tag; with an
    // element selected, the one around it. False when there is none.
    bool selectElement();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Pair
    {
        long here = -1; // the edited tag's name start
        long there = -1;
        long hereLength = 0;
        long thereLength = 0;
    };

    void filterKeysFirst();
    void updateMarks(int updated);
    void clearMarks();
    bool renameWith(QEvent *event);
    Pair pairAtCaret(int key, long caret, long anchor) const;
    bool sessionHolds(int key, long caret, long anchor) const;

    QsciScintilla *m_editor;
    bool m_highlighting = false;
    bool m_renaming = false;
    bool m_inKey = false;
    long m_marked[4] = {-1, -1, -1, -1};
    // The pair renamed by the last key, kept while its names are the same,
    // so a name deleted to nothing can be typed anew in both tags.
    Pair m_session;
};

} // namespace corvane::markup
