#include "editor/search/EditorSearch.h"

#include <Qsci/qsciscintilla.h>

#include <QRegularExpression>

#include <cmath>

namespace corvane::search {

namespace {

using Sci = QsciScintillaBase;

class Doc
{
public:
    explicit Doc(QsciScintilla *editor) : m_editor(editor) {}

    long send(unsigned int message, unsigned long w = 0, long l = 0) const
    {
        return m_editor->SendScintilla(message, w, l);
    }
    long send(unsigned int message, unsigned long w, const char *text) const
    {
        return m_editor->SendScintilla(message, w, text);
    }

    // The next match inside [from, to) (to < from searches backwards), or -1.
    long find(long from, long to, const QByteArray &text, long *matchEnd) const
    {
        send(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
        const long found = send(Sci::SCI_SEARCHINTARGET, static_cast<unsigned long>(text.size()),
                                text.constData());
        if (found >= 0)
            *matchEnd = send(Sci::SCI_GETTARGETEND);
        return found;
    }

    void replace(long from, long to, const QByteArray &text) const
    {
        send(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
        send(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.constData());
    }

    // anchor stays, caret moves there; the view follows the caret.
    void select(long anchor, long caret) const
    {
        send(Sci::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    }

    ReplaceQuestion question(const QByteArray &searchText, const QByteArray &replaceText,
                             long pos) const
    {
        ReplaceQuestion q;
        q.search = searchText;
        q.replace = replaceText;
        q.pos = pos;
        const long line = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
        const long lineStart = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        q.line = static_cast<int>(line) + 1;
        q.column = static_cast<int>(send(Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(lineStart), pos)) + 1;
        return q;
    }

private:
    QsciScintilla *m_editor;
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
    ~QuietEdits() { m_doc.send(Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(m_mask)); }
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
    explicit UndoGroup(const Doc &doc) : m_doc(doc) { m_doc.send(Sci::SCI_BEGINUNDOACTION); }
    ~UndoGroup() { m_doc.send(Sci::SCI_ENDUNDOACTION); }
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

private:
    const Doc &m_doc;
};

} // namespace

int searchReplace(QsciScintilla *editor, const QByteArray &searchText, const QByteArray &replaceText,
                  EditorSearchOptions options, const ReplacePrompt &prompt)
{
    if (searchText.isEmpty())
        return 0;
    const Doc doc(editor);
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

    int flags = 0;
    if (options & MatchCase)
        flags |= QsciScintillaBase::SCFIND_MATCHCASE;
    if (options & WholeWord)
        flags |= QsciScintillaBase::SCFIND_WHOLEWORD;
    doc.send(Sci::SCI_SETSEARCHFLAGS, static_cast<unsigned long>(flags));

    if (!replacing) {
        long matchEnd = 0;
        const long found = backwards ? doc.find(rangeEnd, rangeStart, searchText, &matchEnd)
                                     : doc.find(rangeStart, rangeEnd, searchText, &matchEnd);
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
        const long found = backwards ? doc.find(pos, rangeStart, searchText, &matchEnd)
                                     : doc.find(pos, rangeEnd, searchText, &matchEnd);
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
    return QStringLiteral("Replace this occurence of \"%1\"?").arg(searchText);
}

} // namespace corvane::search
