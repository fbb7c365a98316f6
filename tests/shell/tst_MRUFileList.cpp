// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/MRUFileList.h"
#include "tests/support/TestSupport.h"

#include <QFontMetrics>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {
// A separator becomes "-", so one list comparison checks captions, order and separators together.
QStringList captions(QMenu *menu)
{
    QStringList list;
    for (QAction *a : menu->actions())
        list.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}
} // namespace

// Each test declares the QMenu before the MRUFileList, so the list is destroyed first and its menu
// is still there. The list is checked through items(), oldest first, and through the actions of
// reopenMenu().
class tst_MRUFileList : public QObject
{
    Q_OBJECT

private slots:
    void addKeepsTenNewestLast()
    {
        QMenu file;
        MRUFileList mru(&file, nullptr);
        // Eleven paths go into a list of ten: /f0 is dropped, so /f1 comes first and /f10 last.
        for (int i = 0; i < 11; ++i)
            mru.add(QStringLiteral("/f%1").arg(i));
        QCOMPARE(mru.items().size(), 10);
        QCOMPARE(mru.items().first(), QString("/f1"));
        QCOMPARE(mru.items().last(), QString("/f10"));
        // Letter case does not make a new entry; the entry moves to the end.
        mru.add("/F3");
        // The list was full, yet /F3 pushes out nothing, because it takes the place of /f3 and
        // keeps the new spelling.
        QCOMPARE(mru.items().size(), 10);
        QCOMPARE(mru.items().last(), QString("/F3"));
        QVERIFY(!mru.items().contains("/f3"));
    }

    void menuFollowsList()
    {
        QMenu file;
        file.addAction("E&xit");
        MRUFileList mru(&file, nullptr);
        QVERIFY(!mru.reopenMenu()->menuAction()->isVisible());
        for (int i = 1; i <= 10; ++i)
            mru.add(QStringLiteral("/d/f%1").arg(i));
        QVERIFY(mru.reopenMenu()->menuAction()->isVisible());
        const QStringList items = captions(mru.reopenMenu());
        // Ten entries, a separator and two commands make 13; the tenth entry has the mnemonic 0,
        // so each entry keeps a single digit key.
        QCOMPARE(items.size(), 13);
        QCOMPARE(items[0], QString("&1 /d/f1"));
        QCOMPARE(items[9], QString("&0 /d/f10"));
        QCOMPARE(items.mid(10), (QStringList{"-", "&Clear MRU List", "&Remove Obsolete"}));
        // The submenu follows the menu's last entry, after a separator.
        const QList<QAction *> fileActions = file.actions();
        QCOMPARE(fileActions.last(), mru.reopenMenu()->menuAction());
        QVERIFY(fileActions[fileActions.size() - 2]->isSeparator());
        // Index 11 is the clear command only while the list is full: entries take 0 to 9 and the
        // separator 10.
        mru.reopenMenu()->actions()[11]->trigger(); // Clear
        QVERIFY(mru.items().isEmpty());
        QVERIFY(!mru.reopenMenu()->menuAction()->isVisible());
    }

    void choosingRemovesEntry()
    {
        QMenu file;
        MRUFileList mru(&file, nullptr);
        mru.add("/a");
        mru.add("/b");
        QSignalSpy chosen(&mru, &MRUFileList::itemClicked);
        mru.reopenMenu()->actions()[0]->trigger();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toString(), QString("/a"));
        // Choosing an entry takes it out of the list; nothing here puts it back, so only /b is
        // left.
        QCOMPARE(mru.items(), QStringList{"/b"});
    }

    void removeObsolete()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("kept.html");
        test::writeFile(kept, "x");
        QMenu file;
        MRUFileList mru(&file, nullptr);
        // This file is never created, so it is the one entry without a file behind it.
        mru.add(dir.filePath("gone.html"));
        mru.add(kept);
        mru.removeObsolete();
        QCOMPARE(mru.items(), QStringList{kept});
    }

    void storedAsNumberedValues()
    {
        test::IsolatedSettings isolated;
        QSettings store("Talvoren", "Corvane");
        // Two entries fill F0 and F1 only, so F5 would survive a save that merely overwrites
        // values.
        store.setValue("FileMRU/MRU Items/F5", "/stale"); // rewritten from scratch
        QMenu file;
        MRUFileList mru(&file, nullptr);
        mru.add("/a");
        mru.add("/b");
        mru.save(store);
        QCOMPARE(store.value("FileMRU/MRU Items/F0").toString(), QString("/a"));
        QCOMPARE(store.value("FileMRU/MRU Items/F1").toString(), QString("/b"));
        QVERIFY(!store.contains("FileMRU/MRU Items/F5"));
        MRUFileList again(&file, nullptr);
        again.load(store);
        QCOMPARE(again.items(), (QStringList{"/a", "/b"}));
    }

    void longPathsShortened()
    {
        // Widths are in pixels of the application font, so the test checks the ends and the limit,
        // not an exact shortened text.
        QFontMetrics metrics(QApplication::font());
        const QString path = "/home/someone/projects/web/site/pages/section/index.html";
        const QString shown = MRUFileList::shortenedPath(path, metrics, 200);
        QVERIFY(shown.startsWith("/.../"));
        QVERIFY(shown.endsWith("/index.html"));
        QVERIFY(metrics.horizontalAdvance(shown) <= 200);
        QCOMPARE(MRUFileList::shortenedPath("/a/b.html", metrics, 200), QString("/a/b.html"));
    }
};

QTEST_MAIN(tst_MRUFileList)
#include "tst_MRUFileList.moc"
