// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <deque>

class QNetworkAccessManager;
class QNetworkReply;

namespace corvane::site {

// Asks the servers of external addresses whether they answer: a HEAD
// request (a GET, cut off at the headers, where a server refuses HEAD),
// redirects followed, a few at a time, each given up after a timeout.
class ExternalCheck : public QObject
{
    Q_OBJECT

public:
    ExternalCheck(QNetworkAccessManager &network, QObject *parent);
    ~ExternalCheck() override;

    int maxRunning = 4;
    int timeoutMs = 10000;

    void start(const QList<QByteArray> &addresses);
    void stop(); // the answers still due are not given
    bool running() const { return !m_queue.empty() || !m_replies.isEmpty(); }

signals:
    // broken: no answer, or an error status; text: what it was ("200 OK",
    // "404 Not Found", the network's error).
    void answered(const QByteArray &address, bool broken, const QString &text);
    void finished();

private:
    void launch();
    void ask(const QByteArray &address, bool get);
    void replied(QNetworkReply *reply);

    QNetworkAccessManager &m_network;
    std::deque<QByteArray> m_queue;
    struct Asked
    {
        QByteArray address;
        bool get = false;
    };
    QHash<QNetworkReply *, Asked> m_replies;
};

} // namespace corvane::site
