// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QsciScintilla;

namespace corvane::complete {

// What the completion list would offer at a place in the page.
enum class ListKind { None, Element, Attribute, AttributeValue, Entity, CssProperty, CssValue };

struct CompletionContext
{
    ListKind kind = ListKind::None;
    long wordStart = 0;   // where the part of the name already typed begins
    QByteArray element;   // Attribute, AttributeValue: the tag's element, lower case
    QByteArray attribute; // AttributeValue
    QByteArray property;  // CssValue
};

// Reads the place before caret in an editor highlighting HTML or CSS: the
// text, and the HTML highlighter's styles to keep out of comments, scripts
// and PHP. Looks back a bounded stretch only, so a long page costs the same
// as a short one.
CompletionContext completionContext(QsciScintilla *editor, long caret);

// What an abbreviation at the caret would be written in: a page's text, a
// style sheet (also inside <style> or style=""), or neither (a tag,
// comment, script, PHP, another language).
enum class Region { None, Markup, StyleSheet };
Region regionAt(QsciScintilla *editor, long caret);

// Whether c continues a name the list completes (tags, attributes, values,
// properties, entities alike).
bool isNameChar(char c);

} // namespace corvane::complete
