// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the Search menu's dialogs: the options of a run, the history
// lists, where the replace question goes and what it says.
#include "common/Windows1252.h"
#include "editor/base/SciCalls.h"
#include "editor/search/EditorSearch.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace corvane::search {

// Turns the kept search into option bits, keeps the drop-down lists in order and prepares the
// question about a match. Nothing is stored here: results go back to the caller, and only
// collapseSelection touches the editor. splitHistory, pushHistory and joinHistory fit together in
// that order, and only the last cuts the list to length. A run's direction comes from the
// backwards argument, not from state.Backward.
EditorSearchOptions buildOptions(const EditorSearchState &state, bool resumeAtCaret, bool replace,
                                 bool backwards)
{
    EditorSearchOptions options = 0;
    if (replace)
        options |= Prompt | Replace | ReplaceAll;
    if (backwards)
        options |= Backwards;
    if (state.CaseSensitivity)
        options |= MatchCase;
    if (!resumeAtCaret)
        options |= EntireScope;
    if (state.SelectedOnly)
        options |= SelectedOnly;
    if (state.WholeWordsOnly)
        options |= WholeWord;
    return options;
}

void collapseSelection(QsciScintilla *editor, bool backwards)
{
    using Sci = QsciScintillaBase;
    const long at = sci(editor, backwards ? Sci::SCI_GETSELECTIONSTART : Sci::SCI_GETSELECTIONEND);
    sci(editor, Sci::SCI_SETSEL, at, at);
}

QStringList pushHistory(QStringList items, const QString &text)
{
    if (text.isEmpty())
        return items;
    // A list built by pushing alone holds at most one such entry, so the loop stops at the first.
    // Pushing "BAR" onto "foo", "Bar" gives "BAR", "foo".
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].compare(text, Qt::CaseInsensitive) == 0) {
            items.removeAt(i);
            break;
        }
    }
    items.prepend(text);
    return items;
}

QString joinHistory(const QStringList &items, int limit)
{
    return items.mid(0, limit).join(QStringLiteral("\r\n"));
}

QStringList splitHistory(const QString &history)
{
    // Splitting an empty text would give one empty entry instead of no entries.
    if (history.isEmpty())
        return {};
    // CR LF stands first so that the pair counts as one break and leaves no empty entry between
    // its halves.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return history.split(breaks);
}

QPoint placeNearMatch(const QRect &reference, int x, int y1, int y2, QSize dialogSize)
{
    const int w = reference.width();
    const int h = reference.height();
    const int right = reference.left() + w;
    int left;
    // A reference no wider than the dialog gets it centred: width 300 against 328 starts it 14
    // pixels further left. Otherwise it starts at the match and is pushed back from the right
    // edge.
    if (w <= dialogSize.width()) {
        left = reference.left() - (dialogSize.width() - w) / 2;
    } else {
        left = x;
        if (x + dialogSize.width() > right)
            left = right - dialogSize.width();
    }
    // With a height of 600 the limit is 400 below the top. A match line ending lower puts the
    // dialog above it, 4 pixels clear.
    const int twoThirds = static_cast<int>(std::lround(h * 2.0 / 3.0));
    const int top = y2 > reference.top() + twoThirds ? y1 - dialogSize.height() - 4 : y2 + 4;
    return {left, top};
}

QString confirmationText(const QString &searchText)
{
    return QCoreApplication::translate("corvane::TConfirmReplaceDialog", "Replace this occurence of \"%1\"?")
        .arg(searchText);
}

QString regexConfirmationText(const ReplaceQuestion &match)
{
    // Long texts are cut short: the question has room for a line or two.
    constexpr qsizetype Shown = 60;
    const auto shown = [&](const QByteArray &bytes) {
        QString text = match.utf8 ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
        text.replace(QLatin1String("\r\n"), QLatin1String("\u21b5"))
            .replace(u'\n', u'\u21b5')
            .replace(u'\r', u'\u21b5');
        if (text.size() > Shown)
            text = text.left(Shown - 1) + QChar(0x2026);
        return text;
    };
    // Both texts go in with one arg call, so a "%2" inside the matched text stays as it is.
    return QCoreApplication::translate("corvane::TConfirmReplaceDialog", "Replace \"%1\" with \"%2\"?")
        .arg(shown(match.search), shown(match.replace));
}

} // namespace corvane::search
