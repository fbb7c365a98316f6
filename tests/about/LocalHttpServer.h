// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

namespace corvane::test {

// A tiny HTTP server on 127.0.0.1 inside the test, so downloads never leave
// the machine. Each path answers with a fixed response; requests are recorded.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        qint64 announced = -2; // -2: the body's length, -1: no Content-Length
        qint64 sendOnly = -1;  // send this many bytes, then hold the connection open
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
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nConnection: close\r\n";
        const qint64 announced = r.announced == -2 ? r.body.size() : r.announced;
        if (announced >= 0)
            head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
        socket->write(head + "\r\n");
        if (r.sendOnly >= 0) {
            socket->write(r.body.left(r.sendOnly));
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            return;
        }
        socket->write(r.body);
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
    QMap<QByteArray, Response> m_routes;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

} // namespace corvane::test
