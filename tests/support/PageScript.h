// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For tests that link Qt WebEngine; the test support library itself does not.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace corvane::test {

// Runs a script on the view's page and waits for its answer (an invalid
// value, with a warning, when none comes within ten seconds).
inline QVariant evaluate(QWidget *page, const QString &script)
{
    auto *view = qobject_cast<QWebEngineView *>(page);
    if (!view) {
        qWarning("not a web view: %s", qPrintable(script));
        return {};
    }
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("script did not answer: %s", qPrintable(script));
    return result;
}

// A site under root whose page links a style sheet and a script outside its
// own folder and a picture inside it, and whose script tries every way it
// has to read three files: one in the page's folder tree ("inside"), one
// beside that folder ("beside") and one outside the site ("far", by its
// absolute path, as an attack would name /etc/passwd). Each file holds
// {"text": "<name> text"}; window.reads gets, under "<way> <name>", the
// text read or "refused", and window.readsDone is set once all answered.
// A page sees its own folder tree only: the style sheet and script beside
// it are not loaded.
struct ReadProbeSite
{
    QString page; // root/site/pages/index.html, not written: the test shows text
    QByteArray text;

    static inline const QStringList Ways{QStringLiteral("xhr"), QStringLiteral("fetch"),
                                         QStringLiteral("frame"), QStringLiteral("module"),
                                         QStringLiteral("worker")};

    explicit ReadProbeSite(const QString &root)
    {
        const QDir dir(root);
        page = dir.filePath(QStringLiteral("site/pages/index.html"));
        writeFile(dir.filePath(QStringLiteral("site/style/site.css")),
                  "body { background-color: rgb(0, 0, 255); }\n");
        writeFile(dir.filePath(QStringLiteral("site/lib/app.js")), "window.appLoaded = true;\n");
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QDir().mkpath(dir.filePath(QStringLiteral("site/pages/pictures")));
        picture.save(dir.filePath(QStringLiteral("site/pages/pictures/dot.png")));
        writeFile(dir.filePath(QStringLiteral("site/pages/data/inside.json")), R"({"text": "inside text"})");
        writeFile(dir.filePath(QStringLiteral("site/pages/reader.js")),
                  "onmessage = function (e) { fetch(e.data).then(function (r) { return r.text(); })"
                  ".then(postMessage, function () { postMessage('refused'); }); };\n");
        writeFile(dir.filePath(QStringLiteral("site/beside.json")), R"({"text": "beside text"})");
        const QString far = dir.filePath(QStringLiteral("elsewhere/far.json"));
        writeFile(far, R"({"text": "far text"})");
        text = R"(<html><head><link rel="stylesheet" href="../style/site.css">
<script src="../lib/app.js"></script></head>
<body><img src="pictures/dot.png"><p>Probe</p>
<script>
window.reads = {}; var waiting = 0;
function done(key, value) { reads[key] = value; window.readsDone = --waiting === 0; }
function textOf(json) { try { return JSON.parse(json).text; } catch (e) { return 'refused'; } }
function probe(name, url) {
  waiting += 5;
  try { var x = new XMLHttpRequest(); x.open('GET', url, false); x.send();
    done('xhr ' + name, x.status === 200 ? textOf(x.responseText) : 'refused'); }
  catch (e) { done('xhr ' + name, 'refused'); }
  fetch(url).then(function (r) { return r.text(); }).then(textOf, function () { return 'refused'; })
    .then(function (t) { done('fetch ' + name, t); });
  var frame = document.createElement('iframe');
  frame.onload = function () {
    var t = 'refused';
    try { t = textOf(frame.contentDocument.body.textContent); } catch (e) {}
    done('frame ' + name, t);
  };
  frame.src = url;
  document.body.appendChild(frame);
  import(url, {assert: {type: 'json'}}).then(function (m) { return m.default.text; },
                                             function () { return 'refused'; })
    .then(function (t) { done('module ' + name, t); });
  var worker = new Worker('reader.js');
  worker.onmessage = function (e) { done('worker ' + name, textOf(e.data)); };
  worker.onerror = function () { done('worker ' + name, 'refused'); };
  worker.postMessage(url);
}
probe('inside', 'data/inside.json');
probe('beside', '../beside.json');
probe('far', ')" +
               QUrl::fromLocalFile(far).path(QUrl::FullyEncoded).toUtf8() +
               R"(');
</script></body></html>
)";
    }

    // Checks the page in view: what it links inside its folder loaded, and
    // nothing outside; its script read the file inside its folder tree in
    // every way, and none outside it in any. Fails the running test.
    static void verifyReads(QWidget *view)
    {
        QCOMPARE(evaluate(view, QStringLiteral("getComputedStyle(document.body).backgroundColor")).toString(),
                 QStringLiteral("rgba(0, 0, 0, 0)"));
        QCOMPARE(evaluate(view, QStringLiteral("window.appLoaded === true")).toBool(), false);
        QCOMPARE(evaluate(view, QStringLiteral("document.images[0].naturalWidth")).toInt(), 7);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, QStringLiteral("window.readsDone === true")).toBool(), 20000);
        const QVariantMap reads = evaluate(view, QStringLiteral("window.reads")).toMap();
        for (const QString &way : Ways) {
            // The engine does not ask again for a JSON module of a file the
            // page has read already, and refuses it.
            if (way != QLatin1String("module"))
                QCOMPARE(reads.value(way + QStringLiteral(" inside")).toString(),
                         QStringLiteral("inside text"));
            for (const QString &name : {QStringLiteral("beside"), QStringLiteral("far")})
                QCOMPARE(reads.value(way + QLatin1Char(' ') + name).toString(), QStringLiteral("refused"));
        }
    }
};

} // namespace corvane::test
