// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UiSeams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>

namespace corvane::ui {

namespace {

// Routes message boxes, file dialogs and desktop openings through replaceable handlers. Each
// handler is a static inside its accessor, which returns a reference, so the setters and the show
// functions share one object for the whole program. A set handler gets the request and its answer
// is returned as is; an empty one lets the real Qt dialog or desktop service run. showPlainMessage
// and pickFolder only build requests, so the handlers see those too.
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

DesktopHandler &desktopHandler()
{
    static DesktopHandler handler;
    return handler;
}

// Keeps a box open against Escape and the window's close box.
class AnswerRequired : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            // A close event starts out accepted; ignoring it is what keeps the box open, and
            // returning true keeps QMessageBox from handling it.
            event->ignore();
            return true;
        }
        // Caught here before QMessageBox can turn the key into a click on its escape button.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

QMessageBox::StandardButton realMessageBox(QWidget *parent, const MessageRequest &r)
{
    QMessageBox box(r.icon, r.title, r.text, r.buttons, parent);
    // Lives on the stack until exec has returned; the filter is needed only while the box is open.
    AnswerRequired answerRequired;
    if (r.answerRequired)
        box.installEventFilter(&answerRequired);
    if (r.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(r.defaultButton);
    for (const auto &[button, text] : r.buttonTexts) {
        // Null when the request names a text for a button the box does not have; that text is
        // skipped.
        if (QAbstractButton *b = box.button(button))
            b->setText(text);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QStringList realFileDialog(QWidget *parent, const FileDialogRequest &r)
{
    QFileDialog dialog(parent, r.title, r.directory, r.filter);
    // Must come before the switch: setOptions replaces the whole set and would drop the
    // ShowDirsOnly added for a folder.
    dialog.setOptions(r.options);
    switch (r.kind) {
    case FileDialogRequest::OpenFile:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogRequest::OpenFiles:
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case FileDialogRequest::SaveFile:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile lets the user name a file that does not exist yet.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(r.defaultSuffix);
        break;
    case FileDialogRequest::Directory:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

QMessageBox::StandardButton showMessage(QWidget *parent, const MessageRequest &request)
{
    // An empty std::function tests false, so the real box is the default.
    if (messageHandler())
        return messageHandler()(parent, request);
    return realMessageBox(parent, request);
}

void setMessageHandler(MessageHandler handler)
{
    messageHandler() = std::move(handler);
}

void showPlainMessage(QWidget *parent, const QString &text)
{
    MessageRequest r;
    r.title = QApplication::applicationName();
    r.text = text;
    showMessage(parent, r);
}

QStringList showFileDialog(QWidget *parent, const FileDialogRequest &request)
{
    if (fileDialogHandler())
        return fileDialogHandler()(parent, request);
    return realFileDialog(parent, request);
}

void setFileDialogHandler(FileDialogHandler handler)
{
    fileDialogHandler() = std::move(handler);
}

QString pickFolder(QWidget *parent, const QString &title, const QString &start)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Directory;
    request.title = title;
    request.directory = start;
    // Put in the request as well, so a replacement handler sees the option too.
    request.options = QFileDialog::ShowDirsOnly;
    const QStringList picked = showFileDialog(parent, request);
    // first() needs a non-empty list, so a cancelled dialog is answered with an empty text before
    // it is reached.
    return picked.isEmpty() ? QString() : picked.first();
}

bool openWithDesktop(const QUrl &url)
{
    if (desktopHandler())
        return desktopHandler()(url);
    return QDesktopServices::openUrl(url);
}

void setDesktopHandler(DesktopHandler handler)
{
    desktopHandler() = std::move(handler);
}

} // namespace corvane::ui
