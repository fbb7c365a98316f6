/*
 * Joins a line edit and a "..." button into one widget whose text is the file name. Only a name
 * confirmed in the dialog emits fileChosen; typing or setText() does not.
 */
#include "editor/convert/RtfFileNameBox.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace corvane {

RtfFileNameBox::RtfFileNameBox(const ui::FileDialogRequest &request, QWidget *parent)
    : QWidget(parent)
    , m_request(request)
    , m_edit(new QLineEdit(this))
    , m_button(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit);
    layout->addWidget(m_button);
    m_button->setText(QStringLiteral("..."));
    m_button->setFocusPolicy(Qt::NoFocus);
    // Focus given to the box goes to the edit, as the button takes none.
    setFocusProxy(m_edit);
    connect(m_button, &QToolButton::clicked, this, &RtfFileNameBox::browse);
}

QString RtfFileNameBox::text() const
{
    return m_edit->text();
}

void RtfFileNameBox::setText(const QString &text)
{
    m_edit->setText(text);
}

void RtfFileNameBox::browse()
{
    // Works on a copy, so m_request keeps its original directory for when the box is empty.
    ui::FileDialogRequest request = m_request;
    if (!text().isEmpty())
        request.directory = text();
    const QStringList chosen = ui::showFileDialog(this, request);
    if (chosen.isEmpty())
        return;
    setText(chosen.first());
    emit fileChosen(chosen.first());
}

} // namespace corvane
