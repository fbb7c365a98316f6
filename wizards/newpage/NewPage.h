// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

namespace corvane::newpage {

struct PageSettings
{
    QString title;
    QString language;
    QString styleSheet; // address of the style sheet; empty: no link
};

// The page skeleton, UTF-8 with LF line ends.
QByteArray buildPage(const PageSettings &settings);

// Asked before an existing file is replaced; false leaves it alone.
using OverwriteQuestion = std::function<bool(const QString &path)>;

// Writes the page whole or not at all. Returns false when the file exists and
// the question says no; throws corvane::Error when the file cannot be written.
bool writePage(const QString &path, const QByteArray &page, const OverwriteQuestion &mayReplace);

// The steps of the wizard, each replaceable so the whole run can be tested.
class NewPageWizard
{
    Q_DECLARE_TR_FUNCTIONS(NewPageWizard)

public:
    using SettingsQuestion = std::function<bool(QWidget *parent, PageSettings &settings)>;

    // By default the settings come from NewPageDialog; file name and overwrite
    // question go through the message-box and file-dialog seams.
    explicit NewPageWizard(SettingsQuestion askSettings = {});

    // Asks for the page and its file name and writes it. Declining to replace a
    // file asks for another name. Returns the path written, empty when cancelled.
    QString run(QWidget *parent, const QString &startFolder);

private:
    SettingsQuestion m_askSettings;
};

// Where the file dialog starts: the Documents folder, or the home folder.
QString defaultFolder();

} // namespace corvane::newpage
