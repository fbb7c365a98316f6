// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// Everything the editor asks of the system's printing goes through here: the
// list of printers, the default one and the print dialogs. Tests replace them,
// so that no test depends on the printers of the machine or reaches one.
namespace corvane::printing {

enum class DialogKind {
    Print,        // the program's print dialog: printer and copies
    BrowserPrint, // the web page's own print dialog that follows it
    PageSetup,    // the printer set-up dialog
};

struct Seams
{
    std::function<QStringList()> availablePrinters;
    std::function<QString()> defaultPrinterName;
    // True when the user accepted the dialog.
    std::function<bool(QWidget *parent, QPrinter &printer, DialogKind kind)> dialog;
};

// Replaces the system's pieces; an empty member restores the system's own.
void setSeams(Seams seams);

QStringList availablePrinters();
QString defaultPrinterName();
bool showDialog(QWidget *parent, QPrinter &printer, DialogKind kind);

// A printer aimed at the default printer, or at a PDF file when there is none.
std::unique_ptr<QPrinter> newPrinter();

// The PDF file a print goes into when there is no printer: the document's
// folder and name with ".pdf", or "untitled.pdf" in the home folder.
QString defaultPdfFile(const QString &documentPath);

// What a print command says when there is no printer to take its job.
QString noPrinterText();

// True when the printer can take a job: one of the installed printers, or a
// file chosen to print into.
bool canPrint(const QPrinter &printer);

} // namespace corvane::printing
