// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/PageWatchdog.h"

#include "editor/webparts/WebParts.h"

#include <QLabel>
#include <QPointer>

namespace corvane {

QLabel *makePageNotice(QWidget *parent, const QString &objectName)
{
    auto *notice = new QLabel(parent);
    notice->setObjectName(objectName);
    notice->setTextFormat(Qt::PlainText); // the page's words, never markup
    notice->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    notice->setMargin(2);
    notice->hide();
    return notice;
}

namespace {
// How often to look whether the renderer of a page has started.
constexpr int RendererPoll = 100;
} // namespace

PageWatchdog::PageWatchdog(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PageWatchdog::expired);
    m_heartbeat.setInterval(Heartbeat);
    connect(&m_heartbeat, &QTimer::timeout, this, &PageWatchdog::beat);
}

void PageWatchdog::watch()
{
    ++m_round;
    m_watching = true;
    if (!m_timer.isActive())
        arm();
}

void PageWatchdog::stop()
{
    ++m_round;
    m_watching = false;
    m_asked = false; // an answer still due is of no account now
    m_timer.stop();
    m_heartbeat.stop();
}

void PageWatchdog::arm()
{
    m_timing = m_page->hasRenderer();
    m_timer.start(m_timing ? m_limit : RendererPoll);
    if (m_timing)
        m_heartbeat.start();
}

void PageWatchdog::beat()
{
    if (!m_watching || m_asked)
        return;
    // A renderer that answers is loading, not caught in a script: its time
    // starts again.
    m_asked = true;
    const int round = m_round;
    QPointer<PageWatchdog> self = this;
    m_page->runScript(QStringLiteral("0"), [self, round] {
        if (!self)
            return;
        self->m_asked = false;
        if (self->m_watching && self->m_timing && self->m_round == round)
            self->m_timer.start(self->m_limit);
    });
}

void PageWatchdog::expired()
{
    if (!m_watching)
        return;
    if (!m_timing) {
        arm(); // the renderer has not started yet
        return;
    }
    stop();
    emit caught();
}

} // namespace corvane
