// SPDX-License-Identifier: GPL-3.0-or-later
// Style sheets read for colouring, and CSS colours read and written.
#include "editor/markup/CssScan.h"

#include <Qsci/qscilexercss.h>

#include <QtTest>

using namespace corvane::markup;

namespace {

// "text:style" per token, the style by the .css highlighter's description.
QByteArray tokensOf(const QByteArray &css, CssMode mode)
{
    // Built on the first call, not at load time, so QTEST_MAIN has already set up the application
    // when this QObject comes to exist; later calls share it.
    static const QsciLexerCSS lexer;
    QByteArrayList out;
    // Taking the member straight from the call keeps the returned result alive for the whole loop.
    // The text is cut from css by start and length, so a token that is one byte off shows up in
    // the joined string as well as one with a wrong style.
    for (const CssToken &t : scanCss(css, mode).tokens)
        out += css.mid(t.start, t.length) + ':' + lexer.description(t.style).toLatin1();
    return out.join(' ');
}

} // namespace

// Each _data slot fills the table for the slot of the same name, which Qt Test then runs once per
// row. A new case is therefore a new row, not new code.
class tst_CssScan : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void colours_data();
    void colours();
    void parse_data();
    void parse();
    void format_data();
    void format();
};

void tst_CssScan::tokens_data()
{
    QTest::addColumn<QByteArray>("css");
    // True reads the text as the inside of a style attribute, where a name is a property from the
    // first byte on; false reads it as a whole sheet, where the first name belongs to a selector.
    QTest::addColumn<bool>("declarations");
    QTest::addColumn<QByteArray>("tokens");

    // Pieces as the highlighter of .css files styles them (tst_PageCss
    // compares the two byte by byte).
    QTest::newRow("rule") << QByteArray("p.note > a:hover { color: red; }") << false
                          << QByteArray(
                                 "p:Tag .note:Class selector >:Operator a:Tag ::Operator hover:Pseudo-class "
                                 "{:Operator color:CSS1 property ::Operator red:Value ;:Operator }:Operator");
    // Touching bytes of one style make one token, so "]::" is a single Operator and prints as
    // "]:::Operator", the last colon being the separator. The "#" is an Operator apart from its
    // name, while a class keeps its dot.
    QTest::newRow("id, attribute, pseudo-element")
        << QByteArray("#top [href]::before{}") << false
        << QByteArray(
               "#:Operator top:ID selector [:Operator href:Attribute ]:::Operator before:Pseudo-element "
               "{}:Operator");
    QTest::newRow("unknown names") << QByteArray("a:nosuch{colr:1}") << false
                                   << QByteArray("a:Tag ::Operator nosuch:Unknown pseudo-class {:Operator "
                                                 "colr:Unknown property ::Operator 1:Value }:Operator");
    QTest::newRow("CSS2 property, important, string")
        << QByteArray("q{quotes:\"<\" '>' !important}") << false
        << QByteArray("q:Tag {:Operator quotes:CSS2 property ::Operator \"<\":Double-quoted string "
                      "'>':Single-quoted string !:Operator important:Important }:Operator");
    // Braces inside a comment open nothing, so b after it is still a Tag. Blanks inside the
    // comment do not split it.
    QTest::newRow("comment") << QByteArray("/* a { } */b{}") << false
                             << QByteArray("/* a { } */:Comment b:Tag {}:Operator");
    // After the brace of @media a name is a tag again, and only the inner brace starts
    // declarations. The two closing braces touch and share a style, hence one "}}" token.
    QTest::newRow("media holds rules")
        << QByteArray("@media print{p{margin:0}}") << false
        << QByteArray("@:Operator media:Media rule print:Media rule {:Operator p:Tag {:Operator "
                      "margin:CSS1 property ::Operator 0:Value }}:Operator");
    // Unlike @media, the brace of @font-face leads straight to properties, so what a brace holds
    // depends on the rule's name.
    QTest::newRow("font-face holds declarations")
        << QByteArray("@font-face{font-family:x}") << false
        << QByteArray("@:Operator font-face:@-rule {:Operator font-family:CSS1 property ::Operator x:Value "
                      "}:Operator");
    // The semicolon ends the at-rule, which is why b is a Tag again.
    QTest::newRow("import") << QByteArray("@import 'a.css';b{}") << false
                            << QByteArray("@:Operator import:@-rule 'a.css':Single-quoted string ;:Operator "
                                          "b:Tag {}:Operator");
    QTest::newRow("style attribute") << QByteArray("color:#fff;margin : 0 auto") << true
                                     << QByteArray("color:CSS1 property ::Operator #fff:Value ;:Operator "
                                                   "margin:CSS1 property ::Operator 0:Value auto:Value");
    // A blank ends a token even between parentheses, so the call arrives in three pieces. Its
    // commas and parentheses are styled Value, not Operator.
    QTest::newRow("function value") << QByteArray("color: rgb(1, 2, 3)") << true
                                    << QByteArray(
                                           "color:CSS1 property ::Operator rgb(1,:Value 2,:Value 3):Value");
    // A string that is still open when the text ends makes a token up to the last byte, as happens
    // while someone is typing.
    QTest::newRow("unfinished") << QByteArray("a { color: \"x") << false
                                << QByteArray("a:Tag {:Operator color:CSS1 property ::Operator "
                                              "\"x:Double-quoted string");
}

void tst_CssScan::tokens()
{
    QFETCH(QByteArray, css);
    QFETCH(bool, declarations);
    QFETCH(QByteArray, tokens);
    QCOMPARE(tokensOf(css, declarations ? CssMode::Declarations : CssMode::Sheet), tokens);
}

void tst_CssScan::colours_data()
{
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<QByteArray>("colours");

    // The expected names are in HexArgb order, alpha first, while CSS writes it last: #00ff0080
    // becomes #8000ff00. For hsl(120, 100%, 25%) the green share is 0.5, and 127.5 of 255 rounds
    // up to 128, hex 80.
    QTest::newRow("every notation")
        << QByteArray("a{color:#f00;background:#00ff0080;border-color:rgb(0,0,255) hsl(120, 100%, 25%) Navy}")
        << QByteArray("#f00=#ffff0000 #00ff0080=#8000ff00 rgb(0,0,255)=#ff0000ff "
                      "hsl(120, 100%, 25%)=#ff008000 Navy=#ff000080");
    // Here #red and red are selectors, two or five hex digits fit no notation, rgb() lacks its
    // third number, and #fff sits in a comment.
    QTest::newRow("not colours") << QByteArray("#red{color:#ff;x:#abcde;y:rgb(1,2)} red{} /* #fff */")
                                 << QByteArray();
    QTest::newRow("transparent has no swatch") << QByteArray("a{color:transparent}") << QByteArray();
}

void tst_CssScan::colours()
{
    QFETCH(QByteArray, css);
    QFETCH(QByteArray, colours);
    QByteArrayList found;
    for (const CssColour &c : scanCss(css, CssMode::Sheet).colours)
        found += css.mid(c.start, c.length) + '=' + c.colour.name(QColor::HexArgb).toLatin1();
    QCOMPARE(found.join(' '), colours);
}

void tst_CssScan::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("argb"); // empty: not a colour

    // Each digit of a short form is doubled: 1 gives 11, a gives aa, F gives ff.
    QTest::newRow("#rgb") << QByteArray("#1aF") << QString("#ff11aaff");
    QTest::newRow("#rgba") << QByteArray("#f008") << QString("#88ff0000");
    QTest::newRow("#rrggbb") << QByteArray("#102030") << QString("#ff102030");
    QTest::newRow("#rrggbbaa") << QByteArray("#10203040") << QString("#40102030");
    QTest::newRow("#rrggb") << QByteArray("#10203") << QString();
    QTest::newRow("rgb") << QByteArray("rgb(255, 128, 0)") << QString("#ffff8000");
    // 50% of 255 is 127.5 and rounds up to 128, hex 80. The alpha of 0.5 in the next row rounds
    // the same way.
    QTest::newRow("rgb percent") << QByteArray("rgb(100%,0%,50%)") << QString("#ffff0080");
    QTest::newRow("rgba") << QByteArray("rgba(0,0,0,0.5)") << QString("#80000000");
    QTest::newRow("rgb space slash") << QByteArray("rgb(0 0 0 / 50%)") << QString("#80000000");
    QTest::newRow("hsl") << QByteArray("hsl(0, 100%, 50%)") << QString("#ffff0000");
    QTest::newRow("hsl deg") << QByteArray("HSL(240deg 100% 50%)") << QString("#ff0000ff");
    // A number may lack its leading zero: .25 of 255 is 63.75, which rounds to 64, hex 40.
    QTest::newRow("hsla") << QByteArray("hsla(120,100%,50%,.25)") << QString("#4000ff00");
    QTest::newRow("name") << QByteArray("RebeccaPurple") << QString("#ff663399");
    QTest::newRow("not a name") << QByteArray("reddish") << QString();
    QTest::newRow("two numbers") << QByteArray("rgb(1,2)") << QString();
    QTest::newRow("words") << QByteArray("rgb(a,b,c)") << QString();
}

void tst_CssScan::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, argb);
    const QColor colour = parseCssColour(text);
    // An invalid QColor still has a name, that of black, so validity is asked first and turned
    // into the empty string the rows use.
    QCOMPARE(colour.isValid() ? colour.name(QColor::HexArgb) : QString(), argb);
}

void tst_CssScan::format_data()
{
    QTest::addColumn<QString>("argb");
    // A colour already written: its notation, letter case and separators decide how argb is
    // written.
    QTest::addColumn<QByteArray>("like");
    QTest::addColumn<QByteArray>("written");

    // Three digits are enough only if both digits of each channel are the same: aa, bb, cc give
    // #abc, while the cd of the next row forces six.
    QTest::newRow("#rgb kept") << QString("#ffaabbcc") << QByteArray("#123") << QByteArray("#abc");
    QTest::newRow("#rgb grows") << QString("#ffaabbcd") << QByteArray("#123") << QByteArray("#aabbcd");
    QTest::newRow("#RGB upper") << QString("#ffaabbcc") << QByteArray("#1A3") << QByteArray("#ABC");
    QTest::newRow("#rgb with alpha") << QString("#88ff0000") << QByteArray("#123") << QByteArray("#f008");
    QTest::newRow("#rrggbb") << QString("#ff0a0b0c") << QByteArray("#000000") << QByteArray("#0a0b0c");
    QTest::newRow("#rrggbb gains alpha")
        << QString("#400a0b0c") << QByteArray("#000000") << QByteArray("#0a0b0c40");
    // The alpha digits stay even for an opaque colour, which gives ff at the end.
    QTest::newRow("#rrggbbaa kept") << QString("#ff0a0b0c") << QByteArray("#00000080")
                                    << QByteArray("#0a0b0cff");
    QTest::newRow("rgb commas") << QString("#ff0a141e") << QByteArray("rgb(1, 2, 3)")
                                << QByteArray("rgb(10, 20, 30)");
    // Hex 80 is 128 of 255, about 0.502, and is written 0.5. With commas the function becomes
    // rgba; with blanks, two rows on, it stays rgb and gets a slash.
    QTest::newRow("rgb gains alpha") << QString("#800a141e") << QByteArray("rgb(1,2,3)")
                                     << QByteArray("rgba(10, 20, 30, 0.5)");
    QTest::newRow("rgba kept") << QString("#ff0a141e") << QByteArray("rgba(1,2,3,0.1)")
                               << QByteArray("rgba(10, 20, 30, 1)");
    QTest::newRow("rgb spaces") << QString("#800a141e") << QByteArray("rgb(1 2 3)")
                                << QByteArray("rgb(10 20 30 / 0.5)");
    QTest::newRow("rgb percent") << QString("#ffff0000") << QByteArray("rgb(0%, 0%, 0%)")
                                 << QByteArray("rgb(100%, 0%, 0%)");
    QTest::newRow("hsl") << QString("#ff00ff00") << QByteArray("hsl(0, 0%, 0%)")
                         << QByteArray("hsl(120, 100%, 50%)");
    QTest::newRow("hsla") << QString("#4000ff00") << QByteArray("hsla(0,0%,0%,1)")
                          << QByteArray("hsla(120, 100%, 50%, 0.25)");
    QTest::newRow("name to name") << QString("#ff000080") << QByteArray("red") << QByteArray("navy");
    QTest::newRow("name, no name") << QString("#ff000081") << QByteArray("red") << QByteArray("#000081");
}

void tst_CssScan::format()
{
    QFETCH(QString, argb);
    QFETCH(QByteArray, like);
    QFETCH(QByteArray, written);
    const QByteArray out = formatCssColour(QColor::fromString(argb), like);
    QCOMPARE(out, written);
    // What is written reads back as the colour (to the alpha's precision).
    const QColor back = parseCssColour(out);
    // Comes first because an invalid colour also yields component numbers. In the next check rgb()
    // reports alpha as opaque on both sides, so only red, green and blue are compared there.
    QVERIFY(back.isValid());
    QCOMPARE(back.rgb(), QColor::fromString(argb).rgb());
    // Two decimals can be off by 0.005, which is 1.3 of 255, so after rounding the alpha may
    // differ slightly.
    QVERIFY(qAbs(back.alpha() - QColor::fromString(argb).alpha()) <= 2);
}

// The class with Q_OBJECT is declared in a .cpp, so moc's output has to be included after it.
QTEST_MAIN(tst_CssScan)
#include "tst_CssScan.moc"
