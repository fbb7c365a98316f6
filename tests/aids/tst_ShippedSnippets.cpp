// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/base/AppPaths.h"
#include "tests/support/TestSupport.h"
#include "wizards/newpage/NewPage.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

using namespace corvane;
using corvane::test::readFile;

namespace {

// Records what the page writes to the console.
class ConsolePage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;
    // One entry for each error, as "source:line: message". load() empties the list first, so a
    // test sees only the errors of the page it loaded last.
    QStringList errors;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override
    {
        // Warnings and plain log lines are dropped; only errors can fail a test.
        if (level == ErrorMessageLevel)
            errors << QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message);
    }
};

// The test never reaches the network: only the page itself and local files load.
class LocalOnly : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    // Gathered over the whole run and printed by cleanupTestCase(). A blocked address does not
    // fail a test by itself.
    QStringList blocked;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QString scheme = info.requestUrl().scheme();
        // "data" has to pass because setContent() hands the page to the engine as a data: URL;
        // "file" covers the references resolved beside it.
        if (scheme != QLatin1String("file") && scheme != QLatin1String("data")) {
            blocked << info.requestUrl().toString();
            info.block(true);
        }
    }
};

// Folder names below Snipetts. rendersWithoutErrors() walks only these, so a new category has to
// be added here to be tested.
const QStringList SnippetCategories{"Standard", "Scripts", "DHTML", "Inserts"};

// Takes the name without its suffix, as completeBaseName() gives it in
// rendersWithoutErrors_data(). The folder name is spelled "Snipetts" and has to stay so.
QByteArray snippet(const QString &category, const QString &name)
{
    return readFile(programFile("Snipetts/" + category + "/" + name + ".snp"));
}

// A snippet as it would sit in the body of a small page; whole pages stay as they are.
QByteArray inPage(const QByteArray &text)
{
    // An exact match on the first bytes: a page starting with a blank or a lower-case doctype
    // would be wrapped a second time.
    if (text.startsWith("<!DOCTYPE"))
        return text;
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Snippet</title>\n"
           "</head>\n<body>\n" +
           text + "</body>\n</html>\n";
}

// A snippet put right after the <body> tag of a whole page.
QByteArray afterBody(QByteArray page, const QByteArray &text)
{
    // Matches only a bare tag followed by a plain line feed; a <body> with attributes or a CRLF
    // ending ends the run in qFatal().
    const qsizetype at = page.indexOf("<body>\n");
    if (at < 0)
        qFatal("page without <body>");
    // 7 is the length of "<body>\n", so the text starts on the line below the tag. The page came
    // by value, and the caller's copy stays unchanged.
    return page.insert(at + 7, text);
}

} // namespace

// All tests share one profile, page and view, made in initTestCase(). A test builds its HTML from
// snippets, shows it with load(), asks or drives the page through run(), and ends by checking that
// the console holds no errors. Stored page data and the clipboard outlive a single load, so tests
// that use them set their starting state first.
class tst_ShippedSnippets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QWebEngineProfile *m_profile = nullptr;
    // A child of the profile, so it lives as long as requests can reach it.
    LocalOnly *m_interceptor = nullptr;
    ConsolePage *m_page = nullptr;
    // Has no parent and owns m_page; cleanupTestCase() deletes both.
    QWebEngineView *m_view = nullptr;

    // Shows the page as the preview does: its address beside the document, so
    // relative references resolve there. Fails on load errors.
    bool load(const QByteArray &html)
    {
        m_page->errors.clear();
        // The spy is connected before the content is set, so the signal cannot be missed.
        QSignalSpy loaded(m_page, &QWebEnginePage::loadFinished);
        m_page->setContent(html, QStringLiteral("text/html"),
                           QUrl::fromLocalFile(m_dir.filePath("page.html")));
        // Two ways to fail: no signal within 20 seconds, or a signal whose argument says the load
        // did not succeed.
        if (!loaded.wait(20000) || !loaded.first().first().toBool())
            return false;
        run(QStringLiteral("0")); // the console messages of the load arrive before this answer
        return true;
    }

    // Makes the asynchronous runJavaScript() look synchronous: the event loop turns until the
    // callback has stored the value. After 10 seconds without an answer the result is an invalid
    // QVariant, which the comparisons in the tests do not accept.
    QVariant run(const QString &script)
    {
        QVariant result;
        bool done = false;
        m_page->runJavaScript(script, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            qWarning("the page did not answer");
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_profile = new QWebEngineProfile(this); // off the record
        m_interceptor = new LocalOnly(m_profile);
        // Set before the page exists, so its very first request is already filtered.
        m_profile->setUrlRequestInterceptor(m_interceptor);
        m_profile->settings()->setDefaultTextEncoding(QStringLiteral("UTF-8"));
        // Lets the copy snippet write to the clipboard from a script; copyButtonCopiesItsText()
        // relies on it.
        m_profile->settings()->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
        m_view = new QWebEngineView;
        m_page = new ConsolePage(m_profile, m_view);
        m_view->setPage(m_page);
        m_view->resize(800, 600);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }

    void cleanupTestCase()
    {
        // The page goes with its view while the profile, a child of this object, still exists. Qt
        // wants a page gone before its profile.
        delete m_view;
        if (!m_interceptor->blocked.isEmpty())
            qInfo() << "blocked:" << m_interceptor->blocked;
    }

    void rendersWithoutErrors_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        int rows = 0;
        for (const QString &category : SnippetCategories) {
            const QDir folder(programFile("Snipetts/" + category));
            for (const QFileInfo &file : folder.entryInfoList({"*.snp"}, QDir::Files, QDir::Name)) {
                // The row name, such as "Scripts/Copy to clipboard", tells which file failed.
                QTest::addRow("%s/%s", qPrintable(category), qPrintable(file.completeBaseName()))
                    << category << file.completeBaseName();
                ++rows;
            }
        }
        // A missing folder yields an empty list rather than an error, so without this floor the
        // test could pass with nothing tested.
        QVERIFY2(rows >= 36, qPrintable(QString::number(rows)));
    }

    void rendersWithoutErrors()
    {
        QFETCH(QString, category);
        QFETCH(QString, name);
        QVERIFY(load(inPage(snippet(category, name))));
        QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join('\n')));
    }

    // Sending with empty required fields reaches the script's own check,
    // which stops it; filled in, the form goes.
    void formCheckStopsAnIncompleteForm()
    {
        QVERIFY(load(
            inPage(snippet("Standard", "Contact form") + snippet("Scripts", "Form check before sending"))));
        // requestSubmit() fires the submit event, which submit() would not. This listener is added
        // after the load, so defaultPrevented tells it whether the snippet's check has already
        // stopped the form; its own preventDefault() keeps the page from navigating away before
        // the second try.
        const QVariant outcome = run(QStringLiteral(R"((() => {
            const form = document.querySelector('form');
            const stopped = [];
            form.addEventListener('submit', event => {
                stopped.push(event.defaultPrevented);
                event.preventDefault();
            });
            form.requestSubmit();
            document.getElementById('name').value = 'Ann';
            document.getElementById('email').value = 'ann@example.com';
            document.getElementById('message').value = 'Hello';
            form.requestSubmit();
            return stopped;
        })())"));
        // Stopped while empty, let through once filled in. Had the browser's own validation held
        // back the first try, the list would have one element.
        QCOMPARE(outcome.toList(), (QVariantList{true, false}));
        QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join('\n')));
    }

    // The button names the theme it switches to, and the choice is remembered.
    void darkModeSwitchNamesTheOtherTheme()
    {
        const QByteArray page = inPage(snippet("DHTML", "Dark mode switch"));
        QVERIFY(load(page));
        // Local storage can be reached only from a loaded page, hence a load to clear the choice
        // and a second one to start without it.
        run(QStringLiteral("localStorage.removeItem('theme')"));
        QVERIFY(load(page));
        const QString state = QStringLiteral(
            "[document.getElementById('themeSwitch').textContent, document.documentElement.className]");
        QCOMPARE(run(state).toStringList(), (QStringList{"Dark mode", ""}));
        run(QStringLiteral("document.getElementById('themeSwitch').click()"));
        QCOMPARE(run(state).toStringList(), (QStringList{"Light mode", "dark"}));

        // Loaded again without clearing: the dark class and the button text now have to come from
        // the stored choice.
        QVERIFY(load(page));
        QCOMPARE(run(state).toStringList(), (QStringList{"Light mode", "dark"}));
        run(QStringLiteral("document.getElementById('themeSwitch').click()"));
        QCOMPARE(run(state).toStringList(), (QStringList{"Dark mode", ""}));
        QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join('\n')));
    }

    void copyButtonCopiesItsText()
    {
        // A known other text, so a clipboard left over from earlier cannot pass the last
        // comparison.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(load(inPage(snippet("Scripts", "Copy to clipboard"))));
        // The browser refuses clipboard writes from a document without focus, so the window has to
        // be active before the click.
        m_view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_view));
        run(QStringLiteral("document.querySelector('[data-copy]').click()"));
        // The button changes its text some time after the click. Waiting for "Copied" also makes
        // sure the clipboard is read only after the write.
        QTRY_COMPARE_WITH_TIMEOUT(
            run(QStringLiteral("document.querySelector('[data-copy]').textContent")).toString(),
            QStringLiteral("Copied"), 10000);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Text to copy"));
        QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join('\n')));
    }

    // Put into the shipped pages, the link leads to their <main>; a page with
    // nothing to skip to does not show it.
    void skipLinkReachesTheMainPart_data()
    {
        const QByteArray link = snippet("Inserts", "Skip to content link");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("shown");
        QTest::newRow("HTML5 page") << afterBody(snippet("Standard", "HTML5 page"), link) << true;
        QTest::newRow("Page with style sheet and script")
            << afterBody(snippet("Standard", "Page with style sheet and script"), link) << true;
        QTest::newRow("New page wizard") << afterBody(newpage::buildPage({"Title", "en", ""}), link) << true;
        QTest::newRow("Two column layout") << inPage(link + snippet("Standard", "Two column layout")) << true;
        // The link alone in a page: its target is missing, so the script answers false for both
        // values.
        QTest::newRow("nothing to skip to") << inPage(link) << false;
    }

    void skipLinkReachesTheMainPart()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, shown);
        QVERIFY(load(page));
        const QVariant outcome = run(QStringLiteral(R"((() => {
            const link = document.querySelector('.skip-link');
            const target = document.querySelector(link.getAttribute('href'));
            return [!link.hidden, target !== null && target === document.querySelector('main')];
        })())"));
        // Both values follow the same flag: a visible link has to point at the page's <main>, and
        // a hidden one has no such target.
        QCOMPARE(outcome.toList(), (QVariantList{shown, shown}));
        if (shown) {
            run(QStringLiteral("document.querySelector('.skip-link').click()"));
            // Gives an empty string until the jump has happened, so the comparison is repeated
            // until :target matches an element.
            QTRY_COMPARE(run(QStringLiteral("document.querySelector(':target')?.tagName ?? ''")).toString(),
                         QStringLiteral("MAIN"));
        }
        QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join('\n')));
    }
};

QTEST_MAIN(tst_ShippedSnippets)
#include "tst_ShippedSnippets.moc"
