// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// What the browsers' parser knows about element names, as far as matching
// tags needs it. Names are given in lower case.
namespace corvane::markup {

// Elements that never have an end tag (br, img, input, meta, link, ...).
bool isVoidElement(QByteArrayView name);
// Elements whose content is text up to their own end tag (script, style,
// textarea, title).
bool isRawTextElement(QByteArrayView name);
// Whether a start tag of next ends an open element whose end tag was left
// out: a <p> by a block, an <li> by the next <li>, a cell by the next cell.
bool closesImplicitly(QByteArrayView next, QByteArrayView open);

} // namespace corvane::markup
