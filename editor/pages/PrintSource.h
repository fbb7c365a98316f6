// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>

class QPrinter;
class QsciScintilla;

namespace corvane {

// How one highlighter style looks on paper.
struct PrintStyle
{
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
};

// The editor's text as printing sees it: the raw bytes, the highlighter's
// style of every byte, and the looks of those styles.
struct StyledSource
{
    QByteArray text;
    QByteArray styles; // one style number per byte of text
    QHash<int, PrintStyle> looks;
    QFont font; // the editor's font
    int tabWidth = 8;
};

// Takes over the editor's lines, highlighting, font and tab width.
StyledSource styledSourceOf(QsciScintilla *editor);

// The page layout of a source print, in millimetres.
struct SourcePageLayout
{
    qreal left = 25, right = 15, top = 25, bottom = 25;
    qreal header = 15, footer = 15;
};

// Prints the text on white paper in its highlighter's colours, every line
// numbered from 1 in the left margin, long lines wrapped. The job is named
// title. Returns the number of pages printed; throws corvane::Error when the
// printer cannot start the job.
int printStyledSource(const StyledSource &source, QPrinter &printer, const QString &title,
                      const SourcePageLayout &layout = {});

} // namespace corvane
