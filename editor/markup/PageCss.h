// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <functional>

class QWidget;
class QsciScintilla;

namespace corvane::markup {

// Asks for a colour, starting at `initial`; an invalid colour when the
// person cancels. QColorDialog unless a test installs its own.
using ColourAsker = std::function<QColor(QWidget *parent, const QColor &initial)>;
QColor askColour(QWidget *parent, const QColor &initial);
void setColourAsker(ColourAsker asker); // empty restores the dialog

// Style sheets in pages and CSS colours, on the lines in view only, each
// time the view or its text changes: the text of <style> elements and
// style attributes coloured as a .css file is, and a swatch of its colour
// behind each colour (in pages and in .css files). Lives as long as its
// editor.
class PageCss : public QObject
{
    Q_OBJECT

public:
    // The editor's indicators: the CSS text's colours, and the swatches.
    static constexpr int TextIndicator = 21;
    static constexpr int SwatchIndicator = 22;

    explicit PageCss(QsciScintilla *editor);

    void setColouring(bool on);
    void setSwatches(bool on);
    bool colouring() const { return m_colouring; }
    bool swatches() const { return m_swatches; }

    // "Pick Colour…": the colour under the caret (or at the caret, a new
    // one) chosen in the colour dialog and written in its notation. False
    // when cancelled or the editor holds neither a page nor a style sheet.
    bool pickColour();

private:
    struct Run
    {
        long start;
        long end;
        long value;
        bool operator==(const Run &) const = default;
    };

    void refresh(int updated);
    void clear(long from, long to);
    void apply(int indicator, long from, long to, const QList<Run> &runs);

    QsciScintilla *m_editor;
    bool m_colouring = false;
    bool m_swatches = false;
    long m_from = -1;
    long m_to = -1;
    bool m_filled = false;
};

} // namespace corvane::markup
