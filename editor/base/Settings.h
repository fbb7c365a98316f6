// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <memory>

// Where the editor keeps its per-user settings, and the names of its sections.
namespace corvane::settings {

inline constexpr char Organization[] = "Talvoren";
inline constexpr char Application[] = "Corvane";

inline constexpr char MainInterface[] = "MainInterface";
inline constexpr char MruItems[] = "FileMRU/MRU Items";
inline constexpr char Replace[] = "Replace";
inline constexpr char FindInFiles[] = "FindInFiles";
inline constexpr char ReplaceInFiles[] = "ReplaceInFiles";
inline constexpr char CheckSite[] = "CheckSite";
inline constexpr char FileBrowser[] = "FileBrowser";
inline constexpr char Plaintag[] = "Maintainence/Plaintag";

std::unique_ptr<QSettings> open();

} // namespace corvane::settings
