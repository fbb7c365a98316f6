// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/StandInHost.h"

#include "editor/aids/uMetaTag.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

class tst_uMetaTag : public QObject
{
    Q_OBJECT

private slots:
    void tags_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("text");

        // An empty description gives empty content, without a blank, so memoLines must return no
        // line for an empty text.
        QTest::newRow("all empty: three empty tags") << ""
                                                     << ""
                                                     << ""
                                                     << "<meta name =\"author\" content = \"\">\n"
                                                        "<meta name =\"description\" content = \"\">\n"
                                                        "<meta name =\"Keywords\" content = \"\">\n";
        // The blank goes in front of a description line, not between two, which is why the content
        // starts with one.
        QTest::newRow("each description line after a blank")
            << "Ann"
            << "first line\nsecond line"
            << ""
            << "<meta name =\"author\" content = \"Ann\">\n"
               "<meta name =\"description\" content = \" first line second line\">\n"
               "<meta name =\"Keywords\" content = \"\">\n";
        QTest::newRow("keyword lines joined with nothing between")
            << ""
            << ""
            << "html,\ncss"
            << "<meta name =\"author\" content = \"\">\n"
               "<meta name =\"description\" content = \"\">\n"
               "<meta name =\"Keywords\" content = \"html,css\">\n";
        // With the blank in front, the description becomes two blanks, x and one blank. Quotes,
        // ampersands and angle brackets pass through unchanged.
        QTest::newRow("nothing escaped or trimmed")
            << " \"Al\" & <Bo> "
            << " x "
            << " y "
            << "<meta name =\"author\" content = \" \"Al\" & <Bo> \">\n"
               "<meta name =\"description\" content = \"  x \">\n"
               "<meta name =\"Keywords\" content = \" y \">\n";
        QTest::newRow("a final line break adds no line")
            << ""
            << "one\n"
            << "k\n"
            << "<meta name =\"author\" content = \"\">\n"
               "<meta name =\"description\" content = \" one\">\n"
               "<meta name =\"Keywords\" content = \"k\">\n";
        // The description has three lines: a, an empty one and b. A blank before each of them
        // leaves two blanks between a and b.
        QTest::newRow("an empty line still counts") << ""
                                                    << "a\n\nb"
                                                    << "\n"
                                                    << "<meta name =\"author\" content = \"\">\n"
                                                       "<meta name =\"description\" content = \" a  b\">\n"
                                                       "<meta name =\"Keywords\" content = \"\">\n";
    }

    void tags()
    {
        QFETCH(QString, author);
        QFETCH(QString, description);
        QFETCH(QString, keywords);
        QFETCH(QString, text);
        QCOMPARE(buildMetaTags(author, memoLines(description), memoLines(keywords)), text);

        // The same through the dialog's fields and its OK button.
        StandInHost host;
        host.setText("<head>\n</head>");
        // Offset 7 is the start of the second line: the head tag has six characters and its LF is
        // the seventh.
        host.select(7, 7);
        TfrmMeta dialog(host, host.hostWidget());
        dialog.txtAuthor()->setText(author);
        dialog.memDesc()->setPlainText(description);
        dialog.memKey()->setPlainText(keywords);
        // click() works on a dialog that was not shown, so no event loop is needed here.
        dialog.findChild<QPushButton *>("Button1")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The three tags arrive as one insertion.
        QCOMPARE(host.inserted, QByteArrayList{text.toUtf8()});
        QCOMPARE(host.text(), "<head>\n" + text.toUtf8() + "</head>");
        // The host counts bytes, so the caret is compared with the UTF-8 length.
        QCOMPARE(host.caret(), 7 + text.toUtf8().size());
    }

    void typedLinesNotWrappedOnes()
    {
        StandInHost host;
        TfrmMeta dialog(host, host.hostWidget());
        // Shown so that the field lays out its text and wraps it; 200 letters are far wider than
        // the 229 pixel dialog.
        dialog.show();
        const QString longLine(200, u'w');
        dialog.memDesc()->setPlainText(longLine);
        dialog.findChild<QPushButton *>("Button1")->click();
        // value(0) gives an empty array when nothing was inserted, so the check fails instead of
        // indexing out of range.
        QVERIFY(host.inserted.value(0).contains("content = \" " + longLine.toUtf8() + "\">"));
    }

    void cancelInsertsNothing()
    {
        StandInHost host;
        host.setText("abc");
        // The whole text is selected, so an insertion, even an empty one, would change it.
        host.select(0, 3);
        TfrmMeta dialog(host, host.hostWidget());
        dialog.txtAuthor()->setText("Ann");
        dialog.findChild<QPushButton *>("Button2")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(host.inserted.isEmpty());
        QCOMPARE(host.text(), "abc");
    }

    void window()
    {
        StandInHost host;
        TfrmMeta dialog(host, host.hostWidget());
        QCOMPARE(dialog.objectName(), "frmMeta");
        QCOMPARE(dialog.windowTitle(), "Meta Tags");
        QCOMPARE(dialog.size(), QSize(229, 269));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        auto *pages = dialog.findChild<QTabWidget *>();
        QCOMPARE(pages->tabText(0), "&Simple");
        QCOMPARE(pages->widget(0)->objectName(), "tsSimple");
        QStringList labels;
        // findChildren returns the labels in the order they were added to the page, so the
        // comparison depends on that order.
        for (const QLabel *label : pages->widget(0)->findChildren<QLabel *>())
            labels << label->text();
        QCOMPARE(labels, (QStringList{"Author", "Site Description", "Keywords"}));
        QCOMPARE(dialog.findChild<QPushButton *>("Button1")->text(), "&OK");
        QCOMPARE(dialog.findChild<QPushButton *>("Button2")->text(), "&Cancel");
        QCOMPARE(dialog.memDesc()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(dialog.memKey()->objectName(), "memKey");
        QVERIFY(dialog.txtAuthor()->text().isEmpty());
    }
};

QTEST_MAIN(tst_uMetaTag)
#include "tst_uMetaTag.moc"
