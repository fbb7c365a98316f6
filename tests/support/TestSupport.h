// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/UiSeams.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QXmlStreamReader>
#include <memory>

class QsciScintilla;

namespace corvane::test {

// One Scintilla message, for reading and setting the editor in tests; sent
// through the program's own sci().
long sci(QsciScintilla *e, unsigned int message, unsigned long w = 0, long l = 0);
long sci(QsciScintilla &e, unsigned int message, unsigned long w = 0, long l = 0);
// With text as the second parameter, or a buffer the editor fills.
long sci(QsciScintilla *e, unsigned int message, unsigned long w, const char *text);
long sci(QsciScintilla *e, unsigned int message, unsigned long w, char *buffer);
// Bytes added at the end of the text as one edit, as typing there would:
// the document becomes modified.
void typeAtEnd(QsciScintilla *e, QByteArrayView bytes);

// Points the program's per-user settings and state (recovery copies among
// them) at a fresh temporary folder for the life of the object, so tests never
// see or change a person's settings, nor each other's.
class IsolatedSettings
{
public:
    IsolatedSettings();
    ~IsolatedSettings();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldState;
    bool m_hadState = false;
};

// Answers message boxes and file dialogs from queues, and records what was asked.
// A message with no queued answer gets its default button (or OK); a file
// dialog with no queued answer is cancelled.
class ScriptedDialogs
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs();

    void answerMessage(QMessageBox::StandardButton button) { m_answers.append(button); }
    void answerFileDialog(const QStringList &paths) { m_files.append(paths); }

    QList<ui::MessageRequest> messages;
    QList<ui::FileDialogRequest> fileDialogs;

    QStringList messageTexts() const;

private:
    QList<QMessageBox::StandardButton> m_answers;
    QList<QStringList> m_files;
};

// Writes bytes to a file (creating folders), failing the test on error.
void writeFile(const QString &path, const QByteArray &bytes);
// The same in a folder; returns the file's path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Writes bytes to root/folders.../name, making each folder inside the one
// before by its descriptor, so the whole path may be longer than a path can
// be. Fails the test on error.
void writeDeepFile(const QString &root, const QByteArrayList &folders, const QByteArray &name,
                   const QByteArray &bytes);
// The text of the element the reader stands on in a translation file
// (<source>, <translation>); lupdate writes control characters as
// <byte value="xd"/>.
QString readTsText(QXmlStreamReader &xml);

// Leaves a socket's file at path, as a bound and closed socket does.
void makeSocketFile(const QString &path);
// Removes a tree however deep it goes.
void removeTree(const QString &root);

// Rows of inputs that cannot be read as a document: a missing file, a folder,
// an endless device and a pipe nobody writes to. oddInput makes the one named
// in the row inside dir and returns its path.
void addOddInputRows();
QString oddInput(const QString &kind, const QString &dir);

// Values under full keys (group included), as a store opened now reads them.
QVariantMap storedValues(const QString &organization, const QString &application, const QStringList &keys);
// Writes values with full keys, as a program once wrote them.
void storeValues(const QString &organization, const QString &application, const QVariantMap &values);

} // namespace corvane::test
