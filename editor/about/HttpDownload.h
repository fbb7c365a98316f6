// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>

class QFileDevice;
class QNetworkAccessManager;
class QTimer;

namespace corvane {

// Downloads one address over http or https into a file (or into memory when
// no file name is set), announcing progress, completion and failure on the UI
// thread. The request asks for "*/*" with the agent "Corvane HTTPGet" and
// bypasses every cache.
class HttpDownload : public QObject
{
    Q_OBJECT

public:
    explicit HttpDownload(QObject *parent = nullptr);
    ~HttpDownload() override;

    void setUrl(const QUrl &url) { m_url = url; }
    QUrl url() const { return m_url; }
    // Empty: the body is kept in memory, see data().
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString fileName() const { return m_fileName; }
    // Binary downloads fail without reading when the server announces no length.
    void setBinaryData(bool binary) { m_binary = binary; }
    // Text downloads replace the file only once the whole body is in, so a
    // failed one keeps the earlier file.

    // A body longer than this fails, at once when the server announces it;
    // -1: no limit.
    void setMaximumSize(qint64 bytes) { m_maximum = bytes; }

    // A transfer that receives nothing for this long fails.
    static constexpr std::chrono::milliseconds defaultIdleTimeout{15000};
    // For tests, which cannot wait that long; applies to transfers started later.
    static void setIdleTimeout(std::chrono::milliseconds timeout);

    // Starts the download and returns at once; does nothing while one runs.
    void getFile();
    // Ends a running download as failed.
    void abort();
    bool isBusy() const { return m_reply != nullptr; }

    // The body of an in-memory download once done.
    QByteArray data() const { return m_data; }
    // Why the last download failed, for tests and diagnostics.
    QString errorString() const { return m_errorString; }

signals:
    // total: the announced length (-1 when none); received: bytes so far.
    void progress(qint64 total, qint64 received);
    void doneFile(const QString &fileName, qint64 fileSize);
    void error();

private:
    void readBody();
    bool tooLong(qint64 bytes) const { return m_maximum >= 0 && bytes > m_maximum; }
    void finished();
    void fail(const QString &why);
    void release();

    QNetworkAccessManager *m_manager;
    QTimer *m_idle;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QFileDevice> m_file;
    QUrl m_url;
    QString m_fileName;
    bool m_binary = true;
    qint64 m_maximum = -1;
    qint64 m_total = -1;
    qint64 m_received = 0;
    QByteArray m_data;
    QString m_errorString;
};

} // namespace corvane
