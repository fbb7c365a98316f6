#include "editor/search/uGotoLine.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace corvane {

namespace {
const QSize DesignedSize(185, 84);

bool allDigits(const QString &text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

int TSpinEdit::typedValue() const
{
    const QString typed = cleanText().trimmed();
    if (allDigits(typed))
        return valueFromText(typed);
    bool whole = false;
    const int value = typed.toInt(&whole);
    return whole ? std::clamp(value, minimum(), maximum()) : minimum();
}

QValidator::State TSpinEdit::validate(QString &input, int &pos) const
{
    if (minimum() >= 0 && allDigits(input.trimmed()))
        return QValidator::Acceptable;
    return QSpinBox::validate(input, pos);
}

int TSpinEdit::valueFromText(const QString &text) const
{
    const QString digits = text.trimmed();
    if (minimum() < 0 || !allDigits(digits))
        return QSpinBox::valueFromText(text);
    bool fits = false;
    const qlonglong value = digits.toLongLong(&fits);
    if (!fits || value > maximum())
        return maximum();
    return std::max(static_cast<int>(value), minimum());
}

TfrmGoto::TfrmGoto(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGoto"));
    setWindowTitle(QStringLiteral("Go To Line"));

    Label1 = new QLabel(QStringLiteral("Line &Number"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    seLine = new TSpinEdit(this);
    seLine->setObjectName(QStringLiteral("seLine"));
    seLine->setRange(0, 0);
    seLine->setValue(0);
    Label1->setBuddy(seLine);

    auto addButton = [this](const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    };
    Button1 = addButton("Button1", QStringLiteral("&OK"));
    Button2 = addButton("Button2", QStringLiteral("&Cancel"));

    // Laid out rather than placed, so the label keeps its whole text in any
    // font; the designed size is the least the dialog takes.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(seLine, 0, 1);
    grid->addWidget(Button1, 1, 0);
    grid->addWidget(Button2, 1, 1);
    grid->setColumnStretch(1, 1);
    setFixedSize(sizeHint().expandedTo(DesignedSize));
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
