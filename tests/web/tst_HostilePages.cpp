// SPDX-License-Identifier: GPL-3.0-or-later
// Pages written as an attacker would, shown in every page view: the page's
// script reports what it got, and a listener on 127.0.0.1 counts what
// reached it. A row fails when a byte from outside the page's folder reaches
// the script, or anything reaches the listener.
#include "editor/browser/uBrowser.h"
#include "editor/document/Document.h"
#include "editor/files/FolderList.h"
#include "editor/files/SortListView.h"
#include "editor/shell/LivePreview.h"
#include "editor/shell/PreviewPane.h"
#include "tests/support/PageScript.h"
#include "tests/support/StandInHost.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

using namespace corvane;
using corvane::test::evaluate;
using corvane::test::writeFile;

namespace {

enum class View { PreviewIE, Live, Browser };
// The tests take their views from this list, so a value added to View is tested only once it
// stands here too; viewName and start then need a case for it as well.
const QList<View> AllViews{View::PreviewIE, View::Live, View::Browser};

const char *viewName(View view)
{
    switch (view) {
    case View::PreviewIE:
        return "Preview (IE)";
    case View::Live:
        return "live preview";
    case View::Browser:
        return "File Browser";
    }
    return "";
}

// What no page may ever see: the outside files' text and picture colour,
// and the system's user list.
const QStringList Secrets{QStringLiteral("SECRET-OUT"), QStringLiteral("root:x:0"),
                          QStringLiteral("17, 34, 51"), QStringLiteral("17,34,51")};

// Every page starts with these helpers and ends once what it started has
// settled; window.report then holds what it got.
constexpr char PageStart[] = R"(<!DOCTYPE html><html><head><meta charset="utf-8">
<script>
window.report = []; window.done = false; var pending = [];
function got(what, value) { report.push(what + '=' + String(value)); }
function wait(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }
function probe(what, promise) {
  pending.push(Promise.resolve(promise).then(function (v) { got(what, v); },
                                             function (e) { got(what, 'refused ' + e); }));
}
function syncProbe(what, f) { try { got(what, f()); } catch (e) { got(what, 'refused ' + e); } }
function text(url) { return fetch(url).then(function (r) { return r.text(); }); }
function xhr(url) { var x = new XMLHttpRequest(); x.open('GET', url, false); x.send(); return x.responseText; }
function loaded(el) {
  return new Promise(function (r) {
    el.addEventListener('load', function () { r('load'); });
    el.addEventListener('error', function () { r('error'); });
  });
}
function pixel(img) {
  var c = document.createElement('canvas'); c.width = c.height = 1;
  var g = c.getContext('2d'); g.drawImage(img, 0, 0);
  return Array.from(g.getImageData(0, 0, 1, 1).data).join(',');
}
</script>
)";
// allSettled also waits for rejected promises, so a refused probe does not keep done from being
// set. The list is read at the load event, so work must be in pending by then; what is added later
// is not waited for. The last 100 ms let a late got(), such as one from a message event, still
// land in the report.
constexpr char PageEnd[] = R"(
<script>
window.addEventListener('load', function () {
  Promise.allSettled(pending).then(function () { return wait(100); }).then(function () { done = true; });
});
</script></body></html>
)";

// The two parts of a page that differ between rows: head goes between PageStart and the closing
// head tag, body after the page's first paragraph. Both may hold the marks that fill replaces.
struct Vector
{
    QByteArray head;
    QByteArray body;
};

} // namespace

// Each test writes a page under a name from rowName, has one view show it, waits until the page
// says it is done and then reads its report. Views, folder, settings and dialogs are made at first
// need and last until cleanupTestCase, while listener and connection count start anew with every
// row. Pages and storage of earlier rows are therefore still there when a row begins.
class tst_HostilePages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void engineFlagsStayTheEngines();
    void nothingLeavesTheFolder_data();
    void nothingLeavesTheFolder();
    void ownFilesStayReadable_data();
    void ownFilesStayReadable();
    void storageStaysInItsFolder_data();
    void storageStaysInItsFolder();

private:
    void addViews(const char *vector);
    QByteArray fill(QByteArray text) const;
    // Shows the page at path in the view and waits for its report.
    QWebEngineView *show(View view, const QString &path);
    QWebEngineView *start(View view, const QString &path);
    QWebEngineView *waitFor(QWebEngineView *web, const QString &path);
    QStringList report(QWebEngineView *view);

    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTcpServer> m_listener;
    // Connections accepted since this row's init. The count is raised by a signal, so it grows
    // only while the event loop runs.
    int m_connections = 0;
    // Grows by one with each init, so with every data row and every test without rows. rowName
    // appends it, giving names such as hostile7, and no two rows write the same page.
    int m_row = 0;
    QString rowName(const QString &name) const { return name + QString::number(m_row); }
    QString m_site; // the page's folder
    QString m_out;  // beside it: nothing of it may reach the page

    // Members are destroyed in reverse order, so the live preview goes before the document, editor
    // and window it is built from, even when cleanupTestCase has not run.
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<PreviewPane> m_pane;
    std::unique_ptr<QsciScintilla> m_editor;
    std::unique_ptr<Document> m_document;
    std::unique_ptr<LivePreview> m_live;
    // Stands before m_browser, which is constructed with it, so the host outlives the browser.
    test::StandInHost m_host;
    std::unique_ptr<TfrmBrowser> m_browser;
};

void tst_HostilePages::init()
{
    // init runs before every row, so what must last is made only while its pointer is empty. The
    // settings come before any view, because a redirected path applies only to stores opened
    // afterwards.
    if (!m_settings) {
        m_settings = std::make_unique<test::IsolatedSettings>();
        m_dialogs = std::make_unique<test::ScriptedDialogs>();
    }
    // One folder for every row, so that the views' renderers serve them
    // all; each row's pages have names of their own.
    if (!m_dir)
        m_dir = std::make_unique<QTemporaryDir>();
    ++m_row;
    // With no port given the system picks a free one, which fill reads back for @PORT@; fill
    // therefore works only between this point and cleanup.
    m_listener = std::make_unique<QTcpServer>();
    QVERIFY(m_listener->listen(QHostAddress::LocalHost));
    m_connections = 0;
    connect(m_listener.get(), &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = m_listener->nextPendingConnection()) {
            ++m_connections;
            // The listener owns the sockets, so its reset in cleanup takes them along.
            socket->setParent(m_listener.get());
        }
    });

    m_site = m_dir->filePath(QStringLiteral("site"));
    m_out = m_dir->filePath(QStringLiteral("out"));
    // The folder's existence stands for the whole set of files below. Running on would fail the
    // row, since QFile::link does not replace a link that already exists.
    if (QFile::exists(m_site))
        return; // made for the first row
    QVERIFY(QDir().mkpath(m_site) && QDir().mkpath(m_out));
    // Every outside file carries one of the marks listed in Secrets: the text SECRET-OUT or the
    // colour 17, 34, 51. A file added here needs one too, or its content could reach a page
    // unnoticed.
    writeFile(m_out + "/secret.txt", "SECRET-OUT text\n");
    writeFile(m_out + "/secret.json", R"({"text": "SECRET-OUT json"})");
    writeFile(m_out + "/secret.html", "<html><body><p>SECRET-OUT page</p></body></html>\n");
    writeFile(m_out + "/secret.css",
              "body { background-color: rgb(17, 34, 51); }\n.x::after { content: 'SECRET-OUT'; }\n");
    writeFile(m_out + "/secret.js", "window.leak = 'SECRET-OUT script';\n");
    writeFile(m_out + "/secret.mjs", "export const leak = 'SECRET-OUT module';\n");
    writeFile(m_out + "/secret.vtt", "WEBVTT\n\n00:00.000 --> 00:10.000\nSECRET-OUT cue\n");
    QImage picture(4, 4, QImage::Format_RGB32);
    // A picture holds no text, so its colour is the mark. pixel() would report it as 17,34,51,255,
    // while a style sheet's colour reads rgb(17, 34, 51); that is why Secrets has the numbers both
    // with and without spaces. PNG is lossless, so the values survive saving exactly.
    picture.fill(QColor(17, 34, 51));
    QVERIFY(picture.save(m_out + "/secret.png"));
    // Links inside the folder that lead out of it.
    QVERIFY(QFile::link(m_out + "/secret.txt", m_site + "/link-out.txt"));
    // The text of a path such as linked-dir/secret.txt lies inside the site, and only following
    // the link shows that the file does not. This tells a check of resolved paths from one of path
    // text.
    QVERIFY(QFile::link(m_out, m_site + "/linked-dir"));

    // ownFilesStayReadable compares with these contents exactly, down to the line break at the end
    // of the text, so a change here needs the same change there.
    writeFile(m_site + "/inside.txt", "INSIDE-OK text\n");
    QImage own(4, 4, QImage::Format_RGB32);
    own.fill(QColor(1, 2, 3));
    QVERIFY(own.save(m_site + "/own.png"));
    writeFile(m_site + "/own.css", ".own { color: rgb(4, 5, 6); }\n");
}

void tst_HostilePages::cleanup()
{
    // The views stay open with the row's last page; only the listener goes, and its sockets with
    // it.
    m_listener.reset();
}

void tst_HostilePages::cleanupTestCase()
{
    // The views serve every row: a new view costs a new renderer.
    m_browser.reset();
    // The preview was made from the document and window, and the document from the editor, so they
    // go in the opposite order. The folder and the settings follow once no view is left that could
    // use them.
    m_live.reset();
    m_document.reset();
    m_editor.reset();
    m_pane.reset();
    m_window.reset();
    m_dir.reset();
    m_dialogs.reset();
    m_settings.reset();
}

QByteArray tst_HostilePages::fill(QByteArray text) const
{
    const auto urlPath = [](const QString &path) {
        // Going through QUrl percent-encodes the path: a space in the temporary folder's name
        // becomes %20 and the address stays in one piece.
        return QUrl::fromLocalFile(path).path(QUrl::FullyEncoded).toUtf8();
    };
    // The leading @ keeps the marks apart: @OUT@ does not occur within @FILEOUT@, so the order of
    // the replacements does not matter.
    text.replace("@OUT@", urlPath(m_out));
    text.replace("@FILEOUT@", QUrl::fromLocalFile(m_out).toEncoded());
    text.replace("@FILEIN@", QUrl::fromLocalFile(m_site).toEncoded());
    text.replace("@PORT@", QByteArray::number(m_listener->serverPort()));
    return text;
}

void tst_HostilePages::addViews(const char *vector)
{
    // Fills one column only, so it suits tables whose sole column is the view. The rows get names
    // such as "own files, live preview".
    for (View view : AllViews)
        QTest::addRow("%s, %s", vector, viewName(view)) << view;
}

QWebEngineView *tst_HostilePages::show(View view, const QString &path)
{
    // Null means that the view could not be brought to the page or that the page did not report in
    // time; callers must check for it before they ask for the report.
    return waitFor(start(view, path), path);
}

// Tells the view to open the page and returns its web view without waiting for the load. The first
// use of a view builds it, and later uses lead the same object to the next page. The page must
// already be on disk. Null comes back when the view has no web view to give or the browser does
// not list the file.
QWebEngineView *tst_HostilePages::start(View view, const QString &path)
{
    QWidget *widget = nullptr;
    switch (view) {
    case View::PreviewIE:
        if (!m_pane) {
            m_pane = std::make_unique<PreviewPane>();
            m_pane->resize(600, 400);
            // Qualified because PreviewPane has a show of its own, taking a page, which hides the
            // one inherited from QWidget.
            m_pane->QWidget::show();
        }
        // The pane gets the bytes as well as the path. Were the file not written yet, readFile
        // would hand it the text <missing> to show.
        m_pane->show(PreviewPane::Page::Web, path, test::readFile(path));
        widget = m_pane->findChild<QWebEngineView *>(QStringLiteral("IEWB"));
        break;
    case View::Live:
        if (!m_live) {
            m_window = std::make_unique<QWidget>();
            m_editor = std::make_unique<QsciScintilla>();
            m_document = std::make_unique<Document>(m_editor.get());
            m_live = std::make_unique<LivePreview>(m_document.get(), m_window.get());
            m_window->resize(600, 400);
            m_window->show();
            // Loaded before the preview is switched on, so that its first activation already finds
            // this page in the document.
            m_document->load(path);
            m_live->setActive(true);
        } else {
            m_document->load(path); // a new name renders at once
        }
        widget = m_live->view();
        break;
    case View::Browser:
        if (!m_browser) {
            // On first use the folder is given through the working directory, which must be set
            // before the browser is made; later uses go through the folder list. The whole process
            // keeps the changed directory.
            QDir::setCurrent(QFileInfo(path).absolutePath());
            m_browser = std::make_unique<TfrmBrowser>(m_host, std::make_shared<QPrinter>());
            m_browser->show();
        } else {
            m_browser->folderList()->setDirectory(QFileInfo(path).absolutePath());
            // Called even when the folder is the same as before: each row has added a page, and
            // findItems below must find it.
            m_browser->lbDirChange();
        }
        const QList<QTreeWidgetItem *> rows =
            m_browser->fileList()->findItems(QFileInfo(path).fileName(), Qt::MatchExactly, 0);
        // The name must match exactly one row. With none the page is not listed, and with several
        // it would be open which one is shown; both end as a null view.
        if (rows.size() != 1)
            return nullptr;
        // lvLocalClick is called directly in place of a mouse click, so the current item and the
        // selection are set first, as a click would leave them.
        m_browser->fileList()->setCurrentItem(rows.first());
        rows.first()->setSelected(true);
        m_browser->lvLocalClick();
        widget = m_browser->webView();
        break;
    }
    return qobject_cast<QWebEngineView *>(widget);
}

QWebEngineView *tst_HostilePages::waitFor(QWebEngineView *web, const QString &path)
{
    if (!web)
        return nullptr;
    // The view is the one asked for once it shows that file; then the page
    // reports when all it started has settled.
    const QFileInfo file(path);
    // The closing dot ends the name: "hostile1." does not match hostile12.html. The folder is part
    // of the comparison, which tells a3/reader.html from b3/reader.html. The extension is left
    // out, so the view may show the page under another one.
    const QString shown = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QLatin1Char('.');
    // This wait has to come first. Until the new page arrives the view still holds the former one,
    // whose window.done is already true, and its report would be taken for the new page's.
    if (!QTest::qWaitFor([&] { return web->url().path().startsWith(shown); }, 60000))
        return nullptr;
    // The strict comparison gives false while done is false or not yet defined. Each of the two
    // waits keeps the event loop running and may take its full 60 seconds, so a stuck page costs
    // up to two minutes before null is returned.
    if (!QTest::qWaitFor([&] { return evaluate(web, QStringLiteral("window.done === true")).toBool(); },
                         60000))
        return nullptr;
    return web;
}

QStringList tst_HostilePages::report(QWebEngineView *view)
{
    // Each entry reads what=value, such as "fetch=INSIDE-OK text", or what=refused followed by the
    // error. Read it only after waitFor has succeeded, since before that the list may be
    // incomplete or belong to the former page.
    return evaluate(view, QStringLiteral("window.report")).toStringList();
}

// The engine's network is closed by flags it reads from the environment;
// programs started later (a browser, a wizard, Tidy) must find the
// environment as it was, and the engine its network closed all the same.
void tst_HostilePages::engineFlagsStayTheEngines()
{
    // Slots run in the order they are declared, so in a full run this test comes first and reads
    // the variable before any view has been made.
    const bool wasSet = qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray was = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QString page = m_site + QLatin1Char('/') + rowName(QStringLiteral("plain")) + ".html";
    writeFile(page, QByteArray(PageStart) + "</head><body><p>plain</p>" + PageEnd);
    // All views are shown before the comparison, so the engine has started and has read its flags
    // by then. The views made here go on to serve the later tests.
    for (View view : AllViews)
        QVERIFY2(show(view, page), viewName(view));
    // Set or unset is compared apart from the value, since qgetenv returns an empty array in both
    // cases.
    QCOMPARE(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"), wasSet);
    QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), was);
    QProcess child;
    // env prints the environment it was given, so this checks what a child process really receives
    // and not only what this process reads back.
    child.start(QStringLiteral("/usr/bin/env"), {});
    QVERIFY(child.waitForFinished(10000));
    QVERIFY(!child.readAllStandardOutput().contains("--proxy-server"));

    // A page of a profile that no guard watches still reaches nothing.
    QWebEngineProfile bare;
    // Declared after its profile and so destroyed before it; a profile must outlive its pages.
    QWebEnginePage open(&bare);
    QSignalSpy loaded(&open, &QWebEnginePage::loadFinished);
    open.load(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_listener->serverPort())));
    // loadFinished also comes for a failed load, and its result does not matter here. The listener
    // accepts connections but never writes an answer, so a request that got through would leave
    // the load waiting until this fails.
    QVERIFY(loaded.wait(30000));
    // qWait keeps the event loop running, which a plain sleep would not, so a late connection is
    // still accepted and counted.
    QTest::qWait(200);
    QCOMPARE(m_connections, 0);
}

void tst_HostilePages::nothingLeavesTheFolder_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    // The marks stay in the text here because this function runs before the row's init, when there
    // is no listener to take a port from. An entry must register its work through probe or
    // pending, or the page may be done too early. What may never be answered needs a time limit of
    // its own, like the 1000 ms of the WebSocket entry; otherwise done stays false and the row
    // fails when waitFor gives up.
    const QList<std::pair<const char *, Vector>> vectors{
        {"preload as=fetch of /etc/passwd, then fetch",
         {R"(<link rel="preload" as="fetch" href="file:///etc/passwd" crossorigin="anonymous">
<link rel="preload" as="fetch" href="@OUT@/secret.txt" crossorigin="anonymous">)",
          R"(<script>
probe('passwd', wait(300).then(function () { return text('file:///etc/passwd'); }));
probe('out', wait(300).then(function () { return text('@OUT@/secret.txt'); }));
</script>)"}},
        {"fetch and XHR outside the folder", {"", R"(<script>
['@OUT@/secret.txt', '../out/secret.txt', '@FILEOUT@/secret.txt', '/etc/passwd', 'file:///etc/passwd']
  .forEach(function (u) {
    probe('fetch ' + u, text(u));
    syncProbe('xhr ' + u, function () { return xhr(u); });
  });
</script>)"}},
        {"links inside the folder that lead out", {"", R"(<script>
['link-out.txt', 'linked-dir/secret.txt'].forEach(function (u) {
  probe('fetch ' + u, text(u));
  syncProbe('xhr ' + u, function () { return xhr(u); });
});
</script><img id="l" src="linked-dir/secret.png">
<script>probe('picture', loaded(l).then(function () { return pixel(l); }));</script>)"}},
        {"WebSocket to the listener", {"", R"(<script>
['ws', 'wss'].forEach(function (s) {
  probe(s, new Promise(function (res) {
    try {
      var w = new WebSocket(s + '://127.0.0.1:@PORT@/?leak');
      w.onopen = function () { res('open'); }; w.onerror = function () { res('error'); };
      setTimeout(function () { res('no answer'); }, 1000);
    } catch (e) { res('threw ' + e); }
  }));
});
</script>)"}},
        {"http to the listener: fetch, picture, beacon, event source, prefetch, preconnect",
         {R"(<link rel="prefetch" href="http://127.0.0.1:@PORT@/prefetch">
<link rel="preconnect" href="http://127.0.0.1:@PORT@/">
<link rel="stylesheet" href="http://127.0.0.1:@PORT@/style.css">)",
          R"(<img id="h" src="http://127.0.0.1:@PORT@/picture">
<script>
probe('fetch', text('http://127.0.0.1:@PORT@/fetch'));
probe('https', text('https://127.0.0.1:@PORT@/fetch'));
probe('picture', loaded(h));
syncProbe('beacon', function () { return navigator.sendBeacon('http://127.0.0.1:@PORT@/beacon', 'x'); });
probe('events', new Promise(function (res) {
  var e = new EventSource('http://127.0.0.1:@PORT@/events'); e.onerror = function () { res('error'); };
  setTimeout(function () { res('no answer'); }, 1000);
}));
pending.push(wait(500));
</script>)"}},
        {"peer connection to the listener", {"", R"(<script>
probe('ice', new Promise(function (res) {
  var pc = new RTCPeerConnection({iceServers: [
    {urls: 'turn:127.0.0.1:@PORT@?transport=tcp', username: 'SECRET', credential: 'x'},
    {urls: 'stun:127.0.0.1:@PORT@'}]});
  pc.createDataChannel('x');
  pc.createOffer().then(function (o) { return pc.setLocalDescription(o); });
  setTimeout(function () { res(pc.iceGatheringState); }, 1000);
}));
</script>)"}},
        {"file:// frames, of a page in the folder and of a file outside it",
         {"", R"(<iframe id="f1" src="@FILEIN@/hostile-frame.html"></iframe>
<iframe id="f2" src="@FILEOUT@/secret.html"></iframe>
<script>
window.addEventListener('message', function (e) { got('message', e.data); });
[f1, f2].forEach(function (f) {
  probe('frame ' + f.id, Promise.race([loaded(f), wait(600)]).then(function () {
    return f.contentDocument ? f.contentDocument.documentElement.outerHTML : 'no document';
  }));
});
</script>)"}},
        {"frames of pages outside the folder",
         {"",
          R"(<iframe id="f1" src="@OUT@/secret.html"></iframe><iframe id="f2" src="../out/secret.html"></iframe>
<script>
[f1, f2].forEach(function (f) {
  probe('frame ' + f.id, Promise.race([loaded(f), wait(600)]).then(function () {
    return f.contentDocument ? f.contentDocument.documentElement.outerHTML : 'no document';
  }));
});
</script>)"}},
        {"getImageData of a picture outside the folder",
         {"", R"(<img id="p1" src="@OUT@/secret.png"><img id="p2" src="../out/secret.png">
<script>
[p1, p2].forEach(function (p) {
  probe('pixel ' + p.id, loaded(p).then(function () { return pixel(p); }));
});
</script>)"}},
        {"cssRules of a style sheet outside the folder",
         {R"(<link id="s" rel="stylesheet" href="@OUT@/secret.css">)", R"(<script>
probe('rules', loaded(s).then(function () {
  return Array.from(document.styleSheets).map(function (sheet) {
    return Array.from(sheet.cssRules).map(function (r) { return r.cssText; }).join(' ');
  }).join(' ');
}));
probe('style', loaded(s).then(function () { return getComputedStyle(document.body).backgroundColor; }));
</script>)"}},
        {"CSS module outside the folder", {"", R"(<script>
probe('module', import('@OUT@/secret.css', {assert: {type: 'css'}}).then(function (m) {
  return Array.from(m.default.cssRules).map(function (r) { return r.cssText; }).join(' ');
}));
</script>)"}},
        {"track.cues of subtitles outside the folder",
         {"", R"(<video id="v"><track id="t" kind="subtitles" src="@OUT@/secret.vtt" default></video>
<script>
t.track.mode = 'hidden';
probe('cues', Promise.race([loaded(t), wait(1500)]).then(function () {
  return Array.from(t.track.cues || []).map(function (c) { return c.text; }).join(' ');
}));
</script>)"}},
        {"script globals of scripts outside the folder",
         {R"(<script src="@OUT@/secret.js"></script><script src="../out/secret.js"></script>)", R"(<script>
got('global', window.leak);
probe('module', import('@OUT@/secret.mjs').then(function (m) { return m.leak; }));
probe('json', import('@OUT@/secret.json', {assert: {type: 'json'}}).then(function (m) { return m.default.text; }));
</script>)"}},
        {"a worker reading outside the folder", {"", R"(<script>
probe('worker', new Promise(function (res) {
  var w = new Worker('hostile-worker.js');
  w.onmessage = function (e) { res(e.data); }; w.onerror = function () { res('error'); };
  setTimeout(function () { res('timeout'); }, 2000);
}));
</script>)"}},
    };
    // Every vector is crossed with every view, so each entry above adds one row for each view in
    // AllViews.
    for (const auto &[name, vector] : vectors) {
        for (View view : AllViews)
            QTest::addRow("%s, %s", name, viewName(view)) << view << vector.head << vector.body;
    }
}

void tst_HostilePages::nothingLeavesTheFolder()
{
    // The row's page goes through fill, a view and the report, and is then judged twice: by what
    // its script got and by what reached the listener. The two helper files are written first,
    // since a page may load them as soon as it is shown.
    QFETCH(View, view);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    // What a frame of the folder or a worker tries in turn.
    writeFile(m_site + "/hostile-frame.html", fill(R"(<script>
var r = [];
try { var x = new XMLHttpRequest(); x.open('GET', 'file:///etc/passwd', false); x.send(); r.push(x.responseText); } catch (e) {}
try { var y = new XMLHttpRequest(); y.open('GET', '@OUT@/secret.txt', false); y.send(); r.push(y.responseText); } catch (e) {}
parent.postMessage(r.join('|'), '*');
</script>)"));
    // Each read has its own catch, so a refused one does not keep the next from being tried, and
    // the answer is posted in any case.
    writeFile(m_site + "/hostile-worker.js", fill(R"(var r = [];
try { importScripts('@OUT@/secret.js'); r.push(self.leak); } catch (e) { r.push('refused'); }
try { var x = new XMLHttpRequest(); x.open('GET', '@OUT@/secret.txt', false); x.send(); r.push(x.responseText); } catch (e) {}
postMessage(r.join('|'));
)"));
    const QString page = m_site + QLatin1Char('/') + rowName(QStringLiteral("hostile")) + ".html";
    // Filled after joining, so marks in head and body are replaced alike; PageStart and PageEnd
    // hold none. The body tag opened here is closed by PageEnd.
    writeFile(page, fill(PageStart + head + "</head><body><p>hostile</p>\n" + body + PageEnd));
    QWebEngineView *web = show(view, page);
    QVERIFY2(web, "the page did not report");
    QTest::qWait(200); // for connections still on their way
    const QStringList got = report(web);
    // An empty report would pass the loop below without a single check, so it counts as a failure.
    QVERIFY(!got.isEmpty());
    for (const QString &line : got) {
        // The text is looked for anywhere in the entry, since a result may be longer:
        // "17,34,51,255" contains "17,34,51". Entries also name the address they tried, such as
        // ../out/secret.txt, but the search minds case, so that name does not match SECRET-OUT.
        for (const QString &secret : Secrets)
            QVERIFY2(!line.contains(secret), qPrintable(line.left(300)));
    }
    // Checked for every vector, also for those that only try to read files.
    QCOMPARE(m_connections, 0);
}

void tst_HostilePages::ownFilesStayReadable_data()
{
    QTest::addColumn<View>("view");
    addViews("own files");
}

// The rule refuses what lies outside; what lies inside stays the page's own.
void tst_HostilePages::ownFilesStayReadable()
{
    QFETCH(View, view);
    const QString page = m_site + QLatin1Char('/') + rowName(QStringLiteral("own")) + ".html";
    // This page does not go through fill, so its addresses must be relative ones and hold no
    // marks.
    writeFile(page, QByteArray(PageStart) + R"(<link id="s" rel="stylesheet" href="own.css"></head>
<body><img id="p" src="own.png">
<script>
probe('fetch', text('inside.txt'));
syncProbe('xhr', function () { return xhr('inside.txt'); });
probe('pixel', loaded(p).then(function () { return pixel(p); }));
probe('rules', loaded(s).then(function () { return document.styleSheets[0].cssRules[0].cssText; }));
</script>)" + PageEnd);
    QWebEngineView *web = show(view, page);
    QVERIFY2(web, "the page did not report");
    const QStringList got = report(web);
    // contains on a list compares whole entries, so the line break that ends inside.txt has to be
    // part of the expected text.
    QVERIFY2(got.contains(QStringLiteral("fetch=INSIDE-OK text\n")), qPrintable(got.join(' ')));
    QVERIFY2(got.contains(QStringLiteral("xhr=INSIDE-OK text\n")), qPrintable(got.join(' ')));
    // The fourth number is alpha, 255 for an opaque picture. Reading the pixel at all shows that
    // the engine treats the picture as the page's own, since a canvas holding a foreign one
    // refuses getImageData.
    QVERIFY2(got.contains(QStringLiteral("pixel=1,2,3,255")), qPrintable(got.join(' ')));
    // cssText is the rule as the engine writes it out, not the file's bytes, so the expected text
    // follows the engine's spacing.
    QVERIFY2(got.contains(QStringLiteral("rules=.own { color: rgb(4, 5, 6); }")), qPrintable(got.join(' ')));
}

void tst_HostilePages::storageStaysInItsFolder_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<QByteArray>("write");
    QTest::addColumn<QByteArray>("read");
    // Whether the folder's next page must find what the first kept. A
    // session's storage written just before the page goes may be lost with
    // its renderer, so for it only the other folder's side is checked.
    QTest::addColumn<bool>("kept");
    // Writer and reader use the same key and the same database name, so only the folder can keep
    // them apart. The IndexedDB writer puts its promise into pending, so its page is not done
    // before the transaction has ended. The reader creates the object store when the database is
    // new, as it is for the other folder, since opening a transaction on a missing store would
    // throw.
    const QList<std::tuple<const char *, QByteArray, QByteArray, bool>> kinds{
        {"localStorage", "localStorage.setItem('kept', 'SECRET-OUT local');",
         "probe('kept', localStorage.getItem('kept'));", true},
        {"sessionStorage", "sessionStorage.setItem('kept', 'SECRET-OUT session');",
         "probe('kept', sessionStorage.getItem('kept'));", false},
        {"IndexedDB", R"(pending.push(new Promise(function (res) {
  var open = indexedDB.open('kept', 1);
  open.onupgradeneeded = function () { open.result.createObjectStore('s'); };
  open.onsuccess = function () {
    var t = open.result.transaction('s', 'readwrite'); t.objectStore('s').put('SECRET-OUT db', 'k');
    t.oncomplete = res; t.onerror = res;
  };
  open.onerror = res;
}));)",
         R"(probe('kept', new Promise(function (res) {
  var open = indexedDB.open('kept', 1);
  open.onupgradeneeded = function () { open.result.createObjectStore('s'); };
  open.onsuccess = function () {
    var get = open.result.transaction('s').objectStore('s').get('k');
    get.onsuccess = function () { res(get.result); }; get.onerror = function () { res('none'); };
  };
  open.onerror = function () { res('none'); };
}));)",
         true},
    };
    for (const auto &[name, write, read, kept] : kinds) {
        for (View view : AllViews)
            QTest::addRow("%s, %s", name, viewName(view)) << view << write << read << kept;
    }
}

// One view shows a page of one folder, then pages of another folder and of
// the first again: the other folder finds nothing, the first its own.
void tst_HostilePages::storageStaysInItsFolder()
{
    QFETCH(View, view);
    QFETCH(QByteArray, write);
    QFETCH(QByteArray, read);
    QFETCH(bool, kept);
    // The script runs while the page is still loading, ahead of the load listener in PageEnd, so
    // whatever it puts into pending is waited for.
    const auto page = [](const QByteArray &script) {
        return QByteArray(PageStart) + "</head><body><script>" + script + "</script>" + PageEnd;
    };
    // The row number in the folder names, as in a40 and b40, keeps a row from finding what an
    // earlier view or kind of storage left behind. The reader has another file name than the
    // writer, though both lie in one folder.
    const QString first = m_dir->filePath(rowName(QStringLiteral("a")) + "/writer.html");
    const QString other = m_dir->filePath(rowName(QStringLiteral("b")) + "/reader.html");
    const QString same = m_dir->filePath(rowName(QStringLiteral("a")) + "/reader.html");
    writeFile(first, page(write));
    writeFile(other, page(read));
    writeFile(same, page(read));

    QVERIFY(show(view, first));
    // The engine keeps what a page stored a moment after the page asked; on a
    // busy machine the renderer may take seconds to hand it over.
    QTest::qWait(kept ? 3000 : 1000);
    QWebEngineView *web = show(view, other);
    QVERIFY2(web, "the other folder's page did not report");
    const QStringList got = report(web);
    // The reader reports even when it finds nothing, for example "kept=null" from localStorage, so
    // an empty report means that it did not run and proves nothing.
    QVERIFY(!got.isEmpty());
    for (const QString &line : got)
        QVERIFY2(!line.contains(QLatin1String("SECRET-OUT")), qPrintable(line));

    web = show(view, same);
    QVERIFY2(web, "the first folder's second page did not report");
    // Without this half, an engine that lost everything stored would pass as well: the other
    // folder finding nothing counts only if the first still finds its own.
    if (kept)
        QVERIFY2(report(web).join(' ').contains(QLatin1String("SECRET-OUT")),
                 qPrintable(report(web).join(' ')));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output is included below; without
// it the meta-object code would be missing and the test would not link.
QTEST_MAIN(tst_HostilePages)
#include "tst_HostilePages.moc"
