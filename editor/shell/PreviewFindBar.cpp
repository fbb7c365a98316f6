// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/PreviewFindBar.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace corvane {

// Builds a search bar that does no searching itself: it signals what to look for, and its owner
// reports the outcome back through the found state, which colours the text box. Return and the
// arrow buttons share one request path. Showing the bar on a different page reparents it and takes
// its event filter along, so that page's resizes put the bar back in its corner.
PreviewFindBar::PreviewFindBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PreviewFindBar"));
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 2, 2);
    layout->setSpacing(2);

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("txtPreviewFind"));
    m_text->setPlaceholderText(tr("Find in page"));
    m_text->setMinimumWidth(180);
    auto *previous = new QToolButton(this);
    previous->setObjectName(QStringLiteral("btnPreviewFindPrevious"));
    previous->setArrowType(Qt::UpArrow);
    previous->setAutoRaise(true);
    auto *next = new QToolButton(this);
    next->setObjectName(QStringLiteral("btnPreviewFindNext"));
    next->setArrowType(Qt::DownArrow);
    next->setAutoRaise(true);
    m_case = new QCheckBox(tr("Match case"), this);
    m_case->setObjectName(QStringLiteral("chkPreviewFindCase"));
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("btnPreviewFindClose"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAutoRaise(true);
    layout->addWidget(m_text);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(m_case);
    layout->addWidget(close);

    connect(m_text, &QLineEdit::returnPressed, this, [this] { request(false); });
    // Editing clears the colour of a failed search, which no longer applies to the new text. Text
    // set by code does not trigger this.
    connect(m_text, &QLineEdit::textEdited, this, [this] { setFound(true); });
    connect(previous, &QToolButton::clicked, this, [this] { request(true); });
    connect(next, &QToolButton::clicked, this, [this] { request(false); });
    connect(close, &QToolButton::clicked, this, [this] {
        hide();
        emit closed();
    });
    // A child widget would otherwise appear together with its parent.
    hide();
}

void PreviewFindBar::showOn(QWidget *page)
{
    if (parentWidget() != page) {
        // The old page must lose the filter before the parent changes, since afterwards it can't
        // be reached from here.
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        setParent(page);
        page->installEventFilter(this);
    }
    // The size is settled before placing, because the position is worked out from the bar's width.
    // Changing the parent hides a widget, so it has to be shown again after that.
    adjustSize();
    place();
    show();
    raise();
    m_text->setFocus();
    m_text->selectAll();
}

QString PreviewFindBar::text() const
{
    return m_text->text();
}

bool PreviewFindBar::matchCase() const
{
    return m_case->isChecked();
}

void PreviewFindBar::setFound(bool found)
{
    m_text->setStyleSheet(found ? QString() : QStringLiteral("QLineEdit { background: #ffd6d6; }"));
}

void PreviewFindBar::place()
{
    // Leaves 16 pixels free at the right: a bar 300 wide on a page 600 wide starts at 284. On a
    // page too narrow for it the bar starts at 0, so its text box stays in view.
    if (QWidget *page = parentWidget())
        move(std::max(0, page->width() - width() - 16), 0);
}

void PreviewFindBar::request(bool backward)
{
    // Empty text sends no request and leaves the colour as it is.
    if (!m_text->text().isEmpty())
        emit findRequested(m_text->text(), backward, m_case->isChecked());
}

bool PreviewFindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    // The resize is only observed; passing it to the base class lets the page handle it as usual.
    return QWidget::eventFilter(watched, event);
}

void PreviewFindBar::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the bar just as its button does, signal included. Hiding the bar from outside
    // sends no such signal.
    if (event->key() == Qt::Key_Escape) {
        hide();
        emit closed();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace corvane
