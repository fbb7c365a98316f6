// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/folders/FolderWindow.h"

#include "common/TreeScan.h"
#include "editor/base/Settings.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/UiSeams.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace corvane {

// Builds the controls and behaviour that two search dialogs share, plus a plain text box that
// exchanges its content as a list of lines. A derived window adds its own controls and the
// scanner's callback, then calls runScan, which sets the scanner from the boxes and counts the
// scan in m_scans. While that count is above zero, done only records the close and calls stopRun;
// the last scan to end then closes the window. Settings are restored at the first show and saved
// when a close goes through.
MemoBox::MemoBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QStringList MemoBox::lines() const
{
    // An empty box gives a list holding one empty string, not an empty list.
    return toPlainText().split(QLatin1Char('\n'));
}

void MemoBox::setLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

QByteArray MemoBox::textBytes() const
{
    // Breaks are replaced after the conversion to UTF-8, where the byte of '\n' never occurs
    // inside a longer character: "a\nb" becomes the four bytes a, CR, LF, b.
    return toPlainText().toUtf8().replace('\n', "\r\n");
}

// The settings are kept by reference and used again at the close, so they must outlive the window;
// both derived classes pass a namespace-scope constant.
FolderWindow::FolderWindow(const FormSettings &settings, const QString &caption, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_caption(caption)
{
    setWindowTitle(caption);
    const auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Neither Enter nor Escape presses a button of these windows.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    const auto combo = [this](const char *name) {
        auto *c = new HistoryComboBox(this);
        // Settings keys such as "cboFiles.Text" begin with these object names, so keep the two in
        // step.
        c->setObjectName(QLatin1String(name));
        return c;
    };
    const auto label = [this](const char *name, const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setBuddy(buddy);
        return l;
    };
    cboFiles = combo("cboFiles");
    cboDirectory = combo("cboDirectory");
    m_filesLabel = label("Label2", tr("&In Files"), cboFiles);
    m_folderLabel = label("Label3", tr("In &Dir"), cboDirectory);
    m_optionsBox = new QGroupBox(tr("&Options"), this);
    m_optionsBox->setObjectName(QStringLiteral("GroupBox1"));
    chkMatchCase = new QCheckBox(tr("&Match Case"), m_optionsBox);
    chkMatchCase->setObjectName(QStringLiteral("chkMatchCase"));
    chkSub = new QCheckBox(tr("&Search Subdirectories"), m_optionsBox);
    chkSub->setObjectName(QStringLiteral("chkSub"));
    Button1 = button("Button1", QString());
    btnBrowse = button("btnBrowse", tr("&Browse"));
    btnCancel = button("btnCancel", tr("&Cancel"));
    sysScan = new TTreeScanner(this);
    sysScan->setObjectName(QStringLiteral("sysScan"));
    // Both windows read every file they are given, and Replace rewrites it.
    sysScan->UniqueRegularFiles = true;
    sysScan->RemoveStaleTemporaries = true;

    connect(btnBrowse, &QPushButton::clicked, this, &FolderWindow::btnBrowseClick);
    connect(btnCancel, &QPushButton::clicked, this, &FolderWindow::btnCancelClick);
}

void FolderWindow::addToHistory(HistoryComboBox *combo)
{
    const QString text = combo->currentText();
    const QStringList items = combo->items();
    // With "*.cpp" listed, "*.CPP" adds nothing and the list keeps its first spelling.
    if (!items.contains(text, Qt::CaseInsensitive)) {
        combo->addItem(text);
        combo->setEditText(text);
    }
}

void FolderWindow::chainTabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *before = nullptr;
    // Each control is linked to the one before it: a, b, c gives the pairs a-b and b-c.
    for (QWidget *control : controls) {
        if (before)
            setTabOrder(before, control);
        before = control;
    }
}

void FolderWindow::btnBrowseClick()
{
    // Once a folder has been picked, the next pick starts there, even if the box was edited since.
    const QString picked =
        ui::pickFolder(this, tr("Browse For Folder To Search"),
                       m_lastPicked.isEmpty() ? cboDirectory->currentText() : m_lastPicked);
    if (picked.isEmpty())
        return;
    m_lastPicked = picked;
    cboDirectory->setEditText(picked);
}

void FolderWindow::btnCancelClick()
{
    done(Rejected);
}

void FolderWindow::runScan()
{
    setWindowTitle(tr("Searching for files...."));
    sysScan->FileMask = cboFiles->currentText();
    sysScan->InitialDirectory = cboDirectory->currentText();
    sysScan->Recursive = chkSub->isChecked();
    // A close asked for while the scan lets events run waits for its end,
    // whether it ends normally or with an error; so does the caption.
    struct Running
    {
        FolderWindow *window;
        ~Running()
        {
            window->setWindowTitle(window->m_caption);
            if (--window->m_scans == 0 && window->m_closeWaiting) {
                // Cleared first, or a window shown again would close by itself after its next
                // scan.
                window->m_closeWaiting = false;
                window->done(window->m_closeResult);
            }
        }
    } running{this};
    // The guard already exists here, so the count drops again even when StartScan throws.
    ++m_scans;
    sysScan->StartScan();
}

void FolderWindow::done(int result)
{
    if (m_scans > 0) {
        m_closeWaiting = true;
        // A further close during the same scan overwrites this, so the last result asked for
        // counts.
        m_closeResult = result;
        stopRun();
        return;
    }
    runGuarded(this, [this] { FormSettingsStore(this, m_settings).save(*settings::open()); });
    QDialog::done(result);
}

void FolderWindow::showEvent(QShowEvent *event)
{
    // Stored values win over what the opener filled in.
    if (!m_restored) {
        // Set before restoring, so a failed restore is not repeated and a later show keeps what
        // the user has typed.
        m_restored = true;
        runGuarded(this, [this] { FormSettingsStore(this, m_settings).restore(*settings::open()); });
    }
    QDialog::showEvent(event);
}

void FolderWindow::keyPressEvent(QKeyEvent *event)
{
    // No button is the window's cancel button, so Escape closes nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog itself would reject the dialog on a plain Escape, so the key must not reach it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace corvane
