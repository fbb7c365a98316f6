// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QSettings;
class QsciScintilla;

namespace corvane {

// The options table's keys of the Files page.
namespace fileoptions {
inline constexpr char Sessions[] = "Sessions";
inline constexpr char SiteFolder[] = "SiteFolder";
} // namespace fileoptions

// The documents open when the window last closed, for the next start.
struct SessionDocument
{
    QString path;
    long caret = 0;   // byte position
    long topLine = 0; // the line of the text at the top of the view
};

struct Session
{
    QList<SessionDocument> documents; // in tab order
    int current = 0;                  // the one in front
};

namespace session {
void save(QSettings &store, const Session &session);
Session load(QSettings &store);
// Where the editor's caret and view are, for that file.
SessionDocument capture(const QString &path, const QsciScintilla *editor);
// Puts caret and view back, as far as the text reaches now.
void restore(QsciScintilla *editor, const SessionDocument &place);
} // namespace session

// The folder the file dialogs and the Local panel start at for a document of
// that name: its own while the option is on, else empty (the program's).
QString siteFolderOf(const QString &documentName);

} // namespace corvane
