// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalHttpServer.h"
#include "tests/support/TestSupport.h"

#include "editor/about/AboutFiles.h"
#include "editor/about/HttpDownload.h"
#include "editor/about/uAbout.h"
#include "editor/base/AppPaths.h"
#include "widgets/FileNameEdit.h"
#include "widgets/GradientProgress.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <sodium.h>

using namespace corvane;
using namespace corvane::test;
using Response = LocalHttpServer::Response;

namespace {
const QString completeCaption = "Download Of Update Is Complete, Click Here to Shutdown";
const QString retryCaption = "There has been an error click here to retry";
const QStringList newsErrorLines = {
    "Unable to retrieve news file, this could mean that the file is unavailable",
    "or that there is a temporary problem with the web site.  Please Try Again Later"};

struct KeyPair
{
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, 0);
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, 0);
    KeyPair()
    {
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                            reinterpret_cast<unsigned char *>(secretKey.data()));
    }
    QByteArray signHex(const QByteArray &data) const
    {
        QByteArray sig(crypto_sign_BYTES, 0);
        crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(data.constData()), data.size(),
                             reinterpret_cast<const unsigned char *>(secretKey.constData()));
        return sig.toHex() + "\n";
    }
};

// Stands in for the desktop: records what would be opened.
struct DesktopRecorder
{
    QList<QUrl> opened;
    DesktopRecorder()
    {
        ui::setDesktopHandler([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
    }
    ~DesktopRecorder() { ui::setDesktopHandler({}); }
};
} // namespace

class tst_uAbout : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<IsolatedSettings> m_settings;

    QString abtFile() const { return m_folder.filePath(QCoreApplication::applicationName() + ".abt"); }

    // A window whose addresses point at the local server.
    std::unique_ptr<TfrmAbout> window(const LocalHttpServer &server, const QByteArray &key)
    {
        QSettings ini(abtFile(), QSettings::IniFormat);
        ini.setValue("About/LastNews", QString(server.url("/news")));
        ini.setValue("About/LastUpdate", QString(server.url("/update.zip")));
        ini.sync();
        auto form = std::make_unique<TfrmAbout>(nullptr, key);
        form->setLaunchWait(0.01);
        form->show();
        return form;
    }

    template <class T> static T *child(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(name);
        if (!c)
            qFatal("no child %s", name);
        return c;
    }

    static void typeDestination(TfrmAbout *form, const QString &path)
    {
        QLineEdit *edit = child<FileNameEdit>(form, "feDest")->lineEdit();
        edit->setFocus();
        QTest::keyClicks(edit, path);
    }

    static void doubleClickLine(QListWidget *list, int row)
    {
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(sodium_init() >= 0);
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_folder.isValid());
        m_settings = std::make_unique<IsolatedSettings>();
    }

    void init()
    {
        setProgramFolderForTesting(m_folder.path());
        QFile::remove(abtFile());
    }

    void cleanup() { setProgramFolderForTesting({}); }

    void webAddress_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("opens");
        QTest::newRow("http address") << "http://example.org/x" << true;
        QTest::newRow("letter case ignored") << "HTTP://Example.org/X" << true;
        QTest::newRow("https address") << "https://example.org" << true;
        QTest::newRow("address after words") << "see http://example.org" << false;
        QTest::newRow("blank inside") << "http://example.org/a b" << false;
        QTest::newRow("tab inside") << "http://example.org/a\tb" << false;
        QTest::newRow("file address") << "file:///etc/passwd" << false;
        QTest::newRow("no scheme") << "www.example.org" << false;
        QTest::newRow("empty") << "" << false;
    }

    void webAddress()
    {
        QFETCH(QString, line);
        QFETCH(bool, opens);
        QCOMPARE(isWebAddress(line), opens);
    }

    void addressesOutliveTheWindow()
    {
        {
            TfrmAbout form;
            QCOMPARE(form.windowTitle(), "About - Corvane");
            QCOMPARE(child<QTabWidget>(&form, "TabbedNotebook1")->currentIndex(), 0);
            QCOMPARE(child<QLineEdit>(&form, "txtNewsURL")->text(), builtInNewsAddress());
            QCOMPARE(child<QLineEdit>(&form, "txtURL")->text(), builtInUpdateAddress());
            QVERIFY(builtInNewsAddress().endsWith("/talvoren/news.asp"));
            QVERIFY(builtInUpdateAddress().endsWith("/talvoren/downloads/CorvaneUpdate.zip"));
            child<QPushButton>(&form, "OKButton")->click();
        }
        QSettings ini(abtFile(), QSettings::IniFormat);
        QCOMPARE(ini.value("About/LastNews").toString(), builtInNewsAddress());
        QCOMPARE(ini.value("About/LastUpdate").toString(), builtInUpdateAddress());

        // An empty key keeps the built-in address; a stored one replaces it.
        ini.setValue("About/LastNews", "");
        ini.setValue("About/LastUpdate", "https://127.0.0.1:1/u.zip");
        ini.sync();
        TfrmAbout form;
        QCOMPARE(child<QLineEdit>(&form, "txtNewsURL")->text(), builtInNewsAddress());
        QCOMPARE(child<QLineEdit>(&form, "txtURL")->text(), "https://127.0.0.1:1/u.zip");
    }

    void unwritableSettingsFileStillCloses()
    {
        QVERIFY(QDir().mkpath(abtFile())); // a folder where the file should go
        ScriptedDialogs dialogs;
        TfrmAbout form;
        form.show();
        child<QPushButton>(&form, "OKButton")->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(QDir().rmdir(abtFile()));
    }

    void addressBoxesWarnOnEveryClick_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<QString>("ending");
        QTest::newRow("news")
            << QByteArray("CheckBox1") << QByteArray("txtNewsURL")
            << "changing the address of the news file can result in the news failing to update";
        QTest::newRow("update")
            << QByteArray("CheckBox2") << QByteArray("txtURL")
            << "changing the address of the update file can result in the update mechanism "
               "failing";
    }

    void addressBoxesWarnOnEveryClick()
    {
        QFETCH(QByteArray, box);
        QFETCH(QByteArray, edit);
        QFETCH(QString, ending);
        ScriptedDialogs dialogs;
        TfrmAbout form;
        form.show();
        child<QTabWidget>(&form, "TabbedNotebook1")->setCurrentIndex(box == "CheckBox1" ? 1 : 5);
        auto *check = child<QCheckBox>(&form, box);
        auto *address = child<QLineEdit>(&form, edit);
        QVERIFY(!address->isEnabled());
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(address->isEnabled());
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!address->isEnabled());
        const QString text = "Please note that you should only use this check box\n\r"
                             "when directed to do so by Talvoren support\n\r" +
                             ending;
        QCOMPARE(dialogs.messageTexts(), QStringList({text, text}));
    }

    void newsOfThreeLines()
    {
        LocalHttpServer server;
        const QByteArray address = server.url("/page.html");
        server.route("/news", {200, "Corvane 1.0 is out\r\n" + address + "\nread more at " + address + "\n"});
        DesktopRecorder desktop;
        auto form = window(server, {});
        child<QTabWidget>(form.get(), "TabbedNotebook1")->setCurrentIndex(1);
        auto *button = child<QPushButton>(form.get(), "Button2");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isEnabled());
        QTRY_VERIFY(form->newsEnded());
        QVERIFY(button->isEnabled());

        auto *list = child<QListWidget>(form.get(), "lbNews");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(1)->text(), QString(address));
        QCOMPARE(readFile(m_folder.filePath(QCoreApplication::applicationName() + ".news")),
                 "Corvane 1.0 is out\r\n" + address + "\nread more at " + address + "\n");
        QCOMPARE(child<GradientProgress>(form.get(), "pbarNews")->position(), 0);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests[0].headers.value("user-agent"), "Corvane HTTPGet");
        QCOMPARE(server.requests[0].headers.value("accept"), "*/*");

        for (int row : {0, 1, 2})
            doubleClickLine(list, row);
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl(address)});
    }

    void newsFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<bool>("fails");
        QTest::newRow("server error") << 500 << qint64(-2) << true;
        QTest::newRow("body shorter than announced") << 200 << qint64(100) << true;
        QTest::newRow("no length announced: the news is complete") << 200 << qint64(-1) << false;
    }

    void newsFailures()
    {
        QFETCH(int, status);
        QFETCH(qint64, announced);
        QFETCH(bool, fails);
        LocalHttpServer server;
        server.route("/news", {status, "one\ntwo\n", announced});
        const QString newsFile = m_folder.filePath(QCoreApplication::applicationName() + ".news");
        writeFile(newsFile, "earlier news\n");
        auto form = window(server, {});
        child<QPushButton>(form.get(), "Button2")->click();
        QTRY_VERIFY(form->newsEnded());
        QStringList shown;
        auto *list = child<QListWidget>(form.get(), "lbNews");
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        QCOMPARE(shown, fails ? newsErrorLines : QStringList({"one", "two"}));
        // A failed download keeps the earlier news file whole.
        QCOMPARE(readFile(newsFile), fails ? QByteArray("earlier news\n") : QByteArray("one\ntwo\n"));
        QVERIFY(child<QPushButton>(form.get(), "Button2")->isEnabled());
    }

    void goodUpdateIsOpenedThenTheProgramEnds()
    {
        KeyPair key;
        LocalHttpServer server;
        const QByteArray update(70000, 'u');
        server.route("/update.zip", {200, update});
        server.route("/update.zip.sig", {200, key.signHex(update)});
        DesktopRecorder desktop;
        auto form = window(server, key.publicKey);
        int ended = 0;
        form->setProgramEnd([&ended] { ++ended; });
        child<QTabWidget>(form.get(), "TabbedNotebook1")->setCurrentIndex(5);
        const QString dest = m_folder.filePath("CorvaneUpdate.zip");
        writeFile(dest, "an older file");
        typeDestination(form.get(), dest);
        auto *button = child<QPushButton>(form.get(), "Button1");
        auto *bar = child<GradientProgress>(form.get(), "pbar");
        qint64 seen = 0;
        connect(form->HTTPGet(), &HttpDownload::progress, bar, [&seen, bar] { seen = bar->maximum(); });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isEnabled());
        QTRY_COMPARE(button->text(), completeCaption);
        QVERIFY(button->isEnabled());
        QCOMPARE(seen, update.size());
        QCOMPARE(bar->position(), 0);
        QCOMPARE(readFile(dest), update);
        QVERIFY(desktop.opened.isEmpty());

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(child<QLabel>(form.get(), "lblInfo")->text(),
                 "Download is complete, The file will now be launched and the application will terminate");
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(dest)});
        QCOMPARE(ended, 1);
    }

    void refusedUpdates_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<int>("signature"); // 0 good, 1 other key, 2 malformed, 3 missing
        QTest::addColumn<bool>("failsAtDownload");
        QTest::newRow("tampered update") << QByteArray("tampered") << 0 << false;
        QTest::newRow("signed with another key") << QByteArray("genuine") << 1 << false;
        QTest::newRow("malformed signature") << QByteArray("genuine") << 2 << false;
        QTest::newRow("missing signature") << QByteArray("genuine") << 3 << true;
    }

    void refusedUpdates()
    {
        QFETCH(QByteArray, served);
        QFETCH(int, signature);
        QFETCH(bool, failsAtDownload);
        KeyPair key, other;
        LocalHttpServer server;
        server.route("/update.zip", {200, served});
        if (signature == 0)
            server.route("/update.zip.sig", {200, key.signHex("genuine")});
        else if (signature == 1)
            server.route("/update.zip.sig", {200, other.signHex("genuine")});
        else if (signature == 2)
            server.route("/update.zip.sig", {200, key.signHex("genuine").left(100)});
        DesktopRecorder desktop;
        auto form = window(server, key.publicKey);
        int ended = 0;
        form->setProgramEnd([&ended] { ++ended; });
        const QString dest = m_folder.filePath("refused.zip");
        typeDestination(form.get(), dest);
        auto *button = child<QPushButton>(form.get(), "Button1");
        button->click();
        QTRY_VERIFY(form->updateEnded());
        if (!failsAtDownload) {
            QCOMPARE(button->text(), completeCaption);
            button->click();
        }
        QCOMPARE(button->text(), retryCaption);
        QCOMPARE(child<QLabel>(form.get(), "lblInfo")->text(),
                 "There has been an error downloading the file, this could be due to no update file being "
                 "available or could just mean that the file is temporarily unavailable");
        QVERIFY(!QFile::exists(dest));
        QVERIFY(desktop.opened.isEmpty());
        QCOMPARE(ended, 0);
    }

    void failedUpdateDownloads_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("announced");
        QTest::newRow("server error") << 404 << qint64(-2);
        QTest::newRow("body shorter than announced") << 200 << qint64(5000);
        QTest::newRow("no length announced") << 200 << qint64(-1);
    }

    void failedUpdateDownloads()
    {
        QFETCH(int, status);
        QFETCH(qint64, announced);
        KeyPair key;
        LocalHttpServer server;
        server.route("/update.zip", {status, "partial", announced});
        server.route("/update.zip.sig", {200, key.signHex("partial")});
        DesktopRecorder desktop;
        auto form = window(server, key.publicKey);
        typeDestination(form.get(), m_folder.filePath("failed.zip"));
        auto *button = child<QPushButton>(form.get(), "Button1");
        button->click();
        QTRY_VERIFY(form->updateEnded());
        QCOMPARE(button->text(), retryCaption);
        QVERIFY(button->isEnabled());
        QVERIFY(desktop.opened.isEmpty());
        // The signature is never asked for an update that did not arrive.
        QCOMPARE(server.requests.size(), 1);

        // The next click tries again.
        server.route("/update.zip", {200, "partial"});
        button->click();
        QTRY_COMPARE(button->text(), completeCaption);
    }

    void okAbortsASlowUpdate()
    {
        KeyPair key;
        LocalHttpServer server;
        server.route("/update.zip", {200, QByteArray(100000, 's'), -2, 30000});
        DesktopRecorder desktop;
        auto form = window(server, key.publicKey);
        typeDestination(form.get(), m_folder.filePath("slow.zip"));
        auto *button = child<QPushButton>(form.get(), "Button1");
        const QString before = button->text();
        button->click();
        auto *bar = child<GradientProgress>(form.get(), "pbar");
        QTRY_VERIFY(bar->position() > 0);
        QVERIFY(!form->updateEnded());
        QTest::mouseClick(child<QPushButton>(form.get(), "OKButton"), Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(form->updateEnded());
        QVERIFY(!form->HTTPGet()->isBusy());
        QTRY_COMPARE(server.openConnections(), 0);
        QCOMPARE(button->text(), before); // nothing reported once closed
        QVERIFY(desktop.opened.isEmpty());
    }

    void emptyDestinationAsksForOne()
    {
        LocalHttpServer server;
        ScriptedDialogs dialogs;
        auto form = window(server, KeyPair().publicKey);
        child<QPushButton>(form.get(), "Button1")->click();
        QCOMPARE(dialogs.messageTexts(), QStringList{"Please enter a location to download the update to"});
        QVERIFY(form->updateEnded());
        QVERIFY(child<QPushButton>(form.get(), "Button1")->isEnabled());
        QTest::qWait(50);
        QVERIFY(server.requests.isEmpty());
    }

    void signingToolMakesUpdatesTheWindowAccepts()
    {
        const QString secret = m_folder.filePath("maker.key");
        QProcess keygen;
        keygen.start(CORVANE_SIGN_TOOL, {"keygen", secret});
        QVERIFY(keygen.waitForFinished(10000));
        QCOMPARE(keygen.exitCode(), 0);
        const QByteArray publicKey = publicKeyFromHex(QString::fromLatin1(keygen.readAllStandardOutput()));
        QCOMPARE(publicKey.size(), crypto_sign_PUBLICKEYBYTES);

        const QString update = m_folder.filePath("tool.zip");
        writeFile(update, QByteArray(5000, 't'));
        QCOMPARE(QProcess::execute(CORVANE_SIGN_TOOL, {"sign", secret, update}), 0);
        const QByteArray signature = readFile(update + ".sig");
        QVERIFY(verifyUpdateFile(update, signature, publicKey));
        writeFile(update, QByteArray(5000, 't') + "x");
        QVERIFY(!verifyUpdateFile(update, signature, publicKey));
    }
};

QTEST_MAIN(tst_uAbout)
#include "tst_uAbout.moc"
