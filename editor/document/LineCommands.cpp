// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/LineCommands.h"

#include "editor/base/SciCalls.h"
#include "editor/document/SeveralCarets.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>
#include <cstring>

namespace corvane {

namespace lines {

namespace {

using Sci = QsciScintillaBase;

// One undo step for everything done while it lives.
class UndoStep
{
public:
    // The action opens here, so the object must be made before the first change. It also needs a
    // name: a temporary would end at once and leave the changes after it as undo steps of their
    // own. The editor is not owned and must outlive the object.
    explicit UndoStep(QsciScintilla *editor)
        : m_editor(editor)
    {
        sci(m_editor, Sci::SCI_BEGINUNDOACTION);
    }
    // Ending in the destructor also covers early returns, as when toggleBlockComment meets a blank
    // line.
    ~UndoStep() { sci(m_editor, Sci::SCI_ENDUNDOACTION); }
    // A copy would send a second end for one begin and upset Scintilla's count of open actions.
    UndoStep(const UndoStep &) = delete;
    UndoStep &operator=(const UndoStep &) = delete;

private:
    QsciScintilla *m_editor;
};

// The lines the selection touches; one ending at the start of a line leaves
// that line out.
struct LineSpan
{
    // Both are zero-based and both are included, so a single line has last equal to first.
    long first;
    long last;
};

LineSpan selectedLines(QsciScintilla *e)
{
    // Scintilla gives the lower end of the selection as start, whichever end the caret is at, so
    // first is never past last. With no selection both are the caret.
    const long start = sci(e, Sci::SCI_GETSELECTIONSTART);
    const long end = sci(e, Sci::SCI_GETSELECTIONEND);
    const long first = sci(e, Sci::SCI_LINEFROMPOSITION, start);
    long last = sci(e, Sci::SCI_LINEFROMPOSITION, end);
    if (last > first && sci(e, Sci::SCI_POSITIONFROMLINE, last) == end)
        --last;
    return {first, last};
}

long lineStart(QsciScintilla *e, long line)
{
    return sci(e, Sci::SCI_POSITIONFROMLINE, line);
}

long lineEnd(QsciScintilla *e, long line)
{
    // This position is before the line's break, so the range from here to the start of the next
    // line is the break itself.
    return sci(e, Sci::SCI_GETLINEENDPOSITION, line);
}

long lineCount(QsciScintilla *e)
{
    return sci(e, Sci::SCI_GETLINECOUNT);
}

QByteArray textRange(QsciScintilla *e, long start, long end)
{
    if (end <= start)
        return {};
    // QByteArray copies the bytes. Scintilla's pointer holds only until the text changes, while
    // the copy can be kept during an edit.
    return QByteArray(sciPointer(e, Sci::SCI_GETRANGEPOINTER, start, end - start), end - start);
}

QByteArray lineText(QsciScintilla *e, long line)
{
    return textRange(e, lineStart(e, line), lineEnd(e, line));
}

// The span's lines given new texts, each break left where it was: a file of
// mixed line ends keeps every one.
QByteArray joinedWithBreaksOf(QsciScintilla *e, const LineSpan &span, const QList<QByteArray> &texts)
{
    // The texts must be one per line, in the span's order. The breaks are read from the document,
    // so this has to run before the replacement. The last line's own break is left out, which fits
    // callers that replace up to the end of that line.
    QByteArray joined = texts.value(0);
    for (long line = span.first; line < span.last; ++line)
        joined += textRange(e, lineEnd(e, line), lineStart(e, line + 1)) + texts.value(line - span.first + 1);
    return joined;
}

void replaceRange(QsciScintilla *e, long start, long end, const QByteArray &text)
{
    // Working through the target leaves the caret and selection for the caller to set. Positions
    // behind the range no longer fit once the length changes.
    sci(e, Sci::SCI_SETTARGETRANGE, start, end);
    sci(e, Sci::SCI_REPLACETARGET, text.size(), text.constData());
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmedEnd(QByteArrayView text)
{
    // The result is a shorter view of the caller's bytes, so those must outlive it.
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

qsizetype indentOf(QByteArrayView text)
{
    qsizetype n = 0;
    // A line of nothing but blanks gives its full size, which is how toggleLineComments tells a
    // blank line.
    while (n < text.size() && isBlank(text[n]))
        ++n;
    return n;
}

} // namespace

void duplicate(QsciScintilla *e)
{
    sci(e, Sci::SCI_SELECTIONDUPLICATE);
}

void moveUp(QsciScintilla *e)
{
    // Scintilla picks the lines, takes the selection along and groups the undo itself, so no
    // UndoStep is needed.
    sci(e, Sci::SCI_MOVESELECTEDLINESUP);
}

void moveDown(QsciScintilla *e)
{
    sci(e, Sci::SCI_MOVESELECTEDLINESDOWN);
}

void remove(QsciScintilla *e)
{
    const LineSpan span = selectedLines(e);
    long start = lineStart(e, span.first);
    // Reaching to the start of the next line takes the break along. The document's last line has
    // no next line and ends at the document's length.
    long end = span.last + 1 < lineCount(e) ? lineStart(e, span.last + 1) : sci(e, Sci::SCI_GETLENGTH);
    // The last line goes with the break before it, so no empty line is left.
    if (span.last + 1 >= lineCount(e) && span.first > 0)
        start = lineEnd(e, span.first - 1);
    sci(e, Sci::SCI_DELETERANGE, start, end - start);
    // After the last line is gone, start is the end of the line before it, so the line is looked
    // up afresh to put the caret at its beginning.
    sci(e, Sci::SCI_GOTOPOS, lineStart(e, sci(e, Sci::SCI_LINEFROMPOSITION, start)));
}

void join(QsciScintilla *e)
{
    LineSpan span = selectedLines(e);
    if (span.first == span.last)
        ++span.last;
    // On the document's last line there is no next line to join, and the text stays as it is.
    if (span.last >= lineCount(e))
        return;
    QByteArray joined;
    long caret = -1;
    for (long line = span.first; line <= span.last; ++line) {
        QByteArrayView text = lineText(e, line);
        if (line > span.first)
            text = text.sliced(indentOf(text));
        if (line < span.last)
            text = trimmedEnd(text);
        if (line > span.first && !text.isEmpty() && !joined.isEmpty()) {
            // Set once, at the first place where two lines meet: the caret ends up before the
            // space added there.
            if (caret < 0)
                caret = joined.size();
            joined += ' ';
        } else if (line > span.first && caret < 0) {
            caret = joined.size();
        }
        joined += text;
    }
    const long start = lineStart(e, span.first);
    const UndoStep step(e);
    replaceRange(e, start, lineEnd(e, span.last), joined);
    sci(e, Sci::SCI_GOTOPOS, start + std::max(caret, 0L));
}

void sort(QsciScintilla *e)
{
    const LineSpan span = selectedLines(e);
    if (span.first == span.last)
        return;
    QList<QByteArray> texts;
    for (long line = span.first; line <= span.last; ++line)
        texts.append(lineText(e, line));
    // Bytes are compared without regard to language or case, so "B" (0x42) comes before "a"
    // (0x61).
    std::stable_sort(texts.begin(), texts.end());
    const QByteArray sorted = joinedWithBreaksOf(e, span, texts);
    const long start = lineStart(e, span.first);
    const long end = lineEnd(e, span.last);
    // Lines already in order leave the document unmodified and add nothing to the undo history.
    if (sorted == textRange(e, start, end))
        return;
    const UndoStep step(e);
    replaceRange(e, start, end, sorted);
    sci(e, Sci::SCI_SETSEL, start, start + sorted.size());
}

void indent(QsciScintilla *e, bool unindent)
{
    const LineSpan span = selectedLines(e);
    const long step = sci(e, Sci::SCI_GETINDENT);
    const UndoStep undo(e);
    for (long line = span.first; line <= span.last; ++line) {
        const long now = sci(e, Sci::SCI_GETLINEINDENTATION, line);
        // Indentation is counted in columns, not characters. With a step of 4, a line at column 2
        // goes to 6, or back to 0 and not to -2.
        const long wanted = unindent ? std::max(0L, now - step) : now + step;
        if (wanted != now)
            sci(e, Sci::SCI_SETLINEINDENTATION, line, wanted);
    }
}

namespace {

// Whether pos lies between a "<style" and its "</style", looking back from pos.
bool inStyleElement(QsciScintilla *e, long pos)
{
    // The target and the search flags are state of the editor that other searches may rely on, so
    // they are kept here and put back before returning.
    const long targetStart = sci(e, Sci::SCI_GETTARGETSTART);
    const long targetEnd = sci(e, Sci::SCI_GETTARGETEND);
    const long flags = sci(e, Sci::SCI_GETSEARCHFLAGS);
    sci(e, Sci::SCI_SETSEARCHFLAGS, Sci::SCFIND_REGEXP | Sci::SCFIND_POSIX);
    // A target that starts past its end makes Scintilla search backwards, so the tag nearest
    // before pos is found first.
    sci(e, Sci::SCI_SETTARGETRANGE, pos, 0L);
    static constexpr char Tag[] = "<[/]?[sS][tT][yY][lL][eE]";
    const long found = sci(e, Sci::SCI_SEARCHINTARGET, long(std::strlen(Tag)), Tag);
    // The nearest tag decides. After "<style" the byte behind "<" is a letter and pos is inside;
    // after "</style" it is "/" and pos is outside. With no tag, found is negative and no byte is
    // read.
    const bool opening = found >= 0 && sciPointer(e, Sci::SCI_GETRANGEPOINTER, found + 1, 1)[0] != '/';
    sci(e, Sci::SCI_SETSEARCHFLAGS, flags);
    sci(e, Sci::SCI_SETTARGETRANGE, targetStart, targetEnd);
    return opening;
}

// The page's parts by the style the page highlighter gave pos.
CommentMarks pageMarksAt(QsciScintilla *e, long pos)
{
    const long style = sci(e, Sci::SCI_GETSTYLEAT, pos);
    if (style >= 40 && style <= 67) // script, client and server side
        return {"//", {}};
    if (style >= 70 && style <= 87) // VBScript
        return {"'", {}};
    if (style >= 90 && style <= 103) // Python
        return {"#", {}};
    if (style == 104 || (style >= 118 && style <= 127)) // PHP
        return {"//", {}};
    // The style numbers above do not tell a style sheet from markup, so the text itself is
    // searched, once those cheaper tests have failed.
    if (inStyleElement(e, pos))
        return {"/*", "*/"};
    return {"<!--", "-->"};
}

} // namespace

CommentMarks commentMarksAt(QsciScintilla *e, long pos)
{
    const QsciLexer *lexer = e->lexer();
    // An editor without a lexer, or a lexer without a Scintilla name, gives an empty name, which
    // matches no row and ends at the "#" below.
    const QByteArray name = lexer && lexer->lexer() ? QByteArray(lexer->lexer()) : QByteArray();
    if (name == "hypertext" || name == "xml")
        return pageMarksAt(e, pos);
    // The names are compared with case against what lexer() returns. "phpscript", "vbscript",
    // "inno" and "SML" have to stay the same as in NamedLexers.cpp.
    static const struct
    {
        const char *lexer;
        CommentMarks marks;
    } Rows[] = {
        {"css", {"/*", "*/"}},   {"cpp", {"//", {}}},  {"phpscript", {"//", {}}}, {"pascal", {"//", {}}},
        {"perl", {"#", {}}},     {"tcl", {"#", {}}},   {"python", {"#", {}}},     {"sql", {"--", {}}},
        {"vbscript", {"'", {}}}, {"props", {";", {}}}, {"inno", {";", {}}},       {"batch", {"REM", {}}},
        {"SML", {"(*", "*)"}},
    };
    for (const auto &row : Rows)
        if (name == row.lexer)
            return row.marks;
    return {"#", {}}; // AWK, our own lexer
}

namespace {

void toggleLineComments(QsciScintilla *e, const LineSpan &span, const QByteArray &mark)
{
    QList<QByteArray> texts;
    // One line of text without the mark is enough to have marks added to all lines with text, even
    // those that have one. A second run then takes one mark off each, which gives a mixed block
    // back as it was.
    bool allCommented = true, anyText = false;
    for (long line = span.first; line <= span.last; ++line) {
        texts.append(lineText(e, line));
        const QByteArrayView text = texts.back();
        const qsizetype at = indentOf(text);
        if (at == text.size())
            continue;
        anyText = true;
        allCommented = allCommented && text.sliced(at).startsWith(mark);
    }
    if (!anyText)
        return;
    for (QByteArray &text : texts) {
        const qsizetype at = indentOf(text);
        if (at == text.size())
            continue;
        if (!allCommented) {
            text.insert(at, mark + ' ');
            continue;
        }
        qsizetype length = mark.size();
        // Takes the one space that adding puts in, if it is there: "//x" and "// x" both become
        // "x", while "//  x" keeps one space.
        if (at + length < text.size() && text[at + length] == ' ')
            ++length;
        text.remove(at, length);
    }
    const QByteArray result = joinedWithBreaksOf(e, span, texts);
    const long start = lineStart(e, span.first);
    const long end = lineEnd(e, span.last);
    // Both are read before the replacement, which can move them.
    const long anchor = sci(e, Sci::SCI_GETANCHOR);
    const long caret = sci(e, Sci::SCI_GETCURRENTPOS);
    replaceRange(e, start, end, result);
    if (anchor == caret) {
        // A lone caret keeps its place in the line's text.
        const long indentEnd = start + indentOf(texts.first());
        // With an indentation of 4 on a line starting at 0, adding "// " moves a caret from 6 to
        // 9. On removal a caret at 5, inside the mark, would land on 2 and is held at 4.
        const long delta = long(result.size()) - (end - start);
        sci(e, Sci::SCI_GOTOPOS, caret <= indentEnd ? caret : std::max(caret + delta, indentEnd));
    } else {
        sci(e, Sci::SCI_SETSEL, start, start + result.size());
    }
}

void toggleBlockComment(QsciScintilla *e, const CommentMarks &marks)
{
    long start = sci(e, Sci::SCI_GETSELECTIONSTART);
    long end = sci(e, Sci::SCI_GETSELECTIONEND);
    if (start == end) {
        const long line = sci(e, Sci::SCI_LINEFROMPOSITION, start);
        // With no selection the line's text is taken, without its indentation and trailing blanks.
        // A blank line leaves nothing to wrap.
        start = sci(e, Sci::SCI_GETLINEINDENTPOSITION, line);
        end = start + trimmedEnd(textRange(e, start, lineEnd(e, line))).size();
        if (start == end)
            return;
    }
    QByteArray text = textRange(e, start, end);
    const QByteArrayView inner = trimmedEnd(QByteArrayView(text).sliced(indentOf(text)));
    if (inner.startsWith(marks.open) && inner.endsWith(marks.close) &&
        inner.size() >= marks.open.size() + marks.close.size()) {
        QByteArray body =
            inner.sliced(marks.open.size(), inner.size() - marks.open.size() - marks.close.size())
                .toByteArray();
        if (body.startsWith(' '))
            body.remove(0, 1);
        if (body.endsWith(' '))
            body.chop(1);
        // Blanks selected around the comment are kept.
        text = text.left(indentOf(text)) + body + text.mid(indentOf(text) + inner.size());
    } else {
        text = marks.open + ' ' + text + ' ' + marks.close;
    }
    replaceRange(e, start, end, text);
    // With the result selected, a second run finds the marks at its ends and takes them off.
    sci(e, Sci::SCI_SETSEL, start, start + text.size());
}

} // namespace

void toggleComment(QsciScintilla *e)
{
    const LineSpan span = selectedLines(e);
    // The first line's first text decides the marks for the whole span, even where a page changes
    // from script to markup further down.
    const long at = sci(e, Sci::SCI_GETLINEINDENTPOSITION, span.first);
    const CommentMarks marks = commentMarksAt(e, at);
    const UndoStep step(e);
    if (marks.close.isEmpty())
        toggleLineComments(e, span, marks.open);
    else
        toggleBlockComment(e, marks);
}

} // namespace lines

// Qt menus show what follows a tab in the shortcut column. As it is mere text, no shortcut is
// registered that could clash with the editor's key.
QString entryWithKey(const QString &caption, const QKeySequence &key)
{
    //: A menu entry and, to its right, the key that runs it.
    return QCoreApplication::translate("LineCommands", "%1\t%2")
        .arg(caption, key.toString(QKeySequence::NativeText));
}

QMenu *createLinesMenu(QWidget *parent, std::function<QsciScintilla *()> editorInFront)
{
    auto *menu = new QMenu(QCoreApplication::translate("LineCommands", "&Lines"), parent);
    menu->setObjectName(QStringLiteral("mnuLines"));
    using Command = void (*)(QsciScintilla *);
    // QT_TRANSLATE_NOOP only marks the captions; they are looked up when the entries are made. The
    // lambdas capture nothing and so convert to Command.
    const struct
    {
        const char *name;
        const char *caption;
        QKeySequence key;
        Command command;
    } Rows[] = {
        {"mnuDuplicateLine", QT_TRANSLATE_NOOP("LineCommands", "&Duplicate Line or Selection"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), lines::duplicate},
        {"mnuMoveLinesUp", QT_TRANSLATE_NOOP("LineCommands", "Move Lines &Up"),
         QKeySequence(Qt::ALT | Qt::Key_Up), lines::moveUp},
        {"mnuMoveLinesDown", QT_TRANSLATE_NOOP("LineCommands", "Move Lines Do&wn"),
         QKeySequence(Qt::ALT | Qt::Key_Down), lines::moveDown},
        {"mnuDeleteLines", QT_TRANSLATE_NOOP("LineCommands", "D&elete Lines"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), lines::remove},
        {"mnuJoinLines", QT_TRANSLATE_NOOP("LineCommands", "&Join Lines"), QKeySequence(Qt::CTRL | Qt::Key_J),
         lines::join},
        {"mnuSortLines", QT_TRANSLATE_NOOP("LineCommands", "&Sort Lines"), QKeySequence(), lines::sort},
        {"mnuToggleComment", QT_TRANSLATE_NOOP("LineCommands", "Toggle &Comment"),
         QKeySequence(Qt::CTRL | Qt::Key_Slash), lines::toggleComment},
        {"mnuIndentLines", QT_TRANSLATE_NOOP("LineCommands", "&Indent"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), [](QsciScintilla *e) { lines::indent(e, false); }},
        {"mnuUnindentLines", QT_TRANSLATE_NOOP("LineCommands", "U&nindent"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), [](QsciScintilla *e) { lines::indent(e, true); }},
    };
    // The keys are the editor's own (its key map runs them, in an untitled
    // document too, where the Edit menu is off); the entries only show them.
    for (const auto &row : Rows) {
        QString caption = QCoreApplication::translate("LineCommands", row.caption);
        if (!row.key.isEmpty())
            caption = entryWithKey(caption, row.key);
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(row.name));
        // The command is copied because Rows ends with this function. The editor is asked for at
        // each trigger, and a null one means nothing runs.
        QObject::connect(action, &QAction::triggered, menu, [editorInFront, command = row.command] {
            if (QsciScintilla *editor = editorInFront())
                command(editor);
        });
    }
    // Shown while the option of several carets is on.
    QAction *separator = menu->addSeparator();
    QAction *addNext = carets::createAddNextAction(menu, editorInFront);
    menu->addAction(addNext);
    // Set by hand for the start, since visibleChanged reports later changes only.
    separator->setVisible(addNext->isVisible());
    QObject::connect(addNext, &QAction::visibleChanged, separator,
                     [separator, addNext] { separator->setVisible(addNext->isVisible()); });
    return menu;
}

} // namespace corvane
