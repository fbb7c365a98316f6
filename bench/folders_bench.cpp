// SPDX-License-Identifier: GPL-3.0-or-later
// Find In Files and Replace In Files without their windows: the real scanner
// (every file, recursive) and the real per-file code, as folders.sh runs them.
//   folders_bench find <folder> <text> [--ignore-case]   prints each matching path
//   folders_bench replace <folder> <find> <replacement>  every file, no questions
// The time taken goes to stderr.
#include "common/Errors.h"
#include "common/FolderText.h"
#include "common/TreeScan.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace corvane;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || (args.at(1) != "find" && args.at(1) != "replace") ||
        (args.at(1) == "replace" && args.size() < 5)) {
        fprintf(stderr, "usage: folders_bench find <folder> <text> [--ignore-case]\n"
                        "       folders_bench replace <folder> <find> <replacement>\n");
        return 2;
    }
    const bool find = args.at(1) == "find";
    const QByteArray text = args.at(3).toUtf8();
    const bool matchCase = !(find && args.size() > 4 && args.at(4) == "--ignore-case");
    const QByteArray replacement = find ? QByteArray() : args.at(4).toUtf8();

    TTreeScanner scan;
    scan.FileMask = QStringLiteral("*.*");
    scan.InitialDirectory = args.at(2);
    scan.Recursive = true;
    scan.UniqueRegularFiles = true; // as the windows scan
    long files = 0, hits = 0;
    QByteArray out;
    scan.OnFileFound = [&](TTreeScanner &s) {
        ++files;
        if (!find) {
            foldertext::replaceInFile(s.FoundAt(), text, replacement, matchCase);
            return;
        }
        if (foldertext::fileHoldsText(s.FoundAt(), text, matchCase,
                                      [] { QCoreApplication::processEvents(); })) {
            ++hits;
            out += s.FileFound().toUtf8() + '\n';
        }
    };
    QElapsedTimer timer;
    timer.start();
    try {
        scan.StartScan();
    } catch (const Error &e) {
        fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    const qint64 ms = timer.elapsed();
    fwrite(out.constData(), 1, size_t(out.size()), stdout);
    fprintf(stderr, "%s: %ld files, %ld listed, %lld ms\n", find ? "find" : "replace", files, hits, ms);
    return 0;
}
