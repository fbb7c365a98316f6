// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/uFileUtils.h"

#include <QStringList>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::test {

// Records, while it lives, each flush and rename a write makes, in order:
// "flush file", "flush folder", "rename". The calls still happen.
class DurableSteps
{
public:
    DurableSteps()
        : m_saved(durableCalls())
    {
        steps().clear();
        durableCalls() = {&flush, &rename, m_saved.remove, m_saved.create};
    }
    ~DurableSteps() { durableCalls() = m_saved; }
    DurableSteps(const DurableSteps &) = delete;
    DurableSteps &operator=(const DurableSteps &) = delete;

    static QStringList &steps()
    {
        static QStringList recorded;
        return recorded;
    }

private:
    static int flush(int fd)
    {
        struct stat st;
        const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        steps().append(folder ? QStringLiteral("flush folder") : QStringLiteral("flush file"));
        return ::fsync(fd);
    }
    static int rename(int fromFolder, const char *from, int toFolder, const char *to)
    {
        steps().append(QStringLiteral("rename"));
        return ::renameat(fromFolder, from, toFolder, to);
    }

    DurableCalls m_saved;
};

} // namespace corvane::test
