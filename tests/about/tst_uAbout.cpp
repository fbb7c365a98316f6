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
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <sodium.h>

using namespace corvane;
using namespace corvane::test;
using Response = LocalHttpServer::Response;
// The data tables below hold whole responses as a column, and QTest keeps column values as meta
// types. The macro has to stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(Response)

namespace {
// What the windows under test take for the program's version.
const QVersionNumber runningVersion(1, 5);
// The tests tell the outcome of an update by the text of Button1: this caption after a verified
// download, retryCaption after a failure. Both are compared exactly.
const QString completeCaption = "Download Of Update Is Complete, Click Here to Shutdown";
const QString retryCaption = "There has been an error click here to retry";
// These two lines take the place of the news in the list when its download fails. The comparison
// is exact, down to the two blanks before "Please".
const QStringList newsErrorLines = {
    "Unable to retrieve news file, this could mean that the file is unavailable",
    "or that there is a temporary problem with the web site.  Please Try Again Later"};

// A fresh libsodium signing key pair, with the two forms of signature the tests serve. sodium_init
// must have succeeded before one is built, because the constructor calls the library at once.
struct KeyPair
{
    // libsodium writes through a bare pointer and cannot check the room behind it, so both arrays
    // get their full size here, before the constructor body runs.
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, 0);
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, 0);
    KeyPair()
    {
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                            reinterpret_cast<unsigned char *>(secretKey.data()));
    }
    // The manifest corvane-sign writes beside an update published as name.
    QByteArray manifest(const QByteArray &data, const QByteArray &version = "2.0",
                        const QByteArray &name = "update.zip") const
    {
        // The name and version are signed together with the data, so altering either breaks the
        // signature. With the defaults the head is "Corvane update", "name: update.zip" and
        // "version: 2.0", each ended by a line feed.
        const QByteArray head = "Corvane update\nname: " + name + "\nversion: " + version + "\n";
        crypto_sign_state state;
        // The head goes in before the data, and a verifier has to feed them in the same order. The
        // multi-part calls sign a hash of the whole, so their signature is not interchangeable
        // with one from crypto_sign_detached, which signHex uses.
        crypto_sign_init(&state);
        crypto_sign_update(&state, reinterpret_cast<const unsigned char *>(head.constData()), head.size());
        crypto_sign_update(&state, reinterpret_cast<const unsigned char *>(data.constData()), data.size());
        QByteArray sig(crypto_sign_BYTES, 0);
        crypto_sign_final_create(&state, reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                                 reinterpret_cast<const unsigned char *>(secretKey.constData()));
        // The signature line itself lies outside the signed bytes. 64 bytes of signature become
        // 128 hex digits and a line feed ends the line, which is what the rows that cut or extend
        // a manifest work on.
        return head + "signature: " + sig.toHex() + "\n";
    }
    // A signature of the bytes alone, as updates were once signed.
    QByteArray signHex(const QByteArray &data) const
    {
        QByteArray sig(crypto_sign_BYTES, 0);
        // The one-call form signs the data directly, with no head in front, so the result names
        // neither a file nor a version.
        crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(data.constData()), data.size(),
                             reinterpret_cast<const unsigned char *>(secretKey.constData()));
        return sig.toHex() + "\n";
    }
};

// The maker's key for tables, whose rows are built before the test runs.
const KeyPair &maker()
{
    // Built once per process and shared. A table signs its rows in the _data function and the test
    // later hands maker().publicKey to the window, so both must see the same pair.
    static const KeyPair key = [] {
        if (sodium_init() < 0)
            qFatal("libsodium cannot start");
        // The library has to be started before this constructor runs. sodium_init returns 1 when
        // it was started already, which is why only a negative result counts as failure.
        return KeyPair();
    }();
    return key;
}

// Stands in for the desktop: records what would be opened.
struct DesktopRecorder
{
    QList<QUrl> opened;
    DesktopRecorder()
    {
        // The handler keeps a pointer to this object, so the destructor has to take it out again.
        // The tests declare the recorder before the window, so the window is destroyed first and
        // cannot reach a recorder that is gone.
        ui::setDesktopHandler([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
    }
    ~DesktopRecorder() { ui::setDesktopHandler({}); }
};
} // namespace

// Drives the real window by clicks and keys against a server in the same process. init points the
// program folder at m_folder, window() stores the server's addresses there before the form is
// built, and a test then waits for newsEnded, updateEnded or a caption. All rows share m_folder,
// so tests remove the files that could disturb later ones, and cleanup checks that no partial
// download stays behind.
class tst_uAbout : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Held by pointer so that the isolation starts in initTestCase, after the standard paths are
    // in test mode, and lasts until the test object is destroyed.
    std::unique_ptr<IsolatedSettings> m_settings;

    // The settings file the window reads and writes in the program folder. The tests open the same
    // file by themselves, to plant addresses beforehand and to see what was stored.
    QString abtFile() const { return m_folder.filePath(QCoreApplication::applicationName() + ".abt"); }

    // A window whose addresses point at the local server.
    std::unique_ptr<TfrmAbout> window(const LocalHttpServer &server, const QByteArray &key)
    {
        // The addresses must be in the file before the form is built, since it shows them from its
        // construction on. sync writes them out while this QSettings object is still open.
        QSettings ini(abtFile(), QSettings::IniFormat);
        ini.setValue("About/LastNews", QString(server.url("/news")));
        // The last part of this address, update.zip, is the name KeyPair::manifest signs by
        // default. The destination may be called otherwise: goodUpdateIsOpenedThenTheProgramEnds
        // saves to CorvaneUpdate.zip and the update is still accepted.
        ini.setValue("About/LastUpdate", QString(server.url("/update.zip")));
        ini.sync();
        auto form = std::make_unique<TfrmAbout>(nullptr, key);
        // The short wait and the fixed version 1.5 are in place before the form is shown, so no
        // click can meet other values. The version rows of the tables are chosen around 1.5.
        form->setLaunchWait(0.01);
        form->setRunningVersion(runningVersion);
        form->show();
        return form;
    }

    // Finds a widget by its object name at any depth. A missing one ends the whole run, because
    // QVERIFY returns from its function without a value and so cannot be used in one that returns
    // a pointer.
    template <class T> static T *child(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(name);
        if (!c)
            qFatal("no child %s", name);
        return c;
    }

    // Replaces whatever the box holds, as a person selecting it all and typing would.
    static void typeDestination(TfrmAbout *form, const QString &path)
    {
        // The keys go to the line edit inside the FileNameEdit. Without Ctrl+A a second call in
        // the same test, as in refusedUpdates, would add the new path to the old one.
        QLineEdit *edit = child<FileNameEdit>(form, "feDest")->lineEdit();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, path);
    }

    // Partial downloads left in the test's folder.
    QStringList leftovers() const
    {
        // The names start with a dot, which makes them hidden files on Unix. Without QDir::Hidden
        // the list would come back empty there and the checks would prove nothing.
        return QDir(m_folder.path()).entryList({".corvane-tmp-*"}, QDir::Files | QDir::Hidden);
    }

    // Takes the texts in row order, so one comparison covers the number of lines as well as their
    // content.
    static QStringList lines(QListWidget *list)
    {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        return shown;
    }

    static void doubleClickLine(QListWidget *list, int row)
    {
        // visualItemRect gives viewport coordinates, so the clicks are sent to the viewport. The
        // row is scrolled into view first, otherwise its centre could lie outside the visible
        // part.
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void initTestCase()
    {
        // Comes first because tests build a KeyPair without starting libsodium themselves. A
        // failure in initTestCase keeps the tests from running at all.
        QVERIFY(sodium_init() >= 0);
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_folder.isValid());
        m_settings = std::make_unique<IsolatedSettings>();
    }

    void init()
    {
        // Runs before each test function and each data row, so every row starts from the built-in
        // addresses unless it stores its own. The result of remove is ignored because there may be
        // no file yet.
        setProgramFolderForTesting(m_folder.path());
        QFile::remove(abtFile());
    }

    void cleanup()
    {
        // QTest calls this even after a failed row, so a test that changes the idle timeout need
        // not restore it. The two resets stand before the check because a failing QVERIFY returns
        // at once.
        setProgramFolderForTesting({});
        HttpDownload::setIdleTimeout(HttpDownload::defaultIdleTimeout);
        QVERIFY(leftovers().isEmpty());
    }

    // A line opens only if the whole of it is an http or https address. Words in front, a blank or
    // tab inside, another scheme or no scheme turn it down. newsOfThreeLines relies on the same
    // rule.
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

    void everyTabInView()
    {
        TfrmAbout form;
        form.show();
        // The tab bar gets its final geometry when the window is laid out and shown, so the
        // measurement has to wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTabBar *tabs = child<QTabWidget>(&form, "TabbedNotebook1")->tabBar();
        // Six tabs are numbered 0 to 5, so the next check measures the last. right() is the last
        // pixel inside the tab: one ending flush with a bar 400 pixels wide gives 399, which
        // passes.
        QCOMPARE(tabs->count(), 6);
        // The last tab lies within the bar: no scroll arrows hide it.
        QVERIFY2(tabs->tabRect(5).right() < tabs->width(),
                 qPrintable(QString("%1 of %2").arg(tabs->tabRect(5).right()).arg(tabs->width())));
        child<QPushButton>(&form, "OKButton")->click();
    }

    void addressesOutliveTheWindow()
    {
        {
            // The block ends this window's life before the file is read, so what is found there
            // was stored by it. A second window further down reads the file afresh.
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
        // The address is only shown, never fetched, as no button is clicked on the second window.
        ini.setValue("About/LastUpdate", "https://127.0.0.1:1/u.zip");
        ini.sync();
        TfrmAbout form;
        QCOMPARE(child<QLineEdit>(&form, "txtNewsURL")->text(), builtInNewsAddress());
        QCOMPARE(child<QLineEdit>(&form, "txtURL")->text(), "https://127.0.0.1:1/u.zip");
    }

    void unwritableSettingsFileStillCloses()
    {
        QVERIFY(QDir().mkpath(abtFile())); // a folder where the file should go
        // Catches message boxes, so that one would be recorded instead of stopping the test. The
        // list must stay empty: a settings file that cannot be written is no reason to bother the
        // user on closing.
        ScriptedDialogs dialogs;
        TfrmAbout form;
        form.show();
        child<QPushButton>(&form, "OKButton")->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(dialogs.messages.isEmpty());
        // init removes the settings file with QFile::remove, which does not take a folder, so this
        // one has to go here or later tests could not store their addresses.
        QVERIFY(QDir().rmdir(abtFile()));
    }

    void addressBoxesWarnOnEveryClick_data()
    {
        // Widget names travel as QByteArray because child() takes a const char pointer, to which
        // QByteArray converts by itself.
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
        // A mouse click needs a visible widget, so the page that holds the box is brought forward
        // first: index 1 for the news, 5 for the update.
        child<QTabWidget>(&form, "TabbedNotebook1")->setCurrentIndex(box == "CheckBox1" ? 1 : 5);
        auto *check = child<QCheckBox>(&form, box);
        auto *address = child<QLineEdit>(&form, edit);
        QVERIFY(!address->isEnabled());
        // The first click ticks the box and enables the address, the second undoes both. The
        // warning is due each time, hence the two equal texts expected at the end.
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(address->isEnabled());
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!address->isEnabled());
        // The line breaks are a line feed followed by a carriage return, in that order, and the
        // comparison is exact.
        const QString text = "Please note that you should only use this check box\n\r"
                             "when directed to do so by Talvoren support\n\r" +
                             ending;
        QCOMPARE(dialogs.messageTexts(), QStringList({text, text}));
    }

    void newsOfThreeLines()
    {
        LocalHttpServer server;
        const QByteArray address = server.url("/page.html");
        // The first line ends in CR LF and the others in LF. The list must show three lines
        // without the line ends, while the saved file keeps the bytes as served.
        server.route("/news", {200, "Corvane 1.0 is out\r\n" + address + "\nread more at " + address + "\n"});
        DesktopRecorder desktop;
        auto form = window(server, {});
        child<QTabWidget>(form.get(), "TabbedNotebook1")->setCurrentIndex(1);
        auto *button = child<QPushButton>(form.get(), "Button2");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isEnabled());
        // The server lives on this same thread and answers only while the event loop runs. The
        // QTRY macros run it as they wait, whereas a blocking wait would leave the request
        // unanswered.
        QTRY_VERIFY(form->newsEnded());
        QVERIFY(button->isEnabled());

        auto *list = child<QListWidget>(form.get(), "lbNews");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(1)->text(), QString(address));
        QCOMPARE(readFile(m_folder.filePath(QCoreApplication::applicationName() + ".news")),
                 "Corvane 1.0 is out\r\n" + address + "\nread more at " + address + "\n");
        QCOMPARE(child<GradientProgress>(form.get(), "pbarNews")->position(), 0);
        // News is fetched with a single request: no signature is asked for, and the address inside
        // the news is not followed by itself.
        QCOMPARE(server.requests.size(), 1);
        // The server stores header names in lower case, so they have to be looked up that way.
        QCOMPARE(server.requests[0].headers.value("user-agent"), "Corvane HTTPGet");
        QCOMPARE(server.requests[0].headers.value("accept"), "*/*");

        // All three rows are double-clicked but one address is opened. Row 0 has none and row 2
        // has words before it, so just row 1 is an address as a whole.
        for (int row : {0, 1, 2})
            doubleClickLine(list, row);
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl(address)});
    }

    void newsFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<qint64>("sendOnly");
        QTest::addColumn<qint64>("filler");
        QTest::addColumn<bool>("fails");
        const qint64 mib = 1024 * 1024;
        // The casts are needed because QTest insists that a streamed value has the column's own
        // type, and a plain -2 is an int. Here -2 announces the true length and sendOnly -1 sends
        // the whole body.
        QTest::newRow("server error") << 500 << qint64(-2) << qint64(-1) << qint64(0) << true;
        // The body is 8 bytes, after which the server closes the connection with 92 of the
        // announced 100 outstanding.
        QTest::newRow("body shorter than announced") << 200 << qint64(100) << qint64(-1) << qint64(0) << true;
        QTest::newRow("no length announced: the news is complete")
            << 200 << qint64(-1) << qint64(-1) << qint64(0) << false;
        // The connection is held open: only refusing the announced length ends it in time.
        QTest::newRow("more than 1 MiB announced") << 200 << 2 * mib << qint64(0) << qint64(0) << true;
        // With no length to refuse beforehand, the limit has to be applied to the bytes as they
        // arrive: 8 of body, then 2097152 of filler.
        QTest::newRow("more than 1 MiB without a length")
            << 200 << qint64(-1) << qint64(-1) << 2 * mib << true;
    }

    void newsFailures()
    {
        QFETCH(int, status);
        QFETCH(qint64, announced);
        QFETCH(qint64, sendOnly);
        QFETCH(qint64, filler);
        QFETCH(bool, fails);
        LocalHttpServer server;
        // The braces fill status, body, announced and sendOnly in the order Response declares
        // them. A new field put among these would shift the values here and in the tables.
        Response news{status, "one\ntwo\n", announced, sendOnly};
        news.filler = filler;
        server.route("/news", news);
        const QString newsFile = m_folder.filePath(QCoreApplication::applicationName() + ".news");
        writeFile(newsFile, "earlier news\n");
        auto form = window(server, {});
        child<QPushButton>(form.get(), "Button2")->click();
        QTRY_VERIFY(form->newsEnded());
        // The 500 reply carries the same complete body as a good one, so this also shows that the
        // status decides and that the text of a failed reply does not reach the list.
        QCOMPARE(lines(child<QListWidget>(form.get(), "lbNews")),
                 fails ? newsErrorLines : QStringList({"one", "two"}));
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
        server.route("/update.zip.sig", {200, key.manifest(update)});
        DesktopRecorder desktop;
        auto form = window(server, key.publicKey);
        int ended = 0;
        // Replaces the real end of the program, which would take the test down with it, by a
        // counter.
        form->setProgramEnd([&ended] { ++ended; });
        child<QTabWidget>(form.get(), "TabbedNotebook1")->setCurrentIndex(5);
        const QString dest = m_folder.filePath("CorvaneUpdate.zip");
        writeFile(dest, "an older file");
        typeDestination(form.get(), dest);
        auto *button = child<QPushButton>(form.get(), "Button1");
        auto *bar = child<GradientProgress>(form.get(), "pbar");
        qint64 seen = 0;
        // The bar is back at 0 once the update is complete, so its maximum is noted while progress
        // is still coming in. It has to be the 70000 bytes of the update.
        connect(form->HTTPGet(), &HttpDownload::progress, bar, [&seen, bar] { seen = bar->maximum(); });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isEnabled());
        QTRY_COMPARE(button->text(), completeCaption);
        QVERIFY(button->isEnabled());
        QCOMPARE(seen, update.size());
        QCOMPARE(bar->position(), 0);
        QCOMPARE(readFile(dest), update);
        // A finished download opens nothing by itself. The launch waits for the second click on
        // the same button.
        QVERIFY(desktop.opened.isEmpty());

        // The checks that follow do not wait, so the label, the launch and the end of the program
        // must all be done by the time the click returns.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(child<QLabel>(form.get(), "lblInfo")->text(),
                 "Download is complete, The file will now be launched and the application will terminate");
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(dest)});
        QCOMPARE(ended, 1);
    }

    void refusedUpdates_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<Response>("signature");
        const KeyPair &key = maker();
        KeyPair other;
        const qint64 gib = qint64(1) << 30;
        // The manifest is correct for the bytes "genuine" while "tampered" is served, so the name
        // and version match and the content alone is wrong.
        QTest::newRow("tampered update") << QByteArray("tampered") << Response{200, key.manifest("genuine")};
        QTest::newRow("signed with another key")
            << QByteArray("genuine") << Response{200, other.manifest("genuine")};
        // Cutting 30 characters removes the final line feed and 29 hex digits, which leaves 99 of
        // 128.
        QTest::newRow("malformed signature")
            << QByteArray("genuine") << Response{200, key.manifest("genuine").chopped(30)};
        // Each signed correctly by the maker's key, and still not the update to install.
        QTest::newRow("bytes alone signed, no name or version")
            << QByteArray("genuine") << Response{200, key.signHex("genuine")};
        QTest::newRow("older version")
            << QByteArray("genuine") << Response{200, key.manifest("genuine", "1.4.9")};
        // QVersionNumber ranks 1.5.0 above 1.5 as long as trailing zeros are kept, so this row
        // holds only if they are dropped before the versions are compared.
        QTest::newRow("the running version")
            << QByteArray("genuine") << Response{200, key.manifest("genuine", "1.5.0")};
        QTest::newRow("signed for another name")
            << QByteArray("genuine") << Response{200, key.manifest("genuine", "2.0", "plaintag.zip")};
        // 9.4 would be new enough, so what refuses this row is the signature, which was made over
        // a head saying 1.4.
        QTest::newRow("older version, the version line changed after signing")
            << QByteArray("genuine")
            << Response{200, key.manifest("genuine", "1.4").replace("version: 1.4", "version: 9.4")};
        QTest::newRow("missing signature") << QByteArray("genuine") << Response{404, "not here"};
        // The body is a correct manifest. An error status must rule it out all the same.
        QTest::newRow("signature server error")
            << QByteArray("genuine") << Response{500, key.manifest("genuine")};
        // Held open after the head: only refusing the length at once ends it in time.
        QTest::newRow("signature of 1 GiB announced") << QByteArray("genuine") << Response{200, "", gib, 0};
        // A correct manifest opens the reply and the filler follows it, so a reader that settled
        // for the first lines would wrongly accept it.
        Response endless{200, key.manifest("genuine"), -1};
        endless.filler = 256 * 1024 * 1024;
        QTest::newRow("signature of 256 MiB without a length") << QByteArray("genuine") << endless;
    }

    // The signature is checked as soon as both downloads are in; a file that
    // fails is never announced and never replaces what the destination held.
    void refusedUpdates()
    {
        QFETCH(QByteArray, served);
        QFETCH(Response, signature);
        LocalHttpServer server;
        server.route("/update.zip", {200, served});
        server.route("/update.zip.sig", signature);
        DesktopRecorder desktop;
        // Must be the key the table signed with. With another one every row would be refused for
        // that reason alone and the cases would prove nothing.
        auto form = window(server, maker().publicKey);
        int ended = 0;
        form->setProgramEnd([&ended] { ++ended; });
        const QString dest = m_folder.filePath("refused.zip");
        writeFile(dest, "an older file");
        typeDestination(form.get(), dest);
        auto *button = child<QPushButton>(form.get(), "Button1");
        button->click();
        QTRY_VERIFY(form->updateEnded());
        QCOMPARE(button->text(), retryCaption);
        QVERIFY(button->isEnabled());
        QCOMPARE(child<QLabel>(form.get(), "lblInfo")->text(),
                 "There has been an error downloading the file, this could be due to no update file being "
                 "available or could just mean that the file is temporarily unavailable");
        // One request for the update and one for its signature. The count is taken before the
        // retry below, which asks again.
        QCOMPARE(server.requests.size(), 2);
        // An endless signature is given up early, not read to its end.
        QVERIFY(server.bodyBytesSent < 64 * 1024 * 1024);
        QCOMPARE(readFile(dest), "an older file");
        QVERIFY(leftovers().isEmpty());

        // Retrying into an existing document fails the same way and leaves it alone.
        const QString document = m_folder.filePath("document.html");
        writeFile(document, "<p>my page</p>");
        typeDestination(form.get(), document);
        button->click();
        // This wait counts on the click having cleared updateEnded before it returns, or the
        // result of the first attempt would satisfy it at once.
        QTRY_VERIFY(form->updateEnded());
        QCOMPARE(button->text(), retryCaption);
        QCOMPARE(readFile(document), "<p>my page</p>");
        QCOMPARE(readFile(dest), "an older file");
        QVERIFY(desktop.opened.isEmpty());
        QCOMPARE(ended, 0);
        QFile::remove(document);
        QFile::remove(dest);
    }

    void failedUpdateDownloads_data()
    {
        QTest::addColumn<Response>("served");
        const QByteArray update(20000, 'p');
        QTest::newRow("server error 404") << Response{404, update};
        QTest::newRow("server error 500") << Response{500, update};
        // All 20000 bytes arrive and the connection closes, 30000 short of the announced length.
        QTest::newRow("body shorter than announced") << Response{200, update, 50000};
        // The same reply is accepted for news but not for an update: without a length, a cut-off
        // file could not be told from a whole one by its size.
        QTest::newRow("no length announced") << Response{200, update, -1};
        // Sends 8000 of the 20000 bytes and then resets the connection, where the row above closes
        // it in an orderly way.
        QTest::newRow("connection dropped mid-download") << Response{200, update, -2, 8000, true};
        // The fields are given in full to reach filler, the seventh. With announced at -2 the head
        // promises body plus filler, 20000 + 1073741824 = 1073761824 bytes.
        QTest::newRow("longer than any update") << Response{200, update, -2, -1, false, 0, qint64(1) << 30};
    }

    // A failed download never touches the destination and leaves no partial file.
    void failedUpdateDownloads()
    {
        QFETCH(Response, served);
        const KeyPair &key = maker();
        LocalHttpServer server;
        server.route("/update.zip", served);
        // The manifest fits the served bytes, so the transfer is the sole fault in these rows, and
        // the retry at the end can succeed with the same signature.
        server.route("/update.zip.sig", {200, key.manifest(served.body)});
        DesktopRecorder desktop;
        auto form = window(server, key.publicKey);
        const QString dest = m_folder.filePath("failed.zip");
        writeFile(dest, "an older file");
        typeDestination(form.get(), dest);
        auto *button = child<QPushButton>(form.get(), "Button1");
        button->click();
        QTRY_VERIFY(form->updateEnded());
        QCOMPARE(button->text(), retryCaption);
        QVERIFY(button->isEnabled());
        QVERIFY(desktop.opened.isEmpty());
        // The signature is never asked for an update that did not arrive.
        QCOMPARE(server.requests.size(), 1);
        // A length no update has is refused as announced, not written to the disk first.
        QVERIFY(server.bodyBytesSent < 64 * 1024 * 1024);
        QCOMPARE(readFile(dest), "an older file");
        QVERIFY(leftovers().isEmpty());

        // The next click tries again, and a verified update replaces the old file.
        server.route("/update.zip", {200, served.body});
        // The server looks up the route at each request, so this click on the same window gets
        // status 200 and the full 20000 bytes with their true length.
        button->click();
        QTRY_COMPARE(button->text(), completeCaption);
        QCOMPARE(readFile(dest), served.body);
        QVERIFY(leftovers().isEmpty());
        QFile::remove(dest);
    }

    void okAbortsASlowUpdate()
    {
        KeyPair key;
        LocalHttpServer server;
        // 30000 of 100000 bytes are sent and the connection is then held open. The bar can move
        // but the download cannot finish before OK is clicked.
        server.route("/update.zip", {200, QByteArray(100000, 's'), -2, 30000});
        DesktopRecorder desktop;
        auto form = window(server, key.publicKey);
        typeDestination(form.get(), m_folder.filePath("slow.zip"));
        auto *button = child<QPushButton>(form.get(), "Button1");
        const QString before = button->text();
        button->click();
        auto *bar = child<GradientProgress>(form.get(), "pbar");
        // Waits until bytes have really arrived, so that OK interrupts a running transfer and not
        // one still connecting.
        QTRY_VERIFY(bar->position() > 0);
        QVERIFY(!form->updateEnded());
        QTest::mouseClick(child<QPushButton>(form.get(), "OKButton"), Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(form->updateEnded());
        QVERIFY(!form->HTTPGet()->isBusy());
        // Closing the window ends the download at once, but the server notices the lost connection
        // and deletes its socket only as events are handled, so this check has to wait.
        QTRY_COMPARE(server.openConnections(), 0);
        QCOMPARE(button->text(), before); // nothing reported once closed
        QVERIFY(desktop.opened.isEmpty());
    }

    void closingAbortsRunningDownloads_data()
    {
        QTest::addColumn<bool>("news");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("how");
        QTest::newRow("news, OK") << true << false << "OK";
        QTest::newRow("news, Escape") << true << false << "Escape";
        QTest::newRow("news, window closed") << true << false << "close";
        QTest::newRow("news and update, Escape") << true << true << "Escape";
    }

    // A server that trickles a byte now and then never holds the window open.
    void closingAbortsRunningDownloads()
    {
        QFETCH(bool, news);
        QFETCH(bool, update);
        QFETCH(QString, how);
        LocalHttpServer server;
        Response slow{200, QByteArray(1000, 'n')};
        // 1000 bytes at one per 100 ms take about 100 seconds, so the downloads are certain to be
        // running still when the window is closed.
        slow.trickleMs = 100;
        server.route("/news", slow);
        server.route("/update.zip", slow);
        const QString newsFile = m_folder.filePath(QCoreApplication::applicationName() + ".news");
        writeFile(newsFile, "earlier news\n");
        const QString dest = m_folder.filePath("slow.zip");
        writeFile(dest, "an older file");
        DesktopRecorder desktop;
        auto form = window(server, maker().publicKey);
        if (news) {
            child<QPushButton>(form.get(), "Button2")->click();
            QTRY_VERIFY(child<GradientProgress>(form.get(), "pbarNews")->position() > 0);
        }
        if (update) {
            typeDestination(form.get(), dest);
            child<QPushButton>(form.get(), "Button1")->click();
            QTRY_VERIFY(child<GradientProgress>(form.get(), "pbar")->position() > 0);
            // The download goes to a hidden file beside the destination.
            QCOMPARE(leftovers().size(), 1);
            QCOMPARE(readFile(dest), "an older file");
        }
        // Reads as: if the news was started, it has not ended yet. Otherwise the checks after
        // closing would hold without anything having been aborted.
        QVERIFY(!form->newsEnded() || !news);
        if (how == "OK")
            QTest::mouseClick(child<QPushButton>(form.get(), "OKButton"), Qt::LeftButton);
        else if (how == "Escape")
            QTest::keyClick(form.get(), Qt::Key_Escape);
        else
            form->close();
        QVERIFY(!form->isVisible());
        // These four checks do not wait: closing must stop both downloads before it returns. They
        // apply to the update too where none was started.
        QVERIFY(form->newsEnded());
        QVERIFY(form->updateEnded());
        QVERIFY(!form->HTTPGetNews()->isBusy());
        QVERIFY(!form->HTTPGet()->isBusy());
        QTRY_COMPARE(server.openConnections(), 0);
        QCOMPARE(readFile(newsFile), "earlier news\n");
        QCOMPARE(readFile(dest), "an older file");
        QVERIFY(leftovers().isEmpty());
        QVERIFY(desktop.opened.isEmpty());
        QFile::remove(dest);
    }

    void stalledTransfers_data()
    {
        QTest::addColumn<QString>("download");
        QTest::addColumn<Response>("served");
        QTest::addColumn<Response>("signature");
        QTest::addColumn<bool>("completes");
        const KeyPair &key = maker();
        const QByteArray body("one\ntwo\n");
        // A correct manifest for the body, so an update row fails through the stall alone. The
        // news rows carry it just to fill the column.
        const Response sig{200, key.manifest(body)};
        // The last of the 8 bytes leaves after about 480 ms and one more tick closes the
        // connection. That is beyond the 300 ms the test allows, yet the gaps stay near 60 ms.
        Response trickle{200, body};
        trickle.trickleMs = 60; // 8 bytes: longer than the timeout in all, never idle that long
        Response silent;
        silent.silent = true;
        QTest::newRow("news server never answers") << "news" << silent << sig << false;
        // Three of the 8 bytes are sent, the word "one" without its line end, and then nothing
        // more comes while the connection stays open.
        QTest::newRow("news stalls mid-body") << "news" << Response{200, body, -2, 3} << sig << false;
        QTest::newRow("news trickles faster than the timeout") << "news" << trickle << sig << true;
        QTest::newRow("update server never answers") << "update" << silent << sig << false;
        QTest::newRow("update stalls mid-body") << "update" << Response{200, body, -2, 3} << sig << false;
        // The update arrives whole and the signature stops after 10 bytes, so the timeout has to
        // guard the second download as well as the first.
        QTest::newRow("signature stalls")
            << "update" << Response{200, body} << Response{200, sig.body, -2, 10} << false;
        QTest::newRow("update trickles faster than the timeout") << "update" << trickle << sig << true;
    }

    // A transfer that receives nothing for a while fails as any other would.
    void stalledTransfers()
    {
        QFETCH(QString, download);
        QFETCH(Response, served);
        QFETCH(Response, signature);
        QFETCH(bool, completes);
        // Set before the window exists, so that its downloads start with it. cleanup puts the
        // default back.
        HttpDownload::setIdleTimeout(std::chrono::milliseconds(300));
        LocalHttpServer server;
        server.route("/news", served);
        server.route("/update.zip", served);
        server.route("/update.zip.sig", signature);
        auto form = window(server, maker().publicKey);
        if (download == "news") {
            child<QPushButton>(form.get(), "Button2")->click();
            QTRY_VERIFY(form->newsEnded());
            QCOMPARE(lines(child<QListWidget>(form.get(), "lbNews")),
                     completes ? QStringList({"one", "two"}) : newsErrorLines);
        } else {
            const QString dest = m_folder.filePath("stalled.zip");
            typeDestination(form.get(), dest);
            auto *button = child<QPushButton>(form.get(), "Button1");
            button->click();
            QTRY_VERIFY(form->updateEnded());
            QCOMPARE(button->text(), completes ? completeCaption : retryCaption);
            // Nothing is written to the destination beforehand, so the file exists exactly when a
            // verified update was put there.
            QCOMPARE(QFile::exists(dest), completes);
            QFile::remove(dest);
        }
        QTRY_COMPARE(server.openConnections(), 0);
    }

    void updateOpenedIsTheFileDownloaded_data()
    {
        QTest::addColumn<bool>("changedOnDisk");
        QTest::newRow("box names another document afterwards") << false;
        QTest::newRow("update changed on disk, box names another document") << true;
    }

    // The click after a completed download checks and opens, or deletes, the
    // file that was written, never one the box names by then.
    void updateOpenedIsTheFileDownloaded()
    {
        QFETCH(bool, changedOnDisk);
        const KeyPair &key = maker();
        LocalHttpServer server;
        const QByteArray update(5000, 'u');
        server.route("/update.zip", {200, update});
        server.route("/update.zip.sig", {200, key.manifest(update)});
        DesktopRecorder desktop;
        auto form = window(server, key.publicKey);
        int ended = 0;
        form->setProgramEnd([&ended] { ++ended; });
        const QString dest = m_folder.filePath("CorvaneUpdate.zip");
        typeDestination(form.get(), dest);
        auto *button = child<QPushButton>(form.get(), "Button1");
        button->click();
        QTRY_COMPARE(button->text(), completeCaption);
        QCOMPARE(readFile(dest), update);

        // The file was verified when the download ended and is altered only now. The click has to
        // check it again, because the earlier verdict no longer describes what is on the disk.
        if (changedOnDisk)
            writeFile(dest, update + "x");
        const QString document = m_folder.filePath("document.html");
        writeFile(document, "<p>my page</p>");
        typeDestination(form.get(), document);
        button->click();
        QCOMPARE(readFile(document), "<p>my page</p>");
        // The altered update is deleted and the button offers a retry. The document named in the
        // box by then stays as it was in both rows.
        if (changedOnDisk) {
            QCOMPARE(button->text(), retryCaption);
            QVERIFY(!QFile::exists(dest));
            QVERIFY(desktop.opened.isEmpty());
            QCOMPARE(ended, 0);
        } else {
            QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(dest)});
            QCOMPARE(ended, 1);
        }
        QFile::remove(dest);
        QFile::remove(document);
    }

    void emptyDestinationAsksForOne()
    {
        LocalHttpServer server;
        ScriptedDialogs dialogs;
        // Any key will do, as no download gets far enough to use it. The destination box is left
        // as the new window has it, empty.
        auto form = window(server, KeyPair().publicKey);
        child<QPushButton>(form.get(), "Button1")->click();
        QCOMPARE(dialogs.messageTexts(), QStringList{"Please enter a location to download the update to"});
        QVERIFY(form->updateEnded());
        QVERIFY(child<QPushButton>(form.get(), "Button1")->isEnabled());
        // Gives the event loop time to deliver a request sent by mistake. Without it the list
        // would be empty whatever the window did.
        QTest::qWait(50);
        QVERIFY(server.requests.isEmpty());
    }

    void signingToolMakesUpdatesTheWindowAccepts()
    {
        const QString secret = m_folder.filePath("maker.key");
        QProcess keygen;
        // The tool writes the secret key to the given file and prints the public key in hex, which
        // is read back below. waitForFinished may block here because no local server has to
        // answer.
        keygen.start(CORVANE_SIGN_TOOL, {"keygen", secret});
        QVERIFY(keygen.waitForFinished(10000));
        QCOMPARE(keygen.exitCode(), 0);
        const QByteArray publicKey = publicKeyFromHex(QString::fromLatin1(keygen.readAllStandardOutput()));
        QCOMPARE(publicKey.size(), crypto_sign_PUBLICKEYBYTES);

        const QString update = m_folder.filePath("tool.zip");
        writeFile(update, QByteArray(5000, 't'));
        // The last argument is the name the update is published under. It differs from tool.zip on
        // disk, and the check below passes because it compares with the published name.
        QCOMPARE(QProcess::execute(CORVANE_SIGN_TOOL, {"sign", secret, update, "1.6", "CorvaneUpdate.zip"}),
                 0);
        const QByteArray manifest = readFile(update + ".sig");
        QCOMPARE(verifyUpdateFile(update, manifest, publicKey, "CorvaneUpdate.zip", runningVersion),
                 UpdateVerdict::Genuine);
        // The same manifest for version 1.6 is refused when 1.6 is already running: an equal
        // version is not enough.
        QCOMPARE(verifyUpdateFile(update, manifest, publicKey, "CorvaneUpdate.zip", QVersionNumber(1, 6)),
                 UpdateVerdict::NotNewer);
        QProcess verify;
        verify.start(CORVANE_SIGN_TOOL, {"verify", QString::fromLatin1(publicKey.toHex()), update});
        QVERIFY(verify.waitForFinished(10000));
        QCOMPARE(verify.exitCode(), 0);
        QVERIFY(verify.readAllStandardOutput().endsWith("name: CorvaneUpdate.zip\nversion: 1.6\n"));
        // The file's own name unless told; no version, no manifest.
        QCOMPARE(QProcess::execute(CORVANE_SIGN_TOOL, {"sign", secret, update, "1.7"}), 0);
        // Signing again replaced the .sig file, so it is read anew here. The variable manifest
        // still holds the first one, for version 1.6.
        QCOMPARE(verifyUpdateFile(update, readFile(update + ".sig"), publicKey, "tool.zip", runningVersion),
                 UpdateVerdict::Genuine);
        QVERIFY(QProcess::execute(CORVANE_SIGN_TOOL, {"sign", secret, update}) != 0);
        QVERIFY(QProcess::execute(CORVANE_SIGN_TOOL, {"sign", secret, update, "1.x"}) != 0);
        // One byte more, 5001 instead of 5000, and neither the manifest kept in memory nor the one
        // on disk fits the file any longer.
        writeFile(update, QByteArray(5000, 't') + "x");
        QCOMPARE(verifyUpdateFile(update, manifest, publicKey, "CorvaneUpdate.zip", runningVersion),
                 UpdateVerdict::Unsigned);
        QVERIFY(QProcess::execute(CORVANE_SIGN_TOOL,
                                  {"verify", QString::fromLatin1(publicKey.toHex()), update}) != 0);
    }

    void verdicts_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<int>("verdict");
        const KeyPair &key = maker();
        const QByteArray bytes("the update");
        // Compared as numbers 10 is above 5, so 1.10 is newer than the running 1.5. Compared as
        // text "1.10" would sort before "1.5" and be refused.
        QTest::newRow("newer by number, not by text")
            << key.manifest(bytes, "1.10") << int(UpdateVerdict::Genuine);
        QTest::newRow("newer patch") << key.manifest(bytes, "1.5.1") << int(UpdateVerdict::Genuine);
        QTest::newRow("same version, written longer")
            << key.manifest(bytes, "1.5.0.0") << int(UpdateVerdict::NotNewer);
        // The second number settles it, 4 against 5, so the 99 after it carries no weight.
        QTest::newRow("older") << key.manifest(bytes, "1.4.99") << int(UpdateVerdict::NotNewer);
        QTest::newRow("another name")
            << key.manifest(bytes, "2.0", "other.zip") << int(UpdateVerdict::OtherName);
        // After the change the name is the expected one, but the signature covers the name, so the
        // verdict is Unsigned and not OtherName.
        QTest::newRow("name changed after signing")
            << key.manifest(bytes, "2.0", "other.zip").replace("other.zip", "update.zip")
            << int(UpdateVerdict::Unsigned);
        QTest::newRow("bytes alone signed") << key.signHex(bytes) << int(UpdateVerdict::Unsigned);
        // The signed part is untouched here. The extra line must still spoil the manifest, or
        // unsigned text could pass for part of it.
        QTest::newRow("text after the signature") << key.manifest(bytes) + "version: 9\n"
                                                  << int(UpdateVerdict::Unsigned);
        // The signature is correct and the version is at fault. QVersionNumber::fromString would
        // read 2.0 and stop at the suffix, so the text has to be checked as a whole.
        QTest::newRow("not a version") << key.manifest(bytes, "2.0-beta") << int(UpdateVerdict::Unsigned);
        // The signature was made over line feeds alone, so a file whose line ends were converted
        // on the way no longer matches.
        QTest::newRow("CR LF line ends")
            << key.manifest(bytes).replace("\n", "\r\n") << int(UpdateVerdict::Unsigned);
    }

    // What the manifest must say, checked on its own.
    void verdicts()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(int, verdict);
        const QString update = m_folder.filePath("update.zip");
        writeFile(update, "the update");
        // The verdict goes through the table as an int, so both sides are compared as numbers. The
        // key is the one the rows were signed with.
        QCOMPARE(int(verifyUpdateFile(update, manifest, maker().publicKey, "update.zip", runningVersion)),
                 verdict);
        QFile::remove(update);
    }
};

// The class is defined in this source file and not in a header, so the code moc makes for its
// Q_OBJECT has to be included after it.
QTEST_MAIN(tst_uAbout)
#include "tst_uAbout.moc"
