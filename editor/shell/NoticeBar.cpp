// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/NoticeBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace corvane {

// A hidden one-line panel with a wrapped text and a close button; tell fills it and shows it, and
// the button merely hides it, so the same bar can be used again with the next message.
NoticeBar::NoticeBar(const QString &name, QWidget *parent)
    : QFrame(parent)
    , m_text(new QLabel(this))
    , m_close(new QToolButton(this))
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setFocusPolicy(Qt::NoFocus);
    m_text->setObjectName(name + QLatin1String("Text"));
    m_text->setForegroundRole(QPalette::ToolTipText);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText); // a file's name is never markup
    // The name must not be empty, as its first letter is read here. For example, "startNotice"
    // gives "btnStartNoticeClose", beside the label "startNoticeText".
    m_close->setObjectName(QLatin1String("btn") + name.at(0).toUpper() + name.mid(1) +
                           QLatin1String("Close"));
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 3, 6, 3);
    row->addWidget(m_text, 1);
    row->addWidget(m_close);
    connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
    hide();
}

// A message told while the bar is still shown replaces the earlier one; nothing is queued. The
// button's texts are set here too, so they are translated anew with each message.
void NoticeBar::tell(const QString &message)
{
    m_text->setText(message);
    setAccessibleName(message);
    m_close->setToolTip(tr("Close"));
    m_close->setAccessibleName(m_close->toolTip());
    show();
}

QString NoticeBar::text() const
{
    return m_text->text();
}

} // namespace corvane
