// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's view options through the real window: word wrap.
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/base/SciCalls.h"
#include "editor/document/ViewOptions.h"
#include "editor/search/uGotoLine.h"
#include "editor/shell/OptionsDialog.h"
#include "editor/shell/uMain.h"
#include "tests/search/ModalScript.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using namespace corvane;
using Sci = QsciScintillaBase;

// Changes view options as a user would, through the options dialog, by keys or with the wheel, and
// reads the result back from Scintilla. The tests cover word wrap, the fold heads of each
// highlighter, the fold commands and the zoom. optionBox opens the dialog and hands back one check
// box, whose click takes effect at once, so the checks can follow directly. Each test builds its
// own window, under a settings object that init has made before it and that cleanup removes after
// it.
class tst_ViewOptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    QTemporaryDir m_dir;

    // The boxes are named "chk" plus the option's key, so "WordWrap" finds chkWordWrap. The button
    // is clicked on each call, and the dialog must not block, since the box is looked up right
    // after. Clicking the box toggles the option, so a test has to keep track of its state.
    static QCheckBox *optionBox(TfrmMain &w, const char *key)
    {
        w.findChild<QToolButton *>("btnAppOptions")->click();
        return w.findChild<OptionsDialog *>("OptionsDialog")
            ->findChild<QCheckBox *>(QLatin1String("chk") + key);
    }
    // Counted from 0, in lines of the text and not in wrapped rows.
    static long caretLine(QsciScintilla *editor)
    {
        return sci(editor, Sci::SCI_LINEFROMPOSITION, sci(editor, Sci::SCI_GETCURRENTPOS));
    }
    // Asks twice: with a null buffer the call only gives the length, then it fills a buffer of
    // just that size. The number "0001" comes back as four bytes.
    static QByteArray marginText(QsciScintilla *editor, long line)
    {
        QByteArray text(sci(editor, Sci::SCI_MARGINGETTEXT, line, static_cast<const char *>(nullptr)), '\0');
        sci(editor, Sci::SCI_MARGINGETTEXT, line, text.data());
        return text;
    }

private slots:
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    void cleanup() { m_settings.reset(); }

    void wrapReachesEveryDocumentAndLinesStayLogical()
    {
        // One line of 400 words, much wider than the window, and three short ones: four lines of
        // text, numbered 0 to 3.
        QByteArray page = "<p>";
        for (int i = 0; i < 400; ++i)
            page += "word" + QByteArray::number(i) + ' ';
        page += "</p>\nsecond\nthird\nfourth";
        const QString path = test::writeFile(m_dir, "long.html", page);
        TfrmMain w;
        w.resize(900, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.action("mnuDocumentTabs")->setChecked(true);
        w.LoadFile(path);
        w.btnNewClick();
        // With document tabs on, the new document has an editor of its own beside that of the
        // loaded page.
        QCOMPARE(w.findChildren<QsciScintilla *>("editor").size(), 2);
        for (QsciScintilla *editor : w.findChildren<QsciScintilla *>("editor"))
            QCOMPARE(editor->wrapMode(), QsciScintilla::WrapNone); // off until chosen

        // A single click has to reach both open editors and hold for the one opened next.
        optionBox(w, "WordWrap")->click();
        w.btnNewClick(); // and on a document opened after
        const QList<QsciScintilla *> all = w.findChildren<QsciScintilla *>("editor");
        QCOMPARE(all.size(), 3);
        for (QsciScintilla *editor : all) {
            QCOMPARE(editor->wrapMode(), QsciScintilla::WrapWord);
            // Tested as a bit, since the value can combine several flags.
            QVERIFY(sci(editor, Sci::SCI_GETWRAPVISUALFLAGS) & Sci::SC_WRAPVISUALFLAG_START);
        }

        // The newest document is the third, so two steps back lead to the loaded page.
        w.mnuPreviousTabClick();
        w.mnuPreviousTabClick();
        QsciScintilla *editor = w.editor();
        QCOMPARE(editortext::bytes(editor).toByteArray(), page);
        QTest::qWait(50); // wrapped as drawn
        QVERIFY(sci(editor, Sci::SCI_WRAPCOUNT, 0) > 3);
        QCOMPARE(sci(editor, Sci::SCI_GETLINECOUNT), 4L);

        // Go To counts lines of the text, not of the screen; so does the gutter.
        test::ModalScript script({[](QDialog *d) {
            auto *dialog = qobject_cast<TfrmGoto *>(d);
            dialog->seLine->selectAll();
            QTest::keyClicks(dialog->seLine, QStringLiteral("2"));
            dialog->Button1->click();
        }});
        // The dialog is modal, so this call returns only after the script has pressed its button.
        // The script therefore has to be set up first.
        QTest::keyClick(editor, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(script.seen, 1);
        QCOMPARE(caretLine(editor), 2L);
        QCOMPARE(editor->text(int(caretLine(editor))), QString("third\n"));
        QTest::qWait(50);
        QCOMPARE(marginText(editor, 1), QByteArray("0001"));
        QCOMPARE(marginText(editor, 3), QByteArray("0003"));
        // Ctrl+End goes to the last line of the text.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(caretLine(editor), 3L);

        // A text over the size stays unwrapped, and the user is told why.
        QByteArray huge(int(viewoptions::LongestWrapped) + 1, 'x');
        // A newline at each hundredth byte keeps the lines short, so it is the total size, one
        // byte over the limit, that stops the wrapping.
        for (int i = 100; i < huge.size(); i += 100)
            huge[i] = '\n';
        // 100 bytes for 100: the size does not change, and the newline at 100 stays.
        huge.replace(0, 100, QByteArray(100, 'y'));
        // The option stays on through both loads. The editor gives up wrapping for the large text
        // and takes it up again for the small one.
        editortext::load(editor, huge);
        QTest::qWait(50);
        QCOMPARE(editor->wrapMode(), QsciScintilla::WrapNone);
        editortext::load(editor, page);
        QTest::qWait(50);
        QCOMPARE(editor->wrapMode(), QsciScintilla::WrapWord);
        // Switched off first, so that loading the large file gives no reason for a notice. The bar
        // shows only when wrapping is asked for and cannot be had.
        optionBox(w, "WordWrap")->click();
        w.LoadFile(test::writeFile(m_dir, "huge.html", huge));
        auto *bar = w.findChild<QWidget *>("openFailureBar");
        QVERIFY(bar->isHidden());
        optionBox(w, "WordWrap")->click();
        QVERIFY(!bar->isHidden());
        QTest::qWait(50);
        QCOMPARE(w.editor()->wrapMode(), QsciScintilla::WrapNone);

        // Off again: every editor back to unwrapped.
        optionBox(w, "WordWrap")->click();
        for (QsciScintilla *each : w.findChildren<QsciScintilla *>("editor"))
            QCOMPARE(each->wrapMode(), QsciScintilla::WrapNone);
    }

    void foldingFoldsEachHighlightersBlocks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("head"); // the first line of the block; -1: the highlighter does not fold
        QTest::newRow("HTML element") << "a.html" << QByteArray("<div>\n<p>x</p>\n</div>\n") << 0;
        QTest::newRow("script block in a page")
            << "a.html" << QByteArray("<script>\nfunction f() {\n  x();\n}\n</script>\n") << 1;
        QTest::newRow("PHP block in a page")
            << "a.php" << QByteArray("<p>\n<?php if ($a) {\n  echo 1;\n} ?>\n</p>\n") << 1;
        // The page's highlighter folds its style sheet as one element.
        QTest::newRow("style element in a page")
            << "a.html" << QByteArray("<style>\np {\n  color: red;\n}\n</style>\n") << 0;
        QTest::newRow("CSS rule") << "a.css" << QByteArray("p {\n  color: red;\n}\n") << 0;
        QTest::newRow("JavaScript block") << "a.js" << QByteArray("function f() {\n  return 1;\n}\n") << 0;
        QTest::newRow("PHP file") << "a.php3" << QByteArray("<?php\nif ($a) {\n  echo 1;\n}\n?>\n") << 1;
        QTest::newRow("SQL") << "a.sql" << QByteArray("BEGIN\n  select 1;\nEND;\n") << 0;
        QTest::newRow("Perl") << "a.pl" << QByteArray("sub f {\n  1;\n}\n") << 0;
        QTest::newRow("Tcl") << "a.tcl" << QByteArray("proc f {} {\n  puts 1\n}\n") << 0;
        QTest::newRow("VBScript") << "a.vbs" << QByteArray("Sub f()\n  x = 1\nEnd Sub\n") << 0;
        QTest::newRow("INI") << "a.ini" << QByteArray("[one]\na=1\n[two]\n") << 0;
        QTest::newRow("Inno Setup") << "a.iss" << QByteArray("[Setup]\nAppName=x\n[Files]\n") << 0;
        QTest::newRow("Python") << "a.py" << QByteArray("def f():\n    return 1\n") << 0;
        QTest::newRow("Java") << "a.java" << QByteArray("class A {\n  int x;\n}\n") << 0;
        // In this row and the next two no line may be a fold head, although their texts contain
        // blocks.
        QTest::newRow("Batch") << "a.bat" << QByteArray("@echo off\n(\n  echo 1\n)\n") << -1;
        QTest::newRow("AWK") << "a.awk" << QByteArray("{\n  print $1\n}\n") << -1;
        QTest::newRow("Standard ML") << "a.sml" << QByteArray("let\n  val x = 1\nin\n  x\nend\n") << -1;
        QTest::newRow("Pascal") << "a.pas" << QByteArray("begin\n  x := 1;\nend;\n") << 0;
    }

    void foldingFoldsEachHighlightersBlocks()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(int, head);
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.LoadFile(test::writeFile(m_dir, name, text));
        QsciScintilla *editor = w.editor();
        // Margin 2 is the one for folding, and a width of 0 hides it.
        QCOMPARE(sci(editor, Sci::SCI_GETMARGINWIDTHN, 2), 0L); // no fold margin while off
        optionBox(w, "Folding")->click();
        QVERIFY(sci(editor, Sci::SCI_GETMARGINWIDTHN, 2) > 0);
        // Fold levels come from the highlighter, which may so far have run only over the part
        // being shown. The range 0 to -1 makes it cover the whole text now.
        sci(editor, Sci::SCI_COLOURISE, 0, -1);
        const auto isHead = [editor](long line) {
            // The level combines the depth with flag bits, so the header flag is picked out with a
            // mask.
            return (sci(editor, Sci::SCI_GETFOLDLEVEL, line) & Sci::SC_FOLDLEVELHEADERFLAG) != 0;
        };
        if (head >= 0) {
            QVERIFY(isHead(head));
            // Shows that the flag marks the start of the block and is not simply set on the lines
            // that follow.
            QVERIFY(!isHead(head + 1));
        } else {
            for (long line = 0; line < sci(editor, Sci::SCI_GETLINECOUNT); ++line)
                QVERIFY(!isHead(line));
        }
    }

    void foldCommandsByTheirKeys()
    {
        const QByteArray page = "<div>\n<p>\none\n</p>\n</div>\n<p>x</p>\n";
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.LoadFile(test::writeFile(m_dir, "page.html", page));
        QsciScintilla *editor = w.editor();
        // One sign for each line of the text, + for shown and - for hidden. The page gives seven
        // signs, the last for the empty line after the final newline.
        const auto shown = [editor] {
            QString lines;
            for (long line = 0; line < sci(editor, Sci::SCI_GETLINECOUNT); ++line)
                lines += sci(editor, Sci::SCI_GETLINEVISIBLE, line) ? QLatin1Char('+') : QLatin1Char('-');
            return lines;
        };
        const auto key = [editor](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(editor, key, modifiers);
        };
        constexpr auto CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        auto *folding = w.findChild<QMenu *>("mnuFolding");
        QVERIFY(!folding->menuAction()->isVisible()); // off: no submenu, no keys
        editor->setCursorPosition(2, 1);
        key(Qt::Key_BracketLeft, CtrlShift);
        QCOMPARE(shown(), QString("+++++++"));

        optionBox(w, "Folding")->click();
        QVERIFY(folding->menuAction()->isVisible());
        key(Qt::Key_BracketLeft, CtrlShift); // the <p> around the caret
        QCOMPARE(shown(), QString("++--+++"));
        int line = -1, index = -1;
        editor->getCursorPosition(&line, &index);
        QCOMPARE(line, 1); // out of the hidden lines
        key(Qt::Key_BracketRight, CtrlShift);
        QCOMPARE(shown(), QString("+++++++"));
        key(Qt::Key_0, Qt::AltModifier); // fold all
        QCOMPARE(shown(), QString("+----++"));
        key(Qt::Key_0, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(shown(), QString("+++++++"));
        QCOMPARE(editortext::bytes(editor).toByteArray(), page); // folding never touches the text

        // Turned off while folded: everything shows, the margin goes.
        key(Qt::Key_0, Qt::AltModifier);
        optionBox(w, "Folding")->click();
        QCOMPARE(shown(), QString("+++++++"));
        QCOMPARE(sci(editor, Sci::SCI_GETMARGINWIDTHN, 2), 0L);
        QVERIFY(!folding->menuAction()->isVisible());
    }

    void zoomByKeysAndWheelReachesEveryEditorAndIsKept()
    {
        QByteArray page;
        // 12000 lines and the empty last one need five digits in the gutter, the width that
        // gutterFits measures.
        for (int i = 0; i < 12000; ++i)
            page += "line\n";
        const QString path = test::writeFile(m_dir, "long.html", page);
        const auto zoomOf = [](QsciScintilla *editor) { return sci(editor, Sci::SCI_GETZOOM); };
        // The margin has to be wider than five zeros in the style of the line numbers. The text
        // width grows with the zoom, so this holds only if the margin grows too.
        const auto gutterFits = [](QsciScintilla *editor) {
            return sci(editor, Sci::SCI_GETMARGINWIDTHN, 0) >
                   sci(editor, Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, "00000");
        };
        {
            TfrmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.action("mnuDocumentTabs")->setChecked(true);
            w.LoadFile(path);
            QsciScintilla *editor = w.editor();
            // This second editor gets no key or wheel event itself; its zoom can change only by
            // being passed on.
            w.btnNewClick();
            QsciScintilla *other = w.editor();
            w.mnuPreviousTabClick();
            QCOMPARE(w.editor(), editor);
            QTest::qWait(20); // drawn once, with its five digits
            // The width at zoom 0, which the gutter must return to after the reset further down.
            const long normalWidth = sci(editor, Sci::SCI_GETMARGINWIDTHN, 0);

            struct Step
            {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                long zoom;
            };
            // The zoom carries over from step to step, so their order matters: up to 4, down to 3,
            // unchanged by Ctrl+0, back to 0 by Ctrl+Alt+0, and 1 at the end.
            const Step steps[] = {
                {Qt::Key_Plus, Qt::ControlModifier, 1},
                {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 2}, // "+" as most keyboards send it
                {Qt::Key_Equal, Qt::ControlModifier, 3},
                {Qt::Key_Plus, Qt::ControlModifier, 4},
                {Qt::Key_Minus, Qt::ControlModifier, 3},
                {Qt::Key_0, Qt::ControlModifier, 3}, // bookmark 0's key, not the zoom's
                {Qt::Key_0, Qt::ControlModifier | Qt::AltModifier, 0},
                {Qt::Key_Plus, Qt::ControlModifier, 1},
            };
            for (const Step &step : steps) {
                QTest::keyClick(editor, step.key, step.modifiers);
                QCOMPARE(zoomOf(editor), step.zoom);
                QCOMPARE(zoomOf(other), step.zoom);
                QVERIFY(gutterFits(editor));
            }
            // Starting from 1, thirty steps would lead to 31, but the zoom stops at 20.
            for (int i = 0; i < 30; ++i)
                QTest::keyClick(editor, Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(zoomOf(editor), 20L); // as far as it goes
            QVERIFY(sci(editor, Sci::SCI_GETMARGINWIDTHN, 0) > 2 * normalWidth);
            QVERIFY(gutterFits(editor));
            QTest::keyClick(editor, Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
            QCOMPARE(sci(editor, Sci::SCI_GETMARGINWIDTHN, 0), normalWidth);

            // Ctrl+wheel on one editor: the others follow, and the zoom is kept.
            QWidget *view = editor->viewport();
            const QPoint at = view->rect().center();
            // An angle of 120 is one notch of a common wheel and gives one zoom step. The event is
            // built by hand so that it carries Ctrl.
            QWheelEvent wheel(at, view->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
            QCOMPARE(zoomOf(editor), 1L);
            QCOMPARE(zoomOf(other), 1L);
            QVERIFY(gutterFits(editor));
        }
        // The first window is gone, as its block has ended. A zoom of 1 rather than the initial 0
        // can therefore come only from what was kept, under the same settings object, which lives
        // until cleanup.
        TfrmMain again;
        QCOMPARE(zoomOf(again.editor()), 1L);
    }
};

QTEST_MAIN(tst_ViewOptions)
#include "tst_ViewOptions.moc"
