// SPDX-License-Identifier: GPL-3.0-or-later
// Writing HTML through the real window: each option off until set in the
// Options dialog, then on every document's editor, with its menu commands
// and their keys.
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/base/SciCalls.h"
#include "editor/markup/PageCss.h"
#include "editor/markup/TagMatch.h"
#include "editor/shell/OptionsDialog.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using Sci = QsciScintillaBase;

// Types real keys into the editors of a TfrmMain and compares the bytes that come out, so the
// option store, the dialog and the key handling are tested as one chain. A test makes its own
// window on the fresh settings from init. It switches options through tick, which uses the
// dialog's check boxes, or sets them in EditorOptions before the window exists. The colour asker
// is set through a free function and would outlast the window, so cleanup clears it.
class tst_MarkupOptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    QTemporaryDir m_dir;

    // Clicking toggles, so a second call with the same key turns the option off again. The key is
    // the option's name without the "chk" of its check box. A failed QVERIFY in here leaves this
    // helper only; the calling test goes on.
    static void tick(TfrmMain &w, const char *key)
    {
        w.findChild<QToolButton *>("btnAppOptions")->click();
        auto *box =
            w.findChild<OptionsDialog *>("OptionsDialog")->findChild<QCheckBox *>(QLatin1String("chk") + key);
        // isVisible also demands that the box is on the dialog page in front, not merely that it
        // exists.
        QVERIFY(box && box->isVisible());
        box->click();
        box->window()->close();
        // Shortcuts reach the active window only, so the main window must be in front again before
        // a test sends more keys.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    static QByteArray text(QsciScintilla *e) { return editortext::bytes(e).toByteArray(); }

private slots:
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    void cleanup()
    {
        markup::setColourAsker({});
        m_settings.reset();
    }

    void offUntilSetThenOnEveryEditor()
    {
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // With documents in tabs, btnNewClick below gives the new document its own editor while
        // the first one stays.
        w.action("mnuDocumentTabs")->setChecked(true);
        QsciScintilla *first = w.editor();
        first->setFocus();
        QTest::keyClicks(first, "<div>");
        QCOMPARE(text(first), QByteArray("<div>"));
        for (const char *name : {"mnuGoToMatchingTag", "mnuSelectElement", "mnuPickColour"}) {
            QAction *action = w.findChild<QAction *>(name);
            // A hidden command must not hold its keys either, hence the check for an empty
            // shortcut.
            QVERIFY(action && !action->isVisible() && action->shortcut().isEmpty());
        }

        tick(w, "AutoCloseTags");
        QTest::keyClicks(first, "<p>");
        // The <div> typed before the option was on stays unclosed; the ">" typed after it adds an
        // end tag.
        QCOMPARE(text(first), QByteArray("<div><p></p>"));
        w.btnNewClick();
        QsciScintilla *second = w.editor();
        QVERIFY(second != first);
        // This editor was made after the box was ticked, so the option must also reach later
        // documents.
        QTest::keyClicks(second, "<ul>");
        QCOMPARE(text(second), QByteArray("<ul></ul>"));

        tick(w, "RenamePairedTags");
        sci(second, Sci::SCI_GOTOPOS, 3); // "<ul|>"
        // Two Backspaces empty the name, so the pair must still be tracked as "<>" and "</>" when
        // "ol" is typed.
        QTest::keyClick(second, Qt::Key_Backspace);
        QTest::keyClick(second, Qt::Key_Backspace);
        QTest::keyClicks(second, "ol");
        QCOMPARE(text(second), QByteArray("<ol></ol>"));
        // Offset 4 is just past "<ol>", between the two tags.
        sci(second, Sci::SCI_GOTOPOS, 4);

        tick(w, "AutoCloseTags"); // off again
        QTest::keyClicks(second, "<li>");
        QCOMPARE(text(second), QByteArray("<ol><li></ol>"));
    }

    void onFromTheStart()
    {
        // Set before the window starts: its first editor has them too, and
        // the rename sees the keys before the editor's key map does.
        EditorOptions::instance().setValue(QStringLiteral("RenamePairedTags"), true);
        EditorOptions::instance().setValue(QStringLiteral("AutoCloseTags"), true);
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QsciScintilla *e = w.editor();
        QTest::keyClicks(e, "<div>");
        // The caret stands between the typed tag and the end tag added for it; one step left puts
        // it after "div", before the ">".
        QTest::keyClick(e, Qt::Key_Left);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, "nav");
        QCOMPARE(text(e), QByteArray("<nav></nav>"));
    }

    void commandsFollowTheirOptionAndKeys()
    {
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The Edit menu is there for a named document.
        w.LoadFile(test::writeFile(
            m_dir, "page.html", "<ul>\n<li>a <b>bold</b>\n<li>b\n</ul>\n<p style=\"color: #f00\">x</p>\n"));
        QsciScintilla *e = w.editor();
        e->setFocus();
        sci(e, Sci::SCI_GOTOPOS, 1);
        tick(w, "MatchTags");
        QAction *go = w.findChild<QAction *>("mnuGoToMatchingTag");
        QVERIFY(go->isVisible() && !go->shortcut().isEmpty());
        QVERIFY(!w.findChild<QAction *>("mnuPickColour")->isVisible());
        QTest::keySequence(e, go->shortcut());
        // The first "<ul>" takes bytes 0 to 4 with its line break, and the two lines with <li> run
        // to 28. Neither <li> has an end tag, and the match must pass over both.
        QCOMPARE(sci(e, Sci::SCI_GETCURRENTPOS), 29L); // at "</ul>"
        QTest::keySequence(e, go->shortcut());
        QCOMPARE(sci(e, Sci::SCI_GETCURRENTPOS), 0L);
        // The caret is back at 0, so the mark to look for is on its partner at 29. Painting and
        // running pending events gives the mark time to be set before it is read.
        e->viewport()->repaint();
        QCoreApplication::processEvents();
        QVERIFY(sci(e, Sci::SCI_INDICATORVALUEAT, markup::TagMatch::Indicator, 29) != 0);

        sci(e, Sci::SCI_GOTOPOS, 13); // in "bold"
        QTest::keySequence(e, w.findChild<QAction *>("mnuSelectElement")->shortcut());
        // The selection runs from 11 to 22, with both tags in it.
        QCOMPARE(editortext::selection(e), QByteArray("<b>bold</b>"));

        tick(w, "ColourSwatches");
        QAction *pick = w.findChild<QAction *>("mnuPickColour");
        QVERIFY(pick->isVisible());
        // Stands in for a colour dialog. It gives blue only when the colour passed in was read
        // from "#f00" as red; otherwise it returns an invalid colour and the check below fails.
        markup::setColourAsker([](QWidget *, const QColor &initial) {
            return initial == QColor(Qt::red) ? QColor(Qt::blue) : QColor();
        });
        // Two past the "#" puts the caret inside the colour value, between "f" and the first "0".
        sci(e, Sci::SCI_GOTOPOS, text(e).indexOf("#f00") + 2);
        QTest::keySequence(e, pick->shortcut());
        // Blue is written back in the three-digit form that the page used.
        QVERIFY(text(e).contains("color: #00f"));
    }
};

QTEST_MAIN(tst_MarkupOptions)
#include "tst_MarkupOptions.moc"
