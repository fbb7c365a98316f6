// SPDX-License-Identifier: GPL-3.0-or-later
// Completion while typing, through the real main window's editor on real
// pages: the keys typed, the line they leave and the list they open.
#include "editor/complete/CompletionOptions.h"
#include "editor/complete/HtmlCompletion.h"
#include "editor/markup/MarkupOptions.h"
#include "tests/complete/CompleteFixture.h"

#include <QLabel>

using namespace corvane;
using Sci = QsciScintillaBase;
using test::sci;

namespace {

// The caret's line without its break, "|" where the caret is.
QByteArray caretLine(QsciScintilla *e)
{
    // Scintilla counts positions in bytes, which is why the text is cut as a QByteArray and not as
    // a QString.
    const long caret = sci(e, Sci::SCI_GETCURRENTPOS);
    const long line = sci(e, Sci::SCI_LINEFROMPOSITION, caret);
    const long start = sci(e, Sci::SCI_POSITIONFROMLINE, line);
    // This position lies before the line break, so no \r or \n gets into the result.
    const long end = sci(e, Sci::SCI_GETLINEENDPOSITION, line);
    const QByteArray text = editortext::bytes(e).toByteArray().mid(start, end - start);
    // With the caret behind "<p>end <sp", caret - start is 10 and the bar goes in after the tenth
    // byte.
    return text.left(caret - start) + '|' + text.mid(caret - start);
}

// Gives an empty array when no list is open, which is how the tables write "no list".
QByteArray listItem(QsciScintilla *e)
{
    if (!sci(e, Sci::SCI_AUTOCACTIVE))
        return {};
    QByteArray current(256, '\0');
    // Scintilla copies the entry with a closing zero byte and returns its length without it, so
    // the buffer is cut to that length. An entry must fit in 255 bytes.
    current.truncate(sci(e, Sci::SCI_AUTOCGETCURRENTTEXT, 0, current.data()));
    return current;
}

} // namespace

// Compares the caret's line, the list's current entry and, where a row names one, the description
// beside the list after the keys are typed. The typing table runs with completion as the one
// option switched on, the shorter second table with the other editing options on too. The tests
// reach the editor through m_editor, so open must run before they type.
class tst_HtmlCompletion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void withEveryEditingOption_data();
    void withEveryEditingOption();
    void oneUndoStep();
    void offLeavesTypingAsItWas();

private:
    void open(const QString &file);

    std::unique_ptr<test::CompleteFixture> m_fixture;
    // Owned by the window inside m_fixture. It dangles once the fixture is reset, until open sets
    // it again.
    QsciScintilla *m_editor = nullptr;
};

// Builds a new window for each data row, with completion on before the window exists.
void tst_HtmlCompletion::init()
{
    m_fixture = std::make_unique<test::CompleteFixture>(
        std::initializer_list<const char *>{complete::HtmlCompletionOption});
}

void tst_HtmlCompletion::cleanup()
{
    m_fixture.reset();
}

// Goes together with m_fixture: after a new fixture, call this before using m_editor.
void tst_HtmlCompletion::open(const QString &file)
{
    m_fixture->open(file);
    m_editor = m_fixture->editor();
}

// In the keys "\n" and "\t" take the current entry when a list is open; with no list, "\n" breaks
// the line. An empty item also requires the description to be hidden, while an empty about beside
// a named item leaves the description unchecked.
void tst_HtmlCompletion::typing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("anchor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("item"); // the list's current entry; empty: no list
    QTest::addColumn<QString>("about");   // in the description beside the list

    const QString page = QStringLiteral("page.html");
    const QString sheet = QStringLiteral("sheet.css");
    // Elements after "<", in text and after an unclosed element.
    QTest::newRow("element") << page << QByteArray("<p>end") << " <sp" << QByteArray("<p>end <sp|")
                             << QByteArray("span") << "span";
    // Return takes "section" from the list and does not break the line. The tag stays open, as no
    // ">" is put in.
    QTest::newRow("element chosen") << page << QByteArray("<p>end") << " <sec\n"
                                    << QByteArray("<p>end <section|") << QByteArray() << QString();
    // The list matches whatever the case, and the entry replaces the capitals typed.
    QTest::newRow("element in capitals") << page << QByteArray("<li>two") << "<DIV\t"
                                         << QByteArray("<li>two<div|") << QByteArray() << QString();
    // No list is open at the "\n", so it breaks the line, and the caret's line holds just what was
    // typed after it.
    QTest::newRow("element on a line of its own")
        << page << QByteArray("<li>one") << "\n<li" << QByteArray("<li|") << QByteArray("li") << "list";
    // Attributes: global and the element's own; a value comes with quotes.
    QTest::newRow("global attribute")
        << page << QByteArray("<p class=\"x\"") << " ti"
        << QByteArray("<p class=\"x\" ti| >Text and more</p>") << QByteArray("title") << "advisory";
    // The entry brings ="" with it and the caret goes between the quotes. A title can be any text,
    // so no list follows.
    QTest::newRow("attribute chosen")
        << page << QByteArray("<p class=\"x\"") << " tit\n"
        << QByteArray("<p class=\"x\" title=\"|\" >Text and more</p>") << QByteArray() << QString();
    // The values of target are known, so their list opens as soon as the attribute is in.
    QTest::newRow("own attribute, its values follow")
        << page << QByteArray("<a href=\"a.html\"") << " targ\n"
        << QByteArray("<a href=\"a.html\" target=\"|\" >link</a>") << QByteArray("_blank") << QString();
    // The first Return takes target, "_p" narrows the values to _parent and the second Return
    // takes that.
    QTest::newRow("value chosen") << page << QByteArray("<a href=\"a.html\"") << " targ\n_p\n"
                                  << QByteArray("<a href=\"a.html\" target=\"_parent|\" >link</a>")
                                  << QByteArray() << QString();
    // The closing quote put in with the attribute is typed over, as "</" steps
    // over an end tag; any other quote goes in.
    QTest::newRow("quote after a chosen value steps over the one put in")
        << page << QByteArray("<a href=\"a.html\"") << " targ\n_p\n\" rel"
        << QByteArray("<a href=\"a.html\" target=\"_parent\" rel| >link</a>") << QByteArray("rel")
        << QString();
    // The quote typed does not add a third one: the caret moves past the closing quote that came
    // with the attribute.
    QTest::newRow("quote in an empty value put in steps over it")
        << page << QByteArray("<p class=\"x\"") << " tit\n\""
        << QByteArray("<p class=\"x\" title=\"\"| >Text and more</p>") << QByteArray() << QString();
    // The closing quote here is the page's own and did not come from completion, so the typed one
    // is inserted before it.
    QTest::newRow("quote before a quote typed by hand goes in")
        << page << QByteArray("<a href=\"a.html") << "\"" << QByteArray("<a href=\"a.html\"|\" >link</a>")
        << QByteArray() << QString();
    // An attribute such as hidden stands alone and gets no equals sign or quotes.
    QTest::newRow("attribute without a value") << page << QByteArray("<ul") << " hidd\n"
                                               << QByteArray("<ul hidden|>") << QByteArray() << QString();
    // A quote typed by hand opens the values but gets no closing partner.
    QTest::newRow("quote opens the values")
        << page << QByteArray("<html lang=\"en\"") << " dir=\"" << QByteArray("<html lang=\"en\" dir=\"|>")
        << QByteArray("auto") << QString();
    QTest::newRow("free value: no list")
        << page << QByteArray("<a href=\"") << "x" << QByteArray("<a href=\"x|a.html\" >link</a>")
        << QByteArray() << QString();
    // Entities after "&", case kept.
    QTest::newRow("entity") << page << QByteArray("Shop ") << "&copy"
                            << QByteArray("<title>Shop &copy|&amp; more</title>") << QByteArray("copy;")
                            << QString::fromUtf8("\u00a9");
    // Entity names differ by case, so "&Aac" must give Aacute and not aacute. The semicolon comes
    // with the entry.
    QTest::newRow("entity chosen") << page << QByteArray("Shop ") << "&Aac\n"
                                   << QByteArray("<title>Shop &Aacute;|&amp; more</title>") << QByteArray()
                                   << QString();
    // CSS in <style>, in style="" and in a style sheet.
    QTest::newRow("property in <style>") << page << QByteArray("color: red;\r\n  ") << "disp"
                                         << QByteArray("  disp|") << QByteArray("display") << "box";
    // The entry adds a colon and a space, and the list of keywords opens at once.
    QTest::newRow("property chosen, keywords follow")
        << page << QByteArray("color: red;\r\n  ") << "disp\n"
        << QByteArray("  display: |") << QByteArray("block") << QString();
    // The second Return takes the keyword and puts in no semicolon.
    QTest::newRow("keyword chosen") << page << QByteArray("color: red;\r\n  ") << "disp\nfle\n"
                                    << QByteArray("  display: flex|") << QByteArray() << QString();
    // A colon typed by hand opens the same kind of list, with no space added after it.
    QTest::newRow("colon opens the keywords")
        << page << QByteArray("color: red;\r\n  ") << "float:" << QByteArray("  float:|")
        << QByteArray("inline-end") << QString();
    // The semicolon ends the declaration before it, so a property name is expected again.
    QTest::newRow("after a declaration on the line")
        << page << QByteArray("body { margin: 0;") << " pad" << QByteArray("body { margin: 0; pad| }")
        << QByteArray("padding") << QString();
    QTest::newRow("in style=\"\"") << page << QByteArray("<div style=\"") << "backgr\n"
                                   << QByteArray("<div style=\"background: |\">here</div>")
                                   << QByteArray("fixed") << QString();
    // The chosen style attribute leaves the caret between its quotes, where "marg" is already
    // completed as CSS.
    QTest::newRow("style attribute chosen: its properties")
        << page << QByteArray("<ul") << " sty\nmarg" << QByteArray("<ul style=\"marg|\">")
        << QByteArray("margin") << QString();
    QTest::newRow("style sheet") << sheet << QByteArray("bold;\n  ") << "text-al\n"
                                 << QByteArray("  text-align: |") << QByteArray("center") << QString();
    // Where no list belongs.
    QTest::newRow("text") << page << QByteArray("Unclosed ") << "cla"
                          << QByteArray("<p>Unclosed cla|paragraph") << QByteArray() << QString();
    QTest::newRow("comment") << page << QByteArray("a note ") << "<di" << QByteArray("<!-- a note <di| -->")
                             << QByteArray() << QString();
    QTest::newRow("script") << page << QByteArray("var s = ") << "<di" << QByteArray("var s = <di|\"<d\";")
                            << QByteArray() << QString();
    // The caret is inside PHP code, where "<di" is no tag although the file is a page.
    QTest::newRow("PHP") << page << QByteArray("<?php echo ") << "<di"
                         << QByteArray("<?php echo <di|\"<b\"; ?>") << QByteArray() << QString();
    QTest::newRow("end tag") << page << QByteArray("<p>end") << "</" << QByteArray("<p>end</|")
                             << QByteArray() << QString();
    // Outside the braces a word is part of a selector, and no properties are offered.
    QTest::newRow("selector") << sheet << QByteArray("a:hover {}") << "\nbo" << QByteArray("bo|")
                              << QByteArray() << QString();
    // Escape closes the list and the letters after it must not open it again. The "i" after \x1b
    // is no hex digit, so the escape ends there.
    QTest::newRow("after Escape the word stays plain")
        << page << QByteArray("<p>end") << " <d\x1biv" << QByteArray("<p>end <div|") << QByteArray()
        << QString();
}

void tst_HtmlCompletion::typing()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, anchor);
    QFETCH(QString, keys);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, item);
    QFETCH(QString, about);
    open(file);
    m_fixture->caretAfter(anchor);
    test::typeKeys(m_editor, keys);
    QCOMPARE(caretLine(m_editor), line);
    QCOMPARE(listItem(m_editor), item);
    // Looked up from the editor, because the description box belongs to the completion object and
    // not to the list.
    auto *completion = complete::HtmlCompletion::of(m_editor);
    QVERIFY(completion);
    QLabel *box = completion->descriptionBox();
    if (!about.isEmpty()) {
        QVERIFY(box->isVisible());
        // The box's text is printed on failure, to show which description came instead.
        QVERIFY2(box->text().contains(about, Qt::CaseInsensitive), qPrintable(box->text()));
    }
    // A description must not stay behind when its list has closed.
    if (item.isEmpty())
        QVERIFY(!box->isVisible());
}

void tst_HtmlCompletion::withEveryEditingOption_data()
{
    QTest::addColumn<QByteArray>("anchor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("item");

    QTest::newRow("element chosen, then its end tag")
        << QByteArray("<p>end") << " <sec\n>" << QByteArray("<p>end <section>|</section>") << QByteArray();
    // Right steps over the closing quote that came with target, so the ">" ends the tag and brings
    // the end tag.
    QTest::newRow("attribute and value, then the end tag")
        << QByteArray("<p>end") << " <a targ\n_b\n\x06>" << QByteArray("<p>end <a target=\"_blank\">|</a>")
        << QByteArray();
    // The same path with the quote typed instead of Right: it must step over the one put in, or
    // the tag would hold a stray quote.
    QTest::newRow("attribute and value, its quote typed, then the end tag")
        << QByteArray("<p>end") << " <a targ\n_b\n\">" << QByteArray("<p>end <a target=\"_blank\">|</a>")
        << QByteArray();
    QTest::newRow("property in a coloured <style>") << QByteArray("color: red;\r\n  ") << "disp\n"
                                                    << QByteArray("  display: |") << QByteArray("block");
    // Typing inside the expanded li must not open a list that takes the Tab meant for the next
    // place.
    QTest::newRow("abbreviation and its places")
        << QByteArray("<p>end") << "\nul>li*2\x05one\ttwo" << QByteArray("\t<li>two|</li>") << QByteArray();
}

// Closing tags, the marks, the paired rename, CSS colours and swatches on as
// well: each key does what it does with completion alone.
void tst_HtmlCompletion::withEveryEditingOption()
{
    QFETCH(QByteArray, anchor);
    QFETCH(QString, keys);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, item);
    // The fixture from init has the wrong options. It goes first because make_unique would
    // otherwise build the second window while the old one still exists.
    m_fixture.reset();
    m_fixture = std::make_unique<test::CompleteFixture>(std::initializer_list<const char *>{
        complete::HtmlCompletionOption, complete::AbbreviationsOption, markup::options::AutoCloseTags,
        markup::options::MatchTags, markup::options::RenamePairedTags, markup::options::CssInPages,
        markup::options::ColourSwatches});
    // Also points m_editor at the new window's editor.
    open(QStringLiteral("page.html"));
    m_fixture->caretAfter(anchor);
    test::typeKeys(m_editor, keys);
    QCOMPARE(caretLine(m_editor), line);
    QCOMPARE(listItem(m_editor), item);
}

void tst_HtmlCompletion::oneUndoStep()
{
    open(QStringLiteral("page.html"));
    m_fixture->caretAfter("<p class=\"x\"");
    test::typeKeys(m_editor, QStringLiteral(" tit"));
    // Taken with the list open and "tit" typed, so that the undo has to bring back exactly this.
    const QByteArray before = editortext::bytes(m_editor).toByteArray();
    test::typeKeys(m_editor, QStringLiteral("\n"));
    QVERIFY(editortext::bytes(m_editor).toByteArray().contains("title=\"\""));
    // One step takes back the rest of the name, the equals sign and both quotes.
    m_editor->undo();
    QCOMPARE(editortext::bytes(m_editor).toByteArray(), before);
}

void tst_HtmlCompletion::offLeavesTypingAsItWas()
{
    open(QStringLiteral("page.html"));
    // Switched off with the page already open, so the running editor has to let go of completion.
    test::CompleteFixture::setOption(complete::HtmlCompletionOption, false);
    m_fixture->caretAfter("<p>end");
    test::typeKeys(m_editor, QStringLiteral(" <di\n"));
    QVERIFY(!sci(m_editor, Sci::SCI_AUTOCACTIVE));
    // With no list to take it, Return broke the line and the caret stands on an empty one. An open
    // list would have left "<div" here.
    QCOMPARE(caretLine(m_editor), QByteArray("|"));
    QVERIFY(!complete::HtmlCompletion::of(m_editor));
}

QTEST_MAIN(tst_HtmlCompletion)
#include "tst_HtmlCompletion.moc"
