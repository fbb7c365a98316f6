// SPDX-License-Identifier: GPL-3.0-or-later
// What completion and abbreviations cost when used: the first list (which
// reads the data), the next ones, Emmet's first expansion (which starts the
// engine) and the next ones, on the real main window offscreen. Prints one
// "name value unit" per line.
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/base/SciCalls.h"
#include "editor/complete/CompletionOptions.h"
#include "editor/shell/uMain.h"
#include "widgets/UiSeams.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace corvane;
using Sci = QsciScintillaBase;

namespace {

// Counts and yes/no results go through the same format, so 50 prints as 50.000. Flushed line by
// line, so results already measured are out even if a later step hangs.
void report(const char *name, double value, const char *unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Types text and one more key, timing that key.
double timedKey(QsciScintilla *editor, const QString &before, Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    // Typed before the timer starts, so the preparation is not in the result.
    QTest::keyClicks(editor, before);
    QElapsedTimer timer;
    timer.start();
    // The key events are delivered directly, so the time holds what the editor does while handling
    // them, not work it posts for later.
    QTest::keyClick(editor, key, mods);
    return msSince(timer);
}

// Takes a copy, as sorting would disturb the caller's order. The vector must not be empty; with an
// even count the upper of the two middle values is returned, so for 50 samples the 26th smallest.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TfrmMain frm;
    frm.show();
    if (!QTest::qWaitForWindowExposed(&frm))
        return 1;
    // The process id keeps runs at the same time from sharing a page.
    const QString path = QDir::temp().filePath(QStringLiteral("complete_bench_%1.html").arg(getpid()));
    {
        // The block closes the file, and so writes out its buffer, before the window loads it.
        QFile page(path);
        if (!page.open(QIODevice::WriteOnly))
            return 1;
        // The body is left open, so text typed at the end lies inside it; the empty "body {" rule
        // is where the CSS abbreviations go later.
        page.write("<!DOCTYPE html>\n<html>\n<head>\n<style>\nbody {\n}\n</style>\n</head>\n<body>\n");
    }
    frm.LoadFile(path);
    // No question at the end: the page is left as it was.
    ui::setMessageHandler([](QWidget *, const ui::MessageRequest &) { return QMessageBox::No; });
    QsciScintilla *editor = frm.editor();
    EditorOptions &options = EditorOptions::instance();
    options.setValue(QLatin1String(complete::HtmlCompletionOption), true);
    options.setValue(QLatin1String(complete::AbbreviationsOption), true);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);

    // The element list: "<" opens it.
    report("first_list_ms", timedKey(editor, QString(), Qt::Key_Less), "ms");
    std::vector<double> lists;
    for (int i = 0; i < 50; ++i) {
        // Closes the list of the round before, so that the space goes into the text and the next
        // "<" opens a list anew.
        QTest::keyClick(editor, Qt::Key_Escape);
        lists.push_back(timedKey(editor, QStringLiteral(" "), Qt::Key_Less));
    }
    report("list_median_ms", median(lists), "ms");
    QTest::keyClick(editor, Qt::Key_Escape);
    std::vector<double> attributes;
    int shown = 0;
    for (int i = 0; i < 50; ++i) {
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("<input"));
        // Puts away any list opened by "<input", so that the one checked below comes from the
        // space and the "t" after it.
        QTest::keyClick(editor, Qt::Key_Escape);
        attributes.push_back(timedKey(editor, QStringLiteral(" "), Qt::Key_T));
        // Asked after the timing, to show that the key measured really brought up a list.
        shown += sci(editor, Sci::SCI_AUTOCACTIVE) ? 1 : 0;
        QTest::keyClick(editor, Qt::Key_Escape);
        QTest::keyClick(editor, Qt::Key_Greater);
    }
    report("attribute_list_median_ms", median(attributes), "ms");
    report("attribute_lists_shown", shown, "of 50");

    // Abbreviations: Ctrl+E after each.
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("ul>li.item*3"));
    report("first_expansion_ms", timedKey(editor, QString(), Qt::Key_E, Qt::ControlModifier), "ms");
    std::vector<double> markup, css;
    for (int i = 0; i < 50; ++i) {
        // Each round starts on a fresh line at the end, wherever the expansion before left the
        // caret.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        markup.push_back(timedKey(editor, QStringLiteral("ul>li.item*3"), Qt::Key_E, Qt::ControlModifier));
    }
    report("expansion_median_ms", median(markup), "ms");
    report("expansion_max_ms", *std::max_element(markup.begin(), markup.end()), "ms");
    // In the style sheet: the line inside "body {".
    const QByteArray text = editortext::bytes(editor).toByteArray();
    // "body {\n" is 7 bytes long, so this is the start of the line after it. A byte offset, as
    // Scintilla's positions are. The loop inserts at or after it, so it stays valid for all
    // rounds.
    const long inRule = text.indexOf("body {\n") + 7;
    for (int i = 0; i < 50; ++i) {
        sci(editor, Sci::SCI_GOTOPOS, inRule);
        css.push_back(timedKey(editor, QStringLiteral("m10"), Qt::Key_E, Qt::ControlModifier));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    report("css_expansion_median_ms", median(css), "ms");
    report("css_expansion_max_ms", *std::max_element(css.begin(), css.end()), "ms");
    // One expanded result of each kind is enough. Without this, keys that expanded nothing would
    // look like very fast expansions; the exit code does not tell, only the printed line.
    const bool expanded = editortext::bytes(editor).toByteArray().contains("<li class=\"item\"></li>") &&
                          editortext::bytes(editor).toByteArray().contains("margin: 10px;");
    report("expanded", expanded ? 1 : 0, "bool");
    frm.close();
    QFile::remove(path);
    return 0;
}
