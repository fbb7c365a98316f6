// SPDX-License-Identifier: GPL-3.0-or-later
// The small widgets both programs share.
#include "widgets/ColorComboBox.h"
#include "widgets/FileDropTarget.h"
#include "widgets/FileNameEdit.h"
#include "widgets/GradientPanel.h"
#include "widgets/GradientProgress.h"
#include "widgets/UiSeams.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

using namespace corvane;

// Tests the widgets through their public calls, synthetic events and grabbed images. Each test
// builds its own widgets, so none depends on another's state; the two with a _data partner run
// once per row.
class tst_Widgets : public QObject
{
    Q_OBJECT

private slots:
    void progressPercent_data();
    void progressPercent();
    void progressPaintsFilledPartOnly();
    void fileNameEditBrowses();
    void colorComboBox();
    void dropTargetAnnouncesLocalFilesInOrder();
    void gradientPanelCoversOddWidths();
    void messageBoxDismissed_data();
    void messageBoxDismissed();
};

// The expected percentage is rounded down and kept within 0 to 100: 4 of 9 is 44.4 and gives 44,
// 20 of 10 gives 100, and a maximum of 0 or -1 gives 0 instead of a division by zero.
void tst_Widgets::progressPercent_data()
{
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<int>("percent");
    QTest::newRow("start") << qint64(100) << qint64(0) << 0;
    QTest::newRow("half") << qint64(9) << qint64(4) << 44;
    QTest::newRow("end") << qint64(9) << qint64(9) << 100;
    QTest::newRow("one line: maximum 0") << qint64(0) << qint64(0) << 0;
    QTest::newRow("no lines: maximum -1") << qint64(-1) << qint64(0) << 0;
    QTest::newRow("beyond the end") << qint64(10) << qint64(20) << 100;
    // The maximum is above 2,147,483,647, the largest 32-bit signed value, so narrowing it to int
    // anywhere on the way would spoil the result.
    QTest::newRow("large job") << qint64(3'000'000'000) << qint64(1'500'000'000) << 50;
}

void tst_Widgets::progressPercent()
{
    QFETCH(qint64, maximum);
    QFETCH(qint64, position);
    QFETCH(int, percent);
    GradientProgress bar;
    bar.setMaximum(maximum);
    bar.setPosition(position);
    QCOMPARE(bar.percent(), percent);
}

void tst_Widgets::progressPaintsFilledPartOnly()
{
    GradientProgress bar;
    bar.resize(200, 20);
    bar.setGradient(QColor(0, 0, 0x80), QColor(0xC0, 0xC0, 0xC0));
    bar.setBackgroundColor(Qt::black);
    bar.setTextColor(Qt::white);
    bar.setMaximum(100);
    bar.setPosition(50);
    // grab() renders the widget without showing it. The coordinates below are image pixels, which
    // match the widget's 200 by 20 at a device pixel ratio of 1.
    const QImage image = bar.grab().toImage();
    QVERIFY(qRed(image.pixel(0, 1)) < 4 && qBlue(image.pixel(0, 1)) >= 0x80); // gradient start
    QCOMPARE(QColor(image.pixel(198, 1)), QColor(Qt::black));                 // not filled yet
    // Half of 200 pixels is filled, so x = 95 lies just inside the edge. Red runs from 0 to 0xC0
    // (192): about 182 there if the gradient spans the filled part, about 91 if it spans the whole
    // bar. Both exceed 0x50 (80).
    QVERIFY(qRed(image.pixel(95, 1)) > 0x50);                                 // gradient towards silver
}

void tst_Widgets::fileNameEditBrowses()
{
    FileNameEdit edit;
    // Created before the first click, so a signal sent without a browse function would also be
    // counted and break the size of 1 expected below.
    QSignalSpy after(&edit, &FileNameEdit::afterDialog);
    QTest::mouseClick(edit.browseButton(), Qt::LeftButton); // no browse function: nothing
    QString offered;
    QString answer = QStringLiteral("/b/new.txt");
    edit.setFileName(QStringLiteral("/a/old.txt"));
    // Captures by reference: the test reads back what was offered, and can change the next answer
    // without setting a new function.
    edit.setBrowseFunction([&](const QString &current) {
        offered = current;
        return answer;
    });
    QTest::mouseClick(edit.browseButton(), Qt::LeftButton);
    QCOMPARE(offered, QStringLiteral("/a/old.txt"));
    QCOMPARE(edit.fileName(), QStringLiteral("/b/new.txt"));
    QCOMPARE(after.size(), 1);
    QCOMPARE(after.first().first().toString(), QStringLiteral("/b/new.txt"));
    // An empty answer stands for a cancelled dialog: the old name must stay and afterDialog must
    // not be sent again, so the count remains 1.
    answer.clear(); // cancelled
    QTest::mouseClick(edit.browseButton(), Qt::LeftButton);
    QCOMPARE(edit.fileName(), QStringLiteral("/b/new.txt"));
    QCOMPARE(after.size(), 1);
    // Typing is plain editing and announces nothing.
    edit.lineEdit()->setText(QStringLiteral("typed"));
    // Reads through the meta-object, so the property must keep the exact name "FileName", capital
    // F included.
    QCOMPARE(edit.property("FileName").toString(), QStringLiteral("typed"));
    QCOMPARE(after.size(), 1);
}

void tst_Widgets::colorComboBox()
{
    ColorComboBox box;
    box.addColor(QStringLiteral("Black"), Qt::black);
    box.addColor(QStringLiteral("Navy"), QColor(0, 0, 0x80));
    QVERIFY(!box.isEditable());
    QVERIFY(!box.itemIcon(1).isNull());
    // The lookup ignores case, yet colorName() returns the spelling given to addColor().
    QVERIFY(box.setColorName(QStringLiteral("navy")));
    QCOMPARE(box.colorName(), QStringLiteral("Navy"));
    QCOMPARE(box.color(), QColor(0, 0, 0x80));
    // An unknown name must return false and leave the selection where it was, here on Navy.
    QVERIFY(!box.setColorName(QStringLiteral("Mauve")));
    QCOMPARE(box.colorName(), QStringLiteral("Navy"));
}

void tst_Widgets::dropTargetAnnouncesLocalFilesInOrder()
{
    QWidget window;
    // The window is the parent and deletes the target. The events below go to the window, not to
    // the target, which has to react to them from there.
    auto *target = new FileDropTarget(&window);
    QVERIFY(window.acceptDrops());
    QSignalSpy dropped(target, &FileDropTarget::filesDropped);
    window.show();

    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
    QDragEnterEvent refused(QPoint(1, 1), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData files;
    // One local file is enough for the drag to be accepted. The web address in the middle must be
    // dropped from the list, and /z before /a shows that the order is kept, not sorted.
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/z/2.txt")), QUrl(QStringLiteral("https://x/y")),
                   QUrl::fromLocalFile(QStringLiteral("/a/1.txt"))});
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    // Announced after the drop has returned.
    QCOMPARE(dropped.size(), 0);
    // Runs the event loop until the signal arrives, since sendEvent() returns before the
    // announcement.
    QTRY_COMPARE(dropped.size(), 1);
    QCOMPARE(dropped.first().first().toStringList(), QStringList({"/z/2.txt", "/a/1.txt"}));
}

void tst_Widgets::gradientPanelCoversOddWidths()
{
    GradientPanel panel;
    panel.setColors(Qt::black, QColor(255, 0, 0));
    panel.setBands(256);
    // Widths that 256 bands don't divide evenly: 100 has fewer pixels than bands, 257 one pixel
    // too many. At 601, bands of a fixed 2 pixels would cover 512 and leave 89 bare.
    for (const int width : {100, 257, 601}) {
        panel.resize(width, 4);
        const QImage image = panel.grab().toImage();
        // Below any red value, so the first pixel passes even when it is 0.
        int previous = -1;
        for (int x = 0; x < width; ++x) {
            const int red = qRed(image.pixel(x, 2));
            QVERIFY2(red >= previous, qPrintable(QStringLiteral("width %1, x %2").arg(width).arg(x)));
            previous = red;
        }
        // The last column must have the full end colour, which catches a strip left over at the
        // right edge by rounding.
        QCOMPARE(qRed(image.pixel(width - 1, 2)), 255);
    }
}

// The real box, dismissed without a button: Qt takes that for No, unless
// only a button may answer.
void tst_Widgets::messageBoxDismissed_data()
{
    // Where the box stays open, the answer Yes comes from the button the test clicks afterwards;
    // where it closes, No comes from the dismissal itself. The answer thus also shows which of the
    // two ended the box.
    QTest::addColumn<bool>("answerRequired");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Escape, answer required") << true << true << true << QMessageBox::Yes;
    QTest::newRow("close box, answer required") << true << false << true << QMessageBox::Yes;
    QTest::newRow("Escape") << false << true << false << QMessageBox::No;
    QTest::newRow("close box") << false << false << false << QMessageBox::No;
}

void tst_Widgets::messageBoxDismissed()
{
    QFETCH(bool, answerRequired);
    QFETCH(bool, byEscape);
    QFETCH(bool, staysOpen);
    QFETCH(QMessageBox::StandardButton, answer);
    ui::MessageRequest request;
    request.text = QStringLiteral("Save?");
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.answerRequired = answerRequired;
    bool dismissed = false;
    bool open = false;
    // Must be queued before showMessage(), which doesn't return until the box is done; the timer
    // fires in the box's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // On failure QVERIFY leaves just this lambda, so the outer test checks dismissed to know
        // that the steps below were reached.
        QVERIFY(box);
        // Key events belong to the widget with the focus; the box itself takes them when it has
        // none.
        if (byEscape)
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        else
            box->close();
        dismissed = true;
        // Waits one more turn of the event loop so that the dismissal can take effect. The box is
        // the timer's context: if it is destroyed first, the lambda doesn't run and open keeps its
        // false.
        QTimer::singleShot(0, box, [&open, box] {
            open = box->isVisible();
            box->button(QMessageBox::Yes)->click();
        });
    });
    QCOMPARE(ui::showMessage(nullptr, request), answer);
    QVERIFY(dismissed);
    QCOMPARE(open, staysOpen);
}

QTEST_MAIN(tst_Widgets)
#include "tst_Widgets.moc"
