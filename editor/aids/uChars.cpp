// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/aids/uChars.h"

#include "common/Windows1252.h"
#include "editor/base/MainHost.h"
#include "widgets/ErrorDisplay.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {
constexpr int Columns = 255;
// 255 columns of 24 pixels make a row 6120 pixels wide, of which the 398-pixel window shows about
// 16 at a time; the rest is reached by scrolling.
constexpr int ColumnWidth = 24;
constexpr int ClientWidth = 398;
constexpr int ClientHeight = 73;
// The code is kept beside the shown character, because sgCharsDblClick() needs the number and
// cannot take it from the text.
constexpr int CodeRole = Qt::UserRole;
} // namespace

TfrmChar::TfrmChar(MainHost &host, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmChar"));
    setWindowTitle(tr("Special Characters"));
    resize(ClientWidth, ClientHeight);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setDocumentMode(true);
    auto *tsChars = new QWidget(m_pages);
    tsChars->setObjectName(QStringLiteral("tsChars"));
    m_pages->addTab(tsChars, tr("&Characters"));

    m_sgChars = new QTableWidget(1, Columns, tsChars);
    m_sgChars->setObjectName(QStringLiteral("sgChars"));
    m_sgChars->horizontalHeader()->hide();
    m_sgChars->verticalHeader()->hide();
    m_sgChars->horizontalHeader()->setMinimumSectionSize(ColumnWidth);
    m_sgChars->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    m_sgChars->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_sgChars->setShowGrid(true);
    m_sgChars->setTabKeyNavigation(true);
    // Without this a double click would also open the cell for editing, while here it means
    // insert.
    m_sgChars->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sgChars->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setPixelSize(19);
    m_sgChars->setFont(font);
    connect(m_sgChars, &QTableWidget::cellDoubleClicked, this,
            [this] { runGuarded(this, [this] { sgCharsDblClick(); }); });

    auto *tabLayout = new QVBoxLayout(tsChars);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->addWidget(m_sgChars);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // Must come after the table is made, since it fills m_sgChars.
    FormCreate();
}

void TfrmChar::FormCreate()
{
    for (int code = FirstCode; code <= LastCode; ++code) {
        auto *cell = new QTableWidgetItem(QString(windows1252Char(static_cast<unsigned char>(code))));
        cell->setData(CodeRole, code);
        cell->setTextAlignment(Qt::AlignCenter);
        // FirstCode lands in column 0 and each later code one column further right. The table
        // takes ownership of the item.
        m_sgChars->setItem(0, code - FirstCode, cell);
    }
    m_sgChars->setCurrentCell(0, 0);
}

QByteArray TfrmChar::reference(int code)
{
    // The number is written in decimal, so 128 gives "&#128;". The result is pure ASCII and reads
    // the same in any encoding the document is likely to use.
    return "&#" + QByteArray::number(code) + ';';
}

void TfrmChar::sgCharsDblClick()
{
    const QTableWidgetItem *cell = m_sgChars->currentItem();
    // The empty cells at the end of the row hold nothing to insert.
    if (!cell)
        return;
    // The cell keeps its Windows-1252 code: for 128 to 159 it differs from the
    // character's Unicode value (the euro sign is 128, not 8364).
    m_host.InsertText(reference(cell->data(CodeRole).toInt()));
}

void TfrmChar::showEvent(QShowEvent *event)
{
    // Only the first show centres the window; later ones leave it where the user moved it. The
    // parent may be a nested widget, so its top-level window is measured. With that centre at
    // (500, 400) and a size of 398 by 73, the window moves to (301, 364).
    if (!m_placed && parentWidget()) {
        m_placed = true;
        const QRect owner = parentWidget()->window()->frameGeometry();
        move(owner.center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(event);
}

} // namespace corvane
