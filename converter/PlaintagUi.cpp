/*
 * Shows errors and asks for file names, either through an installed handler or through the real Qt
 * dialogs. Each handler sits in a function-local static that starts empty, and an empty one
 * selects the dialog. runGuarded wraps an action and passes what it catches to showError, so a
 * replaced message handler receives those errors too.
 */
#include "converter/PlaintagUi.h"

#include "common/Errors.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <new>

namespace corvane::plaintag {

namespace {

MessageHandler &messageHandler()
{
    static MessageHandler handler;
    return handler;
}

FileDialogHandler &fileDialogHandler()
{
    static FileDialogHandler handler;
    return handler;
}

} // namespace

void setMessageHandler(MessageHandler handler)
{
    messageHandler() = std::move(handler);
}

void setFileDialogHandler(FileDialogHandler handler)
{
    fileDialogHandler() = std::move(handler);
}

void showError(QWidget *parent, const QString &text)
{
    if (messageHandler()) {
        messageHandler()(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}

QString showFileDialog(QWidget *parent, const FileDialogRequest &request)
{
    if (fileDialogHandler())
        return fileDialogHandler()(parent, request);
    QFileDialog dialog(parent, request.title, request.directory, request.filter);
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // Matters when saving: "page" typed with the suffix "html" comes back as "page.html".
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) yields an empty text should the list be empty, the same answer as a cancelled
    // dialog.
    return dialog.selectedFiles().value(0);
}

bool runGuarded(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const Error &e) {
        showError(parent, e.message());
    } catch (const std::bad_alloc &) {
        // Caught ahead of std::exception, its base class, which would otherwise show the library's
        // what() text instead.
        showError(parent, QStringLiteral("Out of memory"));
    } catch (const std::exception &e) {
        showError(parent, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace corvane::plaintag
