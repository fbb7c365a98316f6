// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QsciScintilla;

namespace corvane::markup {

// Closing tags as one types: the '>' of a start tag puts its end tag after
// the caret, "</" is finished with the innermost open element's name. Each
// insertion is an undo step of its own. Lives as long as its editor.
class CloseTags : public QObject
{
    Q_OBJECT

public:
    explicit CloseTags(QsciScintilla *editor);

    void setEnabled(bool on) { m_enabled = on; }
    bool enabled() const { return m_enabled; }

private:
    void charAdded(int ch);
    void startTagEnded(long caret);
    void endTagBegun(long caret);
    void insert(long at, const QByteArray &text, long caretAfter);

    QsciScintilla *m_editor;
    bool m_enabled = true;
};

} // namespace corvane::markup
