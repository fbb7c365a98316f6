// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pages/PrinterSeams.h"

#include "common/uFileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace corvane::printing {

namespace {

// Answers what the editor asks of printing from one shared set of replaceable functions, and from
// Qt wherever a function in that set is empty. newPrinter and canPrint ask through
// availablePrinters and defaultPrinterName, so a replacement set with setSeams governs them as
// well.
Seams &seams()
{
    static Seams replaced;
    return replaced;
}

// Only PageSetup gets the set-up dialog; Print and BrowserPrint share the print dialog. Either one
// works on the caller's printer directly.
bool realDialog(QWidget *parent, QPrinter &printer, DialogKind kind)
{
    if (kind == DialogKind::PageSetup) {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    QPrintDialog dialog(&printer, parent);
    // Printer and copies; no page range and no selection.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

void setSeams(Seams replacement)
{
    seams() = std::move(replacement);
}

QStringList availablePrinters()
{
    return seams().availablePrinters ? seams().availablePrinters() : QPrinterInfo::availablePrinterNames();
}

QString defaultPrinterName()
{
    return seams().defaultPrinterName ? seams().defaultPrinterName() : QPrinterInfo::defaultPrinterName();
}

bool showDialog(QWidget *parent, QPrinter &printer, DialogKind kind)
{
    return seams().dialog ? seams().dialog(parent, printer, kind) : realDialog(parent, printer, kind);
}

std::unique_ptr<QPrinter> newPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QString name = defaultPrinterName();
    // A default name that is not in the list counts as no default. The PDF printer made then has
    // no file name yet, so canPrint refuses it until one is set.
    if (!name.isEmpty() && availablePrinters().contains(name))
        printer->setPrinterName(name);
    else
        printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

QString noPrinterText()
{
    return QCoreApplication::translate("corvane::printing", "There is no default printer currently selected");
}

QString defaultPdfFile(const QString &documentPath)
{
    if (documentPath.isEmpty())
        return QDir::home().filePath(QStringLiteral("untitled.pdf"));
    // Cuts as many characters as the extension has, so the folder stays; a path without one just
    // gains ".pdf".
    return documentPath.left(documentPath.size() - fileExtension(documentPath).size()) +
           QLatin1String(".pdf");
}

bool canPrint(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    // The list is asked for anew, so a printer that has gone since newPrinter chose it is refused.
    return !printer.printerName().isEmpty() && availablePrinters().contains(printer.printerName());
}

} // namespace corvane::printing
