// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of the last end opened again at start, and the Local panel
// kept at the document's folder: both options of the Files page.
#include "editor/shell/uMain.h"

#include "common/FileNames.h"
#include "editor/base/EditorOptions.h"
#include "editor/base/Settings.h"
#include "editor/files/LocalFilePanel.h"
#include "editor/shell/FileOptions.h"
#include "editor/shell/OpenDocument.h"

namespace corvane {

void TfrmMain::reopenSession()
{
    if (!EditorOptions::instance().isOn(QLatin1String(fileoptions::Sessions)))
        return;
    const Session last = session::load(*settings::open());
    if (last.documents.isEmpty())
        return;
    // Opened as files named at start are: a slice at a time, those that are
    // gone told on the bar. Without tabs, the one that was in front.
    const QList<SessionDocument> documents =
        documentsInTabs() ? last.documents : QList<SessionDocument>{last.documents[last.current]};
    for (const SessionDocument &document : documents) {
        const QString path = absoluteFileName(document.path);
        m_toOpen.append(path);
        m_sessionPlaces.insert(path, document);
    }
    if (documentsInTabs())
        m_sessionFront = absoluteFileName(last.documents[last.current].path);
}

void TfrmMain::restoreSessionPlace(const QString &path, OpenDocument *open)
{
    const auto place = m_sessionPlaces.constFind(path);
    if (place != m_sessionPlaces.cend())
        session::restore(open->editor(), *place);
}

void TfrmMain::saveSession()
{
    if (!EditorOptions::instance().isOn(QLatin1String(fileoptions::Sessions)))
        return;
    Session now;
    for (OpenDocument *open : m_tabs->all()) {
        const QString name = open->document()->fileName();
        if (name.isEmpty())
            continue; // an untitled text is the recovery copies' to keep
        if (open == m_tabs->current())
            now.current = int(now.documents.size());
        now.documents.append(session::capture(name, open->editor()));
    }
    // Those of the last session not opened yet stay in it.
    for (const QString &path : std::as_const(m_toOpen))
        now.documents.append(m_sessionPlaces.value(path, SessionDocument{path}));
    session::save(*settings::open(), now);
}

void TfrmMain::followSiteFolder()
{
    const QString folder = m_document ? siteFolderOf(m_document->fileName()) : QString();
    if (folder.isEmpty() || folder == m_siteFolder || !m_localFiles)
        return;
    m_siteFolder = folder;
    guarded([this, &folder] { m_localFiles->setFolder(folder); });
}

} // namespace corvane
