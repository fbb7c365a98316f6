// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What the main window's own source files share; not for other units.
namespace corvane::mainwindow {
inline constexpr char Title[] = QT_TRANSLATE_NOOP("corvane::TfrmMain", "Corvane");
inline constexpr int DesignedWidth = 861;
inline constexpr int DesignedHeight = 648;
inline constexpr int ManagerWidth = 300;
inline constexpr int HintPanel = 3; // the status panel that shows hints
inline constexpr char ToolBarVisibleKey[] = "pgToolBar.Visible";
inline constexpr char ManagerVisibleKey[] = "opManager.Visible";
inline constexpr char LivePreviewVisibleKey[] = "LivePreview.Visible";
inline constexpr char SourceSplitKey[] = "splSource.Sizes";
inline constexpr char ReloadUnchangedKey[] = "ReloadUnchanged";
inline constexpr char DocumentTabsKey[] = "DocumentTabs";
} // namespace corvane::mainwindow
