// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace corvane {

// The editor's document keeps the file's bytes as they are; only the line
// break written after each line follows the style remembered at load.
enum class LineBreak { CrLf, Lf, Cr };

// CR LF when any line of the file ends with CR LF; a lone CR when the file
// has CRs and no LF at all (old Mac files); LF otherwise.
LineBreak detectLineBreak(QByteArrayView fileBytes);

inline QByteArrayView lineBreakBytes(LineBreak style)
{
    switch (style) {
    case LineBreak::CrLf:
        return "\r\n";
    case LineBreak::Cr:
        return "\r";
    case LineBreak::Lf:
        break;
    }
    return "\n";
}

// What Save writes for the editor's text: every line break in the style, a
// final break added after a last line that lacks one. An empty text stays
// empty. In the CR LF and LF styles a lone CR is data, not a break, so it
// passes through; in the CR style, CR LF, LF and a lone CR are all breaks.
QByteArray documentFileBytes(QByteArrayView editorText, LineBreak style);

} // namespace corvane
