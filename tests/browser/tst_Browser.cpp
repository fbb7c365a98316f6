// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/files/FilesFixture.h"
#include "tests/support/TestSupport.h"

#include "editor/base/EditorText.h"
#include "editor/browser/BrowserRules.h"
#include "editor/browser/ScrollingLabel.h"
#include "editor/browser/uBrowser.h"
#include "editor/files/FolderList.h"
#include "editor/pages/PrinterSeams.h"

#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPdfDocument>
#include <QPrinter>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebEngineView>

using namespace corvane;
using namespace corvane::test;

// Runs the file browser on a folder of its own and checks the path from folder to views: folder
// and filter decide what is listed, a click loads the file into the source and page views, and the
// buttons open, copy, save or print it. Files must exist before the browser opens or its folder is
// set again, since that is when the list is read. The host records files handed to the main window
// and messages. Printing goes into a PDF file, with the print dialog and printer lookup replaced
// for the whole run. Filter and highlighter rules are also tested directly.
class tst_Browser : public QObject
{
    Q_OBJECT

    // A browser opened on a folder of its own, printing into a PDF file.
    struct Fixture
    {
        Fixture()
        {
            // The browser starts on the current folder, so this has to happen before open().
            QDir::setCurrent(dir.path());
            printer->setOutputFormat(QPrinter::PdfFormat);
            // The PDF goes beside the temporary folder so that it cannot appear among the files
            // under test, and takes that folder's name to stay distinct. QTemporaryDir does not
            // remove it there, hence the destructor.
            printer->setOutputFileName(dir.path() + "/../" + QFileInfo(dir.path()).fileName() + "-print.pdf");
        }
        ~Fixture() { QFile::remove(printer->outputFileName()); }
        // Lives as long as the fixture, so a second browser opened in the same test finds what the
        // first one stored.
        IsolatedSettings settings;
        QTemporaryDir dir;
        QString folder() const { return dir.path() + QLatin1Char('/'); }
        RecordingHost host;
        std::shared_ptr<QPrinter> printer = std::make_shared<QPrinter>();
        // Last member, so the window goes before the host, printer and settings it uses.
        std::unique_ptr<TfrmBrowser> browser;
        // Kept apart from the constructor so that a test can create its files first, or open a
        // second browser after resetting the first.
        void open()
        {
            browser = std::make_unique<TfrmBrowser>(host, printer);
            browser->show();
            QVERIFY(QTest::qWaitForWindowExposed(browser.get()));
        }
        QStringList names() const { return browser->fileList()->columnTexts(TSortListView::Name); }
        void click(const QString &name)
        {
            QTreeWidgetItem *row = rowNamed(browser->fileList(), name);
            QVERIFY2(row, qPrintable(name));
            const QRect rect = browser->fileList()->visualItemRect(row);
            const QPoint at(rect.left() + 10, rect.center().y()); // the Name column is in view
            QTest::mouseClick(browser->fileList()->viewport(), Qt::LeftButton, {}, at);
        }
        // Takes a button's object name. click() does not move the keyboard focus, which the copy
        // and print tests depend on.
        void press(const char *button) { browser->findChild<QToolButton *>(button)->click(); }
        void chooseFilter(int index)
        {
            QComboBox *filter = browser->filter();
            filter->setFocus();
            // Starts from item 0 and goes down one item per key press, so index 4 takes four
            // presses and passes the items between.
            filter->setCurrentIndex(0);
            for (int i = 0; i < index; ++i)
                QTest::keyClick(filter, Qt::Key_Down);
        }
    };

private slots:
    void initTestCase()
    {
        // Sizes in the notice about large files are formatted with the default locale, so it is
        // fixed to have the same digit grouping on each machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        printing::Seams seams;
        // With no printers and a dialog that returns at once, the tests depend on neither the
        // machine's printers nor a person.
        seams.availablePrinters = [] { return QStringList(); };
        seams.defaultPrinterName = [] { return QString(); };
        seams.dialog = [](QWidget *, QPrinter &, printing::DialogKind) { return false; };
        printing::setSeams(seams);
    }
    void cleanupTestCase() { printing::setSeams({}); }

    void filterRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("listedUnder"); // filter items, from 0
        QTest::newRow(".pm: first and fifth") << "lib.pm" << QList<int>{0, 4};
        // The extension is looked up inside the filter item, so a shorter one matches too: .PHP is
        // found in .PHP3 and .HT in .HTML.
        QTest::newRow(".php inside .PHP3") << "index.php" << QList<int>{0, 5};
        QTest::newRow(".jsp: none") << "page.jsp" << QList<int>{};
        QTest::newRow("no extension: none") << "Makefile" << QList<int>{};
        QTest::newRow(".HT inside .HTML") << "odd.ht" << QList<int>{0, 1};
        QTest::newRow("letter case ignored") << "Notes.TxT" << QList<int>{0, 1, 2};
        QTest::newRow("last extension only") << "a.txt.bak" << QList<int>{};
        // The dot belongs to the folder, so the file has no extension and passes no filter.
        QTest::newRow("dot in a folder name") << "my.site/readme" << QList<int>{};
    }
    void filterRule()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, listedUnder);
        QCOMPARE(browserFilterItems().size(), 7);
        QList<int> passed;
        for (int i = 0; i < browserFilterItems().size(); ++i)
            if (passesBrowserFilter(name, browserFilterItems().at(i)))
                passed.append(i);
        QCOMPARE(passed, listedUnder);
    }

    void highlighterTable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind"); // -1: keeps the one before
        QTest::newRow("txt is HTML") << "a.TXT" << int(Highlighter::Html);
        QTest::newRow("inc is HTML") << "a.inc" << int(Highlighter::Html);
        QTest::newRow("php3") << "a.php3" << int(Highlighter::Php);
        QTest::newRow("php is not in the table") << "a.php" << -1;
        QTest::newRow("hbs is INI") << "a.hbs" << int(Highlighter::Ini);
        QTest::newRow("cmd is batch") << "a.cmd" << int(Highlighter::Batch);
        QTest::newRow("jav is Java") << "a.jav" << int(Highlighter::Java);
        QTest::newRow("no Pascal here") << "a.pas" << -1;
        QTest::newRow("no program extension") << "a.corvane" << -1;
        QTest::newRow("none") << "Makefile" << -1;
    }
    void highlighterTable()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        const std::optional<Highlighter> found = browserHighlighterFor(path);
        QCOMPARE(found ? int(*found) : -1, kind);
    }

    void opensOnTheCurrentFolder()
    {
        Fixture f;
        makeFile(f.folder() + "b.html", 12);
        makeFile(f.folder() + "A.css", 3);
        makeFile(f.folder() + "notes", 1);
        makeFile(f.folder() + "x.jsp", 1);
        f.open();
        QCOMPARE(f.browser->windowTitle(), "File Browser [" + f.dir.path() + "]");
        // The filter's first item lists known extensions and does not mean all files: notes has
        // none and .jsp is not among them, so both are left out.
        QCOMPARE(f.names(), QStringList({"A.css", "b.html"}));
        QCOMPARE(f.browser->fileList()->columnTexts(TSortListView::Size), QStringList({"3", "12"}));
        QCOMPARE(f.browser->banner()->text(), QStringLiteral("Corvane File Browser"));
        QCOMPARE(f.browser->filter()->currentIndex(), 0);
        QCOMPARE(f.browser->filter()->count(), 7);
        QCOMPARE(QApplication::focusWidget(), f.browser->sourceView());
    }

    void filterAppliesAtTheNextFolder()
    {
        Fixture f;
        makeFile(f.folder() + "a.pl", 1);
        makeFile(f.folder() + "b.html", 1);
        makeFile(f.folder() + "sub/c.pl", 1);
        makeFile(f.folder() + "sub/d.html", 1);
        f.open();
        f.chooseFilter(4); // ".PL .PM"
        QCOMPARE(f.browser->filter()->currentIndex(), 4);
        // Choosing a filter leaves the present list alone: b.html still stands here although .PL
        // .PM does not cover it.
        QCOMPARE(f.names(), QStringList({"a.pl", "b.html"}));
        f.browser->folderList()->setDirectory(f.folder() + "sub");
        QCOMPARE(f.names(), QStringList({"c.pl"}));
        QCOMPARE(f.browser->windowTitle(), "File Browser [" + f.folder() + "sub]");
    }

    void opensCentredOnTheMainWindow()
    {
        IsolatedSettings settings;
        // main is declared before the browser, its child, so the browser is destroyed first; the
        // other way round the parent would delete an object on the stack.
        QWidget main;
        main.setGeometry(300, 200, 900, 700);
        main.show();
        RecordingHost host;
        TfrmBrowser browser(host, std::make_shared<QPrinter>(), &main);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        const QPoint off = browser.frameGeometry().center() - main.frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 4, qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
    }

    void escapeClosesFromTheSourceView()
    {
        Fixture f;
        f.open();
        f.browser->sourceView()->setFocus();
        // The key goes to the focused editor, which could use Escape itself; the window has to
        // close all the same.
        QTest::keyClick(f.browser->sourceView(), Qt::Key_Escape);
        QTRY_VERIFY(!f.browser->isVisible());
    }

    void sourceAndPageShareTheHeight()
    {
        Fixture f;
        f.open();
        QTRY_VERIFY(f.browser->webView()->height() > 100);
        QVERIFY(f.browser->sourceView()->height() > 100);
        // Where the user moves the border is where it is next time.
        auto *views = f.browser->findChild<QSplitter *>("splViews");
        const int whole = views->sizes().value(0) + views->sizes().value(1);
        views->setSizes({whole / 4, whole - whole / 4});
        // Read back instead of reusing the requested values, as the splitter may adjust them to
        // the minimum sizes of its views.
        const QList<int> chosen = views->sizes();
        // Destroying the window ends its chance to store the border; the next open() must then
        // restore it.
        f.browser.reset();
        f.open();
        QCOMPARE(f.browser->findChild<QSplitter *>("splViews")->sizes(), chosen);
    }

    void clickShowsTheFile()
    {
        Fixture f;
        writeFile(f.folder() + "q.sql", "select 1;\n");
        writeFile(f.folder() + "n.txt", "plain\n");
        writeFile(f.folder() + "odd.php", "<?php ?>\n");
        f.open();
        f.click("q.sql");
        QCOMPARE(editortext::bytes(f.browser->sourceView()).toByteArray(), QByteArray("select 1;\n"));
        QCOMPARE(f.browser->highlighter(), Highlighter::Sql);
        QVERIFY(f.browser->sourceView()->isReadOnly());
        QCOMPARE(f.browser->banner()->text(), f.folder() + "q.sql");

        f.click("odd.php"); // outside the table: the highlighter stays
        QCOMPARE(f.browser->highlighter(), Highlighter::Sql);
        f.click("n.txt");
        QCOMPARE(f.browser->highlighter(), Highlighter::Html);

        // The page view shows the file through the preview's loader.
        writeFile(f.folder() + "p.html", "<title>Shown page</title><p>x</p>");
        // p.html was written after the folder was listed, so the folder is set again to get a row
        // to click.
        f.browser->folderList()->setDirectory(f.dir.path());
        f.click("p.html");
        // The page loads asynchronously, so its title is polled; the title shows that the file was
        // really loaded as a page.
        QTRY_COMPARE(qobject_cast<QWebEngineView *>(f.browser->webView())->title(),
                     QStringLiteral("Shown page"));
    }

    void badFilesKeepTheWindowUsable()
    {
        Fixture f;
        // 4096 bytes over the limit, which the notice must give as the full size.
        makeFile(f.folder() + "big.txt", int(TfrmBrowser::SourceViewLimit) + 4096);
        writeFile(f.folder() + "gone.html", "<p>x</p>");
        writeFile(f.folder() + "ok.html", "<p>ok</p>");
        // The single byte E9 is not valid UTF-8 here, so the file is made from a raw name, and the
        // list shows that byte as a backslash followed by xe9.
        makeRawFile(f.dir.path(), "caf\xe9.html", "<title>latin</title>");
        f.open();

        f.click("big.txt"); // only the start goes into the source view, and it says so
        QCOMPARE(f.browser->sourceView()->length(), int(TfrmBrowser::SourceViewLimit));
        QVERIFY(f.browser->partShown()->isVisible());
        const QLocale locale;
        QCOMPARE(f.browser->partShown()->text(),
                 QString("Only the first %1 of this file's %2 bytes are shown here.")
                     .arg(locale.toString(TfrmBrowser::SourceViewLimit),
                          locale.toString(TfrmBrowser::SourceViewLimit + 4096)));

        f.click("ok.html");
        QVERIFY(!f.browser->partShown()->isVisible()); // a whole file says nothing
        // Removed after listing, so its row can still be clicked.
        QVERIFY(QFile::remove(f.folder() + "gone.html"));
        f.click("gone.html"); // source emptied; page and banner keep what they showed
        QCOMPARE(f.browser->sourceView()->length(), 0);
        QCOMPARE(f.browser->banner()->text(), f.folder() + "ok.html");

        f.click("caf\\xe9.html");
        QCOMPARE(editortext::bytes(f.browser->sourceView()).toByteArray(),
                 QByteArray("<title>latin</title>"));
        QTRY_COMPARE(qobject_cast<QWebEngineView *>(f.browser->webView())->title(),
                     QStringLiteral("latin")); // the page of that very file
    }

    void openHandsTheFileToTheMainWindow()
    {
        Fixture f;
        writeFile(f.folder() + "a.html", "x");
        f.open();
        f.press("btnOpen"); // nothing selected: nothing happens
        QVERIFY(f.host.loaded.isEmpty());
        f.click("a.html");
        f.press("btnOpen");
        QCOMPARE(f.host.loaded, QStringList(f.folder() + "a.html"));
        QVERIFY(f.browser->isVisible());
    }

    void saveAsCopiesReplacing()
    {
        Fixture f;
        ScriptedDialogs dialogs;
        writeFile(f.folder() + "a.css", "body{}");
        writeFile(f.folder() + "out/old.css", "old content, longer");
        f.open();
        f.click("a.css");
        // The answer is queued first, because the dialog is asked for during the click.
        dialogs.answerFileDialog({f.folder() + "out/old.css"});
        f.press("btnSaveAs");
        QCOMPARE(readFile(f.folder() + "out/old.css"), QByteArray("body{}"));
        QCOMPARE(dialogs.fileDialogs.first().title, QStringLiteral("Save a.cssTo"));
        QCOMPARE(dialogs.fileDialogs.first().filter, QStringLiteral(".css Files"));
        QVERIFY(dialogs.messages.isEmpty()); // replaced without a question

        // A copy that cannot be made leaves nothing behind.
        dialogs.answerFileDialog({f.folder() + "missing/new.css"});
        f.press("btnSaveAs");
        QCOMPARE(f.host.messages, QStringList("Unable to copy file a.css"));
        QVERIFY(!QFileInfo::exists(f.folder() + "missing"));
        QFile::setPermissions(f.folder() + "out", QFile::ReadOwner | QFile::ExeOwner);
        // Root may write despite the permission bits, so the refused copy is tested for other
        // users only.
        if (::geteuid() != 0) {
            dialogs.answerFileDialog({f.folder() + "out/old.css"});
            f.press("btnSaveAs");
            QCOMPARE(f.host.messages.size(), 2);
            QCOMPARE(readFile(f.folder() + "out/old.css"), QByteArray("body{}"));
            // The failed copy must leave the old file whole and no partial file beside it.
            QCOMPARE(QDir(f.folder() + "out").entryList(QDir::Files), QStringList("old.css"));
        }
        // Write permission is given back so that the temporary folder can be removed.
        QFile::setPermissions(f.folder() + "out", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void copyAndPrintActOnTheFocusedView_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("message");
        QTest::newRow("file list") << "lvLocal" << true;
        QTest::newRow("folder list") << "lbDir" << true;
        QTest::newRow("filter") << "cboFilter" << true;
        QTest::newRow("source view") << "editor" << false;
    }
    void copyAndPrintActOnTheFocusedView()
    {
        QFETCH(QString, focus);
        QFETCH(bool, message);
        Fixture f;
        ScriptedDialogs dialogs;
        writeFile(f.folder() + "page.html", "<b>bold</b>\n");
        f.open();
        f.click("page.html");
        f.browser->findChild<QWidget *>(focus)->setFocus();
        // Selecting does not take the focus, so in the message rows there is text to copy and the
        // refusal comes from the focus alone.
        f.browser->sourceView()->selectAll();
        QGuiApplication::clipboard()->clear();

        f.press("btnCopy");
        f.press("btnPrint");
        const QString text = "Please select either Browser or Editor for this function";
        if (message) {
            // The two messages come from the two buttons, and the absence of a PDF means printing
            // did not start.
            QCOMPARE(dialogs.messageTexts(), QStringList({text, text}));
            QVERIFY(!QFileInfo::exists(f.printer->outputFileName()));
            return;
        }
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<b>bold</b>\n"));
        QPdfDocument pdf;
        QCOMPARE(pdf.load(f.printer->outputFileName()), QPdfDocument::Error::None);
        QCOMPARE(pdf.pageCount(), 1);
        // The tags appear in the printed text, so the source is printed and not the rendered page.
        QVERIFY(pdf.getAllText(0).text().contains(QStringLiteral("<b>bold</b>")));
        QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), QStringLiteral("page.html"));
    }

    void webViewCountsAsFocused()
    {
        Fixture f;
        ScriptedDialogs dialogs;
        f.open();
        f.browser->webView()->setFocus();
        // The focus may rest on a child widget inside the web view, so an ancestor check is
        // accepted too.
        QTRY_VERIFY(QApplication::focusWidget() == f.browser->webView() ||
                    f.browser->webView()->isAncestorOf(QApplication::focusWidget()));
        f.press("btnCopy");
        QVERIFY(dialogs.messages.isEmpty()); // the web view's copy, no message
    }
};

QTEST_MAIN(tst_Browser)
#include "tst_Browser.moc"
