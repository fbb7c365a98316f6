#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace corvane {

// "Go To Line": a line number counted from 0, as the gutter shows it.
class TfrmGoto : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmGoto(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QSpinBox *seLine = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    // Neither Enter nor Escape closes this dialog; only its buttons do.
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace corvane
