// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TextToHtml.h"
#include "common/TextToHtmlFiles.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLayout;
class QLineEdit;

namespace corvane {

class ColorComboBox;
class FileNameEdit;

// The options form both text-to-HTML windows place: the input and output
// boxes, the title, the five colour boxes and the header and footer boxes,
// each behind its label, with their file dialogs set up. The windows add the
// line-form boxes and buttons they differ in.
class TextToHtmlForm : public QWidget
{
    Q_OBJECT

public:
    explicit TextToHtmlForm(QWidget *parent = nullptr);

    FileNameEdit *feInput() const { return m_feInput; }
    FileNameEdit *feOutput() const { return m_feOutput; }
    QLineEdit *txtTitle() const { return m_txtTitle; }
    ColorComboBox *cboBG() const { return m_cboBG; }
    ColorComboBox *cboFore() const { return m_cboFore; }
    ColorComboBox *cboALink() const { return m_cboALink; }
    ColorComboBox *cboVLink() const { return m_cboVLink; }
    ColorComboBox *cboHLink() const { return m_cboHLink; }
    FileNameEdit *feHeader() const { return m_feHeader; }
    FileNameEdit *feFooter() const { return m_feFooter; }
    const QList<QLabel *> &labels() const { return m_labels; }

    // The title and the colours, as the boxes show them now.
    void fillOptions(TTextToHtmlOptions &options) const;
    TextToHtmlFiles files() const;
    // The input box gets the file, the output box the same name with ".html".
    void setInputFile(const QString &path);

private:
    FileNameEdit *m_feInput = nullptr;
    FileNameEdit *m_feOutput = nullptr;
    QLineEdit *m_txtTitle = nullptr;
    ColorComboBox *m_cboBG = nullptr;
    ColorComboBox *m_cboFore = nullptr;
    ColorComboBox *m_cboALink = nullptr;
    ColorComboBox *m_cboVLink = nullptr;
    ColorComboBox *m_cboHLink = nullptr;
    FileNameEdit *m_feHeader = nullptr;
    FileNameEdit *m_feFooter = nullptr;
    QList<QLabel *> m_labels;
};

// The converter windows' frame: the form, the row below it and room to
// spare, and the progress bar along the bottom edge of owner.
void layOutConverterWindow(QWidget *owner, TextToHtmlForm *form, QLayout *below, QWidget *progress);

} // namespace corvane
