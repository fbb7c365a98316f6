// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/document/Highlighters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

// The items of the browser's extension filter, the first selected at start.
const QStringList &browserFilterItems();

// Whether the browser lists a file: its extension, upper-cased, occurs
// anywhere inside the upper-cased filter text. A plain substring test, so
// ".HT" passes ".HTML"; a name without extension never passes.
bool passesBrowserFilter(const QString &fileName, const QString &filterText);

// The source view's highlighter by the browser's own table; none for an
// extension outside it, which keeps the highlighter shown before.
std::optional<Highlighter> browserHighlighterFor(const QString &path);

// Copies a file so that the target is either the whole copy or untouched: the
// copy goes to a new file beside the target that is renamed over it. An
// existing target is replaced. Throws corvane::Error on failure.
void copyFileReplacing(const QString &source, const QString &target);

// The start of a file, at most limit bytes, for a view that must not stall
// on a huge file. Throws "Cannot open file".
QByteArray readFileStart(const QString &path, qint64 limit, qint64 *wholeSize = nullptr);

} // namespace corvane
