// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/compare/uFileCompare.h"

#include "widgets/ErrorDisplay.h"
#include "widgets/FileNameEdit.h"
#include "widgets/GradientProgress.h"
#include "widgets/UiSeams.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The constructor and the end of compare() both take the title from here, so the title put back
// after a run matches the first one.
QString caption()
{
    return TfrmFileCompare::tr("File Compare");
}

// A lower bound, not the final size: the constructor enlarges it in either direction if the layout
// needs more room.
constexpr QSize kClientSize(414, 455);
constexpr int kReportHeight = 344;
constexpr int kBarHeight = 16;

} // namespace

// The report and the locale change together between the begin and end of the reset, so an attached
// view drops its old rows and cannot ask for a row of the new report by the old count. The locale
// is kept because row texts are made later, in data().
void DiffReportModel::setReport(CompareReport report, const QLocale &locale)
{
    beginResetModel();
    m_report = std::move(report);
    m_locale = locale;
    endResetModel();
}

// Rows have no children, hence 0 under a valid parent. The minimum is taken in qsizetype before
// the cast, so a count above INT_MAX cannot wrap to a negative number.
int DiffReportModel::rowCount(const QModelIndex &parent) const
{
    // A list row number is an int; a report that long is cut short.
    return parent.isValid() ? 0 : int(qMin<qsizetype>(m_report.entryCount(), INT_MAX));
}

QVariant DiffReportModel::data(const QModelIndex &index, int role) const
{
    // Besides the text no role is served. The row is checked against rowCount(), so an index kept
    // from a longer report gives an empty value instead of reading past the end.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return m_report.entry(index.row(), m_locale);
}

// Each widget has the dialog as its parent and is deleted with it. Qt's tab order follows the
// order of creation, so reordering the members and this list also changes how Tab moves through
// the dialog.
TfrmFileCompare::TfrmFileCompare(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , mainFileLabel(new QLabel(tr("&Main File"), this))
    , feMain(new FileNameEdit(this))
    , compareFileLabel(new QLabel(tr("&Compare File"), this))
    , feCompare(new FileNameEdit(this))
    , btnOK(new QPushButton(tr("&OK"), this))
    , btnCancel(new QPushButton(tr("&Cancel"), this))
    , chkIgnore(new QCheckBox(tr("&Ignore Case"), this))
    , reportLabel(new QLabel(tr("Difference &Report"), this))
    , lbDiff(new QListView(this))
    , pbar(new GradientProgress(this))
    , m_report(new DiffReportModel(this))
{
    setObjectName(QStringLiteral("frmFileCompare"));
    setWindowTitle(caption());
    mainFileLabel->setObjectName(QStringLiteral("Label1"));
    feMain->setObjectName(QStringLiteral("feMain"));
    compareFileLabel->setObjectName(QStringLiteral("Label2"));
    feCompare->setObjectName(QStringLiteral("feCompare"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    chkIgnore->setObjectName(QStringLiteral("chkIgnore"));
    reportLabel->setObjectName(QStringLiteral("Label3"));
    lbDiff->setObjectName(QStringLiteral("lbDiff"));
    pbar->setObjectName(QStringLiteral("pbar"));

    mainFileLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    compareFileLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A label's mnemonic moves the focus to its buddy, so the labels point at the line edits
    // inside the file name boxes.
    mainFileLabel->setBuddy(feMain->lineEdit());
    compareFileLabel->setBuddy(feCompare->lineEdit());
    reportLabel->setBuddy(lbDiff);
    // Both boxes share this function. value(0) turns an empty result list into an empty string,
    // where first() would need at least one entry.
    auto browse = [this](const QString &current) {
        ui::FileDialogRequest request;
        request.kind = ui::FileDialogRequest::OpenFile;
        request.directory = current;
        return ui::showFileDialog(this, request).value(0);
    };
    feMain->setBrowseFunction(browse);
    feCompare->setBrowseFunction(browse);
    // Enter in a box does not start a comparison.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    lbDiff->setModel(m_report);
    lbDiff->setUniformItemSizes(true); // rows are never measured one by one
    lbDiff->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbDiff->setMinimumHeight(kReportHeight);
    pbar->setFixedHeight(kBarHeight);
    // The scale is percent, matching what showProgress() passes.
    pbar->setMaximum(100);
    pbar->setPosition(0);
    pbar->setGradient(Qt::blue, Qt::red);
    pbar->setTextColor(Qt::white);

    auto *top = new QGridLayout;
    top->setContentsMargins(8, 8, 8, 4);
    top->setVerticalSpacing(4);
    top->addWidget(mainFileLabel, 0, 0);
    top->addWidget(feMain, 0, 1);
    top->addWidget(btnOK, 0, 2);
    top->addWidget(compareFileLabel, 1, 0);
    top->addWidget(feCompare, 1, 1);
    top->addWidget(btnCancel, 1, 2);
    top->addWidget(chkIgnore, 2, 1);
    top->addWidget(reportLabel, 3, 0, 1, 3);
    // The outer layout has no margins, so the list and the bar reach the window's edges while the
    // grid above keeps its own.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(lbDiff, 1);
    layout->addWidget(pbar);
    // This comes after all widgets are in the layout, since minimumSize() counts what has been
    // added. Each dimension takes the larger value: a minimum of 430 by 440 would give 430 by 455.
    setFixedSize(kClientSize.expandedTo(layout->minimumSize()));

    connect(btnOK, &QPushButton::clicked, this, &TfrmFileCompare::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmFileCompare::btnCancelClick);
    feMain->setFocus();
}

void TfrmFileCompare::btnOKClick()
{
    runGuarded(this, [this] { compare(); });
}

void TfrmFileCompare::btnCancelClick()
{
    reject();
}

// Runs to the end on the calling thread. The main name is tested first, so with both boxes empty
// the user sees one message, and the old report and title stay as they were.
void TfrmFileCompare::compare()
{
    if (feMain->fileName().isEmpty()) {
        ui::showPlainMessage(this, tr("Please enter a main filename"));
        return;
    }
    if (feCompare->fileName().isEmpty()) {
        ui::showPlainMessage(this, tr("Please enter filename to compare with main file"));
        return;
    }
    setWindowTitle(tr("Working...."));
    // The destructor puts the title back on every way out of the function, also when
    // compareFiles() throws.
    struct RestoreCaption
    {
        TfrmFileCompare *w;
        ~RestoreCaption() { w->setWindowTitle(caption()); }
    } restore{this};
    // The old rows go before the work starts, so a comparison that fails leaves an empty list and
    // not the result of an earlier pair.
    m_report->clear();
    pbar->setPosition(0);
    CompareReport report =
        compareFiles(feMain->fileName(), feCompare->fileName(), chkIgnore->isChecked(),
                     [this](qsizetype compared, qsizetype total) { showProgress(compared, total); });
    m_report->setReport(std::move(report));
}

void TfrmFileCompare::showProgress(qsizetype compared, qsizetype total)
{
    // Multiplying first keeps the fraction: 1 of 3 gives 100 / 3 = 33, while dividing first would
    // give 0. A total of 0 shows 0 and avoids a division by zero.
    pbar->setPosition(total > 0 ? compared * 100 / total : 0);
    // No events run during the comparison: paint the bar now. The comparison
    // calls this once per whole percent, so this is at most 101 paints.
    pbar->repaint();
}

} // namespace corvane
