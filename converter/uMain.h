// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TextToHtml.h"

#include "widgets/TextConversionRun.h"
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace corvane {
class ColorComboBox;
class FileNameEdit;
class GradientPanel;
class GradientProgress;
class TextToHtmlForm;
} // namespace corvane

namespace corvane::plaintag {

class TfrmAbout;

// Plaintag's main window: the converter's controls on a navy-to-white panel.
// Given a file on the command line it converts that file when first painted
// and closes.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    // arguments: the command line after the program name.
    explicit TfrmMain(const QStringList &arguments = {}, QWidget *parent = nullptr);
    ~TfrmMain() override;

    TTextToHtmlOptions conversionOptions() const;
    TfrmAbout *aboutWindow() const { return frmAbout; }

public slots:
    void btnGoClick();
    void btnCloseClick();
    void Button2Click(); // "About"
    void chkPClick();
    void chkBRClick();
    void feInputAfterDialog(const QString &fileName);

signals:
    // The command line's conversion has run (converted tells whether it succeeded).
    void commandLineDone(bool converted);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormPaint();
    void createControls();
    QLayout *createOptions(QWidget *panel);
    QLayout *createButtons(QWidget *panel);
    void createProgressBar(QWidget *panel);
    void runCommandLine();
    void Convert(); // the Go steps; throws

    void restoreSettings();
    void saveSettings();

    QStringList m_arguments;
    bool m_firstPaint = false;
    bool m_settingsRestored = false;
    TextConversionRun m_run;

    GradientPanel *m_gradientPanel = nullptr;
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
    QCheckBox *chkBR = nullptr;
    QPushButton *btnGo = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *Button2 = nullptr; // "About"
    QLabel *m_pagePicture = nullptr;
    GradientProgress *pbar = nullptr;
    TfrmAbout *frmAbout = nullptr;
};

} // namespace corvane::plaintag
