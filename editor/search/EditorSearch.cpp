// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/search/EditorSearch.h"

#include "common/RegexPattern.h"
#include "common/TextMatcher.h"
#include "common/Utf8.h"
#include "common/uESStrUtils.h"
#include "editor/base/EditorText.h"
#include "editor/base/SciCalls.h"

#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <algorithm>
#include <memory>
#include <optional>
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

    QsciScintilla *editor() const { return m_editor; }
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

    // A regular expression instead; throws Error for a bad pattern.
    void setRegex(const QByteArray &text, bool matchCase, bool wholeWord)
    {
        m_regex = std::make_unique<RegexPattern>(
            QString::fromUtf8(text), RegexOptions{.ignoreCase = !matchCase, .wholeWords = wholeWord});
        m_utf8 = wholeTextIsUtf8();
    }
    RegexPattern &regex() const { return *m_regex; }
    bool utf8() const { return m_utf8; }

    // The first match of the regular expression starting in [from, to), with
    // the whole text before from in view, so "\A" and lookbehinds see what
    // the text holds there. Once a run has replaced a match, that is the
    // text as it was before the run: a later match is what it would have
    // been without the earlier replacements.
    struct RegexHit
    {
        long base = 0; // where view starts in the document
        QByteArrayView view;
        RegexPattern::Match match;
        long start() const { return base + long(match.start); }
        long end() const { return base + long(match.end); }
    };
    // afterEmpty: an empty match ended at from. A match that is not empty
    // may still start there; else the search steps on a character.
    RegexHit findRegex(long from, long to, bool afterEmpty = false) const
    {
        RegexHit hit;
        if (from > to)
            return hit;
        if (m_original) {
            // Every edit lies before from, so the rest is the original shifted.
            hit.base = m_shift;
            hit.view = QByteArrayView(*m_original).first(to - m_shift);
        } else {
            const auto *text = reinterpret_cast<const char *>(send(Sci::SCI_GETRANGEPOINTER, 0L, to));
            hit.view = QByteArrayView(text, to);
        }
        qsizetype at = from - hit.base;
        if (afterEmpty) {
            hit.match = m_regex->findNonEmptyAt(hit.view, at, m_utf8);
            if (hit.match.found())
                return hit;
            at = RegexPattern::nextStart(hit.view, {at, at}, m_utf8);
        }
        hit.match = m_regex->find(hit.view, at, m_utf8);
        return hit;
    }
    static bool isEmpty(const RegexHit &hit) { return hit.match.start == hit.match.end; }
    // Before a run's first replacement: the text up to the range's end as it
    // is now, for the matches after it.
    void keepOriginal(long rangeEnd)
    {
        if (m_original)
            return;
        const auto *text = reinterpret_cast<const char *>(send(Sci::SCI_GETRANGEPOINTER, 0L, rangeEnd));
        m_original = QByteArray(text, rangeEnd);
        m_shift = 0;
    }
    // A replacement made before where the search goes on.
    void shiftOriginal(long by) { m_shift += by; }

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

    // Where a replace run leaves the caret, in view. On a line of megabytes
    // (a minified page) only the line is brought into view: showing a far
    // end of it has the editor lay out the whole line, half a minute for
    // 100 MB.
    void placeCaret(long caret) const
    {
        constexpr long LongLine = 1 << 20;
        const long line = send(Sci::SCI_LINEFROMPOSITION, caret);
        if (send(Sci::SCI_LINELENGTH, line) < LongLine) {
            select(caret, caret);
            return;
        }
        send(Sci::SCI_SETEMPTYSELECTION, caret);
        send(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, line);
    }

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
    std::unique_ptr<RegexPattern> m_regex;
    bool m_utf8 = true;
    std::optional<QByteArray> m_original;
    long m_shift = 0; // document position minus original position, after the edits
};

// Asked by the pattern every few milliseconds while it matches. Once a run
// has taken a while, a window says so, with a Stop button and how far the
// run has come; the program's events run meanwhile, and being modal the
// window keeps typing and commands away from the text being matched.
class PatternRunWatch
{
public:
    explicit PatternRunWatch(QsciScintilla *editor)
        : m_editor(editor)
    {
        m_clock.start();
    }

    bool operator()()
    {
        if (!m_dialog) {
            // The windows are painted meanwhile; typing waits for the dialog.
            if (m_clock.elapsed() < ShowAfter) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                return true;
            }
            m_dialog = std::make_unique<QProgressDialog>(
                QCoreApplication::translate("corvane::EditorSearch", "Matching the regular expression..."),
                QCoreApplication::translate("corvane::EditorSearch", "&Stop"), 0, 0, m_editor->window());
            m_dialog->setObjectName(QStringLiteral("dlgPatternRun"));
            m_dialog->setWindowModality(Qt::ApplicationModal);
            m_dialog->setMinimumDuration(0);
            m_dialog->setAutoReset(false);
            m_dialog->show();
        }
        if (m_total > 0) {
            m_dialog->setMaximum(1000);
            m_dialog->setValue(int(std::clamp<double>(1000.0 * double(m_at) / double(m_total), 0, 1000)));
        }
        QCoreApplication::processEvents();
        return !m_dialog->wasCanceled();
    }

    // How far the run has come through the text, for the window to show.
    void setAt(long at, long total)
    {
        m_at = at;
        m_total = total;
    }

    // A question is asked: the window goes until the run is slow again,
    // timed from the answer.
    template <typename Ask> ReplaceAction whileAsking(Ask ask)
    {
        m_dialog.reset();
        const ReplaceAction action = ask();
        m_clock.restart();
        return action;
    }

private:
    static constexpr qint64 ShowAfter = 250; // ms

    QsciScintilla *m_editor;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
    long m_at = 0;
    long m_total = 0;
};

// Keeps the widget's per-edit reports off during a run: it answers each by
// counting characters from the start of the text, which would make a
// replace-all quadratic. The document's own check of insertions stays.
class QuietEdits
{
public:
    explicit QuietEdits(const Doc &doc)
        : m_doc(doc)
        , m_mask(doc.send(Sci::SCI_GETMODEVENTMASK))
    {
        m_doc.send(Sci::SCI_SETMODEVENTMASK,
                   m_mask & (Sci::SC_MOD_INSERTCHECK | Sci::SC_MOD_BEFOREDELETE | Sci::SC_MOD_CONTAINER));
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

// Matches to replace in one edit, in text order: each with its replacement,
// a slice of one buffer.
struct Edit
{
    long start;
    long end;
    qsizetype at;
    qsizetype size;
};

// Replaces the edits in one edit of the span they cover. Returns where a run
// going the given way leaves the caret.
long replaceSpan(Doc &doc, const std::vector<Edit> &edits, const QByteArray &replacements, bool backwards)
{
    const long spanStart = edits.front().start;
    const long spanEnd = edits.back().end;
    const auto *text =
        reinterpret_cast<const char *>(doc.send(Sci::SCI_GETRANGEPOINTER, spanStart, spanEnd - spanStart));
    const QByteArrayView span(text, spanEnd - spanStart);
    qsizetype grows = 0;
    for (const Edit &e : edits)
        grows += std::max<qsizetype>(0, e.size - (e.end - e.start));
    QByteArray result;
    result.reserve(span.size() + grows);
    // Markers (the bookmarks) stay on their lines when no line breaks come or
    // go; one edit over many lines would otherwise gather them on its first.
    const auto hasBreak = [](QByteArrayView t) { return t.contains('\r') || t.contains('\n'); };
    bool keepMarkers = true;
    long at = spanStart;
    for (const Edit &e : edits) {
        const QByteArrayView with(replacements.constData() + e.at, e.size);
        if (keepMarkers && (hasBreak(span.sliced(e.start - spanStart, e.end - e.start)) || hasBreak(with)))
            keepMarkers = false;
        result.append(text + (at - spanStart), e.start - at);
        result.append(with);
        at = e.end;
    }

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
    return backwards ? spanStart : spanStart + long(result.size());
}

void selectMatch(const Doc &doc, long start, long end, bool backwards)
{
    if (backwards)
        doc.select(end, start);
    else
        doc.select(start, end);
}

// Every match of the regular expression in [from, to), in text order, each
// with its replacement appended to replacements (when one is given).
std::vector<Edit> collectRegex(const Doc &doc, long from, bool afterEmpty, long to,
                               const RegexReplacement *replacement, QByteArray *replacements,
                               PatternRunWatch *watch = nullptr)
{
    std::vector<Edit> edits;
    for (long pos = from; pos <= to;) {
        if (watch)
            watch->setAt(pos - from, to - from);
        const Doc::RegexHit hit = doc.findRegex(pos, to, afterEmpty);
        if (!hit.match.found())
            break;
        Edit e{hit.start(), hit.end(), replacements ? replacements->size() : 0, 0};
        if (replacement) {
            replacements->append(replacement->expand(doc.regex(), hit.view, doc.utf8()));
            e.size = replacements->size() - e.at;
        }
        edits.push_back(e);
        pos = hit.end();
        afterEmpty = Doc::isEmpty(hit);
    }
    return edits;
}

// A match a replace run visits, and what replaces it.
struct Hit
{
    long start;
    long end;
    QByteArray with;
};

// Matches to replace at once, in text order, and their replacements.
struct Batch
{
    std::vector<Edit> edits;
    QByteArray replacements;
};

// The matches of a replace run, in the order it visits them. The run asks
// for the next match once the one before is skipped or replaced.
class MatchSource
{
public:
    virtual ~MatchSource() = default;
    virtual std::optional<Hit> next() = 0;
    virtual void skip(const Hit &hit) = 0;
    // Replaces hit in the text; the run goes on after it.
    virtual void replace(const Hit &hit) = 0;
    // hit and every match the run would visit after it, in text order.
    virtual Batch rest(const Hit &hit) = 0;
    virtual ReplaceQuestion question(const Hit &hit) const = 0;
};

// The search text as typed, in [rangeStart, rangeEnd), either way.
class PlainMatches final : public MatchSource
{
public:
    PlainMatches(Doc &doc, const QByteArray &searchText, const QByteArray &replaceText, bool backwards,
                 long rangeStart, long rangeEnd)
        : m_doc(doc)
        , m_search(searchText)
        , m_replace(replaceText)
        , m_backwards(backwards)
        , m_rangeStart(rangeStart)
        , m_rangeEnd(rangeEnd)
        , m_pos(backwards ? rangeEnd : rangeStart)
    {
    }

    std::optional<Hit> next() override
    {
        long end = 0;
        const long start = m_doc.find(m_pos, limit(), &end);
        if (start < 0)
            return std::nullopt;
        return Hit{start, end, m_replace};
    }
    void skip(const Hit &hit) override { m_pos = m_backwards ? hit.start : hit.end; }
    void replace(const Hit &hit) override
    {
        m_doc.replace(hit.start, hit.end, m_replace);
        m_rangeEnd += long(m_replace.size()) - (hit.end - hit.start);
        m_pos = m_backwards ? hit.start : hit.start + long(m_replace.size());
    }
    Batch rest(const Hit &hit) override
    {
        Batch batch{{{hit.start, hit.end, 0, m_replace.size()}}, m_replace};
        for (long pos = m_backwards ? hit.start : hit.end;;) {
            long end = 0;
            const long start = m_doc.find(pos, limit(), &end);
            if (start < 0)
                break;
            batch.edits.push_back({start, end, 0, m_replace.size()});
            pos = m_backwards ? start : end;
        }
        if (m_backwards)
            std::reverse(batch.edits.begin(), batch.edits.end());
        return batch;
    }
    ReplaceQuestion question(const Hit &hit) const override
    {
        return m_doc.question(m_search, m_replace, hit.start);
    }

private:
    long limit() const { return m_backwards ? m_rangeStart : m_rangeEnd; }

    Doc &m_doc;
    const QByteArray &m_search;
    const QByteArray &m_replace;
    bool m_backwards;
    long m_rangeStart;
    long m_rangeEnd;
    long m_pos;
};

ReplaceQuestion regexQuestion(const Doc &doc, long start, long end, const QByteArray &with)
{
    const auto *text = reinterpret_cast<const char *>(doc.send(Sci::SCI_GETRANGEPOINTER, start, end - start));
    ReplaceQuestion q = doc.question(QByteArray(text, end - start), with, start);
    q.regex = true;
    q.utf8 = doc.utf8();
    return q;
}

// A pattern's matches in [rangeStart, rangeEnd) read forwards, each
// replacement expanded from its own match.
class ForwardRegexMatches final : public MatchSource
{
public:
    ForwardRegexMatches(Doc &doc, const RegexReplacement &replacement, PatternRunWatch &watch,
                        long rangeStart, long rangeEnd)
        : m_doc(doc)
        , m_replacement(replacement)
        , m_watch(watch)
        , m_rangeEnd(rangeEnd)
        , m_pos(rangeStart)
    {
    }

    std::optional<Hit> next() override
    {
        if (m_pos > m_rangeEnd)
            return std::nullopt;
        const Doc::RegexHit hit = m_doc.findRegex(m_pos, m_rangeEnd, m_afterEmpty);
        if (!hit.match.found())
            return std::nullopt;
        return Hit{hit.start(), hit.end(), m_replacement.expand(m_doc.regex(), hit.view, m_doc.utf8())};
    }
    void skip(const Hit &hit) override
    {
        m_pos = hit.end;
        m_afterEmpty = hit.start == hit.end;
    }
    void replace(const Hit &hit) override
    {
        const long grows = long(hit.with.size()) - (hit.end - hit.start);
        m_doc.keepOriginal(m_rangeEnd);
        m_doc.replace(hit.start, hit.end, hit.with);
        m_doc.shiftOriginal(grows);
        m_rangeEnd += grows;
        m_pos = hit.start + long(hit.with.size());
        m_afterEmpty = hit.start == hit.end;
    }
    Batch rest(const Hit &hit) override
    {
        Batch batch{{{hit.start, hit.end, 0, hit.with.size()}}, hit.with};
        const std::vector<Edit> more = collectRegex(m_doc, hit.end, hit.start == hit.end, m_rangeEnd,
                                                    &m_replacement, &batch.replacements, &m_watch);
        batch.edits.insert(batch.edits.end(), more.begin(), more.end());
        return batch;
    }
    ReplaceQuestion question(const Hit &hit) const override
    {
        return regexQuestion(m_doc, hit.start, hit.end, hit.with);
    }

private:
    Doc &m_doc;
    const RegexReplacement &m_replacement;
    PatternRunWatch &m_watch;
    long m_rangeEnd;
    long m_pos;
    bool m_afterEmpty = false;
};

// Backwards, the matches are read forwards and visited from the last: an
// edit leaves the text before it, and so the earlier matches, as they were.
class BackwardRegexMatches final : public MatchSource
{
public:
    BackwardRegexMatches(Doc &doc, const RegexReplacement &replacement, PatternRunWatch &watch,
                         long rangeStart, long rangeEnd)
        : m_doc(doc)
        , m_replacement(replacement)
        , m_watch(watch)
        , m_rangeStart(rangeStart)
        , m_rangeEnd(rangeEnd)
    {
    }

    std::optional<Hit> next() override
    {
        if (!m_read) {
            m_edits = collectRegex(m_doc, m_rangeStart, false, m_rangeEnd, &m_replacement, &m_replacements,
                                   &m_watch);
            m_left = m_edits.size();
            m_read = true;
        }
        if (m_left == 0)
            return std::nullopt;
        const Edit &e = m_edits[m_left - 1];
        return Hit{e.start, e.end, m_replacements.mid(e.at, e.size)};
    }
    void skip(const Hit &) override { --m_left; }
    void replace(const Hit &hit) override
    {
        m_doc.replace(hit.start, hit.end, hit.with);
        --m_left;
    }
    Batch rest(const Hit &) override
    {
        m_edits.resize(m_left);
        return {std::move(m_edits), std::move(m_replacements)};
    }
    ReplaceQuestion question(const Hit &hit) const override
    {
        return regexQuestion(m_doc, hit.start, hit.end, hit.with);
    }

private:
    Doc &m_doc;
    const RegexReplacement &m_replacement;
    PatternRunWatch &m_watch;
    long m_rangeStart;
    long m_rangeEnd;
    bool m_read = false;
    std::vector<Edit> m_edits;
    QByteArray m_replacements;
    std::size_t m_left = 0; // the matches not yet visited are m_edits[0, m_left)
};

// The replace run over the source's matches: asks about each while asking,
// and once the answers stop (Yes to all, or no prompt) replaces every match
// left in one edit. Returns the number of matches visited.
int replaceRun(Doc &doc, MatchSource &matches, EditorSearchOptions options, const ReplacePrompt &prompt,
               PatternRunWatch *watch)
{
    const bool backwards = options & Backwards;
    bool asking = (options & Prompt) && prompt;
    int visited = 0;
    long caret = -1; // where the caret goes once the run is over
    QuietEdits quiet(doc);
    UndoGroup undo(doc);
    while (const std::optional<Hit> hit = matches.next()) {
        ++visited;
        ReplaceAction action = ReplaceAction::Replace;
        if (asking) {
            selectMatch(doc, hit->start, hit->end, backwards);
            caret = -1;
            const auto ask = [&] { return prompt(matches.question(*hit)); };
            action = watch ? watch->whileAsking(ask) : ask();
        }
        if (action == ReplaceAction::Cancel)
            break;
        if (action == ReplaceAction::Skip) {
            matches.skip(*hit);
            continue;
        }
        if (action == ReplaceAction::ReplaceAll)
            asking = false;
        if (!asking && (options & ReplaceAll)) {
            const Batch batch = matches.rest(*hit);
            visited += static_cast<int>(batch.edits.size()) - 1;
            caret = replaceSpan(doc, batch.edits, batch.replacements, backwards);
            break;
        }
        matches.replace(*hit);
        caret = backwards ? hit->start : hit->start + long(hit->with.size());
        if (asking)
            doc.select(caret, caret);
        if (!(options & ReplaceAll))
            break;
    }
    if (caret >= 0)
        doc.placeCaret(caret);
    return visited;
}

// A search with a regular expression over [rangeStart, rangeEnd): selects the
// match found. resuming: the search goes on from where the last one left the
// caret, so an empty match right there is stepped over.
int regexFind(Doc &doc, bool backwards, long rangeStart, long rangeEnd, bool resuming)
{
    if (!backwards) {
        Doc::RegexHit hit = doc.findRegex(rangeStart, rangeEnd);
        if (resuming && hit.match.found() && hit.start() == rangeStart && hit.end() == rangeStart)
            hit = doc.findRegex(hit.end(), rangeEnd, true);
        if (!hit.match.found())
            return 0;
        selectMatch(doc, hit.start(), hit.end(), false);
        return 1;
    }
    // Backwards: the last match of the range read forwards.
    long start = -1, end = -1;
    bool afterEmpty = false;
    for (long pos = rangeStart; pos <= rangeEnd;) {
        const Doc::RegexHit hit = doc.findRegex(pos, rangeEnd, afterEmpty);
        if (!hit.match.found())
            break;
        if (!(resuming && hit.start() == rangeEnd && hit.end() == rangeEnd)) {
            start = hit.start();
            end = hit.end();
        }
        pos = hit.end();
        afterEmpty = Doc::isEmpty(hit);
    }
    if (start < 0)
        return 0;
    selectMatch(doc, start, end, true);
    return 1;
}

// A search or replace run with a regular expression over [rangeStart,
// rangeEnd).
int regexSearchReplace(Doc &doc, const QByteArray &searchText, const QByteArray &replaceText,
                       EditorSearchOptions options, const ReplacePrompt &prompt, long rangeStart,
                       long rangeEnd, bool resuming)
{
    const bool backwards = options & Backwards;
    doc.setRegex(searchText, options & MatchCase, options & WholeWord);
    const auto watch = std::make_shared<PatternRunWatch>(doc.editor());
    doc.regex().setWatch([watch] { return (*watch)(); });
    if (!(options & (Replace | ReplaceAll)))
        return regexFind(doc, backwards, rangeStart, rangeEnd, resuming);
    // A reference to a missing group is told before anything changes.
    const RegexReplacement replacement(QString::fromUtf8(replaceText), doc.regex());
    if (backwards) {
        BackwardRegexMatches matches(doc, replacement, *watch, rangeStart, rangeEnd);
        return replaceRun(doc, matches, options, prompt, watch.get());
    }
    ForwardRegexMatches matches(doc, replacement, *watch, rangeStart, rangeEnd);
    return replaceRun(doc, matches, options, prompt, watch.get());
}

} // namespace

int searchReplace(QsciScintilla *editor, const QByteArray &searchText, const QByteArray &replaceText,
                  EditorSearchOptions options, const ReplacePrompt &prompt, bool regularExpression)
{
    if (searchText.isEmpty())
        return 0;
    // A pattern lets the program's events run while it matches, and a
    // question waits for an answer: the text stays as the run sees it.
    const editortext::InUse inUse(editor);
    Doc doc(editor);
    const bool backwards = options & Backwards;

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

    if (regularExpression) {
        const bool resuming = !(options & EntireScope) && !((options & SelectedOnly) && selStart != selEnd);
        return regexSearchReplace(doc, searchText, replaceText, options, prompt, rangeStart, rangeEnd,
                                  resuming);
    }

    doc.setPattern(searchText, options & MatchCase, options & WholeWord);
    if (options & (Replace | ReplaceAll)) {
        PlainMatches matches(doc, searchText, replaceText, backwards, rangeStart, rangeEnd);
        return replaceRun(doc, matches, options, prompt, nullptr);
    }
    long matchEnd = 0;
    const long found =
        backwards ? doc.find(rangeEnd, rangeStart, &matchEnd) : doc.find(rangeStart, rangeEnd, &matchEnd);
    if (found < 0)
        return 0;
    selectMatch(doc, found, matchEnd, backwards);
    return 1;
}

} // namespace corvane::search
