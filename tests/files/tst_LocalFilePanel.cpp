// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilesFixture.h"
#include "tests/support/TestSupport.h"

#include "editor/files/FileFacts.h"
#include "editor/files/FolderList.h"
#include "editor/files/LocalFilePanel.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>

using namespace corvane;
using namespace corvane::test;

// Drives a LocalFilePanel over real temporary folders and checks what its file and folder lists
// show, how the files are sorted, and what double clicks and keys do. A panel test builds its own
// Fixture, writes its files, and then calls setFolder, which fills both lists. Tests that click,
// type or look at pixels also call show(), since they need a window on screen. Rows carry full
// paths, so expected names begin with folder(). Opened files end up in the recording host, where
// the tests read them back.
class tst_LocalFilePanel : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Members are destroyed in reverse order: the panel goes before the host it was built
        // with, and the folder is removed last.
        QTemporaryDir dir;
        RecordingHost host;
        LocalFilePanel panel{host, nullptr};
        // The closing slash matches the form in which the folder list gives its entries, and lets
        // file names be appended directly.
        QString folder() const { return dir.path() + QLatin1Char('/'); }
        void show()
        {
            panel.resize(500, 500);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
        }
    };

private slots:
    // Dates are shown in the default locale's form, so it is fixed here for the whole run:
    // columns() expects month first and a two-digit year, as in 12/31/19.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void typeName_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected"); // "*" : a description other than the extension
        QTest::newRow("unknown type shows the extension") << ".xyzzy"
                                                          << ".xyzzy";
        QTest::newRow("no extension shows nothing") << ""
                                                    << "";
        QTest::newRow("a lone dot is unknown") << "."
                                               << ".";
        QTest::newRow("a page shows its description") << ".html"
                                                      << "*";
        QTest::newRow("letter case as written") << ".HTML"
                                                << "*";
    }
    void typeName()
    {
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        const QString type = FileTypeName(extension);
        // The marker leaves the wording of the description open. It only has to exist and must not
        // be the extension handed back.
        if (expected == QLatin1String("*")) {
            QVERIFY(!type.isEmpty());
            QVERIFY(type != extension);
        } else {
            QCOMPARE(type, expected);
        }
    }

    void columns()
    {
        Fixture f;
        makeFile(f.folder() + "page.html", 100, QDate(2021, 3, 4));
        // makeFile sets this day as the time of last access, which is what the Date column has to
        // show: 31 December 2019 comes back as 12/31/19.
        makeFile(f.folder() + "data.xyzzy", 20, QDate(2019, 12, 31));
        makeFile(f.folder() + "README", 0);
        QVERIFY(QDir().mkdir(f.folder() + "sub"));
        f.panel.setFolder(f.dir.path());
        TSortListView *list = f.panel.fileList();

        // Letter case does not count in the order: by plain character codes README would come
        // first, as capitals precede small letters.
        QCOMPARE(list->columnTexts(TSortListView::Name),
                 QStringList({f.folder() + "data.xyzzy", f.folder() + "page.html", f.folder() + "README"}));
        QCOMPARE(list->columnTexts(TSortListView::Size), QStringList({"20", "100", "0"}));
        const QStringList types = list->columnTexts(TSortListView::Type);
        QCOMPARE(types.at(0), QStringLiteral(".xyzzy"));
        QCOMPARE(types.at(1), FileTypeName(".html"));
        QCOMPARE(types.at(2), QString());
        // Only the two files with dates given above are compared; README is the third row.
        QCOMPARE(list->columnTexts(TSortListView::Date).mid(0, 2), QStringList({"12/31/19", "3/4/21"}));
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("Name"));
        QCOMPARE(list->columnWidth(TSortListView::Type), 150);

        // The folder list: the path from the root down, then the subfolders.
        const QStringList entries = f.panel.folderList()->entryPaths();
        QCOMPARE(entries.first(), QStringLiteral("/"));
        // The folder has one subfolder, which takes the last place, so the folder itself is next
        // to last. How many parents stand before it depends on where temporary folders live, so
        // the total is not checked.
        QCOMPARE(entries.at(entries.size() - 2), f.folder());
        QCOMPARE(entries.last(), f.folder() + "sub/");
    }

    void sortsByShownText()
    {
        Fixture f;
        makeFile(f.folder() + "a.txt", 20);
        makeFile(f.folder() + "b.txt", 100);
        makeFile(f.folder() + "c.txt", 3);
        f.show();
        f.panel.setFolder(f.dir.path());
        TSortListView *list = f.panel.fileList();
        QCOMPARE(list->columnTexts(TSortListView::Size), QStringList({"20", "100", "3"})); // the scan's order

        clickHeading(list, TSortListView::Size);
        // Sizes are ordered as text, character by character: "100" comes before "20" and "20"
        // before "3", though as numbers they run the other way. The first click sorts ascending,
        // the second turns it round.
        QCOMPARE(list->columnTexts(TSortListView::Size), QStringList({"100", "20", "3"}));
        QCOMPARE(list->header()->sortIndicatorOrder(), Qt::AscendingOrder);
        QVERIFY(list->header()->isSortIndicatorShown());
        clickHeading(list, TSortListView::Size);
        QCOMPARE(list->columnTexts(TSortListView::Size), QStringList({"3", "20", "100"}));
        QCOMPARE(list->header()->sortIndicatorOrder(), Qt::DescendingOrder);

        // A new folder keeps the chosen order.
        makeFile(f.folder() + "sub/x.txt", 5);
        makeFile(f.folder() + "sub/y.txt", 40);
        f.panel.setFolder(f.folder() + "sub");
        // Still descending by text: "5" comes before "40" because '5' is greater than '4'.
        // Ascending order would give 40 first.
        QCOMPARE(list->columnTexts(TSortListView::Size), QStringList({"5", "40"}));
    }

    void sizesFitTheirColumn()
    {
        Fixture f;
        makeFile(f.folder() + "small.txt", 20);
        QFile big(f.folder() + "big.bin");
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(15200000)); // sparse: eight digits of size, no writing
        big.close();
        f.panel.setFolder(f.dir.path());
        TSortListView *list = f.panel.fileList();
        // The column has to be wider than the digits alone, measured in the list's own font, so
        // that the size is not cut short. Making room for it must leave the Type column at its
        // 150.
        QVERIFY(list->columnWidth(TSortListView::Size) > list->fontMetrics().horizontalAdvance("15200000"));
        QCOMPARE(list->columnWidth(TSortListView::Type), 150);
    }

    void typingFindsAFolder()
    {
        Fixture f;
        QVERIFY(QDir().mkpath(f.folder() + "alpha"));
        QVERIFY(QDir().mkpath(f.folder() + "beta"));
        f.show();
        f.panel.setFolder(f.dir.path());
        FolderList *list = f.panel.folderList();
        list->setFocus();
        QTest::keyClicks(list, "be");
        // The typed letters have to match the folder's own name, although the path kept with the
        // item is the full one with a closing slash.
        QCOMPARE(list->currentItem()->data(FolderList::PathRole).toString(), f.folder() + "beta/");
    }

    void selectedRowShowsItsText()
    {
        Fixture f;
        makeFile(f.folder() + "a-long-name-to-see.txt", 1234567);
        f.show();
        f.panel.setFolder(f.dir.path());
        TSortListView *list = f.panel.fileList();
        QTreeWidgetItem *row = list->topLevelItem(0);
        list->setCurrentItem(row);
        // A selected row can be drawn in different colours with and without the keyboard focus, so
        // its text is checked in both states.
        for (const bool focused : {true, false}) {
            if (focused)
                list->setFocus();
            else
                list->clearFocus();
            const QImage image = list->viewport()->grab().toImage();
            // Clipping to the image keeps the pixel loops within bounds when the row is wider than
            // the viewport. The inset of 2 leaves out a frame drawn round the row, which could
            // otherwise be counted as text.
            const QRect cell = list->visualItemRect(row).intersected(image.rect()).adjusted(2, 2, -2, -2);
            // The text stands out from the row's own colour, the commonest there.
            QHash<QRgb, int> counts;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    ++counts[image.pixel(x, y)];
            // A colour missing from the table counts as 0, so the first real entry replaces this
            // starting value unless 0 itself occurs in the row.
            QRgb commonest = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > counts.value(commonest))
                    commonest = it.key();
            const QColor back = QColor::fromRgb(commonest);
            int standOut = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // The differences of the three channels are added up, from 0 to 765. Black on
                    // white gives 765, while a pale grey of 240 on white gives 45 and is not
                    // counted, so faint edges of letters do not pass for readable text.
                    if (qAbs(c.red() - back.red()) + qAbs(c.green() - back.green()) +
                            qAbs(c.blue() - back.blue()) >
                        200)
                        ++standOut;
                }
            QVERIFY2(standOut > 20, focused ? "focused" : "not focused");
        }
    }

    void unreadableFilesGetNoRow()
    {
        Fixture f;
        makeFile(f.folder() + "kept.txt", 1);
        // Opening a pipe for reading normally blocks until somebody writes to it, so the panel
        // must pass it over without waiting. Its .txt name leaves only the kind of file to tell it
        // by.
        QVERIFY(::mkfifo(QFile::encodeName(f.folder() + "pipe.txt").constData(), 0644) == 0);
        makeFile(f.folder() + "locked.txt", 1);
        QFile::setPermissions(f.folder() + "locked.txt", {});
        const bool root = ::geteuid() == 0; // root reads it all the same
        f.panel.setFolder(f.dir.path());
        QStringList expected{f.folder() + "kept.txt"};
        if (root)
            expected.append(f.folder() + "locked.txt");
        QFile::setPermissions(f.folder() + "locked.txt", QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(f.panel.fileList()->columnTexts(TSortListView::Name), expected);
    }

    void manyFilesInOrder()
    {
        Fixture f;
        QStringList names;
        // Two full batches and 17 rows more, so the filling crosses batch borders and ends on a
        // partly filled one. The padding to five digits makes text order equal number order:
        // without it f10 would sort before f2.
        for (int i = 0; i < 2 * FolderFill::BatchRows + 17; ++i) {
            const QString name = QStringLiteral("f%1.txt").arg(i, 5, 10, QLatin1Char('0'));
            makeFile(f.folder() + name, 0);
            names.append(f.folder() + name);
        }
        f.panel.setFolder(f.dir.path());
        // The rows are read with no wait after setFolder, so the whole list has to be there by
        // then.
        QCOMPARE(f.panel.fileList()->columnTexts(TSortListView::Name), names);
    }

    void doubleClickOpensTheFile()
    {
        Fixture f;
        ScriptedDialogs dialogs;
        makeFile(f.folder() + "page.html", 10);
        makeFile(f.folder() + "gone.html", 10);
        f.show();
        f.panel.setFolder(f.dir.path());
        TSortListView *list = f.panel.fileList();

        doubleClickRow(list, rowNamed(list, f.folder() + "page.html"));
        QCOMPARE(f.host.loaded, QStringList(f.folder() + "page.html"));
        QCOMPARE(f.host.named, QStringList(f.folder() + "page.html"));

        // Gone since the listing: a clear error, and no document named.
        QVERIFY(QFile::remove(f.folder() + "gone.html"));
        doubleClickRow(list, rowNamed(list, f.folder() + "gone.html"));
        // The host reads a file before recording it, so the load of the missing one fails. The
        // panel must then stop short of SetDocumentName, and the one name left is that of
        // page.html.
        QCOMPARE(f.host.named.size(), 1);
        QCOMPARE(dialogs.messageTexts(), QStringList("Cannot open file " + f.folder() + "gone.html"));
    }

    void nameNotUtf8OpensItsOwnFile()
    {
        Fixture f;
        // The byte e9 alone is not valid UTF-8, while c3 a9 in the next name is the proper form of
        // the same letter. The two files must stay apart in the list and on opening.
        makeRawFile(f.dir.path(), "caf\xe9.txt", "latin");
        makeRawFile(f.dir.path(), "caf\xc3\xa9.txt", "utf-8");
        f.show();
        f.panel.setFolder(f.dir.path());
        TSortListView *list = f.panel.fileList();
        // The row shows the odd byte as the four characters \xe9. rowNamed gives null unless
        // exactly one row has that text, so the check also rules out duplicates.
        QTreeWidgetItem *row = rowNamed(list, f.folder() + "caf\\xe9.txt");
        QVERIFY(row);
        QCOMPARE(row->text(TSortListView::Size), QStringLiteral("5"));
        doubleClickRow(list, row);
        QCOMPARE(f.host.loaded.size(), 1);
        // Compared as bytes: the path handed to the host has to turn back into the single byte e9,
        // not into the four characters shown or the UTF-8 pair.
        QCOMPARE(encodeFileName(f.host.loaded.first()), encodeFileName(f.folder()) + "caf\xe9.txt");
    }

    void openingAFolderEntryMakesItCurrent()
    {
        Fixture f;
        makeFile(f.folder() + "sub/inner.txt", 1);
        f.show();
        f.panel.setFolder(f.dir.path());
        FolderList *folders = f.panel.folderList();
        folders->setFocus();
        // The only subfolder is the last entry, so this selects sub. Return then has to move both
        // lists to it.
        folders->setCurrentRow(folders->count() - 1);
        QTest::keyClick(folders, Qt::Key_Return);
        QCOMPARE(folders->directory(), f.folder() + "sub/");
        QCOMPARE(f.panel.fileList()->columnTexts(TSortListView::Name),
                 QStringList(f.folder() + "sub/inner.txt"));
        QVERIFY(!folders->accessibleName().isEmpty());
        QVERIFY(!f.panel.fileList()->accessibleName().isEmpty());
    }
};

QTEST_MAIN(tst_LocalFilePanel)
#include "tst_LocalFilePanel.moc"
