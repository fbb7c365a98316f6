// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TextMatcher.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvane {

enum ReplaceFlag {
    rfReplaceAll = 1, // clear: only the first occurrence
    rfIgnoreCase = 2,
};

// Replaces pattern by replacement in an 8-bit text. Matches never overlap and the
// replacement is never searched again. With rfIgnoreCase, case is ignored by
// LetterCase::Locale (see TextMatcher.h): UTF-8 text is compared by character
// (so multi-byte letters match their other case without shifting positions),
// other text as Windows-1252.
QByteArray ReplaceString(const QByteArray &text, const QByteArray &pattern, const QByteArray &replacement,
                         int flags);

// ReplaceString with rfReplaceAll over a text that arrives in pieces, in
// memory bounded by the pattern's length. How case is ignored depends on
// whether the whole text is UTF-8, so that is told at the start.
class StringReplacer
{
public:
    StringReplacer(QByteArray pattern, QByteArray replacement, bool ignoreCase, bool textIsUtf8);
    // Appends to out the replaced text as far as it is settled.
    void feed(QByteArrayView piece, QByteArray &out);
    // Appends the rest; the replacer is spent afterwards.
    void finish(QByteArray &out);

private:
    void settle(QByteArray &out, bool atEnd);

    QByteArray m_pattern;
    QByteArray m_replacement;
    TextMatcher m_matcher;
    QByteArray m_pending;
};

// Splits text at every delimiter. An empty text leaves the list untouched; an
// empty piece after a final delimiter is not added.
void SplitString(QStringList &list, const QString &text, QChar delimiter);

// Upper case for the letters a to z only; every other character stays.
QString asciiUpper(QString text);

// Whether bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool isValidUtf8(QByteArrayView bytes);

} // namespace corvane
