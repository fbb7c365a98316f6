// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace corvane {

class MainHost;
class FolderList;
class TSortListView;
class TTreeScanner;

// Lists a folder's files into a detail list through the scanner: rows come in
// batches and the window repaints between them. A folder chosen while a fill
// runs (the batches let events in) ends the older fill at once. Files that
// cannot be opened get no row. rowFor returns false to skip a file.
class FolderFill
{
public:
    using RowFor = std::function<bool(const QString &path, QStringList &texts, QIcon &icon)>;

    FolderFill(TSortListView *list, TTreeScanner *scanner);
    void fill(const QString &folder, const RowFor &rowFor);

    static constexpr int BatchRows = 1000;

private:
    TSortListView *m_list;
    TTreeScanner *m_scanner;
    int m_generation = 0;
};

// The Manager's "&Local" tab: the folder list lbDir over the detail list
// lvLocal. A double click opens the file as the document.
class LocalFilePanel : public QWidget
{
    Q_OBJECT

public:
    LocalFilePanel(MainHost &host, QWidget *parent = nullptr);
    ~LocalFilePanel() override;

    FolderList *folderList() const { return m_lbDir; }
    TSortListView *fileList() const { return m_lvLocal; }

    // Makes the folder current and lists it.
    void setFolder(const QString &folder);

public slots:
    void lbDirClick();
    void lvLocalDblClick();

private:
    MainHost &m_host;
    FolderList *m_lbDir;
    TSortListView *m_lvLocal;
    TTreeScanner *m_sysScan;
    FolderFill m_fill;
};

} // namespace corvane
