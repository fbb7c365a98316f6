// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QStringList>

namespace corvane {

// A list of the files of one folder that match a mask, by name. It knows its
// folder and its selected file.
class FileListBox : public QListWidget
{
    Q_OBJECT

public:
    enum class Kind { Files, Programs }; // Programs: only files the user may run
    FileListBox(const QString &mask, Kind kind, QWidget *parent = nullptr);

    QString mask() const { return m_mask; }
    QString directory() const { return m_directory; }
    // Lists the folder's matching files. A folder that cannot be listed throws,
    // and the list keeps what it showed.
    void setDirectory(const QString &folder);
    // The folder joined with the selected name; empty when nothing is selected.
    QString fileName() const;

signals:
    // A double click or Enter on a file.
    void fileChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_mask;
    Kind m_kind;
    QString m_directory;
};

} // namespace corvane
