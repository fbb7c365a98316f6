// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/DiskChangeBar.h"

#include "common/RegularFile.h"
#include "common/uFileUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace corvane {

// Shows a notice about the open file with buttons for reloading it or keeping the present text.
// The bar starts hidden, and tell fills it in and shows it; a further call replaces the earlier
// notice. Clicks are only passed on as signals, so the reloading itself is left to whoever
// connects to them.
DiskChangeBar::DiskChangeBar(QWidget *parent)
    : QFrame(parent)
    , m_text(new QLabel(this))
    , m_reload(new QPushButton(tr("Reload"), this))
    , m_keep(new QPushButton(tr("Keep this version"), this))
{
    setObjectName(QStringLiteral("diskChangeBar"));
    setFrameShape(QFrame::StyledPanel);
    // Without this the background role below would not be painted. Background and text both use
    // the tooltip colours, so that they suit each other in any palette.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setFocusPolicy(Qt::NoFocus);
    m_text->setObjectName(QStringLiteral("diskChangeText"));
    m_text->setForegroundRole(QPalette::ToolTipText);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText); // a file name is never markup
    m_reload->setObjectName(QStringLiteral("btnReload"));
    m_keep->setObjectName(QStringLiteral("btnKeepVersion"));
    for (QPushButton *button : {m_reload, m_keep}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 3, 6, 3);
    row->addWidget(m_text, 1);
    row->addWidget(m_reload);
    row->addWidget(m_keep);
    connect(m_reload, &QPushButton::clicked, this, &DiskChangeBar::reloadClicked);
    connect(m_keep, &QPushButton::clicked, this, &DiskChangeBar::keepClicked);
    // An explicit hide keeps the bar out of sight when its parent is shown; otherwise it would
    // appear along with it.
    hide();
}

void DiskChangeBar::tell(Change change, const QString &path, bool documentModified)
{
    const QString name = printableFileName(fileNamePart(path));
    QString text;
    if (change == Change::Gone) {
        text = tr("%1 was deleted or moved away by another program. Saving writes it again.").arg(name);
    } else {
        text = tr("%1 was changed by another program.").arg(name);
        // The warning is for a changed file only; for one that is gone, documentModified has no
        // effect.
        if (documentModified)
            text += QLatin1Char(' ') + tr("Reloading replaces your unsaved changes; Undo brings them back.");
    }
    m_text->setText(text);
    setAccessibleName(text);
    // A file that is gone cannot be reloaded. Visibility is set on each call, so the button
    // returns when a later notice reports a change.
    m_reload->setVisible(change == Change::Changed);
    show();
}

QString DiskChangeBar::text() const
{
    return m_text->text();
}

} // namespace corvane
