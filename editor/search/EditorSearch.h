// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QsciScintilla;

namespace corvane {

// The search kept between uses of the Search menu for the whole run.
struct EditorSearchState
{
    QString LastSearch;
    QString SearchHistory; // at most 10 entries, newest first, CR LF between them
    QString LastReplace;
    QString ReplaceHistory;
    bool Backward = false;
    bool CaseSensitivity = false;
    bool FromCaret = false;
    bool SelectedOnly = false;
    bool WholeWordsOnly = false;
    bool RegularExpression = false; // off: the text is searched as typed
};

namespace search {

// The option byte of the editor's search operation.
enum EditorSearchOption : std::uint8_t {
    MatchCase = 0x01,
    WholeWord = 0x02,
    Backwards = 0x04,
    EntireScope = 0x08,
    SelectedOnly = 0x10,
    Replace = 0x20,
    ReplaceAll = 0x40,
    Prompt = 0x80,
};
using EditorSearchOptions = std::uint8_t;

// The answer to the per-match question.
enum class ReplaceAction { Cancel = 0, Skip = 1, Replace = 2, ReplaceAll = 3 };

// One match about to be replaced: the texts, and where the match starts
// (line and column from 1, column in characters; pos in bytes from 0). With
// a regular expression, search is the matched text and replace its
// replacement with the groups filled in, both in the document's code (UTF-8,
// or Windows-1252 when utf8 is false).
struct ReplaceQuestion
{
    QByteArray search;
    QByteArray replace;
    int line = 1;
    int column = 1;
    long pos = 0;
    bool regex = false;
    bool utf8 = true;
};
using ReplacePrompt = std::function<ReplaceAction(const ReplaceQuestion &)>;

// Searches (and replaces) in the editor's text by the options; returns the
// number of matches visited. A whole replace run is one undoable step.
// prompt is asked about each match when the Prompt bit is set; without a
// prompt every match is replaced.
//
// With regularExpression, searchText is a pattern (see RegexPattern) and
// replaceText may refer to its groups (see RegexReplacement). The matches are
// Python's re.sub's: after an empty match, one that is not empty may start
// there, else the search moves on a character. A bad pattern or
// replacement throws Error before anything is searched or changed; so does
// a pattern that reaches the match limit, keeping what was replaced so far.
int searchReplace(QsciScintilla *editor, const QByteArray &searchText, const QByteArray &replaceText,
                  EditorSearchOptions options, const ReplacePrompt &prompt = {},
                  bool regularExpression = false);

// The options of a Search menu run.
EditorSearchOptions buildOptions(const EditorSearchState &state, bool resumeAtCaret, bool replace,
                                 bool backwards);

// After a search that found nothing: forwards the selection collapses to its
// end, backwards to its start, and the caret stands there.
void collapseSelection(QsciScintilla *editor, bool backwards);

// Drop-down history: the typed text goes to the top; an entry equal to it
// apart from letter case is removed first.
QStringList pushHistory(QStringList items, const QString &text);
constexpr int HistoryLimit = 10;
QString joinHistory(const QStringList &items, int limit = HistoryLimit);
QStringList splitHistory(const QString &history);

// Where the replace question goes: beside the match, above the match line when
// that lies in the lower third of the reference rectangle, below it otherwise.
// x, y1: top left of the match; y2: y1 plus one line's height (screen pixels).
QPoint placeNearMatch(const QRect &reference, int x, int y1, int y2, QSize dialogSize);

QString confirmationText(const QString &searchText);
// The question about one match of a regular expression: the matched text and
// what replaces it.
QString regexConfirmationText(const ReplaceQuestion &match);

} // namespace search
} // namespace corvane
