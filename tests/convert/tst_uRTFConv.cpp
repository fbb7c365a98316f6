// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF To HTML window: boxes, caption, default output name, drops, errors.
#include "editor/convert/rtf/RichEditToHtml.h"
#include "editor/convert/rtf/RtfReader.h"
#include "editor/convert/uRTFConv.h"
#include "tests/support/TestSupport.h"
#include "widgets/FileNameEdit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

using namespace corvane;
using namespace corvane::test;

namespace {

// Drives the window that turns RTF into HTML through its buttons, its browse buttons and files
// dropped on it, then compares the files on disk, the caption and the messages. The tests work in
// a temporary folder that init replaces, and each builds a window of its own. ScriptedDialogs
// records the messages and answers the file dialogs, so it is created before the window is used.
// The sample below and the page expected from it serve the button test and both drop tests, and
// the sample is also input for two error rows.
const QByteArray kRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Hello \\b world\\par}";
// Compared byte for byte, line breaks included. The \b in the sample starts the second inner FONT,
// with "world" in bold, and the \par gives the line break after that word.
const QByteArray kHtml = "<HTML>\r\n<TITLE></TITLE>\r\n<BODY>\r\n"
                         "<FONT COLOR=#000000 SIZE=6 FACE=\"Arial\">\r\n"
                         "<BR><FONT COLOR=#000000 SIZE=4 FACE=\"Arial\">Hello </FONT>"
                         "<FONT COLOR=#000000 SIZE=4 FACE=\"Arial\"><B>world\r\n"
                         "</B></FONT>\r\n\r\n</FONT>\r\n</BODY>\r\n</HTML>\r\n";

} // namespace

class tst_uRTFConv : public QObject
{
    Q_OBJECT

private slots:
    // Resetting the pointer deletes the old folder with its files, so the folder listing in errors
    // starts from nothing for each row.
    void init() { m_dir.reset(new QTemporaryDir); }
    void window();
    void convertsAndShowsWorkingMeanwhile();
    void errors_data();
    void errors();
    void browseSetsDefaultOutputName_data();
    void browseSetsDefaultOutputName();
    void htmlBoxBrowse();
    void droppedFilesConvertEach();
    void fileDroppedOnABoxIsConverted();

private:
    // Just joins the names: neither the file nor the folders in the name are created.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
    // One object for the whole run, unlike the folder, which is new for each test.
    IsolatedSettings m_settings;
};

void tst_uRTFConv::window()
{
    TfrmRTFConvert w;
    QCOMPARE(w.windowTitle(), QStringLiteral("RTF To HTML"));
    // Looked up as QObject, so that conv is found whether or not it is a widget. A failure prints
    // the missing name.
    for (const char *name : {"feRTF", "feHTML", "Button1", "Button2", "conv"})
        QVERIFY2(w.findChild<QObject *>(name), name);
    QCOMPARE(w.Button1->text(), QStringLiteral("&OK"));
    QCOMPARE(w.Button2->text(), QStringLiteral("&Cancel"));
    QVERIFY(w.acceptDrops());
    w.show();
    // The focus can be checked only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(QApplication::focusWidget(), w.feRTF->lineEdit());
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(!w.isVisible());
}

void tst_uRTFConv::convertsAndShowsWorkingMeanwhile()
{
    ScriptedDialogs dialogs;
    writeFile(path("in.rtf"), kRtf);
    // An older page is already there, and the conversion must replace it without asking.
    writeFile(path("out.html"), "old");
    TfrmRTFConvert w;
    w.feRTF->setFileName(path("in.rtf"));
    w.feHTML->setFileName(path("out.html"));
    QStringList captions;
    // Called while the conversion runs, which is the one moment when the changed caption can be
    // seen.
    w.conv->lineWritten = [&] { captions << w.windowTitle(); };
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    // The list must match as a whole, so for this sample the hook has to be called exactly once.
    QCOMPARE(captions, QStringList{"Working"});
    QCOMPARE(w.windowTitle(), QStringLiteral("RTF To HTML"));
    QCOMPARE(readFile(path("out.html")), kHtml);
    QVERIFY(dialogs.messages.isEmpty()); // no message reports success
}

void tst_uRTFConv::errors_data()
{
    QTest::addColumn<QString>("input");    // file name in the temporary folder
    QTest::addColumn<QByteArray>("bytes"); // written to it unless empty
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message"); // %1: the temporary folder
    QTest::addColumn<bool>("captionChanged");

    // No bytes means that the test writes no input file.
    QTest::newRow("input missing") << "missing.rtf" << QByteArray() << "out.html"
                                   << "Cannot open file %1/missing.rtf" << false;
    QTest::newRow("input is a folder") << "." << QByteArray() << "out.html"
                                       << "Cannot open file %1/." << false;
    // The length is given because the data holds zero bytes, at which a plain literal would end: 1
    // + 3 + 3 + 3 = 10. The literal is split after \x7F because the E that follows is a hex digit
    // and would be read as part of the escape.
    QTest::newRow("binary input") << "in.rtf"
                                  << QByteArray("\x7F"
                                                "ELF\x02\x01\x01\0\0\0",
                                                10)
                                  << "out.html"
                                  << "Failed to Load Stream" << false;
    // The input is read and a line is converted before the output fails, so the caption has
    // changed by then.
    QTest::newRow("output folder missing")
        << "in.rtf" << kRtf << "no/such/out.html"
        << "Cannot create file %1/no/such/out.html: No such file or directory" << true;
    // Refused before a line is converted, and the sample must still be in the file afterwards.
    QTest::newRow("output is the input") << "in.rtf" << kRtf << "in.rtf"
                                         << "Cannot create file %1/in.rtf" << false;
}

void tst_uRTFConv::errors()
{
    QFETCH(QString, input);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, output);
    QFETCH(QString, message);
    QFETCH(bool, captionChanged);
    ScriptedDialogs dialogs;
    if (!bytes.isEmpty())
        writeFile(path(input), bytes);
    writeFile(path("out.html"), "old page");
    TfrmRTFConvert w;
    w.feRTF->setFileName(path(input));
    w.feHTML->setFileName(path(output));
    // Stays false if the hook is never called, which is what the rows that fail early expect.
    bool working = false;
    w.conv->lineWritten = [&] { working = w.windowTitle() == "Working"; };
    // Runs the slot directly, so the message has been recorded when the call returns.
    QMetaObject::invokeMethod(w.Button1, "click");
    // Exactly one message. The text for binary input has no %1 and stays as it is written in the
    // table.
    QCOMPARE(dialogs.messageTexts(), QStringList{message.arg(m_dir->path())});
    QCOMPARE(dialogs.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(working, captionChanged);
    QCOMPARE(w.windowTitle(), QStringLiteral("RTF To HTML"));
    QVERIFY(w.Button1->isEnabled());
    // Nothing partial: the old page and the input are untouched and no stray file is left.
    QCOMPARE(readFile(path("out.html")), QByteArray("old page"));
    if (!bytes.isEmpty())
        QCOMPARE(readFile(path(input)), bytes);
    // out.html is there in each row and the input only where the test wrote it.
    QStringList expected = {"out.html"};
    if (!bytes.isEmpty())
        expected.prepend(input);
    expected.sort();
    // Hidden files are listed too, so a temporary file left behind would show up. The names come
    // sorted, hence the sort above: in.rtf, then out.html.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), expected);
}

// The paths need not exist, as the names are worked out from the text alone.
void tst_uRTFConv::browseSetsDefaultOutputName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("html");
    QTest::newRow("extension replaced") << "/docs/letter.rtf"
                                        << "/docs/letter.html";
    QTest::newRow("last extension only") << "/docs/a.b.rtf"
                                         << "/docs/a.b.html";
    // The dot in the folder name must not count as the start of an extension, which would give
    // "/docs.html".
    QTest::newRow("no extension: appended") << "/docs.d/letter"
                                            << "/docs.d/letter.html";
}

void tst_uRTFConv::browseSetsDefaultOutputName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, html);
    ScriptedDialogs dialogs;
    TfrmRTFConvert w;
    w.feHTML->setFileName("keep");
    w.feRTF->browseButton()->click(); // cancelled: nothing changes
    QCOMPARE(w.feHTML->fileName(), QStringLiteral("keep"));
    // The first click had no answer waiting and counted as cancelled; this one gives the next
    // dialog its file.
    dialogs.answerFileDialog({chosen});
    w.feRTF->browseButton()->click();
    QCOMPARE(w.feRTF->fileName(), chosen);
    QCOMPARE(w.feHTML->fileName(), html);
    // The cancelled dialog is recorded as well.
    QCOMPARE(dialogs.fileDialogs.size(), 2);
    QCOMPARE(dialogs.fileDialogs.last().kind, ui::FileDialogRequest::OpenFile);
    QCOMPARE(dialogs.fileDialogs.last().filter, QStringLiteral("Rich Text Files (*.rtf)"));
}

void tst_uRTFConv::htmlBoxBrowse()
{
    ScriptedDialogs dialogs;
    TfrmRTFConvert w;
    w.feRTF->setFileName("/a/in.rtf");
    dialogs.answerFileDialog({"/b/page.html"});
    w.feHTML->browseButton()->click();
    QCOMPARE(w.feHTML->fileName(), QStringLiteral("/b/page.html"));
    // Choosing the output must not change the input, although choosing the input does set the
    // output.
    QCOMPARE(w.feRTF->fileName(), QStringLiteral("/a/in.rtf"));
    const ui::FileDialogRequest &r = dialogs.fileDialogs.last();
    QCOMPARE(r.filter, QStringLiteral("HTML Files (*.html)"));
    QCOMPARE(r.defaultSuffix, QStringLiteral("html"));
    // The dialog does not ask before an existing page is chosen.
    QVERIFY(r.options.testFlag(QFileDialog::DontConfirmOverwrite));
}

void tst_uRTFConv::droppedFilesConvertEach()
{
    ScriptedDialogs dialogs;
    writeFile(path("one.rtf"), kRtf);
    // Neither RTF nor named like it: it is converted as plain text, with a <BR> before each line.
    writeFile(path("two"), "plain\r\ntext");
    TfrmRTFConvert w;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("one.rtf")), QUrl::fromLocalFile(path("two"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the event is handled, so the answer can be read at once and, after
    // the drop, the files too.
    QCoreApplication::sendEvent(&w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &drop);
    QCOMPARE(readFile(path("one.html")), kHtml);
    QVERIFY(readFile(path("two.html")).contains("<BR>plain\r\n<BR>text\r\n"));
    // The boxes keep the names of the last file converted. "two" has no extension, so .html is
    // appended.
    QCOMPARE(w.feRTF->fileName(), path("two"));
    QCOMPARE(w.feHTML->fileName(), path("two.html"));
    QVERIFY(dialogs.messages.isEmpty());
}

void tst_uRTFConv::fileDroppedOnABoxIsConverted()
{
    ScriptedDialogs dialogs;
    writeFile(path("one.rtf"), kRtf);
    TfrmRTFConvert w;
    QLineEdit *box = w.feHTML->lineEdit();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("one.rtf"))});
    // A line edit takes dropped text by itself, so the drag carries text too: the file must be
    // converted and not have its address put in the box.
    data.setText(QUrl::fromLocalFile(path("one.rtf")).toString());
    // To the box under the pointer, as the desktop's drag comes.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
    QCOMPARE(readFile(path("one.html")), kHtml);
    // The drop was on the HTML box, yet the file counted as input and the box now names the page
    // made from it.
    QCOMPARE(box->text(), path("one.html"));
    QVERIFY(dialogs.messages.isEmpty());
}

QTEST_MAIN(tst_uRTFConv)
#include "tst_uRTFConv.moc"
