// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizards/newpage/NewPage.h"

#include "common/Errors.h"
#include "widgets/UiSeams.h"
#include "wizards/newpage/NewPageDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace corvane::newpage {

namespace {

// Creates a new HTML page from a few settings and saves it under a name the user picks.
// NewPageWizard::run asks for the settings, has buildPage turn them into bytes, then alternates
// between the file dialog and writePage until the page is written or the user cancels. Dialogs go
// through the ui functions and the settings question is a stored function, so each step can be
// answered by code. A failed write leaves the loop as an exception, not as a return value.
QString wizardTitle()
{
    return NewPageWizard::tr("New page");
}

// Double quotes are escaped along with the angle brackets and the ampersand, so a"b becomes
// a&quot;b. The result fits only attributes written in double quotes.
QString attribute(const QString &value)
{
    return value.toHtmlEscaped();
}

} // namespace

QByteArray buildPage(const PageSettings &settings)
{
    const QString title = settings.title.trimmed().toHtmlEscaped();
    const QString language = settings.language.trimmed();
    const QString styleSheet = settings.styleSheet.trimmed();
    QString page = QStringLiteral("<!DOCTYPE html>\n");
    page += language.isEmpty() ? QStringLiteral("<html>\n")
                               : QStringLiteral("<html lang=\"%1\">\n").arg(attribute(language));
    // Each piece has its argument filled in before it is appended. Calling arg() on the whole page
    // instead would treat a "%1" typed into an earlier setting as a place marker.
    page += QStringLiteral("<head>\n"
                           "  <meta charset=\"utf-8\">\n"
                           "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                           "  <title>%1</title>\n")
                .arg(title);
    if (!styleSheet.isEmpty())
        page += QStringLiteral("  <link rel=\"stylesheet\" href=\"%1\">\n").arg(attribute(styleSheet));
    page += QStringLiteral("</head>\n"
                           "<body>\n"
                           "  <header>\n"
                           "    <h1>%1</h1>\n"
                           "  </header>\n"
                           "  <main id=\"main\">\n"
                           "    <p></p>\n"
                           "  </main>\n"
                           "  <footer>\n"
                           "    <p></p>\n"
                           "  </footer>\n"
                           "</body>\n"
                           "</html>\n")
                .arg(title);
    return page.toUtf8();
}

// An empty question counts as a no: an existing file is then left alone and the result is false. A
// path that doesn't exist is written without asking.
bool writePage(const QString &path, const QByteArray &page, const OverwriteQuestion &mayReplace)
{
    if (QFileInfo::exists(path) && !(mayReplace && mayReplace(path)))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only in commit(). If opening,
    // writing or committing fails, the old file keeps its content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size() || !file.commit())
        throwCannotCreate(path);
    return true;
}

// A given question replaces the dialog; the default one changes the settings only when the dialog
// is accepted.
NewPageWizard::NewPageWizard(SettingsQuestion askSettings)
    : m_askSettings(std::move(askSettings))
{
    if (!m_askSettings)
        m_askSettings = [](QWidget *parent, PageSettings &settings) {
            NewPageDialog dialog(parent);
            dialog.setSettings(settings);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            settings = dialog.settings();
            return true;
        };
}

QString NewPageWizard::run(QWidget *parent, const QString &startFolder)
{
    // These are the values the question starts from, in the field order of PageSettings: title,
    // language, style sheet.
    PageSettings settings{wizardTitle(), QStringLiteral("en"), QStringLiteral("style.css")};
    if (!m_askSettings(parent, settings))
        return {};
    const QByteArray page = buildPage(settings);

    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::SaveFile;
    request.title = wizardTitle();
    // The directory carries a file name as well, which the dialog proposes.
    request.directory = QDir(startFolder).filePath(QStringLiteral("new-page.html"));
    request.filter = tr("HTML pages (*.html *.htm);;All files (*)");
    request.defaultSuffix = QStringLiteral("html");
    // We ask ourselves, so that declining leads back to the file name.
    request.options = QFileDialog::DontConfirmOverwrite;

    const auto mayReplace = [parent](const QString &path) {
        ui::MessageRequest question;
        question.icon = QMessageBox::Question;
        question.title = wizardTitle();
        question.text =
            tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path));
        question.buttons = QMessageBox::Yes | QMessageBox::No;
        question.defaultButton = QMessageBox::No;
        return ui::showMessage(parent, question) == QMessageBox::Yes;
    };
    // Left when the dialog is cancelled, when the page is written, or by an exception from
    // writePage. The page is built once and reused for every name tried.
    for (;;) {
        const QStringList chosen = ui::showFileDialog(parent, request);
        if (chosen.isEmpty())
            return {};
        if (writePage(chosen.first(), page, mayReplace))
            return chosen.first();
        // After a refusal the dialog opens again with the declined path, so the user can alter
        // that name.
        request.directory = chosen.first();
    }
}

// The reported Documents location need not exist on disk, so it is used only if it is a folder.
QString defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace corvane::newpage
