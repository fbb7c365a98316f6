// SPDX-License-Identifier: GPL-3.0-or-later
// pagecheck_bench <page>: the page check headless, as a process to time
// beside `tidy -q -e`; prints the findings by level. It links the check and
// Qt Core only, as tidy loads no more than its own library.
#include "editor/check/PageCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>

using namespace corvane;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: pagecheck_bench <page>\n");
        return 2;
    }
    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(args[1]));
        return 1;
    }
    const PageFindings all = checkPage(file.readAll());
    const QList<PageFinding> &findings = all.findings;
    const auto count = [&](auto test) {
        return qlonglong(std::count_if(findings.begin(), findings.end(), test));
    };
    const auto level = [](PageFinding::Level l) {
        return [l](const PageFinding &f) { return f.level == l; };
    };
    std::printf("findings=%lld kept=%lld kept_on_a_line=%lld errors=%lld warnings=%lld kept_info=%lld\n",
                qlonglong(findings.size() + all.more), qlonglong(findings.size()),
                count([](const PageFinding &f) { return f.line > 0; }), qlonglong(all.errors),
                qlonglong(all.warnings), count(level(PageFinding::Info)));
    return 0;
}
