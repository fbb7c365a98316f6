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

struct PageFindings
{
    QList<PageFinding> findings; // the first ones, in Tidy's order
    qint64 more = 0;             // findings beyond those kept, only counted
    qint64 errors = 0;           // of all findings, kept or not
    qint64 warnings = 0;
};

// A page where every line has a fault must not fill all memory with them.
constexpr qsizetype PageFindingsKept = 10'000;
// A message's characters kept; Tidy's own are shorter.
constexpr qsizetype PageFindingMessageMax = 2'048;

// Checks a page with HTML Tidy, in memory: the bytes are read as UTF-8 when
// they are valid UTF-8 and as Windows-1252 otherwise. Nothing is written and
// nothing is printed; the first `keep` findings are kept in Tidy's order, each
// placed on the character of the editor's text (the same bytes) that Tidy
// points at. Tidy recurses as deep as the page's elements are nested and may
// take minutes and gigabytes on a hostile page: the window runs it in a
// process of its own (PageCheckRun).
PageFindings checkPage(QByteArrayView page, qsizetype keep = PageFindingsKept);

// The same on a page the check may change for Tidy (lone CRs become LFs),
// so that a large page is not held twice.
PageFindings checkPageInPlace(QByteArray &page, qsizetype keep = PageFindingsKept);

} // namespace corvane
