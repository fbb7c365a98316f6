#pragma once

#include <QByteArray>

namespace corvane {

// The editor's document keeps the file's bytes as they are; only the line
// break written after each line follows the style remembered at load.
enum class LineBreak { CrLf, Lf };

// CR LF when any line of the file ends with CR LF, LF otherwise.
LineBreak detectLineBreak(QByteArrayView fileBytes);

inline QByteArrayView lineBreakBytes(LineBreak style)
{
    return style == LineBreak::CrLf ? QByteArrayView("\r\n") : QByteArrayView("\n");
}

// What Save writes for the editor's text: every line break (CR LF or LF) in the
// style, a final break added after a last line that lacks one. A lone CR is
// data, not a break, so it passes through. An empty text stays empty.
QByteArray documentFileBytes(QByteArrayView editorText, LineBreak style);

} // namespace corvane
