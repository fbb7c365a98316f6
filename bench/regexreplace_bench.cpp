// SPDX-License-Identifier: GPL-3.0-or-later
// Replace In Files with a regular expression on one file, without the window,
// as regexreplace.sh runs it:
//   regexreplace_bench <file> <pattern> <replacement>
// Prints the number of replacements; the time taken goes to stderr.
#include "common/Errors.h"
#include "common/FolderText.h"
#include "common/RegexPattern.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace corvane;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        fprintf(stderr, "usage: regexreplace_bench <file> <pattern> <replacement>\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    qsizetype count = 0;
    try {
        RegexPattern pattern(args.at(2));
        const RegexReplacement replacement(args.at(3), pattern);
        count = foldertext::regexReplaceInFile(args.at(1), pattern, replacement,
                                               [] { QCoreApplication::processEvents(); });
    } catch (const Error &e) {
        fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    printf("%lld\n", static_cast<long long>(count));
    fprintf(stderr, "regex replace: %lld replacements, %lld ms\n", static_cast<long long>(count),
            static_cast<long long>(timer.elapsed()));
    return 0;
}
