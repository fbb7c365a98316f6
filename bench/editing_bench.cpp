// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the editor's own work: replace-all and find next on a 50 MB
// document, and the cost of one keystroke at the end of a million lines.
// Runs the real main window offscreen; prints one "name value unit" per line.
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/base/SciCalls.h"
#include "editor/complete/CompletionOptions.h"
#include "editor/complete/HtmlCompletion.h"
#include "editor/document/RecoveryKeeper.h"
#include "editor/search/EditorSearch.h"
#include "editor/shell/uMain.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <typeinfo>
#include <vector>

using namespace corvane;
using Sci = QsciScintillaBase;

namespace {

// About 50 MB of page text; "the" (any case, also inside words) about once
// in every 200 bytes.
QByteArray makeDocument(qsizetype size)
{
    static const char *const Lines[] = {
        "<p>The quick brown fox jumps over a lazy dog near our old barn.</p>\r\n",
        "<li><a href=\"page.html\">Another link to some page</a></li>\r\n",
        "<div class=\"box\">Plain words in a box, nothing more to say.</div>\r\n",
        "<td>12345</td><td>67890</td><td>abcde</td><td>fghij</td>\r\n",
    };
    QByteArray doc;
    doc.reserve(size + 100);
    for (int i = 0; doc.size() < size; ++i)
        doc += Lines[i % 4];
    return doc;
}

void report(const char *name, double value, const char *unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

// After a key the window paints what the key marked as changed, when the
// update request it posted comes round. WholeView paints all of the view
// instead, as a scroll would: more than a key usually costs.
enum class Repaint { WhatChanged, WholeView };

void paintAfterKey(QsciScintilla *editor, Repaint repaint)
{
    if (repaint == Repaint::WholeView)
        editor->viewport()->repaint();
    else
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Counts the view's paints, to show that each key was painted.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *view) { view->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// EDITING_BENCH_HTMLHELP=1: the options of completion and abbreviations on.
void applyHelpOptions(QsciScintilla *editor)
{
    // "completion" or "emmet": that one alone.
    const QByteArray which = qgetenv("EDITING_BENCH_HTMLHELP");
    EditorOptions &options = EditorOptions::instance();
    options.setValue(QLatin1String(complete::HtmlCompletionOption), which == "1" || which == "completion");
    options.setValue(QLatin1String(complete::AbbreviationsOption), which == "1" || which == "emmet");
    std::printf("completion_on %d\n", complete::HtmlCompletion::of(editor) ? 1 : 0);
}

// The key typed i-th: letters, a line break every 40 keys and, with
// EDITING_BENCH_WORDS=1, a space every third key, so that every third letter
// starts a word (where completion looks at the page).
void typeKey(QsciScintilla *editor, int i)
{
    static const bool words = qgetenv("EDITING_BENCH_WORDS") == "1";
    if (i % 40 == 39)
        QTest::keyClick(editor, Qt::Key_Return);
    else if (words && i % 3 == 2)
        QTest::keyClick(editor, Qt::Key_Space);
    else
        QTest::keyClick(editor, static_cast<Qt::Key>(Qt::Key_A + i % 26));
}

void replaceAll(TfrmMain &frm, const QByteArray &doc)
{
    QsciScintilla *editor = frm.editor();
    const QByteArray variant = qgetenv("EDITING_BENCH_VARIANT");
    QsciScintilla bare;
    if (variant == "bare") {
        bare.setUtf8(true);
        editor = &bare;
    } else if (variant == "nolexer") {
        editor->setLexer(nullptr);
    } else if (variant == "mask") {
        sci(editor, Sci::SCI_SETMODEVENTMASK, 0);
    } else if (variant == "nomargin") {
        editor->setMarginWidth(0, 0);
        editor->setMarginType(0, QsciScintilla::NumberMargin);
    }
    editortext::load(editor, doc);
    QElapsedTimer timer;
    timer.start();
    int asked = 0;
    const int replaced = search::searchReplace(
        editor, "the", "a", search::Prompt | search::Replace | search::ReplaceAll | search::EntireScope,
        [&asked](const search::ReplaceQuestion &) {
            ++asked;
            return search::ReplaceAction::ReplaceAll; // "Yes to all" at the first match
        });
    const double ms = timer.nsecsElapsed() / 1e6;
    report("replace_all_count", replaced, "matches");
    report("replace_all_ms", ms, "ms");
    report("replace_all_ms_per_100k", ms * 100000.0 / std::max(replaced, 1), "ms");
    report("replace_all_questions", asked, "questions");

    const QByteArray after = editortext::bytes(editor).toByteArray();
    QFile out(qEnvironmentVariable("EDITING_BENCH_OUT"));
    if (!out.fileName().isEmpty() && out.open(QIODevice::WriteOnly))
        out.write(after);

    timer.restart();
    editor->undo();
    report("undo_ms", timer.nsecsElapsed() / 1e6, "ms");
    report("one_undo_step_restores", editortext::bytes(editor) == doc ? 1 : 0, "bool");
    report("undo_left_after_one_step", editor->isUndoAvailable() ? 1 : 0, "bool");
}

void findNext(TfrmMain &frm, const QByteArray &doc)
{
    QsciScintilla *editor = frm.editor();
    // A word that is only at the very end: Find Next scans the whole text.
    editortext::load(editor, doc + "needle\r\n");
    double worst = 0;
    for (int i = 0; i < 5; ++i) {
        sci(editor, Sci::SCI_GOTOPOS, 0);
        QElapsedTimer timer;
        timer.start();
        const int found = search::searchReplace(editor, "needle", {}, 0);
        worst = std::max(worst, timer.nsecsElapsed() / 1e6);
        if (found != 1)
            report("find_next_failed", 1, "bool");
    }
    report("find_next_whole_text_ms", worst, "ms");
    double caseWorst = 0;
    for (int i = 0; i < 5; ++i) {
        sci(editor, Sci::SCI_GOTOPOS, 0);
        QElapsedTimer timer;
        timer.start();
        search::searchReplace(editor, "needle", {}, search::MatchCase);
        caseWorst = std::max(caseWorst, timer.nsecsElapsed() / 1e6);
    }
    report("find_next_whole_text_match_case_ms", caseWorst, "ms");
    // Letters beyond ASCII, case ignored: folded by Unicode rules once the
    // whole text is known to be UTF-8.
    editortext::load(editor, doc + "\xc3\x89"
                                   "cole\r\n");
    double unicodeWorst = 0;
    for (int i = 0; i < 5; ++i) {
        sci(editor, Sci::SCI_GOTOPOS, 0);
        QElapsedTimer timer;
        timer.start();
        const int found = search::searchReplace(editor,
                                                "\xc3\xa9"
                                                "cole",
                                                {}, 0);
        unicodeWorst = std::max(unicodeWorst, timer.nsecsElapsed() / 1e6);
        report("find_next_unicode_found", found, "matches");
    }
    report("find_next_whole_text_unicode_ms", unicodeWorst, "ms");
    // An ordinary Find Next: the next match is near.
    sci(editor, Sci::SCI_GOTOPOS, 0);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 1000; ++i)
        search::searchReplace(editor, "box", {}, 0);
    report("find_next_near_ms", timer.nsecsElapsed() / 1e6 / 1000, "ms");
}

void keystrokes(TfrmMain &frm)
{
    QsciScintilla *editor = frm.editor();
    const QByteArray variant = qgetenv("EDITING_BENCH_VARIANT");
    // For comparison: QScintilla's editor as it comes, in a window of its own.
    QsciScintilla bare;
    if (variant == "bare") {
        bare.setUtf8(true);
        bare.resize(editor->size());
        bare.show();
        if (!QTest::qWaitForWindowExposed(&bare))
            return;
        editor = &bare;
    }
    if (variant == "nolexer")
        editor->setLexer(nullptr);
    else if (variant == "nomargin")
        editor->setMarginWidth(0, 0);
    else if (variant == "noim")
        editor->setAttribute(Qt::WA_InputMethodEnabled, false);
    else if (variant == "nopainted")
        QObject::disconnect(editor, &QsciScintillaBase::SCN_PAINTED, nullptr, nullptr);
    else if (variant == "noupdateui")
        QObject::disconnect(editor, &QsciScintillaBase::SCN_UPDATEUI, nullptr, nullptr);
    else if (variant == "noacc") {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            if (qobject_cast<QsciScintillaBase *>(object))
                return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
            return nullptr;
        });
        std::printf("had interface %d\n",
                    QAccessible::uniqueId(QAccessible::queryAccessibleInterface(editor)) != 0);
    } else if (variant == "accdel") {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor);
        std::printf("interface %s\n", iface ? typeid(*iface).name() : "none");
        if (iface)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    } else if (variant == "numbers")
        editor->setMarginType(0, QsciScintilla::NumberMargin);
    // EDITING_BENCH_LINE: another line to make the million of, such as one
    // with a style attribute for the options that read style sheets.
    const QByteArray line = qEnvironmentVariableIsSet("EDITING_BENCH_LINE")
                                ? qgetenv("EDITING_BENCH_LINE") + "\r\n"
                                : QByteArray("<p>line of text</p>\r\n");
    QByteArray doc;
    doc.reserve(1'000'000 * (line.size() + 1));
    for (int i = 0; i < 1'000'000; ++i)
        doc += variant == "paras" && i % 100 == 0 ? QByteArray("\r\n") : line;
    editortext::load(editor, doc);
    applyHelpOptions(editor);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    editor->viewport()->repaint();
    QCoreApplication::processEvents();
    // The colouring is idle work: let it catch up first, as it does while a
    // person reads, or every key below would pay for a share of it.
    QElapsedTimer styling;
    styling.start();
    while (sci(editor, Sci::SCI_GETENDSTYLED) < editor->length() && !styling.hasExpired(60000))
        QTest::qWait(20);
    // So is wrapping long lines, which tells no end: until the event loop
    // has had nothing to do for a while.
    for (int quiet = 0; quiet < 200 && !styling.hasExpired(120000);) {
        QElapsedTimer round;
        round.start();
        QCoreApplication::processEvents();
        quiet = round.nsecsElapsed() < 50'000 ? quiet + 1 : 0;
    }
    report("settled_after_ms", styling.nsecsElapsed() / 1e6, "ms");

    // Typing, with the repaint each keystroke causes, and a line break now and
    // then (the line count changes: every number below would shift).
    const int Keys = qEnvironmentVariableIntValue("EDITING_BENCH_KEYS") > 0
                         ? qEnvironmentVariableIntValue("EDITING_BENCH_KEYS")
                         : 400;
    PaintCounter paints(editor->viewport());
    const auto type = [&](Repaint repaint) {
        paints.count = 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Keys; ++i) {
            typeKey(editor, i);
            paintAfterKey(editor, repaint);
        }
        return timer.nsecsElapsed() / 1e6 / Keys;
    };
    report("keystroke_1m_lines_ms", type(Repaint::WhatChanged), "ms");
    report("paints_per_key", double(paints.count) / Keys, "");
    report("keystroke_1m_lines_whole_view_ms", type(Repaint::WholeView), "ms");

    // The same in a short document, for comparison.
    editortext::load(editor, "<p>short</p>\r\n");
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    report("keystroke_short_doc_ms", type(Repaint::WhatChanged), "ms");
    // Painting a whole view costs the same in a document of a hundred lines.
    QByteArray screenful;
    for (int i = 0; i < 100; ++i)
        screenful += "<p>line of text</p>\r\n";
    editortext::load(editor, screenful);
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    report("keystroke_100_lines_whole_view_ms", type(Repaint::WholeView), "ms");
}

// The keys that close tags, once each at the end of a million lines: the
// '>' of a start tag and the "</" of an end tag, with their paints; with
// EDITING_BENCH_MARKUP=1 they look through the page for what to close.
void closingKeys(TfrmMain &frm)
{
    QsciScintilla *editor = frm.editor();
    QByteArray doc;
    doc.reserve(22'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        doc += "<p>line of text</p>\r\n";
    editortext::load(editor, doc);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    editor->viewport()->repaint();
    QElapsedTimer styling;
    styling.start();
    while (sci(editor, Sci::SCI_GETENDSTYLED) < editor->length() && !styling.hasExpired(60000))
        QTest::qWait(20);
    const auto time = [&](const char *keys) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClicks(editor, QString::fromLatin1(keys));
        paintAfterKey(editor, Repaint::WhatChanged);
        return timer.nsecsElapsed() / 1e6;
    };
    report("start_tag_keys_ms", time("<div>"), "ms");
    report("end_tag_keys_ms", time("x</"), "ms");
}

// Keys at the end of a million lines with completion and abbreviations off
// and on, in turns in one run, so the machine's changing load falls on both
// alike: the median of the turns of each, and their ratio.
void keystrokesWithHelp(TfrmMain &frm)
{
    QsciScintilla *editor = frm.editor();
    QByteArray doc;
    doc.reserve(30'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        doc += "<p>line of text</p>\r\n";
    editortext::load(editor, doc);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    editor->viewport()->repaint();
    QElapsedTimer styling;
    styling.start();
    while (sci(editor, Sci::SCI_GETENDSTYLED) < editor->length() && !styling.hasExpired(60000))
        QTest::qWait(20);
    EditorOptions &options = EditorOptions::instance();
    const auto setHelp = [&options](bool on) {
        options.setValue(QLatin1String(complete::HtmlCompletionOption), on);
        options.setValue(QLatin1String(complete::AbbreviationsOption), on);
    };
    constexpr int Turns = 20, Keys = 200;
    std::vector<double> off, on;
    int key = 0;
    for (int turn = 0; turn < 2 * Turns; ++turn) {
        const bool help = turn % 2 == 1;
        setHelp(help);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Keys; ++i, ++key) {
            typeKey(editor, key);
            paintAfterKey(editor, Repaint::WhatChanged);
        }
        (help ? on : off).push_back(timer.nsecsElapsed() / 1e6 / Keys);
    }
    report("help_on_is_on", complete::HtmlCompletion::of(editor) ? 1 : 0, "bool");
    std::sort(off.begin(), off.end());
    std::sort(on.begin(), on.end());
    report("keystroke_help_off_ms", off[off.size() / 2], "ms");
    report("keystroke_help_on_ms", on[on.size() / 2], "ms");
    report("ratio_keystroke_help_on_vs_off", on[on.size() / 2] / off[off.size() / 2], "x");
    setHelp(false);
}

// Typing at a person's pace at the end of a million lines, with the event
// loop running between keys, so the recovery copies are taken as they would
// be: the key's own cost, and the longest the loop was held up beyond the
// wait between keys (a copy being taken shows there).
void typing(TfrmMain &frm)
{
    if (qgetenv("EDITING_BENCH_VARIANT") == "norecovery")
        delete frm.findChild<QObject *>(QStringLiteral("recoveryKeeper"));
    QsciScintilla *editor = frm.editor();
    QByteArray doc;
    doc.reserve(30'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        doc += "<p>line of text</p>\r\n";
    editortext::load(editor, doc);
    applyHelpOptions(editor);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    editor->viewport()->repaint();
    // The colouring catches up between events, as it would while a person
    // reads before typing.
    QElapsedTimer styling;
    styling.start();
    while (sci(editor, Sci::SCI_GETENDSTYLED) < editor->length() && !styling.hasExpired(60000))
        QTest::qWait(20);
    report("typing_colouring_caught_up_ms", double(styling.elapsed()), "ms");
    const QByteArray variant = qgetenv("EDITING_BENCH_VARIANT");
    if (variant == "noidle")
        sci(editor, Sci::SCI_SETIDLESTYLING, Sci::SC_IDLESTYLING_NONE);
    else if (variant == "nolexer")
        editor->setLexer(nullptr);
    else if (variant == "nomargin")
        editor->setMarginWidth(0, 0);

    const Repaint repaint = variant == "wholeview" ? Repaint::WholeView : Repaint::WhatChanged;
    constexpr int GapMs = 40;
    const int keys = qEnvironmentVariableIntValue("EDITING_BENCH_KEYS") > 0
                         ? qEnvironmentVariableIntValue("EDITING_BENCH_KEYS")
                         : 600; // about 25 s: two copies during typing
    double total = 0, longestKey = 0, longestStall = 0;
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < keys; ++i) {
        timer.start();
        typeKey(editor, i);
        paintAfterKey(editor, repaint);
        const double key = timer.nsecsElapsed() / 1e6;
        total += key;
        times.push_back(key);
        longestKey = std::max(longestKey, key);
        timer.start();
        QTest::qWait(GapMs);
        longestStall = std::max(longestStall, timer.nsecsElapsed() / 1e6 - GapMs);
    }
    // A pause: the copy after it is taken as well.
    timer.start();
    QTest::qWait(1500);
    longestStall = std::max(longestStall, timer.nsecsElapsed() / 1e6 - 1500);
    std::sort(times.begin(), times.end());
    report("typing_key_mean_ms", total / keys, "ms");
    report("typing_key_median_ms", times[times.size() / 2], "ms");
    report("typing_key_p99_ms", times[times.size() * 99 / 100], "ms");
    report("typing_key_max_ms", longestKey, "ms");
    report("typing_longest_stall_ms", longestStall, "ms");
    // What one copy costs the window: taking the text; the writing is elsewhere.
    if (auto *keeper = frm.findChild<RecoveryKeeper *>()) {
        // As while typing: each copy once the one before is written, so its
        // memory is used again. The best of a few, as the machine is shared.
        const auto copyTime = [&] {
            double best = 1e9;
            for (int i = 0; i < 4; ++i) {
                QTest::qWait(3000);
                timer.start();
                keeper->keepNow();
                best = std::min(best, timer.nsecsElapsed() / 1e6);
            }
            return best;
        };
        report("recovery_copy_taken_ms", copyTime(), "ms");
        report("document_mb", editor->length() / 1e6, "MB");
        // The same for a page of 100 MB, the caret in its middle.
        QByteArray big;
        big.reserve(105'000'000);
        while (big.size() < 100'000'000)
            big += doc;
        editortext::load(editor, big);
        big = QByteArray();
        sci(editor, Sci::SCI_GOTOPOS, editor->length() / 2);
        QTest::keyClick(editor, Qt::Key_A);
        report("recovery_copy_taken_100mb_ms", copyTime(), "ms");
        timer.start();
        QTest::keyClick(editor, Qt::Key_A);
        report("keystroke_after_copy_100mb_ms", timer.nsecsElapsed() / 1e6, "ms");
    }
}

// Ctrl+End in a 100 MB page with the HTML highlighter: the time until the
// view at the end has been drawn and the event loop is free again, the
// longest single stall after that while the colouring catches up, and when
// the visible text is coloured. EDITING_BENCH_VARIANT=noidle colours
// everything before the view first, as Scintilla does by default.
void jumpToEnd(TfrmMain &frm, const QString &path)
{
    QsciScintilla *editor = frm.editor();
    frm.LoadFile(path);
    if (qgetenv("EDITING_BENCH_VARIANT") == "noidle")
        sci(editor, Sci::SCI_SETIDLESTYLING, Sci::SC_IDLESTYLING_NONE);
    editor->setFocus();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    bool painted = false;
    QObject::connect(editor, &QsciScintillaBase::SCN_PAINTED, editor, [&painted] { painted = true; });
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    while (!painted && timer.elapsed() < 60000)
        QCoreApplication::processEvents();
    report("ctrl_end_100mb_ms", timer.nsecsElapsed() / 1e6, "ms");

    const long length = sci(editor, Sci::SCI_GETLENGTH);
    double stall = 0;
    while (sci(editor, Sci::SCI_GETENDSTYLED) < length && timer.elapsed() < 60000) {
        QElapsedTimer one;
        one.start();
        QCoreApplication::processEvents();
        stall = std::max(stall, one.nsecsElapsed() / 1e6);
    }
    report("ctrl_end_longest_stall_after_ms", stall, "ms");
    report("ctrl_end_coloured_ms", timer.nsecsElapsed() / 1e6, "ms");
    report("ctrl_end_caret_at_end", sci(editor, Sci::SCI_GETCURRENTPOS) == length ? 1 : 0, "bool");
    editortext::setUnmodified(editor);
}

// Opening a page as the user does: until it is drawn and the event loop is
// free again. EDITING_BENCH_OPTIONS names the options on (see main).
void openPage(TfrmMain &frm, const QString &path)
{
    QsciScintilla *editor = frm.editor();
    bool painted = false;
    QObject::connect(editor, &QsciScintillaBase::SCN_PAINTED, editor, [&painted] { painted = true; });
    QElapsedTimer timer;
    timer.start();
    frm.LoadFile(path);
    while (!painted && timer.elapsed() < 60000)
        QCoreApplication::processEvents();
    report("open_page_ms", timer.nsecsElapsed() / 1e6, "ms");
    report("open_page_mb", sci(editor, Sci::SCI_GETLENGTH) / 1e6, "MB");
    if (EditorOptions::instance().isOn(QStringLiteral("Folding"))) {
        // Folding everything needs the fold levels of the whole page.
        timer.restart();
        sci(editor, Sci::SCI_FOLDALL, Sci::SC_FOLDACTION_CONTRACT);
        editor->viewport()->repaint();
        report("fold_all_ms", timer.nsecsElapsed() / 1e6, "ms");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::printf("accessibility_active %d\n", QAccessible::isActive() ? 1 : 0);
    const QStringList args = QApplication::arguments();
    const qsizetype size = qEnvironmentVariableIntValue("EDITING_BENCH_MB") > 0
                               ? qEnvironmentVariableIntValue("EDITING_BENCH_MB") * 1024LL * 1024
                               : 50LL * 1024 * 1024;
    if (args.size() >= 3 && args[1] == QLatin1String("--write-doc")) {
        QFile out(args[2]);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        out.write(makeDocument(size));
        return 0;
    }
    // EDITING_BENCH_MARKUP=1: every option of writing HTML on (closing and
    // matching tags, paired rename, CSS in pages, colour swatches).
    // Or a comma-separated list of those options' keys.
    const QString markup = qEnvironmentVariable("EDITING_BENCH_MARKUP");
    const QStringList keys =
        markup == QLatin1String("1")
            ? QStringList{"AutoCloseTags", "MatchTags", "RenamePairedTags", "CssInPages", "ColourSwatches"}
            : markup.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &key : keys)
        if (key != QLatin1String("0"))
            EditorOptions::instance().setValue(key, true);
    // EDITING_BENCH_OPTIONS=all: every option of the Options dialog on, the
    // dark scheme and the spell check in English, before the window is made;
    // or a list of option keys, such as "WordWrap,SpellCheck".
    const QString chosen = qEnvironmentVariable("EDITING_BENCH_OPTIONS");
    if (!chosen.isEmpty() && chosen != QLatin1String("none")) {
        EditorOptions &options = EditorOptions::instance();
        const QStringList keys = chosen.split(QLatin1Char(','));
        const auto wanted = [&](const char *key) {
            return chosen == QLatin1String("all") || keys.contains(QLatin1String(key));
        };
        for (const OptionRow &row : EditorOptions::rows())
            if (row.kind == OptionRow::Kind::Check && wanted(row.key))
                options.setValue(QLatin1String(row.key), true);
        if (wanted("ColourScheme"))
            options.setValue(QStringLiteral("ColourScheme"), QStringLiteral("Dark"));
        options.setValue(QStringLiteral("SpellLanguage"), QStringLiteral("en_US"));
        int on = 0;
        for (const OptionRow &row : EditorOptions::rows())
            on += row.kind == OptionRow::Kind::Check && options.isOn(QLatin1String(row.key));
        std::printf("options_on %d\n", on);
    }
    TfrmMain frm;
    frm.show();
    if (!QTest::qWaitForWindowExposed(&frm))
        return 1;
    const QString what = args.value(1, QStringLiteral("all"));
    if (what == QLatin1String("shot") && args.size() >= 3) {
        // A picture of the editor, to look at the gutter and the margin line.
        QByteArray sample;
        for (int i = 0; i < 40; ++i)
            sample += "<p class=\"x\">\tline " + QByteArray::number(i) + " of the sample text</p>\r\n";
        editortext::load(frm.editor(), sample);
        sci(frm.editor(), Sci::SCI_MARKERADD, 3, 3);
        frm.editor()->viewport()->repaint();
        frm.editor()->viewport()->repaint();
        return frm.grab().save(args[2]) ? 0 : 1;
    }
    const QByteArray doc = makeDocument(size);
    if (what == QLatin1String("all") || what == QLatin1String("replace"))
        replaceAll(frm, doc);
    if (what == QLatin1String("all") || what == QLatin1String("find"))
        findNext(frm, doc);
    if (what == QLatin1String("all") || what == QLatin1String("keys"))
        keystrokes(frm);
    if (what == QLatin1String("typing"))
        typing(frm);
    if (what == QLatin1String("keys-help"))
        keystrokesWithHelp(frm);
    if (what == QLatin1String("closing"))
        closingKeys(frm);
    if (what == QLatin1String("jump") && args.size() >= 3)
        jumpToEnd(frm, args[2]);
    if (what == QLatin1String("open") && args.size() >= 3)
        openPage(frm, args[2]);
    sci(frm.editor(), Sci::SCI_SETSAVEPOINT);
    frm.close();
    return 0;
}
