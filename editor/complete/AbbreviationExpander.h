// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/complete/EmmetEngine.h"

#include <QObject>
#include <functional>
#include <optional>

class QsciScintilla;
class QWidget;

namespace corvane::complete {

// Emmet's abbreviations in one editor: "Expand Abbreviation" turns the one
// before the caret into its markup or CSS, "Wrap with Abbreviation" puts the
// selection inside one; each is one undo step. The caret goes to the first
// place to fill in, and while those places are live Tab and Shift+Tab move
// between them (Escape, or moving away, ends that). The editor's child, only
// while the option is on.
class AbbreviationExpander : public QObject
{
    Q_OBJECT

public:
    explicit AbbreviationExpander(QsciScintilla *editor);

    static void apply(QsciScintilla *editor, bool on);
    static AbbreviationExpander *of(QsciScintilla *editor);

    // False, with nothing changed, when no abbreviation stands there.
    bool expandAtCaret();
    // The selection, or the caret's line without its indentation.
    bool wrapSelection(const QString &abbreviation);
    // Asks for the abbreviation (through the seam below) and wraps.
    void wrapWithAbbreviation();
    bool fieldsLive() const { return !m_fields.isEmpty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void insert(long from, long to, const Expansion &expansion);
    void enterField(qsizetype i);
    bool moveField(int step);
    void endFields();

    QsciScintilla *m_editor;
    QList<Field> m_fields; // live places, at their positions in the text
    qsizetype m_current = 0;
    long m_lengthAtEnter = 0; // the text's length when the caret entered the current place
    long m_end = 0;           // where the expansion ends
};

// The question for "Wrap with Abbreviation"; tests answer it. Empty: cancelled.
using AbbreviationPrompt = std::function<std::optional<QString>(QWidget *parent, const QString &last)>;
std::optional<QString> askAbbreviation(QWidget *parent, const QString &last);
void setAbbreviationPrompt(AbbreviationPrompt prompt); // empty restores the real dialog

} // namespace corvane::complete
