// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// Every message box and file dialog of the editor goes through these two
// functions, so tests can answer them without a person.
namespace corvane::ui {

struct MessageRequest
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Words of the program's own on standard buttons, which keep their roles
    // (Escape still picks Cancel).
    QList<QPair<QMessageBox::StandardButton, QString>> buttonTexts;
    // Only a button answers: Escape and the close box do nothing, where the
    // box Qt would take for No would drop what the question protects.
    bool answerRequired = false;
};

using MessageHandler = std::function<QMessageBox::StandardButton(QWidget *parent, const MessageRequest &)>;

QMessageBox::StandardButton showMessage(QWidget *parent, const MessageRequest &request);
// An empty handler restores the real message box.
void setMessageHandler(MessageHandler handler);

// A plain box: the program's title, the text, one OK button.
void showPlainMessage(QWidget *parent, const QString &text);

struct FileDialogRequest
{
    enum Kind { OpenFile, OpenFiles, SaveFile, Directory };
    Kind kind = OpenFile;
    QString title;
    QString directory;
    QString filter;        // ";;"-separated, as QFileDialog takes it
    QString defaultSuffix; // appended to a name typed without one (save)
    QFileDialog::Options options;
};

// The chosen paths in the dialog's order; empty when cancelled.
using FileDialogHandler = std::function<QStringList(QWidget *parent, const FileDialogRequest &)>;

QStringList showFileDialog(QWidget *parent, const FileDialogRequest &request);
void setFileDialogHandler(FileDialogHandler handler);

// A folder chosen through the file dialog, starting at start; empty when cancelled.
QString pickFolder(QWidget *parent, const QString &title, const QString &start);

// Hands a web address or a local file to the desktop, which opens it with the
// user's browser or the file's program. Returns whether the desktop took it.
using DesktopHandler = std::function<bool(const QUrl &url)>;

bool openWithDesktop(const QUrl &url);
void setDesktopHandler(DesktopHandler handler); // empty restores the real desktop

} // namespace corvane::ui
