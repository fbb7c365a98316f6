// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/site/ExternalCheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace corvane::site {

ExternalCheck::ExternalCheck(QNetworkAccessManager &network, QObject *parent)
    : QObject(parent)
    , m_network(network)
{
}

ExternalCheck::~ExternalCheck()
{
    stop();
}

// Adds to the queue, so a call during a run extends that run. With an empty list and nothing under
// way, finished() is emitted from inside this call, so a receiver must be connected beforehand.
void ExternalCheck::start(const QList<QByteArray> &addresses)
{
    for (const QByteArray &address : addresses)
        m_queue.push_back(address);
    launch();
    if (!running())
        emit finished();
}

void ExternalCheck::stop()
{
    m_queue.clear();
    // The table is emptied and each reply disconnected before abort(), because abort() can emit
    // finished() right away and replied() must not run for a request that was given up.
    const QList<QNetworkReply *> replies = m_replies.keys();
    m_replies.clear();
    for (QNetworkReply *reply : replies) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void ExternalCheck::launch()
{
    // With ten addresses and maxRunning at 4, four requests go out and six wait; a reply that
    // gives its answer makes room for the next.
    while (m_replies.size() < maxRunning && !m_queue.empty()) {
        const QByteArray address = m_queue.front();
        m_queue.pop_front();
        ask(address, false);
    }
}

void ExternalCheck::ask(const QByteArray &address, bool get)
{
    QNetworkRequest request(QUrl::fromEncoded(address));
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = get ? m_network.get(request) : m_network.head(request);
    m_replies.insert(reply, {address, get});
    if (get) // the status is all it needs
        connect(reply, &QNetworkReply::metaDataChanged, this, [reply] {
            // A redirect's headers arrive here too. Closing on those would end the request before
            // its last address has answered.
            if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
                !reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
                reply->close();
        });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { replied(reply); });
}

void ExternalCheck::replied(QNetworkReply *reply)
{
    reply->deleteLater();
    const auto asked = m_replies.constFind(reply);
    if (asked == m_replies.cend())
        return;
    const Asked was = *asked;
    m_replies.erase(asked);
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusValue.toInt();
    // The retry takes over the slot just freed, so launch() is not called. was.get limits it to
    // one: a GET that is refused as well is reported by its status.
    if (!was.get && (status == 405 || status == 501)) {
        ask(was.address, true);
        return;
    }
    // A redirect not followed to its end (one too many, or to a less safe
    // address) leaves the last redirect's status, which is no answer.
    if (reply->error() == QNetworkReply::TooManyRedirectsError) {
        emit answered(was.address, true, tr("too many redirects"));
    } else if (reply->error() == QNetworkReply::InsecureRedirectError) {
        emit answered(was.address, true, tr("redirected to a less safe address"));
    } else if (statusValue.isValid()) {
        // The status is looked at before the general errors, since "404 Not Found" also sets an
        // error on the reply. Without a reason phrase, trimmed() leaves just "404".
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        emit answered(was.address, status >= 400, (QString::number(status) + u' ' + reason).trimmed());
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Rounded up to whole seconds: 10000 ms gives 10, 1500 ms gives 2.
        emit answered(was.address, true,
                      tr("no answer within %n seconds", nullptr, (timeoutMs + 999) / 1000));
    } else {
        emit answered(was.address, true, reply->errorString());
    }
    launch();
    if (!running())
        emit finished();
}

} // namespace corvane::site
