// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML writer: tags, sizes, the character table and the page's shape.
#include "editor/convert/rtf/RichEditToHtml.h"
#include "editor/convert/rtf/RtfReader.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

// Members are in the order name, size in points, colour, style flags. The tests pass this value as
// the document's defaults, so a run that uses it needs no FONT tag of its own, while a kArialBold
// run does.
const CharAttributes kMsSans{QStringLiteral("MS Sans Serif"), 8, 0x000000, 0};
const CharAttributes kArialBold{QStringLiteral("Arial"), 10, 0x000000, fsBold};

// A document built line by line: each line a list of (attributes, text) pieces.
struct Builder
{
    // Filled only through the constructor and line(). The rows take a copy of it, so the temporary
    // Builder may die at the end of its statement.
    RtfDocument doc;
    explicit Builder(const CharAttributes &defaults) { doc.defaults = defaults; }
    // Returns the builder itself so that calls can be chained, one per document line. An empty
    // list of pieces gives a line with empty text and no runs, which is how the empty-line test
    // gets its middle line.
    Builder &line(ParagraphAttributes p, QList<QPair<CharAttributes, QString>> pieces)
    {
        RtfLine l;
        l.paragraph = p;
        for (const auto &[attr, text] : pieces) {
            // Equal attributes share one entry of doc.attributes, and runs refer to them by index.
            // Two lines in kArialBold therefore both carry index 0. The defaults enter this list
            // only when a piece uses them.
            qsizetype index = doc.attributes.indexOf(attr);
            if (index < 0) {
                doc.attributes.append(attr);
                index = doc.attributes.size() - 1;
            }
            l.text += text;
            // The length counts UTF-16 units, not characters, so a character beyond the BMP adds
            // two. The lengths of a line's runs add up to the length of its text.
            l.runs.append(TextRun{text.size(), int(index)});
        }
        doc.lines.append(l);
        return *this;
    }
};

const ParagraphAttributes kLeft{Alignment::Left, Numbering::None};
const ParagraphAttributes kCentre{Alignment::Center, Numbering::None};
const ParagraphAttributes kBullet{Alignment::Left, Numbering::Bullet};

// Reads a data file as raw bytes. If it can't be opened, the placeholder is returned instead of an
// empty array, so the failing comparison shows the cause in its output.
QByteArray golden(const QString &name)
{
    QFile f(QStringLiteral(CORVANE_TEST_DATA "/rtf/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing golden file>");
}

} // namespace

// QTest stores column values through the meta-type system, so RtfDocument has to be declared
// before addColumn and QFETCH can use it. The macro specialises a Qt template and so stands
// outside the anonymous namespace, with the type's full name.
Q_DECLARE_METATYPE(corvane::RtfDocument)

class tst_RichEditToHtml : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot whose name ends in _data runs before its
    // partner and supplies the rows; the partner then runs once for each row.
    void goldenPages_data();
    void goldenPages();
    void wordProcessorFiles_data();
    void wordProcessorFiles();
    void emptyDocument();
    void charToHtml_data();
    void charToHtml();
    void charTableCoversItsCodes();
    void htmlSize_data();
    void htmlSize();
    void fontTags_data();
    void fontTags();
    void colours_data();
    void colours();
    void paragraphTags_data();
    void paragraphTags();
    void fontNamesDifferingInCaseOpenNewTags();
    void emptyLineIsABreak();
    void charactersBeyond1252AreReferences();
    void faceNameIsQuotedSafely();
};

void tst_RichEditToHtml::goldenPages_data()
{
    QTest::addColumn<RtfDocument>("document");
    QTest::addColumn<QString>("file");

    // Both lines use the same bold Arial, which differs from the defaults, and only the paragraph
    // alignment changes between them. This page is also the expected result of two RTF files in
    // wordProcessorFiles_data.
    QTest::newRow("font and centred paragraph")
        << Builder(kMsSans).line(kLeft, {{kArialBold, "Hi"}}).line(kCentre, {{kArialBold, "x"}}).doc
        << "example-fonts.html";
    QTest::newRow("two bullets")
        << Builder(kMsSans).line(kBullet, {{kMsSans, "one"}}).line(kBullet, {{kMsSans, "two"}}).doc
        << "example-bullets.html";
}

void tst_RichEditToHtml::goldenPages()
{
    QFETCH(RtfDocument, document);
    QFETCH(QString, file);
    // Each row gets its own directory, deleted when the function returns, so no output of an
    // earlier row can be read by mistake.
    QTemporaryDir dir;
    const QString out = dir.filePath("out.html");
    TRichEditToHtml writer;
    writer.ConvertToHtml(document, out);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file is read without the Text flag, so the comparison is byte for byte and includes the
    // line ends.
    QCOMPARE(f.readAll(), golden(file));
}

void tst_RichEditToHtml::wordProcessorFiles_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("html");
    // Each row pairs an input with its expected page. Several rows may name the same page: the two
    // hand-written examples state the default size in different ways and must still give identical
    // HTML.
    QTest::newRow("WordPad: fonts, colours, bullets, alignments") << "wordpad.rtf"
                                                                  << "wordpad.html";
    QTest::newRow("Word: styles, fields, list table, Unicode") << "word.rtf"
                                                               << "word.html";
    // The worked example as RTF: the default size stated by \defchp, or by
    // paragraph style 0 of the style sheet. Both written by hand.
    QTest::newRow("example from defchp") << "example-fonts-defchp.rtf"
                                         << "example-fonts.html";
    QTest::newRow("example from style 0") << "example-fonts-stylesheet.rtf"
                                          << "example-fonts.html";
    // The same two lines written by AbiWord 3.0.5 (abiword --to=rtf) from a
    // document whose Normal style is MS Sans Serif 8 points. AbiWord states
    // no \defchp and numbers Normal \s28, so the default stays \deff0's
    // font at 12 points; the body lines are the example's.
    QTest::newRow("example written by AbiWord") << "abiword-example.rtf"
                                                << "abiword-example.html";
}

// Reader and writer together, on files shaped as word processors write them.
void tst_RichEditToHtml::wordProcessorFiles()
{
    QFETCH(QString, rtf);
    QFETCH(QString, html);
    QTemporaryDir dir;
    const QString out = dir.filePath("out.html");
    TRichEditToHtml writer;
    // golden() loads the input here as well. If the RTF file is missing, its placeholder goes to
    // the reader as plain text and the comparison below fails.
    writer.ConvertToHtml(readRichText(golden(rtf)), out);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), golden(html));
}

void tst_RichEditToHtml::emptyDocument()
{
    TRichEditToHtml writer;
    // A document with no lines still gives the whole frame: the default FONT tag is opened and
    // closed around two empty entries. Entry 4 is the place where the other tests find their first
    // document line.
    const QList<QByteArray> expected = {
        "<HTML>",  "<TITLE></TITLE>", "<BODY>", "<FONT COLOR=#000000 SIZE=2 FACE=\"MS Sans Serif\">", "", "",
        "</FONT>", "</BODY>",         "</HTML>"};
    QCOMPARE(writer.ConvertToHtmlstringList(Builder(kMsSans).doc), expected);
}

void tst_RichEditToHtml::charToHtml_data()
{
    // The input is a Unicode code point, and the output is the bytes written to the page. Those
    // are either the character's Windows-1252 byte, a named entity or a numeric reference.
    QTest::addColumn<uint>("ch");
    QTest::addColumn<QByteArray>("html");
    QTest::newRow("letter") << uint('a') << QByteArray("a");
    QTest::newRow("ampersand unchanged") << uint('&') << QByteArray("&");
    QTest::newRow("double quote") << uint('"') << QByteArray("&quot;");
    QTest::newRow("less-than") << uint('<') << QByteArray("&lt;");
    QTest::newRow("greater-than") << uint('>') << QByteArray("&gt;");
    // The ASCII accents do not stay as they are: 94 becomes a reference to 136 and 126 a reference
    // to 152, the places of the circumflex and the small tilde in Windows-1252.
    QTest::newRow("circumflex accent") << uint('^') << QByteArray("&#136;");
    QTest::newRow("tilde") << uint('~') << QByteArray("&#152;");
    QTest::newRow("e acute: named wins") << 0xE9u << QByteArray("&eacute;");
    QTest::newRow("a grave") << 0xE0u << QByteArray("&agrave;");
    QTest::newRow("c cedilla") << 0xE7u << QByteArray("&ccedil;");
    QTest::newRow("u grave") << 0xF9u << QByteArray("&ugrave;");
    QTest::newRow("pound") << 0xA3u << QByteArray("&#163;");
    QTest::newRow("y diaeresis") << 0xFFu << QByteArray("&#255;");
    QTest::newRow("A grave") << 0xC0u << QByteArray("&#192;");
    QTest::newRow("eth unchanged") << 0xD0u << QByteArray("\xD0");
    QTest::newRow("multiplication unchanged") << 0xD7u << QByteArray("\xD7");
    QTest::newRow("o stroke unchanged") << 0xF8u << QByteArray("\xF8");
    QTest::newRow("thorn unchanged") << 0xFEu << QByteArray("\xFE");
    // The code point is above 0xFF, but Windows-1252 has a place for it, so one raw byte is
    // written. A decimal reference is used only when there is no such place, as with 0x416, which
    // is 1046.
    QTest::newRow("euro: its 1252 code") << 0x20ACu << QByteArray("\x80");
    QTest::newRow("en dash: its 1252 code") << 0x2013u << QByteArray("\x96");
    QTest::newRow("tab") << 9u << QByteArray("\t");
    QTest::newRow("Cyrillic: a reference") << 0x416u << QByteArray("&#1046;");
    QTest::newRow("beyond the BMP: a reference") << 0x1F600u << QByteArray("&#128512;");
}

void tst_RichEditToHtml::charToHtml()
{
    QFETCH(uint, ch);
    QFETCH(QByteArray, html);
    QCOMPARE(TStrToHtml().CharToHtml(char32_t(ch)), html);
}

void tst_RichEditToHtml::charTableCoversItsCodes()
{
    // Every code of the numeric list becomes "&#code;", every other code not
    // named becomes itself.
    QSet<int> numeric = {163, 167, 176, 178, 179, 181, 183, 188, 189, 191, 223, 255};
    // These ranges hold 48 codes and the list above holds 12, so 60 codes are expected as numeric
    // references. The gaps are deliberate: 208, 215, 216, 248 and 254 stay raw, while 224, 231 to
    // 235 and 249 have names.
    for (auto [from, to] :
         {std::pair{192, 207}, {209, 214}, {217, 221}, {225, 230}, {236, 239}, {241, 247}, {250, 253}})
        for (int c = from; c <= to; ++c)
            numeric.insert(c);
    // The named codes are only kept out of the unchanged check here; charToHtml_data has the exact
    // text for some of them.
    const QSet<int> named = {34, 60, 62, 94, 126, 224, 231, 232, 233, 234, 235, 249};
    TStrToHtml chars;
    int changed = 0;
    for (int code = 0; code < 256; ++code) {
        if (code >= 0x80 && code < 0xA0)
            continue; // these codes hold other characters in Windows-1252
        const QByteArray html = chars.CharToHtml(char32_t(code));
        if (numeric.contains(code))
            QCOMPARE(html, "&#" + QByteArray::number(code) + ';');
        else if (!named.contains(code))
            QCOMPARE(html, QByteArray(1, char(code)));
        if (html != QByteArray(1, char(code)))
            ++changed;
    }
    // 60 numeric and 12 named codes make 72. The total also proves that each named code really is
    // changed, which the loop does not check by itself.
    QCOMPARE(changed, 72);
}

// SIZE does not grow steadily with the point size. The rows fit (points - 7) mod 8 + 1: 14 points
// gives 7 + 1 = 8, while 16 points gives 9 mod 8 + 1 = 2.
void tst_RichEditToHtml::htmlSize_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("size");
    for (auto [p, s] :
         {std::pair{8, 2}, {9, 3}, {10, 4}, {11, 5}, {12, 6}, {14, 8}, {16, 2}, {18, 4}, {24, 2}, {36, 6}})
        QTest::addRow("%d points", p) << p << s;
}

void tst_RichEditToHtml::htmlSize()
{
    QFETCH(int, points);
    QFETCH(int, size);
    TRichEditToHtml writer;
    // Style 0 and colour 0 keep the rest of the tag constant, so only SIZE varies from row to row.
    const QByteArray open = writer.FontOpenTags(CharAttributes{"Arial", points, 0, 0});
    QCOMPARE(open, "<FONT COLOR=#000000 SIZE=" + QByteArray::number(size) + " FACE=\"Arial\">");
}

// The closing tags must mirror the opening ones in reverse order, with FONT outermost, or the
// elements would overlap instead of nest.
void tst_RichEditToHtml::fontTags_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("close");
    QTest::newRow("none") << 0 << QByteArray() << QByteArray("</FONT>");
    QTest::newRow("bold italic") << int(fsBold | fsItalic) << QByteArray("<B><I>")
                                 << QByteArray("</I></B></FONT>");
    QTest::newRow("bold italic underlined") << int(fsBold | fsItalic | fsUnderline) << QByteArray("<B><I><U>")
                                            << QByteArray("</U></I></B></FONT>");
    QTest::newRow("all four: strike before underline")
        << int(fsBold | fsItalic | fsUnderline | fsStrikeOut) << QByteArray("<B><I><STRIKE><U>")
        << QByteArray("</U></STRIKE></I></B></FONT>");
}

void tst_RichEditToHtml::fontTags()
{
    QFETCH(int, style);
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, close);
    TRichEditToHtml writer;
    // The column holds an int, and brace initialisation does not allow narrowing it to the style's
    // type, hence the cast.
    QCOMPARE(writer.FontOpenTags(CharAttributes{"Arial", 12, 0, quint8(style)}),
             "<FONT COLOR=#000000 SIZE=6 FACE=\"Arial\">" + open);
    // FontOpenTags leaves the matching closing tags in this member, so it must be called first.
    // The value belongs to the latest call.
    QCOMPARE(writer.FontCloseTags, close);
}

// Colours are 0xRRGGBB and come out as six upper-case digits, so 5 must be written as 000005.
void tst_RichEditToHtml::colours_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("automatic is black") << uint(kAutomaticColor) << QByteArray("000000");
    QTest::newRow("red") << 0xFF0000u << QByteArray("FF0000");
    QTest::newRow("mixed, upper-case digits") << 0x12AB0Fu << QByteArray("12AB0F");
    QTest::newRow("small blue keeps its zeros") << 0x000005u << QByteArray("000005");
}

void tst_RichEditToHtml::colours()
{
    QFETCH(uint, color);
    QFETCH(QByteArray, hex);
    TRgbToHtml converter;
    // Before any colour is set, the converter already gives black.
    QCOMPARE(converter.HtmlColor(), QByteArray("000000"));
    converter.setRgbColor(color);
    QCOMPARE(converter.HtmlColor(), hex);
    // The number comes back as it was set. Automatic colour is therefore still distinguishable
    // from black here, although both have the same HTML form.
    QCOMPARE(converter.RgbColor(), RtfColor(color));
}

void tst_RichEditToHtml::paragraphTags_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("numbering");
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("close");
    QTest::newRow("left") << 0 << 0 << QByteArray("<P ALIGN=\"LEFT\">") << QByteArray("</P>");
    QTest::newRow("right") << 1 << 0 << QByteArray("<P ALIGN=\"RIGHT\">") << QByteArray("</P>");
    QTest::newRow("centre") << 2 << 0 << QByteArray("<P ALIGN=\"CENTER\">") << QByteArray("</P>");
    QTest::newRow("justified") << 3 << 0 << QByteArray("<P ALIGN=\"JUSTIFY\">") << QByteArray("</P>");
    // Alignment and list item are independent: the LI goes outside the P, and the closing tags
    // come in reverse order.
    QTest::newRow("bullet") << 1 << 1 << QByteArray("<LI><P ALIGN=\"RIGHT\">") << QByteArray("</P></LI>");
    QTest::newRow("numbered is a list item too")
        << 0 << 2 << QByteArray("<LI><P ALIGN=\"LEFT\">") << QByteArray("</P></LI>");
}

void tst_RichEditToHtml::paragraphTags()
{
    QFETCH(int, alignment);
    QFETCH(int, numbering);
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, close);
    TRichEditToHtml writer;
    const ParagraphAttributes p{Alignment(alignment), Numbering(numbering)};
    QCOMPARE(writer.ParagraphOpenTags(p), open);
    QCOMPARE(writer.ParagraphCloseTags, close);
    // The state packs the alignment into the low byte and the numbering into the high one. The
    // bullet row gives 1 | (1 << 8) = 257 and the numbered row 2 << 8 = 512.
    QCOMPARE(TRichEditToHtml::paragraphState(p), quint16(alignment | (numbering << 8)));
}

// Face names are compared with their case, so "arial" after "Arial" closes the first FONT and
// opens another. The entry ends without a closing tag because the font is still open at the end of
// the line.
void tst_RichEditToHtml::fontNamesDifferingInCaseOpenNewTags()
{
    const CharAttributes lower{"arial", 10, 0, 0};
    const CharAttributes upper{"Arial", 10, 0, 0};
    QVERIFY(TRichEditToHtml::FontsDiffer(lower, upper));
    TRichEditToHtml writer;
    const auto html =
        writer.ConvertToHtmlstringList(Builder(kMsSans).line(kLeft, {{upper, "a"}, {lower, "b"}}).doc);
    QCOMPARE(html.at(4), QByteArray("<BR><FONT COLOR=#000000 SIZE=4 FACE=\"Arial\">a</FONT>"
                                    "<FONT COLOR=#000000 SIZE=4 FACE=\"arial\">b"));
}

void tst_RichEditToHtml::emptyLineIsABreak()
{
    TRichEditToHtml writer;
    // The middle line is centred but has no runs, and only its break is written: its alignment
    // produces no P tag. The outer lines use the default font, so they need no FONT tag either.
    const auto html = writer.ConvertToHtmlstringList(
        Builder(kMsSans).line(kLeft, {{kMsSans, "a"}}).line(kCentre, {}).line(kLeft, {{kMsSans, "b"}}).doc);
    QCOMPARE(html.mid(4, 3), (QList<QByteArray>{"<BR>a", "<BR>", "<BR>b"}));
}

void tst_RichEditToHtml::charactersBeyond1252AreReferences()
{
    TRichEditToHtml writer;
    // The last character before the less-than sign is a surrogate pair in the QString. The writer
    // has to join both halves into the single reference 128512; taken one by one they would give
    // two.
    const auto html = writer.ConvertToHtmlstringList(
        Builder(kMsSans).line(kLeft, {{kMsSans, QString::fromUtf16(u"\u0416\u20AC\U0001F600<&")}}).doc);
    QCOMPARE(html.at(4), QByteArray("<BR>&#1046;\x80&#128512;&lt;&"));
}

void tst_RichEditToHtml::faceNameIsQuotedSafely()
{
    TRichEditToHtml writer;
    // The quote must be escaped or it would end the FACE attribute early. Face names do not follow
    // the table for text: 0xC9 stays a raw byte here, while CharToHtml turns that code into a
    // reference.
    const QByteArray open =
        writer.FontOpenTags(CharAttributes{QString::fromUtf16(u"A\"B \u00C9 \u041C"), 8, 0, 0});
    QCOMPARE(open, QByteArray("<FONT COLOR=#000000 SIZE=2 FACE=\"A&quot;B \xC9 &#1052;\">"));
}

// Supplies main() with a QCoreApplication only, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_RichEditToHtml)
#include "tst_RichEditToHtml.moc"
