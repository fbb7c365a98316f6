// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace corvane {

// The buffer a search reads a file into: the thread's own, used again from
// file to file (a folder run reads thousands), unless a search started while
// it is in use (from a search's betweenChunks) takes one of its own.
class ReadBuffer
{
public:
    ReadBuffer();
    ~ReadBuffer();
    ReadBuffer(const ReadBuffer &) = delete;
    ReadBuffer &operator=(const ReadBuffer &) = delete;

    // Empty at first, with the room it had when last used.
    QByteArray &bytes() { return *m_bytes; }

private:
    QByteArray m_own;
    QByteArray *m_bytes = &m_own;
    bool *m_busy = nullptr;
};

} // namespace corvane
