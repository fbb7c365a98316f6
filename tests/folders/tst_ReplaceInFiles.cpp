// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/folders/uReplaceInFiles.h"
#include "tests/folders/FolderFixture.h"
#include "tests/support/AccessKeys.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace corvane;
using namespace corvane::test;

namespace {
QString question(const QString &name)
{
    return "Do you wish to replace all occurances in (" + name + ")?";
}
} // namespace

class tst_ReplaceInFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void asksForEveryFile();
    void withoutPromptEveryFileIsWritten();
    void multiLineFindOverLfFile();
    void emptyFindDoesNothing();
    void readOnlyFileStopsTheRun();
    void textsAreReadAnewForEveryFile();
    void accessKeysReachTheirBoxes();
    void settingsSurviveReopening();

private:
    void open();
    void run(const QStringList &find, const QStringList &replacement, const QString &mask, bool noPrompt);

    std::unique_ptr<IsolatedSettings> m_settings;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmReplaceInFiles> m_window;
};

void tst_ReplaceInFiles::init()
{
    m_settings = std::make_unique<IsolatedSettings>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_dir = std::make_unique<QTemporaryDir>();
    open();
}

void tst_ReplaceInFiles::cleanup()
{
    m_window.reset();
    m_dir.reset();
    m_dialogs.reset();
    m_settings.reset();
}

void tst_ReplaceInFiles::open()
{
    m_window = std::make_unique<TfrmReplaceInFiles>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_ReplaceInFiles::run(const QStringList &find, const QStringList &replacement, const QString &mask,
                             bool noPrompt)
{
    typeLines(m_window->memFind, find);
    typeLines(m_window->memReplace, replacement);
    typeInto(m_window->cboFiles, mask);
    typeInto(m_window->cboDirectory, m_dir->path());
    if (noPrompt)
        QTest::mouseClick(m_window->chkNoPrompt, Qt::LeftButton);
    QTest::mouseClick(m_window->Button1, Qt::LeftButton);
}

void tst_ReplaceInFiles::asksForEveryFile()
{
    const QString root = m_dir->path();
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        writeFile(root + "/" + name, "old\n");
    writeFile(root + "/e.htm", "old\n"); // not matching the pattern: not asked
    m_dialogs->answerMessage(QMessageBox::Yes);
    m_dialogs->answerMessage(QMessageBox::Cancel); // does not stop the run
    m_dialogs->answerMessage(QMessageBox::No);
    m_dialogs->answerMessage(QMessageBox::Yes);
    run({"old"}, {"new"}, "*.txt", false);
    QCOMPARE(m_dialogs->messageTexts(),
             (QStringList{question("a.txt"), question("b.txt"), question("c.txt"), question("d.txt")}));
    const ui::MessageRequest &asked = m_dialogs->messages.first();
    QCOMPARE(asked.icon, QMessageBox::Question);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(readFile(root + "/a.txt"), "new\r\n");
    QCOMPARE(readFile(root + "/b.txt"), "old\n");
    QCOMPARE(readFile(root + "/c.txt"), "old\n");
    QCOMPARE(readFile(root + "/d.txt"), "new\r\n");
    QCOMPARE(readFile(root + "/e.htm"), "old\n");
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Replace In Files"));
}

void tst_ReplaceInFiles::withoutPromptEveryFileIsWritten()
{
    const QString root = m_dir->path();
    writeFile(root + "/with.txt", "one old\rtwo");
    writeFile(root + "/without.txt", "one\ntwo");
    writeFile(root + "/sub/deep.txt", "old");
    QTest::mouseClick(m_window->chkSub, Qt::LeftButton);
    run({"OLD"}, {"old and new"}, "*.txt", true);
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(readFile(root + "/with.txt"), "one old and new\r\ntwo\r\n");
    QCOMPARE(readFile(root + "/without.txt"), "one\r\ntwo\r\n");
    QCOMPARE(readFile(root + "/sub/deep.txt"), "old and new\r\n");
}

void tst_ReplaceInFiles::multiLineFindOverLfFile()
{
    writeFile(m_dir->path() + "/page.htm", "<p>\none\ntwo\n</p>\n");
    m_window->chkMatchCase->setChecked(true);
    run({"one", "two"}, {"1", "2", ""}, "*.htm", true);
    QCOMPARE(readFile(m_dir->path() + "/page.htm"), "<p>\r\n1\r\n2\r\n\r\n</p>\r\n");
}

void tst_ReplaceInFiles::emptyFindDoesNothing()
{
    writeFile(m_dir->path() + "/a.txt", "a\n");
    run({}, {"x"}, "*.txt", true);
    QCOMPARE(readFile(m_dir->path() + "/a.txt"), "a\n");
    QVERIFY(m_window->cboFiles->items().isEmpty());
}

void tst_ReplaceInFiles::readOnlyFileStopsTheRun()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "old");
    writeFile(root + "/b.txt", "old");
    writeFile(root + "/c.txt", "old");
    QVERIFY(QFile::setPermissions(root + "/b.txt", QFile::ReadOwner | QFile::ReadGroup));
    run({"old"}, {"new"}, "*.txt", true);
    QCOMPARE(m_dialogs->messageTexts(), QStringList{"Cannot create file " + root + "/b.txt"});
    QCOMPARE(readFile(root + "/a.txt"), "new\r\n");
    QCOMPARE(readFile(root + "/b.txt"), "old");
    QCOMPARE(readFile(root + "/c.txt"), "old");
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Searching for files...."));
}

void tst_ReplaceInFiles::textsAreReadAnewForEveryFile()
{
    const QString root = m_dir->path();
    writeFile(root + "/a.txt", "old");
    writeFile(root + "/b.txt", "old");
    writeFile(root + "/c.txt", "old");
    int asked = 0;
    ui::setMessageHandler([&](QWidget *, const ui::MessageRequest &) {
        // While the question for b.txt is up, the user changes the
        // replacement and ticks "Do Not Prompt".
        if (++asked == 2) {
            m_window->memReplace->selectAll();
            QTest::keyClicks(m_window->memReplace, "later");
            m_window->chkNoPrompt->setChecked(true);
        }
        return QMessageBox::Yes;
    });
    run({"old"}, {"first"}, "*.txt", false);
    QCOMPARE(asked, 2);
    QCOMPARE(readFile(root + "/a.txt"), "first\r\n");
    QCOMPARE(readFile(root + "/b.txt"), "later\r\n");
    QCOMPARE(readFile(root + "/c.txt"), "later\r\n");
}

void tst_ReplaceInFiles::accessKeysReachTheirBoxes()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    checkLabelAccessKeys(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), m_window->memReplace);
    // Tab is typed into the box, not used to move on.
    QTest::keyClicks(m_window->memReplace, "a\tb");
    QCOMPARE(m_window->memReplace->toPlainText(), QStringLiteral("a\tb"));
}

void tst_ReplaceInFiles::settingsSurviveReopening()
{
    writeFile(m_dir->path() + "/a.txt", "x");
    QTest::mouseClick(m_window->chkMatchCase, Qt::LeftButton);
    run({"one", "two"}, {"three", ""}, "*.txt", true);
    QTest::mouseClick(m_window->btnCancel, Qt::LeftButton);
    QVERIFY(!m_window->isVisible());

    open();
    QCOMPARE(m_window->memFind->toPlainText(), QStringLiteral("one\ntwo"));
    QCOMPARE(m_window->memReplace->toPlainText(), QStringLiteral("three\n"));
    QCOMPARE(m_window->cboFiles->currentText(), QStringLiteral("*.txt"));
    QCOMPARE(m_window->cboFiles->items(), QStringList{"*.txt"});
    QCOMPARE(m_window->cboDirectory->currentText(), m_dir->path());
    QVERIFY(m_window->chkMatchCase->isChecked());
    QVERIFY(!m_window->chkNoPrompt->isChecked()); // never stored
    const QVariantMap stored = storedValues(
        "Talvoren", "Corvane", {"ReplaceInFiles/memFind.Lines", "ReplaceInFiles/chkNoPrompt.Checked"});
    QCOMPARE(stored.value("ReplaceInFiles/memFind.Lines").toStringList(), (QStringList{"one", "two"}));
    QVERIFY(!stored.value("ReplaceInFiles/chkNoPrompt.Checked").isValid());
}

QTEST_MAIN(tst_ReplaceInFiles)
#include "tst_ReplaceInFiles.moc"
