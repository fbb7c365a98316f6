// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextConversionRun.h"

#include "widgets/GradientProgress.h"

#include <QScopeGuard>

namespace corvane {

// Runs convertTextFiles and moves the bar and polls events at each progress callback, while a
// scope guard clears the flag and the bar on return and on throw alike.
void TextConversionRun::run(const TTextToHtmlOptions &options, const TextToHtmlFiles &files,
                            GradientProgress *bar)
{
    m_running = true;
    const auto reset = qScopeGuard([this, bar] {
        m_running = false;
        bar->setPosition(0);
    });
    m_events.start();
    convertTextFiles(options, files, [this, bar](qsizetype index, qsizetype count) {
        // With a count of 5 the maximum is 4, so index 4 fills the bar.
        bar->setMaximum(count - 1);
        bar->setPosition(index);
        m_events.poll();
    });
}

} // namespace corvane
