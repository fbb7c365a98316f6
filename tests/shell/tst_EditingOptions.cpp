// SPDX-License-Identifier: GPL-3.0-or-later
// The colour scheme option through the real main window: every open
// document's editor, its gutter and the panels follow it at once, a document
// opened later too, and Light gives back the editor as it always was.
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QtTest>

using namespace corvane;
using Sci = QsciScintillaBase;
using test::sci;

// Switches the ColourScheme option while a main window is shown and reads the outcome back as
// style colours from the editor and as the application palette. The test first records the light
// values, then goes to Dark, opens a file, returns to Light, opens another and compares with the
// record. Settings and dialogs are set up before the window and outlive it, and the scheme is put
// back in cleanup.
class tst_EditingOptions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = std::make_unique<test::IsolatedSettings>();
        m_dialogs = std::make_unique<test::ScriptedDialogs>();
        m_frm = std::make_unique<TfrmMain>();
        m_frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
    }

    void cleanup()
    {
        // The options object is shared by the whole process and a failed check leaves the test
        // early, so Light is restored here rather than at the end of the test.
        EditorOptions::instance().setValue(QStringLiteral("ColourScheme"), QStringLiteral("Light"));
        editortext::setUnmodified(m_frm->editor());
        m_frm->close();
        m_frm.reset();
        m_dialogs.reset();
        m_settings.reset();
    }

    void colourScheme()
    {
        QsciScintilla *e = m_frm->editor();
        // A copy, so it keeps the colours from before the switch for the last comparison.
        const QPalette desktop = QApplication::palette();
        const long paper = sci(e, Sci::SCI_STYLEGETBACK, 0);
        const long text = sci(e, Sci::SCI_STYLEGETFORE, 0);
        QCOMPARE(paper, 0xFFFFFFL);
        QCOMPARE(sci(e, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER), 0xC0C0C0L);

        EditorOptions::instance().setValue(QStringLiteral("ColourScheme"), QStringLiteral("Dark"));
        // Scintilla packs colours as 0xBBGGRR, so red is the low byte. The light gutter 0xC0C0C0
        // gives 192, far above the limit of 90 used below.
        const auto lightness = [](long bgr) {
            return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)).lightness();
        };
        QVERIFY(lightness(sci(e, Sci::SCI_STYLEGETBACK, 0)) < 60);
        QVERIFY(lightness(sci(e, Sci::SCI_STYLEGETFORE, 0)) > 150);
        QVERIFY(lightness(sci(e, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER)) < 90);
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 80);

        // A document opened now, with another highlighter, is dark from the start.
        const QString css = test::writeFile(m_dir, QStringLiteral("site.css"), "p { color: red }\n");
        m_frm->LoadFile(css);
        // The window may show the file in another widget, so the current editor is asked for
        // again.
        e = m_frm->editor();
        e->viewport()->repaint();
        QVERIFY(lightness(sci(e, Sci::SCI_STYLEGETBACK, 0)) < 60);
        QVERIFY(lightness(sci(e, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER)) < 90);

        EditorOptions::instance().setValue(QStringLiteral("ColourScheme"), QStringLiteral("Light"));
        const QString html = test::writeFile(m_dir, QStringLiteral("page.html"), "<p>x</p>\n");
        m_frm->LoadFile(html);
        e = m_frm->editor();
        e->viewport()->repaint();
        // This editor was opened after Dark had been in force, so leftovers of it would show here.
        QCOMPARE(sci(e, Sci::SCI_STYLEGETBACK, 0), paper);
        QCOMPARE(sci(e, Sci::SCI_STYLEGETFORE, 0), text);
        QCOMPARE(sci(e, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER), 0xC0C0C0L);
        QCOMPARE(e->edgeColor(), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(QApplication::palette().color(QPalette::Window), desktop.color(QPalette::Window));
    }

private:
    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_frm;
    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_EditingOptions)
#include "tst_EditingOptions.moc"
