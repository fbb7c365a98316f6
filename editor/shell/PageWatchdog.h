// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

class QLabel;
class QWidget;

namespace corvane {

class LocalPage;

// The line above a page view that says what became of its page (a page's
// dialog, a stopped script), hidden until there is something to say.
QLabel *makePageNotice(QWidget *parent, const QString &objectName);

// Tells a page caught in its script from one that is slow to load. While a
// page is unfinished its renderer is asked four times a second to answer; a
// page that takes long to load answers between its parts. Only a renderer
// silent for the limit counts as caught. The owner drops the page, as it
// must first put its own state aside.
class PageWatchdog : public QObject
{
    Q_OBJECT

public:
    // How long the renderer of an unfinished page may go without answering,
    // in milliseconds, before the page counts as caught in its script.
    static constexpr int Limit = 5000;
    // How often the renderer of an unfinished page is asked to answer.
    static constexpr int Heartbeat = 250;

    explicit PageWatchdog(QObject *parent = nullptr);

    // The view whose pages are watched; it must outlive the watching.
    void setPage(LocalPage *page) { m_page = page; }
    // Tests shorten the limit here.
    void setLimit(int milliseconds) { m_limit = milliseconds; }

    // A page went into the view. Timed from when its renderer runs, as
    // starting the engine is not the page's fault; while a page is watched
    // already its time goes on, as a renderer caught in a script takes no
    // new page either.
    void watch();
    // The page is finished or gone.
    void stop();
    bool isWatching() const { return m_watching; }

signals:
    // The page's renderer did not answer within the limit; the watching
    // has stopped, and the owner is to drop the page.
    void caught();

private:
    void arm();
    void expired();
    void beat();

    LocalPage *m_page = nullptr;
    QTimer m_timer;     // runs while a page is unfinished
    QTimer m_heartbeat; // asks the renderer of an unfinished page to answer
    int m_limit = Limit;
    int m_round = 0; // an answer counts for the page it was asked of only
    bool m_watching = false;
    bool m_timing = false; // the timer times the page, not the renderer's start
    bool m_asked = false;  // a question of the heartbeat is unanswered
};

} // namespace corvane
