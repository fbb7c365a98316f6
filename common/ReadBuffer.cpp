// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ReadBuffer.h"

namespace corvane {

namespace {

// Lends each thread one reusable buffer, marked busy until its borrower is destroyed, which must
// happen on the same thread.
struct ThreadBuffer
{
    QByteArray bytes;
    bool busy = false;
};

ThreadBuffer &threadBuffer()
{
    thread_local ThreadBuffer buffer;
    return buffer;
}

} // namespace

ReadBuffer::ReadBuffer()
{
    ThreadBuffer &cache = threadBuffer();
    if (cache.busy)
        return;
    cache.busy = true;
    m_busy = &cache.busy;
    m_bytes = &cache.bytes;
    m_bytes->resize(0);
}

ReadBuffer::~ReadBuffer()
{
    // Null for a nested reader, which therefore leaves the outer one's flag set.
    if (m_busy)
        *m_busy = false;
}

} // namespace corvane
