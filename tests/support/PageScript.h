// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For tests that link Qt WebEngine; the test support library itself does not.
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace corvane::test {

// Runs a script on the view's page and waits for its answer (an invalid
// value, with a warning, when none comes within ten seconds).
inline QVariant evaluate(QWidget *page, const QString &script)
{
    auto *view = qobject_cast<QWebEngineView *>(page);
    if (!view) {
        qWarning("not a web view: %s", qPrintable(script));
        return {};
    }
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("script did not answer: %s", qPrintable(script));
    return result;
}

} // namespace corvane::test
