// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/EditorSetup.h"

#include "editor/base/ColourScheme.h"
#include "editor/base/SciCalls.h"
#include "editor/document/LineCommands.h"
#include "editor/document/SeveralCarets.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace corvane {

namespace {

using Sci = QsciScintillaBase;
const QColor Silver(0xC0, 0xC0, 0xC0);
constexpr int TabWidth = 8;
constexpr int BlockIndent = 2;
constexpr int RightMarginColumn = 80;
constexpr int ScrollColumns = 1024;
constexpr int BookmarkMargin = 1;
constexpr int BookmarkWidth = 12;
constexpr int MinimumDigits = 4;

// As many digits as the line count has, at least four: 10000 lines widen the
// gutter to five even though the last line shows 9999.
int digitsFor(long lineCount)
{
    int digits = 1;
    for (long n = lineCount; n >= 10; n /= 10)
        ++digits;
    return std::max(digits, MinimumDigits);
}

// QScintilla's own accessibility object answers every change of the caret or
// the text by counting characters from the start of the document: a keystroke
// near the end of a million lines took a tenth of a second. While no
// assistive tool is listening, the editor gets Qt's plain widget interface
// instead; with one running, QScintilla's full text interface is kept.
QAccessibleInterface *plainEditorAccessible(const QString &, QObject *object)
{
    if (QAccessible::isActive())
        return nullptr;
    if (auto *editor = qobject_cast<QsciScintillaBase *>(object))
        return new QAccessibleWidget(editor, QAccessible::EditableText);
    return nullptr;
}

void keepAccessibilityCheap()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(plainEditorAccessible);
}

} // namespace

QFont editorFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75);
    return font;
}

// The gutter's colours in the editor's scheme.
static QColor gutterColour(const QsciScintilla *editor)
{
    return schemePaper(colourSchemeOf(editor), Silver);
}

static void styleMargins(QsciScintilla *editor)
{
    editor->setMarginsFont(editorFont());
    editor->setMarginsBackgroundColor(gutterColour(editor));
    editor->setMarginsForegroundColor(schemeColour(colourSchemeOf(editor), Qt::black));
}

void applyEditorLook(QsciScintilla *editor)
{
    keepAccessibilityCheap();
    editor->setFont(editorFont());
    styleMargins(editor);

    // Bookmarks 0 to 9 show as their digit beside the line numbers.
    editor->setMarginType(BookmarkMargin, QsciScintilla::SymbolMargin);
    editor->setMarginWidth(BookmarkMargin, BookmarkWidth);
    editor->setMarginMarkerMask(BookmarkMargin, 0x3FF);
    sci(editor, Sci::SCI_SETMARGINTYPEN, BookmarkMargin, Sci::SC_MARGIN_COLOUR);
    sci(editor, Sci::SCI_SETMARGINBACKN, BookmarkMargin,
        Silver.red() | Silver.green() << 8 | Silver.blue() << 16);
    for (int n = 0; n < 10; ++n) {
        sci(editor, Sci::SCI_MARKERDEFINE, n, Sci::SC_MARK_CHARACTER + '0' + n);
        sci(editor, Sci::SCI_MARKERSETFORE, n, 0x800000); // navy
        sci(editor, Sci::SCI_MARKERSETBACK, n, 0xC0C0C0);
    }

    // The widget answers every insertion and deletion Scintilla reports by
    // counting the characters from the start of the text up to the change,
    // so each edit would cost the whole text before it (seconds for a
    // replace-all, a noticeable lag per keystroke near the end of a long
    // document). Nothing here listens to those reports; the gutter follows
    // the view's updates instead.
    // Where insertions go and what deletions take is told, so that a page in a
    // code page keeps only its characters; undo hands back a conversion.
    sci(editor, Sci::SCI_SETMODEVENTMASK,
        Sci::SC_MOD_CHANGEFOLD | Sci::SC_MOD_INSERTCHECK | Sci::SC_MOD_BEFOREDELETE | Sci::SC_MOD_CONTAINER);

    // A highlighter colours the text in order from the top, so a jump near
    // the end of a long document would first colour everything before it
    // (seconds for 100 MB). The view is drawn at once and the colouring
    // catches up between events.
    sci(editor, Sci::SCI_SETIDLESTYLING, Sci::SC_IDLESTYLING_TOVISIBLE);

    editor->setTabWidth(TabWidth);
    editor->setIndentationsUseTabs(true);
    editor->setIndentationWidth(BlockIndent);
    editor->setTabIndents(false); // Tab puts in a tab, also inside the indentation
    editor->setBackspaceUnindents(false);
    editor->setEdgeMode(QsciScintilla::EdgeLine);
    editor->setEdgeColumn(RightMarginColumn);
    editor->setEdgeColor(Silver);
    editor->setOverwriteMode(false);
    sci(editor, Sci::SCI_SETCARETSTYLE, Sci::CARETSTYLE_LINE);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sci(editor, Sci::SCI_SETSCROLLWIDTHTRACKING, 0);
    const long charWidth = sci(editor, Sci::SCI_TEXTWIDTH, Sci::STYLE_DEFAULT, "M");
    sci(editor, Sci::SCI_SETSCROLLWIDTH, ScrollColumns * std::max(charWidth, 1L));
}

// ---- Gutter -------------------------------------------------------------

LineNumberGutter::LineNumberGutter(QsciScintilla *editor)
    : QObject(editor)
    , m_editor(editor)
{
    m_editor->setMarginType(Margin, QsciScintilla::TextMarginRightJustified);
    connect(m_editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { refresh(); });
    connect(m_editor, &QsciScintillaBase::SCN_PAINTED, this, &LineNumberGutter::refresh);
    connect(m_editor, &QsciScintillaBase::SCN_ZOOM, this, &LineNumberGutter::refresh);
    fitWidth();
    refresh();
}

void LineNumberGutter::fitWidth()
{
    const long lines = sci(m_editor, Sci::SCI_GETLINECOUNT);
    const int digits = digitsFor(lines);
    // The digits grow with the zoom, and so must the gutter.
    const long zoom = sci(m_editor, Sci::SCI_GETZOOM);
    if (digits == m_digits && zoom == m_zoom)
        return;
    m_digits = digits;
    m_zoom = zoom;
    const QByteArray sample(digits, '9');
    const long width = sci(m_editor, Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, sample.constData());
    sci(m_editor, Sci::SCI_SETMARGINWIDTHN, Margin, width + 6);
    // The bookmarks' digits too.
    const long digit = sci(m_editor, Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, "9");
    sci(m_editor, Sci::SCI_SETMARGINWIDTHN, BookmarkMargin,
        zoom > 0 ? std::max<long>(BookmarkWidth, digit + 4) : BookmarkWidth);
}

void LineNumberGutter::refresh()
{
    // Choosing another highlighter resets the editor's styles, the gutter's
    // among them: put its look back before numbering.
    const QColor gutter = gutterColour(m_editor);
    if (sci(m_editor, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER) !=
        (gutter.red() | gutter.green() << 8 | gutter.blue() << 16)) {
        styleMargins(m_editor);
        m_digits = 0;
    }
    fitWidth();
    const long lineCount = sci(m_editor, Sci::SCI_GETLINECOUNT);
    const long firstVisible = sci(m_editor, Sci::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = sci(m_editor, Sci::SCI_LINESONSCREEN) + 2;
    char current[32];
    for (long visible = firstVisible; visible < firstVisible + onScreen; ++visible) {
        const long line = sci(m_editor, Sci::SCI_DOCLINEFROMVISIBLE, visible);
        if (line >= lineCount)
            break;
        const QByteArray number =
            QByteArray::number(static_cast<qlonglong>(line)).rightJustified(m_digits, '0');
        // Lines keep their old numbers when lines above them come and go; only
        // a number that changed is written, so a repaint settles at once.
        const long length = sci(m_editor, Sci::SCI_MARGINGETTEXT, line, static_cast<const char *>(nullptr));
        if (length == number.size()) {
            sci(m_editor, Sci::SCI_MARGINGETTEXT, line, current);
            if (QByteArrayView(current, length) == number)
                continue;
        }
        sci(m_editor, Sci::SCI_MARGINSETSTYLE, line, Sci::STYLE_LINENUMBER);
        sci(m_editor, Sci::SCI_MARGINSETTEXT, line, number.constData());
    }
}

// ---- Key map ------------------------------------------------------------

EditorKeys::EditorKeys(QsciScintilla *editor, QMenuBar *menu)
    : QObject(editor)
    , m_editor(editor)
    , m_menu(menu)
{
    // The map below is the whole key map: nothing else of Scintilla's own.
    send(Sci::SCI_CLEARALLCMDKEYS);
    buildKeyMap();
    editor->installEventFilter(this);
}

long EditorKeys::send(unsigned int message, long w, long l) const
{
    return sci(m_editor, message, w, l);
}

int EditorKeys::code(QKeyCombination key)
{
    const Qt::KeyboardModifiers mods = key.keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                                  Qt::AltModifier | Qt::MetaModifier);
    int k = key.key();
    if (k == Qt::Key_Backtab)
        k = Qt::Key_Tab; // Shift+Tab arrives as Backtab
    return k | static_cast<int>(mods.toInt());
}

void EditorKeys::bind(QKeyCombination key, Command command)
{
    m_commands.insert(code(key), std::move(command));
}

void EditorKeys::bind(QKeyCombination key, unsigned int message)
{
    bind(key, [this, message] { send(message); });
}

void EditorKeys::bindExtend(QKeyCombination key, unsigned int stream, unsigned int rect)
{
    bind(key, [this, stream, rect] { extend(stream, rect); });
}

void EditorKeys::buildKeyMap()
{
    constexpr auto S = Qt::ShiftModifier;
    constexpr auto C = Qt::ControlModifier;
    constexpr auto A = Qt::AltModifier;

    bind(Qt::Key_Up, Sci::SCI_LINEUP);
    bind(Qt::Key_Down, Sci::SCI_LINEDOWN);
    bindExtend(S | Qt::Key_Up, Sci::SCI_LINEUPEXTEND, Sci::SCI_LINEUPRECTEXTEND);
    bindExtend(S | Qt::Key_Down, Sci::SCI_LINEDOWNEXTEND, Sci::SCI_LINEDOWNRECTEXTEND);
    bind(C | Qt::Key_Up, Sci::SCI_LINESCROLLUP);
    bind(C | Qt::Key_Down, Sci::SCI_LINESCROLLDOWN);
    bind(Qt::Key_Left, Sci::SCI_CHARLEFT);
    bind(Qt::Key_Right, Sci::SCI_CHARRIGHT);
    bindExtend(S | Qt::Key_Left, Sci::SCI_CHARLEFTEXTEND, Sci::SCI_CHARLEFTRECTEXTEND);
    bindExtend(S | Qt::Key_Right, Sci::SCI_CHARRIGHTEXTEND, Sci::SCI_CHARRIGHTRECTEXTEND);
    bind(C | Qt::Key_Left, Sci::SCI_WORDLEFT);
    bind(C | Qt::Key_Right, Sci::SCI_WORDRIGHT);
    bindExtend(C | S | Qt::Key_Left, Sci::SCI_WORDLEFTEXTEND, Sci::SCI_WORDLEFTEXTEND);
    bindExtend(C | S | Qt::Key_Right, Sci::SCI_WORDRIGHTEXTEND, Sci::SCI_WORDRIGHTEXTEND);
    bind(Qt::Key_PageUp, Sci::SCI_PAGEUP);
    bind(Qt::Key_PageDown, Sci::SCI_PAGEDOWN);
    bindExtend(S | Qt::Key_PageUp, Sci::SCI_PAGEUPEXTEND, Sci::SCI_PAGEUPRECTEXTEND);
    bindExtend(S | Qt::Key_PageDown, Sci::SCI_PAGEDOWNEXTEND, Sci::SCI_PAGEDOWNRECTEXTEND);
    bind(C | Qt::Key_PageUp, [this] { pageEdge(false, false); });
    bind(C | Qt::Key_PageDown, [this] { pageEdge(true, false); });
    bind(C | S | Qt::Key_PageUp, [this] { pageEdge(false, true); });
    bind(C | S | Qt::Key_PageDown, [this] { pageEdge(true, true); });
    bind(Qt::Key_Home, Sci::SCI_HOME);
    bind(Qt::Key_End, Sci::SCI_LINEEND);
    bindExtend(S | Qt::Key_Home, Sci::SCI_HOMEEXTEND, Sci::SCI_HOMERECTEXTEND);
    bindExtend(S | Qt::Key_End, Sci::SCI_LINEENDEXTEND, Sci::SCI_LINEENDRECTEXTEND);
    bind(C | Qt::Key_Home, Sci::SCI_DOCUMENTSTART);
    bind(C | Qt::Key_End, Sci::SCI_DOCUMENTEND);
    bindExtend(C | S | Qt::Key_Home, Sci::SCI_DOCUMENTSTARTEXTEND, Sci::SCI_DOCUMENTSTARTEXTEND);
    bindExtend(C | S | Qt::Key_End, Sci::SCI_DOCUMENTENDEXTEND, Sci::SCI_DOCUMENTENDEXTEND);
    bind(Qt::Key_Insert, [this] { toggleOverwrite(); });
    bind(C | Qt::Key_Insert, Sci::SCI_COPY);
    bind(C | Qt::Key_C, Sci::SCI_COPY);
    bind(S | Qt::Key_Insert, Sci::SCI_PASTE);
    bind(C | Qt::Key_V, Sci::SCI_PASTE);
    bind(S | Qt::Key_Delete, Sci::SCI_CUT);
    bind(C | Qt::Key_X, Sci::SCI_CUT);
    bind(Qt::Key_Delete, Sci::SCI_CLEAR);
    bind(Qt::Key_Backspace, Sci::SCI_DELETEBACK);
    bind(S | Qt::Key_Backspace, Sci::SCI_DELETEBACK);
    bind(C | Qt::Key_Backspace, Sci::SCI_DELWORDLEFT);
    bind(A | Qt::Key_Backspace, Sci::SCI_UNDO);
    bind(C | Qt::Key_Z, Sci::SCI_UNDO);
    bind(S | A | Qt::Key_Backspace, Sci::SCI_REDO);
    bind(C | S | Qt::Key_Z, Sci::SCI_REDO);
    bind(Qt::Key_Return, Sci::SCI_NEWLINE);
    bind(Qt::Key_Enter, Sci::SCI_NEWLINE);
    bind(C | Qt::Key_M, Sci::SCI_NEWLINE);
    bind(C | Qt::Key_A, Sci::SCI_SELECTALL);
    bind(C | S | Qt::Key_I, [this] { blockIndent(false); });
    bind(C | S | Qt::Key_U, [this] { blockIndent(true); });
    bind(C | Qt::Key_N, [this] { insertLine(); });
    bind(C | Qt::Key_T, [this] { deleteWordAtCaret(); });
    bind(C | Qt::Key_Y, Sci::SCI_LINEDELETE);
    bind(C | S | Qt::Key_Y, Sci::SCI_DELLINERIGHT);
    // Shifted digits arrive as the symbols above them on many layouts.
    static constexpr Qt::Key Shifted[10] = {
        Qt::Key_ParenRight, Qt::Key_Exclam,      Qt::Key_At,        Qt::Key_NumberSign, Qt::Key_Dollar,
        Qt::Key_Percent,    Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,   Qt::Key_ParenLeft,
    };
    for (int n = 0; n < 10; ++n) {
        const auto digit = static_cast<Qt::Key>(Qt::Key_0 + n);
        bind(C | digit, [this, n] { gotoBookmark(n); });
        bind(C | S | digit, [this, n] { setBookmark(n); });
        bind(C | S | Shifted[n], [this, n] { setBookmark(n); });
    }
    bind(C | S | Qt::Key_N, [this] { setSelectionMode(SelectionMode::Normal); });
    bind(C | S | Qt::Key_C, [this] { setSelectionMode(SelectionMode::Column); });
    bind(C | S | Qt::Key_L, [this] { setSelectionMode(SelectionMode::Line); });
    bind(Qt::Key_Tab, Sci::SCI_TAB);
    bind(S | Qt::Key_Tab, Sci::SCI_BACKTAB);
    bind(C | S | Qt::Key_B, [this] { matchBracket(); });
    // Edit > Lines, and several carets' Add Next Occurrence (nothing while
    // that option is off).
    bind(C | S | Qt::Key_D, [this] { lines::duplicate(m_editor); });
    bind(A | Qt::Key_Up, [this] { lines::moveUp(m_editor); });
    bind(A | Qt::Key_Down, [this] { lines::moveDown(m_editor); });
    bind(C | S | Qt::Key_K, [this] { lines::remove(m_editor); });
    bind(C | Qt::Key_J, [this] { lines::join(m_editor); });
    bind(C | Qt::Key_Slash, [this] { lines::toggleComment(m_editor); });
    bind(C | Qt::Key_F3, [this] { carets::addNextOccurrence(m_editor); });
}

QAction *EditorKeys::menuItemFor(QKeyCombination key) const
{
    if (!m_menu)
        return nullptr;
    const int wanted = code(key);
    // Menu order: the bar's menus left to right, each top to bottom, submenus
    // where they stand.
    std::function<QAction *(const QList<QAction *> &)> walk =
        [&](const QList<QAction *> &actions) -> QAction * {
        for (QAction *action : actions) {
            if (QMenu *sub = action->menu()) {
                if (QAction *found = walk(sub->actions()))
                    return found;
                continue;
            }
            for (const QKeySequence &shortcut : action->shortcuts())
                if (shortcut.count() == 1 && code(shortcut[0]) == wanted)
                    return action;
        }
        return nullptr;
    };
    return walk(m_menu->actions());
}

namespace {
// An item runs only while it and every menu above it are enabled.
bool enabledInMenu(QAction *action)
{
    if (!action->isEnabled())
        return false;
    for (QObject *w : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(w))
            if (!menu->isEnabled() || !menu->menuAction()->isEnabled())
                return false;
    return true;
}
} // namespace

bool EditorKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor)
        return false;
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QKeyCombination combination = key->keyCombination();
    QAction *item = menuItemFor(combination);
    const auto command = m_commands.constFind(code(combination));
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim the key so it arrives here as a key press and is routed below.
        if (item || command != m_commands.cend()) {
            key->accept();
            return true;
        }
        return false;
    }
    if (item) {
        if (enabledInMenu(item))
            item->trigger();
        return true;
    }
    if (command != m_commands.cend()) {
        (*command)();
        return true;
    }
    // Keys with Ctrl or Alt that the map does not name do nothing; text typed
    // with AltGr (Ctrl+Alt on some systems) still goes in.
    const Qt::KeyboardModifiers mods = key->modifiers();
    const bool altGrText = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier) &&
                           !key->text().isEmpty() && key->text().at(0).isPrint();
    if ((mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !altGrText)
        return true;
    return false;
}

void EditorKeys::extend(unsigned int stream, unsigned int rect)
{
    switch (m_mode) {
    case SelectionMode::Normal:
        send(stream);
        break;
    case SelectionMode::Column:
        send(rect);
        break;
    case SelectionMode::Line:
        extendLines(stream);
        break;
    }
}

void EditorKeys::extendLines(unsigned int stream)
{
    long anchor = send(Sci::SCI_GETANCHOR);
    long caret = send(Sci::SCI_GETCURRENTPOS);
    if (anchor == m_lineSelAnchor && caret == m_lineSelCaret) {
        // Continue from the real caret behind the whole-line selection.
        send(Sci::SCI_SETSEL, m_lineAnchor, m_lineCaret);
    } else {
        m_lineAnchor = anchor;
    }
    send(stream);
    m_lineCaret = send(Sci::SCI_GETCURRENTPOS);
    const long length = send(Sci::SCI_GETLENGTH);
    const long lastLine = send(Sci::SCI_GETLINECOUNT) - 1;
    auto lineStart = [&](long line) {
        return line > lastLine ? length : send(Sci::SCI_POSITIONFROMLINE, line);
    };
    const long a = send(Sci::SCI_LINEFROMPOSITION, m_lineAnchor);
    const long c = send(Sci::SCI_LINEFROMPOSITION, m_lineCaret);
    if (c >= a) {
        m_lineSelAnchor = lineStart(a);
        m_lineSelCaret = lineStart(c + 1);
    } else {
        m_lineSelAnchor = lineStart(a + 1);
        m_lineSelCaret = lineStart(c);
    }
    send(Sci::SCI_SETSEL, m_lineSelAnchor, m_lineSelCaret);
}

void EditorKeys::setSelectionMode(SelectionMode mode)
{
    m_mode = mode;
    m_lineSelAnchor = m_lineSelCaret = -1;
}

void EditorKeys::toggleOverwrite()
{
    send(Sci::SCI_EDITTOGGLEOVERTYPE);
    const bool overwrite = send(Sci::SCI_GETOVERTYPE) != 0;
    send(Sci::SCI_SETCARETSTYLE, overwrite ? Sci::CARETSTYLE_BLOCK : Sci::CARETSTYLE_LINE);
}

void EditorKeys::pageEdge(bool bottom, bool extend)
{
    const long first = send(Sci::SCI_DOCLINEFROMVISIBLE, send(Sci::SCI_GETFIRSTVISIBLELINE));
    const long lastLine = send(Sci::SCI_GETLINECOUNT) - 1;
    long line = first;
    if (bottom)
        line = std::min(lastLine, first + std::max(send(Sci::SCI_LINESONSCREEN), 1L) - 1);
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const long column = send(Sci::SCI_GETCOLUMN, caret);
    const long pos = send(Sci::SCI_FINDCOLUMN, line, column);
    const long anchor = extend ? send(Sci::SCI_GETANCHOR) : pos;
    send(Sci::SCI_SETSEL, anchor, pos);
}

void EditorKeys::blockIndent(bool unindent)
{
    lines::indent(m_editor, unindent);
}

void EditorKeys::insertLine()
{
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const char *eol = "\r\n";
    switch (send(Sci::SCI_GETEOLMODE)) {
    case Sci::SC_EOL_LF:
        eol = "\n";
        break;
    case Sci::SC_EOL_CR:
        eol = "\r";
        break;
    default:
        break;
    }
    sci(m_editor, Sci::SCI_INSERTTEXT, caret, eol);
}

void EditorKeys::deleteWordAtCaret()
{
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const long start = send(Sci::SCI_WORDSTARTPOSITION, caret, 1);
    const long end = send(Sci::SCI_WORDENDPOSITION, caret, 1);
    if (start == end) {
        send(Sci::SCI_DELWORDRIGHT); // not in a word: up to the next one
        return;
    }
    send(Sci::SCI_DELETERANGE, start, end - start);
}

void EditorKeys::setBookmark(int n)
{
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const long line = send(Sci::SCI_LINEFROMPOSITION, caret);
    send(Sci::SCI_MARKERDELETEALL, n);
    send(Sci::SCI_MARKERADD, line, n);
    m_bookmarkColumn[n] = static_cast<int>(send(Sci::SCI_GETCOLUMN, caret));
}

void EditorKeys::gotoBookmark(int n)
{
    const long line = send(Sci::SCI_MARKERNEXT, 0, 1L << n);
    if (line < 0)
        return;
    const long pos = send(Sci::SCI_FINDCOLUMN, line, m_bookmarkColumn[n]);
    send(Sci::SCI_GOTOPOS, pos);
}

void EditorKeys::matchBracket()
{
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    long match = send(Sci::SCI_BRACEMATCH, caret, 0);
    if (match < 0 && caret > 0)
        match = send(Sci::SCI_BRACEMATCH, caret - 1, 0);
    if (match >= 0)
        send(Sci::SCI_GOTOPOS, match);
}

} // namespace corvane
