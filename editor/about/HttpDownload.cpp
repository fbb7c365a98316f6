// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/about/HttpDownload.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace corvane {

namespace {
// Carries out one transfer at a time, driven by the signals of a Qt network reply. getFile checks
// the address, opens the target and sends the request; readBody stores blocks as they arrive, and
// finished makes the last checks. Success and failure both go through release before their signal
// is sent, so a receiver can start the next download at once. m_reply also serves as the busy
// flag, so code that runs after a possible failure tests it again. The timeout below is shared by
// all instances.
std::chrono::milliseconds idleTimeout = HttpDownload::defaultIdleTimeout;

constexpr qint64 ReadAhead = 256 * 1024;

int httpStatus(QNetworkReply *reply)
{
    // Without a status the result is 0, which fails the callers' test: 204 / 100 is 2, but 404 /
    // 100 is 4 and 0 / 100 is 0.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
} // namespace

HttpDownload::HttpDownload(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_idle(new QTimer(this))
{
    // A server that stalls would otherwise hold the transfer, and its window, for good.
    m_idle->setSingleShot(true);
    connect(m_idle, &QTimer::timeout, this,
            [this] { fail(tr("Nothing received for %1 seconds").arg(m_idle->interval() / 1000.0)); });
}

void HttpDownload::setIdleTimeout(std::chrono::milliseconds timeout)
{
    idleTimeout = timeout;
}

HttpDownload::~HttpDownload()
{
    // Nothing is reported once the owner is gone.
    if (m_reply) {
        // abort() makes the reply emit finished, which must not reach an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void HttpDownload::getFile()
{
    if (isBusy())
        return;
    m_total = -1;
    m_received = 0;
    m_data.clear();
    m_errorString.clear();

    const QString scheme = m_url.scheme().toLower();
    QString refused;
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || m_url.host().isEmpty())
        refused = tr("Not an http or https address: %1").arg(m_url.toString());
    if (refused.isEmpty() && !m_fileName.isEmpty()) {
        // A QFile is emptied on opening and keeps whatever arrived before a failure; a QSaveFile
        // changes the target only on commit.
        if (m_binary)
            m_file = std::make_unique<QFile>(m_fileName);
        else
            m_file = std::make_unique<QSaveFile>(m_fileName);
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate))
            refused = tr("Cannot create file %1").arg(m_fileName);
    }
    if (!refused.isEmpty()) {
        // m_reply stays null on this path, so isBusy() is false even before the queued error
        // arrives.
        m_file.reset();
        // Failures arrive as events, like those of a running transfer.
        QMetaObject::invokeMethod(
            this,
            [this, refused] {
                m_errorString = refused;
                emit error();
            },
            Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Corvane HTTPGet"));
    request.setRawHeader("Accept", "*/*");
    // Compressed bodies would make the announced length disagree with the bytes we count.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    m_reply = m_manager->get(request);
    // Qt reads ahead of us only this far: an answer being refused is not
    // taken in meanwhile at the network's speed.
    m_reply->setReadBufferSize(ReadAhead);
    // Sets the interval too. The later start() calls reuse it, so a changed timeout does not
    // affect a running transfer.
    m_idle->start(idleTimeout);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        m_idle->start();
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_total = length.isValid() ? length.toLongLong() : -1;
        // Left to finished(), which reports the status itself rather than a complaint about
        // length.
        if (httpStatus(m_reply) / 100 != 2)
            return;
        if (m_binary && m_total < 0)
            fail(tr("The server announced no length"));
        else if (tooLong(m_total))
            fail(tr("The server announced %1 bytes, more than %2").arg(m_total).arg(m_maximum));
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpDownload::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &HttpDownload::finished);
}

void HttpDownload::abort()
{
    if (isBusy())
        fail(tr("Operation canceled"));
}

void HttpDownload::readBody()
{
    if (!m_reply)
        return;
    // Read even when the block is then dropped: with a limited read buffer, an unread error page
    // would stall the reply. Dropped blocks do not restart the idle timer.
    const QByteArray block = m_reply->readAll();
    // An error page is not the file asked for.
    if (block.isEmpty() || httpStatus(m_reply) / 100 != 2)
        return;
    m_idle->start();
    // Tested before storing, so nothing past the limit is kept. With a maximum of 1000 and 900
    // received, a block of 200 fails whole.
    if (tooLong(m_received + block.size())) {
        fail(tr("More than %1 bytes").arg(m_maximum));
        return;
    }
    if (m_file) {
        if (m_file->write(block) != block.size()) {
            fail(tr("Cannot write file %1").arg(m_fileName));
            return;
        }
    } else {
        m_data += block;
    }
    m_received += block.size();
    emit progress(m_total, m_received);
}

void HttpDownload::finished()
{
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(m_reply->errorString());
        return;
    }
    const int status = httpStatus(m_reply);
    if (status / 100 != 2) {
        fail(tr("HTTP status %1").arg(status));
        return;
    }
    // Takes in what is still buffered, before the length is compared.
    readBody();
    // That last read may have failed, or a receiver of progress may have aborted; either has
    // already been reported.
    if (!m_reply)
        return;
    // 480 bytes of an announced 500 fail. Without an announced length there is nothing to compare.
    if (m_total >= 0 && m_received != m_total) {
        fail(tr("Received %1 of %2 bytes").arg(m_received).arg(m_total));
        return;
    }
    if (m_file) {
        bool written = true;
        if (auto *save = qobject_cast<QSaveFile *>(m_file.get())) {
            written = save->commit();
        } else {
            // QFile buffers its writes, so an error such as a full disk may show only here.
            written = m_file->flush();
            m_file->close();
        }
        if (!written) {
            fail(tr("Cannot write file %1").arg(m_fileName));
            return;
        }
    }
    release();
    emit doneFile(m_fileName, m_received);
}

void HttpDownload::fail(const QString &why)
{
    m_errorString = why;
    // Discards the temporary copy and leaves the earlier file as it was.
    if (auto *save = qobject_cast<QSaveFile *>(m_file.get()))
        save->cancelWriting();
    release();
    emit error();
}

void HttpDownload::release()
{
    m_idle->stop();
    m_file.reset();
    if (QNetworkReply *reply = m_reply) {
        // Cleared and disconnected before abort(), whose finished signal would otherwise lead back
        // in here. deleteLater is needed because this can run inside one of the reply's own
        // signals.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

} // namespace corvane
