// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the file mask matcher. The input is a mask and a name
// split at the first 0xFF byte, read as UTF-8 (stray bytes become U+FFFD). No
// input may crash or take long, and these must hold:
//   "*" and "*.*" match every name;
//   a mask without wildcards matches exactly the names equal to it but for
//   letter case;
//   a name matches its own mask, and "*" + mask + "*" matches whenever the
//   mask does (but for "*.*", which also matches names without a dot);
//   a mask of "?" repeated matches exactly the names of that length.
#include "common/TreeScan.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace corvane;

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "file_mask_fuzzer: %s\n", what);
        std::abort();
    }
}

bool hasWildcard(const QString &mask)
{
    return mask.contains(u'*') || mask.contains(u'?');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const char *begin = reinterpret_cast<const char *>(data);
    const void *split = std::memchr(begin, 0xFF, size);
    const std::size_t maskSize = split ? std::size_t(static_cast<const char *>(split) - begin) : size;
    const QString mask = QString::fromUtf8(begin, qsizetype(maskSize));
    const QString name =
        split ? QString::fromUtf8(begin + maskSize + 1, qsizetype(size - maskSize - 1)) : QString();

    const bool matches = matchesFileMask(name, mask);
    check(matchesFileMask(name, u"*"), "* must match every name");
    check(matchesFileMask(name, u"*.*"), "*.* must match every name");
    if (!hasWildcard(mask)) {
        const bool equal = name.compare(mask, Qt::CaseInsensitive) == 0;
        if (equal)
            check(matches, "a plain mask must match its own name in any case");
        // Case folding is per character: only names equal but for case match.
        if (matches)
            check(name.size() == mask.size() && name.toCaseFolded() == mask.toCaseFolded(),
                  "a plain mask matched another name");
    }
    if (!hasWildcard(name))
        check(matchesFileMask(name, name), "a name must match itself");
    // "*.*" is the one mask that stands for more than its wildcards say.
    if (matches && mask != u"*.*")
        check(matchesFileMask(name, u'*' + mask + u'*'), "*mask* must match where mask does");
    check(matchesFileMask(name, QString(name.size(), u'?')), "? per character must match");
    if (!name.isEmpty())
        check(!matchesFileMask(name, QString(name.size() + 1, u'?')), "one ? too many must not match");
    return 0;
}
