// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/FileCompare.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QLocale>

class QCheckBox;
class QLabel;
class QListView;
class QPushButton;

namespace corvane {

class FileNameEdit;
class GradientProgress;

// The entries of a comparison's report as list rows. A row's text is made
// when the list asks for it, so a report with a line per differing line of
// two large files fills the list at once.
class DiffReportModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setReport(CompareReport report, const QLocale &locale = QLocale());
    void clear() { setReport({}); }
    const CompareReport &report() const { return m_report; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    CompareReport m_report;
    QLocale m_locale;
};

// "File Compare": compares two text files line by line and lists the pairs
// of lines that differ, with the share of the longer line they begin alike.
class TfrmFileCompare : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFileCompare(QWidget *parent = nullptr);

    QLabel *mainFileLabel;
    FileNameEdit *feMain;
    QLabel *compareFileLabel;
    FileNameEdit *feCompare;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QCheckBox *chkIgnore;
    QLabel *reportLabel;
    QListView *lbDiff;
    GradientProgress *pbar;

    DiffReportModel *report() const { return m_report; }

public slots:
    void btnOKClick();
    void btnCancelClick();

private:
    void compare();
    void showProgress(qsizetype compared, qsizetype total);

    DiffReportModel *m_report;
};

} // namespace corvane
