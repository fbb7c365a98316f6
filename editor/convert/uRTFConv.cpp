// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/convert/uRTFConv.h"

#include "common/RegularFile.h"
#include "common/uFileUtils.h"
#include "editor/convert/rtf/RichEditToHtml.h"
#include "editor/convert/rtf/RtfReader.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/EventPump.h"
#include "widgets/FileDropTarget.h"
#include "widgets/FileNameEdit.h"
#include "widgets/UiSeams.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace corvane {

namespace {

// Runs the dialog that turns RTF files into HTML pages. Choosing or dropping a file fills in the
// HTML name through htmlNameFor. The OK button and a drop both lead to convert, which reads the
// source, checks the target and hands the document to conv. conv calls lineWritten as it works, so
// pending events can run; m_busy is set for that time and keeps a second conversion from starting
// inside the first.
QString caption()
{
    return TfrmRTFConvert::tr("RTF To HTML");
}

QString workingCaption()
{
    return TfrmRTFConvert::tr("Working");
}

// Links that are not local files are left out, so a drop of nothing else gives an empty list.
QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

ui::FileDialogRequest rtfRequest()
{
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogRequest::OpenFile;
    r.filter = TfrmRTFConvert::tr("Rich Text Files (*.rtf)");
    return r;
}

ui::FileDialogRequest htmlRequest()
{
    // Open-style: a new name may be typed, and an existing file is not questioned.
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogRequest::SaveFile;
    r.filter = TfrmRTFConvert::tr("HTML Files (*.html)");
    r.defaultSuffix = QStringLiteral("html");
    r.options = QFileDialog::DontConfirmOverwrite;
    return r;
}

} // namespace

TfrmRTFConvert::TfrmRTFConvert(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , feRTF(new FileNameEdit(this))
    , feHTML(new FileNameEdit(this))
    , Button1(new QPushButton(tr("&OK"), this))
    , Button2(new QPushButton(tr("&Cancel"), this))
    , conv(new TRichEditToHtml(this))
{
    setObjectName(QStringLiteral("frmRTFConvert"));
    setWindowTitle(caption());
    // Each dialog starts where its box points.
    auto browseWith = [this](ui::FileDialogRequest request) {
        // The lambda holds its own request and is mutable, so with an empty box the dialog starts
        // from the directory it was last given.
        return [this, request](const QString &current) mutable {
            if (!current.isEmpty())
                request.directory = current;
            // An empty result list gives an empty name rather than an out-of-range access.
            return ui::showFileDialog(this, request).value(0);
        };
    };
    feRTF->setBrowseFunction(browseWith(rtfRequest()));
    feHTML->setBrowseFunction(browseWith(htmlRequest()));
    feRTF->setObjectName(QStringLiteral("feRTF"));
    feHTML->setObjectName(QStringLiteral("feHTML"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    conv->setObjectName(QStringLiteral("conv"));
    Button1->setDefault(true);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setVerticalSpacing(4);
    grid->addWidget(new QLabel(tr("RTF File"), this), 0, 0);
    grid->addWidget(feRTF, 0, 1);
    grid->addWidget(new QLabel(tr("HTML File"), this), 1, 0);
    grid->addWidget(feHTML, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // 266 by 95 is the least size; the window grows when longer translations or larger fonts need
    // more room.
    setFixedSize(QSize(266, 95).expandedTo(grid->minimumSize()));

    setAcceptDrops(true);
    new ChildDropShield(this); // a file dropped on a box is converted too
    connect(Button1, &QPushButton::clicked, this, &TfrmRTFConvert::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmRTFConvert::Button2Click);
    // Connected to afterDialog, so despite its name the slot runs once the dialog is done.
    connect(feRTF, &FileNameEdit::afterDialog, this, &TfrmRTFConvert::feRTFBeforeDialog);
    feRTF->setFocus();

    // Pending events run during a long conversion, a few times a second.
    conv->lineWritten = [pump = std::make_shared<EventPump>(50)] { pump->poll(); };
}

// Cuts only the extension off the end, so the page lands in the source's folder under the same
// base name.
QString TfrmRTFConvert::htmlNameFor(const QString &rtfName)
{
    const QString ext = fileExtension(rtfName);
    return rtfName.chopped(ext.size()) + QStringLiteral(".html");
}

void TfrmRTFConvert::convert()
{
    // A click or a drop that arrives while a conversion lets events run waits its turn.
    if (m_busy)
        return;
    RegularFile rtf(feRTF->fileName());
    // The source is read in full before the target is written, so a file that readRichText rejects
    // leaves an existing page as it was.
    const RtfDocument document = readRichText(rtf.readAll());
    // The page would replace the file it is made from.
    refuseToOverwrite(feHTML->fileName(), {rtf.identity()});
    // Set only after the steps that can throw above, since restore is not there yet to undo it.
    m_busy = true;
    Button1->setEnabled(false);
    setWindowTitle(workingCaption());
    // The destructor also runs when the conversion throws; otherwise the button would stay
    // disabled and m_busy would block later conversions.
    struct Restore
    {
        TfrmRTFConvert *w;
        ~Restore()
        {
            w->setWindowTitle(caption());
            w->Button1->setEnabled(true);
            w->m_busy = false;
        }
    } restore{this};
    conv->ConvertToHtml(document, feHTML->fileName());
}

void TfrmRTFConvert::Button1Click()
{
    runGuarded(this, [this] { convert(); });
}

void TfrmRTFConvert::Button2Click()
{
    reject();
}

void TfrmRTFConvert::feRTFBeforeDialog(const QString &fileName)
{
    feHTML->setFileName(htmlNameFor(fileName));
}

void TfrmRTFConvert::FileDrop1Drop(const QStringList &files)
{
    // convert has the same test, but by then the loop below would have changed the names shown for
    // the running conversion.
    if (m_busy)
        return;
    runGuarded(this, [this, files] {
        // Files are converted one after another. An exception leaves the loop, so the files after
        // the failing one are not converted.
        for (const QString &file : files) {
            feRTF->setFileName(file);
            feHTML->setFileName(htmlNameFor(file));
            convert();
        }
    });
}

void TfrmRTFConvert::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepted when at least one local file is among the dragged items; dropEvent picks those out
    // again.
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmRTFConvert::dropEvent(QDropEvent *event)
{
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    FileDrop1Drop(files);
}

} // namespace corvane
