// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextToHtmlForm.h"

#include "common/StandardColors.h"
#include "widgets/ColorComboBox.h"
#include "widgets/FileNameEdit.h"
#include "widgets/UiSeams.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Builds the form for a text-to-HTML conversion and reads it back into the structures that
// describe one. The constructor creates the boxes, pairs each with a label and gives the file
// boxes browse functions that go through ui::showFileDialog. After that the boxes hold the only
// copy of the state: fillOptions and files read them at the moment of the call, and setInputFile
// writes into them. The filter strings are only marked for translation here and pass through tr()
// in the constructor.
constexpr char TextFilter[] = QT_TRANSLATE_NOOP("corvane::TextToHtmlForm", "Text Files (*.txt)");
constexpr char HtmlFilter[] = QT_TRANSLATE_NOOP("corvane::TextToHtmlForm", "HTML Files (*.html *.htm)");

// An empty name gives an empty folder, so the request then names none. "/docs/a.txt" gives
// "/docs", and a relative name is resolved against the current directory.
QString folderOf(const QString &fileName)
{
    return fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
}

// Each dialog starts in the folder of the name its box holds.
FileNameEdit::BrowseFunction browseWith(QWidget *owner, ui::FileDialogRequest request)
{
    // The closure owns its copy of the request and rewrites the directory on each call, hence
    // mutable. Boxes set up from the same request therefore don't affect each other.
    return [owner, request](const QString &current) mutable {
        request.directory = folderOf(current);
        // The window is looked up when the dialog opens, not when the form is built, because the
        // form may be placed in its window later. value(0) turns the empty list of a cancelled
        // dialog into an empty string.
        return ui::showFileDialog(owner->window(), request).value(0);
    };
}

} // namespace

TextToHtmlForm::TextToHtmlForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("textToHtmlForm"));
    // Takes the member by reference, sets it and also returns the box, so that one expression can
    // create a box and hand it to label().
    auto fileBox = [this](FileNameEdit *&box, const char *name) {
        box = new FileNameEdit(this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    auto colorBox = [this](ColorComboBox *&box, const char *name, const char *selected) {
        box = new ColorComboBox(this);
        box->setObjectName(QLatin1String(name));
        for (const StandardColor &c : standardColors())
            box->addColor(QString::fromLatin1(c.name), QColor::fromRgb(c.rgb));
        // The colours have to be in the list before one of them is selected by name.
        box->setColorName(QString::fromLatin1(selected));
        return box;
    };
    // The label's access key must reach a control that takes the focus: for a
    // file name box that is its edit field.
    auto label = [this](const QString &caption, QWidget *control) {
        auto *l = new QLabel(caption, this);
        // Built from the control's own name, so that must be set first: "feInput" gives
        // "lbl_feInput".
        l->setObjectName(QStringLiteral("lbl_") + control->objectName());
        auto *file = qobject_cast<FileNameEdit *>(control);
        l->setBuddy(file ? static_cast<QWidget *>(file->lineEdit()) : control);
        m_labels.append(l);
        return l;
    };

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // The label call creates the box, so it has to come before the line that places the member.
    // Only the last box of a row advances the counter: the label here uses row 0, the input box
    // takes row 0 too, and the output pair then gets row 1.
    grid->addWidget(label(tr("&Input"), fileBox(m_feInput, "feInput")), row, 0);
    grid->addWidget(m_feInput, row++, 1, 1, 3);
    grid->addWidget(label(tr("&Output"), fileBox(m_feOutput, "feOutput")), row, 0);
    grid->addWidget(m_feOutput, row++, 1, 1, 3);
    m_txtTitle = new QLineEdit(this);
    m_txtTitle->setObjectName(QStringLiteral("txtTitle"));
    grid->addWidget(label(tr("&Title"), m_txtTitle), row, 0);
    grid->addWidget(m_txtTitle, row++, 1, 1, 3);
    // Colour rows hold two label and box pairs in columns 0 to 3, which is why the wide boxes
    // above span three columns.
    grid->addWidget(label(tr("&BG Color"), colorBox(m_cboBG, "cboBG", "White")), row, 0);
    grid->addWidget(m_cboBG, row, 1);
    grid->addWidget(label(tr("F&orecolor"), colorBox(m_cboFore, "cboFore", "Black")), row, 2);
    grid->addWidget(m_cboFore, row++, 3);
    grid->addWidget(label(tr("A&Link"), colorBox(m_cboALink, "cboALink", "Red")), row, 0);
    grid->addWidget(m_cboALink, row, 1);
    grid->addWidget(label(tr("&VLink"), colorBox(m_cboVLink, "cboVLink", "Navy")), row, 2);
    grid->addWidget(m_cboVLink, row++, 3);
    grid->addWidget(label(tr("&HLink"), colorBox(m_cboHLink, "cboHLink", "Blue")), row, 0);
    grid->addWidget(m_cboHLink, row++, 1);
    grid->addWidget(label(tr("Heade&r"), fileBox(m_feHeader, "feHeader")), row, 0);
    grid->addWidget(m_feHeader, row++, 1, 1, 3);
    grid->addWidget(label(tr("&Footer"), fileBox(m_feFooter, "feFooter")), row, 0);
    grid->addWidget(m_feFooter, row++, 1, 1, 3);

    using Request = ui::FileDialogRequest;
    Request open;
    open.kind = Request::OpenFile;
    open.filter = tr(TextFilter);
    m_feInput->setBrowseFunction(browseWith(this, open));

    Request save;
    save.kind = Request::SaveFile;
    save.title = tr("Output File");
    save.defaultSuffix = QStringLiteral("html");
    save.filter = tr(HtmlFilter);
    m_feOutput->setBrowseFunction(browseWith(this, save));

    // One request serves both the header and the footer box, since browseWith copies it.
    Request fragment;
    fragment.kind = Request::OpenFile;
    fragment.defaultSuffix = QStringLiteral("html");
    fragment.filter = tr(HtmlFilter);
    m_feHeader->setBrowseFunction(browseWith(this, fragment));
    m_feFooter->setBrowseFunction(browseWith(this, fragment));
}

// Writes only the five colours and the title; whatever else the caller has set in the options
// stays. Text goes out in the local 8-bit encoding, so characters which that encoding lacks are
// not preserved.
void TextToHtmlForm::fillOptions(TTextToHtmlOptions &o) const
{
    o.TextColor = m_cboFore->colorName().toLocal8Bit();
    o.BackgroundColor = m_cboBG->colorName().toLocal8Bit();
    o.LinkColor = m_cboHLink->colorName().toLocal8Bit();
    o.VisitedLinkColor = m_cboVLink->colorName().toLocal8Bit();
    o.ActiveLinkColor = m_cboALink->colorName().toLocal8Bit();
    o.Title = m_txtTitle->text().toLocal8Bit();
}

TextToHtmlFiles TextToHtmlForm::files() const
{
    TextToHtmlFiles files;
    files.input = m_feInput->fileName();
    files.output = m_feOutput->fileName();
    files.header = m_feHeader->fileName();
    files.footer = m_feFooter->fileName();
    return files;
}

// Replaces the output name as well, even one the user has typed.
void TextToHtmlForm::setInputFile(const QString &path)
{
    m_feInput->setFileName(path);
    m_feOutput->setFileName(htmlFileNameFor(path));
}

// Installs the top layout on owner, which must not have a layout yet. The margins belong to the
// inner layout only, so the progress bar reaches the window's edges, and the stretch takes up
// spare height below the controls.
void layOutConverterWindow(QWidget *owner, TextToHtmlForm *form, QLayout *below, QWidget *progress)
{
    auto *controls = new QVBoxLayout;
    controls->setContentsMargins(8, 8, 8, 4);
    controls->addWidget(form);
    controls->addLayout(below);
    controls->addStretch();
    auto *top = new QVBoxLayout(owner);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addLayout(controls);
    top->addWidget(progress);
}

} // namespace corvane
