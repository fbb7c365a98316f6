// SPDX-License-Identifier: GPL-3.0-or-later
// Style sheets in pages coloured as CSS, colour swatches and the colour
// picker, on the program's editor.
#include "editor/base/ColourScheme.h"
#include "editor/markup/PageCss.h"
#include "tests/markup/MarkupFixture.h"

#include <Qsci/qscilexercss.h>

#include <QtTest>

using namespace corvane;
using namespace corvane::markup;
using Sci = QsciScintillaBase;

namespace {

// Mixes an id, a class, a pseudo-class, !important, a nested @media rule, strings, a comment and
// an attribute selector, so that many styles are compared. It ends in a line break, which puts the
// closing style tag on its own line.
const QByteArray Sheet = "body { margin: 0; font-family: \"Open Sans\", sans-serif }\n"
                         "#nav > li.active a:hover { color: #c00 !important; }\n"
                         "@media print { p { border: 1px solid black } }\n"
                         "/* a comment */ img[alt] { float: left; }\n";

// Scintilla keeps red in the lowest byte: 0xFF0000 is blue, not red. The masks drop whatever lies
// above the 24 colour bits.
QColor colourOf(long value)
{
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

// The colour an indicator gives each byte of [from, to), or invalid.
QList<QColor> coloursAt(QsciScintilla *e, int indicator, long from, long to)
{
    QList<QColor> out;
    for (long pos = from; pos < to; ++pos) {
        const long value = sci(e, Sci::SCI_INDICATORVALUEAT, indicator, pos);
        // A value of 0 means the indicator is not set at that byte. Black therefore counts as a
        // colour only if the value carries a bit above the colour itself, which colourOf() then
        // masks away.
        out.append(value ? colourOf(value) : QColor());
    }
    return out;
}

} // namespace

class tst_PageCss : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test row, also when a check has returned early. The asker outlives the
    // editor it was set for, and the one in pickColour() refers to locals that are gone by then.
    void cleanup() { setColourAsker({}); }
    void sheetsColouredAsInACssFile_data();
    void sheetsColouredAsInACssFile();
    void sheetsColouredAsInADarkCssFile();
    void onlyStyleSheetsAreColoured();
    void colouringFollowsTheText();
    void swatches_data();
    void swatches();
    void onlyTheViewIsWorkedOn();
    void pickColour_data();
    void pickColour();
    void pickColourCancelled();
};

void tst_PageCss::sheetsColouredAsInACssFile_data()
{
    // The sheet is put between before and after, so it starts at byte before.size() of the page.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("declarations");
    QTest::newRow("style element") << QByteArray("<html><head><style type=\"text/css\">\n")
                                   << QByteArray("</style></head></html>\n") << false;
    QTest::newRow("style attribute") << QByteArray("<p class=x style=\"") << QByteArray("\">text</p>\n")
                                     << true;
}

void tst_PageCss::sheetsColouredAsInACssFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(bool, declarations);
    // The attribute is wrapped in double quotes, so its CSS uses single ones; the "Open Sans" of
    // Sheet would end the attribute early.
    const QByteArray css = declarations ? QByteArray("margin: 0; font-family: 'Open Sans', sans-serif; "
                                                     "color: #c00 !important; border: 1px solid black")
                                        : Sheet;
    test::MarkupEditor page;
    auto *pageCss = new PageCss(page.get());
    pageCss->setColouring(true);
    page.load(before + css + after);
    page.settle();

    // The same text in a .css file, coloured by its highlighter.
    test::MarkupEditor file(Highlighter::Css);
    // Bare declarations would be read as selectors in a .css file, so they are given a rule around
    // them. Its opening "a { " is 4 bytes long, which is the offset used below.
    file.load(declarations ? "a { " + css + " }" : css);
    // Scintilla styles text lazily, as it is needed for display. Without this call the styles read
    // below could still be unset.
    sci(file.get(), Sci::SCI_COLOURISE, 0, -1);
    const long offset = declarations ? 4 : 0;
    const QList<QColor> got =
        coloursAt(page.get(), PageCss::TextIndicator, before.size(), before.size() + css.size());
    int compared = 0;
    // Index i means the same byte in three places: css[i], got[i] counted from the end of before,
    // and offset + i in the .css file.
    for (qsizetype i = 0; i < css.size(); ++i) {
        // Blanks between tokens get no colour in the page, while the highlighter gives them a
        // style in the file. Comparing them would fail although nothing is visible.
        if (QByteArrayView(" \n").contains(css[i]))
            continue;
        const int style = int(sci(file.get(), Sci::SCI_GETSTYLEAT, offset + i));
        const QColor want = file.get()->lexer()->color(style);
        QVERIFY2(got[i] == want, qPrintable(QStringLiteral("at %1 ('%2'): %3, a .css file shows %4")
                                                .arg(i)
                                                .arg(QChar(css[i]))
                                                .arg(got[i].name(), want.name())));
        ++compared;
    }
    // Makes sure the loop had something to compare. The shorter text, the declarations, has 84
    // bytes that are not blanks.
    QVERIFY(compared > 60);
}

// In the dark scheme as a .css file is in it: readable on the dark paper.
void tst_PageCss::sheetsColouredAsInADarkCssFile()
{
    const QByteArray before = "<html><head><style>\n", after = "</style></head></html>\n";
    test::MarkupEditor page;
    // Both editors get the scheme before any text is loaded; with only one of them dark the
    // colours would differ throughout.
    applyColourScheme(page.get(), ColourScheme::Dark);
    auto *pageCss = new PageCss(page.get());
    pageCss->setColouring(true);
    page.load(before + Sheet + after);
    page.settle();

    test::MarkupEditor file(Highlighter::Css);
    applyColourScheme(file.get(), ColourScheme::Dark);
    file.load(Sheet);
    sci(file.get(), Sci::SCI_COLOURISE, 0, -1);
    const QList<QColor> got =
        coloursAt(page.get(), PageCss::TextIndicator, before.size(), before.size() + Sheet.size());
    for (qsizetype i = 0; i < Sheet.size(); ++i) {
        if (QByteArrayView(" \n").contains(Sheet[i]))
            continue;
        const QColor want = file.get()->lexer()->color(int(sci(file.get(), Sci::SCI_GETSTYLEAT, i)));
        // Compares rgb() where the light test compares whole QColors: QColor's == also looks at
        // the colour model and 16-bit components, which can differ for colours that look the same.
        QVERIFY2(got[i].rgb() == want.rgb(),
                 qPrintable(QStringLiteral("at %1 ('%2'): %3, a dark .css file shows %4")
                                .arg(i)
                                .arg(QChar(Sheet[i]))
                                .arg(got[i].name(), want.name())));
    }
}

void tst_PageCss::onlyStyleSheetsAreColoured()
{
    test::MarkupEditor e;
    auto *pageCss = new PageCss(e.get());
    // Holds CSS in places where it is plain text (a paragraph, a commented-out style element, a
    // script) next to the two places where it counts.
    const QByteArray text = "<p>a { color: red }</p><!-- <style>b{}</style> --><script>s = 'a{b:c}';</script>"
                            "<style>i{}</style><b style='x:y'>";
    e.load(text);
    e.settle();
    QCOMPARE(e.indicated(PageCss::TextIndicator), text); // off
    // The text is already loaded, so switching on has to colour what is there without an edit;
    // switching off below has to take it away again.
    pageCss->setColouring(true);
    e.settle();
    QCOMPARE(e.indicated(PageCss::TextIndicator),
             QByteArray("<p>a { color: red }</p><!-- <style>b{}</style> --><script>s = 'a{b:c}';</script>"
                        "<style>[i{}]</style><b style='[x:y]'>"));
    pageCss->setColouring(false);
    e.settle();
    QCOMPARE(e.indicated(PageCss::TextIndicator), text);
}

void tst_PageCss::colouringFollowsTheText()
{
    test::MarkupEditor e;
    auto *pageCss = new PageCss(e.get());
    pageCss->setColouring(true);
    pageCss->setSwatches(true);
    e.load("<style>\na{|}\n</style>\n<p>x</p>");
    e.settle();
    // Brackets enclose a run of marked bytes whatever their colours, so the tag and the braces
    // share one pair. A blank between tokens is unmarked and splits the run, as in "[a{color:]
    // [red}]" below.
    QCOMPARE(e.indicated(PageCss::TextIndicator), QByteArray("<style>\n[a{}]\n</style>\n<p>x</p>"));
    e.type("color: red");
    e.settle();
    QCOMPARE(e.indicated(PageCss::TextIndicator),
             QByteArray("<style>\n[a{color:] [red}]\n</style>\n<p>x</p>"));
    QCOMPARE(e.indicated(PageCss::SwatchIndicator),
             QByteArray("<style>\na{color: [red]}\n</style>\n<p>x</p>"));
    // Three backspaces remove "red" before the new value is typed, so the swatch has to go from a
    // name to a hex colour at the same place.
    e.type("\b\b\b#00f");
    e.settle();
    QCOMPARE(e.indicated(PageCss::SwatchIndicator),
             QByteArray("<style>\na{color: [#00f]}\n</style>\n<p>x</p>"));
    // Byte 18 is the first 0 of #00f: "<style>" and its line break take 0 to 7, "a{color: " takes
    // 8 to 16, and "#" is at 17. Blue is 0xFF0000 in Scintilla's order.
    QCOMPARE(sci(e.get(), Sci::SCI_INDICATORVALUEAT, PageCss::SwatchIndicator, 18) & 0xFFFFFF, 0xFF0000L);
    // Without its start tag the sheet is text again.
    sci(e.get(), Sci::SCI_SETSEL, 0, 8);
    e.type("\b");
    e.settle();
    QCOMPARE(e.indicated(PageCss::TextIndicator), QByteArray("a{color: #00f}\n</style>\n<p>x</p>"));
    QCOMPARE(e.indicated(PageCss::SwatchIndicator), QByteArray("a{color: #00f}\n</style>\n<p>x</p>"));
}

void tst_PageCss::swatches_data()
{
    QTest::addColumn<int>("highlighter");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("swatched");
    QTest::addColumn<QByteArray>("colours");

    // The "red" in the paragraph's text is no CSS value and gets no swatch. Alpha is not shown
    // either: rgba(0,0,255,.5) is expected as plain #0000ff.
    QTest::newRow("page") << int(Highlighter::Html)
                          << QByteArray("<style>a{color:#f00;background:rgba(0,0,255,.5)}</style>"
                                        "<p style=\"border:1px solid hsl(120,100%,25%)\">red</p>")
                          << QByteArray("<style>a{color:[#f00];background:[rgba(0,0,255,.5)]}</style>"
                                        "<p style=\"border:1px solid [hsl(120,100%,25%)]\">red</p>")
                          << QByteArray("#ff0000 #0000ff #008000");
    QTest::newRow("css file") << int(Highlighter::Css) << QByteArray("a { color: Navy; b: #11223344 }")
                              << QByteArray("a { color: [Navy]; b: [#11223344] }")
                              << QByteArray("#000080 #112233");
}

void tst_PageCss::swatches()
{
    QFETCH(int, highlighter);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, swatched);
    QFETCH(QByteArray, colours);
    test::MarkupEditor e(static_cast<Highlighter>(highlighter));
    auto *pageCss = new PageCss(e.get());
    pageCss->setSwatches(true);
    e.load(text);
    e.settle();
    QCOMPARE(e.indicated(PageCss::SwatchIndicator), swatched);
    QByteArrayList names;
    QColor last;
    for (const QColor &c : coloursAt(e.get(), PageCss::SwatchIndicator, 0, text.size())) {
        // Names a colour once per run instead of once per byte: the four bytes of #f00 give one
        // #ff0000. An unmarked byte resets last, so equal colours with a gap between them are both
        // named.
        if (c.isValid() && c != last)
            names += c.name().toLatin1();
        last = c;
    }
    QCOMPARE(names.join(' '), colours);
    QCOMPARE(e.indicated(PageCss::TextIndicator), text); // colouring stays off
}

void tst_PageCss::onlyTheViewIsWorkedOn()
{
    test::MarkupEditor e;
    auto *pageCss = new PageCss(e.get());
    pageCss->setColouring(true);
    pageCss->setSwatches(true);
    QByteArray text = "<style>\nb { color: red }\n</style>\n";
    // Makes the page so long that its top is far from view when the caret is at the end.
    while (text.size() < 4'000'000)
        text += "<p>line of text</p>\r\n";
    const long tail = long(text.size());
    text += "<i style=\"color: blue\">end</i>\n";
    e.load(text);
    sci(e.get(), Sci::SCI_GOTOPOS, long(text.size()));
    e.settle();
    // In the last line, tail + 17 is the b of "blue", after the 17 bytes of <i style="color: and a
    // blank.
    QVERIFY(sci(e.get(), Sci::SCI_INDICATORVALUEAT, PageCss::SwatchIndicator, tail + 17) != 0);
    // Byte 19 is the r of "red" in the sheet at the top, which has not been in view with the caret
    // at the end. Once the caret goes back to 0 the same byte must have its swatch.
    QCOMPARE(sci(e.get(), Sci::SCI_INDICATORVALUEAT, PageCss::SwatchIndicator, 19), 0L);
    QCOMPARE(sci(e.get(), Sci::SCI_INDICATORVALUEAT, PageCss::TextIndicator, 9), 0L);
    sci(e.get(), Sci::SCI_GOTOPOS, 0);
    e.settle();
    QVERIFY(sci(e.get(), Sci::SCI_INDICATORVALUEAT, PageCss::SwatchIndicator, 19) != 0);
}

void tst_PageCss::pickColour_data()
{
    // Test data holds the enum as an int; the test casts it back.
    QTest::addColumn<int>("highlighter");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("after");

    // The new colour takes the notation of the old one, so #00ff00 is written #0f0 in place of
    // #f00, and the caret ends up behind it.
    QTest::newRow("hex in a sheet") << int(Highlighter::Html) << QByteArray("<style>a{color:#f|00}</style>")
                                    << QString("#ff0000") << QString("#00ff00")
                                    << QByteArray("<style>a{color:#0f0|}</style>");
    // A caret right behind the colour still counts as on it, and so does one right before it in
    // the next row. #123456 has no doubled digits and needs the long form.
    QTest::newRow("at its end") << int(Highlighter::Html) << QByteArray("<style>a{color:#f00|}</style>")
                                << QString("#ff0000") << QString("#123456")
                                << QByteArray("<style>a{color:#123456|}</style>");
    QTest::newRow("rgb in an attribute")
        << int(Highlighter::Html) << QByteArray("<b style=\"color: |rgb(0, 0, 0)\">x</b>")
        << QString("#000000") << QString("#0a141e")
        << QByteArray("<b style=\"color: rgb(10, 20, 30)|\">x</b>");
    QTest::newRow("hsl") << int(Highlighter::Html) << QByteArray("<p style='color:hsl(0,100%,50%|)'>")
                         << QString("#ff0000") << QString("#0000ff")
                         << QByteArray("<p style='color:hsl(240, 100%, 50%)|'>");
    QTest::newRow("name in a .css file")
        << int(Highlighter::Css) << QByteArray("a { color: re|d }") << QString("#ff0000")
        << QString("#008000") << QByteArray("a { color: green| }");
    // With no colour at the caret, white is offered and the choice is inserted as hex.
    QTest::newRow("no colour: one is put in")
        << int(Highlighter::Html) << QByteArray("<style>a{color:|}</style>") << QString("#ffffff")
        << QString("#abcdef") << QByteArray("<style>a{color:#abcdef|}</style>");
}

void tst_PageCss::pickColour()
{
    QFETCH(int, highlighter);
    QFETCH(QByteArray, before);
    QFETCH(QString, offered);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, after);
    test::MarkupEditor e(static_cast<Highlighter>(highlighter));
    auto *pageCss = new PageCss(e.get());
    QColor asked;
    // Records the colour offered and answers with the row's choice, so both directions of the
    // exchange can be checked.
    setColourAsker([&](QWidget *, const QColor &initial) {
        asked = initial;
        return QColor::fromString(chosen);
    });
    e.load(before);
    // Called without settle() and with colouring and swatches off, so picking must find the colour
    // in the text and not rely on indicators.
    QVERIFY(pageCss->pickColour());
    QCOMPARE(asked.name(), offered);
    QCOMPARE(e.marked(), after);
    // One undo must bring back the old text, so removing the old colour and writing the new one
    // have to be a single step.
    e.get()->undo();
    QCOMPARE(editortext::bytes(e.get()), before.replace("|", ""));
}

void tst_PageCss::pickColourCancelled()
{
    test::MarkupEditor e;
    auto *pageCss = new PageCss(e.get());
    // An invalid colour means the user cancelled. The text, the caret and the undo history must
    // then stay as they were.
    setColourAsker([](QWidget *, const QColor &) { return QColor(); });
    e.load("<style>a{color:#f|00}</style>");
    QVERIFY(!pageCss->pickColour());
    QCOMPARE(e.marked(), QByteArray("<style>a{color:#f|00}</style>"));
    QVERIFY(!e.get()->isUndoAvailable());
}

QTEST_MAIN(tst_PageCss)
#include "tst_PageCss.moc"
