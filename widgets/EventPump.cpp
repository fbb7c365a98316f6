// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/EventPump.h"

#include <QCoreApplication>

namespace corvane {

// Throttles processEvents() with an elapsed timer; if start() was not called, the first poll()
// runs events at once.
void EventPump::poll()
{
    if (m_since.isValid() && !m_since.hasExpired(m_intervalMs))
        return;
    QCoreApplication::processEvents();
    m_since.start();
}

} // namespace corvane
