// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/check/PageCheck.h"

#include <QByteArray>

#include <optional>

namespace corvane {

// How corvane-pagecheck hands its findings to the window: one block on its
// standard output once the check has ended.
QByteArray encodePageFindings(const PageFindings &findings);
// Empty when the bytes are not a whole block.
std::optional<PageFindings> decodePageFindings(const QByteArray &bytes);

// The most bytes encodePageFindings writes for `keep` findings: anything
// longer did not come from it.
qint64 pageFindingsAnswerLimit(qsizetype keep);

// corvane-pagecheck's exit status when Tidy or the check ran out of the
// memory the window allowed it.
constexpr int PageCheckOutOfMemory = 3;

} // namespace corvane
