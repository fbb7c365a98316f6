// SPDX-License-Identifier: GPL-3.0-or-later
// Emmet's abbreviations through the real main window's editor on real pages:
// the keys typed, the text they leave and where the caret goes.
#include "editor/complete/AbbreviationExpander.h"
#include "editor/complete/CompletionOptions.h"
#include "tests/complete/CompleteFixture.h"

#include <QElapsedTimer>

using namespace corvane;
using Sci = QsciScintillaBase;
using test::sci;

// Checks expansion and wrapping by what the page holds after the keys. A table row names an anchor
// in a test page, the input and the text expected from the anchor's line on; the test opens the
// page, puts the caret after the anchor, sends the keys and compares the text with the caret or
// selection marked in it. Qt Test runs init and cleanup around each row, so the window, the page
// copy and the prompt set by wrap do not carry over to the next.
class tst_Abbreviations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void expand_data();
    void expand();
    void oneUndoStep();
    void wrap_data();
    void wrap();
    void offLeavesTheKeysAsTheyWere();

private:
    std::unique_ptr<test::CompleteFixture> m_fixture;
};

// Runs before each data row too, so a row never sees text or places left by the one before it.
void tst_Abbreviations::init()
{
    // The option goes in through the constructor because it has to be on before the window is
    // built.
    m_fixture = std::make_unique<test::CompleteFixture>(
        std::initializer_list<const char *>{complete::AbbreviationsOption});
}

void tst_Abbreviations::cleanup()
{
    // The prompt set in wrap holds references to that function's locals, which are gone by now. Qt
    // Test calls cleanup after a failed row as well, so the prompt is taken back there too.
    complete::setAbbreviationPrompt({});
    m_fixture.reset();
}

// A character that is a hex digit must not follow an escape such as \x05 directly: "\x05a" is read
// as the one character 0x5A, a capital Z. The rows here go on with letters that are not hex
// digits.
void tst_Abbreviations::expand_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("anchor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("text"); // from the anchor's line on

    const QString page = QStringLiteral("page.html");
    QTest::newRow("list")
        << page << QByteArray("<p>end") << "\nul>li.item*3\x05"
        << QByteArray("<p>end\r\n<ul>\r\n\t<li class=\"item\">|</li>\r\n\t<li class=\"item\"></li>\r\n"
                      "\t<li class=\"item\"></li>\r\n</ul>\r\n</body>");
    // The key leaves the caret in the first li, "one" fills it, Tab moves to the second and "two"
    // goes there.
    QTest::newRow("Tab to the next place")
        << page << QByteArray("<p>end") << "\nul>li*2\x05one\ttwo"
        << QByteArray("<p>end\r\n<ul>\r\n\t<li>one</li>\r\n\t<li>two|</li>\r\n</ul>\r\n");
    // Two p make two places, so the second Tab leaves the last one and x lands behind its end tag.
    QTest::newRow("Tab past the last place") << page << QByteArray("<p>end") << "\np*2\x05one\ttwo\tx"
                                             << QByteArray("<p>end\r\n<p>one</p>\r\n<p>two</p>x|\r\n");
    // Going back selects what the place holds: "new" replaces "one" instead of joining it.
    QTest::newRow("Shift+Tab back") << page << QByteArray("<p>end") << "\np*2\x05one\ttwo\x1fnew"
                                    << QByteArray("<p>end\r\n<p>new|</p>\r\n<p>two</p>\r\n");
    // After Escape the Tab key puts in a tab character and the second p stays empty.
    QTest::newRow("Escape ends the places") << page << QByteArray("<p>end") << "\np*2\x05one\x1b\t"
                                            << QByteArray("<p>end\r\n<p>one\t|</p>\r\n<p></p>\r\n");
    // The empty href comes first, then the element's content, so one Tab leads from the address to
    // the link text.
    QTest::newRow("attributes to fill") << page << QByteArray("<p>end") << " a\x05x.html\tHome"
                                        << QByteArray("<p>end <a href=\"x.html\">Home|</a>\r\n");
    // The braces fill the p, which leaves no empty place, and the caret goes behind the whole
    // expansion.
    QTest::newRow("text and id") << page << QByteArray("<p>end") << "\ndiv#main>p{Hi}\x05"
                                 << QByteArray("<p>end\r\n<div id=\"main\">\r\n\t<p>Hi</p>\r\n</div>|\r\n");
    // The two tabs typed before the abbreviation are repeated on the lines it adds, with one more
    // for the nested p.
    QTest::newRow("indented line") << page << QByteArray("<li>one") << "\n\t\tdiv>p\x05"
                                   << QByteArray(
                                          "<li>one\r\n\t\t<div>\r\n\t\t\t<p>|</p>\r\n\t\t</div>\r\n<li>two");
    QTest::newRow("after text on the line") << page << QByteArray("Unclosed paragraph") << " b\x05"
                                            << QByteArray("<p>Unclosed paragraph <b>|</b>\r\n");
    // CSS abbreviations where CSS is written.
    QTest::newRow("in <style>") << page << QByteArray("color: red;\r\n  ") << "m10\x05"
                                << QByteArray("  color: red;\r\n  margin: 10px;|\r\n}");
    QTest::newRow("in style=\"\"") << page << QByteArray("<div style=\"") << "p5\x05"
                                   << QByteArray("<div style=\"padding: 5px;|\">here</div>");
    // The sheet has plain \n breaks where the page has \r\n.
    QTest::newRow("style sheet") << QStringLiteral("sheet.css") << QByteArray("bold;\n  ") << "dib\x05"
                                 << QByteArray("  font-weight: bold;\n  display: inline-block;|\n}");
    // Nothing to expand: the text stays as typed.
    QTest::newRow("comment") << page << QByteArray("a note ") << "ul>li\x05"
                             << QByteArray("<!-- a note ul>li| -->\r\n");
    QTest::newRow("inside a tag") << page << QByteArray("<p class=\"x\"") << " b\x05"
                                  << QByteArray("<p class=\"x\" b| >Text");
    QTest::newRow("script") << page << QByteArray("var s = ") << "ul\x05" << QByteArray("var s = ul|\"<d\";");
    // A br has no content to fill, so the Tab that follows must not be taken for a jump.
    QTest::newRow("no places: Tab is a tab")
        << page << QByteArray("<p>end") << " br\x05\t" << QByteArray("<p>end <br>\t|\r\n");
}

void tst_Abbreviations::expand()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, anchor);
    QFETCH(QString, keys);
    QFETCH(QByteArray, text);
    m_fixture->open(file);
    QsciScintilla *e = m_fixture->editor();
    // A byte offset that stays valid because the typing happens behind it. For the anchor "color:
    // red;\r\n  " it is the start of the line with the colour, one above the caret, so the
    // expected text begins there.
    const long line = m_fixture->caretAfter(anchor);
    test::typeKeys(e, keys);
    // Cut to the length of the expected text, so a row need not list the rest of the page.
    QCOMPARE(test::markedText(e, line).left(text.size()), text);
}

void tst_Abbreviations::oneUndoStep()
{
    m_fixture->open(QStringLiteral("page.html"));
    QsciScintilla *e = m_fixture->editor();
    m_fixture->caretAfter("<p>end");
    test::typeKeys(e, QStringLiteral(" ul>li*3"));
    // Taken between the typing and the key: one undo must remove the whole expansion and leave the
    // abbreviation as typed.
    const QByteArray typed = editortext::bytes(e).toByteArray();
    test::typeKeys(e, QStringLiteral("\x05"));
    // Shows that there is an expansion for the undo to take back.
    QVERIFY(editortext::bytes(e).toByteArray().contains("<li></li>"));
    e->undo();
    QCOMPARE(editortext::bytes(e).toByteArray(), typed);
}

void tst_Abbreviations::wrap_data()
{
    QTest::addColumn<QByteArray>("selected"); // empty: the caret after "<p>end"
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<QByteArray>("text"); // from the selection's line on

    QTest::newRow("words") << QByteArray("Text and more") << QStringLiteral("strong")
                           << QByteArray("<p class=\"x\" ><strong>Text and more</strong>|</p>");
    QTest::newRow("lines") << QByteArray("<li>one\r\n<li>two") << QStringLiteral("ol.steps")
                           << QByteArray("<ol class=\"steps\">\r\n\t<li>one\r\n\t<li>two\r\n</ol>|\r\n</ul>");
    // A star without a number repeats the p for each selected line, here twice.
    QTest::newRow("each line its own")
        << QByteArray("<li>one\r\n<li>two") << QStringLiteral("div>p*")
        << QByteArray(
               "<div>\r\n\t<p>\r\n\t\t<li>one\r\n\t</p>\r\n\t<p>\r\n\t\t<li>two\r\n\t</p>\r\n</div>|\r\n");
    QTest::newRow("the caret's line")
        << QByteArray() << QStringLiteral("div") << QByteArray("<div>\r\n\t<p>end\r\n</div>|\r\n");
    // An empty abbreviation stands for a cancelled prompt. The brackets show that the selection
    // survives it.
    QTest::newRow("cancelled") << QByteArray("Text and more") << QString()
                               << QByteArray("<p class=\"x\" >[Text and more]</p>");
}

void tst_Abbreviations::wrap()
{
    QFETCH(QByteArray, selected);
    QFETCH(QString, abbreviation);
    QFETCH(QByteArray, text);
    m_fixture->open(QStringLiteral("page.html"));
    QsciScintilla *e = m_fixture->editor();
    long line = 0;
    if (selected.isEmpty()) {
        line = m_fixture->caretAfter("<p>end");
    } else {
        line = m_fixture->caretAfter(selected);
        const long end = sci(e, Sci::SCI_GETCURRENTPOS);
        // caretAfter leaves the caret behind the selected text, so its start lies that many bytes
        // back: "Text and more" has 13, and an end at 100 gives 87.
        sci(e, Sci::SCI_SETSEL, end - selected.size(), end);
    }
    // Without this check the cancelled row would pass even if the shortcut did nothing, since its
    // text is unchanged either way.
    QString asked;
    complete::setAbbreviationPrompt([&](QWidget *, const QString &) -> std::optional<QString> {
        asked = QStringLiteral("asked");
        // No value means cancelled, which differs from an empty string given as an answer.
        if (abbreviation.isEmpty())
            return std::nullopt;
        return abbreviation;
    });
    QTest::keyClick(e, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(asked, QStringLiteral("asked"));
    QCOMPARE(test::markedText(e, line).left(text.size()), text);
}

void tst_Abbreviations::offLeavesTheKeysAsTheyWere()
{
    m_fixture->open(QStringLiteral("page.html"));
    QsciScintilla *e = m_fixture->editor();
    // Looked up before and after the switch, to show that the option acts on an editor that is
    // already open.
    QVERIFY(complete::AbbreviationExpander::of(e));
    test::CompleteFixture::setOption(complete::AbbreviationsOption, false);
    QVERIFY(!complete::AbbreviationExpander::of(e));
    for (const char *name : {"mnuExpandAbbreviation", "mnuWrapAbbreviation"})
        QVERIFY(!m_fixture->frm().findChild<QAction *>(QLatin1String(name))->isVisible());
    m_fixture->caretAfter("<p>end");
    QTest::keyClicks(e, QStringLiteral(" ul>li"));
    QTest::keyClick(e, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Tab);
    // Ctrl+E has left no trace and Tab has put in a plain tab.
    QVERIFY(test::markedText(e).contains("<p>end ul>li\t|\r\n"));
}

QTEST_MAIN(tst_Abbreviations)
#include "tst_Abbreviations.moc"
