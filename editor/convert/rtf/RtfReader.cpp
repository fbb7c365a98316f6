// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/convert/rtf/RtfReader.h"

#include "common/Errors.h"
#include "common/uESStrUtils.h"
#include "editor/convert/rtf/RtfCodePage.h"
#include "editor/convert/rtf/RtfKeywords.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace corvane {

QString failedToLoadStreamText()
{
    return QCoreApplication::translate("corvane::TfrmRTFConvert", "Failed to Load Stream");
}

CharAttributes plainTextAttributes()
{
    return CharAttributes{QStringLiteral("MS Sans Serif"), 8, kAutomaticColor, 0};
}

namespace {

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

const RtfCodePage &Reader::codePage(int number)
{
    auto &slot = m_codePages[number];
    if (!slot)
        slot = std::make_shared<RtfCodePage>(number);
    return *slot;
}

int Reader::fontCodePage(int fontNumber)
{
    const auto it = m_fonts.constFind(fontNumber);
    if (it == m_fonts.constEnd())
        return m_ansiCodePage;
    return it->codePage > 0 ? it->codePage : codePageOfCharset(it->charset, m_ansiCodePage);
}

void Reader::refreshAttributes()
{
    const int number = m_st.font < 0 ? m_deff : m_st.font;
    auto it = m_fonts.constFind(number);
    if (it == m_fonts.constEnd())
        it = m_fonts.constFind(m_deff);
    CharAttributes a;
    a.name = it != m_fonts.constEnd() ? it->name : plainTextAttributes().name;
    a.size = (m_st.halfPoints > 0 ? m_st.halfPoints : defaultHalfPoints()) / 2;
    a.color = m_st.color >= 0 && m_st.color < m_colors.size() ? m_colors[m_st.color] : kAutomaticColor;
    a.style = m_st.style;
    auto found = m_attributeIndex.constFind(a);
    if (found == m_attributeIndex.constEnd()) {
        m_doc.attributes.append(a);
        found = m_attributeIndex.insert(a, int(m_doc.attributes.size() - 1));
    }
    m_attr = *found;
    m_textCodePage = &codePage(fontCodePage(number));
    m_dirty = false;
}

void Reader::appendText(char16_t c)
{
    if (m_dirty)
        refreshAttributes();
    if (m_line.runs.isEmpty() || m_line.runs.last().attributes != m_attr)
        m_line.runs.append(TextRun{0, m_attr});
    ++m_line.runs.last().length;
    m_line.text.append(QChar(c));
    m_lastTextState = m_st;
}

void Reader::character(char16_t c)
{
    switch (dest()) {
    case Dest::Text:
        if (!m_st.hidden)
            appendText(c);
        break;
    case Dest::FontTable:
        if (c == u';') {
            m_fonts[m_fontBeingRead].name = m_fontName.trimmed();
            m_fontName.clear();
        } else {
            m_fontName.append(QChar(c));
        }
        break;
    case Dest::ColorTable:
        if (c == u';') {
            m_colors.append(m_colorGiven ? RtfColor((m_red << 16) | (m_green << 8) | m_blue)
                                         : kAutomaticColor);
            m_red = m_green = m_blue = 0;
            m_colorGiven = false;
        }
        break;
    default:
        break;
    }
}

void Reader::characters(const QString &s)
{
    for (QChar c : s)
        character(c.unicode());
}

void Reader::byte(uchar b)
{
    const Dest d = dest();
    if (d != Dest::Text && d != Dest::FontTable && d != Dest::ColorTable)
        return;
    if (b < 0x80 && m_lead < 0) {
        character(b);
        return;
    }
    const RtfCodePage *cp;
    if (d == Dest::FontTable) {
        cp = &codePage(fontCodePage(m_fontBeingRead));
    } else {
        if (m_dirty)
            refreshAttributes();
        cp = m_textCodePage;
    }
    if (m_lead >= 0) {
        const uchar lead = uchar(m_lead);
        m_lead = -1;
        characters(cp->pair(lead, b));
    } else if (cp->isLead(b)) {
        m_lead = b;
    } else {
        character(cp->single(b));
    }
}

ParagraphAttributes Reader::paragraphOf(const State &s) const
{
    ParagraphAttributes p;
    p.alignment = s.align;
    p.numbering = s.pn;
    if (s.ls > 0) {
        p.numbering = Numbering::Bullet; // a list the tables lack still marks a list item
        const auto o = m_overrides.constFind(s.ls);
        if (o != m_overrides.constEnd()) {
            const auto l = m_lists.constFind(*o);
            if (l != m_lists.constEnd() && s.ilvl >= 0 && s.ilvl < l->size())
                p.numbering = l->at(s.ilvl);
        }
    }
    return p;
}

void Reader::endLine()
{
    m_doc.lines.append(std::move(m_line));
    m_line = RtfLine();
}

void Reader::endParagraph()
{
    const ParagraphAttributes p = paragraphOf(m_st);
    endLine();
    for (qsizetype i = m_paragraphStart; i < m_doc.lines.size(); ++i)
        m_doc.lines[i].paragraph = p;
    m_paragraphStart = m_doc.lines.size();
}

void Reader::finish()
{
    // A last empty paragraph is not listed.
    if (!m_line.text.isEmpty() || m_paragraphStart < m_doc.lines.size()) {
        const ParagraphAttributes p = paragraphOf(m_lastTextState);
        endLine();
        for (qsizetype i = m_paragraphStart; i < m_doc.lines.size(); ++i)
            m_doc.lines[i].paragraph = p;
    }
    auto it = m_fonts.constFind(m_deff);
    m_doc.defaults.name = it != m_fonts.constEnd() ? it->name : plainTextAttributes().name;
    m_doc.defaults.size = defaultHalfPoints() / 2;
    m_doc.defaults.color = kAutomaticColor;
    m_doc.defaults.style = 0;
}

void Reader::openGroup()
{
    m_ucSkip = 0;
    m_starPending = false;
    if (m_overflow > 0 || m_stack.size() >= size_t(kMaxDepth)) {
        ++m_overflow;
        return;
    }
    m_stack.push_back(m_st);
}

bool Reader::closeGroup()
{
    m_ucSkip = 0;
    m_starPending = false;
    if (m_overflow > 0) {
        --m_overflow;
        return true;
    }
    if (m_stack.empty())
        return false;
    const State inner = m_st;
    m_st = m_stack.back();
    m_stack.pop_back();
    switch (inner.dest) {
    case Dest::FontTable:
        if (!m_fontName.isEmpty()) {
            m_fonts[m_fontBeingRead].name = m_fontName.trimmed();
            m_fontName.clear();
        }
        break;
    case Dest::List:
        if (m_st.dest != Dest::List)
            m_lists.insert(m_listId, m_levels);
        break;
    case Dest::Override:
        if (m_st.dest != Dest::Override)
            m_overrides.insert(m_overrideLs, m_listId);
        break;
    case Dest::Style:
        if (m_st.dest != Dest::Style && m_styleNumber == 0 && m_styleHalfPoints > 0)
            m_style0HalfPoints = m_styleHalfPoints;
        break;
    case Dest::Pn:
        // The numbering set inside {\*\pn ...} belongs to the paragraph around it.
        if (m_st.dest != Dest::Pn)
            m_st.pn = inner.pn;
        break;
    default:
        break;
    }
    changed();
    return !m_stack.empty();
}

void Reader::dispatch(const KwInfo &info, bool hasParam, int param)
{
    const bool star = m_starPending;
    m_starPending = false;
    const Dest d = dest();
    if (d == Dest::Skip)
        return; // nothing inside a skipped group can bring its text back
    const bool on = !hasParam || param != 0;

    // Destinations first: they decide what the rest of the group is.
    switch (info.kw) {
    case Kw::FontTbl:
        m_st.dest = Dest::FontTable;
        return;
    case Kw::ColorTbl:
        m_st.dest = Dest::ColorTable;
        return;
    case Kw::ListTable:
        m_st.dest = Dest::ListTable;
        return;
    case Kw::ListOverrideTable:
        m_st.dest = Dest::OverrideTable;
        return;
    case Kw::List:
        if (d == Dest::ListTable) {
            m_st.dest = Dest::List;
            m_levels.clear();
            m_listId = 0;
        } else if (star) {
            m_st.dest = Dest::Skip;
        }
        return;
    case Kw::ListLevel:
        if (d == Dest::List) {
            m_st.dest = Dest::ListLevel;
            m_levels.append(Numbering::Numbered);
        } else if (star) {
            m_st.dest = Dest::Skip;
        }
        return;
    case Kw::ListOverride:
        if (d == Dest::OverrideTable) {
            m_st.dest = Dest::Override;
            m_listId = 0;
            m_overrideLs = 0;
        } else if (star) {
            m_st.dest = Dest::Skip;
        }
        return;
    case Kw::Pn:
        m_st.dest = d == Dest::Text ? Dest::Pn : Dest::Skip;
        return;
    case Kw::Upr:
        m_st.uprOuter = d;
        m_st.dest = Dest::Upr;
        return;
    case Kw::Ud:
        if (d == Dest::Upr)
            m_st.dest = m_st.uprOuter;
        return;
    case Kw::SkipDest:
        m_st.dest = Dest::Skip;
        return;
    case Kw::DefChp:
        m_st.dest = d == Dest::Text ? Dest::DefChp : Dest::Skip;
        return;
    case Kw::StyleSheet:
        m_st.dest = Dest::StyleSheet;
        return;
    case Kw::Cs:
    case Kw::Ds:
        // A character or section style: its size is not the paragraphs' default.
        if (d == Dest::StyleSheet || d == Dest::Style) {
            m_st.dest = Dest::Style;
            m_styleNumber = -1;
        } else if (star) {
            m_st.dest = Dest::Skip;
        }
        return;
    default:
        break;
    }
    if (d == Dest::StyleSheet) {
        // The first word of an entry starts it; an entry without \s is style 0.
        m_st.dest = Dest::Style;
        m_styleNumber = 0;
        m_styleHalfPoints = 0;
        if (star)
            m_styleNumber = -1;
    }
    if (dest() == Dest::Style || d == Dest::DefChp) {
        if (info.kw == Kw::S && dest() == Dest::Style)
            m_styleNumber = hasParam ? param : 0;
        if (info.kw == Kw::Fs && hasParam && param > 0) {
            (d == Dest::DefChp ? m_defChpHalfPoints : m_styleHalfPoints) = param;
            changed();
        }
        return;
    }
    if (star) {
        // An ignorable destination we do not know.
        m_st.dest = Dest::Skip;
        return;
    }

    switch (info.kw) {
    // Text and breaks
    case Kw::Par:
    case Kw::Row:
        if (d == Dest::Text)
            endParagraph();
        break;
    case Kw::Line:
        if (d == Dest::Text)
            endLine();
        break;
    case Kw::Tab:
    case Kw::Cell:
        character(u'\t');
        break;
    case Kw::Special:
        character(info.ch);
        break;
    case Kw::U:
        character(char16_t(param & 0xFFFF));
        m_ucSkip = m_st.uc;
        break;
    case Kw::Uc:
        m_st.uc = hasParam && param > 0 ? param : 0;
        break;

    // Character formatting
    case Kw::Plain:
        m_st.font = -1;
        m_st.halfPoints = 0;
        m_st.color = 0;
        m_st.style = 0;
        m_st.hidden = false;
        changed();
        break;
    case Kw::F:
        if (d == Dest::FontTable) {
            if (!m_fontName.isEmpty())
                m_fonts[m_fontBeingRead].name = m_fontName.trimmed();
            m_fontName.clear();
            m_fontBeingRead = param;
            m_fonts.insert(param, FontEntry());
        } else if (hasParam) {
            m_st.font = param;
            changed();
        }
        break;
    case Kw::Fs:
        if (hasParam && param > 0) {
            m_st.halfPoints = param;
            changed();
        }
        break;
    case Kw::Cf:
        m_st.color = hasParam ? param : 0;
        changed();
        break;
    case Kw::B:
    case Kw::I:
    case Kw::Ul:
    case Kw::Strike: {
        const quint8 bit = info.kw == Kw::B    ? fsBold
                           : info.kw == Kw::I  ? fsItalic
                           : info.kw == Kw::Ul ? fsUnderline
                                               : fsStrikeOut;
        m_st.style = on ? (m_st.style | bit) : (m_st.style & ~bit);
        changed();
        break;
    }
    case Kw::UlNone:
        m_st.style &= ~fsUnderline;
        changed();
        break;
    case Kw::V:
        m_st.hidden = on;
        break;

    // Paragraph formatting
    case Kw::Pard:
        m_st.align = Alignment::Left;
        m_st.pn = Numbering::None;
        m_st.ls = 0;
        m_st.ilvl = 0;
        break;
    case Kw::Ql:
        m_st.align = Alignment::Left;
        break;
    case Kw::Qr:
        m_st.align = Alignment::Right;
        break;
    case Kw::Qc:
        m_st.align = Alignment::Center;
        break;
    case Kw::Qj:
        m_st.align = Alignment::Justify;
        break;
    case Kw::Ls:
        if (d == Dest::Override)
            m_overrideLs = param;
        else
            m_st.ls = param;
        break;
    case Kw::Ilvl:
        m_st.ilvl = param;
        break;
    case Kw::PnLvlBlt:
        m_st.pn = Numbering::Bullet;
        break;
    case Kw::PnLvlNumbered:
        m_st.pn = Numbering::Numbered;
        break;
    case Kw::PnLvlCont:
        m_st.pn = Numbering::None;
        break;

    // Tables of the header
    case Kw::AnsiCpg:
        if (hasParam && param > 0) {
            m_ansiCodePage = param;
            changed();
        }
        break;
    case Kw::Mac:
        m_ansiCodePage = 10000;
        changed();
        break;
    case Kw::Pc:
        m_ansiCodePage = 437;
        changed();
        break;
    case Kw::Pca:
        m_ansiCodePage = 850;
        changed();
        break;
    case Kw::Deff:
        m_deff = param;
        changed();
        break;
    case Kw::FCharset:
        if (d == Dest::FontTable)
            m_fonts[m_fontBeingRead].charset = param;
        break;
    case Kw::Cpg:
        if (d == Dest::FontTable)
            m_fonts[m_fontBeingRead].codePage = param;
        break;
    case Kw::Red:
    case Kw::Green:
    case Kw::Blue:
        if (d == Dest::ColorTable) {
            const int v = qBound(0, param, 255);
            (info.kw == Kw::Red ? m_red : info.kw == Kw::Green ? m_green : m_blue) = v;
            m_colorGiven = true;
        }
        break;
    case Kw::LevelNfc:
        if (d == Dest::ListLevel && !m_levels.isEmpty())
            m_levels.last() = param == 23    ? Numbering::Bullet
                              : param == 255 ? Numbering::None
                                             : Numbering::Numbered;
        break;
    case Kw::ListId:
        if (d == Dest::List || d == Dest::Override)
            m_listId = param;
        break;
    default:
        break;
    }
}

void Reader::controlWord()
{
    // m_p is at the first letter.
    const uchar *nameStart = m_p;
    while (m_p < m_end && ((*m_p >= 'a' && *m_p <= 'z') || (*m_p >= 'A' && *m_p <= 'Z')))
        ++m_p;
    const std::string_view name(reinterpret_cast<const char *>(nameStart), size_t(m_p - nameStart));
    bool negative = false;
    bool hasParam = false;
    long long value = 0;
    if (m_p < m_end && *m_p == '-' && m_p + 1 < m_end && *(m_p + 1) >= '0' && *(m_p + 1) <= '9') {
        negative = true;
        ++m_p;
    }
    // Any number of digits is read; the value saturates.
    while (m_p < m_end && *m_p >= '0' && *m_p <= '9') {
        hasParam = true;
        if (value <= std::numeric_limits<int>::max())
            value = value * 10 + (*m_p - '0');
        ++m_p;
    }
    if (value > std::numeric_limits<int>::max())
        value = std::numeric_limits<int>::max();
    const int param = int(negative ? -value : value);
    if (m_p < m_end && *m_p == ' ')
        ++m_p;

    m_lead = -1;
    if (name == "bin") {
        // Raw bytes follow, whatever the destination.
        const qsizetype n = hasParam && param > 0 ? qsizetype(param) : 0;
        m_p += qMin(n, qsizetype(m_end - m_p));
        if (m_ucSkip > 0)
            --m_ucSkip;
        return;
    }
    if (m_ucSkip > 0) {
        --m_ucSkip;
        return;
    }
    const auto &table = keywords();
    const auto it = table.find(name);
    if (it != table.end()) {
        dispatch(it->second, hasParam, param);
    } else if (m_starPending) {
        m_starPending = false;
        m_st.dest = Dest::Skip;
    }
}

void Reader::controlSymbol(uchar c)
{
    if (c == '\'') {
        int v = 0;
        int digits = 0;
        while (digits < 2 && m_p < m_end) {
            const uchar h = *m_p;
            int nibble;
            if (h >= '0' && h <= '9')
                nibble = h - '0';
            else if (h >= 'a' && h <= 'f')
                nibble = h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
                nibble = h - 'A' + 10;
            else
                break;
            v = v * 16 + nibble;
            ++digits;
            ++m_p;
        }
        m_starPending = false;
        if (m_ucSkip > 0) {
            --m_ucSkip;
            return;
        }
        if (digits > 0)
            byte(uchar(v));
        return;
    }
    m_lead = -1;
    if (c == '*') {
        m_starPending = true;
        return;
    }
    m_starPending = false;
    if (m_ucSkip > 0) {
        --m_ucSkip;
        return;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        character(c);
        break;
    case '~':
        character(0x00A0);
        break;
    case '_':
        character(u'-');
        break;
    case '\r':
    case '\n':
        if (dest() == Dest::Text)
            endParagraph();
        break;
    default:
        break; // \- optional hyphen, \: index entries and unknown symbols
    }
}

RtfDocument Reader::run()
{
    while (m_p < m_end) {
        const uchar c = *m_p++;
        switch (c) {
        case '{':
            m_lead = -1;
            openGroup();
            m_started = true;
            break;
        case '}':
            m_lead = -1;
            if (!closeGroup() && m_started)
                m_p = m_end; // the document's outermost group has closed
            break;
        case '\\':
            if (m_p >= m_end)
                break;
            if ((*m_p >= 'a' && *m_p <= 'z') || (*m_p >= 'A' && *m_p <= 'Z'))
                controlWord();
            else
                controlSymbol(*m_p++);
            break;
        case '\r':
        case '\n':
        case 0:
            break;
        default:
            m_starPending = false;
            if (m_ucSkip > 0) {
                --m_ucSkip;
                break;
            }
            byte(c);
            break;
        }
    }
    finish();
    return std::move(m_doc);
}

RtfDocument readPlainText(QByteArrayView bytes)
{
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool le = bytes.startsWith("\xFF\xFE");
        QStringDecoder decoder(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = decoder(bytes.sliced(2));
    } else {
        if (bytes.contains('\0'))
            throw Error(failedToLoadStreamText());
        if (isValidUtf8(bytes)) {
            text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes);
        } else {
            text.reserve(bytes.size());
            for (char b : bytes)
                text.append(QChar(cp1252ToUnicode(uchar(b))));
        }
    }
    RtfDocument doc;
    doc.defaults = plainTextAttributes();
    doc.attributes.append(doc.defaults);
    qsizetype start = 0;
    const qsizetype n = text.size();
    auto addLine = [&](qsizetype from, qsizetype to) {
        RtfLine line;
        line.text = text.mid(from, to - from);
        if (!line.text.isEmpty())
            line.runs.append(TextRun{line.text.size(), 0});
        doc.lines.append(std::move(line));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            addLine(start, i);
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        addLine(start, n); // a last empty paragraph is not listed
    return doc;
}

} // namespace

namespace {

// Where "{\rtf" starts, after a UTF-8 byte order mark and white space; -1 when it does not.
qsizetype rtfStart(QByteArrayView bytes)
{
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.sliced(i).startsWith("{\\rtf") ? i : -1;
}

} // namespace

bool looksLikeRtf(QByteArrayView bytes)
{
    return rtfStart(bytes) >= 0;
}

RtfDocument readRichText(QByteArrayView bytes)
{
    const qsizetype start = rtfStart(bytes);
    if (start < 0)
        return readPlainText(bytes);
    return Reader(bytes.sliced(start)).run();
}

} // namespace corvane
