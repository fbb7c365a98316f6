// SPDX-License-Identifier: GPL-3.0-or-later
#include "AidsFixture.h"
#include "tests/support/StandInHost.h"

#include "common/uESStrUtils.h"
#include "editor/aids/ProgramEnd.h"
#include "editor/aids/ShortcutBars.h"

#include <QFrame>
#include <QLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace {

// "name:tag" for buttons, "-:tag" for separators, "|:tag" for dividers, in
// the order shown, left to right.
QStringList describe(ShortcutToolbar *bar)
{
    // Controls that are neither a button nor a vertical-line frame count as separators, so the
    // button test has to come first.
    QStringList out;
    for (QWidget *w : bar->controls()) {
        const QString tag = QString::number(w->property("Tag").toInt());
        if (auto *button = qobject_cast<TFlatSpeedButton *>(w))
            out << button->text() + ':' + tag;
        else if (auto *frame = qobject_cast<QFrame *>(w); frame && frame->frameShape() == QFrame::VLine)
            out << "|:" + tag;
        else
            out << "-:" + tag;
    }
    return out;
}

// The first button whose text matches exactly, or null if the bar has none.
TFlatSpeedButton *button(ShortcutToolbar *bar, const QString &name)
{
    for (QWidget *w : bar->controls())
        if (auto *b = qobject_cast<TFlatSpeedButton *>(w); b && b->text() == name)
            return b;
    return nullptr;
}

// Looks only at the first bar found below the tab widget, which is enough for tests with one page.
// Separators are passed over; null if there is no button.
TFlatSpeedButton *firstButton(QTabWidget &pg)
{
    for (QWidget *w : pg.findChild<ShortcutToolbar *>()->controls())
        if (auto *b = qobject_cast<TFlatSpeedButton *>(w))
            return b;
    return nullptr;
}

// Counts over the bars of all pages; each comparison adds 0 or 1.
qsizetype buttonCount(QTabWidget &pg)
{
    qsizetype n = 0;
    for (ShortcutToolbar *bar : pg.findChildren<ShortcutToolbar *>())
        for (QWidget *w : bar->controls())
            n += qobject_cast<TFlatSpeedButton *>(w) != nullptr;
    return n;
}

} // namespace

// Most tests follow one path: write a Toolbar.ini into a ProgramFolder, build the bars into a
// QTabWidget with a StandInHost as the editor side, then look at the controls or click one and
// compare the host's text. Requests to end the program are counted instead of carried out, so the
// tests for a missing file can go on after them.
class tst_ShortcutBars : public QObject
{
    Q_OBJECT

    int m_endRequests = 0;

    // One page "T" whose entries are the given lines.
    static QByteArray onePage(const QByteArray &entries, int count)
    {
        // The section comes last, so the entries can simply be appended. The count is passed
        // separately because some tests want it to differ from the number of lines given.
        return "[Pages]\r\nCount=1\r\n1=T\r\n[T]\r\nCount=" + QByteArray::number(count) + "\r\n" + entries;
    }

private slots:
    void init()
    {
        m_endRequests = 0;
        // The handler captures this object, so cleanup() takes it away again after each test.
        setProgramEndHandler([this] { ++m_endRequests; });
    }
    void cleanup() { setProgramEndHandler({}); }

    void pagesAndNames()
    {
        ProgramFolder folder;
        // Pages are numbered from 1, entries from 0. With Count=2 the page keys 1 and 2 are read,
        // while 0 and 3 lie outside and must leave no tab.
        folder.writeIni("[Pages]\r\nCount=2\r\n0=Zero\r\n1=First\r\n2=Second\r\n3=Third\r\n"
                        "[First]\r\nCount=1\r\n0=A*pic.bmp*<a>*</a>\r\n"
                        "[second]\r\nCount=1\r\n0=B*pic.bmp*<b>*</b>\r\n");
        ScriptedDialogs dialogs;
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();

        QCOMPARE(pg.count(), 2);
        QCOMPARE(pg.currentIndex(), 0);
        // Object names count from 0, so page key 1 becomes tsBarPage0 with the bar
        // tbToolsToolbar0.
        QCOMPARE(pg.widget(0)->objectName(), "tsBarPage0");
        QCOMPARE(pg.widget(1)->objectName(), "tsBarPage1");
        QCOMPARE(pg.tabText(0), "First");
        QCOMPARE(pg.tabText(1), "Second");
        auto *bar0 = pg.widget(0)->findChild<ShortcutToolbar *>("tbToolsToolbar0");
        auto *bar1 = pg.widget(1)->findChild<ShortcutToolbar *>("tbToolsToolbar1");
        QVERIFY(bar0 && bar1);
        QCOMPARE(bar0->caption(), "First");
        // The page's section is found whatever the letter case of its title.
        QCOMPARE(describe(bar1), QStringList{"B:0"});
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(m_endRequests, 0);
    }

    void entriesInOrder()
    {
        ProgramFolder folder;
        // Keys out of order in the file; key 3 lies beyond Count.
        folder.writeIni(onePage("3=Hidden*pic.bmp*<h>*</h>\r\n2=Two*pic.bmp*<2>*</2>\r\n"
                                "0=Zero*pic.bmp*<0>*</0>\r\n1=|*x*x\r\n",
                                3));
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        auto *bar = pg.findChild<ShortcutToolbar *>("tbToolsToolbar0");
        // The tag is the entry's key: Count=3 reads keys 0 to 2 in number order, whatever their
        // order in the file.
        QCOMPARE(describe(bar), (QStringList{"Zero:0", "|:1", "Two:2"}));

        pg.resize(400, 80);
        pg.show();
        // The layout has placed the controls only once the window is up, so positions are compared
        // after this.
        QVERIFY(QTest::qWaitForWindowExposed(&pg));
        const QList<QWidget *> list = bar->controls();
        QCOMPARE(list[0]->pos(), QPoint(0, 0));
        QVERIFY(list[0]->x() < list[1]->x());
        QVERIFY(list[1]->x() < list[2]->x());
    }

    void entryFields_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("made"); // empty: nothing
        QTest::newRow("button") << QByteArray("B*pic.bmp*<b>*</b>") << "B:0";
        QTest::newRow("trailing * after field 3") << QByteArray("B*pic.bmp*<b>*") << "B:0";
        QTest::newRow("three fields") << QByteArray("B*pic.bmp*<b>") << "B:0";
        QTest::newRow("fields after the fourth") << QByteArray("B*pic.bmp*<b>*</b>*x*y") << "B:0";
        // A closing * ends a field and does not open another: "B**" has the two fields "B" and "",
        // one too few, while "B***" has three and makes a button.
        QTest::newRow("empty fields count") << QByteArray("B**") << "";
        QTest::newRow("empty fields count with a third") << QByteArray("B***") << "B:0";
        QTest::newRow("two fields") << QByteArray("B*pic.bmp") << "";
        QTest::newRow("one field") << QByteArray("B") << "";
        QTest::newRow("empty entry") << QByteArray("") << "";
        // Separators and dividers need three fields too, though only the first one decides what
        // they are.
        QTest::newRow("separator") << QByteArray("-*x*x") << "-:0";
        QTest::newRow("separator with two fields") << QByteArray("-**") << "";
        QTest::newRow("divider") << QByteArray("|*x*x") << "|:0";
        // Only a name that is exactly "-" makes a separator; the name is neither trimmed nor
        // matched by its beginning.
        QTest::newRow("dash with more is a button") << QByteArray("--*x*x") << "--:0";
        QTest::newRow("blank around a dash is a button") << QByteArray(" -*x*x") << " -:0";
        QTest::newRow("tag-like name") << QByteArray("<b>*pic.bmp*<b>*</b>") << "<b>:0";
    }

    void entryFields()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, made);
        ProgramFolder folder;
        folder.writeIni(onePage("0=" + entry + "\r\n", 1));
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        // An empty cell stands for no control at all. A list holding one empty string would not
        // equal the empty list describe() returns.
        const QStringList expected = made.isEmpty() ? QStringList() : QStringList{made};
        QCOMPARE(describe(pg.findChild<ShortcutToolbar *>()), expected);
    }

    void buttonLooks()
    {
        ProgramFolder folder;
        // Byte 0x80 is the euro sign in Windows-1252, the encoding in which the file is read.
        folder.writeIni(onePage("0=<b> & \x80*pic.bmp*<b>*</b>\r\n", 1));
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        TFlatSpeedButton *b = firstButton(pg);
        QVERIFY(b);
        // The angle brackets and the ampersand arrive in the text unchanged, neither escaped nor
        // doubled.
        QCOMPARE(b->text(), QString("<b> & \u20ac"));
        QCOMPARE(b->toolTip(), b->text());
        QVERIFY(b->autoRaise());
        QCOMPARE(b->size(), QSize(22, 22));
        // Without a focus policy, a click leaves the keyboard focus where it was.
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("bitmap") << "pic.bmp" << true;
        QTest::newRow("PNG") << "pic.png" << true;
        // The content decides the format, not the suffix.
        QTest::newRow("PNG under a .bmp name") << "png-named.bmp" << true;
        // The C++ literal holds one backslash, which has to work as a folder separator on every
        // platform.
        QTest::newRow("subfolder, Windows separator") << "sub\\nested.bmp" << true;
        QTest::newRow("subfolder") << "sub/nested.bmp" << true;
        QTest::newRow("missing") << "no-such.bmp" << false;
        QTest::newRow("not a picture") << "broken.bmp" << false;
        QTest::newRow("empty name: the folder itself") << "" << false;
        QTest::newRow("a folder") << "sub" << false;
    }

    void pictures()
    {
        QFETCH(QString, picture);
        QFETCH(bool, loaded);
        ProgramFolder folder;
        folder.writeIni(onePage("0=P*" + picture.toLatin1() + "*<p>*</p>\r\n", 1));
        ScriptedDialogs dialogs;
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        TFlatSpeedButton *b = firstButton(pg);
        QVERIFY(b); // with or without its picture, the button is made
        // A picture that cannot be loaded leaves the icon null. That is no reason to skip the
        // button or to show a message.
        QCOMPARE(!b->icon().isNull(), loaded);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void bitmapCornerColourIsTransparent()
    {
        ProgramFolder folder;
        folder.writeIni(onePage("0=P*pic.bmp*<p>*</p>\r\n", 1));
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        const QImage image = firstButton(pg)->icon().pixmap(QSize(16, 16)).toImage();
        // y counts downwards, so (0, 15) is the bottom left corner of the 16 by 16 picture.
        QCOMPARE(image.pixelColor(0, 15).alpha(), 0); // the frame's colour
        // A pixel in the middle keeps its colour, so the picture has not been cleared as a whole.
        QCOMPARE(image.pixelColor(8, 8), QColor(0, 0, 200));
    }

    void badInput()
    {
        ProgramFolder folder;
        folder.copyIni(CORVANE_TEST_DATA "/aids/garbage/Toolbar.ini");
        ScriptedDialogs dialogs;
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();

        QStringList pages;
        for (int i = 0; i < pg.count(); ++i)
            pages << pg.widget(i)->objectName() + '=' + pg.tabText(i);
        // Pages whose section is missing or has an unusable count still get their tab; only their
        // bars stay empty, as the checks for bars 2 to 4 show.
        QCOMPARE(pages, (QStringList{"tsBarPage0=Good", "tsBarPage1=[Odd]Name", "tsBarPage2=Missing",
                                     "tsBarPage3=Negative", "tsBarPage4=Hex", "tsBarPage5=Long"}));
        auto bar = [&](int i) { return pg.findChild<ShortcutToolbar *>(QString("tbToolsToolbar%1").arg(i)); };
        QCOMPARE(describe(bar(0)), (QStringList{"One:0", "Two:1", "Broken:2"}));
        // Keys without a usable entry leave gaps: the controls keep their own key as tag, here 7
        // and 99999, instead of being renumbered.
        QCOMPARE(describe(bar(1)), (QStringList{"Seven:7", "Last:99999"}));
        QCOMPARE(describe(bar(2)), QStringList());
        QCOMPARE(describe(bar(3)), QStringList());
        QCOMPARE(describe(bar(4)), QStringList());
        // The overlong entry is cut to 255 characters; the one cut below three
        // fields is dropped; a 300-character "[...]" line starts no section.
        QCOMPARE(describe(bar(5)), (QStringList{"Long:0", "Inside an overlong section line:2"}));
        QVERIFY(!button(bar(0), "One")->icon().isNull());
        QVERIFY(button(bar(0), "Two")->icon().isNull());
        QVERIFY(button(bar(0), "Broken")->icon().isNull());
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(m_endRequests, 0);

        host.setText("x");
        host.select(0, 1);
        button(bar(5), "Long")->click();
        // The cut leaves 255 - 2 - 14 = 239 x characters after the "<". The last x is the selected
        // text; field 4 fell behind the cut, so nothing follows it.
        QCOMPARE(host.text(), "<" + QByteArray(255 - 2 - 14, 'x') + "x");
    }

    void click_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<int>("caret");

        // The caret is a byte offset behind everything inserted: 1 for "x", 3 for "<b>" and 4 for
        // "</b>" make 8. With a selection its length is added, so the next row gives 4 + 3 + 3 + 4
        // = 14.
        QTest::newRow("no selection: both texts at the caret")
            << QByteArray("B*p*<b>*</b>") << QByteArray("xy") << 1 << 1 << QByteArray("x<b></b>y") << 8;
        QTest::newRow("selection wrapped") << QByteArray("B*p*<b>*</b>") << QByteArray("one two") << 4 << 7
                                           << QByteArray("one <b>two</b>") << 14;
        QTest::newRow("backward selection") << QByteArray("B*p*<b>*</b>") << QByteArray("one two") << 7 << 4
                                            << QByteArray("one <b>two</b>") << 14;
        QTest::newRow("field 4 missing")
            << QByteArray("B*p*<br>*") << QByteArray("ab") << 1 << 1 << QByteArray("a<br>b") << 5;
        // Field 3 goes before the selected "a" and nothing after it, so the caret ends at 4 + 1 =
        // 5, in front of "b".
        QTest::newRow("field 4 missing, no trailing *")
            << QByteArray("B*p*<br>") << QByteArray("ab") << 0 << 1 << QByteArray("<br>ab") << 5;
        QTest::newRow("fields after the fourth ignored")
            << QByteArray("B*p*<i>*</i>*<u>") << QByteArray("a") << 0 << 1 << QByteArray("<i>a</i>") << 8;
        // Byte 0xAC in a field stands for a line break. At the end of the field it gives one
        // break, not two: 3 + 1 + 1 + 4 = 9.
        QTest::newRow("line mark at the end of field 3")
            << QByteArray("P*p*<p>\xac*</p>") << QByteArray("x") << 0 << 1 << QByteArray("<p>\nx</p>") << 9;
        // As soon as a field holds a mark, its last piece gets a break as well: "<p>" and "</div>"
        // are followed by one although no mark comes after them. The caret is 6 + 4 + 1 + 5 + 7 =
        // 23.
        QTest::newRow("every piece followed by a line break")
            << QByteArray("D*p*<div>\xac<p>*</p>\xac</div>") << QByteArray("x") << 0 << 1
            << QByteArray("<div>\n<p>\nx</p>\n</div>\n") << 23;
        QTest::newRow("leading line mark")
            << QByteArray("N*p*\xac<a>*") << QByteArray("") << 0 << 0 << QByteArray("\n<a>\n") << 5;
        // The literal is split because b is a hex digit and would otherwise be read as part of the
        // escape before it.
        QTest::newRow("two marks in a row give an empty line")
            << QByteArray("E*p*a\xac\xac"
                          "b*")
            << QByteArray("") << 0 << 0 << QByteArray("a\n\nb\n") << 5;
        QTest::newRow("a lone mark is one line break")
            << QByteArray("E*p*\xac*\xac") << QByteArray("s") << 0 << 1 << QByteArray("\ns\n") << 3;
        // The offset counts UTF-8 bytes: 3 for the euro sign, 1 for "s" and 2 for the accented e
        // make 6.
        QTest::newRow("Windows-1252 inserted as UTF-8")
            << QByteArray("E*p*\x80*\xe9") << QByteArray("s") << 0 << 1 << QByteArray("\u20acs\u00e9") << 6;
        // Only the texts from the file are converted. The selection may hold bytes that are not
        // valid UTF-8, such as 0xFF, and has to come through untouched.
        QTest::newRow("selected bytes kept as they are")
            << QByteArray("B*p*<b>*</b>") << QByteArray("\xc3\xa9\xff") << 0 << 3
            << QByteArray("<b>\xc3\xa9\xff</b>") << 10;
    }

    void click()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QByteArray, result);
        QFETCH(int, caret);

        ProgramFolder folder;
        folder.writeIni(onePage("0=" + entry + "\r\n", 1));
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        host.setText(text);
        host.select(from, to);
        TFlatSpeedButton *b = firstButton(pg);
        QVERIFY(b);
        b->click();
        QCOMPARE(host.text(), result);
        QCOMPARE(host.caret(), caret);
        QVERIFY(!host.editor()->hasSelectedText());
        // Opening text, selection and closing text go in as one insertion.
        QCOMPARE(host.inserted.size(), 1);

        // One undo step brings the text back as it was.
        host.editor()->undo();
        QCOMPARE(host.text(), text);
    }

    // Each page makes its controls when first shown, from the entries read at
    // start-up: a Toolbar.ini edited meanwhile changes nothing until the next start.
    void pagesMadeWhenFirstShown()
    {
        ProgramFolder folder;
        folder.writeIni("[Pages]\r\nCount=2\r\n1=A\r\n2=B\r\n[A]\r\nCount=1\r\n0=A0*pic.bmp*<a>*\r\n"
                        "[B]\r\nCount=1\r\n0=B0*pic.bmp*<b>*\r\n");
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        pg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pg));
        auto *barB = pg.findChild<ShortcutToolbar *>("tbToolsToolbar1");
        // Asks for child widgets instead of controls(), because controls() also answers for pages
        // never shown, as pagesAndNames() relies on.
        QVERIFY(barB->findChildren<TFlatSpeedButton *>().isEmpty());
        QCOMPARE(
            pg.findChild<ShortcutToolbar *>("tbToolsToolbar0")->findChildren<TFlatSpeedButton *>().size(), 1);

        folder.writeIni("[Pages]\r\nCount=2\r\n1=A\r\n2=B\r\n[A]\r\nCount=1\r\n0=A0*pic.bmp*<a>*\r\n"
                        "[B]\r\nCount=2\r\n0=Renamed*pic.bmp*<c>*\r\n1=B1*pic.bmp*<d>*\r\n");
        pg.setCurrentIndex(1);
        const QList<TFlatSpeedButton *> made = barB->findChildren<TFlatSpeedButton *>();
        // Still one button named B0, although the file now lists two entries and another name.
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.first()->text(), "B0");
        // Qt leaves a widget hidden when it is added to a parent already on screen, so controls
        // made this late have to be shown explicitly.
        QVERIFY(made.first()->isVisible());
        QVERIFY(!made.first()->icon().isNull());
        // The click reads the file as it is now.
        made.first()->click();
        // The button is tied to its key, not to its name: key 0 of section B now belongs to
        // "Renamed", whose text is <c>.
        QCOMPARE(host.text(), "<c>");
    }

    void clickRereadsTheFile()
    {
        ProgramFolder folder;
        folder.writeIni(onePage("0=B*p*<b>*</b>\r\n", 1));
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        folder.writeIni(onePage("0=B*p*<strong>*</strong>\r\n1=New*p*<new>*\r\n", 2));
        // The button made from the old entry inserts the new texts, found under the same page and
        // key.
        firstButton(pg)->click();
        QCOMPARE(host.text(), "<strong></strong>");
        // New entries wait for the next start.
        QCOMPARE(buttonCount(pg), 1);
    }

    void clickOnAChangedEntry_data()
    {
        QTest::addColumn<QByteArray>("entryNow");
        QTest::addColumn<QByteArrayList>("inserted");
        // An entry that is gone or empty inserts nothing at all. One cut short still replaces the
        // selection, but with itself and no text around it.
        QTest::newRow("entry gone") << QByteArray() << QByteArrayList{};
        QTest::newRow("entry emptied") << QByteArray("0=\r\n") << QByteArrayList{};
        QTest::newRow("cut to two fields: nothing wrapped")
            << QByteArray("0=B*p\r\n") << QByteArrayList{"sel"};
        QTest::newRow("cut to one field: nothing wrapped") << QByteArray("0=B\r\n") << QByteArrayList{"sel"};
    }

    void clickOnAChangedEntry()
    {
        QFETCH(QByteArray, entryNow);
        QFETCH(QByteArrayList, inserted);
        ProgramFolder folder;
        folder.writeIni(onePage("0=B*p*<b>*</b>\r\n", 1));
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        folder.writeIni(onePage(entryNow, 1));
        host.setText("a sel b");
        host.select(2, 5);
        firstButton(pg)->click();
        // The text ends up the same in every row, so only the record of insertions tells the two
        // cases apart.
        QCOMPARE(host.inserted, inserted);
        QCOMPARE(host.text(), "a sel b");
    }

    void missingFileAtStart()
    {
        ProgramFolder folder; // no Toolbar.ini
        ScriptedDialogs dialogs;
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        // One message and one request to end, and no page is made. The handler only counts, so
        // BuildShortcutBars() returns here.
        QCOMPARE(dialogs.messageTexts(),
                 QStringList{"An important configuration file is missing please reinstall Corvane"});
        QCOMPARE(m_endRequests, 1);
        QCOMPARE(pg.count(), 0);
    }

    void missingFileAtClick()
    {
        ProgramFolder folder;
        folder.writeIni(onePage("0=B*p*<b>*</b>\r\n", 1));
        ScriptedDialogs dialogs;
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        // The file goes after the bars are built, so the failure can come only from the reading
        // done by the click.
        QVERIFY(QFile::remove(folder.path("Toolbar.ini")));
        host.setText("abc");
        host.select(0, 3);
        firstButton(pg)->click();
        QCOMPARE(dialogs.messageTexts(), QStringList{missingToolbarIniText()});
        QCOMPARE(m_endRequests, 1);
        // The selection has to survive: a failed read must not replace it with an empty or partial
        // text.
        QVERIFY(host.inserted.isEmpty());
        QCOMPARE(host.text(), "abc");
    }

    void buttonsWrapOntoRows()
    {
        ShortcutToolbar bar(QStringLiteral("T"), nullptr);
        for (int i = 0; i < 10; ++i) {
            auto *b = new TFlatSpeedButton(&bar);
            b->setFixedSize(22, 22);
            bar.addControl(b);
        }
        // Four buttons take 88 pixels and a fifth would need 110.
        bar.resize(100, 200); // room for four in a row
        // Lays the buttons out at once, without the bar being shown.
        bar.layout()->activate();
        const QList<QWidget *> list = bar.controls();
        QCOMPARE(list[0]->pos(), QPoint(0, 0));
        QCOMPARE(list[3]->pos(), QPoint(66, 0));
        QCOMPARE(list[4]->pos(), QPoint(0, 22));
        // Index 9 is 2 * 4 + 1: third row, second column.
        QCOMPARE(list[9]->pos(), QPoint(22, 44));
        // Three rows of 22. The height asked for follows from the bar's present width.
        QCOMPARE(bar.sizeHint().height(), 66);
    }

    // The Toolbar.ini that ships, as the build lays it out next to the program.
    void shippedToolbar()
    {
        ScriptedDialogs dialogs;
        StandInHost host;
        // No ProgramFolder here, so the bars are built from the files beside the test program
        // itself.
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(pg.count() >= 6);
        int buttons = 0, separators = 0, dividers = 0, multiLine = 0;
        for (int i = 0; i < pg.count(); ++i) {
            auto *bar = pg.widget(i)->findChild<ShortcutToolbar *>();
            QCOMPARE(bar->caption(), pg.tabText(i));
            for (const QString &control : describe(bar)) {
                separators += control.startsWith("-:");
                dividers += control.startsWith("|:");
            }
            for (QWidget *w : bar->controls()) {
                auto *b = qobject_cast<TFlatSpeedButton *>(w);
                if (!b)
                    continue;
                ++buttons;
                QVERIFY2(!b->icon().isNull(), qPrintable(b->text()));
                // Set anew for each button, so the result of one click does not run into the next.
                host.setText("sel");
                host.select(0, 3);
                b->click();
                const QByteArray text = host.text();
                // Each shipped button has to keep the selection and add markup or a character
                // reference, recognised by "<" or "&", in valid UTF-8.
                QVERIFY2(text.contains("sel") && (text.contains('<') || text.contains('&')) &&
                             isValidUtf8(text),
                         qPrintable(b->text()));
                multiLine += text.contains('\n');
            }
        }
        // Floors instead of exact counts leave room for new entries, yet catch a file that was
        // read only in part, where the loops above would pass with little to check.
        QVERIFY(buttons >= 60);
        QVERIFY(separators > 0 && dividers > 0 && multiLine > 0);
        QVERIFY(dialogs.messages.isEmpty());
    }

    // The bar is as tall as the rows of the fullest page shown so far, and
    // keeps that height across tabs.
    void barHeightFollowsTheFullestPage()
    {
        ProgramFolder folder;
        QByteArray many;
        for (int i = 0; i < 12; ++i)
            many += QByteArray::number(i) + "=B" + QByteArray::number(i) + "*pic.bmp*<b>*</b>\r\n";
        folder.writeIni("[Pages]\r\nCount=2\r\n1=Few\r\n2=Many\r\n[Few]\r\nCount=1\r\n0=A*pic.bmp*<a>*\r\n"
                        "[Many]\r\nCount=12\r\n" +
                        many);
        StandInHost host;
        QTabWidget pg;
        (new ShortcutBars(host, &pg))->BuildShortcutBars();
        pg.resize(1000, 200);
        pg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pg));
        // The reference height, taken while the page with a single button is showing.
        const int oneRow = pg.sizeHint().height();
        pg.setCurrentIndex(1);
        // Twelve buttons need 264 pixels and fit in one row at this width, so changing the tab
        // changes nothing yet.
        QCOMPARE(pg.sizeHint().height(), oneRow);
        // Narrow enough for three rows of five.
        pg.resize(110, 200);
        // 110 pixels hold five buttons, so twelve take rows of 5, 5 and 2: two rows more than
        // before. The height follows the resize with a delay, hence the waiting comparison.
        QTRY_COMPARE(pg.sizeHint().height(), oneRow + 2 * 22);
        pg.setCurrentIndex(0);
        // The page with one button keeps the three-row height, so the area below does not jump
        // when tabs change.
        QCOMPARE(pg.sizeHint().height(), oneRow + 2 * 22);
        pg.resize(1000, 200);
        // The height is not a lasting maximum: once the fuller page fits in one row again, the bar
        // shrinks, even with that page hidden.
        QTRY_COMPARE(pg.sizeHint().height(), oneRow);
    }
};

QTEST_MAIN(tst_ShortcutBars)
#include "tst_ShortcutBars.moc"
