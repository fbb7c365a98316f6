// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <unordered_map>

namespace corvane::rtf {

// The control words the reader acts on; every other word is ignored.
enum class Kw {
    Par,
    Line,
    Tab,
    Cell,
    Row,
    Special, // a character given in the table
    Plain,
    Pard,
    F,
    Fs,
    Cf,
    B,
    I,
    Ul,
    UlNone,
    Strike,
    V,
    Ql,
    Qr,
    Qc,
    Qj,
    Uc,
    U,
    Bin,
    AnsiCpg,
    Deff,
    Mac,
    Pc,
    Pca,
    Ls,
    Ilvl,
    PnLvlBlt,
    PnLvlNumbered,
    PnLvlCont,
    LevelNfc,
    ListId,
    Red,
    Green,
    Blue,
    FCharset,
    Cpg,
    FontTbl,
    ColorTbl,
    ListTable,
    List,
    ListLevel,
    ListOverrideTable,
    ListOverride,
    Pn,
    Upr,
    Ud,
    DefChp,
    StyleSheet,
    S,
    Cs,
    Ds,       // the document's default size
    SkipDest, // a destination whose text is not part of the document
};

struct KwInfo
{
    Kw kw;
    char16_t ch = 0;
};

// Control word name -> what it does.
const std::unordered_map<std::string_view, KwInfo> &keywords();

} // namespace corvane::rtf
