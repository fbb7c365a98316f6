// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>

namespace corvane {

// The 16 named colours every colour box of the converters offers, in this order.
// The name is also the text written into the page.
struct StandardColor
{
    const char *name;
    std::uint32_t rgb; // 0xRRGGBB
};

const QList<StandardColor> &standardColors();

} // namespace corvane
