// SPDX-License-Identifier: GPL-3.0-or-later
// rtf2html-bench <in.rtf> <out.html>: the editor's RTF to HTML conversion,
// without the window, for bench/rtf.sh.
#include "common/Errors.h"
#include "common/uFileUtils.h"
#include "editor/convert/rtf/RichEditToHtml.h"
#include "editor/convert/rtf/RtfReader.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: rtf2html-bench <in.rtf> <out.html>\n");
        return 2;
    }
    try {
        const corvane::RtfDocument document = corvane::readRichText(corvane::readWholeFile(args[1]));
        corvane::TRichEditToHtml writer;
        writer.ConvertToHtml(document, args[2]);
    } catch (const corvane::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
