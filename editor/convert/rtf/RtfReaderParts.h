// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader's own parts, shared by its files; nothing else includes this.
#pragma once

#include "editor/convert/rtf/RtfCodePage.h"
#include "editor/convert/rtf/RtfDocument.h"
#include "editor/convert/rtf/RtfKeywords.h"
#include "editor/convert/rtf/RtfReader.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace corvane::rtfread {

using namespace rtf;

// Deeper groups than this are counted but their content is dropped, so a file
// of nothing but "{" cannot make the state stack grow with the file.
constexpr int kMaxDepth = 100000;
constexpr int kDefaultHalfPoints = 24; // RTF's 12 points when the file names no default

enum class Dest : quint8 {
    Text,
    Skip,
    FontTable,
    ColorTable,
    ListTable,
    List,
    ListLevel,
    OverrideTable,
    Override,
    Pn,
    Upr,
    DefChp, // {\*\defchp ...}: the document's default character formatting
    StyleSheet,
    Style, // one entry of the style sheet
};

struct State
{
    int font = -1;      // -1: the document's default font
    int halfPoints = 0; // 0: the document's default size
    int color = 0;
    int ls = 0;
    int ilvl = 0;
    int uc = 1;
    quint8 style = 0;
    bool hidden = false;
    Dest dest = Dest::Text;
    Dest uprOuter = Dest::Text; // where \ud's text goes inside \upr
    Alignment align = Alignment::Left;
    Numbering pn = Numbering::None;
};

struct FontEntry
{
    QString name;
    int charset = 0;
    int codePage = 0; // from \cpg; 0: by the charset
};

class Reader
{
public:
    explicit Reader(QByteArrayView bytes)
        : m_p(reinterpret_cast<const uchar *>(bytes.data()))
        , m_end(m_p + bytes.size())
    {
        m_stack.reserve(64);
    }

    RtfDocument run();

private:
    // Tokens
    void controlWord();
    void controlSymbol(uchar c);
    void openGroup();
    bool closeGroup(); // false when the outermost group has closed
    void dispatch(const KwInfo &info, bool hasParam, int param);
    // A control word with what it came with; false from a handler when the
    // word is not its own.
    struct Word
    {
        Kw kw;
        char16_t ch;
        bool hasParam;
        int param;
        Dest dest;
        bool on; // no parameter, or one other than 0
    };
    bool enterDestination(Kw kw, Dest d, bool star);
    bool styleWord(const Word &w, bool star);
    bool textWord(const Word &w);
    bool characterWord(const Word &w);
    bool paragraphWord(const Word &w);
    bool headerWord(const Word &w);

    // Text
    void byte(uchar b);
    void character(char16_t c);
    void characters(const QString &s);
    void appendText(char16_t c);
    void refreshAttributes();
    const RtfCodePage &codePage(int number);
    int fontCodePage(int fontNumber);
    Dest dest() const { return m_overflow > 0 ? Dest::Skip : m_st.dest; }
    void changed() { m_dirty = true; }

    // Paragraphs
    ParagraphAttributes paragraphOf(const State &s) const;
    void endLine();
    void endParagraph();
    void finish();

    const uchar *m_p;
    const uchar *m_end;
    std::vector<State> m_stack;
    State m_st;
    int m_overflow = 0;
    bool m_started = false;
    bool m_starPending = false; // "\*" seen: an unknown destination that follows is skipped
    int m_ucSkip = 0;
    int m_lead = -1; // pending lead byte of a double-byte code page

    // Document tables
    int m_ansiCodePage = 1252;
    int m_deff = 0;
    QHash<int, FontEntry> m_fonts;
    int m_fontBeingRead = 0;
    QString m_fontName;
    QList<RtfColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorGiven = false;
    QHash<int, QList<Numbering>> m_lists; // list id -> numbering per level
    QHash<int, int> m_overrides;          // \ls -> list id
    QList<Numbering> m_levels;
    int m_listId = 0;
    int m_overrideLs = 0;
    // The default size, as \defchp gives it or else paragraph style 0.
    int m_defChpHalfPoints = 0;
    int m_style0HalfPoints = 0;
    int m_styleNumber = 0;     // of the style sheet entry being read; -1: not a paragraph style
    int m_styleHalfPoints = 0; // its \fs, 0 when it has none
    int defaultHalfPoints() const
    {
        return m_defChpHalfPoints > 0   ? m_defChpHalfPoints
               : m_style0HalfPoints > 0 ? m_style0HalfPoints
                                        : kDefaultHalfPoints;
    }
    QHash<int, std::shared_ptr<RtfCodePage>> m_codePages;

    // Output
    RtfDocument m_doc;
    QHash<CharAttributes, int> m_attributeIndex;
    RtfLine m_line;
    qsizetype m_paragraphStart = 0;
    bool m_dirty = true;
    int m_attr = 0;
    const RtfCodePage *m_textCodePage = nullptr;
    State m_lastTextState; // paragraph attributes of an unterminated last paragraph
};

} // namespace corvane::rtfread

namespace corvane::rtfread {
RtfDocument readPlainText(QByteArrayView bytes);
} // namespace corvane::rtfread
