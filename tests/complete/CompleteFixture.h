// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window with a page from tests/data/complete/ open, and keys
// typed into its editor as a person types them.
#pragma once

#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QtTest>

namespace corvane::test {

// "\n" Return, "\t" Tab, "\x1f" Shift+Tab, "\x1b" Escape, "\x02" Down, "\x06" Right,
// "\x05" the key that expands an abbreviation; the rest is typed.
inline void typeKeys(QsciScintilla *e, const QString &keys)
{
    for (const QChar c : keys) {
        switch (c.unicode()) {
        case '\n':
            QTest::keyClick(e, Qt::Key_Return);
            break;
        case '\t':
            QTest::keyClick(e, Qt::Key_Tab);
            break;
        case 0x1f:
            QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case 0x1b:
            QTest::keyClick(e, Qt::Key_Escape);
            break;
        case 0x02:
            QTest::keyClick(e, Qt::Key_Down);
            break;
        case 0x06:
            QTest::keyClick(e, Qt::Key_Right);
            break;
        case 0x05:
            QTest::keyClick(e, Qt::Key_E, Qt::ControlModifier);
            break;
        default:
            QTest::keyClicks(e, QString(c));
        }
        QCoreApplication::processEvents();
    }
}

// The text from byte from on, "|" at the caret or "[...]" around the selection.
inline QByteArray markedText(QsciScintilla *e, long from = 0)
{
    QByteArray text = editortext::bytes(e).toByteArray();
    const long anchor = sci(e, QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long caret = sci(e, QsciScintillaBase::SCI_GETSELECTIONEND);
    if (anchor == caret) {
        text.insert(caret, '|');
    } else {
        text.insert(caret, ']');
        text.insert(anchor, '[');
    }
    return text.mid(from);
}

class CompleteFixture
{
public:
    // The options named are on before the window starts, as after a start
    // with them stored.
    explicit CompleteFixture(std::initializer_list<const char *> optionsOn = {})
    {
        for (const char *key : optionsOn)
            setOption(key, true);
        m_frm = std::make_unique<TfrmMain>();
        m_frm->show();
        if (QTest::qWaitForWindowExposed(m_frm.get()))
            QApplication::setActiveWindow(m_frm.get());
    }
    ~CompleteFixture()
    {
        editortext::setUnmodified(editor());
        m_frm->close(); // before destroying: no focus change reported to a half-gone window
    }

    TfrmMain &frm() { return *m_frm; }
    QsciScintilla *editor() const { return m_frm->editor(); }

    // Turns an option of the Editing page on or off, as the Options dialog does.
    static void setOption(const char *key, bool on)
    {
        EditorOptions::instance().setValue(QLatin1String(key), on);
    }

    // Opens a copy of tests/data/complete/file.
    void open(const QString &file)
    {
        const QString path = m_dir.filePath(file);
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(CORVANE_TEST_DATA "/complete/") + file, path));
        m_frm->LoadFile(path);
        editor()->setFocus();
    }

    // The caret after the first anchor; returns where the anchor's line starts.
    long caretAfter(const QByteArray &anchor)
    {
        const QByteArray text = editortext::bytes(editor()).toByteArray();
        const qsizetype at = text.indexOf(anchor);
        if (at < 0)
            qFatal("no anchor %s", anchor.constData());
        sci(editor(), QsciScintillaBase::SCI_GOTOPOS, at + anchor.size());
        return sci(editor(), QsciScintillaBase::SCI_POSITIONFROMLINE,
                   sci(editor(), QsciScintillaBase::SCI_LINEFROMPOSITION, at));
    }

private:
    IsolatedSettings m_settings;
    ScriptedDialogs m_dialogs;
    QTemporaryDir m_dir;
    std::unique_ptr<TfrmMain> m_frm;
};

} // namespace corvane::test
