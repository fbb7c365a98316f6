// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/folders/uReplaceInFiles.h"

#include "common/CommitQueue.h"
#include "common/FolderText.h"
#include "common/RegexPattern.h"
#include "common/RegularFile.h"
#include "common/RunJournal.h"
#include "common/TreeScan.h"
#include "common/uFileUtils.h"
#include "editor/base/Settings.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/UiSeams.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace corvane {

namespace {
// Replaces a text or a regular expression in the files a folder scan finds. The button's handler
// prepares the run and starts the scan, which hands each file found to a callback. Whether a
// pattern is held decides there between the two kinds of replacement, so the handler must set or
// clear it before the scan starts. Both kinds ask the same question before a file is changed,
// unless prompting is off. Window events run during the scan, so the controls can change between
// files and while one is being read.
const QSize ClientSize(540, 234);

// "Do Not Prompt" is left out on purpose: every opening starts asking.
const FormSettings ReplaceInFilesSettings(QLatin1String(settings::ReplaceInFiles),
                                          {
                                              {"cboDirectory.Items"},
                                              {"cboFiles.Items"},
                                              {"cboDirectory.Text"},
                                              {"cboFiles.Text"},
                                              {"chkMatchCase.Checked"},
                                              {"chkSub.Checked"},
                                              {"chkRegex.Checked"},
                                              {"memFind.Lines"},
                                              {"memReplace.Lines"},
                                          });
} // namespace

TfrmReplaceInFiles::TfrmReplaceInFiles(QWidget *parent)
    : FolderWindow(ReplaceInFilesSettings, tr("Replace In Files"), parent)
{
    setObjectName(QStringLiteral("frmReplaceInFiles"));
    const auto memo = [this](const char *name) {
        auto *m = new MemoBox(this);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    memFind = memo("memFind");
    memReplace = memo("memReplace");
    auto *findLabel = new QLabel(tr("&Find"), this);
    findLabel->setObjectName(QStringLiteral("Label1"));
    findLabel->setBuddy(memFind);
    auto *replaceLabel = new QLabel(tr("Re&place"), this);
    replaceLabel->setObjectName(QStringLiteral("Label4"));
    replaceLabel->setBuddy(memReplace);
    chkNoPrompt = new QCheckBox(tr("Do Not Prompt"), m_optionsBox);
    chkNoPrompt->setObjectName(QStringLiteral("chkNoPrompt"));
    chkRegex = new QCheckBox(tr("Regular e&xpression"), m_optionsBox);
    chkRegex->setObjectName(QStringLiteral("chkRegex"));
    chkRegex->setToolTip(
        tr("The text to find is a regular expression (PCRE2). In the replacement, $1 to $99 and "
           "${name} insert a group, $0 the whole match, $$ a dollar sign; \\n, \\r\\n and "
           "\\t a line break or a tab."));
    Button1->setText(tr("&Replace"));

    auto *options = new QHBoxLayout(m_optionsBox);
    options->addWidget(chkMatchCase);
    options->addWidget(chkSub);
    options->addWidget(chkNoPrompt);
    options->addWidget(chkRegex);
    options->addStretch();
    auto *Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(btnBrowse);
    buttons->addWidget(btnCancel);

    // Made without a parent, because the window takes a single top-level layout; addLayout below
    // hands the grid over to that one.
    auto *grid = new QGridLayout;
    grid->addWidget(findLabel, 0, 0, Qt::AlignTop);
    grid->addWidget(memFind, 0, 1);
    grid->addWidget(replaceLabel, 0, 2, Qt::AlignTop);
    grid->addWidget(memReplace, 0, 3);
    grid->addWidget(m_filesLabel, 1, 0);
    grid->addWidget(cboFiles, 1, 1);
    grid->addWidget(m_folderLabel, 1, 2);
    grid->addWidget(cboDirectory, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(0, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(m_optionsBox);
    layout->addWidget(Panel1);
    chainTabOrder({memFind, memReplace, cboFiles, cboDirectory, chkMatchCase, chkSub, chkNoPrompt, chkRegex,
                   Button1, btnBrowse, btnCancel});
    // Each dimension takes the larger of the two: a hint of 600 by 200 gives 600 by 234. The hint
    // counts the layouts, so this comes after they are filled.
    setFixedSize(sizeHint().expandedTo(ClientSize));

    sysScan->OnFileFound = [this](TTreeScanner &sender) { sysScanFileFound(sender); };
    connect(Button1, &QPushButton::clicked, this, &TfrmReplaceInFiles::Button1Click);
}

void TfrmReplaceInFiles::Button1Click()
{
    if (memFind->toPlainText().isEmpty() || scanRunning())
        return;
    runGuarded(this, [this] {
        m_pattern.reset();
        m_replacement.reset();
        m_stopping = false;
        m_changed.clear();
        if (chkRegex->isChecked()) {
            // A bad pattern or replacement is told before any file is touched.
            RegexOptions options;
            options.ignoreCase = !chkMatchCase->isChecked();
            auto pattern = std::make_shared<RegexPattern>(QString::fromUtf8(memFind->textBytes()), options);
            m_replacement =
                std::make_shared<RegexReplacement>(QString::fromUtf8(memReplace->textBytes()), *pattern);
            // A slow match lets the window's events run, a close among them.
            pattern->setWatch([this] {
                QCoreApplication::processEvents();
                return !m_stopping;
            });
            m_pattern = std::move(pattern);
        }
        setWindowTitle(tr("Searching for files...."));
        addToHistory(cboFiles);
        addToHistory(cboDirectory);
        // A run cut short is told at the next start, with the files it changed.
        RunJournal journal(tr("replacing \u201c%1\u201d with \u201c%2\u201d in %3 (%4)")
                               .arg(memFind->toPlainText(), memReplace->toPlainText(),
                                    cboDirectory->currentText(), cboFiles->currentText()));
        m_journal = &journal;
        // The files written so far go to their places however the run ends:
        // those before a failure or a stop are replaced, as the journal says.
        CommitQueue commits;
        m_commits = &commits;
        const auto forget = qScopeGuard([this] {
            m_journal = nullptr;
            m_commits = nullptr;
        });
        try {
            runScan();
        } catch (...) {
            try {
                commits.publish(true);
            } catch (...) {
            }
            throw;
        }
        commits.publish(true);
    });
}

bool TfrmReplaceInFiles::confirmFile(const QString &path)
{
    // A question is a pause: the files before it are in their places first.
    if (!chkNoPrompt->isChecked() && m_commits)
        m_commits->publish(true);
    return chkNoPrompt->isChecked() || askFile(path);
}

bool TfrmReplaceInFiles::askFile(const QString &path)
{
    ui::MessageRequest question;
    question.icon = QMessageBox::Question;
    question.title = tr("Confirm");
    question.text =
        tr("Do you wish to replace all occurances in (%1)?").arg(printableFileName(fileNamePart(path)));
    question.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    // No and Cancel alike leave this file alone; the run goes on.
    return ui::showMessage(this, question) == QMessageBox::Yes;
}

void TfrmReplaceInFiles::sysScanFileFound(TTreeScanner &sender)
{
    QCoreApplication::processEvents();
    if (m_stopping && m_pattern)
        throw MatchStopped();
    HeldFile held(sender.FoundAt());
    const FileAt &file = held.file();
    const auto now = fileIdentity(file);
    if (now && m_commits->holds(*now))
        m_commits->publish(true); // reached again by another name before its first change is in place
    if (now && m_changed.contains(*now))
        return; // changed already, and reached again by another name
    std::unique_ptr<FileReplacement> output = replaceIn(file);
    if (!output)
        return; // left as it was: not text, or no answer to change it
    // Noted only once there is a new file to put in its place: a file met,
    // agreed to and then left alone (not text) is never unsure.
    if (m_journal)
        m_journal->changing(file.path);
    m_commits->add(std::move(held), now, std::move(output), [this](const FileAt &at) { changed(at); });
}

void TfrmReplaceInFiles::changed(const FileAt &file)
{
    if (const auto identity = fileIdentity(file))
        m_changed.insert(*identity);
    if (m_journal)
        m_journal->done(file.path);
}

// The file's new content, written and not yet in its place; none when the
// file is left as it is.
std::unique_ptr<FileReplacement> TfrmReplaceInFiles::replaceIn(const FileAt &file)
{
    const QString &path = file.path;
    if (m_pattern) {
        // Asked only once the file is known to hold a match, and written only then.
        const auto pattern = m_pattern;
        const auto replacement = m_replacement;
        try {
            std::unique_ptr<FileReplacement> output;
            foldertext::prepareRegexReplaceInFile(
                file, *pattern, *replacement, output, [] { QCoreApplication::processEvents(); },
                [this, &path] { return confirmFile(path); });
            return output;
        } catch (const MatchLimitReached &error) {
            throw Error(tr("%1 in %2.\nThe run stopped there: this file and those after it are as they were; "
                           "the files before it stay replaced.")
                            .arg(error.message(), printableFileName(path)));
        }
    }
    if (!confirmFile(path))
        return {};
    // Read anew for every file: an edit during the run counts from the next
    // file on. A big file lets the window's events run between its chunks;
    // a file that is not text is left alone.
    return foldertext::prepareReplaceInFile(file, memFind->textBytes(), memReplace->textBytes(),
                                            chkMatchCase->isChecked(),
                                            [] { QCoreApplication::processEvents(); });
}

} // namespace corvane
