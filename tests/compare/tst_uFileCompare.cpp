// SPDX-License-Identifier: GPL-3.0-or-later
// The File Compare window: controls, typing the names, messages, errors, the
// progress bar during a comparison, and the menu entry that opens it.
#include "common/RegularFile.h"
#include "editor/compare/uFileCompare.h"
#include "tests/support/AccessKeys.h"
#include "tests/support/TestSupport.h"
#include "widgets/FileNameEdit.h"
#include "widgets/GradientProgress.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;

namespace {

// Reads the report through the list's model, so rows scrolled out of view are included as well.
QStringList rows(const TfrmFileCompare &w)
{
    QStringList texts;
    const QAbstractItemModel *model = w.lbDiff->model();
    for (int i = 0; i < model->rowCount(); ++i)
        texts.append(model->index(i, 0).data().toString());
    return texts;
}

// Records what the bar showed each time it was painted, and the caption then.
class PaintWatch : public QObject
{
public:
    // Watching starts with construction, so paints from before are not recorded. Qt drops the
    // filter by itself when this object is destroyed.
    explicit PaintWatch(TfrmFileCompare &w)
        : m_w(w)
    {
        w.pbar->installEventFilter(this);
    }
    // Both lists grow together: the same index in each belongs to the same paint.
    QList<int> percents;
    QStringList captions;

protected:
    // Runs before the bar handles the event, so the values are those about to be drawn.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            percents.append(m_w.pbar->percent());
            captions.append(m_w.windowTitle());
        }
        // Lets the event go on to the bar. Returning true would swallow it, and the bar would not
        // be painted.
        return false;
    }

private:
    // Only a reference, so the window has to outlive the watch. The tests declare the window
    // first, which makes the watch go first.
    TfrmFileCompare &m_w;
};

} // namespace

// Drives the real window through its public controls, by clicks, typed keys or names set directly,
// and then reads back the report rows, the caption and the bar. Messages and file dialogs go
// through a ScriptedDialogs object, which records them and supplies the answers, so no test waits
// for a person. Tests that expect an old report to stay or to be cleared first make one with
// compareOnce.
class tst_uFileCompare : public QObject
{
    Q_OBJECT

private slots:
    // Every row gets an empty folder of its own, and reset deletes the previous one with its
    // files. File names can therefore be the same in several tests.
    void init() { m_dir.reset(new QTemporaryDir); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void window();
    void accessKeys();
    void typedNamesCompared_data();
    void typedNamesCompared();
    void missingNames_data();
    void missingNames();
    void unreadableFile_data();
    void unreadableFile();
    void barFollowsTheLinesCompared();
    void browseKeepsNameBytes();

private:
    // Valid only after init has run, since m_dir holds no folder before that.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Fills the window's report with a first comparison, as a person would have.
    void compareOnce(TfrmFileCompare &w);
    std::unique_ptr<QTemporaryDir> m_dir;
    IsolatedSettings m_settings;
};

// One line each, a against b, gives one difference and two counts, so three rows. The check
// matters to the callers: with an empty report, a test for kept or cleared rows would prove
// nothing.
void tst_uFileCompare::compareOnce(TfrmFileCompare &w)
{
    writeFile(path("first.txt"), "a\n");
    writeFile(path("second.txt"), "b\n");
    w.feMain->setFileName(path("first.txt"));
    w.feCompare->setFileName(path("second.txt"));
    w.btnOK->click();
    QCOMPARE(w.lbDiff->model()->rowCount(), 3);
}

void tst_uFileCompare::window()
{
    TfrmFileCompare w;
    QCOMPARE(w.windowTitle(), QStringLiteral("File Compare"));
    // The controls are looked up by object name, so renaming one breaks this test even if the
    // window looks the same.
    for (const char *name : {"Label1", "feMain", "Label2", "feCompare", "btnOK", "btnCancel", "chkIgnore",
                             "Label3", "lbDiff", "pbar"})
        QVERIFY2(w.findChild<QObject *>(name), name);
    QCOMPARE(w.mainFileLabel->text(), QStringLiteral("&Main File"));
    QCOMPARE(w.compareFileLabel->text(), QStringLiteral("&Compare File"));
    QCOMPARE(w.reportLabel->text(), QStringLiteral("Difference &Report"));
    QCOMPARE(w.btnOK->text(), QStringLiteral("&OK"));
    QCOMPARE(w.btnCancel->text(), QStringLiteral("&Cancel"));
    QCOMPARE(w.chkIgnore->text(), QStringLiteral("&Ignore Case"));
    QVERIFY(!w.chkIgnore->isChecked());
    // Qt would otherwise let Enter in an edit box press this button. The key press further down
    // checks the same from the user's side.
    QVERIFY(!w.btnOK->isDefault() && !w.btnOK->autoDefault());
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(w.width() >= 414 && w.height() >= 455);
    QCOMPARE(w.pbar->height(), 16);
    QCOMPARE(w.pbar->maximum(), 100);
    QCOMPARE(w.pbar->position(), 0);
    QCOMPARE(w.pbar->gradientStart(), QColor(Qt::blue));
    QCOMPARE(w.pbar->gradientEnd(), QColor(Qt::red));
    QCOMPARE(w.pbar->textColor(), QColor(Qt::white));
    QCOMPARE(w.lbDiff->model()->rowCount(), 0);
    w.show();
    // Sizes and focus are settled only once the window is on screen, so the checks on them come
    // after this.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.lbDiff->height() >= 344);
    QCOMPARE(w.pbar->geometry().bottom(), w.rect().bottom()); // along the bottom edge
    // Typing can start at once: the first box has the focus when the window opens.
    QCOMPARE(QApplication::focusWidget(), w.feMain->lineEdit());
    // Enter in a box starts nothing.
    QTest::keyClick(w.feMain->lineEdit(), Qt::Key_Return);
    QVERIFY(w.isVisible());
    QTest::mouseClick(w.btnCancel, Qt::LeftButton);
    // Cancel both closes the window and leaves the rejected result for whoever opened it.
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(!w.isVisible());
}

void tst_uFileCompare::accessKeys()
{
    TfrmFileCompare w;
    w.show();
    // Keys go to the active window, so the test waits until this one really is.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    checkLabelAccessKeys(&w);
}

void tst_uFileCompare::typedNamesCompared_data()
{
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("case counts") << false
                                 << QStringList{"Line:2 Only Matches 33,3333333333333%",
                                                "Line:3 Only Matches 0%", "Main file has (3) Lines",
                                                "Compare file has (4) Lines"};
    QTest::newRow("case ignored") << true
                                  << QStringList{"Line:2 Only Matches 33,3333333333333%",
                                                 "Main file has (3) Lines", "Compare file has (4) Lines"};
}

void tst_uFileCompare::typedNamesCompared()
{
    QFETCH(bool, ignoreCase);
    QFETCH(QStringList, entries);
    // Set before the comparison, so that the report uses the decimal comma the rows expect.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ScriptedDialogs dialogs;
    // One file ends its lines with CR LF and the other with LF, which must not show up as a
    // difference.
    writeFile(path("main.txt"), "same\r\nabc\r\nText\r\n");
    writeFile(path("other.txt"), "same\nade\ntext\nmore\n");
    TfrmFileCompare w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClicks(w.feMain->lineEdit(), path("main.txt"));
    QTest::keyClicks(w.feCompare->lineEdit(), path("other.txt"));
    // The click is aimed near the left edge, where the check box is drawn, because the control may
    // be wider than its text.
    if (ignoreCase)
        QTest::mouseClick(w.chkIgnore, Qt::LeftButton, {}, QPoint(4, w.chkIgnore->height() / 2)); // the box
    QCOMPARE(w.chkIgnore->isChecked(), ignoreCase);
    QTest::mouseClick(w.btnOK, Qt::LeftButton);
    QCOMPARE(rows(w), entries);
    QCOMPARE(w.windowTitle(), QStringLiteral("File Compare"));
    QCOMPARE(w.pbar->percent(), 100);
    QVERIFY(dialogs.messages.isEmpty());
}

void tst_uFileCompare::missingNames_data()
{
    QTest::addColumn<bool>("mainGiven");
    QTest::addColumn<QString>("message");
    QTest::newRow("no main file") << false << "Please enter a main filename";
    QTest::newRow("no compare file") << true << "Please enter filename to compare with main file";
}

// With both names empty, only the message about the main file appears, so that name is checked
// first and the check stops there.
void tst_uFileCompare::missingNames()
{
    QFETCH(bool, mainGiven);
    QFETCH(QString, message);
    ScriptedDialogs dialogs;
    TfrmFileCompare w;
    compareOnce(w);
    const QStringList before = rows(w);
    // The names are changed after a finished comparison, so its rows are what must still be there
    // afterwards.
    w.feMain->setFileName(mainGiven ? path("first.txt") : QString());
    w.feCompare->setFileName(QString());
    w.btnOK->click();
    QCOMPARE(dialogs.messageTexts(), QStringList{message});
    // A missing name is a plain notice without an icon, unlike an unreadable file, which is shown
    // as critical.
    QCOMPARE(dialogs.messages.first().icon, QMessageBox::NoIcon);
    QCOMPARE(dialogs.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(rows(w), before); // the report is left as it was
    QCOMPARE(w.windowTitle(), QStringLiteral("File Compare"));
}

void tst_uFileCompare::unreadableFile_data()
{
    QTest::addColumn<bool>("mainIsOdd");
    QTest::addColumn<QString>("kind"); // as oddInput makes them
    for (const QString kind : {"missing", "directory", "device", "fifo"}) {
        QTest::addRow("main file: %s", qPrintable(kind)) << true << kind;
        QTest::addRow("compare file: %s", qPrintable(kind)) << false << kind;
    }
}

// The earlier report must not stay beside an error about other files, where it could be taken for
// the new result. The caption must also be back to normal although the comparison broke off.
void tst_uFileCompare::unreadableFile()
{
    QFETCH(bool, mainIsOdd);
    QFETCH(QString, kind);
    ScriptedDialogs dialogs;
    TfrmFileCompare w;
    compareOnce(w);
    const QString odd = oddInput(kind, m_dir->path());
    (mainIsOdd ? w.feMain : w.feCompare)->setFileName(odd);
    PaintWatch watch(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.btnOK->click();
    QCOMPARE(dialogs.messageTexts(), QStringList{"Cannot open file " + odd});
    QCOMPARE(dialogs.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(rows(w), QStringList{}); // cleared before the files were read
    QCOMPARE(w.windowTitle(), QStringLiteral("File Compare"));
}

void tst_uFileCompare::barFollowsTheLinesCompared()
{
    ScriptedDialogs dialogs;
    QByteArray main, compare;
    // Every seventh line, starting with the first, is written in capitals in the compare file
    // only. For i from 0 to 1999 that makes 286 differing lines.
    for (int i = 0; i < 2000; ++i) {
        main += "line " + QByteArray::number(i) + "\n";
        compare += (i % 7 ? "line " : "LINE ") + QByteArray::number(i) + "\n";
    }
    writeFile(path("main.txt"), main);
    writeFile(path("compare.txt"), compare);
    TfrmFileCompare w;
    w.feMain->setFileName(path("main.txt"));
    w.feCompare->setFileName(path("compare.txt"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Installed only after the window is on screen, so its first paints are not counted.
    PaintWatch watch(w);
    // The click returns only when the comparison is over, so all the paints checked below happened
    // inside this call.
    w.btnOK->click();
    // Painted while the comparison ran, once per whole percent at most.
    QCOMPARE(watch.captions.size(), 101);
    QCOMPARE(watch.captions.count("Working...."), 101);
    // The bar is painted at 0 before any progress and at 100 at the end, which together with the
    // 99 steps between makes 101 paints.
    QCOMPARE(watch.percents.first(), 0);
    QCOMPARE(watch.percents.last(), 100);
    QVERIFY(std::is_sorted(watch.percents.cbegin(), watch.percents.cend()));
    // One row for each of the 286 differing lines, and two for the line counts.
    QCOMPARE(w.lbDiff->model()->rowCount(), 286 + 2);
    QCOMPARE(rows(w).first(), QStringLiteral("Line:1 Only Matches 0%"));
    QVERIFY(dialogs.messages.isEmpty());
}

void tst_uFileCompare::browseKeepsNameBytes()
{
    ScriptedDialogs dialogs;
    // Built from bytes, because E9 alone is not valid UTF-8 and an ordinary string could not carry
    // it.
    const QString odd = decodeFileName(encodeFileName(m_dir->path()) + "/caf\xe9.txt");
    FILE *f = std::fopen(encodeFileName(odd).constData(), "wb");
    QVERIFY(f);
    std::fputs("abcd\n", f);
    std::fclose(f);
    // QDir cannot name it to remove it with the folder.
    const auto unlinkOdd = qScopeGuard([&] { ::unlink(encodeFileName(odd).constData()); });
    writeFile(path("plain.txt"), "abxy\n");
    TfrmFileCompare w;
    // The answer has to be ready before the click, because the dialog is asked for while the click
    // is being handled.
    dialogs.answerFileDialog({odd});
    w.feMain->browseButton()->click();
    dialogs.answerFileDialog({path("plain.txt")});
    w.feCompare->browseButton()->click();
    QCOMPARE(dialogs.fileDialogs.size(), 2);
    QCOMPARE(dialogs.fileDialogs.first().kind, ui::FileDialogRequest::OpenFile);
    w.btnOK->click();
    QVERIFY(dialogs.messages.isEmpty());
    // The two lines share ab, 2 of 4 bytes. A name damaged on its way from the dialog through the
    // edit box would have given an error message instead.
    QCOMPARE(rows(w), (QStringList{"Line:1 Only Matches 50%", "Main file has (1) Lines",
                                   "Compare file has (1) Lines"}));
}

// Unlike the tests without a window, this one needs a full QApplication, since it creates widgets.
QTEST_MAIN(tst_uFileCompare)
#include "tst_uFileCompare.moc"
