// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/Highlighters.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QTest>

using namespace corvane;

// Checks two steps between a file's name and its colours. The first takes a path through
// highlighterForPath and highlighterInfo and compares the component name it ends at. The second
// builds a lexer for a highlighter, lets it style a short sample in a real editor and reads the
// style numbers back. Qt Test runs the function ending in _data first and then the test once per
// row. The declaration below lets a Highlighter travel in a QVariant, as the rows of the second
// test need.
Q_DECLARE_METATYPE(corvane::Highlighter)

class tst_Highlighters : public QObject
{
    Q_OBJECT

private slots:
    // The extension is what follows the last dot of the file's name, in any case: archive.tar.pl
    // is Perl, a.html.bak is an unknown "bak". An unknown, empty or absent extension falls back to
    // synhtml, and a dot in a folder's name, as in my.site/readme, does not count.
    void byExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("component");
        const QList<std::pair<const char *, const char *>> rows = {
            {"/w/Index.HtMl", "synhtml"}, {"/w/a.htm", "synhtml"},
            {"/w/a.cfml", "synhtml"},     {"/w/a.asp", "synhtml"},
            {"/w/Style.CSS", "syncss"},   {"/w/q.sql", "synsql"},
            {"/w/a.pl", "synperl"},       {"/w/a.pm", "synperl"},
            {"/w/a.cgi", "synperl"},      {"/w/archive.tar.pl", "synperl"},
            {"/w/a.tcl", "syntcl"},       {"/w/a.php", "synhtml"},
            {"/w/a.php3", "synphp"},      {"/w/a.phtml", "synphp"},
            {"/w/a.js", "synjs"},         {"/w/a.vbs", "synvbs"},
            {"/w/a.java", "SynJava"},     {"/w/a.jav", "SynJava"},
            {"/w/a.txt", "synhtml"},      {"/w/a.ado", "synhtml"},
            {"/w/a.asa", "synhtml"},      {"/w/a.inc", "synhtml"},
            {"/w/a.ini", "synIni"},       {"/w/a.hbs", "synIni"},
            {"/w/a.iss", "synInno"},      {"/w/a.py", "SynPyt"},
            {"/w/a.bat", "SynBat"},       {"/w/a.cmd", "SynBat"},
            {"/w/a.awk", "SynAWK"},       {"/w/a.pas", "SynPas"},
            {"/w/a.dpr", "SynPas"},       {"/w/a.dpk", "synhtml"},
            {"/w/a.corvane", "synIni"},   {"/w/a.CorVane", "synIni"},
            {"/w/a.sml", "SynSML"},       {"/w/readme", "synhtml"},
            {"/w/name.", "synhtml"},      {"/w/my.site/readme", "synhtml"},
            {"/w/a.xyz", "synhtml"},      {"/w/a.html.bak", "synhtml"},
        };
        // The path doubles as the row's name, so a failure says which file name went wrong.
        for (const auto &[path, component] : rows)
            QTest::newRow(path) << QString::fromLatin1(path) << QString::fromLatin1(component);
    }

    void byExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, component);
        QCOMPARE(QString::fromLatin1(highlighterInfo(highlighterForPath(path)).component), component);
    }

    // Every highlighter must colour text: its lexer is known to Scintilla and
    // gives at least one styled position different from the default.
    void everyLexerColours_data()
    {
        // QFETCH has to ask for the very type a column was added with, or Qt Test aborts the run.
        QTest::addColumn<corvane::Highlighter>("kind");
        QTest::addColumn<QByteArray>("sample");
        QTest::newRow("html") << Highlighter::Html << QByteArray("<b class=\"x\">t</b>");
        QTest::newRow("css") << Highlighter::Css << QByteArray("p { color: red; }");
        QTest::newRow("sql") << Highlighter::Sql << QByteArray("select * from t -- c");
        // There is no opening PHP tag, so this lexer has to start in code; read as HTML, the line
        // would be plain text in one style.
        QTest::newRow("php") << Highlighter::Php << QByteArray("echo \"x\"; $a = 1; // c");
        QTest::newRow("perl") << Highlighter::Perl << QByteArray("my $x = 'a'; # c");
        QTest::newRow("tcl") << Highlighter::Tcl << QByteArray("set x \"a\" ;# c");
        QTest::newRow("js") << Highlighter::JavaScript << QByteArray("var x = 'a'; // c");
        QTest::newRow("vbs") << Highlighter::VBScript << QByteArray("Dim x ' c");
        QTest::newRow("ini") << Highlighter::Ini << QByteArray("[s]\nk=v\n; c");
        QTest::newRow("inno") << Highlighter::Inno << QByteArray("[Setup]\nAppName=x\n; c");
        QTest::newRow("python") << Highlighter::Python << QByteArray("def f(): # c");
        QTest::newRow("java") << Highlighter::Java << QByteArray("class A {} // c");
        QTest::newRow("batch") << Highlighter::Batch << QByteArray("rem c\necho x");
        QTest::newRow("awk") << Highlighter::Awk << QByteArray("BEGIN { print \"x\" } # c");
        QTest::newRow("sml") << Highlighter::Sml << QByteArray("val x = 1 (* c *)");
        QTest::newRow("pascal") << Highlighter::Pascal << QByteArray("begin end; { c }");
    }

    void everyLexerColours()
    {
        QFETCH(corvane::Highlighter, kind);
        QFETCH(QByteArray, sample);
        QsciScintilla editor;
        editor.setUtf8(true);
        QsciLexer *lexer = createLexer(kind, &editor);
        editor.setLexer(lexer);
        // The samples are plain ASCII, so sample.size() is also the number of positions in the
        // document.
        test::sci(&editor, QsciScintillaBase::SCI_SETTEXT, 0, sample.constData());
        // Scintilla styles text lazily, as it is painted, and this editor is never shown.
        // Colouring from 0 to -1, the end, forces it now; without it the styles would all still be
        // 0.
        test::sci(editor, QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
        QSet<long> styles;
        for (int i = 0; i < sample.size(); ++i)
            styles.insert(test::sci(editor, QsciScintillaBase::SCI_GETSTYLEAT, i));
        // One style for the whole sample means that nothing was recognised. Two are enough: "val x
        // = 1 (* c *)" needs just its comment to differ from the rest.
        QVERIFY2(styles.size() >= 2, qPrintable(QStringLiteral("styles used: %1").arg(styles.size())));
        // A QsciLexer describes the styles it knows and returns an empty string for others, so
        // this catches a lexer class that does not fit the Scintilla lexer doing the styling.
        for (long style : std::as_const(styles))
            QVERIFY2(!lexer->description(style).isEmpty(), qPrintable(QString::number(style)));
    }
};

QTEST_MAIN(tst_Highlighters)
#include "tst_Highlighters.moc"
