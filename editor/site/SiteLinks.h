// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <vector>

namespace corvane::site {

// One reference a page or a style sheet makes, where it is written.
struct Reference
{
    QByteArray value;           // character references decoded, spaces around trimmed
    const char *attribute = ""; // "href", "src", "srcset", "action", "url()", "@import", ...
    int line = 0;               // from 0
    int column = 0;             // bytes from the line's start
};

// What the check needs of one file: what it refers to, and the names a
// "#fragment" can point at (every id, and the name of an <a>).
struct FileLinks
{
    std::vector<Reference> references;
    std::vector<QByteArray> anchors; // sorted
    QByteArray base;                 // the first <base href>, if any
    qsizetype referencesLeft = 0;    // past MaxReferences, not kept
};

// A page of links still reads in bounded memory.
constexpr qsizetype MaxReferences = 100000;
constexpr qsizetype MaxAnchors = 100000;

// Reads an HTML page's references: the address attributes of every element
// (href, src, srcset, action, formaction, poster, data), url() and @import
// in its <style> elements and style attributes. Comments, scripts and other
// raw text hold none. poll is called every few hundred kilobytes and may
// throw to stop.
FileLinks readHtml(QByteArrayView text, const std::function<void()> &poll = {});

// Reads a style sheet's url() and @import references.
FileLinks readCss(QByteArrayView text, const std::function<void()> &poll = {});

// "&amp;" and the other character references an address may hold, decoded.
QByteArray decodeCharacterReferences(QByteArrayView text);
// A CSS value's backslash escapes decoded.
QByteArray cssUnescape(QByteArrayView text);

} // namespace corvane::site
