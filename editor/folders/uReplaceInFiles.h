// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RegularFile.h"
#include "editor/folders/FolderWindow.h"

#include <QSet>

#include <memory>

namespace corvane {

class CommitQueue;
class FileReplacement;
class RegexPattern;
class RegexReplacement;
class RunJournal;

// Replace In Files: replaces a text by another in every file under a folder
// whose name matches a pattern, asking file by file unless told not to.
// With "Regular expression" the find text is a pattern and the replacement
// may refer to its groups; then only files that hold a match are asked
// about and written.
class TfrmReplaceInFiles : public FolderWindow
{
    Q_OBJECT

public:
    explicit TfrmReplaceInFiles(QWidget *parent = nullptr);

    MemoBox *memFind = nullptr;
    MemoBox *memReplace = nullptr;
    QCheckBox *chkNoPrompt = nullptr;
    QCheckBox *chkRegex = nullptr;

public slots:
    void Button1Click(); // "Replace": runs the replacement

protected:
    void stopRun() override { m_stopping = true; }

private:
    void sysScanFileFound(TTreeScanner &sender);
    bool confirmFile(const QString &path); // asked when asking is on, and noted in the journal
    bool askFile(const QString &path);
    std::unique_ptr<FileReplacement> replaceIn(const FileAt &file);
    void changed(const FileAt &file);

    // A run with a pattern: both are set when it starts.
    std::shared_ptr<RegexPattern> m_pattern;
    std::shared_ptr<RegexReplacement> m_replacement;
    // The files this run changed, as they are now: a rename gives a file a
    // new identity, under which a link may reach it again.
    QSet<FileIdentity> m_changed;
    RunJournal *m_journal = nullptr;  // the running run's, while it runs
    CommitQueue *m_commits = nullptr; // the same
    bool m_stopping = false;          // a close waits for the run, which ends at once
};

} // namespace corvane
