// SPDX-License-Identifier: GPL-3.0-or-later
// corvane-pagecheck [KEEP]: checks the page on standard input and writes its
// findings to standard output (PageCheckWire.h). The window runs it in a
// process of its own with bounded stack and memory, so a page that makes
// Tidy recurse too deep or grow without end ends this process, not the editor.
#include "editor/check/PageCheck.h"
#include "editor/check/PageCheckWire.h"

#include <tidy.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <unistd.h>

using namespace corvane;

namespace {

void TIDY_CALL outOfMemory(ctmbstr)
{
    _exit(PageCheckOutOfMemory);
}

QByteArray readAll(int fd)
{
    QByteArray bytes;
    qsizetype size = 0;
    for (;;) {
        if (bytes.size() - size < (1 << 20))
            bytes.resize(std::max<qsizetype>(2 * bytes.size(), 1 << 20));
        const ssize_t n = read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            std::exit(1);
        }
        size += n;
    }
    bytes.resize(size);
    bytes.squeeze();
    return bytes;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    tidySetPanicCall(outOfMemory);
    std::set_new_handler([] { _exit(PageCheckOutOfMemory); });
    const qsizetype keep = argc > 1 ? qsizetype(std::max(0LL, std::atoll(argv[1]))) : PageFindingsKept;
    try {
        QByteArray page = readAll(STDIN_FILENO);
        const PageFindings findings = checkPageInPlace(page, keep);
        page = QByteArray();
        return writeAll(STDOUT_FILENO, encodePageFindings(findings)) ? 0 : 1;
    } catch (const std::bad_alloc &) {
        return PageCheckOutOfMemory;
    }
}
