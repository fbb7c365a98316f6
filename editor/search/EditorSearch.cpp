// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/EditorSearch.h"

#include "common/TextMatcher.h"
#include "common/Utf8.h"
#include "common/uESStrUtils.h"
#include "editor/base/SciCalls.h"

#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane::search {

namespace {

using Sci = QsciScintillaBase;

class Doc
{
public:
    explicit Doc(QsciScintilla *editor)
        : m_editor(editor)
    {
    }

    long send(unsigned int message, long w = 0, long l = 0) const { return sci(m_editor, message, w, l); }
    long send(unsigned int message, long w, const char *text) const
    {
        return sci(m_editor, message, w, text);
    }

    void setPattern(const QByteArray &text, bool matchCase, bool wholeWord)
    {
        m_wholeWord = wholeWord;
        m_matcher.setPattern(text, matchCase, [this] { return wholeTextIsUtf8(); });
    }

    // The next match inside [from, to) (to < from searches backwards), or -1.
    // Found on the raw text: Scintilla's own search walks it a character at a
    // time (about 40 ns a byte) and folds only A-Z.
    long find(long from, long to, long *matchEnd) const
    {
        const bool forwards = from <= to;
        const long start = forwards ? from : to;
        const long length = (forwards ? to : from) - start;
        if (length < m_matcher.minLength())
            return -1;
        const auto *text = reinterpret_cast<const char *>(send(Sci::SCI_GETRANGEPOINTER, start, length));
        TextMatcher::Accept wholeWord;
        if (m_wholeWord)
            wholeWord = [this, start](qsizetype at, qsizetype n) {
                return send(Sci::SCI_ISRANGEWORD, start + at, long(start + at + n)) != 0;
            };
        const TextMatcher::Match match = m_matcher.find(QByteArrayView(text, length), !forwards, wholeWord);
        if (!match.found())
            return -1;
        *matchEnd = start + long(match.end);
        return start + long(match.start);
    }

    void replace(long from, long to, const QByteArray &text) const
    {
        send(Sci::SCI_SETTARGETRANGE, from, to);
        send(Sci::SCI_REPLACETARGET, text.size(), text.constData());
    }

    // anchor stays, caret moves there; the view follows the caret.
    void select(long anchor, long caret) const { send(Sci::SCI_SETSEL, anchor, caret); }

    ReplaceQuestion question(const QByteArray &searchText, const QByteArray &replaceText, long pos) const
    {
        ReplaceQuestion q;
        q.search = searchText;
        q.replace = replaceText;
        q.pos = pos;
        const long line = send(Sci::SCI_LINEFROMPOSITION, pos);
        const long lineStart = send(Sci::SCI_POSITIONFROMLINE, line);
        q.line = static_cast<int>(line) + 1;
        q.column = static_cast<int>(send(Sci::SCI_COUNTCHARACTERS, lineStart, pos)) + 1;
        return q;
    }

private:
    bool wholeTextIsUtf8() const
    {
        const long length = send(Sci::SCI_GETLENGTH);
        const auto *text = reinterpret_cast<const char *>(send(Sci::SCI_GETRANGEPOINTER, 0UL, length));
        return isValidUtf8(QByteArrayView(text, length));
    }

    QsciScintilla *m_editor;
    TextMatcher m_matcher;
    bool m_wholeWord = false;
};

// Keeps the widget's per-edit reports off during a run: it answers each by
// counting characters from the start of the text, which would make a
// replace-all quadratic.
class QuietEdits
{
public:
    explicit QuietEdits(const Doc &doc)
        : m_doc(doc)
        , m_mask(doc.send(Sci::SCI_GETMODEVENTMASK))
    {
        m_doc.send(Sci::SCI_SETMODEVENTMASK, 0);
    }
    ~QuietEdits() { m_doc.send(Sci::SCI_SETMODEVENTMASK, m_mask); }
    QuietEdits(const QuietEdits &) = delete;
    QuietEdits &operator=(const QuietEdits &) = delete;

private:
    const Doc &m_doc;
    long m_mask;
};

// Keeps a replace run in one undo step, whichever way the run ends.
class UndoGroup
{
public:
    explicit UndoGroup(const Doc &doc)
        : m_doc(doc)
    {
        m_doc.send(Sci::SCI_BEGINUNDOACTION);
    }
    ~UndoGroup() { m_doc.send(Sci::SCI_ENDUNDOACTION); }
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

private:
    const Doc &m_doc;
};

// Replaces the match [found, matchEnd) and every later one up to limit in one
// edit of the span they cover. Returns the number of further matches; caret
// receives where the run leaves it.
int replaceRest(Doc &doc, long found, long matchEnd, long limit, bool backwards, const QByteArray &searchText,
                const QByteArray &replaceText, long *caret)
{
    // The matches in the order the run visits them.
    std::vector<std::pair<long, long>> matches{{found, matchEnd}};
    for (long pos = backwards ? found : matchEnd;;) {
        long end = 0;
        const long next = doc.find(pos, limit, &end);
        if (next < 0)
            break;
        matches.emplace_back(next, end);
        pos = backwards ? next : end;
    }
    if (backwards)
        std::reverse(matches.begin(), matches.end());
    const long spanStart = matches.front().first;
    const long spanEnd = matches.back().second;
    const auto *text =
        reinterpret_cast<const char *>(doc.send(Sci::SCI_GETRANGEPOINTER, spanStart, spanEnd - spanStart));
    QByteArray result;
    result.reserve(spanEnd - spanStart +
                   static_cast<qsizetype>(matches.size()) *
                       std::max<qsizetype>(0, replaceText.size() - searchText.size()));
    long at = spanStart;
    for (const auto &[start, end] : matches) {
        result.append(text + (at - spanStart), start - at);
        result.append(replaceText);
        at = end;
    }

    // Markers (the bookmarks) stay on their lines when no line breaks come or
    // go; one edit over many lines would otherwise gather them on its first.
    const auto hasBreak = [](const QByteArray &t) { return t.contains('\r') || t.contains('\n'); };
    const bool keepMarkers = !hasBreak(searchText) && !hasBreak(replaceText);
    std::vector<std::pair<long, long>> markers;
    const long firstLine = doc.send(Sci::SCI_LINEFROMPOSITION, spanStart);
    const long lastLine = doc.send(Sci::SCI_LINEFROMPOSITION, spanEnd);
    if (keepMarkers) {
        for (long line = doc.send(Sci::SCI_MARKERNEXT, firstLine, -1L); line >= 0 && line <= lastLine;
             line = doc.send(Sci::SCI_MARKERNEXT, line + 1, -1L))
            markers.emplace_back(line, doc.send(Sci::SCI_MARKERGET, line));
    }
    doc.replace(spanStart, spanEnd, result);
    if (keepMarkers) {
        doc.send(Sci::SCI_MARKERDELETE, firstLine, -1L);
        for (const auto &[line, set] : markers)
            doc.send(Sci::SCI_MARKERADDSET, line, set);
    }
    *caret = backwards ? spanStart : spanStart + result.size();
    return static_cast<int>(matches.size()) - 1;
}

} // namespace

int searchReplace(QsciScintilla *editor, const QByteArray &searchText, const QByteArray &replaceText,
                  EditorSearchOptions options, const ReplacePrompt &prompt)
{
    if (searchText.isEmpty())
        return 0;
    Doc doc(editor);
    const bool backwards = options & Backwards;
    const bool replacing = options & (Replace | ReplaceAll);
    bool asking = (options & Prompt) && prompt;

    // The searched range.
    long rangeStart = 0;
    long rangeEnd = doc.send(Sci::SCI_GETLENGTH);
    const long selStart = doc.send(Sci::SCI_GETSELECTIONSTART);
    const long selEnd = doc.send(Sci::SCI_GETSELECTIONEND);
    if ((options & SelectedOnly) && selStart != selEnd) {
        rangeStart = selStart;
        rangeEnd = selEnd;
    } else if (!(options & EntireScope)) {
        const long caret = doc.send(Sci::SCI_GETCURRENTPOS);
        if (backwards)
            rangeEnd = caret;
        else
            rangeStart = caret;
    }

    doc.setPattern(searchText, options & MatchCase, options & WholeWord);

    if (!replacing) {
        long matchEnd = 0;
        const long found =
            backwards ? doc.find(rangeEnd, rangeStart, &matchEnd) : doc.find(rangeStart, rangeEnd, &matchEnd);
        if (found < 0)
            return 0;
        if (backwards)
            doc.select(matchEnd, found);
        else
            doc.select(found, matchEnd);
        return 1;
    }

    const long replaceLength = replaceText.size();
    int visited = 0;
    long caret = -1; // where the caret goes once the run is over
    QuietEdits quiet(doc);
    UndoGroup undo(doc);
    long pos = backwards ? rangeEnd : rangeStart;
    for (;;) {
        long matchEnd = 0;
        const long found =
            backwards ? doc.find(pos, rangeStart, &matchEnd) : doc.find(pos, rangeEnd, &matchEnd);
        if (found < 0)
            break;
        ++visited;
        ReplaceAction action = ReplaceAction::Replace;
        if (asking) {
            if (backwards)
                doc.select(matchEnd, found);
            else
                doc.select(found, matchEnd);
            caret = -1;
            action = prompt(doc.question(searchText, replaceText, found));
        }
        if (action == ReplaceAction::Cancel)
            break;
        if (action == ReplaceAction::Skip) {
            pos = backwards ? found : matchEnd;
            continue;
        }
        if (action == ReplaceAction::ReplaceAll)
            asking = false;
        if (!asking && (options & ReplaceAll)) {
            // No more questions: every match left in the range at once.
            visited += replaceRest(doc, found, matchEnd, backwards ? rangeStart : rangeEnd, backwards,
                                   searchText, replaceText, &caret);
            break;
        }
        doc.replace(found, matchEnd, replaceText);
        rangeEnd += replaceLength - (matchEnd - found);
        pos = backwards ? found : found + replaceLength;
        caret = pos;
        if (asking)
            doc.select(caret, caret);
        if (!(options & ReplaceAll))
            break;
    }
    if (caret >= 0)
        doc.select(caret, caret);
    return visited;
}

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
    const Doc doc(editor);
    const long start = doc.send(Sci::SCI_GETSELECTIONSTART);
    const long end = doc.send(Sci::SCI_GETSELECTIONEND);
    const long at = backwards ? start : end;
    doc.select(at, at);
}

QStringList pushHistory(QStringList items, const QString &text)
{
    if (text.isEmpty())
        return items;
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
    if (history.isEmpty())
        return {};
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return history.split(breaks);
}

QPoint placeNearMatch(const QRect &reference, int x, int y1, int y2, QSize dialogSize)
{
    const int w = reference.width();
    const int h = reference.height();
    const int right = reference.left() + w;
    int left;
    if (w <= dialogSize.width()) {
        left = reference.left() - (dialogSize.width() - w) / 2;
    } else {
        left = x;
        if (x + dialogSize.width() > right)
            left = right - dialogSize.width();
    }
    const int twoThirds = static_cast<int>(std::lround(h * 2.0 / 3.0));
    const int top = y2 > reference.top() + twoThirds ? y1 - dialogSize.height() - 4 : y2 + 4;
    return {left, top};
}

QString confirmationText(const QString &searchText)
{
    return QCoreApplication::translate("corvane::TConfirmReplaceDialog", "Replace this occurence of \"%1\"?")
        .arg(searchText);
}

} // namespace corvane::search
