// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the authoring aids: shortcut bars, snippets,
// special characters and meta tags.
#include "editor/shell/uMain.h"

#include "editor/aids/ShortcutBars.h"
#include "editor/aids/SnippetPanel.h"
#include "editor/aids/uChars.h"
#include "editor/aids/uMetaTag.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace corvane {

void TfrmMain::setUpAids()
{
    m_snippets = new SnippetPanel(*this, m_tsSnipett);
    auto *layout = new QVBoxLayout(m_tsSnipett);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_snippets);
    guarded([this] { m_snippets->SetUp(); });

    // The shortcut bar takes a row of its own, so its buttons have the
    // window's width before they wrap.
    insertToolBarBreak(m_shortcutBand);
    m_shortcutBars = new ShortcutBars(*this, m_pgToolBar);
    guarded([this] { m_shortcutBars->BuildShortcutBars(); });
}

void TfrmMain::mnuCharsClick()
{
    if (!m_frmChar)
        m_frmChar = new TfrmChar(*this, this);
    m_frmChar->setVisible(!m_frmChar->isVisible());
}

void TfrmMain::mnuMetaClick()
{
    TfrmMeta frmMeta(*this, this);
    frmMeta.exec();
}

} // namespace corvane
