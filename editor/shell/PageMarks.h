// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace corvane {

// The copy of a page the live preview serves: each start tag of the source
// carries its number in source order (MarkAttribute="N"), which the view's
// own script takes off and keeps, so that an element the source describes
// can be found in the page whatever its scripts did, and the page never sees
// the mark. Tags in comments, scripts and other raw text are not marked:
// what a script writes is no element of the source.
class PageMarks
{
public:
    static constexpr char MarkAttribute[] = "data-corvane-src";
    // A page with more start tags is served as it is.
    static constexpr int MaxMarks = 200000;

    PageMarks() = default;
    // textStart: where the source's own text begins (after a mark of its
    // encoding that the editor does not hold).
    explicit PageMarks(QByteArrayView text, qsizetype textStart = 0);

    const QByteArray &marked() const { return m_marked; }
    int count() const { return int(m_starts.size()); }
    // Where start tag n begins (its "<") in the source.
    qsizetype start(int n) const { return m_starts[size_t(n)]; }
    // The element whose start tag holds offset, or else the innermost one
    // open there; -1 for none.
    int elementAt(qsizetype offset) const;

    // Between offsets in the text and places the editor counts (its line
    // breaks may differ from the page's: one byte or two).
    qsizetype offsetOf(int line, qsizetype column) const;
    void placeOf(qsizetype offset, int &line, qsizetype &column) const;

private:
    QByteArray m_marked;
    std::vector<qsizetype> m_starts;
    std::vector<qsizetype> m_tagEnds;    // after each start tag's ">"
    std::vector<qsizetype> m_lineStarts; // the first of each line
    // At each tag of the source in order, start or end: its offset, and the
    // element open innermost after it.
    struct Step
    {
        qsizetype at;
        int openAfter;
    };
    std::vector<Step> m_steps;
};

} // namespace corvane
