// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "editor/aids/FileListBox.h"
#include "editor/aids/SnippetPanel.h"
#include "editor/base/AppPaths.h"
#include "tests/support/StandInHost.h"
#include "tests/support/TestSupport.h"
#include "wizards/newpage/NewPage.h"
#include "wizards/newpage/NewPageDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::newpage;
using namespace corvane::test;

// Covers the new-page wizard at four levels: the HTML it builds, writing that to disk, the whole
// run with settings and dialogs answered by the test, and the real settings dialog driven by key
// presses. A last test finds the wizard program through the snippet panel. Slots ending in _data
// supply rows for the slot of the same name. Each test that writes files works in its own
// temporary folder, and the dialog scripts must be queued before the wizard runs.
class tst_NewPage : public QObject
{
    Q_OBJECT

private slots:
    void defaultPageMatchesTheGoldenFile()
    {
        // Compared byte for byte, so a change in whitespace or line ends also fails. A golden file
        // that cannot be opened reads as "<missing>" and appears as such in the mismatch.
        const QByteArray page = newpage::buildPage({"New page", "en", "style.css"});
        QCOMPARE(page, readFile(CORVANE_TEST_DATA "/wizards/new-page.html"));
    }

    void buildPage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("styleSheet");
        // Parts that must occur in the page, and in the next column parts that must not. An empty
        // list checks nothing.
        QTest::addColumn<QByteArrayList>("contains");
        QTest::addColumn<QByteArrayList>("lacks");
        // The title is used twice, in the title element and in the heading, and both places have
        // to be escaped.
        QTest::newRow("markup in the title is escaped")
            << "Fish & <Chips>"
            << "en"
            << ""
            << QByteArrayList{"<title>Fish &amp; &lt;Chips&gt;</title>", "<h1>Fish &amp; &lt;Chips&gt;</h1>"}
            << QByteArrayList{"<Chips>"};
        QTest::newRow("no style sheet, no link")
            << "T"
            << "en"
            << "" << QByteArrayList{"<title>T</title>"} << QByteArrayList{"<link"};
        // An unescaped quote would end the href attribute early: a"b.css has to come out as
        // a&quot;b.css.
        QTest::newRow("quote in the style sheet address")
            << "T"
            << "de"
            << "a\"b.css"
            << QByteArrayList{"<html lang=\"de\">", "<link rel=\"stylesheet\" href=\"a&quot;b.css\">"}
            << QByteArrayList{};
        // The language is a single space, not an empty string, so blank input must count as no
        // language.
        QTest::newRow("no language, no lang attribute")
            << "T"
            << " "
            << "" << QByteArrayList{"<!DOCTYPE html>\n<html>\n"} << QByteArrayList{"lang="};
        // The expected literal is split before the "e" because a hex escape takes in every hex
        // digit that follows: "\x9fe" would be read as one escape, not as the byte 9f and a
        // letter.
        QTest::newRow("non-ASCII title as UTF-8") << "Grüße"
                                                  << "de"
                                                  << ""
                                                  << QByteArrayList{"<title>Gr\xc3\xbc\xc3\x9f"
                                                                    "e</title>"}
                                                  << QByteArrayList{};
    }

    void buildPage()
    {
        QFETCH(QString, title);
        QFETCH(QString, language);
        QFETCH(QString, styleSheet);
        QFETCH(QByteArrayList, contains);
        QFETCH(QByteArrayList, lacks);
        const QByteArray page = newpage::buildPage({title, language, styleSheet});
        for (const QByteArray &part : contains)
            QVERIFY2(page.contains(part), part.constData());
        for (const QByteArray &part : lacks)
            QVERIFY2(!page.contains(part), part.constData());
        // These two hold for every row: the page ends with a line feed and has no carriage return
        // anywhere.
        QVERIFY(page.endsWith("</html>\n"));
        QVERIFY(!page.contains('\r'));
    }

    void writePage_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("written");
        // How often the callback may be asked: never for a new file, exactly once for an existing
        // one.
        QTest::addColumn<int>("questions");
        QTest::newRow("new file, nothing asked") << false << false << true << 0;
        QTest::newRow("existing file, No leaves it") << true << false << false << 1;
        QTest::newRow("existing file, Yes replaces it") << true << true << true << 1;
    }

    void writePage()
    {
        QFETCH(bool, exists);
        QFETCH(bool, replace);
        QFETCH(bool, written);
        QFETCH(int, questions);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.html");
        if (exists)
            writeFile(path, "old page");
        QStringList asked;
        // Stands in for the question to the user: it notes the path and gives the answer from the
        // row.
        const bool result = newpage::writePage(path, "new page", [&](const QString &p) {
            asked << p;
            return replace;
        });
        QCOMPARE(result, written);
        QCOMPARE(asked.size(), questions);
        // In the one row that writes nothing the file existed before, so its old content must
        // still be there.
        QCOMPARE(readFile(path), written ? QByteArray("new page") : QByteArray("old page"));
        // Written in one piece: no temporary file left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.html"});
    }

    void unwritableFileIsAnError()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("no such folder/page.html");
        // The parent folder does not exist, so the file cannot be created. This check proves that
        // an Error is thrown; the try block below would pass silently if nothing were thrown, and
        // serves only to read the message.
        QVERIFY_THROWS_EXCEPTION(Error, newpage::writePage(path, "x", {}));
        try {
            newpage::writePage(path, "x", {});
        } catch (const Error &error) {
            QCOMPARE(error.message(), "Cannot create file " + path);
        }
    }

    // The whole run through its seams: the settings, the file name, and the
    // question before an existing file is replaced.
    void wizardAsksBeforeReplacing()
    {
        QTemporaryDir dir;
        const QString existing = dir.filePath("index.html");
        const QString other = dir.filePath("other.html");
        writeFile(existing, "keep me");
        ScriptedDialogs dialogs;
        // The script in order: choose the existing file, answer No to replacing it, then choose
        // another name. The wizard therefore has to return to the file dialog after a No.
        dialogs.answerFileDialog({existing});
        dialogs.answerMessage(QMessageBox::No);
        dialogs.answerFileDialog({other});
        PageSettings offered;
        NewPageWizard wizard([&](QWidget *, PageSettings &settings) {
            // The defaults are copied before they are overwritten, so the test can check both what
            // was offered and that the changed settings reach the page.
            offered = settings;
            settings = {"Mine", "fr", ""};
            return true;
        });

        // The path returned is that of the file written in the end, not the one chosen first.
        QCOMPARE(wizard.run(nullptr, dir.path()), other);
        QCOMPARE(offered.title, "New page");
        QCOMPARE(offered.language, "en");
        QCOMPARE(readFile(existing), "keep me");
        QCOMPARE(readFile(other), newpage::buildPage({"Mine", "fr", ""}));

        QCOMPARE(dialogs.fileDialogs.size(), 2);
        const ui::FileDialogRequest &first = dialogs.fileDialogs.first();
        QCOMPARE(first.kind, ui::FileDialogRequest::SaveFile);
        // The suggested name goes in with the start folder as one path.
        QCOMPARE(first.directory, dir.filePath("new-page.html"));
        QCOMPARE(first.defaultSuffix, "html");
        // The file dialog must not ask on its own, or we would ask twice.
        QVERIFY(first.options.testFlag(QFileDialog::DontConfirmOverwrite));
        // After the No, the second dialog starts from the refused file, not from the first
        // suggestion.
        QCOMPARE(dialogs.fileDialogs.last().directory, existing);
        // Only one question for two chosen names, because other.html did not exist yet.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default, so pressing Return without reading keeps the existing file.
        QCOMPARE(dialogs.messages.first().defaultButton, QMessageBox::No);
        QVERIFY(dialogs.messages.first().text.contains(existing));
    }

    void wizardReplacesWhenTold()
    {
        QTemporaryDir dir;
        const QString existing = dir.filePath("index.html");
        writeFile(existing, "old");
        ScriptedDialogs dialogs;
        dialogs.answerFileDialog({existing});
        dialogs.answerMessage(QMessageBox::Yes);
        // The settings are accepted untouched, so the page must equal one built from the defaults.
        NewPageWizard wizard([](QWidget *, PageSettings &) { return true; });
        QCOMPARE(wizard.run(nullptr, dir.path()), existing);
        QCOMPARE(readFile(existing), newpage::buildPage({"New page", "en", "style.css"}));
    }

    void cancelWritesNothing_data()
    {
        QTest::addColumn<bool>("cancelSettings");
        QTest::addColumn<int>("fileDialogs");
        // Cancelling the settings ends the run before a file name is asked for, hence 0 file
        // dialogs; cancelling the file name comes after exactly one.
        QTest::newRow("settings cancelled") << true << 0;
        QTest::newRow("file name cancelled") << false << 1;
    }

    void cancelWritesNothing()
    {
        QFETCH(bool, cancelSettings);
        QFETCH(int, fileDialogs);
        QTemporaryDir dir;
        ScriptedDialogs dialogs; // no queued file name: the dialog is cancelled
        NewPageWizard wizard([&](QWidget *, PageSettings &) { return !cancelSettings; });
        // An empty path is how run() reports a cancelled wizard.
        QCOMPARE(wizard.run(nullptr, dir.path()), QString());
        QCOMPARE(dialogs.fileDialogs.size(), fileDialogs);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void dialogTakesWhatIsTyped()
    {
        NewPageDialog dialog;
        dialog.setSettings({"New page", "en", "style.css"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The widgets are found by object name, so renaming them in the dialog breaks this test.
        auto *title = dialog.findChild<QLineEdit *>("txtTitle");
        auto *language = dialog.findChild<QComboBox *>("cboLanguage");
        auto *styleSheet = dialog.findChild<QLineEdit *>("txtStyleSheet");
        QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(title && language && styleSheet && ok);

        title->setFocus();
        title->selectAll();
        // The whole title is selected, so a single Backspace empties the field.
        QTest::keyClick(title, Qt::Key_Backspace);
        QVERIFY(!ok->isEnabled()); // a page needs a title
        QTest::keyClicks(title, "Über uns");
        QVERIFY(ok->isEnabled());
        language->setFocus();
        language->lineEdit()->selectAll();
        // Typed into the combo box's own line edit, so the language is entered as free text and
        // not picked from the list.
        QTest::keyClicks(language, "de-AT");
        styleSheet->setFocus();
        styleSheet->selectAll();
        QTest::keyClicks(styleSheet, "css/site.css");
        // Return in the last field has to accept the dialog, as pressing OK would.
        QTest::keyClick(styleSheet, Qt::Key_Return);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const PageSettings settings = dialog.settings();
        QCOMPARE(settings.title, "Über uns");
        QCOMPARE(settings.language, "de-AT");
        QCOMPARE(settings.styleSheet, "css/site.css");
    }

    // The snippet panel lists the wizard from the build folder and from an
    // installed copy; both are our program, with its execute bit.
    void wizardIsListed_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("build folder") << false;
        QTest::newRow("installed") << true;
    }

    void wizardIsListed()
    {
        QFETCH(bool, installed);
        QTemporaryDir prefix;
        if (installed) {
            QProcess install;
            // CMake reports errors on standard error; with the channels merged, readAll() below
            // can show them when the install fails.
            install.setProcessChannelMode(QProcess::MergedChannels);
            install.start(CORVANE_CMAKE, {"--install", CORVANE_BUILD_DIR, "--prefix", prefix.path()});
            QVERIFY(install.waitForFinished(120000));
            QVERIFY2(install.exitCode() == 0, install.readAll().constData());
            // Points the program at the installed copy. In the other row nothing is set, and the
            // panel looks in the default program folder.
            setProgramFolderForTesting(prefix.filePath(CORVANE_INSTALL_DIR));
        }
        StandInHost host;
        SnippetPanel panel(host, nullptr);
        panel.SetUp();
        panel.tabs()->setCurrentIndex(4);
        FileListBox *list = panel.list("Wizards");
        // Reset as soon as the panel has its list and before the checks, because a failing
        // QCOMPARE returns at once and would leave the temporary folder set for later code.
        setProgramFolderForTesting(QString());
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), "New page");
        const QString path = list->directory() + "/New page";
        QVERIFY(QFileInfo(path).isExecutable());
#ifdef Q_OS_LINUX
        // The literal is split because "E" is a hex digit and would otherwise be taken into the
        // \x7f escape.
        QVERIFY(readFile(path).startsWith("\x7f"
                                          "ELF")); // the program, not a script
#endif
    }
};

QTEST_MAIN(tst_NewPage)
#include "tst_NewPage.moc"
