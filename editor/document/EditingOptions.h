// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace corvane {

// The options table's keys of several carets, the colour scheme and the
// spell check.
namespace editingoptions {
inline constexpr char SeveralCarets[] = "SeveralCarets";
inline constexpr char ColourScheme[] = "ColourScheme";
inline constexpr char SpellCheck[] = "SpellCheck";
inline constexpr char SpellLanguage[] = "SpellLanguage";
} // namespace editingoptions

// Hands these options' appliers to the option store, and follows the colour
// scheme with the panels; each window calls it.
void installEditingOptions();

} // namespace corvane
