// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/folders/uFindInFiles.h"

#include "common/FolderText.h"
#include "common/RegularFile.h"
#include "common/TreeScan.h"
#include "editor/base/MainHost.h"
#include "editor/base/Settings.h"
#include "widgets/ErrorDisplay.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <iterator>

namespace corvane {

namespace {
const QSize ClientSize(401, 379);

// New rows join the list at most this often during a search: each batch
// costs the list one layout of all its rows.
constexpr qint64 RowsInterval = 50; // ms
constexpr qsizetype RowsAtOnce = 256;

// Files up to this size are tested on the thread that walks ahead; bigger
// ones here, where the window's events run between their chunks.
constexpr qint64 AheadSizeLimit = 4 << 20;

// The result list, whose rows are laid out from sizes known when they are
// added: measuring each row's text at every layout made a search slower with
// every row it had found.
class ResultList : public QListWidget
{
public:
    explicit ResultList(QWidget *parent)
        : QListWidget(parent)
    {
        std::fill(std::begin(m_asciiWidths), std::end(m_asciiWidths), -1);
    }

    void append(const QList<QListWidgetItem *> &items)
    {
        for (QListWidgetItem *item : items) {
            if (m_rowHeight < 0) {
                // The style's own measure once, for the padding and the height.
                addItem(item);
                QStyleOptionViewItem option;
                initViewItemOption(&option);
                const QSize hint = itemDelegate()->sizeHint(option, indexFromItem(item));
                m_padding = hint.width() - fontMetrics().horizontalAdvance(item->text());
                m_rowHeight = hint.height();
                item->setSizeHint(QSize(textWidth(item->text()) + m_padding, m_rowHeight));
                continue;
            }
            // Sized before it joins, so the list hears of it once.
            item->setSizeHint(QSize(textWidth(item->text()) + m_padding, m_rowHeight));
            addItem(item);
        }
    }

private:
    // Character by character from a table, without shaping the whole text: a
    // path needs room, not typesetting, and a search may list thousands.
    int textWidth(const QString &text)
    {
        int width = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < std::size(m_asciiWidths)) {
                if (m_asciiWidths[u] < 0)
                    m_asciiWidths[u] = fontMetrics().horizontalAdvance(c);
                width += m_asciiWidths[u];
            } else {
                width += fontMetrics().horizontalAdvance(c);
            }
        }
        return width;
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            m_rowHeight = -1;
            std::fill(std::begin(m_asciiWidths), std::end(m_asciiWidths), -1);
        }
        QListWidget::changeEvent(event);
    }

private:
    int m_padding = 0;
    int m_rowHeight = -1;
    int m_asciiWidths[128];
};

const FormSettings FindInFilesSettings(QLatin1String(settings::FindInFiles), {
                                                                                 {"cboDirectory.Items"},
                                                                                 {"cboFiles.Items"},
                                                                                 {"cboFind.Items"},
                                                                                 {"cboDirectory.Text"},
                                                                                 {"cboFiles.Text"},
                                                                                 {"cboFind.Text"},
                                                                                 {"chkMatchCase.Checked"},
                                                                                 {"chkSub.Checked"},
                                                                             });
} // namespace

TfrmFindInFiles::TfrmFindInFiles(MainHost &host, QWidget *parent)
    : FolderWindow(FindInFilesSettings, tr("Find In Files"), parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmFindInFiles"));
    cboFind = new HistoryComboBox(this);
    cboFind->setObjectName(QStringLiteral("cboFind"));
    auto *Label1 = new QLabel(tr("&Find"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(cboFind);
    Button1->setText(tr("&Find"));
    lbFiles = new ResultList(this);
    lbFiles->setObjectName(QStringLiteral("lbFiles"));

    auto *options = new QHBoxLayout(GroupBox1);
    options->addWidget(chkMatchCase);
    options->addWidget(chkSub);
    options->addStretch();
    auto *grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cboFind, 0, 1);
    grid->addWidget(Button1, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(cboFiles, 1, 1);
    grid->addWidget(btnBrowse, 1, 2);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(cboDirectory, 2, 1);
    grid->addWidget(btnCancel, 2, 2);
    grid->addWidget(GroupBox1, 3, 0, 1, 3);
    grid->addWidget(lbFiles, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    chainTabOrder(
        {cboFind, cboFiles, cboDirectory, chkMatchCase, chkSub, Button1, btnBrowse, btnCancel, lbFiles});
    setFixedSize(sizeHint().expandedTo(ClientSize));

    sysScan->OnFileFound = [this](TTreeScanner &sender) { sysScanFileFound(sender); };
    connect(Button1, &QPushButton::clicked, this, &TfrmFindInFiles::Button1Click);
    connect(lbFiles, &QListWidget::itemDoubleClicked, this, &TfrmFindInFiles::lbFilesDblClick);
}

void TfrmFindInFiles::Button1Click()
{
    if (cboFind->currentText().isEmpty() || scanRunning())
        return;
    runGuarded(this, [this] {
        setWindowTitle(tr("Searching for files...."));
        addToHistory(cboFind);
        addToHistory(cboFiles);
        addToHistory(cboDirectory);
        lbFiles->clear();
        // The rows found so far are shown however the search ends.
        struct ShowRest
        {
            TfrmFindInFiles *window;
            ~ShowRest() { window->showFoundRows(); }
        } showRest{this};
        m_sinceRowsShown.invalidate();
        // Files are tested ahead on another thread for the text as it is
        // now; an edit during the search retests here from the next file on.
        m_aheadText = cboFind->currentText();
        m_aheadMatchCase = chkMatchCase->isChecked();
        const QByteArray needle = m_aheadText.toUtf8();
        const bool matchCase = m_aheadMatchCase;
        sysScan->TestAhead = [needle, matchCase](const FileAt &at) {
            RegularFile file(at);
            // A big file is read here, between the window's events.
            if (file.size() > AheadSizeLimit)
                return TTreeScanner::NotTested;
            return foldertext::fileHoldsText(file, needle, matchCase) ? 1 : 0;
        };
        runScan();
    });
}

void TfrmFindInFiles::showFoundRows()
{
    static_cast<ResultList *>(lbFiles)->append(m_foundRows);
    m_foundRows.clear();
    m_sinceRowsShown.start();
}

void TfrmFindInFiles::sysScanFileFound(TTreeScanner &sender)
{
    // Read anew for every file: an edit during the search counts from the
    // next file on.
    const QString text = cboFind->currentText();
    const bool matchCase = chkMatchCase->isChecked();
    const FileAt file = sender.FoundAt();
    bool holds = false;
    if (sender.AheadResult() != TTreeScanner::NotTested && text == m_aheadText &&
        matchCase == m_aheadMatchCase) {
        holds = sender.AheadResult() != 0;
    } else {
        if (text != m_needleText || m_needle.isNull()) {
            m_needleText = text;
            m_needle = text.toUtf8();
        }
        // A big file lets the window's events run between its chunks.
        holds =
            foldertext::fileHoldsText(file, m_needle, matchCase, [] { QCoreApplication::processEvents(); });
    }
    if (holds) {
        const QString &path = file.path;
        // A name that is not UTF-8 is shown readable but opened by its own
        // bytes: then the path itself rides along.
        auto *item = new QListWidgetItem(printableFileName(path));
        if (item->text() != path)
            item->setData(Qt::UserRole, path);
        m_foundRows.append(item);
        // Also once the rows waiting are many beside those shown: each batch
        // lays out the whole list, but a search that ends with thousands
        // waiting would keep the user waiting for them alone.
        if (!m_sinceRowsShown.isValid() || m_sinceRowsShown.hasExpired(RowsInterval) ||
            m_foundRows.size() >= qMax(RowsAtOnce, lbFiles->count() / 2))
            showFoundRows();
    }
}

void TfrmFindInFiles::lbFilesDblClick()
{
    QListWidgetItem *item = lbFiles->currentItem();
    if (!item || !item->isSelected())
        return;
    const QVariant own = item->data(Qt::UserRole);
    const QString path = own.isValid() ? own.toString() : item->text();
    runGuarded(this, [this, &path] { m_host.LoadFile(path); });
}

} // namespace corvane
