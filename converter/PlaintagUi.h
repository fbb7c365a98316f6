#pragma once

#include <QString>
#include <functional>

class QWidget;

// Plaintag's message boxes and file dialogs, each through one replaceable
// function so tests can answer them without a person.
namespace corvane::plaintag {

struct FileDialogRequest
{
    bool save = false;
    QString title;
    QString directory;
    QString filter;        // as QFileDialog takes it
    QString defaultSuffix; // appended to a name typed without one
};

using MessageHandler = std::function<void(QWidget *parent, const QString &text)>;
using FileDialogHandler = std::function<QString(QWidget *parent, const FileDialogRequest &request)>;

// An empty handler restores the real dialog.
void setMessageHandler(MessageHandler handler);
void setFileDialogHandler(FileDialogHandler handler);

// The error message box: the program's title, the text, an OK button.
void showError(QWidget *parent, const QString &text);
// The chosen file, or an empty text when cancelled.
QString showFileDialog(QWidget *parent, const FileDialogRequest &request);

// Runs an event handler to its end; an error becomes the error message box.
// Returns whether the handler finished without an error.
bool runGuarded(QWidget *parent, const std::function<void()> &handler);

} // namespace corvane::plaintag
