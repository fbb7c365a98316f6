// SPDX-License-Identifier: GPL-3.0-or-later
#include "AidsFixture.h"
#include "tests/support/StandInHost.h"

#include "common/Errors.h"
#include "editor/aids/FileListBox.h"
#include "editor/aids/SnippetPanel.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace {

QStringList names(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Double-clicks the named file of a list, as a person would.
void doubleClick(FileListBox *list, const QString &name)
{
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    list->setCurrentItem(found.first());
    // visualItemRect answers in viewport coordinates, so the clicks go to the viewport and not to
    // the list itself.
    const QPoint at = list->visualItemRect(found.first()).center();
    // The first click of a double click arrives as a press and release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class tst_SnippetPanel : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // The members, the panel included, exist before this body copies the library. That works
        // because the panel reads its folders in SetUp, which a test calls afterwards; a file a
        // test adds itself has to be written before SetUp too.
        Fixture() { ProgramFolder::copyTree(CORVANE_TEST_DATA "/aids/Snipetts", folder.path("Snipetts")); }
        ProgramFolder folder;
        StandInHost host;
        SnippetPanel panel{host, nullptr};
        void show()
        {
            panel.resize(300, 400);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
        }
    };

private slots:
    // Runs after each test function and data row, failed ones included. The starter is static and
    // a test's lambda refers to a local list, so it must not outlive that test.
    void cleanup() { SnippetPanel::setProgramStarterForTesting({}); }

    void controls()
    {
        Fixture f;
        QTabBar *ta = f.panel.tabs();
        QCOMPARE(ta->objectName(), "ta");
        QCOMPARE(ta->shape(), QTabBar::RoundedSouth);
        QStringList tabs, pages;
        // Tab i and page i must carry the same name: other tests switch by tab number and then
        // take the category from the current page's object name.
        for (int i = 0; i < ta->count(); ++i) {
            tabs << ta->tabText(i);
            pages << f.panel.notebook()->widget(i)->objectName();
        }
        QCOMPARE(tabs, (QStringList{"Standard", "Scripts", "DHTML", "Inserts", "Wizards"}));
        QCOMPARE(pages, tabs);
        QCOMPARE(f.panel.notebook()->objectName(), "tbSnipetts");
        for (const QString &category : tabs)
            QCOMPARE(f.panel.list(category)->objectName(), "flb" + category);
        QCOMPARE(f.panel.list("Standard")->mask(), "*.snp");
    }

    void categories_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("files");
        // Masks match without regard to case; hidden files and other
        // extensions stay out; wizards are the files the user may run.
        QTest::newRow("Standard") << 0 << QStringList{"A.SNP", "b.snp", "cr.snp", "empty.snp", "nul.snp"};
        QTest::newRow("Scripts") << 1 << QStringList{"script.snp"};
        QTest::newRow("DHTML") << 2 << QStringList{"dhtml.snp"};
        QTest::newRow("Inserts") << 3 << QStringList{"insert.snp"};
        QTest::newRow("Wizards") << 4 << QStringList{"run wizard; echo x"};
    }

    void categories()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, files);
        Fixture f;
        ScriptedDialogs dialogs;
        f.panel.SetUp();
        QCOMPARE(f.panel.notebook()->currentIndex(), 0);
        QCOMPARE(names(f.panel.list("Standard")),
                 (QStringList{"A.SNP", "b.snp", "cr.snp", "empty.snp", "nul.snp"}));

        // In the Standard row tab 0 is already current, so this changes nothing and the row checks
        // what SetUp listed.
        f.panel.tabs()->setCurrentIndex(tab);
        QCOMPARE(f.panel.notebook()->currentIndex(), tab);
        const QString category = f.panel.notebook()->currentWidget()->objectName();
        QCOMPARE(names(f.panel.list(category)), files);
        QCOMPARE(f.panel.list(category)->directory(), f.folder.path("Snipetts/" + category));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void missingFolderKeepsTheList()
    {
        Fixture f;
        ScriptedDialogs dialogs;
        f.panel.SetUp();
        // Visiting Scripts first fills its list; going back to Standard makes the later switch a
        // real tab change, which reads the folder again.
        f.panel.tabs()->setCurrentIndex(1);
        f.panel.tabs()->setCurrentIndex(0);
        QVERIFY(QDir(f.folder.path("Snipetts/Scripts")).removeRecursively());

        f.panel.tabs()->setCurrentIndex(1);
        const QString folder = f.folder.path("Snipetts/Scripts");
        QCOMPARE(dialogs.messageTexts(), QStringList{"Cannot open folder " + folder});
        // The failed read does not undo the switch: the page changes, and its list keeps the names
        // from the earlier visit.
        QCOMPARE(f.panel.notebook()->currentIndex(), 1);
        QCOMPARE(names(f.panel.list("Scripts")), QStringList{"script.snp"});
    }

    void missingStandardFolderAtStart()
    {
        ProgramFolder folder;
        StandInHost host;
        SnippetPanel panel(host, nullptr);
        // Nothing was copied into this program folder. At start the missing folder comes out as an
        // exception, whereas a later tab switch reports it in a message.
        QVERIFY_THROWS_EXCEPTION(Error, panel.SetUp());
        QCOMPARE(panel.notebook()->currentIndex(), 0);
    }

    void insertSnippet_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<int>("caret");
        // The columns from and to bound the selection, and equal values mean a bare caret. Here
        // three lines of two characters and an LF make 9 bytes, so a caret at 1 ends at 1 + 9 =
        // 10.
        QTest::newRow("every line followed by LF, the last too")
            << "b.snp" << QByteArray("xy") << 1 << 1 << QByteArray("xl1\nl2\nl3\ny") << 10;
        QTest::newRow("replaces the selection")
            << "b.snp" << QByteArray("[sel]") << 1 << 4 << QByteArray("[l1\nl2\nl3\n]") << 10;
        QTest::newRow("CR line ends") << "cr.snp" << QByteArray() << 0 << 0 << QByteArray("a\nb\n") << 4;
        QTest::newRow("empty snippet removes the selection")
            << "empty.snp" << QByteArray("abc") << 0 << 2 << QByteArray("c") << 0;
        // The line cut off by the NUL still gets its LF: 7 bytes for each of the two lines put the
        // caret at 14.
        QTest::newRow("reading stops at NUL")
            << "nul.snp" << QByteArray() << 0 << 0 << QByteArray("before\nat NUL\n") << 14;
    }

    void insertSnippet()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QByteArray, result);
        QFETCH(int, caret);
        Fixture f;
        f.panel.SetUp();
        f.show();
        f.host.setText(text);
        f.host.select(from, to);
        doubleClick(f.panel.list("Standard"), file);
        QCOMPARE(f.host.text(), result);
        QCOMPARE(f.host.caret(), caret);
        // One insertion is expected even for the empty snippet, since that is what removes the
        // selection.
        QCOMPARE(f.host.inserted.size(), 1);
        // A single undo has to bring back the old text, so removing the selection and inserting
        // the snippet must form one undo step.
        f.host.editor()->undo();
        QCOMPARE(f.host.text(), text);
    }

    // A huge file is refused at once, before it is read; up to 1 MB goes in.
    // Large snippets go in whole, with the caret after them: one of many
    // lines and one of a single enormous line.
    void largeSnippet_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("lines");
        // After CR LF becomes LF a line takes 99 + 1 bytes, so 512,000 lines give 51,200,000 bytes
        // in the editor.
        QTest::newRow("50 MB of lines") << QByteArray(99, 'x') << 500 * 1024;
        QTest::newRow("one 20 MB line") << QByteArray(20 * 1024 * 1024, 'y') << 1;
    }

    void largeSnippet()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, lines);
        Fixture f;
        const QString path = f.folder.path("Snipetts/Standard/huge.snp");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < lines; ++i) {
            file.write(line);
            file.write("\r\n");
        }
        file.close();
        ScriptedDialogs dialogs;
        f.panel.SetUp();
        f.show();
        f.host.setText("keep");
        f.host.select(0, 4);
        doubleClick(f.panel.list("Standard"), "huge.snp");
        QVERIFY(dialogs.messages.isEmpty());
        const QByteArray text = f.host.text();
        QCOMPARE(text.size(), qsizetype(lines) * (line.size() + 1));
        QVERIFY(text.startsWith(line + '\n'));
        QCOMPARE(f.host.caret(), long(text.size()));
    }

    void enterInsertsToo()
    {
        Fixture f;
        f.panel.SetUp();
        f.show();
        FileListBox *list = f.panel.list("Standard");
        list->setCurrentItem(list->findItems("cr.snp", Qt::MatchExactly).first());
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.host.text(), "a\nb\n");
    }

    void snippetFromEveryCategory()
    {
        Fixture f;
        f.panel.SetUp();
        f.show();
        f.panel.tabs()->setCurrentIndex(3);
        doubleClick(f.panel.list("Inserts"), "insert.snp");
        QCOMPARE(f.host.text(), "&copy;\n");
    }

    void wizardStartsInItsFolder()
    {
        Fixture f;
        QStringList started;
        // The replaced starter records the program and its folder; two strings in the list
        // therefore mean exactly one start.
        SnippetPanel::setProgramStarterForTesting(
            [&](const QString &program, const QString &folder) { started << program << folder; });
        f.panel.SetUp();
        f.show();
        f.panel.tabs()->setCurrentIndex(4);
        doubleClick(f.panel.list("Wizards"), "run wizard; echo x");
        const QString folder = f.folder.path("Snipetts/Wizards");
        QCOMPARE(started, (QStringList{folder + "/run wizard; echo x", folder}));
        QVERIFY(f.host.inserted.isEmpty());
    }

    // The real start: no shell (the name would split at ";"), its own folder
    // as working folder, whatever the current folder is.
    void wizardRuns()
    {
        Fixture f;
        QTemporaryDir out;
        const QString report = out.filePath("report.txt");
        qputenv("AIDS_WIZARD_OUT", report.toLocal8Bit());
        const QString before = QDir::currentPath();
        // A child process would inherit the current folder, so it is moved away from the wizard's
        // folder to make the report conclusive.
        QDir::setCurrent(out.path());
        f.panel.SetUp();
        f.show();
        f.panel.tabs()->setCurrentIndex(4);
        doubleClick(f.panel.list("Wizards"), "run wizard; echo x");
        QDir::setCurrent(before);
        // The wizard runs on its own, so the report is polled for; waiting for content avoids
        // reading a file just created and still empty.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(report).size() > 0, 10000);
        // canonicalPath resolves symbolic links, as the report may name the folder by its resolved
        // path.
        QCOMPARE(readFile(report).trimmed(),
                 QDir(f.folder.path("Snipetts/Wizards")).canonicalPath().toLocal8Bit());
        qunsetenv("AIDS_WIZARD_OUT");
    }

    // ---- the libraries that ship, as the build lays them out ----

    void shippedLibraries_data()
    {
        QTest::addColumn<QString>("category");
        // Wizards is left out, as its files are run instead of inserted.
        for (const char *c : {"Standard", "Scripts", "DHTML", "Inserts"})
            QTest::newRow(qPrintable(c)) << c;
    }

    void shippedLibraries()
    {
        QFETCH(QString, category);
        StandInHost host;
        SnippetPanel panel(host, nullptr);
        panel.SetUp(); // the real program folder: build/bin
        // The position in categories() doubles as the tab number.
        panel.tabs()->setCurrentIndex(static_cast<int>(SnippetPanel::categories().indexOf(category)));
        FileListBox *list = panel.list(category);
        QVERIFY2(list->count() >= 8, qPrintable(QString::number(list->count())));
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentRow(i);
            host.setText(QByteArray());
            // The slot is called directly, so the panel need not be shown.
            panel.flbStandardDblClick(list);
            QVERIFY2(host.text().size() > 10, qPrintable(list->item(i)->text()));
            QVERIFY(host.text().endsWith('\n'));
        }
    }

    // The page it writes is tested with the wizard (tests/wizards).
    void shippedWizardIsListed()
    {
        StandInHost host;
        SnippetPanel panel(host, nullptr);
        panel.SetUp();
        panel.tabs()->setCurrentIndex(4);
        QCOMPARE(names(panel.list("Wizards")),
                 QStringList{"New page"}); // built into Snipetts/Wizards/ with its execute bit
    }
};

QTEST_MAIN(tst_SnippetPanel)
#include "tst_SnippetPanel.moc"
