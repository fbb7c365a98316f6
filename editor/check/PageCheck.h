// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace corvane {

struct PageFinding
{
    enum Level { Error, Warning, Info };

    // 1-based; 0 for a note about the page as a whole.
    int line = 0;
    // 1-based, counted the way the editor counts a caret index on its line
    // (QsciScintilla::setCursorPosition takes column - 1); 0 when line is 0.
    int column = 0;
    Level level = Info;
    QString message;
};

// Checks a page with HTML Tidy, in memory: the bytes are read as UTF-8 when
// they are valid UTF-8 and as Windows-1252 otherwise. Nothing is written and
// nothing is printed; the findings come in Tidy's order, each placed on the
// character of the editor's text (the same bytes) that Tidy points at.
QList<PageFinding> checkPage(QByteArrayView page);

} // namespace corvane
