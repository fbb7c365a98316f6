#pragma once

#include <QDialog>
#include <QSpinBox>

class QLabel;
class QPushButton;

namespace corvane {

// A whole-number entry that takes any number typed, however large; a number
// past the upper bound reads as the upper bound instead of being refused
// key by key (which would leave "9" of a typed "999").
class TSpinEdit : public QSpinBox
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

    QLabel *Label1 = nullptr;
    TSpinEdit *seLine = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    // Neither Enter nor Escape closes this dialog; only its buttons do.
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace corvane
