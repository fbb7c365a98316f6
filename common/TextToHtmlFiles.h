// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RegularFile.h"
#include "common/TextToHtml.h"

#include <QString>

// The file side of the text-to-HTML conversion, the same for every caller.
namespace corvane {

struct TextToHtmlFiles
{
    QString input;
    QString output;
    QString header; // empty: no header
    QString footer; // empty: no footer
};

// Reads the header, the input and the footer (in that order), converts, and
// replaces the output in one piece at the end, so a failure leaves no partial
// page and an existing output untouched. Throws "Cannot open file" or
// "Cannot create file" with the name (empty names included); an output that
// is one of the files read is refused before anything is written.
void convertTextFiles(const TTextToHtmlOptions &options, const TextToHtmlFiles &files,
                      const TextToHtmlProgress &progress = {});

// The name with its extension replaced by ".html"; a name without an extension
// gets ".html" appended. Only the part after the last dot of the file's own name
// counts as the extension.
QString htmlFileNameFor(const QString &path);

// The file's name without its folders and without its extension.
QString titleFromFileName(const QString &path);

} // namespace corvane
