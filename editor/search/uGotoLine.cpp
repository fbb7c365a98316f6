// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/uGotoLine.h"

#include "editor/base/SciCalls.h"

#include <Qsci/qsciscintilla.h>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace corvane {

namespace {
using Sci = QsciScintillaBase;

// Asks for a line number counted from 0 and moves the caret there. GoToLine sets the entry's
// bounds from the editor, runs the dialog and, on OK, passes the typed number through
// gotoTargetLine to placeCaretOnLine. The entry accepts digits beyond its upper bound while typing
// and brings them into range only when they are read.
const QSize DesignedSize(185, 84);

// Only ASCII 0 to 9 count: an empty text, a sign or another script's digits give false.
bool allDigits(const QString &text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

int SpinEdit::typedValue() const
{
    // The field's text is read rather than value(). Plain digits take the path that copes with
    // overflow; a signed number is parsed and clamped, so with bounds 0 to 99 "+3" gives 3 and
    // "-5" gives 0.
    const QString typed = cleanText().trimmed();
    if (allDigits(typed))
        return valueFromText(typed);
    bool whole = false;
    const int value = typed.toInt(&whole);
    return whole ? std::clamp(value, minimum(), maximum()) : minimum();
}

QValidator::State SpinEdit::validate(QString &input, int &pos) const
{
    // The base class would refuse a digit that takes the number past the maximum. The condition
    // matches the one in valueFromText; the two must stay in step, or a text let in here would be
    // read by the base class's rules.
    if (minimum() >= 0 && allDigits(input.trimmed()))
        return QValidator::Acceptable;
    return QSpinBox::validate(input, pos);
}

int SpinEdit::valueFromText(const QString &text) const
{
    const QString digits = text.trimmed();
    if (minimum() < 0 || !allDigits(digits))
        return QSpinBox::valueFromText(text);
    // With digits only, a failed conversion can only mean overflow, so it reads as the maximum.
    // The comparison is made before narrowing to int: with a maximum of 99, "250" and a row of
    // thirty nines both give 99.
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
    setWindowTitle(tr("Go To Line"));

    lineLabel = new QLabel(tr("Line &Number"), this);
    lineLabel->setObjectName(QStringLiteral("Label1"));
    seLine = new SpinEdit(this);
    seLine->setObjectName(QStringLiteral("seLine"));
    seLine->setRange(0, 0);
    seLine->setValue(0);
    lineLabel->setBuddy(seLine);

    auto addButton = [this](const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    };
    Button1 = addButton("Button1", tr("&OK"));
    Button2 = addButton("Button2", tr("&Cancel"));

    // Laid out rather than placed, so the label keeps its whole text in any
    // font; the designed size is the least the dialog takes.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->addWidget(lineLabel, 0, 0);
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
    // The base class would reject the dialog on Escape and press a default button on Enter, so
    // these keys must not reach it.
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

long gotoTargetLine(long value, long lineCount)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With
    // 100 lines, 120 becomes 99 and -3 becomes 0.
    return std::clamp<long>(value, 0, std::max(0L, lineCount - 1));
}

void placeCaretOnLine(QsciScintilla *editor, long line)
{
    // The caret keeps its column as on a vertical move, on an existing line.
    const long caret = sci(editor, Sci::SCI_GETCURRENTPOS);
    // Columns take tab widths into account, so the caret stays visually in place; on a shorter
    // line it lands at the line's end. The column has to be read before the caret moves.
    const long column = sci(editor, Sci::SCI_GETCOLUMN, caret);
    const long pos = sci(editor, Sci::SCI_FINDCOLUMN, line, column);
    sci(editor, Sci::SCI_SETEMPTYSELECTION, pos);

    // Scroll no more than needed to show the caret.
    const long first = sci(editor, Sci::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = std::max(1L, sci(editor, Sci::SCI_LINESONSCREEN));
    // Folded and wrapped lines make display lines differ from document lines, and scrolling counts
    // the former. With 20 rows starting at 10, a target on 29 needs no scrolling, while 40 makes
    // 21 the first row and so appears on the last.
    const long visibleLine = sci(editor, Sci::SCI_VISIBLEFROMDOCLINE, line);
    if (visibleLine < first)
        sci(editor, Sci::SCI_SETFIRSTVISIBLELINE, visibleLine);
    else if (visibleLine > first + onScreen - 1)
        sci(editor, Sci::SCI_SETFIRSTVISIBLELINE, visibleLine - onScreen + 1);
    // Horizontally the caret goes to the nearest visible column; then the
    // editor's usual caret policy comes back.
    sci(editor, Sci::SCI_SETXCARETPOLICY, Sci::CARET_EVEN, 0L);
    sci(editor, Sci::SCI_SCROLLCARET);
    sci(editor, Sci::SCI_SETXCARETPOLICY, Sci::CARET_SLOP | Sci::CARET_EVEN, 50L);
}

void GoToLine(QsciScintilla *editor, QWidget *parent)
{
    try {
        TfrmGoto dialog(parent);
        const long lineCount = sci(editor, Sci::SCI_GETLINECOUNT);
        const long caret = sci(editor, Sci::SCI_GETCURRENTPOS);
        const long caretLine = sci(editor, Sci::SCI_LINEFROMPOSITION, caret);
        // The maximum comes before the value: the entry starts with the range 0 to 0, which would
        // turn any caret line into 0.
        dialog.seLine->setMaximum(static_cast<int>(std::max(0L, lineCount - 1)));
        dialog.seLine->setValue(static_cast<int>(caretLine));
        if (dialog.exec() != QDialog::Accepted)
            return;
        placeCaretOnLine(editor, gotoTargetLine(dialog.seLine->typedValue(), lineCount));
    } catch (...) {
    }
}

} // namespace corvane
