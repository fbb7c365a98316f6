// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/folders/FolderWindow.h"

#include "editor/folders/FoundLines.h"

#include <QElapsedTimer>
#include <QList>

#include <memory>
#include <vector>

class QCheckBox;
class QListView;
class QListWidget;
class QListWidgetItem;

namespace corvane {

class MainHost;

// Find In Files: lists every file under a folder whose text holds a string;
// a double click opens a listed file in the editor. Two options of its own:
// the text as a regular expression, and the matching lines of each file
// listed under it (a double click on one opens the file at that match).
class TfrmFindInFiles : public FolderWindow
{
    Q_OBJECT

public:
    explicit TfrmFindInFiles(MainHost &host, QWidget *parent = nullptr);

    HistoryComboBox *cboFind = nullptr;
    QCheckBox *chkRegex = nullptr;
    QCheckBox *chkLines = nullptr;
    QListWidget *lbFiles = nullptr;
    QListView *lvLines = nullptr; // the results while matching lines are shown

    // A row of the results: the path as shown, and the path itself when that
    // differs (a name that is not UTF-8).
    struct FoundRow
    {
        QString text;
        QString ownPath;
    };

public slots:
    void Button1Click(); // "Find": runs the search
    void lbFilesDblClick();
    void lvLinesDblClick(const QModelIndex &index);

protected:
    void stopRun() override;

private:
    void sysScanFileFound(TTreeScanner &sender);
    void showFoundRows();
    // With a pattern or matching lines: the search is set when the run starts.
    void startSearchRun();
    void searchFileFound(TTreeScanner &sender);

    MainHost &m_host;
    QList<FoundRow> m_foundRows; // found, not shown yet
    QElapsedTimer m_sinceRowsShown;
    // What the files were tested for ahead of the reports.
    QString m_aheadText;
    bool m_aheadMatchCase = false;
    // The text looked for, as bytes, and what they were made from.
    QString m_needleText;
    QByteArray m_needle;
    // The run's search, when a pattern or the lines are asked for.
    std::shared_ptr<const FolderSearch> m_search;
    FoundLinesModel *m_lines = nullptr;
    std::vector<FoundLinesModel::File> m_foundFiles; // found, not shown yet
};

} // namespace corvane
