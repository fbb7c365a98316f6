// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/FormSettingsStore.h"
#include "widgets/HistoryComboBox.h"

#include <QDialog>
#include <QPlainTextEdit>

#include <initializer_list>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace corvane {

class TTreeScanner;

// A multi-line box whose text is stored as its lines ("memFind.Lines").
// Tab is typed into it, lines are not wrapped.
class MemoBox : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ lines WRITE setLines)

public:
    explicit MemoBox(QWidget *parent = nullptr);

    QStringList lines() const;
    void setLines(const QStringList &lines);
    // The whole text as bytes, lines joined by CR LF; a break at the end only
    // when one was typed.
    QByteArray textBytes() const;
};

// What Find In Files and Replace In Files share: the pattern and folder
// boxes, the two options, the folder picker, the scanner, and a close that
// waits for a running scan.
class FolderWindow : public QDialog
{
    Q_OBJECT

public:
    HistoryComboBox *cboFiles = nullptr;
    HistoryComboBox *cboDirectory = nullptr;
    QCheckBox *chkMatchCase = nullptr;
    QCheckBox *chkSub = nullptr;
    QPushButton *Button1 = nullptr; // "Find" or "Replace": starts the run
    QPushButton *btnBrowse = nullptr;
    QPushButton *btnCancel = nullptr;
    TTreeScanner *sysScan = nullptr;

    // While a scan runs the window closes only once it has finished.
    void done(int result) override;

    // Appends text to the box's list unless the list holds it in any case.
    static void addToHistory(HistoryComboBox *combo);

public slots:
    void btnBrowseClick();
    void btnCancelClick();

protected:
    FolderWindow(const FormSettings &settings, const QString &caption, QWidget *parent);

    // Sets the scanner from the boxes and runs it. An error ends the scan and
    // reaches the caller; the caption returns to the window's own either way.
    void runScan();
    // While a run goes on, a second press of its button starts nothing: two
    // runs over the same files would change them twice.
    bool scanRunning() const { return m_scans > 0; }

    // Tab visits the controls in this order.
    static void chainTabOrder(std::initializer_list<QWidget *> controls);

    // Asked to close while a run goes on: the run is to end soon.
    virtual void stopRun() {}

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    QGroupBox *m_optionsBox = nullptr;
    QLabel *m_filesLabel = nullptr;
    QLabel *m_folderLabel = nullptr;

private:
    const FormSettings &m_settings;
    QString m_caption;
    QString m_lastPicked;
    int m_scans = 0; // scans running
    bool m_restored = false;
    bool m_closeWaiting = false;
    int m_closeResult = Rejected;
};

} // namespace corvane
