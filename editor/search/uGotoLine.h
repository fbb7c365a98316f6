// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSpinBox>

class QLabel;
class QPushButton;
class QsciScintilla;

namespace corvane {

// A whole-number entry that takes any number typed, however large; a number
// past the upper bound reads as the upper bound instead of being refused
// key by key (which would leave "9" of a typed "999").
class SpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

    // The text as typed, read within the bounds; not a whole number: the
    // lower bound.
    int typedValue() const;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
};

// "Go To Line": a line number counted from 0, as the gutter shows it.
class TfrmGoto : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmGoto(QWidget *parent = nullptr);

    QLabel *lineLabel = nullptr;
    SpinEdit *seLine = nullptr;
    QPushButton *Button1 = nullptr; // "OK"
    QPushButton *Button2 = nullptr; // "Cancel"

protected:
    // Neither Enter nor Escape closes this dialog; only its buttons do.
    void keyPressEvent(QKeyEvent *event) override;
};

// The line (counted from 0) a typed value goes to: within the existing lines,
// the first line when the text has none.
long gotoTargetLine(long value, long lineCount);

// Puts the caret on line (counted from 0), keeping its column as a vertical
// move does, and scrolls no more than needed to show it.
void placeCaretOnLine(QsciScintilla *editor, long line);

// "Go To Line" on editor: asks in a dialog over parent, starting at the
// caret's line, and moves the caret on OK. Whatever goes wrong is dropped
// without a message; the caret simply stays where it was.
void GoToLine(QsciScintilla *editor, QWidget *parent);

} // namespace corvane
