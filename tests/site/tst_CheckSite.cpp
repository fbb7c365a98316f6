// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/site/ExternalCheck.h"
#include "editor/site/SiteFindings.h"
#include "editor/site/uCheckSite.h"
#include "tests/site/SiteFixture.h"
#include "tests/support/StandInHost.h"
#include "tests/support/TestSupport.h"

#include "widgets/HistoryComboBox.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corvane;
using namespace corvane::site;

namespace {

// Opens what it is asked to, as the main window does.
class LoadingHost : public test::StandInHost
{
public:
    // The path is noted before the file is read, so a test can tell which file was asked for apart
    // from what its text turned out to be.
    void LoadFile(const QString &path) override
    {
        loaded.append(path);
        setText(test::readFile(path));
    }
    QStringList loaded;
};

// A web server of a few addresses, each answering after a delay: /ok,
// /gone (404), /nohead (405 to HEAD, 200 to GET), /moved (to /ok), /silent
// (never). It counts the connections open at once.
class TinyServer : public QObject
{
public:
    TinyServer()
    {
        // No port is given, so the system picks a free one. address() reads it back, which makes
        // sense only once listening has succeeded.
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Empties the queue, so no connection stays waiting when several have arrived by the
            // time this runs.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++open;
                // The peak needs its own field, since open has fallen again by the time a test
                // looks.
                most = qMax(most, open);
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    --open;
                    // This runs inside a signal of the socket itself, so the deletion has to wait
                    // for the event loop.
                    socket->deleteLater();
                });
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }
    QByteArray address(const char *path) const
    {
        return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + path;
    }

    // Read anew for each request served, so a test may change it after construction, as
    // keepsToItsBoundOfRequests does.
    int delayMs = 20;
    int open = 0;
    int most = 0;
    QByteArrayList requests; // "METHOD /path"

private:
    void serve(QTcpSocket *socket)
    {
        // A request may arrive in several pieces, so what each socket has sent is gathered here
        // until the blank line that ends the headers. "HEAD /ok HT" alone is kept and nothing is
        // answered yet.
        QByteArray &had = m_read[socket];
        had += socket->readAll();
        if (!had.contains("\r\n\r\n"))
            return;
        // "HEAD /ok HTTP/1.1" splits into the method HEAD and the address /ok. value() gives an
        // empty array for a part that is absent, where at() would assert.
        const QByteArrayList first = had.left(had.indexOf("\r\n")).split(' ');
        const QByteArray method = first.value(0);
        const QByteArray asked = first.value(1);
        requests.append(method + ' ' + asked);
        // The query plays no part in choosing the answer, though requests keeps it: "/ok?n=1" is
        // recorded whole and answered as /ok. This lets a test have many different addresses with
        // the same outcome.
        const QByteArray path = asked.contains('?') ? asked.left(asked.indexOf('?')) : asked;
        QByteArray answer;
        // /nohead gets here only with GET and otherwise falls to the 405 below. /loop redirects to
        // itself, so it ends only when the client stops following.
        if (path == "/ok" || (path == "/nohead" && method == "GET"))
            answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n";
        else if (path == "/nohead")
            answer = "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n";
        else if (path == "/moved")
            answer = "HTTP/1.1 301 Moved\r\nLocation: /ok\r\nContent-Length: 0\r\n\r\n";
        else if (path == "/loop")
            answer = "HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n";
        else if (path == "/gone")
            answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        else
            return; // /silent
        // An answer to HEAD carries headers only, even though Content-Length names the 2 bytes
        // that a GET would bring.
        if (method == "GET" && answer.startsWith("HTTP/1.1 200"))
            answer += "ok";
        // Every answer closes its connection, so open follows the requests under way and not idle
        // connections kept for reuse. The socket is the timer's context: if it is deleted before
        // the delay is over, the lambda does not run on a dead pointer.
        QTimer::singleShot(delayMs, socket, [socket, answer] {
            socket->write(answer);
            socket->disconnectFromHost();
        });
        // This must come last, because had refers to the entry being removed.
        m_read.remove(socket);
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_read;
};

// Gives the first row whose text contains the given one, case-sensitively, or -1. As row 0 is a
// file heading in these tests, "> 0" checks both that the text was found and that it is not in
// that first heading.
int rowOf(QAbstractItemModel *model, const QString &text)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString().contains(text))
            return row;
    return -1;
}

} // namespace

class tst_CheckSite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listsFaultsAndOpensThePlace();
    void stopsWithinATenthOfASecond();
    void referenceOverLinesIsListedOnOne_data();
    void referenceOverLinesIsListedOnOne();
    void asksExternalAddressesWhenTold_data();
    void asksExternalAddressesWhenTold();
    void keepsToItsBoundOfRequests();

private:
    test::IsolatedSettings m_settings;
    // Counts the calls of the maker that init() installs, which shows whether a check went near
    // the network at all.
    int m_networksMade = 0;
};

// QTest calls this before each test function and each data row, so the count starts from 0 every
// time. The manager belongs to the parent passed in, and nothing here deletes it.
void tst_CheckSite::init()
{
    m_networksMade = 0;
    site::networkMaker() = [this](QObject *parent) {
        ++m_networksMade;
        return new QNetworkAccessManager(parent);
    };
}

void tst_CheckSite::listsFaultsAndOpensThePlace()
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/site";
    test::writeSiteFixture(root);
    LoadingHost host;
    TfrmCheckSite window(host);
    window.setFolder(root);
    window.show();
    // The key press further down needs a window that is really on screen and can take the focus.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.cboDirectory->currentText(), root);
    QVERIFY(!window.chkExternal->isChecked());
    // The spy has to exist before the click, or a check that finished early would go unnoticed and
    // the wait would time out.
    QSignalSpy finished(&window, &TfrmCheckSite::checkFinished);
    QTest::mouseClick(window.btnCheck, Qt::LeftButton);
    QVERIFY(finished.wait(10000));

    // Every fault and external address, under its file, and nothing that is fine.
    QAbstractItemModel *model = window.lvFindings->model();
    // The model mixes file headings with findings, so the row count alone would be too high; the
    // role picks out the findings.
    int listed = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        listed += model->index(row, 0).data(SiteFindingsModel::IsFindingRole).toBool() ? 1 : 0;
    // References that are Ok are left out of the list, while external ones are in it although
    // nothing has asked them. So everything but Ok is expected.
    int expected = 0;
    for (const test::ExpectedReference &e : test::siteFixtureAnswers())
        expected += e.verdict != Verdict::Ok ? 1 : 0;
    QCOMPARE(listed, expected);
    QCOMPARE(model->index(0, 0).data().toString(), QString("index.html"));
    QVERIFY(rowOf(model, "css/site.css") > 0);
    QCOMPARE(m_networksMade, 0); // external addresses only listed
    QVERIFY(rowOf(model, "https://example.com/x") > 0);
    QVERIFY(window.lblStatus->text().contains("faults"));

    // Enter on a finding opens its file with the reference selected.
    const int row = rowOf(model, "Images/Logo.PNG");
    QVERIFY(row > 0);
    // The comparison is case-sensitive, so this is a second text in the same row: the name as it
    // is on disk beside the name as the page writes it.
    QVERIFY(model->index(row, 0).data().toString().contains("images/logo.png"));
    window.lvFindings->setFocus();
    window.lvFindings->setCurrentIndex(model->index(row, 0));
    QTest::keyClick(window.lvFindings, Qt::Key_Return);
    QCOMPARE(host.loaded, QStringList{root + "/index.html"});
    QCOMPARE(host.editor()->selectedText(), QString("Images/Logo.PNG"));
    int line = 0, column = 0;
    host.editor()->getCursorPosition(&line, &column);
    QCOMPARE(line, 10);
}

// Every page starts with <a href=", which is 9 characters, so the address is at column 9 counted
// from zero and the row shows it as 1:10.
void tst_CheckSite::referenceOverLinesIsListedOnOne_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QString>("row");
    QTest::newRow("line feed")
        << QByteArray("#Remote storage\nbackends")
        << "    1:10  #Remote storage backends  \u2014 no id or name in the file matches the "
           "part after #";
    // The pair CR LF becomes one space, not two.
    QTest::newRow("CR LF") << QByteArray("no\r\nsuch.html") << "    1:10  no such.html  \u2014 no such file";
    QTest::newRow("tab") << QByteArray("gone\t.html") << "    1:10  gone .html  \u2014 no such file";
}

// A browser drops the line breaks and tabs of an address; the list shows
// them as a space, so the row keeps its verdict on its one line.
void tst_CheckSite::referenceOverLinesIsListedOnOne()
{
    QFETCH(QByteArray, reference);
    QFETCH(QString, row);
    QTemporaryDir dir;
    test::writeFile(dir.path() + "/index.html", "<a href=\"" + reference + "\">x</a>\n");
    LoadingHost host;
    TfrmCheckSite window(host);
    window.setFolder(dir.path());
    window.show();
    QSignalSpy finished(&window, &TfrmCheckSite::checkFinished);
    QTest::mouseClick(window.btnCheck, Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    QAbstractItemModel *model = window.lvFindings->model();
    // One heading for index.html and one finding below it. A line break left in the text would not
    // change this count, so the exact text of row 1 is compared as well.
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(1, 0).data().toString(), row);
}

void tst_CheckSite::stopsWithinATenthOfASecond()
{
    QTemporaryDir dir;
    QByteArray big;
    // 40 << 20 is 41,943,040 bytes in a single page, so a stop may fall in the middle of reading
    // one file and not just between two.
    while (big.size() < (40 << 20))
        big += "<p><a href=\"x.html#a\">a</a><img src=\"y.png\"><span>text text text</span></p>\n";
    test::writeFile(dir.path() + "/a/big.html", big);
    // Spreads 3000 small pages over 50 folders, 60 in each, so there is also much work between
    // files.
    for (int i = 0; i < 3000; ++i)
        test::writeFile(dir.path() + QString("/b%1/p%2.html").arg(i % 50).arg(i),
                        "<a href=\"no.html\">x</a>");
    LoadingHost host;
    TfrmCheckSite window(host);
    window.setFolder(dir.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy finished(&window, &TfrmCheckSite::checkFinished);
    QTest::mouseClick(window.btnCheck, Qt::LeftButton);
    QTest::qWait(30);
    // Without this the test would prove nothing: a check already over after 30 ms would have no
    // work left to stop.
    QVERIFY(finished.isEmpty());
    QElapsedTimer sinceStop;
    // The clock starts before the click, so the handling of the click counts towards the limit
    // too.
    sinceStop.start();
    QTest::mouseClick(window.btnStop, Qt::LeftButton);
    // The wait is longer than the limit on purpose. A stop that takes 300 ms then fails at the
    // next line with its measured time, and not here with a bare timeout.
    QVERIFY(finished.wait(1000));
    QVERIFY2(sinceStop.elapsed() <= 100, QByteArray::number(sinceStop.elapsed()).constData());
    QVERIFY(window.lblStatus->text().startsWith("Stopped"));
    QVERIFY(!window.btnStop->isEnabled());
}

// The text column is how the finding's row must end, and requests is what the server must have
// seen, in order. An empty list there means that the exact number is left open.
void tst_CheckSite::asksExternalAddressesWhenTold_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArrayList>("requests");
    QTest::newRow("fine") << QByteArray("/ok") << false << "200 OK" << QByteArrayList{"HEAD /ok"};
    QTest::newRow("gone") << QByteArray("/gone") << true << "404 Not Found" << QByteArrayList{"HEAD /gone"};
    // A 405 says only that HEAD is not allowed, so the address is asked again with GET before it
    // is judged.
    QTest::newRow("refuses HEAD") << QByteArray("/nohead") << false << "200 OK"
                                  << QByteArrayList{"HEAD /nohead", "GET /nohead"};
    // The verdict belongs to the end of the chain, so both steps reach the server and the row
    // shows the last answer.
    QTest::newRow("redirected") << QByteArray("/moved") << false << "200 OK"
                                << QByteArrayList{"HEAD /moved", "HEAD /ok"};
    QTest::newRow("redirected forever")
        << QByteArray("/loop") << true << "too many redirects" << QByteArrayList{};
    // The 1 in this text comes from the externalTimeoutMs of 1000 that the test sets.
    QTest::newRow("silent") << QByteArray("/silent") << true << "no answer within 1 seconds"
                            << QByteArrayList{"HEAD /silent"};
}

void tst_CheckSite::asksExternalAddressesWhenTold()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, broken);
    QFETCH(QString, text);
    QFETCH(QByteArrayList, requests);
    TinyServer server;
    QTemporaryDir dir;
    const QByteArray address = server.address(path);
    // The same address stands in a link and in an image. That must give two findings but only one
    // request.
    test::writeFile(dir.path() + "/index.html",
                    "<a href=\"" + address + "\">x</a>\n<img src=\"" + address + "\">");
    LoadingHost host;
    TfrmCheckSite window(host);
    window.setFolder(dir.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.chkExternal, Qt::LeftButton);
    QVERIFY(window.chkExternal->isChecked());
    QSignalSpy finished(&window, &TfrmCheckSite::checkFinished);
    // Set before the check starts, and well below the 5 seconds waited for the end, so the silent
    // address runs into this limit and not into the test's own.
    window.externalTimeoutMs = 1000;
    QTest::mouseClick(window.btnCheck, Qt::LeftButton);
    QVERIFY(finished.wait(5000));
    QCOMPARE(m_networksMade, 1);
    if (requests.isEmpty()) // followed a few times, then given up
        QVERIFY2(server.requests.size() > 1 && server.requests.size() <= 8,
                 server.requests.join(", ").constData());
    else
        QCOMPARE(server.requests, requests); // each address asked once
    QAbstractItemModel *model = window.lvFindings->model();
    // Row 0 is the heading of index.html; rows 1 and 2 are the link and the image, which share the
    // one answer.
    for (int row : {1, 2}) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(SiteFindingsModel::FaultRole).toBool(), broken);
        QVERIFY2(index.data().toString().endsWith(text), qPrintable(index.data().toString()));
    }
    // The status counts addresses, not references, hence 1 of 1 for two findings. An address that
    // timed out counts as answered and broken.
    QVERIFY(window.lblStatus->text().contains(QString("1 of 1 answered, %1 broken").arg(broken ? 1 : 0)));
}

void tst_CheckSite::keepsToItsBoundOfRequests()
{
    TinyServer server;
    server.delayMs = 100;
    QNetworkAccessManager network;
    // Declared after the network it uses, so it is destroyed first.
    ExternalCheck check(network, nullptr);
    check.maxRunning = 2;
    QSignalSpy answered(&check, &ExternalCheck::answered);
    QSignalSpy finished(&check, &ExternalCheck::finished);
    QList<QByteArray> addresses;
    // Even numbers give /gone?n=0, /gone?n=2 and so on, odd ones /ok?n=1 and so on: eight
    // different addresses, half of them failing, so failed requests must free their place as well.
    for (int i = 0; i < 8; ++i)
        addresses.append(server.address(i % 2 ? "/ok" : "/gone") + "?n=" + QByteArray::number(i));
    QElapsedTimer timer;
    timer.start();
    check.start(addresses);
    QVERIFY(finished.wait(5000));
    QCOMPARE(answered.size(), 8);
    // Equality checks both sides: the bound is never passed, and the requests do run side by side.
    QCOMPARE(server.most, 2);
    // Eight requests, two at a time, take at least four rounds of 100 ms each.
    QVERIFY(timer.elapsed() >= 4 * 100);
}

// The windows need a full QApplication, which this macro creates since the widgets module is in
// use.
QTEST_MAIN(tst_CheckSite)
#include "tst_CheckSite.moc"
