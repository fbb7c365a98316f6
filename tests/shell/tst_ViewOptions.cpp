// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's view options through the real window: word wrap.
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/base/SciCalls.h"
#include "editor/search/uGotoLine.h"
#include "editor/shell/OptionsDialog.h"
#include "editor/shell/uMain.h"
#include "tests/search/ModalScript.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using Sci = QsciScintillaBase;

class tst_ViewOptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    QTemporaryDir m_dir;

    static QCheckBox *optionBox(TfrmMain &w, const char *key)
    {
        w.findChild<QToolButton *>("btnAppOptions")->click();
        return w.findChild<OptionsDialog *>("OptionsDialog")
            ->findChild<QCheckBox *>(QLatin1String("chk") + key);
    }
    static long caretLine(QsciScintilla *editor)
    {
        return sci(editor, Sci::SCI_LINEFROMPOSITION, sci(editor, Sci::SCI_GETCURRENTPOS));
    }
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
        QCOMPARE(w.findChildren<QsciScintilla *>("editor").size(), 2);
        for (QsciScintilla *editor : w.findChildren<QsciScintilla *>("editor"))
            QCOMPARE(editor->wrapMode(), QsciScintilla::WrapNone); // off until chosen

        optionBox(w, "WordWrap")->click();
        w.btnNewClick(); // and on a document opened after
        const QList<QsciScintilla *> all = w.findChildren<QsciScintilla *>("editor");
        QCOMPARE(all.size(), 3);
        for (QsciScintilla *editor : all) {
            QCOMPARE(editor->wrapMode(), QsciScintilla::WrapWord);
            QVERIFY(sci(editor, Sci::SCI_GETWRAPVISUALFLAGS) & Sci::SC_WRAPVISUALFLAG_START);
        }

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

        // Off again: every editor back to unwrapped.
        optionBox(w, "WordWrap")->click();
        for (QsciScintilla *each : w.findChildren<QsciScintilla *>("editor"))
            QCOMPARE(each->wrapMode(), QsciScintilla::WrapNone);
    }
};

QTEST_MAIN(tst_ViewOptions)
#include "tst_ViewOptions.moc"
