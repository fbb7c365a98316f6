#include "editor/search/uGotoLine.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace corvane {

TfrmGoto::TfrmGoto(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGoto"));
    setWindowTitle(QStringLiteral("Go To Line"));
    setFixedSize(185, 84);

    Label1 = new QLabel(QStringLiteral("Line &Number"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 14, 70, 16);
    seLine = new QSpinBox(this);
    seLine->setObjectName(QStringLiteral("seLine"));
    seLine->setRange(0, 0);
    seLine->setValue(0);
    seLine->setGeometry(84, 10, 93, 22);
    Label1->setBuddy(seLine);

    auto addButton = [this](const char *name, const QString &caption, int x) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setGeometry(x, 48, 75, 25);
        return button;
    };
    Button1 = addButton("Button1", QStringLiteral("&OK"), 16);
    Button2 = addButton("Button2", QStringLiteral("&Cancel"), 96);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmGoto::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace corvane
