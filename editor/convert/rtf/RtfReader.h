// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/convert/rtf/RtfDocument.h"

#include <QByteArrayView>
#include <QString>

namespace corvane {

// The error of a file that can be read neither as rich text nor as plain text.
QString failedToLoadStreamText();

// Reads a file's bytes into the document the HTML writer walks.
// Bytes that start with "{\rtf" are read as RTF: whatever can be read is kept,
// however damaged the rest. Anything else is plain text (UTF-16 with its byte
// order mark, UTF-8 when valid, else Windows-1252); plain text holding NUL
// bytes is taken for a binary file and throws "Failed to Load Stream".
RtfDocument readRichText(QByteArrayView bytes);

// The attributes plain text gets, as a rich text control shows it by default.
CharAttributes plainTextAttributes();

} // namespace corvane
