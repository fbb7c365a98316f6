// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/markup/HtmlRules.h"

#include <algorithm>
#include <initializer_list>

namespace corvane::markup {

namespace {

// Compares byte for byte, so a name with capitals matches nothing; callers have to lower it first.
bool among(QByteArrayView name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [name](const char *n) { return name == n; });
}

} // namespace

bool isVoidElement(QByteArrayView name)
{
    return among(name, {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img",
                        "input", "keygen", "link", "meta", "param", "source", "track", "wbr"});
}

bool isRawTextElement(QByteArrayView name)
{
    // Also covers xmp, so a "<" inside one is text as well.
    return among(name, {"script", "style", "textarea", "title", "xmp"});
}

// The order of the arguments matters: ("div", "p") is true, ("p", "div") is false. It judges one
// open element at a time, so a caller with several open asks for each: a new tbody ends an open
// td, then its tr, then the tbody around them.
bool closesImplicitly(QByteArrayView next, QByteArrayView open)
{
    if (open == "p")
        return among(next,
                     {"address",  "article",    "aside",  "blockquote", "details", "dialog", "div",  "dl",
                      "fieldset", "figcaption", "figure", "footer",     "form",    "h1",     "h2",   "h3",
                      "h4",       "h5",         "h6",     "header",     "hgroup",  "hr",     "main", "menu",
                      "nav",      "ol",         "p",      "pre",        "section", "table",  "ul"});
    if (open == "li")
        return next == "li";
    if (open == "dt" || open == "dd")
        return among(next, {"dt", "dd"});
    // An option also ends at the next group, while a group below is not ended by an option, which
    // belongs inside it.
    if (open == "option")
        return among(next, {"option", "optgroup"});
    if (open == "optgroup")
        return next == "optgroup";
    if (open == "tr")
        return among(next, {"tr", "tbody", "thead", "tfoot"});
    if (open == "td" || open == "th")
        return among(next, {"td", "th", "tr", "tbody", "thead", "tfoot"});
    if (open == "thead" || open == "tbody" || open == "tfoot")
        return among(next, {"tbody", "tfoot"});
    if (open == "rb" || open == "rt" || open == "rtc" || open == "rp")
        return among(next, {"rb", "rt", "rtc", "rp"});
    // An open element without a rule above stays open until its own end tag.
    return false;
}

} // namespace corvane::markup
