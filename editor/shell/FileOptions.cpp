// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/FileOptions.h"

#include "editor/base/EditorOptions.h"
#include "editor/base/SciCalls.h"

#include <Qsci/qsciscintilla.h>

#include <QFileInfo>
#include <QSettings>

namespace corvane {

namespace {
using Sci = QsciScintillaBase;
constexpr char Group[] = "Session";
constexpr char Documents[] = "Documents";
} // namespace

namespace session {

// The array index carries the tab order, and load reads the entries back in that order. Clearing
// the group first matters when the list shrinks: going from five documents to two would otherwise
// leave the keys of entries three to five in the store.
void save(QSettings &store, const Session &session)
{
    store.beginGroup(QLatin1String(Group));
    store.remove(QString()); // the last session's, however many
    store.setValue(QStringLiteral("Current"), session.current);
    store.beginWriteArray(QLatin1String(Documents), int(session.documents.size()));
    for (int i = 0; i < session.documents.size(); ++i) {
        store.setArrayIndex(i);
        store.setValue(QStringLiteral("Path"), session.documents[i].path);
        store.setValue(QStringLiteral("Caret"), qlonglong(session.documents[i].caret));
        store.setValue(QStringLiteral("TopLine"), qlonglong(session.documents[i].topLine));
    }
    store.endArray();
    store.endGroup();
}

// With nothing stored the array reads as size 0, so the result is an empty list with current 0.
Session load(QSettings &store)
{
    Session session;
    store.beginGroup(QLatin1String(Group));
    const int count = store.beginReadArray(QLatin1String(Documents));
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        SessionDocument document;
        document.path = store.value(QStringLiteral("Path")).toString();
        // Missing or unreadable numbers convert to 0, and negative ones are raised to it.
        document.caret = std::max(0LL, store.value(QStringLiteral("Caret")).toLongLong());
        document.topLine = std::max(0LL, store.value(QStringLiteral("TopLine")).toLongLong());
        if (!document.path.isEmpty())
            session.documents.append(document);
    }
    store.endArray();
    // Read after endArray, since inside the array the key would be looked up under Documents. With
    // three documents a stored 7 becomes 2; the inner max keeps the upper bound at 0 for an empty
    // list, as clamp needs bounds in order.
    session.current = std::clamp(store.value(QStringLiteral("Current")).toInt(), 0,
                                 std::max(0, int(session.documents.size()) - 1));
    store.endGroup();
    return session;
}

SessionDocument capture(const QString &path, const QsciScintilla *editor)
{
    SessionDocument place;
    place.path = path;
    place.caret = sci(editor, Sci::SCI_GETCURRENTPOS);
    // Scintilla counts the first visible line in display lines, which shift with folding and
    // wrapping; the document line does not depend on either.
    place.topLine = sci(editor, Sci::SCI_DOCLINEFROMVISIBLE, sci(editor, Sci::SCI_GETFIRSTVISIBLELINE));
    return place;
}

// The caret goes first because SCI_GOTOPOS scrolls it into view, which would undo a top line set
// earlier.
void restore(QsciScintilla *editor, const SessionDocument &place)
{
    // The file may have changed since: within its text, off the middle of a
    // character (Scintilla moves it to one's start).
    sci(editor, Sci::SCI_GOTOPOS, std::min(place.caret, sci(editor, Sci::SCI_GETLENGTH)));
    // A saved top line of 500 in a text now 120 lines long becomes 119, the last line counted from
    // 0.
    const long top = std::min(place.topLine, sci(editor, Sci::SCI_GETLINECOUNT) - 1);
    sci(editor, Sci::SCI_SETFIRSTVISIBLELINE, sci(editor, Sci::SCI_VISIBLEFROMDOCLINE, top));
}

} // namespace session

QString siteFolderOf(const QString &documentName)
{
    if (documentName.isEmpty() || !EditorOptions::instance().isOn(QLatin1String(fileoptions::SiteFolder)))
        return {};
    return QFileInfo(documentName).absolutePath();
}

} // namespace corvane
