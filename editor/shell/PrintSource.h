#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;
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
    QFont font;        // the editor's font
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

namespace printing {

enum class DialogKind {
    Print,        // the program's print dialog: printer and copies
    BrowserPrint, // the web page's own print dialog that follows it
    PageSetup,    // the printer set-up dialog
};

// Shows a print dialog on the printer; true when the user accepted it.
// Tests replace the dialogs through setDialogHandler.
using DialogHandler = std::function<bool(QWidget *parent, QPrinter &printer, DialogKind kind)>;
bool showDialog(QWidget *parent, QPrinter &printer, DialogKind kind);
// An empty handler restores the real dialogs.
void setDialogHandler(DialogHandler handler);

// True when the printer can take a job: an installed printer, or a file
// chosen to print into.
bool canPrint(const QPrinter &printer);

} // namespace printing

} // namespace corvane
