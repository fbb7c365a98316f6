// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/StandardColors.h"

namespace corvane {

// Hands out one shared, constant table of colour names and RGB values. It is built on the first
// call and kept, so callers may hold on to the reference.
const QList<StandardColor> &standardColors()
{
    static const QList<StandardColor> colors = {
        {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
        {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
        {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
        {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
    };
    return colors;
}

} // namespace corvane
