// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/folders/FolderWindow.h"

namespace corvane {

// Replace In Files: replaces a text by another in every file under a folder
// whose name matches a pattern, asking file by file unless told not to.
class TfrmReplaceInFiles : public FolderWindow
{
    Q_OBJECT

public:
    explicit TfrmReplaceInFiles(QWidget *parent = nullptr);

    MemoBox *memFind = nullptr;
    MemoBox *memReplace = nullptr;
    QCheckBox *chkNoPrompt = nullptr;

public slots:
    void Button1Click();

private:
    void sysScanFileFound(TTreeScanner &sender);
};

} // namespace corvane
