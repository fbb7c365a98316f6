// SPDX-License-Identifier: GPL-3.0-or-later
// What each control word does to the reader's state.
#include "editor/convert/rtf/RtfReaderParts.h"

namespace corvane::rtfread {

// Applies one known control word to the reader's state. dispatch offers it to the handlers in a
// fixed order: destinations, style sheet, then text, character, paragraph and header words. A
// handler returns false for a word that is not its own, which passes it on. Formatting goes into
// m_st and is undone by closeGroup, while fonts, colours, lists and default sizes are kept in
// members that outlive the group. Word::dest holds the destination from before the handlers ran.
void Reader::dispatch(const KwInfo &info, bool hasParam, int param)
{
    // Taken and cleared before any return, so \* covers just the word right after it.
    const bool star = m_starPending;
    m_starPending = false;
    const Dest d = dest();
    // dest() is also Skip in groups beyond the depth limit, so their words cannot alter the state
    // of the last saved group.
    if (d == Dest::Skip)
        return; // nothing inside a skipped group can bring its text back
    if (enterDestination(info.kw, d, star))
        return;
    const Word word{info.kw, info.ch, hasParam, param, d, !hasParam || param != 0};
    if (styleWord(word, star))
        return;
    // Reached when \* stands before a word in the table that starts no destination.
    if (star) {
        // An ignorable destination we do not know.
        m_st.dest = Dest::Skip;
        return;
    }
    // The chain stops at the first handler that accepts the word.
    textWord(word) || characterWord(word) || paragraphWord(word) || headerWord(word);
}

// A word that starts a destination: it decides what the rest of the group is.
bool Reader::enterDestination(Kw kw, Dest d, bool star)
{
    switch (kw) {
    case Kw::FontTbl:
        m_st.dest = Dest::FontTable;
        return true;
    case Kw::ColorTbl:
        m_st.dest = Dest::ColorTable;
        return true;
    case Kw::ListTable:
        m_st.dest = Dest::ListTable;
        return true;
    case Kw::ListOverrideTable:
        m_st.dest = Dest::OverrideTable;
        return true;
    case Kw::List:
        // A list counts only inside the list table. Elsewhere the word does nothing, or skips the
        // group when \* came before it; true is returned either way, so no other handler sees it.
        if (d == Dest::ListTable) {
            m_st.dest = Dest::List;
            // Levels and id are collected afresh for each list, and closeGroup stores them.
            m_levels.clear();
            m_listId = 0;
        } else if (star) {
            m_st.dest = Dest::Skip;
        }
        return true;
    case Kw::ListLevel:
        if (d == Dest::List) {
            m_st.dest = Dest::ListLevel;
            // Levels are appended in file order, and that position is what \ilvl selects. A level
            // counts as numbered until \levelnfc says otherwise.
            m_levels.append(Numbering::Numbered);
        } else if (star) {
            m_st.dest = Dest::Skip;
        }
        return true;
    case Kw::ListOverride:
        if (d == Dest::OverrideTable) {
            m_st.dest = Dest::Override;
            m_listId = 0;
            m_overrideLs = 0;
        } else if (star) {
            m_st.dest = Dest::Skip;
        }
        return true;
    case Kw::Pn:
        m_st.dest = d == Dest::Text ? Dest::Pn : Dest::Skip;
        return true;
    case Kw::Upr:
        m_st.uprOuter = d;
        m_st.dest = Dest::Upr;
        return true;
    case Kw::Ud:
        if (d == Dest::Upr)
            m_st.dest = m_st.uprOuter;
        return true;
    case Kw::SkipDest:
        m_st.dest = Dest::Skip;
        return true;
    case Kw::DefChp:
        m_st.dest = d == Dest::Text ? Dest::DefChp : Dest::Skip;
        return true;
    case Kw::StyleSheet:
        m_st.dest = Dest::StyleSheet;
        return true;
    case Kw::Cs:
    case Kw::Ds:
        // A character or section style: its size is not the paragraphs' default.
        if (d == Dest::StyleSheet || d == Dest::Style) {
            m_st.dest = Dest::Style;
            // closeGroup takes a default size only from style 0, so -1 keeps this entry out.
            m_styleNumber = -1;
        } else if (star) {
            m_st.dest = Dest::Skip;
        }
        return true;
    default:
        return false;
    }
}

// Inside the style sheet or the default character formatting only the
// sizes count.
bool Reader::styleWord(const Word &w, bool star)
{
    const Dest d = w.dest;
    if (d == Dest::StyleSheet) {
        // The first word of an entry starts it; an entry without \s is style 0.
        m_st.dest = Dest::Style;
        // Fields left from the previous entry would otherwise leak into this one.
        m_styleNumber = 0;
        m_styleHalfPoints = 0;
        if (star)
            m_styleNumber = -1;
    }
    // dest() is asked again because the block above may just have moved from StyleSheet to Style,
    // while d still holds the old value.
    if (dest() == Dest::Style || d == Dest::DefChp) {
        if (w.kw == Kw::S && dest() == Dest::Style)
            m_styleNumber = w.hasParam ? w.param : 0;
        // Half points: \fs22 in style 0 makes the default 11 points, unless \defchp gives a size.
        if (w.kw == Kw::Fs && w.hasParam && w.param > 0) {
            (d == Dest::DefChp ? m_defChpHalfPoints : m_styleHalfPoints) = w.param;
            changed();
        }
        // Other words that get here are taken without effect.
        return true;
    }
    return false;
}

// Text and breaks.
bool Reader::textWord(const Word &w)
{
    const bool hasParam = w.hasParam;
    const int param = w.param;
    const Dest d = w.dest;
    switch (w.kw) {
    case Kw::Par:
    // A table row ends like a paragraph and a cell ends in a tab, so a row becomes one
    // tab-separated line.
    case Kw::Row:
        if (d == Dest::Text)
            endParagraph();
        return true;
    // Ends the line but not the paragraph, which gets its attributes later in endParagraph.
    case Kw::Line:
        if (d == Dest::Text)
            endLine();
        return true;
    case Kw::Tab:
    case Kw::Cell:
        character(u'\t');
        return true;
    case Kw::Special:
        character(w.ch);
        return true;
    case Kw::U:
        // The parameter may be written as a signed 16-bit number: -10179 becomes 55357, or 0xD83D.
        // A character beyond 16 bits arrives as two such words.
        character(char16_t(param & 0xFFFF));
        // The next uc characters are the fallback for readers without Unicode, and run and the
        // control handlers count them off.
        m_ucSkip = m_st.uc;
        return true;
    case Kw::Uc:
        m_st.uc = hasParam && param > 0 ? param : 0;
        return true;
    default:
        return false;
    }
}

// Character formatting.
bool Reader::characterWord(const Word &w)
{
    const bool hasParam = w.hasParam;
    const int param = w.param;
    const Dest d = w.dest;
    switch (w.kw) {
    // -1 and 0 stand for the document's defaults, looked up when the attributes are refreshed.
    case Kw::Plain:
        m_st.font = -1;
        m_st.halfPoints = 0;
        m_st.color = 0;
        m_st.style = 0;
        m_st.hidden = false;
        changed();
        return true;
    // Inside the font table the word starts an entry; elsewhere it selects a font.
    case Kw::F:
        if (d == Dest::FontTable) {
            // The previous name may have lacked its semicolon.
            if (!m_fontName.isEmpty())
                m_fonts[m_fontBeingRead].name = m_fontName.trimmed();
            m_fontName.clear();
            m_fontBeingRead = param;
            // Replaces an entry of the same number, so no charset or code page is carried over
            // from it.
            m_fonts.insert(param, FontEntry());
        } else if (hasParam) {
            m_st.font = param;
            changed();
        }
        return true;
    case Kw::Fs:
        if (hasParam && param > 0) {
            m_st.halfPoints = param;
            changed();
        }
        return true;
    case Kw::Cf:
        m_st.color = hasParam ? param : 0;
        changed();
        return true;
    case Kw::B:
    case Kw::I:
    case Kw::Ul:
    case Kw::Strike: {
        const quint8 bit = w.kw == Kw::B    ? fsBold
                           : w.kw == Kw::I  ? fsItalic
                           : w.kw == Kw::Ul ? fsUnderline
                                            : fsStrikeOut;
        // \b and \b1 set the bit, \b0 clears it, and the other bits stay.
        m_st.style = w.on ? (m_st.style | bit) : (m_st.style & ~bit);
        changed();
        return true;
    }
    case Kw::UlNone:
        m_st.style &= ~fsUnderline;
        changed();
        return true;
    case Kw::V:
        // No changed() is needed: hidden text is dropped in character and is not part of the
        // attributes.
        m_st.hidden = w.on;
        return true;
    default:
        return false;
    }
}

// Paragraph formatting.
bool Reader::paragraphWord(const Word &w)
{
    const int param = w.param;
    const Dest d = w.dest;
    switch (w.kw) {
    // Also leaves the list, so the paragraphs after it are not items unless \ls or \pn comes
    // again.
    case Kw::Pard:
        m_st.align = Alignment::Left;
        m_st.pn = Numbering::None;
        m_st.ls = 0;
        m_st.ilvl = 0;
        return true;
    case Kw::Ql:
        m_st.align = Alignment::Left;
        return true;
    case Kw::Qr:
        m_st.align = Alignment::Right;
        return true;
    case Kw::Qc:
        m_st.align = Alignment::Center;
        return true;
    case Kw::Qj:
        m_st.align = Alignment::Justify;
        return true;
    case Kw::Ls:
        // In an override entry the number is the key being defined, not a list the text belongs
        // to.
        if (d == Dest::Override)
            m_overrideLs = param;
        else
            m_st.ls = param;
        return true;
    case Kw::Ilvl:
        m_st.ilvl = param;
        return true;
    case Kw::PnLvlBlt:
        // Usually set inside a \pn group, from which closeGroup copies it to the paragraph around.
        m_st.pn = Numbering::Bullet;
        return true;
    case Kw::PnLvlNumbered:
        m_st.pn = Numbering::Numbered;
        return true;
    case Kw::PnLvlCont:
        m_st.pn = Numbering::None;
        return true;
    default:
        return false;
    }
}

// The tables of the header: code pages, fonts, colours and lists.
bool Reader::headerWord(const Word &w)
{
    const bool hasParam = w.hasParam;
    const int param = w.param;
    const Dest d = w.dest;
    switch (w.kw) {
    case Kw::AnsiCpg:
        if (hasParam && param > 0) {
            m_ansiCodePage = param;
            // The code page of the current text may depend on this value, so it has to be resolved
            // again.
            changed();
        }
        return true;
    case Kw::Mac:
        m_ansiCodePage = 10000;
        changed();
        return true;
    case Kw::Pc:
        m_ansiCodePage = 437;
        changed();
        return true;
    case Kw::Pca:
        m_ansiCodePage = 850;
        changed();
        return true;
    case Kw::Deff:
        // The font may not have been read yet; it is looked up only when attributes are resolved.
        m_deff = param;
        changed();
        return true;
    case Kw::FCharset:
        if (d == Dest::FontTable)
            m_fonts[m_fontBeingRead].charset = param;
        return true;
    case Kw::Cpg:
        if (d == Dest::FontTable)
            m_fonts[m_fontBeingRead].codePage = param;
        return true;
    case Kw::Red:
    case Kw::Green:
    case Kw::Blue:
        if (d == Dest::ColorTable) {
            // Held to one byte, as a larger value would spill into the neighbouring colour when
            // shifted.
            const int v = qBound(0, param, 255);
            (w.kw == Kw::Red ? m_red : w.kw == Kw::Green ? m_green : m_blue) = v;
            m_colorGiven = true;
        }
        return true;
    case Kw::LevelNfc:
        // Changes the level added last: 23 makes it a bullet, 255 leaves it without a mark, and
        // others such as 0 count as numbered.
        if (d == Dest::ListLevel && !m_levels.isEmpty())
            m_levels.last() = param == 23    ? Numbering::Bullet
                              : param == 255 ? Numbering::None
                                             : Numbering::Numbered;
        return true;
    case Kw::ListId:
        // One field serves both: the key of a list in m_lists, or the list an override points to.
        if (d == Dest::List || d == Dest::Override)
            m_listId = param;
        return true;
    default:
        return false;
    }
}

} // namespace corvane::rtfread
