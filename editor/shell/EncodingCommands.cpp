// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/EncodingCommands.h"

#include "common/TextEncoding.h"
#include "editor/document/Document.h"
#include "widgets/ErrorDisplay.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>

namespace corvane {

namespace {

// UTF-8 first, then the code pages; the menus list them in this order.
QList<TextEncoding::Kind> choices()
{
    // Bytes is put in by hand ahead of the loop, which takes in both ends of the code page range.
    QList<TextEncoding::Kind> kinds{TextEncoding::Bytes};
    for (int k = TextEncoding::FirstCodePage; k <= TextEncoding::LastCodePage; ++k)
        kinds.append(TextEncoding::Kind(k));
    return kinds;
}

QString shownName(TextEncoding::Kind kind)
{
    return kind == TextEncoding::Bytes ? QStringLiteral("UTF-8") : encodingName(kind);
}

// The last part of an action's object name, as in "mnuReopenEncoding_utf-8"; unlike the menu
// titles, it is not translated.
QString objectKey(TextEncoding::Kind kind)
{
    return kind == TextEncoding::Bytes ? QStringLiteral("utf-8") : QString::fromLatin1(codePageLabel(kind));
}

// LF is returned after the switch, so every path gives a name.
QString lineBreakName(LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::CrLf:
        return QStringLiteral("CR LF");
    case LineBreak::Cr:
        return QStringLiteral("CR");
    case LineBreak::Lf:
        break;
    }
    return QStringLiteral("LF");
}

} // namespace

// Builds both menus from the same list and inserts them ahead of the given action, Reopen first.
// Ticks, enabled states and the panel text are not set here; they follow with the first
// setDocument().
EncodingCommands::EncodingCommands(QMenu *fileMenu, QAction *before, QLabel *panel, QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_panel(panel)
{
    m_reopen = new QMenu(tr("Reopen with &Encoding"), fileMenu);
    m_reopen->setObjectName(QStringLiteral("mnuReopenEncoding"));
    m_convert = new QMenu(tr("Con&vert To"), fileMenu);
    m_convert->setObjectName(QStringLiteral("mnuConvertEncoding"));
    for (QMenu *menu : {m_reopen, m_convert}) {
        // One exclusive group for each menu, so the two menus keep their ticks apart.
        auto *group = new QActionGroup(menu);
        for (const TextEncoding::Kind kind : choices()) {
            QAction *action = menu->addAction(shownName(kind));
            action->setObjectName(menu->objectName() + QLatin1Char('_') + objectKey(kind));
            action->setCheckable(true);
            // showState() reads the kind back from here to find the action to tick.
            action->setData(int(kind));
            group->addAction(action);
            const bool reopen = menu == m_reopen;
            connect(action, &QAction::triggered, this, [this, reopen, kind] {
                runGuarded(m_window, [this, reopen, kind] { reopen ? reopenAs(kind) : convertTo(kind); });
            });
        }
    }
    fileMenu->insertMenu(before, m_reopen);
    fileMenu->insertMenu(before, m_convert);
    if (m_panel) {
        // The panel grows to hold "Windows-1252 · CR LF".
        m_panel->setMinimumWidth(m_panel->width());
        // The present width becomes the least width, and the upper limit is lifted so that longer
        // names fit.
        m_panel->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

// Follows another document, or none when null. The old connections go first; otherwise a document
// no longer followed would still refresh the panel and pass on its refused inserts.
void EncodingCommands::setDocument(Document *document)
{
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_document = document;
    if (document) {
        m_connections.append(connect(document, &Document::formatChanged, this, &EncodingCommands::showState));
        m_connections.append(connect(document, &Document::named, this, &EncodingCommands::showState));
        m_connections.append(
            connect(document, &Document::insertRefused, this, &EncodingCommands::insertRefused));
    }
    showState();
}

// Everything shown is read anew from the document, so this can be called at any time. A document
// of kind Bytes with Lf breaks shows "UTF-8 · LF"; without a document the panel is empty, both
// menus are disabled and nothing is ticked.
void EncodingCommands::showState()
{
    const TextEncoding::Kind kind = m_document ? m_document->encoding().kind : TextEncoding::Bytes;
    if (m_panel)
        m_panel->setText(m_document ? shownName(kind) + QStringLiteral(" · ") +
                                          lineBreakName(m_document->lineBreak())
                                    : QString());
    // Reopening reads a file again and so needs a name; converting works on an untitled text too.
    const bool named = m_document && !m_document->fileName().isEmpty();
    m_reopen->setEnabled(named);
    m_convert->setEnabled(m_document != nullptr);
    // setChecked() does not emit triggered(), so ticking an action here starts no reopening or
    // conversion.
    for (QMenu *menu : {m_reopen, m_convert})
        for (QAction *action : menu->actions())
            action->setChecked(m_document && action->data().toInt() == int(kind));
}

void EncodingCommands::reopenAs(int kind)
{
    if (m_document && !m_document->fileName().isEmpty())
        m_document->reopenAs(TextEncoding::Kind(kind));
    // The click has already moved the tick to the chosen action; this sets it by the encoding the
    // document now has.
    showState();
}

// Unlike reopenAs(), this asks for no file name, only for a document.
void EncodingCommands::convertTo(int kind)
{
    if (m_document)
        m_document->convertTo(TextEncoding::Kind(kind));
    showState();
}

} // namespace corvane
