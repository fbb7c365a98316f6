// SPDX-License-Identifier: GPL-3.0-or-later
// Closing tags as one types, through key events into the program's editor.
#include "editor/markup/CloseTags.h"
#include "tests/markup/MarkupFixture.h"

#include <QtTest>

using namespace corvane;
using namespace corvane::markup;

// Each test attaches CloseTags to a fresh MarkupEditor, loads a text, sends keys and compares text
// and caret in one string. In the tables '|' is the caret, so a row also fails if the right text
// is inserted but the caret ends up elsewhere.
class tst_CloseTags : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void oneUndoRemovesWhatWasInserted_data();
    void oneUndoRemovesWhatWasInserted();
    void otherHighlightersAreLeftAlone();
};

// The first rows end a start tag with '>', which may add the end tag behind the caret. The rows
// from "</ div" on type only "</", which may complete the name and move the caret past it.
void tst_CloseTags::typing_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("after");

    // '>' of a start tag
    QTest::newRow("div") << QByteArray("|") << QByteArray("<div>") << QByteArray("<div>|</div>");
    // The end tag copies the name letter by letter, although HTML itself ignores case.
    QTest::newRow("case kept") << QByteArray("|") << QByteArray("<DiV>") << QByteArray("<DiV>|</DiV>");
    // The '>' within the quoted title doesn't end the tag. Only the last key does, so one end tag
    // appears and not two.
    QTest::newRow("attributes") << QByteArray("|") << QByteArray("<a href=\"x.html\" title='a>b'>")
                                << QByteArray("<a href=\"x.html\" title='a>b'>|</a>");
    // The hyphen belongs to the name; stopping at it would give an end tag for "my".
    QTest::newRow("custom element") << QByteArray("|") << QByteArray("<my-card>")
                                    << QByteArray("<my-card>|</my-card>");
    // The text before the caret has 7 characters but 9 bytes, as each accented letter takes two. A
    // position counted in characters would put the end tag in the wrong place.
    QTest::newRow("after text in UTF-8") << QByteArray("<p>\xc3\xa9t\xc3\xa9 |") << QByteArray("<b>")
                                         << QByteArray("<p>\xc3\xa9t\xc3\xa9 <b>|</b>");
    // Void elements have no content and no end tag, so the text stays as typed.
    QTest::newRow("void br") << QByteArray("|") << QByteArray("<br>") << QByteArray("<br>|");
    QTest::newRow("void img") << QByteArray("|") << QByteArray("<img src=\"a.png\" alt=\"\">")
                              << QByteArray("<img src=\"a.png\" alt=\"\">|");
    // Void names are recognised in capitals, too.
    QTest::newRow("void INPUT") << QByteArray("|") << QByteArray("<INPUT type=text>")
                                << QByteArray("<INPUT type=text>|");
    QTest::newRow("void meta, link") << QByteArray("<head>|</head>")
                                     << QByteArray("<meta charset=\"utf-8\"><link rel=\"icon\">")
                                     << QByteArray(
                                            "<head><meta charset=\"utf-8\"><link rel=\"icon\">|</head>");
    // The slash closes the element by itself, so nothing is added.
    QTest::newRow("self-closing") << QByteArray("|") << QByteArray("<svg/>") << QByteArray("<svg/>|");
    // "</" has completed the name already; what is typed after it stays.
    QTest::newRow("end tag typed") << QByteArray("<div>x|") << QByteArray("</div>")
                                   << QByteArray("<div>x</div>div>|");
    // From here to the PHP row the tag is typed where it is not live markup: in a comment, a
    // script, a style sheet, a textarea or PHP code. In each it stays as typed.
    QTest::newRow("in a comment") << QByteArray("<!-- | -->") << QByteArray("<b>")
                                  << QByteArray("<!-- <b>| -->");
    QTest::newRow("in a script") << QByteArray("<script>var s = '|';</script>") << QByteArray("<b>")
                                 << QByteArray("<script>var s = '<b>|';</script>");
    QTest::newRow("in a style sheet")
        << QByteArray("<style>\n|\n</style>") << QByteArray("<b>") << QByteArray("<style>\n<b>|\n</style>");
    QTest::newRow("in a textarea") << QByteArray("<textarea>|</textarea>") << QByteArray("<b>")
                                   << QByteArray("<textarea><b>|</textarea>");
    QTest::newRow("in PHP") << QByteArray("<?php echo '|'; ?>") << QByteArray("<b>")
                            << QByteArray("<?php echo '<b>|'; ?>");
    // Once the PHP block has ended, tags are completed again.
    QTest::newRow("after PHP") << QByteArray("<?php echo 1; ?>\n|") << QByteArray("<em>")
                               << QByteArray("<?php echo 1; ?>\n<em>|</em>");
    // Only the '>' is missing and the </div> below already belongs to this tag, so adding one
    // would leave two end tags for one div.
    QTest::newRow("end tag already there")
        << QByteArray("<div class=\"a\"|\n  <p>x</p>\n</div>") << QByteArray(">")
        << QByteArray("<div class=\"a\">|\n  <p>x</p>\n</div>");
    // The earlier p has no end tag either, and that must not keep the new one from getting its
    // own.
    QTest::newRow("open p before") << QByteArray("<p>one\n|") << QByteArray("<p>")
                                   << QByteArray("<p>one\n<p>|</p>");
    // The list item behind the caret is open and has no end tag to lend, so the new item gets one.
    QTest::newRow("li before open li") << QByteArray("<ul>\n|<li>b</li>\n</ul>") << QByteArray("<li>")
                                       << QByteArray("<ul>\n<li>|</li><li>b</li>\n</ul>");
    QTest::newRow("li in a list of open li")
        << QByteArray("<ul>\n<li>a\n|\n<li>c\n</ul>") << QByteArray("<li>")
        << QByteArray("<ul>\n<li>a\n<li>|</li>\n<li>c\n</ul>");
    // The end tag further down belongs to the div around the caret. It neither serves the p nor
    // stops it from being completed.
    QTest::newRow("p in a div closed later")
        << QByteArray("<div>\n|\n</div>") << QByteArray("<p>") << QByteArray("<div>\n<p>|</p>\n</div>");

    // "</"
    QTest::newRow("</ div") << QByteArray("<div>text|") << QByteArray("</") << QByteArray("<div>text</div>|");
    // The name is taken from the open start tag, capital letter included.
    QTest::newRow("</ keeps the start tag's case")
        << QByteArray("<Section>|") << QByteArray("</") << QByteArray("<Section></Section>|");
    // With div and span both open, the one opened last is closed.
    QTest::newRow("</ innermost") << QByteArray("<div><span>a|") << QByteArray("</")
                                  << QByteArray("<div><span>a</span>|");
    // The span is already closed, so the search goes on outwards to the div.
    QTest::newRow("</ after closed child")
        << QByteArray("<div><span>a</span>|") << QByteArray("</") << QByteArray("<div><span>a</span></div>|");
    // br and img stand nearer to the caret but are never open, so the td is closed.
    QTest::newRow("</ past void elements") << QByteArray("<td>a<br><img src=x>|") << QByteArray("</")
                                           << QByteArray("<td>a<br><img src=x></td>|");
    // The second li ends the first without an end tag, so only one item is open.
    QTest::newRow("</ open li") << QByteArray("<ul>\n<li>a\n<li>b|") << QByteArray("</")
                                << QByteArray("<ul>\n<li>a\n<li>b</li>|");
    // The </ul> ends the inner list along with its open item b. What remains innermost is the
    // outer li, not the inner one.
    QTest::newRow("</ li around a nested list") << QByteArray("<ul><li>a<ul><li>b</ul>|") << QByteArray("</")
                                                << QByteArray("<ul><li>a<ul><li>b</ul></li>|");
    // A div can't stand inside a p, so its start tag has ended the p. The section is the innermost
    // element still open.
    QTest::newRow("</ p ended by a block") << QByteArray("<section><p>x<div>y</div>|") << QByteArray("</")
                                           << QByteArray("<section><p>x<div>y</div></section>|");
    QTest::newRow("</ open p") << QByteArray("<div><p>one<p>two|") << QByteArray("</")
                               << QByteArray("<div><p>one<p>two</p>|");
    // In this row and the next two, a tag inside a comment, a script string or PHP code doesn't
    // count as open, so the div is closed.
    QTest::newRow("</ past comment") << QByteArray("<div><!-- <span> -->|") << QByteArray("</")
                                     << QByteArray("<div><!-- <span> --></div>|");
    QTest::newRow("</ past script") << QByteArray("<div><script>var a = '<b>';</script>|") << QByteArray("</")
                                    << QByteArray("<div><script>var a = '<b>';</script></div>|");
    QTest::newRow("</ past PHP") << QByteArray("<div><?php echo '<i>'; ?>|") << QByteArray("</")
                                 << QByteArray("<div><?php echo '<i>'; ?></div>|");
    // Inside a style element the content is not markup, yet its own end tag is still completed.
    QTest::newRow("</ in style") << QByteArray("<style>p { color: red }\n|") << QByteArray("</")
                                 << QByteArray("<style>p { color: red }\n</style>|");
    // The end tag stands directly at the caret, so the caret moves behind it and the text stays
    // the same, with one </style>.
    QTest::newRow("</ before its end tag steps over it")
        << QByteArray("<style>\np {}\n|</style></head>") << QByteArray("</")
        << QByteArray("<style>\np {}\n</style>|</head>");
    // With the letter b between the caret and the end tag there is nothing to step over, so a new
    // end tag is written and the later one stays.
    QTest::newRow("</ with its end tag further on")
        << QByteArray("<div>a|b</div>") << QByteArray("</") << QByteArray("<div>a</div>|b</div>");
    QTest::newRow("</ in a comment") << QByteArray("<div><!-- |") << QByteArray("</")
                                     << QByteArray("<div><!-- </|");
    // With no open element there is no name to add, and the two typed characters remain.
    QTest::newRow("</ nothing open") << QByteArray("<p>a</p>|") << QByteArray("</")
                                     << QByteArray("<p>a</p></|");
    // The doctype, the closed title and head and the void meta are all passed before the caret.
    // The '>' adds </h1> behind the caret, and "Hi" then lands between the two tags.
    QTest::newRow("a page") << QByteArray("<!DOCTYPE html>\n<html>\n<head>\n<title>T</title>\n"
                                          "<meta charset=utf-8>\n</head>\n<body>\n|")
                            << QByteArray("<h1>Hi")
                            << QByteArray("<!DOCTYPE html>\n<html>\n<head>\n<title>T</title>\n"
                                          "<meta charset=utf-8>\n</head>\n<body>\n<h1>Hi|</h1>");
}

void tst_CloseTags::typing()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, after);
    test::MarkupEditor e;
    // Attached before the keys are sent, since it works on what is typed. Loading comes before
    // typing, so the row's starting text has its caret in place for the first key.
    new CloseTags(e.get());
    e.load(before);
    e.type(keys);
    QCOMPARE(e.marked(), after);
}

// The last column shows that the typed characters survive the undo: after "</" became "</div>",
// one step takes away "div>" and leaves "</".
void tst_CloseTags::oneUndoRemovesWhatWasInserted_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("afterUndo");
    QTest::newRow("start tag") << QByteArray("|") << QByteArray("<div>") << QByteArray("<div>|</div>")
                               << QByteArray("<div>|");
    QTest::newRow("end tag") << QByteArray("<div>x|") << QByteArray("</") << QByteArray("<div>x</div>|")
                             << QByteArray("<div>x</|");
}

void tst_CloseTags::oneUndoRemovesWhatWasInserted()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, afterUndo);
    test::MarkupEditor e;
    new CloseTags(e.get());
    e.load(before);
    e.type(keys);
    // Makes sure that something was inserted. Without it, the undo would take back typed keys and
    // the second comparison would mislead.
    QCOMPARE(e.marked(), typed);
    e.get()->undo();
    QCOMPARE(e.marked(), afterUndo);
}

// In JavaScript a tag inside a string is ordinary text. The same "<div>" that gains an end tag in
// an empty HTML editor must stay as typed here.
void tst_CloseTags::otherHighlightersAreLeftAlone()
{
    test::MarkupEditor e(Highlighter::JavaScript);
    new CloseTags(e.get());
    e.load("|");
    e.type("x = '<div>';");
    QCOMPARE(e.marked(), QByteArray("x = '<div>';|"));
}

QTEST_MAIN(tst_CloseTags)
#include "tst_CloseTags.moc"
