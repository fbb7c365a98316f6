/*
 * Maps RTF control words, written without their backslash, to the kind of action they stand for,
 * and for some characters to a code point as well. The table is built on the first call of
 * keywords() and afterwards only read, so callers share one constant map. Several words may lead
 * to the same kind, which lets a reader handle them with a single case. A word with no entry is
 * simply not found, and the caller has to deal with that.
 */
#include "editor/convert/RtfKeywords.h"

namespace corvane::rtf {

const std::unordered_map<std::string_view, KwInfo> &keywords()
{
    // A local static is initialised once, even if several threads make the first call together.
    // The keys are views that own no text; this works because they point at string literals, which
    // live as long as the program. A key made from a temporary string would dangle.
    static const std::unordered_map<std::string_view, KwInfo> table = [] {
        // The second value of a Special entry is the Unicode code point: "emdash" carries 0x2014.
        // Words that need no distinction share a kind: "sect" and "page" count as "par", "striked"
        // as "strike" and "qd" as "qj".
        std::unordered_map<std::string_view, KwInfo> t = {
            {"par", {Kw::Par}}, {"sect", {Kw::Par}}, {"page", {Kw::Par}}, {"row", {Kw::Row}},
            {"line", {Kw::Line}}, {"lbr", {Kw::Line}}, {"tab", {Kw::Tab}}, {"cell", {Kw::Cell}},
            {"nestcell", {Kw::Cell}},
            {"emdash", {Kw::Special, 0x2014}}, {"endash", {Kw::Special, 0x2013}},
            {"emspace", {Kw::Special, 0x2003}}, {"enspace", {Kw::Special, 0x2002}},
            {"qmspace", {Kw::Special, 0x2005}}, {"bullet", {Kw::Special, 0x2022}},
            {"lquote", {Kw::Special, 0x2018}}, {"rquote", {Kw::Special, 0x2019}},
            {"ldblquote", {Kw::Special, 0x201C}}, {"rdblquote", {Kw::Special, 0x201D}},
            {"plain", {Kw::Plain}}, {"pard", {Kw::Pard}}, {"f", {Kw::F}}, {"fs", {Kw::Fs}},
            {"cf", {Kw::Cf}}, {"b", {Kw::B}}, {"i", {Kw::I}}, {"ul", {Kw::Ul}},
            {"ulnone", {Kw::UlNone}}, {"strike", {Kw::Strike}}, {"striked", {Kw::Strike}},
            {"v", {Kw::V}},
            {"ql", {Kw::Ql}}, {"qr", {Kw::Qr}}, {"qc", {Kw::Qc}}, {"qj", {Kw::Qj}}, {"qd", {Kw::Qj}},
            {"uc", {Kw::Uc}}, {"u", {Kw::U}}, {"bin", {Kw::Bin}}, {"ansicpg", {Kw::AnsiCpg}},
            {"deff", {Kw::Deff}}, {"mac", {Kw::Mac}}, {"pc", {Kw::Pc}}, {"pca", {Kw::Pca}},
            {"ls", {Kw::Ls}}, {"ilvl", {Kw::Ilvl}}, {"pnlvlblt", {Kw::PnLvlBlt}},
            {"pnlvlbody", {Kw::PnLvlNumbered}}, {"pnlvl", {Kw::PnLvlNumbered}},
            {"pnlvlcont", {Kw::PnLvlCont}},
            {"levelnfc", {Kw::LevelNfc}}, {"levelnfcn", {Kw::LevelNfc}}, {"listid", {Kw::ListId}},
            {"red", {Kw::Red}}, {"green", {Kw::Green}}, {"blue", {Kw::Blue}},
            {"fcharset", {Kw::FCharset}}, {"cpg", {Kw::Cpg}},
            {"fonttbl", {Kw::FontTbl}}, {"colortbl", {Kw::ColorTbl}}, {"listtable", {Kw::ListTable}},
            {"list", {Kw::List}}, {"listlevel", {Kw::ListLevel}},
            {"listoverridetable", {Kw::ListOverrideTable}}, {"listoverride", {Kw::ListOverride}},
            {"pn", {Kw::Pn}}, {"upr", {Kw::Upr}}, {"ud", {Kw::Ud}},
            {"defchp", {Kw::DefChp}}, {"stylesheet", {Kw::StyleSheet}}, {"s", {Kw::S}},
            {"cs", {Kw::Cs}}, {"ds", {Kw::Ds}},
        };
        // Underline kinds all count as underline.
        for (const char *w : {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash",
                              "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",
                              "ululdbwave", "ulw", "ulwave"})
            t.emplace(w, KwInfo{Kw::Ul});
        // These words all get the one kind SkipDest, so the table alone cannot tell "info" from
        // "pict". emplace() leaves an existing key as it is: a word already listed above would
        // keep its first kind, so a word has to be moved here, not just added.
        for (const char *w :
             {"info", "pict", "object", "header", "headerl", "headerr", "headerf",
              "footer", "footerl", "footerr", "footerf", "footnote", "ftnsep", "ftnsepc", "ftncn",
              "aftnsep", "aftnsepc", "aftncn", "annotation", "atnid", "atnauthor", "fldinst",
              "pntext", "pntxta", "pntxtb", "listtext", "listname", "leveltext", "levelnumbers",
              "lfolevel", "filetbl", "revtbl", "rsidtbl", "xe", "tc", "txe", "rxe", "bkmkstart",
              "bkmkend", "template", "nonshppict", "shp", "shpinst", "shprslt", "shptxt", "do",
              "author", "operator", "title", "subject", "keywords", "comment", "doccomm",
              "company", "category", "manager", "hlinkbase", "creatim", "revtim", "printim",
              "buptim", "userprops", "docvar", "themedata", "colorschememapping", "datastore",
              "latentstyles", "listpicture", "generator", "xmlnstbl", "falt", "panose",
              "fontemb", "fontfile", "objdata", "result", "background", "pgdsctbl", "ts"})
            t.emplace(w, KwInfo{Kw::SkipDest});
        return t;
    }();
    return table;
}

} // namespace corvane::rtf
