// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;

namespace corvane {

class FileNameEdit;
class TRichEditToHtml;

// "RTF To HTML": names an RTF file and an HTML file and converts the one into
// the other; files dropped on the window are converted beside themselves.
class TfrmRTFConvert : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmRTFConvert(QWidget *parent = nullptr);

    // The name with its extension replaced by ".html" (appended when it has none).
    static QString htmlNameFor(const QString &rtfName);

    FileNameEdit *feRTF;
    FileNameEdit *feHTML;
    QPushButton *Button1; // "OK"
    QPushButton *Button2; // "Cancel"
    TRichEditToHtml *conv;

public slots:
    void Button1Click(); // "OK": converts
    void Button2Click(); // "Cancel": closes the window
    void feRTFBeforeDialog(const QString &fileName);
    void FileDrop1Drop(const QStringList &files);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void convert();

    bool m_busy = false;
};

} // namespace corvane
