// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/convert/rtf/RtfReader.h"

#include "editor/convert/rtf/RtfReaderParts.h"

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

// Reads the bytes of an RTF or plain text file into an RtfDocument. readRichText picks the path:
// input that begins as RTF goes through Reader, the rest through readPlainText. Reader::run cuts
// the bytes into groups, control words and characters; groups save and restore the State, and
// dest() decides whether a character becomes document text, feeds the font or colour table, or is
// dropped. Text gathers in m_line as runs, endLine moves that line into the document, and
// paragraph attributes are filled in only once the paragraph ends.
QString failedToLoadStreamText()
{
    // The first argument is the translation context, so changing it or the text loses the link to
    // existing translations.
    return QCoreApplication::translate("corvane::TfrmRTFConvert", "Failed to Load Stream");
}

CharAttributes plainTextAttributes()
{
    // The name also stands in when an RTF font table lacks the default font. The size does not:
    // RTF falls back to kDefaultHalfPoints.
    return CharAttributes{QStringLiteral("MS Sans Serif"), 8, kAutomaticColor, 0};
}

namespace rtfread {

const RtfCodePage &Reader::codePage(int number)
{
    // The shared pointer keeps the page at a fixed address while the hash grows, which
    // m_textCodePage relies on.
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
    // A code page given for the font itself wins over its charset.
    return it->codePage > 0 ? it->codePage : codePageOfCharset(it->charset, m_ansiCodePage);
}

// Turns the current State into an index in the document's attribute table. It runs only when text
// or a byte needs it while m_dirty is set, so a series of control words costs one lookup.
void Reader::refreshAttributes()
{
    const int number = m_st.font < 0 ? m_deff : m_st.font;
    auto it = m_fonts.constFind(number);
    if (it == m_fonts.constEnd())
        it = m_fonts.constFind(m_deff);
    CharAttributes a;
    a.name = it != m_fonts.constEnd() ? it->name : plainTextAttributes().name;
    // Half points are cut to whole points: 17 half points give size 8.
    a.size = (m_st.halfPoints > 0 ? m_st.halfPoints : defaultHalfPoints()) / 2;
    a.color = m_st.color >= 0 && m_st.color < m_colors.size() ? m_colors[m_st.color] : kAutomaticColor;
    a.style = m_st.style;
    // Equal attributes share one entry, so appendText can detect a new run by comparing indexes
    // alone.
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
    // By the end of the input, closing groups may have restored an outer State, so finish() takes
    // the paragraph attributes from this copy.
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
            // The name is stored when its semicolon arrives; closeGroup covers a name that has
            // none.
            m_fonts[m_fontBeingRead].name = m_fontName.trimmed();
            m_fontName.clear();
        } else {
            m_fontName.append(QChar(c));
        }
        break;
    case Dest::ColorTable:
        if (c == u';') {
            // Red 255, green 128 and blue 0 give 0xFF8000. An entry ended without m_colorGiven set
            // stands for the automatic colour.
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
    // ASCII needs no code page unless a lead byte is waiting, because the trail byte of a pair may
    // itself be below 0x80.
    if (b < 0x80 && m_lead < 0) {
        character(b);
        return;
    }
    const RtfCodePage *cp;
    if (d == Dest::FontTable) {
        // A font's name is decoded with that font's own code page, not with the one of the current
        // text.
        cp = &codePage(fontCodePage(m_fontBeingRead));
    } else {
        if (m_dirty)
            refreshAttributes();
        cp = m_textCodePage;
    }
    if (m_lead >= 0) {
        const uchar lead = uchar(m_lead);
        // Cleared whether or not the pair is valid; an invalid pair yields an empty string and
        // adds nothing.
        m_lead = -1;
        characters(cp->pair(lead, b));
    } else if (cp->isLead(b)) {
        m_lead = b;
    } else {
        character(cp->single(b));
    }
}

// A list reference in ls overrides the numbering in pn. It is resolved in two steps: ls to a list
// id through m_overrides, then the id to its levels through m_lists, indexed by ilvl.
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
    // A moved-from line has no guaranteed content, so the next one starts from a fresh object.
    m_line = RtfLine();
}

void Reader::endParagraph()
{
    // The attributes in force where the paragraph ends hold for all of it, so they are written
    // back to each line since m_paragraphStart, including those ended by a line break.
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
    // Read last, because the font table and the default sizes come from the input.
    auto it = m_fonts.constFind(m_deff);
    m_doc.defaults.name = it != m_fonts.constEnd() ? it->name : plainTextAttributes().name;
    m_doc.defaults.size = defaultHalfPoints() / 2;
    m_doc.defaults.color = kAutomaticColor;
    m_doc.defaults.style = 0;
}

void Reader::openGroup()
{
    // A group boundary ends the skipping of fallback characters.
    m_ucSkip = 0;
    m_starPending = false;
    // Past the limit, groups are only counted so that braces still match: with 100000 saved
    // states, two more opens make m_overflow 2, and two closes are needed before the stack is
    // popped again.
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
    // Both states are needed below. Most results are stored only when the destination changes, so
    // a nested group inside a list or style does not store an unfinished entry.
    const State inner = m_st;
    m_st = m_stack.back();
    m_stack.pop_back();
    switch (inner.dest) {
    case Dest::FontTable:
        // Keeps a font name whose group closes without a semicolon.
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
    // The restored state may differ in font, size, colour or style, so the cached attribute index
    // is stale.
    changed();
    return !m_stack.empty();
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
    // The minus sign belongs to the number only when a digit follows; otherwise it stays in the
    // input as text.
    if (m_p < m_end && *m_p == '-' && m_p + 1 < m_end && *(m_p + 1) >= '0' && *(m_p + 1) <= '9') {
        negative = true;
        ++m_p;
    }
    // Any number of digits is read; the value saturates.
    while (m_p < m_end && *m_p >= '0' && *m_p <= '9') {
        hasParam = true;
        // Testing before the multiplication keeps value within long long: it stops growing at the
        // first result above the int maximum and is then cut to that maximum.
        if (value <= std::numeric_limits<int>::max())
            value = value * 10 + (*m_p - '0');
        ++m_p;
    }
    if (value > std::numeric_limits<int>::max())
        value = std::numeric_limits<int>::max();
    const int param = int(negative ? -value : value);
    // One space after a control word is its delimiter; a second one is text.
    if (m_p < m_end && *m_p == ' ')
        ++m_p;

    // A control word between two bytes breaks up a double-byte pair.
    m_lead = -1;
    // Tested before the skip count, so the raw bytes are not read as braces or control words even
    // while fallback characters are being skipped.
    if (name == "bin") {
        // Raw bytes follow, whatever the destination.
        const qsizetype n = hasParam && param > 0 ? qsizetype(param) : 0;
        // A length beyond the end of the input stops at the end.
        m_p += qMin(n, qsizetype(m_end - m_p));
        if (m_ucSkip > 0)
            --m_ucSkip;
        return;
    }
    // A whole control word counts as one skipped character.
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
        // Lasts until the surrounding group closes and closeGroup restores the outer destination.
        m_st.dest = Dest::Skip;
    }
}

void Reader::controlSymbol(uchar c)
{
    // Handled before m_lead is cleared further down, so two hex escapes in a row can reach byte()
    // as the lead and trail of one pair.
    if (c == '\'') {
        int v = 0;
        int digits = 0;
        // Takes at most two digits: e9 gives 14 * 16 + 9 = 233, and a single digit is used as it
        // stands.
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
        // A backslash before a line end closes the paragraph. With CR LF, the CR does so here and
        // run() ignores the LF.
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
            // A lone backslash as the last byte is dropped.
            if (m_p >= m_end)
                break;
            if ((*m_p >= 'a' && *m_p <= 'z') || (*m_p >= 'A' && *m_p <= 'Z'))
                controlWord();
            else
                controlSymbol(*m_p++);
            break;
        case '\r':
        case '\n':
        // Raw line ends and NUL bytes are not text and leave the skip count and a pending lead
        // byte untouched.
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
    // The document is moved out, so a Reader is good for one run.
    return std::move(m_doc);
}

RtfDocument readPlainText(QByteArrayView bytes)
{
    QString text;
    // Tested before the NUL check, because ASCII text stored as UTF-16 is full of zero bytes.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool le = bytes.startsWith("\xFF\xFE");
        QStringDecoder decoder(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = decoder(bytes.sliced(2));
    } else {
        if (bytes.contains('\0'))
            throw Error(failedToLoadStreamText());
        // Windows-1252 is the last resort, decoded byte by byte.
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
        // Runs are never empty, so a blank line gets none. Index 0 is the entry appended above.
        if (!line.text.isEmpty())
            line.runs.append(TextRun{line.text.size(), 0});
        doc.lines.append(std::move(line));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            addLine(start, i);
            // CR LF counts as one line end: in "a\r\nb" the CR at 1 ends "a", the LF at 2 is
            // stepped over, and "b" starts at 3.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        addLine(start, n); // a last empty paragraph is not listed
    return doc;
}

} // namespace rtfread

namespace {

// Where "{\rtf" starts, after a UTF-8 byte order mark and white space; -1 when it does not.
qsizetype rtfStart(QByteArrayView bytes)
{
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    // Only the prefix is compared, so a version digit may follow. Empty input gives -1 and is read
    // as plain text without lines.
    return bytes.sliced(i).startsWith("{\\rtf") ? i : -1;
}

} // namespace

RtfDocument readRichText(QByteArrayView bytes)
{
    const qsizetype start = rtfStart(bytes);
    if (start < 0)
        return rtfread::readPlainText(bytes);
    // The Reader keeps pointers into bytes, which therefore have to stay valid until run()
    // returns.
    return rtfread::Reader(bytes.sliced(start)).run();
}

} // namespace corvane
