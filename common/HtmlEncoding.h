// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace corvane {

// The character set a page is read in, decided the same way for both
// previews: a byte order mark or a <meta charset>/http-equiv declaration
// wins; otherwise valid UTF-8 is UTF-8, and anything else is Windows-1252,
// the code such pages were written in. Returns a name the web engine and
// QStringDecoder know ("UTF-8", "UTF-16LE", "windows-1252", or the declared
// name in lower case).
QByteArray htmlCharset(QByteArrayView bytes);

// The page's text in that character set, without its byte order mark. A
// declared name nothing here knows falls back to the undeclared rule.
QString decodeHtml(QByteArrayView bytes);

} // namespace corvane
