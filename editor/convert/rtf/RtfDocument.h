// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace corvane {

// A font colour: 0x00RRGGBB, or the automatic text colour.
using RtfColor = quint32;
inline constexpr RtfColor kAutomaticColor = 0x80000000u;

enum FontStyle : quint8 {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

// The attributes of one character (a font).
struct CharAttributes
{
    QString name; // compared exactly, letter case included
    int size = 0; // whole points
    RtfColor color = kAutomaticColor;
    quint8 style = 0; // FontStyle bits

    friend bool operator==(const CharAttributes &a, const CharAttributes &b)
    {
        return a.color == b.color && a.style == b.style && a.size == b.size && a.name == b.name;
    }
};

inline size_t qHash(const CharAttributes &a, size_t seed = 0)
{
    return qHashMulti(seed, a.name, a.size, a.color, a.style);
}

enum class Alignment : quint8 { Left = 0, Right = 1, Center = 2, Justify = 3 };
enum class Numbering : quint8 { None = 0, Bullet = 1, Numbered = 2 };

struct ParagraphAttributes
{
    Alignment alignment = Alignment::Left;
    Numbering numbering = Numbering::None;

    friend bool operator==(const ParagraphAttributes &, const ParagraphAttributes &) = default;
};

// A stretch of a line whose characters share one set of attributes; the
// attributes live once in the document's table.
struct TextRun
{
    qsizetype length = 0; // in UTF-16 units of the line's text, never 0
    int attributes = 0;   // index into RtfDocument::attributes
};

// One line of the document: a paragraph, or the part of one before a line break.
struct RtfLine
{
    QString text;
    QList<TextRun> runs; // cover text exactly, in order
    ParagraphAttributes paragraph;
};

// The document as the HTML writer reads it: default attributes and the lines,
// each character with its attributes and its paragraph's attributes. A last
// empty paragraph is not listed.
struct RtfDocument
{
    CharAttributes defaults;
    QList<CharAttributes> attributes;
    QList<RtfLine> lines;
};

} // namespace corvane
