#pragma once

#include "widgets/UiSeams.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace corvane {

// A file name box with a browse button, kept small and in one place until the
// shared file name box replaces it. The browse button asks through the file
// dialog seam; a confirmed choice fills the box and is announced.
class RtfFileNameBox : public QWidget
{
    Q_OBJECT

public:
    RtfFileNameBox(const ui::FileDialogRequest &request, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *browseButton() const { return m_button; }

signals:
    // After the browse dialog was confirmed with this name.
    void fileChosen(const QString &fileName);

private:
    void browse();

    ui::FileDialogRequest m_request;
    QLineEdit *m_edit;
    QToolButton *m_button;
};

} // namespace corvane
