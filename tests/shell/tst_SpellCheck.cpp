// SPDX-License-Identifier: GPL-3.0-or-later
// The spell check through the real main window: which words of a page are
// marked a moment after typing, only on screen, the context menu's
// suggestions and "Add to Dictionary", and a missing dictionary told once on
// the notice line. Reads Debian's en_US dictionary (hunspell-en-us).
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/base/SciCalls.h"
#include "editor/document/SpellCheck.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace corvane;
using Sci = QsciScintillaBase;

namespace {

// The words the indicator covers, in order.
QStringList markedWords(QsciScintilla *e)
{
    // Walks the document run by run. At a marked position INDICATOREND gives the end of the word,
    // at an unmarked one the start of the next mark. With "Ths" at 3 to 6 and "tset" at 12 to 16
    // the walk stops at 0, 3, 6, 12 and 16.
    QStringList words;
    const long length = sci(e, Sci::SCI_GETLENGTH);
    for (long pos = 0; pos < length;) {
        if (sci(e, Sci::SCI_INDICATORVALUEAT, spelling::Indicator, pos)) {
            const long end = sci(e, Sci::SCI_INDICATOREND, spelling::Indicator, pos);
            // Positions count bytes, so the range is decoded from UTF-8. fromUtf8 copies, so the
            // word stays valid when a later edit moves Scintilla's buffer.
            words.append(
                QString::fromUtf8(sciPointer(e, Sci::SCI_GETRANGEPOINTER, pos, end - pos), end - pos));
            pos = end;
        } else {
            const long next = sci(e, Sci::SCI_INDICATOREND, spelling::Indicator, pos);
            // An end that does not move forward means there is no further mark. Jumping to the
            // length then ends the loop, which would otherwise stay at pos.
            pos = next > pos ? next : length;
        }
    }
    return words;
}

} // namespace

// The tests load or type a text, then read the marks back through markedWords. Marks appear only
// after a pause, so expected ones are awaited with the QTRY macros, while their absence is checked
// after a fixed wait. init chooses the language but leaves SpellCheck off; a test that needs it
// switches it on itself.
class tst_SpellCheck : public QObject
{
    Q_OBJECT

private slots:
    // A skip in initTestCase skips the whole class, so no test runs without the dictionary.
    void initTestCase()
    {
        if (!Dictionary::available().contains(QStringLiteral("en_US")))
            QSKIP("Debian's en_US dictionary (hunspell-en-us) is not installed");
    }

    void init()
    {
        // Made before the window, so that building the window already runs under these settings.
        m_settings = std::make_unique<test::IsolatedSettings>();
        m_dialogs = std::make_unique<test::ScriptedDialogs>();
        m_frm = std::make_unique<TfrmMain>();
        m_frm->resize(1000, 700);
        m_frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
        QApplication::setActiveWindow(m_frm.get());
        EditorOptions::instance().setValue(QStringLiteral("SpellLanguage"), QStringLiteral("en_US"));
    }

    // The window closes with the spell check on, as at a program's end.
    void cleanup()
    {
        // Typed text must not count as an unsaved change when the window closes.
        editortext::setUnmodified(m_frm->editor());
        m_frm->close();
        m_frm.reset();
        m_dialogs.reset();
        m_settings.reset();
    }

    // Each row gives a file name, the text to type and the exact words to be marked, in document
    // order. The file is empty when loaded, so its name alone tells a page from a style sheet.
    void marksTyping_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("text between tags, a comment")
            << "page.html" << QByteArray("<p>Ths is a tset.</p>\n<!-- a commnet here -->\n")
            << QStringList{"Ths", "tset", "commnet"};
        // The attribute's name and values, the entity, the word in capitals, the one with a digit
        // and the one with a capital inside stay unmarked. linkk shows that the check did run on
        // this line.
        QTest::newRow("tags, attributes, entities and names are left alone")
            << "page.html"
            << QByteArray("<a hreff=\"fooo.html\" class=\"navv\">linkk &nbspp; HTMLL x2y fooBar</a>\n")
            << QStringList{"linkk"};
        // wrng is the name of a variable and stays unmarked; strng inside the quotes and coment
        // after the slashes are marked.
        QTest::newRow("a page's script: comments and strings, not code")
            << "page.html" << QByteArray("<script>\nvar wrng = 'a strng'; // a coment\n</script>\n")
            << QStringList{"strng", "coment"};
        QTest::newRow("style sheet comments")
            << "site.css" << QByteArray("p { colr: red } /* the bordr */\n") << QStringList{"bordr"};
        // en_US knows "naive" only without its diaeresis.
        QTest::newRow("words beyond ASCII and apostrophes")
            << "page.html" << QByteArray("<p>It's na\xc3\xafve, isnt it? Don\xe2\x80\x99t.</p>\n")
            << QStringList{"na\u00efve", "isnt"};
    }

    void marksTyping()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, typed);
        QFETCH(QStringList, marked);
        EditorOptions::instance().setValue(QStringLiteral("SpellCheck"), true);
        m_frm->LoadFile(test::writeFile(m_dir, file, {}));
        QsciScintilla *e = m_frm->editor();
        e->setFocus();
        const QStringList lines = QString::fromUtf8(typed).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // A text ending in a newline splits into a last, empty line, and the Return before
            // that line types the final newline.
            if (i > 0)
                QTest::keyClick(e, Qt::Key_Return);
            for (QChar c : lines[i]) {
                // The char form of keyClick handles ASCII only, so any other character is sent as
                // the text of a key without a code.
                if (c.unicode() < 0x80)
                    QTest::keyClick(e, char(c.unicode()));
                else // a key of a keyboard for that language
                    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
        // Rules out that the editor changed the text during typing, so a difference in the marks
        // below comes from the check.
        QCOMPARE(editortext::bytes(e).toByteArray(), typed);
        // Marked once typing pauses.
        QTRY_COMPARE(markedWords(e), marked);

        // Fixing a word takes its mark away.
        if (marked.contains(QStringLiteral("tset"))) {
            // An offset in typed is also a Scintilla position, as both count UTF-8 bytes. In the
            // first row it is 12, and typing over 12 to 16 replaces the word.
            const long at = typed.indexOf("tset");
            sci(e, Sci::SCI_SETSEL, at, at + 4);
            QTest::keyClicks(e, QStringLiteral("test"));
            QTRY_VERIFY(!markedWords(e).contains(QStringLiteral("test")));
            // Correcting one word must leave the marks of the two others in place.
            QCOMPARE(markedWords(e), (QStringList{"Ths", "commnet"}));
        }
    }

    // The colours of style sheets in pages and the swatches mark the text
    // with indicators of their own: the spelling marks stay on the misspelt
    // words alone, drawn as before.
    void besideCssColouring_data()
    {
        QTest::addColumn<QStringList>("options");
        // The base case without either option; the other rows must give the same marks.
        QTest::newRow("spell check alone") << QStringList{};
        QTest::newRow("with style sheets in pages coloured") << QStringList{"CssInPages"};
        QTest::newRow("with swatches") << QStringList{"ColourSwatches"};
        QTest::newRow("with both") << QStringList{"CssInPages", "ColourSwatches"};
    }

    void besideCssColouring()
    {
        QFETCH(QStringList, options);
        for (const QString &option : options)
            EditorOptions::instance().setValue(option, true);
        EditorOptions::instance().setValue(QStringLiteral("SpellCheck"), true);
        // The page has colours in a style element and in a style attribute, so both options have
        // something to work on beside the two misspelt words.
        m_frm->LoadFile(test::writeFile(m_dir, QStringLiteral("page.html"),
                                        "<style>p { color: red; border: 1px solid #abc }</style>\n<p "
                                        "style=\"color: navy\">Ths tset</p>\n"));
        QsciScintilla *e = m_frm->editor();
        QTRY_COMPARE(markedWords(e), (QStringList{"Ths", "tset"}));
        // The first comparison may succeed before the colouring has run. The wait gives delayed
        // work its time, and the second comparison shows that the marks were left alone.
        QTest::qWait(300);
        QCOMPARE(markedWords(e), (QStringList{"Ths", "tset"}));
        // Still a squiggle: no other user of indicators has restyled this number.
        QCOMPARE(sci(e, Sci::SCI_INDICGETSTYLE, spelling::Indicator), long(Sci::INDIC_SQUIGGLE));
    }

    void offByDefault()
    {
        QsciScintilla *e = m_frm->editor();
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("<p>Ths is a tset</p>"));
        // There is no change to wait for when nothing should be marked, so a fixed time is allowed
        // in which marks would have appeared.
        QTest::qWait(400);
        QVERIFY(markedWords(e).isEmpty());
        // While the option is off, not even the object of this name exists.
        QVERIFY(!e->findChild<QObject *>(QStringLiteral("spellCheck")));
    }

    // A large document is looked at on screen only.
    void onlyWhatIsOnScreen()
    {
        QByteArray doc;
        // One misspelt word per line makes the number of marks comparable with the number of
        // lines. 200000 lines of 23 bytes make 4.6 million bytes.
        for (int i = 0; i < 200000; ++i)
            doc += "<p>a mispeled word</p>\n";
        m_frm->LoadFile(test::writeFile(m_dir, QStringLiteral("big.html"), doc));
        QsciScintilla *e = m_frm->editor();
        EditorOptions::instance().setValue(QStringLiteral("SpellCheck"), true);
        const long onScreen = sci(e, Sci::SCI_LINESONSCREEN);
        QTRY_VERIFY(!markedWords(e).isEmpty());
        // LINESONSCREEN counts whole lines; the extra one allows for a line cut off at the bottom.
        QVERIFY(markedWords(e).size() <= onScreen + 1);
        // Going to the end marks what shows there.
        QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
        // The final newline leaves an empty last line. Of 200001 lines, counted from 0, the last
        // one with words is therefore 199999.
        const long last = sci(e, Sci::SCI_GETLINECOUNT) - 2;
        // Five bytes, the opening tag, "a" and a space, come before the misspelt word.
        const long word = sci(e, Sci::SCI_POSITIONFROMLINE, last) + 5;
        QTRY_VERIFY(sci(e, Sci::SCI_INDICATORVALUEAT, spelling::Indicator, word) != 0);
    }

    void contextMenu()
    {
        EditorOptions::instance().setValue(QStringLiteral("SpellCheck"), true);
        const QByteArray text = "<p>a tset and a qwxzv</p>\n";
        m_frm->LoadFile(test::writeFile(m_dir, QStringLiteral("page.html"), text));
        QsciScintilla *e = m_frm->editor();
        QTRY_COMPARE(markedWords(e), (QStringList{"tset", "qwxzv"}));

        // A right click on the word: its suggestions first, then the editor's own entries.
        QMenu *menu = openMenuAt(e, text.indexOf("tset") + 1);
        QVERIFY(menu);
        QStringList entries;
        for (QAction *a : menu->actions())
            entries.append(a->text());
        QVERIFY2(entries.contains(QStringLiteral("test")), qPrintable(entries.join(u'|')));
        // Compared with the first entry of a newly made standard menu, so the order is checked
        // without relying on that entry's wording.
        QVERIFY(entries.indexOf(QStringLiteral("test")) <
                entries.indexOf(e->createStandardContextMenu()->actions().value(0)->text()));
        const auto test = std::find_if(menu->actions().cbegin(), menu->actions().cend(),
                                       [](QAction *a) { return a->text() == QStringLiteral("test"); });
        (*test)->trigger();
        // Has to be closed before the next right click, because spellMenuAfter accepts any visible
        // menu of that name.
        menu->close();
        QCOMPARE(editortext::bytes(e).toByteArray(), QByteArray("<p>a test and a qwxzv</p>\n"));
        QTRY_COMPARE(markedWords(e), (QStringList{"qwxzv"}));
        // The replacement is a single undo step. It also brings back the text that the second half
        // starts from, with tset marked again.
        e->undo();
        QCOMPARE(editortext::bytes(e).toByteArray(), text);
        editortext::setUnmodified(e);

        // Added to the user's word list: unmarked, in this window and the next.
        QTRY_COMPARE(markedWords(e), (QStringList{"tset", "qwxzv"}));
        menu = openMenuAt(e, text.indexOf("qwxzv") + 1);
        QVERIFY(menu);
        menu->findChild<QAction *>(QStringLiteral("actAddToDictionary"))->trigger();
        menu->close();
        QTRY_COMPARE(markedWords(e), (QStringList{"tset"}));
        // The list keeps each word on a line of its own, so the newline belongs to what is looked
        // for.
        QVERIFY(test::readFile(Dictionary::wordListPath()).contains("qwxzv\n"));
        QVERIFY(m_dialogs->messages.isEmpty());

        // A click on a word spelled right gives the editor's own menu.
        const QPoint at = pointAt(e, text.indexOf("and") + 1);
        // Position 11, inside "and". The menu opened by this event must not be the spell menu.
        QContextMenuEvent plain(QContextMenuEvent::Mouse, at, e->viewport()->mapToGlobal(at));
        QVERIFY(!spellMenuAfter(e, plain));
    }

    // A word list that cannot be written is told, as one that cannot be
    // replaced is: the word would be gone at the next start.
    void unwritableWordListTold()
    {
        EditorOptions::instance().setValue(QStringLiteral("SpellCheck"), true);
        QVERIFY(QDir().mkpath(Dictionary::wordListPath())); // a folder where the list goes
        QSignalSpy told(&Dictionary::instance(), &Dictionary::notice);
        // Called directly, without the menu. The notice has to be sent during the call, as no
        // event loop runs before the spy is counted.
        Dictionary::instance().addWord(QStringLiteral("qwxzv"));
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0][0].toString().contains(Dictionary::wordListPath()));
    }

    void missingDictionaryToldOnce()
    {
        const QStringList folders = Dictionary::folders();
        QTemporaryDir none;
        Dictionary::setFolders({none.path()});
        // Puts the real folders back even when a failed check returns early. Declared after none,
        // it runs before that folder is deleted.
        const auto restore = qScopeGuard([&folders] { Dictionary::setFolders(folders); });
        QSignalSpy told(&Dictionary::instance(), &Dictionary::notice);
        EditorOptions::instance().setValue(QStringLiteral("SpellLanguage"), QStringLiteral("en_GB"));
        EditorOptions::instance().setValue(QStringLiteral("SpellCheck"), true);
        auto *bar = m_frm->findChild<QWidget *>(QStringLiteral("spellBar"));

        QVERIFY(bar->isVisible());
        QVERIFY(bar->findChild<QLabel *>()->text().contains(QStringLiteral("en_GB")));
        // Switching off and on gives a second occasion to report the same dictionary, yet the spy
        // must still count one notice.
        EditorOptions::instance().setValue(QStringLiteral("SpellCheck"), false);
        EditorOptions::instance().setValue(QStringLiteral("SpellCheck"), true);
        QCOMPARE(told.size(), 1);
        QVERIFY(m_dialogs->messages.isEmpty());
        QsciScintilla *e = m_frm->editor();
        // Typing goes on without a dictionary, and nothing is marked.
        QTest::keyClicks(e, QStringLiteral("<p>Ths</p>"));
        QTest::qWait(300);
        QVERIFY(markedWords(e).isEmpty());
    }

private:
    // A few pixels in from the corner of the character, so that the point falls on it and not on
    // its edge.
    static QPoint pointAt(QsciScintilla *e, long pos)
    {
        return QPoint(int(sci(e, Sci::SCI_POINTXFROMPOSITION, 0, pos)) + 2,
                      int(sci(e, Sci::SCI_POINTYFROMPOSITION, 0, pos)) + 4);
    }

    // Returns the visible spell menu once the event has been handled, or null. This needs a menu
    // that pops up without blocking, since sendEvent has to return first. The search covers the
    // top-level widgets of the whole program, so a menu left open earlier would be found too.
    static QMenu *spellMenuAfter(QsciScintilla *e, QContextMenuEvent &event)
    {
        QApplication::sendEvent(e->viewport(), &event);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("spellMenu") && w->isVisible())
                return qobject_cast<QMenu *>(w);
        return nullptr;
    }

    // pos should lie inside a word; the callers add 1 to its start. A menu that is returned is
    // still open, and closing it is up to the caller.
    static QMenu *openMenuAt(QsciScintilla *e, long pos)
    {
        const QPoint at = pointAt(e, pos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, e->viewport()->mapToGlobal(at));
        return spellMenuAfter(e, event);
    }

    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_frm;
    // Kept for the whole run; tests that load page.html write it anew first.
    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_SpellCheck)
#include "tst_SpellCheck.moc"
