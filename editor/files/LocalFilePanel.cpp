// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/files/LocalFilePanel.h"

#include "common/RegularFile.h"
#include "common/TreeScan.h"
#include "common/uFileUtils.h"
#include "editor/base/MainHost.h"
#include "editor/files/FileFacts.h"
#include "editor/files/FolderList.h"
#include "editor/files/SortListView.h"
#include "widgets/ErrorDisplay.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

namespace corvane {

namespace {
// Thrown from inside a fill that a newer one has replaced: ends its scan.
struct FillSuperseded
{
};
} // namespace

FolderFill::FolderFill(TSortListView *list, TTreeScanner *scanner)
    : m_list(list)
    , m_scanner(scanner)
{
}

// Each fill takes a new generation number. While fill 1 lets events in after a batch, a click can
// start fill 2, which runs inside that call; back in fill 1, 1 no longer equals 2 and its scan is
// ended by the exception.
void FolderFill::fill(const QString &folder, const RowFor &rowFor)
{
    const int generation = ++m_generation;
    m_list->beginFill();
    m_scanner->InitialDirectory = folder;
    m_scanner->Recursive = false;
    m_scanner->OnFileFound = [this, generation, rowFor](TTreeScanner &scan) {
        QStringList texts;
        QIcon icon;
        try {
            // This try block covers only the making of one row, so FillSuperseded, thrown further
            // down, is not mistaken for an unreadable file.
            if (!rowFor(scan.FileFound(), texts, icon))
                return;
        } catch (const std::exception &) {
            return; // a file that cannot be opened gets no row
        }
        m_list->addRow(scan.FileFound(), texts, icon);
        // Counts only the rows not yet in the list. With 2500 rows, batches go in at 1000 and
        // 2000, and endFill adds the last 500.
        if (m_list->pendingRows() >= BatchRows) {
            m_list->flushRows();
            QCoreApplication::processEvents(); // the window repaints while it fills
            if (generation != m_generation)
                throw FillSuperseded();
        }
    };
    try {
        m_scanner->StartScan();
    } catch (const FillSuperseded &) {
        // endFill must not run here: it would flush and sort rows that belong to the newer fill.
        return; // the newer fill owns the list now
    }
    if (generation == m_generation)
        m_list->endFill();
}

// m_fill is built from m_lvLocal and m_sysScan, so it has to stay declared after both in the
// class.
LocalFilePanel::LocalFilePanel(MainHost &host, QWidget *parent)
    : QWidget(parent)
    , m_host(host)
    , m_lbDir(new FolderList(this))
    , m_lvLocal(new TSortListView(this))
    , m_sysScan(new TTreeScanner(this))
    , m_fill(m_lvLocal, m_sysScan)
{
    setObjectName(QStringLiteral("LocalFilePanel"));
    m_lbDir->setObjectName(QStringLiteral("lbDir"));
    m_lbDir->setAccessibleName(tr("Folders"));
    m_lvLocal->setObjectName(QStringLiteral("lvLocal"));
    m_lvLocal->setAccessibleName(tr("Files"));
    m_sysScan->setObjectName(QStringLiteral("sysScan"));
    m_sysScan->FileMask = QStringLiteral("*.*");

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_lbDir);
    splitter->addWidget(m_lvLocal);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(m_lbDir, &FolderList::directoryChanged, this, &LocalFilePanel::lbDirClick);
    connect(m_lvLocal, &QTreeWidget::itemDoubleClicked, this, &LocalFilePanel::lvLocalDblClick);
    // Enter on a row opens it, as a double click does.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        // WidgetShortcut limits the key to the file list's own focus, so Enter in the folder list
        // still reaches FolderList::keyPressEvent.
        auto *enter = new QShortcut(QKeySequence(key), m_lvLocal, nullptr, nullptr, Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, &LocalFilePanel::lvLocalDblClick);
    }
}

LocalFilePanel::~LocalFilePanel() = default;

void LocalFilePanel::setFolder(const QString &folder)
{
    // The files are listed through the directoryChanged signal, which calls lbDirClick directly;
    // the fill therefore runs before this returns.
    m_lbDir->setDirectory(folder);
}

void LocalFilePanel::lbDirClick()
{
    m_fill.fill(m_lbDir->directory(), [](const QString &path, QStringList &texts, QIcon &icon) {
        const FileFacts facts = fileFacts(path);
        const QString name = fileNamePart(path);
        // The order must match TSortListView::Column: Name, Size, Type, Date. fileFacts throws for
        // a file that cannot be read, and the fill then leaves the row out.
        texts = {printableFileName(path), facts.sizeText, FileTypeName(fileExtension(name)),
                 shortDateText(facts.accessed)};
        icon = fileIcon(name);
        return true;
    });
}

void LocalFilePanel::lvLocalDblClick()
{
    // Enter can arrive with no row selected; the path is then empty and nothing is opened.
    const QString path = m_lvLocal->selectedPath();
    if (path.isEmpty())
        return;
    runGuarded(window(), [this, &path] { m_host.OpenPickedFile(path); });
}

} // namespace corvane
