// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TextToHtmlFiles.h"
#include "widgets/EventPump.h"

namespace corvane {

class GradientProgress;

// One text-to-HTML conversion driven from a window: the progress bar follows
// line by line, window events run meanwhile, and the bar returns to zero at
// the end, whatever happened.
class TextConversionRun
{
public:
    // True while a conversion is handling events, so a second one can be refused.
    bool running() const { return m_running; }

    // Throws as convertTextFiles does.
    void run(const TTextToHtmlOptions &options, const TextToHtmlFiles &files, GradientProgress *bar);

private:
    bool m_running = false;
    EventPump m_events;
};

} // namespace corvane
