// SPDX-License-Identifier: GPL-3.0-or-later
// Matching tags: both marked, the commands, and renaming the pair as one
// types, through key events into the program's editor.
#include "editor/markup/TagMatch.h"
#include "tests/markup/MarkupFixture.h"

#include <QtTest>

using namespace corvane;
using namespace corvane::markup;

namespace {

// Pages where a browser's reading differs from counting tags of a name.
const QByteArray Page = "<!DOCTYPE html>\n<html>\n<head><title>a <b></title>\n"
                        "<script>document.write('</div><div>');</script></head>\n"
                        "<body>\n<div id=\"outer\">\n<!-- <div> -->\n<p>one\n<p>two<br>\n"
                        "<ul><li>a<li>b<ul><li>c</ul></li></ul>\n"
                        "<?php echo '</div>'; ?>\n</div>\n</body>\n</html>\n";

} // namespace

// The texts carry their own notation: "|" is the caret, "^" the other end of a selection, and "["
// with "]" enclose marked bytes. MarkupEditor takes the first two out on load; marked() and
// indicated() write them back for comparison.
class tst_TagMatch : public QObject
{
    Q_OBJECT

private slots:
    void marks_data();
    void marks();
    void marksFollowTheCaret();
    void commands_data();
    void commands();
    void rename_data();
    void rename();
    void renameIsOneUndoStepPerKey();
    void offByDefault();
};

void tst_TagMatch::marks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("marked");

    QTest::newRow("after start tag") << QByteArray("<div>|x</div>") << QByteArray("[<div>]x[</div>]");
    QTest::newRow("in start tag") << QByteArray("<d|iv class=\"a\">x</div>")
                                  << QByteArray("[<div class=\"a\">]x[</div>]");
    // The caret touches a tag from either side: here it is before the "<", two rows up behind the
    // ">".
    QTest::newRow("before start tag") << QByteArray("|<b>x</b>") << QByteArray("[<b>]x[</b>]");
    QTest::newRow("in end tag") << QByteArray("<div>x</di|v>") << QByteArray("[<div>]x[</div>]");
    QTest::newRow("letter case") << QByteArray("<DIV>x</div|>") << QByteArray("[<DIV>]x[</div>]");
    QTest::newRow("nested, same name")
        << QByteArray("<div><div>x</d|iv></div>") << QByteArray("<div>[<div>]x[</div>]</div>");
    QTest::newRow("outer of nested") << QByteArray("<div><div>x</div></div|>")
                                     << QByteArray("[<div>]<div>x</div>[</div>]");
    // With text on both sides of the caret nothing is marked, although the element around it has
    // both tags.
    QTest::newRow("text between") << QByteArray("<div>x|y</div>") << QByteArray("<div>xy</div>");
    QTest::newRow("void") << QByteArray("<p><br|></p>") << QByteArray("<p><br></p>");
    // A p cannot contain another p, so the second start tag ends the first one. The only end tag
    // belongs to the second, and the first has no partner to mark.
    QTest::newRow("p ended by the next p")
        << QByteArray("<p|>one<p>two</p>") << QByteArray("<p>one<p>two</p>");
    QTest::newRow("second p") << QByteArray("<p>one<p|>two</p>") << QByteArray("<p>one[<p>]two[</p>]");
    QTest::newRow("end p to second p")
        << QByteArray("<p>one<p>two</p|>") << QByteArray("<p>one[<p>]two[</p>]");
    // A div inside a p ends the p as well, so the p has no end tag of its own.
    QTest::newRow("p ended by a block")
        << QByteArray("<div><p|>x<div>y</div></div>") << QByteArray("<div><p>x<div>y</div></div>");
    QTest::newRow("li ended by the list") << QByteArray("<ul><li|>a</ul>") << QByteArray("<ul><li>a</ul>");
    // Both li are left open and end with the list, so they must not keep </ul> from finding its
    // <ul>.
    QTest::newRow("list over open li")
        << QByteArray("<ul|><li>a<li>b</ul>") << QByteArray("[<ul>]<li>a<li>b[</ul>]");
    // The inner li is ended by </ul>, so the last </li> belongs to the outer one. Counting li tags
    // alone would pair it with the inner. The next row asks the same from the other end.
    QTest::newRow("li around a nested list, from its end")
        << QByteArray("<li>a<ul><li>b</ul></li|>") << QByteArray("[<li>]a<ul><li>b</ul>[</li>]");
    QTest::newRow("li around a nested list, from its start")
        << QByteArray("<li|>a<ul><li>b</ul></li>") << QByteArray("[<li>]a<ul><li>b</ul>[</li>]");
    QTest::newRow("comment skipped") << QByteArray("<div|><!-- </div> -->x</div>")
                                     << QByteArray("[<div>]<!-- </div> -->x[</div>]");
    // Searching from the end tag meets the commented <div> before the real one and has to pass it
    // by.
    QTest::newRow("comment skipped backwards")
        << QByteArray("<div><!-- <div> -->x</div|>") << QByteArray("[<div>]<!-- <div> -->x[</div>]");
    QTest::newRow("script skipped") << QByteArray("<div|><script>w('</div>');</script></div>")
                                    << QByteArray("[<div>]<script>w('</div>');</script>[</div>]");
    // In a script "a<b" and '<p>' are just text; only the script's own end tag closes it.
    QTest::newRow("script itself") << QByteArray("<script|>if (a<b) w('<p>');</script>")
                                   << QByteArray("[<script>]if (a<b) w('<p>');[</script>]");
    QTest::newRow("PHP skipped") << QByteArray("<div><?php echo '<div>'; ?></div|>")
                                 << QByteArray("[<div>]<?php echo '<div>'; ?>[</div>]");
    // The "?>" of a PHP block does not end the tag around it, nor do quotes inside the block upset
    // the attributes. The caret stands between PHP's ">" and the tag's own.
    QTest::newRow("PHP in a tag")
        << QByteArray("<a href=\"<?= $u ?>\" <?php if ($x) echo 'id=\"y\"' ?>|>x</a>")
        << QByteArray("[<a href=\"<?= $u ?>\" <?php if ($x) echo 'id=\"y\"' ?>>]x[</a>]");
    // replace() changes its object, so it works on a copy of Page. The end tag is looked up
    // together with the "?>" line before it, because "</div>" alone also occurs in the script and
    // in the PHP string.
    QTest::newRow("page: outer div") << QByteArray(Page).replace("<div id", "<div| id")
                                     << QByteArray(Page)
                                            .replace("<div id=\"outer\">", "[<div id=\"outer\">]")
                                            .replace("?>\n</div>", "?>\n[</div>]");
    QTest::newRow("page: body")
        << QByteArray(Page).replace("</body>", "</body|>")
        << QByteArray(Page).replace("<body>", "[<body>]").replace("</body>", "[</body>]");
    // A title holds text only, so the <b> in it opens no element.
    QTest::newRow("page: title") << QByteArray(Page).replace("<title>", "<title|>")
                                 << QByteArray(Page).replace("<title>a <b></title>",
                                                             "[<title>]a <b>[</title>]");
}

void tst_TagMatch::marks()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, marked);
    test::MarkupEditor e;
    auto *match = new TagMatch(e.get());
    // Renaming stays off, so the marks must not depend on it.
    match->setHighlighting(true);
    e.load(text);
    e.settle();
    QCOMPARE(e.indicated(TagMatch::Indicator), marked);
}

void tst_TagMatch::marksFollowTheCaret()
{
    test::MarkupEditor e;
    auto *match = new TagMatch(e.get());
    match->setHighlighting(true);
    e.load("<ul>\n<li>|a</li>\n</ul>");
    e.settle();
    QCOMPARE(e.indicated(TagMatch::Indicator), QByteArray("<ul>\n[<li>]a[</li>]\n</ul>"));
    // Moves from behind <li> into </ul> on the next line, so the marks must leave one pair and
    // appear on the other.
    QTest::keyClick(e.get(), Qt::Key_Down);
    e.settle();
    QCOMPARE(e.indicated(TagMatch::Indicator), QByteArray("[<ul>]\n<li>a</li>\n[</ul>]"));
    QTest::keyClick(e.get(), Qt::Key_Up);
    QTest::keyClick(e.get(), Qt::Key_Left);
    // Makes the start tag <lix> while </li> stays as it is, since renaming is off. The names no
    // longer match, and the old marks have to go.
    e.type("x");
    e.settle();
    QCOMPARE(e.indicated(TagMatch::Indicator), QByteArray("<ul>\n<lix>a</li>\n</ul>"));
    match->setHighlighting(false);
    // Goes back into </ul>, whose pair was marked before; with highlighting off nothing may
    // appear.
    QTest::keyClick(e.get(), Qt::Key_Down);
    e.settle();
    QCOMPARE(e.indicated(TagMatch::Indicator), QByteArray("<ul>\n<lix>a</li>\n</ul>"));
}

void tst_TagMatch::commands_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("done");

    // The caret goes to the front of the other tag, whichever direction it comes from.
    QTest::newRow("go: start to end") << QByteArray("go") << QByteArray("<div cl|ass=x>a</div>")
                                      << QByteArray("<div class=x>a|</div>") << true;
    QTest::newRow("go: end to start")
        << QByteArray("go") << QByteArray("<div>a</div|>") << QByteArray("|<div>a</div>") << true;
    // In text the target is the start of the innermost element, even one without an end tag like
    // this li.
    QTest::newRow("go: in text, to the element's start")
        << QByteArray("go") << QByteArray("<ul><li>a|b</ul>") << QByteArray("<ul>|<li>ab</ul>") << true;
    QTest::newRow("go: past a comment") << QByteArray("go") << QByteArray("<b|><!-- </b> --></b>")
                                        << QByteArray("<b><!-- </b> -->|</b>") << true;
    QTest::newRow("go: nothing") << QByteArray("go") << QByteArray("plain |text") << QByteArray("plain |text")
                                 << false;
    QTest::newRow("select: at a tag") << QByteArray("select") << QByteArray("<p>x <b|>y</b> z</p>")
                                      << QByteArray("<p>x ^<b>y</b>| z</p>") << true;
    QTest::newRow("select: in text") << QByteArray("select") << QByteArray("<p>x <b>y|</b> z</p>")
                                     << QByteArray("<p>x ^<b>y</b>| z</p>") << true;
    // The selection already covers the b element exactly, so the command widens it to the parent.
    // Repeating it climbs one element at a time.
    QTest::newRow("select: again, the parent")
        << QByteArray("select") << QByteArray("<div><p>x ^<b>y</b>| z</p></div>")
        << QByteArray("<div>^<p>x <b>y</b> z</p>|</div>") << true;
    // Neither p has an end tag, so the selection passes both and takes the div.
    QTest::newRow("select: past an open p") << QByteArray("select") << QByteArray("<div><p>one<p>t|wo</div>")
                                            << QByteArray("^<div><p>one<p>two</div>|") << true;
    QTest::newRow("select: a void element")
        << QByteArray("select") << QByteArray("<p>a<br|>b</p>") << QByteArray("<p>a^<br>|b</p>") << true;
    // With no element around, the command reports false and leaves the selection alone.
    QTest::newRow("select: nothing around")
        << QByteArray("select") << QByteArray("^text|") << QByteArray("^text|") << false;
}

void tst_TagMatch::commands()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(bool, done);
    test::MarkupEditor e;
    auto *match = new TagMatch(e.get());
    e.load(before);
    // Runs right after loading, with highlighting and renaming off and without settle(), so the
    // commands have to read the text for themselves.
    QCOMPARE(command == "go" ? match->goToMatchingTag() : match->selectElement(), done);
    QCOMPARE(e.marked(), after);
}

void tst_TagMatch::rename_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("insert in start tag")
        << QByteArray("<di|v>x</div>") << QByteArray("a") << QByteArray("<dia|v>x</diav>");
    // After three backspaces both names are empty, giving <>x</>. The two places still have to be
    // treated as a pair for the letters that follow.
    QTest::newRow("retype start tag")
        << QByteArray("<div|>x</div>") << QByteArray("\b\b\bsection") << QByteArray("<section|>x</section>");
    QTest::newRow("retype end tag") << QByteArray("<div>x</div|>") << QByteArray("\b\b\bp")
                                    << QByteArray("<p>x</p|>");
    // \x7f sends the Delete key, with the caret before the name. In a C++ string a letter from a
    // to f right behind it would be read as part of the escape.
    QTest::newRow("delete key") << QByteArray("<|span>x</span>") << QByteArray("\x7f\x7f\x7f\x7f")
                                << QByteArray("<|>x</>");
    QTest::newRow("emptied, typed anew")
        << QByteArray("<b|>x</b>") << QByteArray("\bem") << QByteArray("<em|>x</em>");
    // Typing over a selection deletes and inserts with one key, and both have to reach the end
    // tag.
    QTest::newRow("selected name typed over")
        << QByteArray("<^div|>x</div>") << QByteArray("p") << QByteArray("<p|>x</p>");
    QTest::newRow("outer of nested") << QByteArray("<div><div>x</div></div|>") << QByteArray("\b\b\bnav")
                                     << QByteArray("<nav><div>x</div></nav|>");
    QTest::newRow("over open p") << QByteArray("<div|><p>a<p>b</div>") << QByteArray("\b\b\bmain")
                                 << QByteArray("<main|><p>a<p>b</main>");
    QTest::newRow("attributes stay") << QByteArray("<a| href=\"x\">y</a>") << QByteArray("\bb")
                                     << QByteArray("<b| href=\"x\">y</b>");
    // The first p is ended by the second and has no end tag, so only the typed tag changes.
    QTest::newRow("no end tag") << QByteArray("<p|>a<p>b") << QByteArray("re") << QByteArray("<pre|>a<p>b");
    // From the blank on, typing is in the attributes, so " id" must not get into the end tag.
    QTest::newRow("space ends the name")
        << QByteArray("<div|>x</div>") << QByteArray(" id") << QByteArray("<div id|>x</div>");
    // This deletes the slash, not a part of the name, so the start tag keeps its name.
    QTest::newRow("backspace at the name's start")
        << QByteArray("<div>x</|div>") << QByteArray("\b") << QByteArray("<div>x<|div>");
    // Tags in a comment are no tags, so typing there changes one place only.
    QTest::newRow("in a comment") << QByteArray("<!-- <b|>x</b> -->") << QByteArray("r")
                                  << QByteArray("<!-- <br|>x</b> -->");
    QTest::newRow("page")
        << QByteArray(Page).replace("<div id", "<div| id") << QByteArray("\b\b\bsection")
        << QByteArray(Page).replace("<div id", "<section| id").replace("?>\n</div>", "?>\n</section>");
}

void tst_TagMatch::rename()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, after);
    test::MarkupEditor e;
    auto *match = new TagMatch(e.get());
    match->setRenaming(true);
    e.load(before);
    // All keys go in without settle() between them, so the other tag has to be kept up with each
    // key, not some time later.
    e.type(keys);
    QCOMPARE(e.marked(), after);
}

void tst_TagMatch::renameIsOneUndoStepPerKey()
{
    test::MarkupEditor e;
    auto *match = new TagMatch(e.get());
    match->setRenaming(true);
    e.load("<div>\n<p>x</p>\n</div|>");
    // Five keys take the name through di, d, nothing, u and ul. The caret is in the end tag, so
    // each change to the start tag also shifts the caret's position, and it must still stand
    // behind its own name.
    e.type("\b\b\bul");
    QCOMPARE(e.marked(), QByteArray("<ul>\n<p>x</p>\n</ul|>"));
    e.get()->undo();
    // One undo takes the l out of both tags. If the two edits were separate steps, the names would
    // differ here.
    QCOMPARE(e.marked(), QByteArray("<u>\n<p>x</p>\n</u|>"));
    // Loading leaves nothing to undo, so the loop stops at the loaded text.
    while (e.get()->isUndoAvailable())
        e.get()->undo();
    QCOMPARE(editortext::bytes(e.get()), "<div>\n<p>x</p>\n</div>");
    // One redo repeats the first backspace, again in both tags at once.
    e.get()->redo();
    QCOMPARE(editortext::bytes(e.get()), "<di>\n<p>x</p>\n</di>");
}

void tst_TagMatch::offByDefault()
{
    test::MarkupEditor e;
    auto *match = new TagMatch(e.get());
    QVERIFY(!match->highlighting() && !match->renaming());
    e.load("<div|>x</div>");
    e.settle();
    // Backspace and x turn div into dix in the start tag only; the end tag keeps its name as long
    // as renaming has not been asked for.
    e.type("\bx");
    QCOMPARE(e.marked(), QByteArray("<dix|>x</div>"));
    QCOMPARE(e.indicated(TagMatch::Indicator), QByteArray("<dix>x</div>"));
}

QTEST_MAIN(tst_TagMatch)
#include "tst_TagMatch.moc"
