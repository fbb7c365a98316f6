// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/StandInHost.h"

#include "editor/aids/uChars.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

class tst_uChars : public QObject
{
    Q_OBJECT

    // Double-clicks a column of the grid, scrolling it into view first.
    static void doubleClickColumn(TfrmChar &palette, int column)
    {
        QTableWidget *grid = palette.grid();
        const QModelIndex index = grid->model()->index(0, column);
        // visualRect depends on the scroll position, so scrolling comes first: at 24 pixels a
        // column, column 254 starts about 6,100 pixels to the right, far outside a 398 pixel
        // window.
        grid->scrollTo(index);
        const QPoint at = grid->visualRect(index).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void window()
    {
        StandInHost host;
        TfrmChar palette(host, host.hostWidget());
        QCOMPARE(palette.objectName(), "frmChar");
        QCOMPARE(palette.windowTitle(), "Special Characters");
        QCOMPARE(palette.windowType(), Qt::Tool);
        QVERIFY(palette.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(palette.size(), QSize(398, 73));
        auto *pages = palette.findChild<QTabWidget *>();
        QCOMPARE(pages->count(), 1);
        QCOMPARE(pages->tabText(0), "&Characters");
        QCOMPARE(pages->widget(0)->objectName(), "tsChars");

        QTableWidget *grid = palette.grid();
        QCOMPARE(grid->objectName(), "sgChars");
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->columnCount(), 255);
        QVERIFY(grid->horizontalHeader()->isHidden() && grid->verticalHeader()->isHidden());
        QCOMPARE(grid->columnWidth(0), 24);
        QVERIFY(grid->showGrid());
        QVERIFY(grid->tabKeyNavigation());
        QVERIFY(grid->font().bold());
        QCOMPARE(grid->font().pixelSize(), 19);
    }

    void cells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first: {") << 0 << "{";
        QTest::newRow("tilde") << 3 << "~";
        // Column 5 is code 123 + 5 = 128, which Windows-1252 shows as the euro sign, U+20AC.
        QTest::newRow("euro, Windows-1252 128") << 5 << QString(u'\u20ac');
        QTest::newRow("dagger, 134") << 11 << QString(u'\u2020');
        QTest::newRow("y diaeresis, 159") << 36 << QString(u'\u0178');
        QTest::newRow("copyright, 169") << 46 << QString(u'\u00a9');
        QTest::newRow("last: thorn, 254") << 131 << QString(u'\u00fe');
    }

    void cells()
    {
        QFETCH(int, column);
        QFETCH(QString, shown);
        StandInHost host;
        TfrmChar palette(host, host.hostWidget());
        QCOMPARE(palette.grid()->item(0, column)->text(), shown);
    }

    void filledAndEmptyCells()
    {
        StandInHost host;
        TfrmChar palette(host, host.hostWidget());
        for (int c = 0; c < 255; ++c) {
            const QTableWidgetItem *cell = palette.grid()->item(0, c);
            // Columns 0 to 131 are the 132 filled ones; the others have no item at all, so code
            // reading a cell has to allow for a null pointer.
            QCOMPARE(cell != nullptr, c <= 131);
            if (cell)
                QCOMPARE(cell->text().size(), 1);
        }
    }

    void doubleClickInserts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("inserted");
        QTest::newRow("first cell") << 0 << QByteArray("&#123;");
        // The reference carries the Windows-1252 code 128, not the Unicode number 8364.
        QTest::newRow("euro keeps its Windows-1252 code") << 5 << QByteArray("&#128;");
        QTest::newRow("last filled cell") << 131 << QByteArray("&#254;");
        QTest::newRow("empty cell: nothing") << 132 << QByteArray();
        QTest::newRow("last empty cell: nothing") << 254 << QByteArray();
    }

    // The palette has the focus; the reference still lands at the editor's caret.
    void doubleClickInserts()
    {
        QFETCH(int, column);
        QFETCH(QByteArray, inserted);
        StandInHost host;
        host.hostWidget()->show();
        host.setText("ab");
        host.select(1, 1);
        TfrmChar palette(host, host.hostWidget());
        palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        palette.activateWindow();
        palette.grid()->setFocus();
        doubleClickColumn(palette, column);
        QCOMPARE(host.text(), "a" + inserted + "b");
        // The caret ends after the reference: one with three digits has 6 characters, so the caret
        // moves from 1 to 7.
        QCOMPARE(host.caret(), 1 + inserted.size());
        // An empty cell makes no insertion at all, not even one of an empty text.
        QCOMPARE(host.inserted.size(), inserted.isEmpty() ? 0 : 1);
    }

    void replacesTheSelection()
    {
        StandInHost host;
        host.setText("a--b");
        host.select(1, 3);
        TfrmChar palette(host, host.hostWidget());
        // Column 46 is code 169. The slot works from the current cell, so neither a click nor a
        // visible window is needed.
        palette.grid()->setCurrentCell(0, 46);
        palette.sgCharsDblClick();
        QCOMPARE(host.text(), "a&#169;b");
    }

    void placedOverTheMainWindow()
    {
        StandInHost host;
        host.hostWidget()->setGeometry(100, 100, 800, 600);
        host.hostWidget()->show();
        TfrmChar palette(host, host.hostWidget());
        palette.show();
        const QPoint centre = palette.geometry().center();
        QVERIFY(qAbs(centre.x() - host.hostWidget()->frameGeometry().center().x()) <= 2);
        // geometry() leaves out the palette's own frame while the main window is measured with it,
        // so the vertical centres may differ by part of a title bar.
        QVERIFY(qAbs(centre.y() - host.hostWidget()->frameGeometry().center().y()) <= 40);
        // Moved by the user, it stays where it was put when shown again.
        palette.move(10, 20);
        palette.hide();
        palette.show();
        // Centring belongs to the first show; a later one must not move the window.
        QCOMPARE(palette.pos(), QPoint(10, 20));
    }
};

QTEST_MAIN(tst_uChars)
#include "tst_uChars.moc"
