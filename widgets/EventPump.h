// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

namespace corvane {

// Lets pending window events run during a long operation on the UI thread, a
// few times a second rather than at every step, which would cost more than
// the step itself.
class EventPump
{
public:
    explicit EventPump(int intervalMs = 30)
        : m_intervalMs(intervalMs)
    {
    }

    void start() { m_since.start(); }
    // Runs pending events when the interval has passed since the last time.
    void poll();

private:
    int m_intervalMs;
    QElapsedTimer m_since;
};

} // namespace corvane
