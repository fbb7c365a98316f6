// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace corvane::test {

// A tiny HTTP server on 127.0.0.1 inside the test, so downloads never leave
// the machine. Each path answers with a fixed response, which can misbehave:
// stop short, drop the connection, trickle, or stream a huge body it never
// holds in memory. Requests are recorded.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        qint64 announced = -2; // -2: the body's length (filler included), -1: no Content-Length
        qint64 sendOnly = -1;  // send this many bytes of the body, then hold the connection open
        bool drop = false;     // with sendOnly: reset the connection instead of holding it
        int trickleMs = 0;     // send the body one byte every so many milliseconds
        qint64 filler = 0;     // after the body, stream this many 'x' bytes as the client reads
        bool silent = false;   // accept the request and never answer
    };
    struct Request
    {
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };

    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void route(const QByteArray &path, const Response &response) { m_routes[path] = response; }
    QByteArray url(const QByteArray &path) const
    {
        return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + path;
    }

    QList<Request> requests;
    int openConnections() const { return findChildren<QTcpSocket *>().size(); }
    // Body bytes handed to the network so far, filler included.
    qint64 bodyBytesSent = 0;

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &in = m_pending[socket];
        in += socket->readAll();
        const qsizetype end = in.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = in.left(end).split('\n');
        Request request;
        request.path = lines.value(0).split(' ').value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        requests.append(request);
        m_pending.remove(socket);

        const Response r = m_routes.value(request.path, Response{404, "not here"});
        if (r.silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nConnection: close\r\n";
        const qint64 announced = r.announced == -2 ? r.body.size() + r.filler : r.announced;
        if (announced >= 0)
            head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
        socket->write(head + "\r\n");
        if (r.sendOnly >= 0) {
            send(socket, r.body.left(r.sendOnly));
            if (r.drop) {
                socket->flush();
                socket->abort();
            }
        } else if (r.trickleMs > 0) {
            trickle(socket, r.body, r.trickleMs);
        } else if (r.filler > 0) {
            send(socket, r.body);
            stream(socket, r.filler);
        } else {
            send(socket, r.body);
            socket->disconnectFromHost();
        }
    }

    void send(QTcpSocket *socket, const QByteArray &bytes)
    {
        bodyBytesSent += bytes.size();
        socket->write(bytes);
    }

    void trickle(QTcpSocket *socket, const QByteArray &body, int everyMs)
    {
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [this, socket, timer, body, sent] {
            if (*sent == body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            send(socket, body.mid((*sent)++, 1));
        });
        timer->start(everyMs);
    }

    // Writes a block whenever the last one has left, so a huge body never
    // sits in this process's memory.
    void stream(QTcpSocket *socket, qint64 bytes)
    {
        auto left = std::make_shared<qint64>(bytes);
        auto next = [this, socket, left] {
            if (socket->bytesToWrite() > 0)
                return;
            if (*left == 0) {
                socket->disconnectFromHost();
                return;
            }
            const qint64 n = qMin<qint64>(*left, 64 * 1024);
            *left -= n;
            send(socket, QByteArray(n, 'x'));
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, next);
        next();
    }

    QTcpServer m_server;
    QMap<QByteArray, Response> m_routes;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

} // namespace corvane::test
