// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/site/SiteCheck.h"
#include "editor/site/SiteLinks.h"
#include "tests/site/SiteFixture.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

#include <thread>

using namespace corvane;
using namespace corvane::site;

// Lets a Verdict travel in a QVariant, as the data columns of judgesEveryReference need. The macro
// has to stand outside every namespace, so the type is named in full.
Q_DECLARE_METATYPE(corvane::site::Verdict)

namespace {

// "attribute value line:column" for each reference, "|" between them.
QByteArray described(const FileLinks &links)
{
    // Turns the references into one line of text, so that a failing comparison shows all of them
    // at once. Order counts, and a page without references gives an empty string.
    QByteArrayList parts;
    for (const Reference &ref : links.references)
        parts.append(QByteArray(ref.attribute) + ' ' + ref.value + ' ' + QByteArray::number(ref.line) + ':' +
                     QByteArray::number(ref.column));
    return parts.join('|');
}

// Gives the first match, or null when there is none. The pointer leads into result.findings, so it
// holds only while that result lives unchanged. A value that occurs twice in one file is found at
// its first place only.
const Finding *findingFor(const CheckResult &result, const QString &root, const QString &file,
                          const QByteArray &value)
{
    for (const Finding &f : result.findings)
        if (f.file == root + '/' + file && f.reference.value == value)
            return &f;
    return nullptr;
}

// Where tools/install-deps --test puts it; the test's own HOME is another.
QString linkinatorProgram()
{
    // When the variable is unset this is a path from the file system root, which normally holds no
    // such program, so the caller gets an empty string and skips its test.
    const QString program = qEnvironmentVariable("CORVANE_TEST_TOOLS") + "/node_modules/.bin/linkinator";
    return QFileInfo(program).isExecutable() ? program : QString();
}

} // namespace

class tst_SiteCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsPages_data();
    void readsPages();
    void readsStyleSheets_data();
    void readsStyleSheets();
    void judgesEveryReference_data();
    void judgesEveryReference();
    void findsNothingElse();
    void boundsItsFindings();
    void tellsFilesItCannotRead();
    void stopsQuickly();
    void agreesWithLinkinator();

private:
    // Has to outlive initTestCase(), because judgesEveryReference reads the pages again and
    // linkinator serves them from here.
    QTemporaryDir m_dir;
    QString m_root;
    CheckResult m_result;
};

// The site is checked once, and judgesEveryReference, findsNothingElse and agreesWithLinkinator
// all look at this one result, so none of them may change it.
void tst_SiteCheck::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.path() + "/site";
    test::writeSiteFixture(m_root);
    std::atomic<bool> stop{false};
    // The second option is on for this run alone. agreesWithLinkinator also compares references
    // judged Ok, so these must be among the findings.
    m_result = checkSite({m_root, true}, stop);
    QVERIFY(!m_result.stopped);
}

// Lines and columns count from zero, and a column is that of the value, not of the attribute: in
// <a href="a.html"> the value starts at 9.
void tst_SiteCheck::readsPages_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("references");
    QTest::addColumn<QByteArray>("anchors");
    QTest::newRow("quoted") << QByteArray("<a href=\"a.html\">x</a>") << QByteArray("href a.html 0:9")
                            << QByteArray();
    QTest::newRow("unquoted, single quotes, upper case")
        << QByteArray("<A HREF=b.html><IMG Src='c.png'>") << QByteArray("href b.html 0:8|src c.png 0:25")
        << QByteArray();
    // The value is decoded, with &amp; read as & and &#x41; as A, while the column stays that of
    // the text as written.
    QTest::newRow("character references") << QByteArray("<a href=\"x.html?a=1&amp;b=2&#x41;\">")
                                          << QByteArray("href x.html?a=1&b=2A 0:9") << QByteArray();
    // Only the line feed starts a new line, so CR LF counts once. The tab is one column: <a, the
    // tab and "href = " take 2 + 1 + 7 characters, so e.html is at 10.
    QTest::newRow("lines and columns") << QByteArray("<p>\n  <img\n   src=\"d.png\">\r\n<a\thref = e.html>")
                                       << QByteArray("src d.png 2:8|href e.html 3:10") << QByteArray();
    QTest::newRow("srcset") << QByteArray("<img srcset=\"a.png 1x, b.png 2x,c.png\">")
                            << QByteArray("srcset a.png 0:13|srcset b.png 0:23|srcset c.png 0:32")
                            << QByteArray();
    // A comma inside an address is part of it; the one after the descriptor 100w separates. So
    // s.png?a,b stays whole, and t.png follows at 25 + 15 = 40.
    QTest::newRow("srcset with a comma in the address")
        << QByteArray("<picture><source srcset=\"s.png?a,b 100w,t.png\"></picture>")
        << QByteArray("srcset s.png?a,b 0:25|srcset t.png 0:40") << QByteArray();
    // The <!--> near the end is a complete, empty comment. A reader that looked for a later -->
    // would swallow the link after it, which must be found.
    QTest::newRow("comments, scripts and raw text hold none")
        << QByteArray("<!-- <a href=\"no.html\"> --><script>x='<a href=\"no2.html\">'</script>"
                      "<textarea><img src=no3.png></textarea><!--><a href=\"yes.html\">")
        << QByteArray("href yes.html 0:119") << QByteArray();
    // Neither </b nor </scripts> ends the script, since the name must match in full. </SCRIPT >
    // does, in spite of its case and the space.
    QTest::newRow("a script ends only at its own end tag")
        << QByteArray("<script>if(a</b)x='</scripts>';</SCRIPT ><a href=y.html>")
        << QByteArray("href y.html 0:49") << QByteArray();
    // The place of q.png is 82, where &quot; begins, and not the q itself. judgesEveryReference
    // allows for this difference.
    QTest::newRow("style element and attribute")
        << QByteArray("<style>b{background:url(bg.png)} @import \"s.css\";</style>"
                      "<p style=\"background:url(&quot;q.png&quot;)\">")
        << QByteArray("url() bg.png 0:24|@import s.css 0:42|url() q.png 0:82") << QByteArray();
    QTest::newRow("form, link, video, source, object")
        << QByteArray("<form action=send.php><link rel=stylesheet href=s.css><video poster=p.jpg>"
                      "<source src=v.mp4></video><object data=o.svg></object><button formaction=f.php>")
        << QByteArray("action send.php 0:13|href s.css 0:48|poster p.jpg 0:68|src v.mp4 0:86|"
                      "data o.svg 0:113|formaction f.php 0:147")
        << QByteArray();
    QTest::newRow("a quoted > does not end the tag")
        << QByteArray("<a title=\"a>b\" href=\"z.html\">") << QByteArray("href z.html 0:21") << QByteArray();
    // The name of the div gives no anchor, and x&amp;y is stored decoded.
    QTest::newRow("anchors: every id, the name of an a")
        << QByteArray("<h1 id=\"top1\"><a name=n></a><div name=\"not\"></div><p id='x&amp;y'>")
        << QByteArray() << QByteArray("n,top1,x&y"); // sorted
    QTest::newRow("empty and blank values are no references")
        << QByteArray("<a href=\"\"><a href=\"  \"><img src>") << QByteArray() << QByteArray();
    // The value runs to the end of the page when its closing quote never comes, and what was read
    // so far still counts.
    QTest::newRow("an unclosed tag at the end")
        << QByteArray("<a href=\"ok.html\"><img src=\"cut") << QByteArray("href ok.html 0:9|src cut 0:28")
        << QByteArray();
}

void tst_SiteCheck::readsPages()
{
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, references);
    QFETCH(QByteArray, anchors);
    const FileLinks links = readHtml(html);
    QCOMPARE(described(links), references);
    // The anchors are joined in the container's own order, so the expected text has to list them
    // sorted.
    QCOMPARE(QByteArrayList(links.anchors.begin(), links.anchors.end()).join(','), anchors);
}

// The columns again point at the address itself, past the quote and any blanks: url( "x.png" )
// starts counting its address at the x.
void tst_SiteCheck::readsStyleSheets_data()
{
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<QByteArray>("references");
    QTest::newRow("quoted, spaced") << QByteArray("a{background:url( \"x.png\" )}")
                                    << QByteArray("url() x.png 0:19");
    // An import written with url() is reported once, as url(), and not a second time as @import.
    QTest::newRow("imports") << QByteArray("@import url(a.css);\n@IMPORT 'b.css' screen;")
                             << QByteArray("url() a.css 0:12|@import b.css 1:9");
    QTest::newRow("comments and strings hold none")
        << QByteArray("/* url(no.png) */ a::after{content:\"url(no2.png)\"} b{c:url(y.png)}")
        << QByteArray("url() y.png 0:59");
    QTest::newRow("escapes") << QByteArray("a{b:url(a\\ b.png) c:url('\\41 .png')}")
                             << QByteArray("url() a b.png 0:8|url() A.png 0:25");
    // The name before the bracket must be url as a whole, in either case, so myurl(x.png) gives
    // nothing and URL(Y.PNG) counts.
    QTest::newRow("a longer name ending in url is no url()")
        << QByteArray("a{b:myurl(x.png) c:URL(Y.PNG)}") << QByteArray("url() Y.PNG 0:23");
}

void tst_SiteCheck::readsStyleSheets()
{
    QFETCH(QByteArray, css);
    QFETCH(QByteArray, references);
    QCOMPARE(described(readCss(css)), references);
}

// Makes one row for each answer the fixture expects, named after its file and value, so a failure
// points straight at the reference.
void tst_SiteCheck::judgesEveryReference_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QByteArray>("detail");
    for (const test::ExpectedReference &e : test::siteFixtureAnswers())
        QTest::addRow("%s: %s", e.file, e.value)
            << QString(e.file) << QByteArray(e.value) << e.verdict << QByteArray(e.detail);
}

void tst_SiteCheck::judgesEveryReference()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, value);
    QFETCH(Verdict, verdict);
    QFETCH(QByteArray, detail);
    const Finding *f = findingFor(m_result, m_root, file, value);
    // A failed check leaves the function here, before the pointer is used.
    QVERIFY2(f, "not found");
    QCOMPARE(f->verdict, verdict);
    QCOMPARE(f->detail, detail);
    // The place is where the address is written.
    const QByteArrayList lines = test::readFile(m_root + '/' + file).split('\n');
    // Comes before lines.at() below, which must not be given a line past the end.
    QVERIFY(f->reference.line < lines.size());
    const QByteArray at = lines.at(f->reference.line).mid(f->reference.column);
    // (past a &quot; in a style attribute)
    if (!value.contains('&'))
        QVERIFY2(at.left(value.size() + 6).contains(value), at.constData());
}

void tst_SiteCheck::findsNothingElse()
{
    // judgesEveryReference shows that each expected finding is there; with the totals equal as
    // well, there is no room for an extra one.
    QCOMPARE(qsizetype(m_result.findings.size()), test::siteFixtureAnswers().size());
    QCOMPARE(m_result.findingsLeft, 0);
    QCOMPARE(m_result.filesRead, 8);
}

void tst_SiteCheck::boundsItsFindings()
{
    QTemporaryDir dir;
    QByteArray page;
    // Each of the 30 lines holds one link to a file that does not exist and one external link, so
    // the page has 60 references.
    for (int i = 0; i < 30; ++i)
        page +=
            "<a href=\"gone" + QByteArray::number(i) + ".html\">x</a><a href=\"http://e.example/\">y</a>\n";
    test::writeFile(dir.path() + "/index.html", page);
    std::atomic<bool> stop{false};
    CheckOptions options{dir.path()};
    options.maxFindings = 5;
    const CheckResult result = checkSite(options, stop);
    // The limit holds for faults and external addresses separately, so many faults cannot crowd
    // out the external ones. Of the 60 references 10 are kept, and the other 50 are still counted
    // in findingsLeft.
    QCOMPARE(qsizetype(result.findings.size()), 10); // five faults, five external
    QCOMPARE(result.findingsLeft, 50);
    QCOMPARE(result.findings.back().reference.value, QByteArray("http://e.example/"));
    QCOMPARE(result.references, 60);
}

void tst_SiteCheck::tellsFilesItCannotRead()
{
    QTemporaryDir dir;
    test::writeFile(dir.path() + "/a.html", "<a href=\"b.html\">b</a>");
    // A named pipe is called like a page, but a plain open for reading would block until some
    // writer came. The check must report it and go on, or this test would hang.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.path() + "/b.html").constData(), 0600), 0);
    std::atomic<bool> stop{false};
    const CheckResult result = checkSite({dir.path()}, stop);
    // The link in a.html is no fault, because b.html does exist; only the pipe itself is reported.
    QCOMPARE(qsizetype(result.findings.size()), 1);
    QCOMPARE(result.findings[0].file, dir.path() + "/b.html");
    QCOMPARE(result.findings[0].verdict, Verdict::Unreadable);
    QVERIFY(!result.findings[0].detail.isEmpty());
}

void tst_SiteCheck::stopsQuickly()
{
    QTemporaryDir dir;
    // A big page in the middle of many small ones.
    QByteArray big;
    big.reserve(48 << 20);
    // 48 << 20 is 50,331,648 bytes, enough for a stop to fall inside this one page. The space is
    // reserved beforehand, so that appending does not copy the text again and again.
    while (big.size() < (48 << 20))
        big += "<p><a href=\"x.html#a\">a</a><img src=\"y.png\"><span>text text text</span></p>\n";
    test::writeFile(dir.path() + "/m/big.html", big);
    for (int i = 0; i < 2000; ++i)
        test::writeFile(dir.path() + QString("/f%1/p.html").arg(i % 40) + QString::number(i),
                        "<a href=\"nowhere.html\">x</a>");
    // The delays aim the stop at different stages. With 0 it may be set before the thread has
    // begun its work, and the result must say stopped even then.
    for (int delay : {0, 20, 80, 200}) {
        std::atomic<bool> stop{false};
        CheckResult result;
        // The thread alone writes result, and this function reads it only after join(), so it
        // needs no lock. The flag is shared while both run, hence atomic.
        std::thread run([&] { result = checkSite({dir.path()}, stop); });
        QThread::msleep(delay);
        QElapsedTimer sinceStop;
        sinceStop.start();
        stop = true;
        run.join();
        QVERIFY2(sinceStop.elapsed() < 100, QByteArray::number(sinceStop.elapsed()).constData());
        // After 200 ms the check may have finished by itself, so only the shorter delays demand
        // that it was stopped.
        if (delay < 200)
            QVERIFY(result.stopped);
    }
}

// linkinator serves the site itself and follows every link from the index;
// on each reference to a file both read, the two must agree.
void tst_SiteCheck::agreesWithLinkinator()
{
    const QString program = linkinatorProgram();
    if (program.isEmpty())
        QSKIP("linkinator is not installed (tools/install-deps --test)");
    QProcess linkinator;
    linkinator.setWorkingDirectory(m_root);
    // Only what its own server serves: the external addresses are not asked.
    linkinator.start(program, {".", "--recurse", "--format", "JSON", "--skip", "^(?!http://localhost)"});
    QVERIFY(linkinator.waitForFinished(60000));
    const QJsonDocument json = QJsonDocument::fromJson(linkinator.readAllStandardOutput());
    // The exit code is not looked at; what counts is that the output is a JSON object. If it is
    // not, the message shows what the program wrote to its error output.
    QVERIFY2(json.isObject(), linkinator.readAllStandardError().constData());
    // It names pages and targets relative to the site; a folder stands for its index.
    const QUrl site("http://localhost/");
    // Brings both sides to one form: "/" becomes "/index.html", and any path not ending in a slash
    // stays as it is.
    const auto path = [](const QUrl &url) {
        const QString p = url.path();
        return p.endsWith('/') ? p + "index.html" : p;
    };
    // The pair is the key, so a page that refers to the same target twice has one entry here.
    QHash<QPair<QString, QString>, bool> theirs; // (page, target) -> broken
    for (const QJsonValue &v : json.object().value("links").toArray()) {
        const QJsonObject link = v.toObject();
        // Without a parent there is no page to pair the target with.
        if (!link.contains("parent"))
            continue;
        const QUrl parent = site.resolved(QUrl(link.value("parent").toString()));
        const QUrl url = site.resolved(QUrl(link.value("url").toString()));
        theirs.insert({path(parent), path(url)}, link.value("state").toString() == "BROKEN");
    }
    // Guards against output that parses but holds hardly any links, which would leave nothing to
    // compare.
    QVERIFY(theirs.size() >= 10);
    int compared = 0;
    for (const Finding &f : m_result.findings) {
        // The other verdicts have no counterpart in a plain working-or-broken answer.
        const Verdict v = f.verdict;
        if (v != Verdict::Ok && v != Verdict::Missing && v != Verdict::CaseDiffers)
            continue;
        if (f.reference.value.contains('#') || f.reference.value.contains(':'))
            continue; // fragments it does not read, other schemes
        // Cuts off the root and the slash after it: with the root /tmp/x/site, the file
        // /tmp/x/site/css/site.css becomes css/site.css, and then /css/site.css on the server.
        const QUrl page = site.resolved(QUrl(f.file.mid(m_root.size() + 1)));
        // Resolved against the file that holds the reference, so ../a.png in /css/site.css means
        // /a.png.
        const QUrl target = page.resolved(QUrl(QString::fromUtf8(f.reference.value)));
        const auto found = theirs.constFind({path(page), path(target)});
        if (found == theirs.cend())
            continue; // a reference it does not read, or on a page it did not reach
        // A name that differs only in case counts as broken here, just like a missing file.
        QVERIFY2(*found == (v != Verdict::Ok), qPrintable(page.path() + " -> " + f.reference.value));
        ++compared;
    }
    // So many findings are passed over above that the loop could end without testing anything;
    // this demands a fair number of real comparisons.
    QVERIFY2(compared >= 15, QByteArray::number(compared).constData());
}

// Nothing here shows a window, so the tests run without a GUI application or a display.
QTEST_GUILESS_MAIN(tst_SiteCheck)
#include "tst_SiteCheck.moc"
