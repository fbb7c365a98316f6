// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <utility>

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

// The code page a page that is not UTF-8 is shown in: the one its <meta>
// declares when it is one of ours, else Windows-1252; Bytes (held as it is,
// as UTF-8) when its <meta> declares UTF-8.
TextEncoding::Kind legacyCodePage(QByteArrayView bytes);
// The code page its <meta> declares; Bytes for none of ours.
TextEncoding::Kind declaredCodePage(QByteArrayView bytes);
// Where the charset name of that declaration lies: {start, length}, or
// {-1, 0} when there is none.
std::pair<qsizetype, qsizetype> declaredCharsetSpan(QByteArrayView bytes);

// How a file is read as a document: in the encoding its byte order mark
// names; as it is (Bytes) when it is UTF-8, unless it is all ASCII and its
// <meta> declares one of our code pages; else in legacyCodePage().
TextEncoding::Kind encodingOfFile(QByteArrayView bytes);
// The code page a file is read in, told by its first piece (more: the file
// goes on after it): as encodingOfFile, Bytes for UTF-8 and for a mark.
TextEncoding::Kind codePageOfStart(QByteArrayView start, bool more);
// Whether every byte is below 0x80.
bool isAscii(QByteArrayView bytes);

} // namespace corvane
