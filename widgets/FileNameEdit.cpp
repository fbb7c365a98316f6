// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FileNameEdit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace corvane {

// Joins a line edit and a browse button into one control whose name lives only in the edit's text.
// A click runs browse(), which stores a non-empty answer before it emits afterDialog, so listeners
// already read the new name from fileName().
FileNameEdit::FileNameEdit(QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_button(new QToolButton(this))
{
    m_edit->setObjectName(QStringLiteral("edit"));
    m_button->setObjectName(QStringLiteral("browse"));
    m_button->setText(QStringLiteral("..."));
    // A click on the button leaves the focus where it was.
    m_button->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);
    connect(m_button, &QToolButton::clicked, this, &FileNameEdit::browse);
}

QString FileNameEdit::fileName() const
{
    return m_edit->text();
}

void FileNameEdit::setFileName(const QString &name)
{
    m_edit->setText(name);
}

void FileNameEdit::browse()
{
    // With no browse function set, the button does nothing.
    if (!m_browse)
        return;
    const QString chosen = m_browse(fileName());
    if (chosen.isEmpty())
        return;
    setFileName(chosen);
    emit afterDialog(chosen);
}

} // namespace corvane
