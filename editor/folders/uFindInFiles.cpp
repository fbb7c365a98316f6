// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/folders/uFindInFiles.h"

#include "editor/base/SciCalls.h"

#include "common/FolderText.h"
#include "common/RegularFile.h"
#include "common/TreeScan.h"
#include "editor/base/MainHost.h"
#include "editor/base/Settings.h"
#include "widgets/ErrorDisplay.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QThread>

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

// The result list. Every row is as high as any other and as wide as the
// widest, so thousands of rows are laid out without measuring each one at
// every layout; a row's width is taken once, as it joins.
class ResultList : public QListWidget
{
public:
    explicit ResultList(QWidget *parent)
        : QListWidget(parent)
    {
        std::fill(std::begin(m_asciiWidths), std::end(m_asciiWidths), -1);
        setUniformItemSizes(true);
        setItemDelegate(new RowDelegate(*this));
    }

    void append(const QList<TfrmFindInFiles::FoundRow> &rows)
    {
        if (rows.isEmpty())
            return;
        if (count() == 0)
            m_widest = 0;
        QStringList texts;
        texts.reserve(rows.size());
        for (const TfrmFindInFiles::FoundRow &row : rows) {
            texts.append(row.text);
            m_widest = qMax(m_widest, textWidth(row.text));
        }
        const int first = count();
        insertItems(first, texts); // the view hears of them once
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (!rows.at(i).ownPath.isEmpty())
                item(first + int(i))->setData(Qt::UserRole, rows.at(i).ownPath);
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            std::fill(std::begin(m_asciiWidths), std::end(m_asciiWidths), -1);
            m_widest = 0;
            for (int i = 0; i < count(); ++i)
                m_widest = qMax(m_widest, textWidth(item(i)->text()));
        }
        QListWidget::changeEvent(event);
    }

private:
    class RowDelegate : public QStyledItemDelegate
    {
    public:
        explicit RowDelegate(ResultList &list)
            : QStyledItemDelegate(&list)
            , m_list(list)
        {
        }
        // Asked for one row only, which stands for all: its height and
        // padding, and room for the widest row.
        QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
        {
            const QSize own = QStyledItemDelegate::sizeHint(option, index);
            const int padding = own.width() - option.fontMetrics.horizontalAdvance(index.data().toString());
            return {qMax(own.width(), m_list.m_widest + padding), own.height()};
        }

    private:
        const ResultList &m_list;
    };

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

    int m_widest = 0;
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
                                                                                 {"chkRegex.Checked"},
                                                                                 {"chkLines.Checked"},
                                                                             });
} // namespace

TfrmFindInFiles::TfrmFindInFiles(MainHost &host, QWidget *parent)
    : FolderWindow(FindInFilesSettings, tr("Find In Files"), parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmFindInFiles"));
    cboFind = new HistoryComboBox(this);
    cboFind->setObjectName(QStringLiteral("cboFind"));
    auto *findLabel = new QLabel(tr("&Find"), this);
    findLabel->setObjectName(QStringLiteral("Label1"));
    findLabel->setBuddy(cboFind);
    Button1->setText(tr("&Find"));
    lbFiles = new ResultList(this);
    lbFiles->setObjectName(QStringLiteral("lbFiles"));
    chkRegex = new QCheckBox(tr("Regular e&xpression"), this);
    chkRegex->setObjectName(QStringLiteral("chkRegex"));
    chkRegex->setToolTip(tr("The text to find is a regular expression (PCRE2)."));
    chkLines = new QCheckBox(tr("Matching &lines"), this);
    chkLines->setObjectName(QStringLiteral("chkLines"));
    chkLines->setToolTip(tr("Lists the lines that hold matches under each file."));
    m_lines = new FoundLinesModel(this);
    lvLines = new QListView(this);
    lvLines->setObjectName(QStringLiteral("lvLines"));
    lvLines->setAccessibleName(tr("Files and matching lines"));
    lvLines->setModel(m_lines);
    lvLines->setItemDelegate(new FoundLineDelegate(lvLines));
    lvLines->setUniformItemSizes(true);
    lvLines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvLines->hide();

    auto *options = new QHBoxLayout(m_optionsBox);
    options->addWidget(chkMatchCase);
    options->addWidget(chkSub);
    options->addWidget(chkRegex);
    options->addWidget(chkLines);
    options->addStretch();
    auto *grid = new QGridLayout(this);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(cboFind, 0, 1);
    grid->addWidget(Button1, 0, 2);
    grid->addWidget(m_filesLabel, 1, 0);
    grid->addWidget(cboFiles, 1, 1);
    grid->addWidget(btnBrowse, 1, 2);
    grid->addWidget(m_folderLabel, 2, 0);
    grid->addWidget(cboDirectory, 2, 1);
    grid->addWidget(btnCancel, 2, 2);
    grid->addWidget(m_optionsBox, 3, 0, 1, 3);
    grid->addWidget(lbFiles, 4, 0, 1, 3);
    grid->addWidget(lvLines, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    chainTabOrder({cboFind, cboFiles, cboDirectory, chkMatchCase, chkSub, chkRegex, chkLines, Button1,
                   btnBrowse, btnCancel, lbFiles, lvLines});
    setFixedSize(sizeHint().expandedTo(ClientSize));

    sysScan->OnFileFound = [this](TTreeScanner &sender) { sysScanFileFound(sender); };
    connect(Button1, &QPushButton::clicked, this, &TfrmFindInFiles::Button1Click);
    connect(lbFiles, &QListWidget::itemDoubleClicked, this, &TfrmFindInFiles::lbFilesDblClick);
    connect(lvLines, &QListView::doubleClicked, this, &TfrmFindInFiles::lvLinesDblClick);
}

void TfrmFindInFiles::Button1Click()
{
    if (cboFind->currentText().isEmpty() || scanRunning())
        return;
    if (chkRegex->isChecked() || chkLines->isChecked()) {
        startSearchRun();
        return;
    }
    lvLines->hide();
    lbFiles->show();
    m_search.reset();
    m_lines->clear();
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
        sysScan->TestAhead = [needle, matchCase](const FileAt &at, std::any &) {
            RegularFile file(at, RegularFile::TrustListing);
            // A big file is read here, between the window's events. Its size
            // may not be known before it has been read that far.
            struct TooBig
            {
            };
            if (file.size() > AheadSizeLimit)
                return TTreeScanner::NotTested;
            try {
                return foldertext::fileHoldsText(file, needle, matchCase,
                                                 [&file] {
                                                     if (file.position() > AheadSizeLimit)
                                                         throw TooBig();
                                                 })
                           ? 1
                           : 0;
            } catch (const TooBig &) {
                return TTreeScanner::NotTested;
            }
        };
        runScan();
    });
}

void TfrmFindInFiles::startSearchRun()
{
    runGuarded(this, [this] {
        // A bad pattern is told before anything else happens.
        auto search = std::make_shared<const FolderSearch>(FolderSearch::Options{
            cboFind->currentText(), chkMatchCase->isChecked(), chkRegex->isChecked(), chkLines->isChecked()});
        setWindowTitle(tr("Searching for files...."));
        addToHistory(cboFind);
        addToHistory(cboFiles);
        addToHistory(cboDirectory);
        const bool lines = chkLines->isChecked();
        lbFiles->setVisible(!lines);
        lvLines->setVisible(lines);
        lbFiles->clear();
        m_lines->clear();
        m_search = search;
        struct ShowRest
        {
            TfrmFindInFiles *window;
            ~ShowRest() { window->showFoundRows(); }
        } showRest{this};
        m_sinceRowsShown.invalidate();
        sysScan->TestAhead = [search](const FileAt &at, std::any &found) {
            RegularFile file(at, RegularFile::TrustListing);
            if (file.size() > AheadSizeLimit)
                return TTreeScanner::NotTested;
            struct TooBig
            {
            };
            try {
                FileMatches matches = search->search(
                    file,
                    [&file] {
                        if (file.position() > AheadSizeLimit)
                            throw TooBig();
                    },
                    [] {
                        // The window's thread runs this test too, while it waits for
                        // others: a slow pattern must not keep its events (Cancel) waiting.
                        if (QThread::currentThread() == QCoreApplication::instance()->thread())
                            QCoreApplication::processEvents();
                    });
                const bool holds = matches.holds;
                if (holds)
                    found = std::move(matches);
                return holds ? 1 : 0;
            } catch (const TooBig &) {
                return TTreeScanner::NotTested;
            } catch (const MatchStopped &) {
                return TTreeScanner::NotTested; // the report ends the run
            }
        };
        runScan();
    });
}

void TfrmFindInFiles::stopRun()
{
    if (m_search)
        m_search->stop();
}

void TfrmFindInFiles::searchFileFound(TTreeScanner &sender)
{
    if (m_search->stopped())
        throw MatchStopped();
    const FileAt file = sender.FoundAt();
    FileMatches matches;
    if (sender.AheadResult() == 0)
        return;
    if (sender.AheadResult() != TTreeScanner::NotTested)
        matches = std::any_cast<FileMatches>(std::move(sender.AheadFound()));
    else
        matches = m_search->search(
            file, [] { QCoreApplication::processEvents(); }, [] { QCoreApplication::processEvents(); });
    if (!matches.holds)
        return;
    const QString &path = file.path;
    if (m_search->options().lines) {
        m_foundFiles.push_back({printableFileName(path), path, std::move(matches)});
    } else {
        FoundRow row{printableFileName(path), {}};
        if (row.text != path)
            row.ownPath = path;
        m_foundRows.append(std::move(row));
    }
    const qsizetype waiting = qsizetype(m_foundFiles.size()) + m_foundRows.size();
    const qsizetype shown = m_search->options().lines ? m_lines->fileCount() : lbFiles->count();
    if (!m_sinceRowsShown.isValid() || m_sinceRowsShown.hasExpired(RowsInterval) ||
        waiting >= qMax(RowsAtOnce, shown / 2))
        showFoundRows();
}

void TfrmFindInFiles::showFoundRows()
{
    static_cast<ResultList *>(lbFiles)->append(m_foundRows);
    m_foundRows.clear();
    m_lines->append(std::move(m_foundFiles));
    m_foundFiles.clear();
    m_sinceRowsShown.start();
}

void TfrmFindInFiles::sysScanFileFound(TTreeScanner &sender)
{
    if (m_search) {
        searchFileFound(sender);
        return;
    }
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
        FoundRow row{printableFileName(path), {}};
        if (row.text != path)
            row.ownPath = path;
        m_foundRows.append(std::move(row));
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

void TfrmFindInFiles::lvLinesDblClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString path = index.data(FoundLinesModel::PathRole).toString();
    const bool line = index.data(FoundLinesModel::IsLineRole).toBool();
    const QPoint start = index.data(FoundLinesModel::StartRole).toPoint();
    const QPoint end = index.data(FoundLinesModel::EndRole).toPoint();
    runGuarded(this, [&] {
        m_host.LoadFile(path);
        if (!line)
            return;
        // The file as the editor holds it counts its lines as the search did.
        QsciScintilla *editor = m_host.editor();
        const auto at = [editor](QPoint spot) {
            const long lineStart = sci(editor, QsciScintillaBase::SCI_POSITIONFROMLINE, spot.y());
            const long lineEnd = sci(editor, QsciScintillaBase::SCI_GETLINEENDPOSITION, spot.y());
            return lineStart < 0 ? editor->length() : std::min<long>(lineStart + spot.x(), lineEnd);
        };
        sci(editor, QsciScintillaBase::SCI_SETSEL, at(start), at(end));
        sci(editor, QsciScintillaBase::SCI_SCROLLCARET);
        editor->setFocus();
    });
}

} // namespace corvane
