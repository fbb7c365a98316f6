// SPDX-License-Identifier: GPL-3.0-or-later
// The colour schemes: every highlighter's colours come from the one table,
// the light scheme is the highlighters' own colours, and the dark one keeps
// every style readable on its paper, through highlighter changes too.
#include "editor/base/ColourScheme.h"
#include "editor/base/SciCalls.h"
#include "editor/document/Document.h"
#include "editor/document/EditorSetup.h"
#include "editor/document/Highlighters.h"
#include "editor/document/ViewOptions.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QTest>

using namespace corvane;
using Sci = QsciScintillaBase;

// Switches the colour scheme on real editors and judges the outcome by what Scintilla reports or
// paints. The helpers turn Scintilla's colour numbers into QColor, measure contrast and list the
// styles a lexer uses, and the tests compare those results with the lexer's defaults, fixed values
// or a second editor. Each editor lives only as long as its test row or call, but the panel
// palette belongs to the whole application, so the test that changes it also has to put it back.
// The metatype declarations let the two enums travel through test data columns.
Q_DECLARE_METATYPE(corvane::Highlighter)
Q_DECLARE_METATYPE(corvane::ColourScheme)

namespace {

QColor fromScintilla(long bgr)
{
    // Scintilla keeps red in the lowest byte, so 0x0000FF is pure red. Passing the number straight
    // to QColor would swap red and blue.
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

// Contrast as the web's accessibility rules count it, from 1 to 21.
double contrast(QColor a, QColor b)
{
    // Each channel is made linear before the weighted sum, with a straight segment near black.
    // Black gives 0 and white gives 1, so the two together reach (1 + 0.05) / (0 + 0.05) = 21.
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant, and equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QList<int> stylesOf(const QsciLexer *lexer)
{
    QList<int> styles;
    // A style counts as used when the lexer describes it. Used numbers can have gaps, so the loop
    // runs through all 256 and does not stop at the first empty description.
    for (int style = 0; style < 256; ++style)
        if (!lexer->description(style).isEmpty())
            styles.append(style);
    return styles;
}

} // namespace

class tst_ColourScheme : public QObject
{
    Q_OBJECT

private slots:
    void highlighters_data()
    {
        QTest::addColumn<corvane::Highlighter>("kind");
        // Counts on Pascal having the highest value: an enumerator placed after it would get no
        // row.
        for (int k = 0; k <= int(Highlighter::Pascal); ++k)
            QTest::newRow(highlighterInfo(Highlighter(k)).component) << Highlighter(k);
    }

    // In the dark scheme every style of every highlighter is text that stands
    // out from a dark paper; light again is each style's own colours.
    void highlighters()
    {
        QFETCH(corvane::Highlighter, kind);
        QsciScintilla editor;
        QsciLexer *lexer = createLexer(kind, &editor);
        // The reference for the return to light, taken from the lexer's defaults before any scheme
        // is applied.
        QHash<int, std::pair<QColor, QColor>> own;
        for (int style : stylesOf(lexer))
            own.insert(style, {lexer->defaultColor(style), lexer->defaultPaper(style)});
        editor.setLexer(lexer);
        applyColourScheme(&editor, ColourScheme::Dark);
        for (int style : stylesOf(lexer)) {
            const QColor fore = fromScintilla(sci(&editor, Sci::SCI_STYLEGETFORE, style));
            const QColor back = fromScintilla(sci(&editor, Sci::SCI_STYLEGETBACK, style));
            // Contrast alone would also accept black on white, so the paper has to be dark as
            // well; lightness runs from 0 to 255.
            QVERIFY2(back.lightness() < 90, qPrintable(QString::number(style)));
            QVERIFY2(contrast(fore, back) >= 3.0, qPrintable(QStringLiteral("style %1 (%2): %3 on %4")
                                                                 .arg(style)
                                                                 .arg(lexer->description(style))
                                                                 .arg(fore.name(), back.name())));
        }

        // Back to light: the highlighter's own colours, exactly.
        applyColourScheme(&editor, ColourScheme::Light);
        for (int style : stylesOf(lexer)) {
            QCOMPARE(fromScintilla(sci(&editor, Sci::SCI_STYLEGETFORE, style)), own[style].first);
            QCOMPARE(fromScintilla(sci(&editor, Sci::SCI_STYLEGETBACK, style)), own[style].second);
            QCOMPARE(lightColourOf(lexer, style), own[style].first); // what printing uses
        }
    }

    // The scheme stays with the editor: a highlighter chosen later, the gutter
    // after its refresh, and light again gives back today's look.
    void staysWithTheEditor()
    {
        QsciScintilla editor;
        applyEditorLook(&editor);
        auto *gutter = new LineNumberGutter(&editor);
        Document document(&editor);
        document.setHighlighter(Highlighter::Html);
        applyColourScheme(&editor, ColourScheme::Dark);
        // The scheme is not applied again after this change, so the dark paper checked below has
        // to come from the change of highlighter itself.
        document.setHighlighter(Highlighter::Css);
        gutter->refresh();
        const QColor paper = fromScintilla(sci(&editor, Sci::SCI_STYLEGETBACK, 0));
        QVERIFY(paper.lightness() < 90);
        QCOMPARE(sci(&editor, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER),
                 sci(&editor, Sci::SCI_GETMARGINBACKN, 1));
        QVERIFY(fromScintilla(sci(&editor, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER)).lightness() < 128);

        applyColourScheme(&editor, ColourScheme::Light);
        document.setHighlighter(Highlighter::Html);
        gutter->refresh();
        // Both greys read the same in either byte order, so the raw numbers need no conversion.
        QCOMPARE(sci(&editor, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER), 0xC0C0C0L);
        QCOMPARE(sci(&editor, Sci::SCI_STYLEGETBACK, 0), 0xFFFFFFL);
        QCOMPARE(editor.edgeColor(), QColor(0xC0, 0xC0, 0xC0));
    }

    void foldMarginTakesTheScheme_data()
    {
        QTest::addColumn<bool>("foldingFirst");
        QTest::addColumn<ColourScheme>("scheme");
        QTest::newRow("dark, then folding") << false << ColourScheme::Dark;
        QTest::newRow("folding, then dark") << true << ColourScheme::Dark;
        QTest::newRow("folding, then light") << true << ColourScheme::Light;
    }

    // The fold margin and its boxes in the scheme's colours, whichever came
    // first; light as the margin always was.
    void foldMarginTakesTheScheme()
    {
        QFETCH(bool, foldingFirst);
        QFETCH(ColourScheme, scheme);
        // Each call builds a fresh editor with the same text and size, so pixels from two calls
        // can be compared. With darkBefore the editor has already been dark, and a light scheme
        // then has to undo that.
        const auto foldMarginPixel = [](bool first, ColourScheme wanted, bool darkBefore) {
            QsciScintilla editor;
            applyEditorLook(&editor);
            Document document(&editor);
            document.setHighlighter(Highlighter::Html);
            editor.setText(QStringLiteral("<html>\n<body>\n</body>\n</html>\n"));
            editor.resize(400, 300);
            if (darkBefore)
                applyColourScheme(&editor, ColourScheme::Dark);
            if (first)
                applyFolding(editor, true);
            applyColourScheme(&editor, wanted);
            if (!first)
                applyFolding(editor, true);
            // Sums the margins left of the fold margin, then adds half its width to land in its
            // middle: after 40 pixels of margins, a fold margin 16 wide gives x = 48.
            int x = 0;
            for (int margin = 0; margin < viewoptions::FoldMargin; ++margin)
                x += int(sci(&editor, Sci::SCI_GETMARGINWIDTHN, margin));
            x += int(sci(&editor, Sci::SCI_GETMARGINWIDTHN, viewoptions::FoldMargin)) / 2;
            // Row 250 lies well below the few lines of text, so the pixel shows bare margin and no
            // fold box.
            return editor.grab().toImage().pixelColor(x, 250);
        };
        // In the light row this editor goes dark, folding, light, and must match one that was
        // never dark.
        const QColor margin = foldMarginPixel(foldingFirst, scheme, true);
        if (scheme == ColourScheme::Dark)
            QVERIFY2(margin.lightness() < 128, qPrintable(margin.name()));
        else
            QCOMPARE(margin, foldMarginPixel(true, ColourScheme::Light, false));
    }

    void followsTheDesktop()
    {
        QCOMPARE(schemeFor(SchemeChoice::Light), ColourScheme::Light);
        QCOMPARE(schemeFor(SchemeChoice::Dark), ColourScheme::Dark);
        // The expected value asks the desktop too, so the test holds on a light or a dark one.
        QCOMPARE(schemeFor(SchemeChoice::FollowDesktop),
                 desktopPrefersDark() ? ColourScheme::Dark : ColourScheme::Light);
        // A copy taken before the first change, since applying a scheme replaces the application's
        // palette.
        const QPalette desktop = QApplication::palette();
        // Dark panels on a light desktop, and the desktop's own palette back.
        applyPanelScheme(ColourScheme::Dark);
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 80);
        QVERIFY(QApplication::palette().color(QPalette::WindowText).lightness() > 160);
        applyPanelScheme(desktopPrefersDark() ? ColourScheme::Dark : ColourScheme::Light);
        QCOMPARE(QApplication::palette().color(QPalette::Window), desktop.color(QPalette::Window));
    }
};

QTEST_MAIN(tst_ColourScheme)
#include "tst_ColourScheme.moc"
