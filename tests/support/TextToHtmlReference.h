// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TextToHtml.h"

// The text-to-HTML page made the slow, plain way, line by line, for the tests
// and the fuzz target to hold the program's one-pass builder against.
namespace corvane {

// The page as a list of lines.
TextLines ConvertTextToHtml(const TTextToHtmlOptions &options, const TextLines &header,
                            const TextLines &input, const TextLines &footer,
                            const TextToHtmlProgress &progress = {});

// The same page as the bytes of the file (CR LF after every line), made by the
// builder from the whole input file in one piece.
QByteArray convertTextFileToHtml(const TTextToHtmlOptions &options, const TextLines &header,
                                 QByteArrayView inputFile, const TextLines &footer,
                                 const TextToHtmlProgress &progress = {});

// Every occurrence of pattern replaced, compared case-insensitively; matches
// never overlap and the replacement is not searched again.
QByteArray ReplaceAllText(const QByteArray &source, const QByteArray &pattern, const QByteArray &replacement);

} // namespace corvane
