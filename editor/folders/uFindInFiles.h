// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/folders/FolderWindow.h"

#include <QElapsedTimer>
#include <QList>

class QListWidget;
class QListWidgetItem;

namespace corvane {

class MainHost;

// Find In Files: lists every file under a folder whose text holds a string;
// a double click opens a listed file in the editor.
class TfrmFindInFiles : public FolderWindow
{
    Q_OBJECT

public:
    explicit TfrmFindInFiles(MainHost &host, QWidget *parent = nullptr);

    HistoryComboBox *cboFind = nullptr;
    QListWidget *lbFiles = nullptr;

    // A row of the results: the path as shown, and the path itself when that
    // differs (a name that is not UTF-8).
    struct FoundRow
    {
        QString text;
        QString ownPath;
    };

public slots:
    void Button1Click();
    void lbFilesDblClick();

private:
    void sysScanFileFound(TTreeScanner &sender);
    void showFoundRows();

    MainHost &m_host;
    QList<FoundRow> m_foundRows; // found, not shown yet
    QElapsedTimer m_sinceRowsShown;
    // What the files were tested for ahead of the reports.
    QString m_aheadText;
    bool m_aheadMatchCase = false;
    // The text looked for, as bytes, and what they were made from.
    QString m_needleText;
    QByteArray m_needle;
};

} // namespace corvane
