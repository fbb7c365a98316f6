// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace corvane {

// An edit box for a file name with a browse button. The button calls the browse
// function (which normally shows a file dialog); a non-empty answer becomes the
// file name and is announced by afterDialog.
class FileNameEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString FileName READ fileName WRITE setFileName)

public:
    // Gets the current name, returns the chosen one or an empty text when cancelled.
    using BrowseFunction = std::function<QString(const QString &current)>;

    explicit FileNameEdit(QWidget *parent = nullptr);

    QString fileName() const;
    void setFileName(const QString &name);
    void setBrowseFunction(BrowseFunction browse) { m_browse = std::move(browse); }

    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *browseButton() const { return m_button; }

public slots:
    void browse();

signals:
    void afterDialog(const QString &fileName);

private:
    QLineEdit *m_edit;
    QToolButton *m_button;
    BrowseFunction m_browse;
};

} // namespace corvane
