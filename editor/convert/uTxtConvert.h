// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TextToHtml.h"

#include "widgets/TextConversionRun.h"
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class ColorComboBox;
class FileDropTarget;
class FileNameEdit;
class GradientProgress;
class TextToHtmlForm;

// The editor's text-to-HTML window: gathers the options, converts the named text
// file (or each file dropped on it) and writes the page beside it.
class TfrmPlaintag : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPlaintag(QWidget *parent = nullptr);
    ~TfrmPlaintag() override;

    // The options the Go button would use now.
    TTextToHtmlOptions conversionOptions() const;

public slots:
    void btnGoClick();
    void btnCloseClick();
    void chkPClick();
    void chkBRClick();
    void feInputAfterDialog(const QString &fileName);
    void FileDrop1Drop(const QStringList &paths);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void Convert(); // the Go steps; throws
    // A box set by a rule counts as a click on it: its own rule runs at once.
    void setOptionBox(QCheckBox *box, bool checked);

    void restoreSettings();
    void saveSettings();

    TextToHtmlForm *form = nullptr; // the boxes below live in it
    FileNameEdit *feInput = nullptr;
    FileNameEdit *feOutput = nullptr;
    QLineEdit *txtTitle = nullptr;
    ColorComboBox *cboBG = nullptr;
    ColorComboBox *cboFore = nullptr;
    ColorComboBox *cboALink = nullptr;
    ColorComboBox *cboVLink = nullptr;
    ColorComboBox *cboHLink = nullptr;
    FileNameEdit *feHeader = nullptr;
    FileNameEdit *feFooter = nullptr;
    QCheckBox *chkP = nullptr;
    QLabel *m_useParagraphsLabel = nullptr;
    QCheckBox *chkBR = nullptr;
    QLabel *m_useBreaksLabel = nullptr;
    QCheckBox *chkNone = nullptr;
    QPushButton *btnGo = nullptr;
    QPushButton *btnClose = nullptr;
    GradientProgress *pbar = nullptr;
    FileDropTarget *FileDrop1 = nullptr;

    bool m_settingsRestored = false;
    QStringList m_pendingDrops;
    TextConversionRun m_run;
};

} // namespace corvane
