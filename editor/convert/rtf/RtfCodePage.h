// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Windows1252.h"

#include <QString>
#include <array>

namespace corvane {

// A code page the RTF reader decodes bytes with. Single-byte pages decode
// through a table; the double-byte pages (932, 936, 949, 950) mark their lead
// bytes and decode a lead and trail pair.
class RtfCodePage
{
public:
    explicit RtfCodePage(int codePage);

    int number() const { return m_number; }
    char16_t single(unsigned char byte) const { return m_single[byte]; }
    bool isLead(unsigned char byte) const { return m_lead[byte]; }
    // The characters of a lead and trail pair (one or two UTF-16 units; empty when invalid).
    QString pair(unsigned char lead, unsigned char trail) const;

private:
    int m_number;
    QByteArray m_codecName;
    std::array<char16_t, 256> m_single{};
    std::array<bool, 256> m_lead{};
};

// The code page of a font's \fcharset, given the document's \ansicpg for ANSI fonts.
int codePageOfCharset(int charset, int ansiCodePage);

} // namespace corvane
