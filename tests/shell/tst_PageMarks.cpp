// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview's marked copy of a page, and which element the caret is in.
#include "editor/shell/PageMarks.h"

#include <QTest>

using namespace corvane;

// Feeds page source to PageMarks and checks its two answers, which share one numbering: start tags
// count from 0 in source order. marked gives the page back with that number in an attribute of
// each start tag, and elementAt gives the number of the innermost element around a byte offset, or
// -1 outside them all. Both tests are driven by tables of input and expected result.
class tst_PageMarks : public QObject
{
    Q_OBJECT

private slots:
    void marksEachStartTagOfTheSource_data();
    void marksEachStartTagOfTheSource();
    void findsTheElementAtAnOffset_data();
    void findsTheElementAtAnOffset();
};

void tst_PageMarks::marksEachStartTagOfTheSource_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("marked");
    // The attribute goes right behind the tag name, so it starts with a space and whatever
    // followed the name stays as it was.
    const auto m = [](int n) { return QByteArray(" data-corvane-src=\"") + QByteArray::number(n) + '"'; };
    QTest::newRow("tags") << QByteArray("<p class=x>a<BR/></p>")
                          << "<p" + m(0) + " class=x>a<BR" + m(1) + "/></p>";
    // The script is 0, the textarea 1 and the em 2: the <i> and <u> inside the first two are text
    // and use up no number.
    QTest::newRow("comments, doctype, scripts and raw text hold none")
        << QByteArray("<!DOCTYPE html><!-- <b> --><script>'<i>'</script><textarea><u></textarea><em>")
        << "<!DOCTYPE html><!-- <b> --><script" + m(0) + ">'<i>'</script><textarea" + m(1) +
               "><u></textarea><em" + m(2) + ">";
    QTest::newRow("a quoted > stays in its tag")
        << QByteArray("<a title=\"x>y\" href=z>t</a>") << "<a" + m(0) + " title=\"x>y\" href=z>t</a>";
    // A "<" followed by a space or a digit opens no tag.
    QTest::newRow("no tag") << QByteArray("a < b and 3<4") << QByteArray("a < b and 3<4");
}

void tst_PageMarks::marksEachStartTagOfTheSource()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, marked);
    QCOMPARE(PageMarks(text).marked(), marked);
}

void tst_PageMarks::findsTheElementAtAnOffset_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("at"); // the caret stands before the first "|"
    QTest::addColumn<int>("element");
    // Its start tags are numbered body 0, div 1, p 2, b 3, img 4 and br 5.
    const QByteArray page = "<body><div><p>one <b>two</b> three</p><img src=x><br></div>after</body>";
    const auto row = [&page](const char *name, const char *before, int element) {
        const QByteArray b(before);
        QTest::newRow(name) << page << b << element;
    };
    // Seven bytes put the offset just behind the "<" that opens the div, which already counts as
    // being in the div.
    row("at a start tag's <", "<body><", 1);
    row("in the start tag's name", "<body><di", 1);
    row("in text", "<body><div><p>on", 2);
    row("in a nested element", "<body><div><p>one <b>t", 3);
    // With </b> passed, the answer falls back from b to the p around it.
    row("after its end tag", "<body><div><p>one <b>two</b> th", 2);
    row("in a void element's tag", "<body><div><p>one <b>two</b> three</p><img s", 4);
    row("after a void element", "<body><div><p>one <b>two</b> three</p><img src=x><b", 5);
    // img and br have no end tag and must not stay open; after </div> only body is left.
    row("after both", "<body><div><p>one <b>two</b> three</p><img src=x><br></div>aft", 0);
    QTest::newRow("before any tag") << QByteArray("text <b>x</b>") << QByteArray("te") << -1;
    {
        // A page with an element ahead of <html> and a line break after </html>: that last break
        // belongs to no element.
        QByteArray page2 = "<b>top</b><html><body style=\"margin:0\">\n";
        for (int i = 0; i < 3; ++i)
            page2 += "<div style=\"height:50px\">" + QByteArray::number(i) + "</div>\n";
        page2 += "</body></html>\n";
        QTest::newRow("after the end of a page") << page2 << page2 << -1;
    }
    row("after the last end tag", "<body><div><p>one <b>two</b> three</p><img src=x><br></div>after</body>",
        -1);
}

void tst_PageMarks::findsTheElementAtAnOffset()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, at);
    QFETCH(int, element);
    // The offset is the length of this prefix, so a mistyped prefix would quietly test another
    // place.
    QVERIFY(text.startsWith(at));
    QCOMPARE(PageMarks(text).elementAt(at.size()), element);
}

QTEST_GUILESS_MAIN(tst_PageMarks)
#include "tst_PageMarks.moc"
