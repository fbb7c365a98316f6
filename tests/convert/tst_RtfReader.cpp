// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader: what real word processors write, and what damaged files hold.
#include "common/Errors.h"
#include "editor/convert/rtf/RichEditToHtml.h"
#include "editor/convert/rtf/RtfReader.h"

#include <QElapsedTimer>
#include <QTest>

using namespace corvane;

namespace {

// Automatic is tested first, as it is a special value and not a colour to print. Others are padded
// to six digits, so blue gives #0000FF and explicit black #000000.
QString colorText(RtfColor c)
{
    return c == kAutomaticColor ? QStringLiteral("auto")
                                : QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0')).toUpper();
}

// The letters come in a fixed order, whatever order the RTF switched the styles on in, so each
// combination has exactly one spelling in the expected strings.
QString styleText(quint8 s)
{
    QString t;
    if (s & fsBold)
        t += 'b';
    if (s & fsItalic)
        t += 'i';
    if (s & fsUnderline)
        t += 'u';
    if (s & fsStrikeOut)
        t += 's';
    return t;
}

// Gives for example "Arial 10 auto b". Without any style the trailing space is left out too, and
// expected strings must match that exactly.
QString attrText(const CharAttributes &a)
{
    QString t = QStringLiteral("%1 %2 %3").arg(a.name).arg(a.size).arg(colorText(a.color));
    if (a.style)
        t += ' ' + styleText(a.style);
    return t;
}

// One line per document line: alignment and numbering, then each run as
// <attributes>text. Runs are checked to cover the text exactly.
QString describe(const RtfDocument &doc)
{
    QStringList out;
    for (const RtfLine &line : doc.lines) {
        // Both strings are indexed by the enum values, so their order must follow the enums: left,
        // right, centre, justified, and none, bullet, number. A new enum value needs a letter
        // here, or the lookup runs past the string.
        static const char *align = "LRCJ";
        static const char *numbering = "-*#";
        QString l = QString(QChar(align[int(line.paragraph.alignment)])) +
                    QChar(numbering[int(line.paragraph.numbering)]) + ':';
        qsizetype pos = 0;
        for (const TextRun &run : line.runs) {
            // Problems are reported as the returned text, so the caller's comparison fails and
            // displays them.
            if (run.length <= 0)
                return QStringLiteral("empty run");
            l += '<' + attrText(doc.attributes.at(run.attributes)) + '>' + line.text.mid(pos, run.length);
            pos += run.length;
        }
        // The position catches both errors: runs that are too short leave it below the text's
        // size, and runs that are too long push it beyond, even though mid() clips. badInput
        // searches for the word "runs" from this message, so keep it in the wording.
        if (pos != line.text.size())
            return QStringLiteral("runs do not cover the text");
        out << l;
    }
    return out.join('\n');
}

// Text only, lines joined by "|".
QString textOf(const RtfDocument &doc)
{
    // "a||" stands for three lines, the last two empty. A document without lines and one with a
    // single empty line both give an empty string.
    QStringList lines;
    for (const RtfLine &l : doc.lines)
        lines << l.text;
    return lines.join('|');
}

// The document group is opened but not closed, so each body must bring the final brace. Font 0 is
// Arial and font 1 Times New Roman; colour 1 is red, 2 is explicit black, and the empty entry 0 is
// automatic. No size is given, which is why unsized text is expected at 12 points.
const QByteArray kHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                         "{\\f1\\froman\\fcharset0 Times New Roman;}}"
                         "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}\r\n";

} // namespace

// Each test slot feeds bytes to readRichText and compares a printed form of the result, with the
// rows coming from its _data partner. Formatting and real files use describe(), text tests use
// textOf(), and defaults use attrText(). That way a failure shows two readable strings instead of
// two unequal structures.
class tst_RtfReader : public QObject
{
    Q_OBJECT

private slots:
    void formatting_data();
    void formatting();
    void text_data();
    void text();
    void defaults_data();
    void defaults();
    void plainText_data();
    void plainText();
    void badInput_data();
    void badInput();
    void realFiles_data();
    void realFiles();
};

void tst_RtfReader::formatting_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    // Sizes in RTF are half points: \fs20 is 10 points, and the odd \fs31 is rounded down to 15.
    // The space that ends a control word is not text.
    QTest::newRow("fonts, sizes, bold with its 0 form")
        << QByteArray("\\pard\\f0\\fs20 a\\b b\\b0 c\\f1\\fs31 d\\par}")
        << "L-:<Arial 10 auto>a<Arial 10 auto b>b<Arial 10 auto>c<Times New Roman 15 auto>d";
    QTest::newRow("italic, underline kinds, ulnone, strike")
        << QByteArray("\\i a\\i0\\ul b\\ulnone\\uldb c\\ul0 d\\strike e\\strike0 f\\striked1 g}")
        << "L-:<Arial 12 auto i>a<Arial 12 auto u>bc<Arial 12 auto>d"
           "<Arial 12 auto s>e<Arial 12 auto>f<Arial 12 auto s>g";
    QTest::newRow("colours: table entries, cf0 automatic, explicit black differs")
        << QByteArray("\\cf1 r\\cf0 a\\cf2 k}")
        << "L-:<Arial 12 #FF0000>r<Arial 12 auto>a<Arial 12 #000000>k";
    // Indexes with no table entry, negative ones included, leave the text in Arial and automatic
    // colour, so all three letters form a single run.
    QTest::newRow("indexes the tables lack")
        << QByteArray("\\cf9 a\\f7 b\\cf-3 c}") << "L-:<Arial 12 auto>abc";
    QTest::newRow("plain resets character attributes")
        << QByteArray("\\f1\\fs40\\b\\cf1 x\\plain y}")
        << "L-:<Times New Roman 20 #FF0000 b>x<Arial 12 auto>y";
    // An opening brace saves the attributes and a closing one brings them back: "d" is bold again
    // but not italic, and "e" is neither.
    QTest::newRow("groups restore attributes")
        << QByteArray("a{\\b b{\\i c}d}e}")
        << "L-:<Arial 12 auto>a<Arial 12 auto b>b<Arial 12 auto bi>c<Arial 12 auto b>d<Arial 12 auto>e";
    // The last alignment word before \par wins, so \ql\qc\ql is left. \pard goes back to left,
    // while \par alone keeps the alignment.
    QTest::newRow("alignments and pard")
        << QByteArray("\\qc c\\par\\qr r\\par\\qj j\\par\\pard l\\par\\ql\\qc\\ql x\\par}")
        << "C-:<Arial 12 auto>c\nR-:<Arial 12 auto>r\nJ-:<Arial 12 auto>j\nL-:<Arial 12 auto>l\n"
           "L-:<Arial 12 auto>x";
    // The attributes are taken when the paragraph ends, so \qc in the middle also centres the "a"
    // before it.
    QTest::newRow("alignment of a paragraph is the one at its end")
        << QByteArray("a\\qc b\\par}") << "C-:<Arial 12 auto>ab";
    // Numbering comes from the \pn group, not from \pntext, whose bullet character must not appear
    // in the text. The second paragraph has no \pn of its own and stays a bullet until \pard
    // clears it.
    QTest::newRow("old-style bullets, kept until pard")
        << QByteArray("{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                      "\\fi-200\\li200 one\\par{\\pntext\\f1\\'B7\\tab}two\\par\\pard three\\par}")
        << "L*:<Arial 12 auto>one\nL*:<Arial 12 auto>two\nL-:<Arial 12 auto>three";
    QTest::newRow("old-style numbering")
        << QByteArray("{\\*\\pn\\pnlvlbody\\pndec}\\qc one\\par}") << "C#:<Arial 12 auto>one";
    // \line begins a new document line inside the same paragraph, so both halves are centred. The
    // \pard comes after \par and affects only the last line.
    QTest::newRow("line breaks share their paragraph's attributes")
        << QByteArray("\\qc a\\line b\\par\\pard c}")
        << "C-:<Arial 12 auto>a\nC-:<Arial 12 auto>b\nL-:<Arial 12 auto>c";
    QTest::newRow("hidden text is dropped") << QByteArray("a\\v hidden\\v0 b}") << "L-:<Arial 12 auto>ab";
    // \fs16 in \defchp makes the default 8 points. \plain has to return to this document default,
    // not to the general 12.
    QTest::newRow("text without a size takes the document's default, plain included")
        << QByteArray("{\\*\\defchp \\fs16}a\\fs20 b\\plain c}")
        << "L-:<Arial 8 auto>a<Arial 10 auto>b<Arial 8 auto>c";
}

void tst_RtfReader::formatting()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QCOMPARE(describe(readRichText(kHead + body)), expected);
}

void tst_RtfReader::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // Opens the document group for most of the rows; each adds its own closing brace. The space at
    // the end closes the control word and is not read as text.
    const QByteArray h = "{\\rtf1\\ansi\\ansicpg1252 ";
    // \~ is a no-break space and \_ comes out as an ordinary hyphen, while the optional hyphen \-
    // leaves nothing behind.
    QTest::newRow("escapes and symbols")
        << h + "a\\\\b\\{c\\}d\\~e\\-f\\_g\\tab "
               "h\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}"
        << QString::fromUtf16(u"a\\b{c}d\u00A0ef-g\th\u2014\u2013\u2022\u2018\u2019\u201C\u201D");
    QTest::newRow("hex in 1252") << h + "caf\\'e9 \\'80\\'93}"
                                 << QString::fromUtf16(u"caf\u00E9 \u20AC\u201C");
    QTest::newRow("ansicpg 1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1}")
                                  << QString::fromUtf16(u"\u0410\u0431");
    QTest::newRow("ansicpg 1250") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'8a\\'b9}")
                                  << QString::fromUtf16(u"\u0160\u0105");
    // The byte C0 is read twice. Font 0 has no charset, so code page 1252 makes it a Latin A with
    // grave; font 1 has charset 204, which makes it the Cyrillic A.
    QTest::newRow("font charset beats ansicpg")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
                      "\\'c0\\f1\\'c0}")
        << QString::fromUtf16(u"\u00C0\u0410");
    // One character is spread over two hex escapes, so the bytes must be collected before
    // decoding. In the second pair the trail byte 5C has the value of a backslash and must not be
    // taken as the start of a control word.
    QTest::newRow("double-byte code page") << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'83\\'5c}")
                                           << QString::fromUtf16(u"\u3042\u30BD");
    QTest::newRow("unknown code page falls back to 1252")
        << QByteArray("{\\rtf1\\ansi\\ansicpg99999 \\'e9}") << QString::fromUtf16(u"\u00E9");
    QTest::newRow("u with its fallback skipped")
        << h + "\\u8364?x \\u-3913 ?y}" << QString::fromUtf16(u"\u20ACx \uF0B7y");
    QTest::newRow("uc2 skips two hex bytes")
        << h + "\\uc2\\u12354\\'82\\'a0z}" << QString::fromUtf16(u"\u3042z");
    QTest::newRow("uc0 skips nothing") << h + "\\uc0\\u233 e}" << QString::fromUtf16(u"\u00E9e");
    QTest::newRow("uc is restored by groups") << h + "{\\uc0\\u65 }\\u66 ?}" << QStringLiteral("AB");
    // The two values are 55357 and 56832, or D83D and DE00 in hex. The halves must join into one
    // character although a skipped fallback stands between them.
    QTest::newRow("surrogate pair") << h + "\\u-10179?\\u-8704?}" << QString::fromUtf16(u"\U0001F600");
    QTest::newRow("unknown ignorable destinations and pictures skipped")
        << h + "a{\\*\\unknown x{y}}b{\\pict\\pngblip 89504e47}c{\\*\\shppict{\\pict 00}}d}"
        << QStringLiteral("abcd");
    QTest::newRow("info and stylesheet skipped")
        << h + "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}x}" << QStringLiteral("x");
    // The six bytes after \bin6 are two closing braces, two opening ones, a backslash and a
    // closing one. They must be passed over by count alone: reading them as syntax would upset the
    // group depth, and "c" and "d" would be lost.
    QTest::newRow("bin skips its bytes, braces included")
        << h + "a{\\*\\blob\\bin6 }}{{\\}b}c\\bin3 {{{d}" << QStringLiteral("acd");
    // The instruction is dropped whether or not it is marked with \*.
    QTest::newRow("field shows its result, not its instruction")
        << h + "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}} {\\field{\\fldinst PAGE}{\\fldrslt "
               "1}}}"
        << QStringLiteral("link 1");
    QTest::newRow("listtext and pntext are not text")
        << h + "{\\listtext\\'b7\\tab}x{\\pntext 1.\\tab}y}" << QStringLiteral("xy");
    QTest::newRow("upr keeps the unicode text")
        << h + "{\\upr{ansi}{\\*\\ud{uni}}}}" << QStringLiteral("uni");
    QTest::newRow("last empty paragraph not listed") << h + "a\\par}" << QStringLiteral("a");
    // Three \par end three paragraphs: "a" and two empty ones. What follows the last \par is empty
    // and is not listed, as in the row above.
    QTest::newRow("empty paragraphs before it are") << h + "a\\par\\par\\par}" << QStringLiteral("a||");
    QTest::newRow("CR and LF are not text; a backslash before one is a paragraph")
        << h + "a\r\nb\\\nc}" << QStringLiteral("ab|c");
    // Each \cell becomes a tab, including the last of the row, and \row ends the line.
    QTest::newRow("table cells and rows")
        << h + "\\trowd\\cellx100\\cellx200 \\intbl a\\cell b\\cell\\row c}" << QStringLiteral("a\tb\t|c");
    QTest::newRow("byte order mark and space before the group")
        << "\xEF\xBB\xBF \r\n" + h + "a}" << QStringLiteral("a");
    QTest::newRow("text after the document's group is not read") << h + "a} b" << QStringLiteral("a");
}

void tst_RtfReader::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(textOf(readRichText(rtf)), expected);
}

void tst_RtfReader::defaults_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    QTest::newRow("deff names the default font")
        << QByteArray("{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}x}") << "Courier New 12 auto";
    // RTF without a stated size defaults to 12 points, whereas the plain text row below expects 8.
    // Both use MS Sans Serif when no font is named.
    QTest::newRow("no font table") << QByteArray("{\\rtf1 x}") << "MS Sans Serif 12 auto";
    QTest::newRow("font table without groups")
        << QByteArray("{\\rtf1{\\fonttbl\\f0\\fnil Tahoma;\\f1 Verdana;}x}") << "Tahoma 12 auto";
    // The name's byte is decoded with the font's own charset 204, not with the document's code
    // page 1252, so its first letter is Cyrillic.
    QTest::newRow("font name from hex in the font's code page")
        << QByteArray("{\\rtf1\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 \\'c0rial;}}x}")
        << QString::fromUtf16(u"\u0410rial 12 auto");
    QTest::newRow("plain text") << QByteArray("x") << "MS Sans Serif 8 auto";
    QTest::newRow("defchp gives the default size")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\defchp \\fs16}x}") << "Arial 8 auto";
    // A style without a number counts as paragraph style 0, so its \fs18 gives 9 points. The 20
    // points of style 1 have no influence.
    QTest::newRow("paragraph style 0 gives it, with or without s0")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\ql\\fs18 Normal;}{\\s1\\fs40 h1;}}x}")
        << "Arial 9 auto";
    QTest::newRow("style 0 named by s0")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s1\\fs40 h1;}{\\s0\\fs22 Normal;}}x}")
        << "Arial 11 auto";
    QTest::newRow("defchp wins over style 0")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\defchp\\fs16}{\\stylesheet{\\fs18 Normal;}}x}")
        << "Arial 8 auto";
    // Neither entry has an \s number, but they are a character and a table style, so they must not
    // be mistaken for style 0 and the size stays 12.
    QTest::newRow("character and table styles are not the default")
        << QByteArray(
               "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\*\\cs10\\fs40 c;}{\\*\\ts11\\fs30 t;}}x}")
        << "Arial 12 auto";
    QTest::newRow("style sheet text is not document text")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\fs16 Normal;}}x}") << "Arial 8 auto";
}

void tst_RtfReader::defaults()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(attrText(readRichText(rtf).defaults), expected);
}

void tst_RtfReader::plainText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // CR LF counts as one line end, not two, while a single CR or LF also ends a line.
    QTest::newRow("line ends of all kinds") << QByteArray("a\r\nb\rc\nd") << "a|b|c|d";
    QTest::newRow("last empty line not listed") << QByteArray("a\r\n\r\n") << "a|";
    // The literal is split because a hex escape takes in every hex digit after it: "caf" directly
    // after \xBF would become part of the number.
    QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF"
                                         "caf\xC3\xA9")
                           << QString::fromUtf16(u"caf\u00E9");
    // A lone E9 byte is not valid UTF-8, so the whole input is read as Windows-1252, where 80 is
    // the euro sign.
    QTest::newRow("not UTF-8: Windows-1252")
        << QByteArray("caf\xE9 \x80") << QString::fromUtf16(u"caf\u00E9 \u20AC");
    // The length is given because the data holds NUL bytes, at which the constructor would
    // otherwise stop: two bytes for the mark and eight for the four characters.
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE"
                                                        "a\0\r\0\n\0b\0",
                                                        10)
                                          << "a|b";
    // The signature must be complete. Without the "f" the input is plain text, and its braces and
    // backslash are kept as they stand.
    QTest::newRow("RTF-like but not RTF") << QByteArray("{\\rt x}") << "{\\rt x}";
}

void tst_RtfReader::plainText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const RtfDocument doc = readRichText(bytes);
    QCOMPARE(textOf(doc), expected);
    // Plain text carries no paragraph formatting, so each line must have the default attributes.
    for (const RtfLine &l : doc.lines)
        QCOMPARE(l.paragraph, ParagraphAttributes());
}

void tst_RtfReader::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The fails column decides how this one is read: as the text for rows that must load, and as
    // the error message for the row that must not.
    QTest::addColumn<QString>("expected"); // the text read, or the error
    QTest::addColumn<bool>("fails");

    // An empty file is no error; it gives a document without text.
    QTest::newRow("empty file") << QByteArray() << QString() << false;
    QTest::newRow("binary file") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                 << failedToLoadStreamText() << true;
    QTest::newRow("truncated in the text")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Hello wor") << "Hello wor" << false;
    QTest::newRow("truncated in a control word") << QByteArray("{\\rtf1 ab\\pa") << "ab" << false;
    QTest::newRow("truncated after a backslash") << QByteArray("{\\rtf1 ab\\") << "ab" << false;
    // The single hex digit before the end is still used, giving the character 04.
    QTest::newRow("truncated in a hex escape") << QByteArray("{\\rtf1 ab\\'4") << "ab\x04" << false;
    QTest::newRow("truncated in the font table")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari") << QString() << false;
    // The first brace closes the document's group and ends the reading, so neither the extra
    // braces nor the "b" has any effect.
    QTest::newRow("more closing braces") << QByteArray("{\\rtf1 a}}}} b") << "a" << false;
    QTest::newRow("fewer closing braces") << QByteArray("{\\rtf1 a{{{\\b b") << "ab" << false;
    QTest::newRow("closing braces before the text") << QByteArray("{\\rtf1 }}}") << QString() << false;
    QByteArray nested = "{\\rtf1 a";
    nested += QByteArray(10000, '{') + "deep" + QByteArray(10000, '}') + "b}";
    QTest::newRow("10,000 nested groups") << nested << "adeepb" << false;
    // Beyond some depth the content is dropped, but the groups are still counted: the "b" after
    // all the closing braces is back in the outer group and must be read.
    QByteArray tooDeep = "{\\rtf1 a";
    tooDeep += QByteArray(300000, '{') + "lost" + QByteArray(300000, '}') + "b}";
    QTest::newRow("300,000 nested groups: the deepest content is dropped") << tooDeep << "ab" << false;
    QTest::newRow("1,000-digit parameters")
        << "{\\rtf1 \\fs" + QByteArray(1000, '9') + " a\\cf" + QByteArray(1000, '9') + " b\\u" +
               QByteArray(1000, '9') + "?c\\f-" + QByteArray(1000, '9') + " d}"
        << QString::fromUtf16(u"ab\uFFFFcd") << false;
    // The count is larger than what is left, so everything up to the end is skipped. A negative
    // count, as in the next row, skips nothing.
    QTest::newRow("bin longer than the file")
        << QByteArray("{\\rtf1 a\\bin99999999999999 xyz}") << "a" << false;
    QTest::newRow("bin with a negative length") << QByteArray("{\\rtf1 a\\bin-5 xyz}") << "axyz" << false;
    QTest::newRow("control word of 100,000 letters") << "{\\rtf1 a\\" + QByteArray(100000, 'x') + " b}"
                                                     << "ab" << false;
    QTest::newRow("NUL bytes inside RTF are ignored") << QByteArray("{\\rtf1 a\0b}", 11) << "ab" << false;
}

void tst_RtfReader::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(bool, fails);
    // One function serves both outcomes. A row that should fail but loads is caught by the first
    // check, and an unexpected Error is reported with its message in the handler.
    try {
        const RtfDocument doc = readRichText(bytes);
        QVERIFY2(!fails, "no error");
        QCOMPARE(textOf(doc), expected);
        // The writer takes whatever the reader gives.
        TRichEditToHtml writer;
        const QList<QByteArray> html = writer.ConvertToHtmlstringList(doc);
        // The closing tag as the last entry shows that the writer got through the whole document,
        // even a damaged one.
        QCOMPARE(html.last(), QByteArray("</HTML>"));
        // This looks for the message describe() returns when the runs do not add up to a line's
        // text.
        QCOMPARE(describe(doc).contains(QLatin1String("runs")), false);
    } catch (const Error &e) {
        QVERIFY2(fails, qPrintable(e.message()));
        QCOMPARE(e.message(), expected);
    }
}

void tst_RtfReader::realFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // The space between "bold" and "red italic" is a run of its own, since it is neither bold nor
    // red. The WordPad and Word files are also inputs of wordProcessorFiles in the writer's tests,
    // so changing one affects both programs.
    QTest::newRow("WordPad") << "wordpad.rtf"
                             << "L-:<Arial 10 auto>Plain <Arial 10 auto b>bold<Arial 10 auto> "
                                "<Arial 10 #FF0000 i>red italic<Arial 10 auto> caf\u00E9 \u20AC\n"
                                "C-:<Times New Roman 14 #0000FF u>Centred\n"
                                "L*:<Arial 10 auto>one\n"
                                "L*:<Arial 10 auto>two\n"
                                "R-:<Courier New 8 auto s>right";
    // The link is shown by its field result alone, with its own colour and underline, and the list
    // items carry their kind in the prefix and not a bullet or number in the text.
    QTest::newRow("Word") << "word.rtf"
                          << "L-:<Calibri 11 auto b>Title\n"
                             "J-:<Calibri 11 auto>Body with a <Calibri 11 #0000FF u>link<Calibri 11 auto>.\n"
                             "L*:<Calibri 11 auto>first\n"
                             "L*:<Calibri 11 auto>second\n"
                             "L#:<Calibri 11 auto>numbered\n"
                             "C-:<Calibri 11 auto>\u0416\u00E9";
}

void tst_RtfReader::realFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QFile f(QStringLiteral(CORVANE_TEST_DATA "/rtf/") + name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(describe(readRichText(f.readAll())), expected);
}

QTEST_GUILESS_MAIN(tst_RtfReader)
#include "tst_RtfReader.moc"
