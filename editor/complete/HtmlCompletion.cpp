// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/complete/HtmlCompletion.h"

#include "editor/base/SciCalls.h"

#include <Qsci/qsciscintilla.h>

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTimer>

namespace corvane::complete {

namespace {

using Sci = QsciScintillaBase;
// Names are cut from single lines of the data, so none can hold a line break.
constexpr char Separator = '\n';
constexpr int DescriptionWidth = 360;
// Marks the closing quote put in with an attribute, which a typed quote steps over.
constexpr int QuoteIndicator = 24;

// Characters that begin a place with a list of its own. charAdded closes an open list at them and
// asks for the context anew.
bool opensList(int ch)
{
    return ch == '<' || ch == '&' || ch == ':' || ch == '"' || ch == '\'';
}

} // namespace

HtmlCompletion::HtmlCompletion(QsciScintilla *editor)
    : QObject(editor)
    , m_editor(editor)
    , m_description(new QLabel(editor, Qt::ToolTip))
{
    setObjectName(QStringLiteral("htmlCompletion"));
    m_description->setObjectName(QStringLiteral("completionDescription"));
    m_description->setWordWrap(true);
    m_description->setMaximumWidth(DescriptionWidth);
    m_description->setMargin(4);
    m_description->setFrameShape(QFrame::Box);
    m_description->setAutoFillBackground(true);
    m_description->setPalette(QPalette(QColor(0xFF, 0xFF, 0xE1)));
    m_description->setTextFormat(Qt::PlainText);
    // A hidden indicator draws nothing. It serves as a mark on the text, which Scintilla moves
    // along with later edits.
    sci(editor, Sci::SCI_INDICSETSTYLE, QuoteIndicator, Sci::INDIC_HIDDEN);
    editor->installEventFilter(this);
    connect(editor, &QsciScintillaBase::SCN_CHARADDED, this, &HtmlCompletion::charAdded);
    connect(editor, &QsciScintillaBase::SCN_AUTOCSELECTIONCHANGE, this,
            [this](const char *selection, int, int) { selectionChanged(selection); });
    // The position handed over is where the typed word begins; chosen replaces the text from there
    // to the caret.
    connect(editor, qOverload<const char *, int, int, int>(&QsciScintillaBase::SCN_AUTOCSELECTION), this,
            [this](const char *selection, int position, int, int) { chosen(selection, position); });
    connect(editor, &QsciScintillaBase::SCN_AUTOCCANCELLED, this, &HtmlCompletion::listClosed);
    connect(editor, &QsciScintillaBase::SCN_FOCUSOUT, this, &HtmlCompletion::listClosed);
    // A list that finds no entry for what is typed closes without a word.
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) {
        if (m_description->isVisible() && !sci(m_editor, Sci::SCI_AUTOCACTIVE))
            listClosed();
    });
}

void HtmlCompletion::apply(QsciScintilla *editor, bool on)
{
    HtmlCompletion *existing = of(editor);
    if (on && !existing)
        new HtmlCompletion(editor);
    else if (!on && existing) {
        sci(editor, Sci::SCI_AUTOCCANCEL);
        // Clearing works on the current indicator, so ours is selected first. With the marks gone,
        // no old quote is stepped over if completion is turned on again.
        sci(editor, Sci::SCI_SETINDICATORCURRENT, QuoteIndicator);
        sci(editor, Sci::SCI_INDICATORCLEARRANGE, 0, sci(editor, Sci::SCI_GETLENGTH));
        delete existing;
    }
}

// The constructor makes the editor the parent, so the editor's direct children are the only record
// of whether completion is on.
HtmlCompletion *HtmlCompletion::of(QsciScintilla *editor)
{
    return editor->findChild<HtmlCompletion *>(QString(), Qt::FindDirectChildrenOnly);
}

bool HtmlCompletion::eventFilter(QObject *watched, QEvent *event)
{
    // stepOverQuote stands last in the condition because it moves the caret: it may run only once
    // the key is known to be a quote.
    if (watched == m_editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->text() == QLatin1String("\"") && stepOverQuote())
        return true;
    if (watched == m_editor &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && sci(m_editor, Sci::SCI_AUTOCACTIVE)) {
        // Qt asks with ShortcutOverride before it sends the key press. Accepting it keeps a
        // shortcut from taking Escape; the list itself closes only at the key press that follows.
        if (event->type() == QEvent::KeyPress) {
            sci(m_editor, Sci::SCI_AUTOCCANCEL);
            listClosed();
        }
        event->accept();
        return true;
    }
    return false;
}

bool HtmlCompletion::stepOverQuote()
{
    const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
    // Needs a single caret, no selection and, right after the caret, a quote that chosen has
    // marked. A quote without the mark is left to the editor's normal typing.
    if (sci(m_editor, Sci::SCI_GETSELECTIONS) > 1 || sci(m_editor, Sci::SCI_GETSELECTIONEMPTY) == 0 ||
        sci(m_editor, Sci::SCI_GETCHARAT, caret) != '"' ||
        !sci(m_editor, Sci::SCI_INDICATORVALUEAT, QuoteIndicator, caret))
        return false;
    if (sci(m_editor, Sci::SCI_AUTOCACTIVE)) {
        sci(m_editor, Sci::SCI_AUTOCCANCEL);
        listClosed();
    }
    // The mark is good for one step. Without it, the next quote typed at this place goes in as
    // text.
    sci(m_editor, Sci::SCI_SETINDICATORCURRENT, QuoteIndicator);
    sci(m_editor, Sci::SCI_INDICATORCLEARRANGE, caret, 1);
    sci(m_editor, Sci::SCI_GOTOPOS, caret + 1);
    return true;
}

void HtmlCompletion::charAdded(int ch)
{
    // The list and its insertion work from one caret, so several carets get no completion.
    if (sci(m_editor, Sci::SCI_GETSELECTIONS) > 1)
        return;
    // An open list follows the typing by itself, but no entry goes on past
    // these: the place they open gets its own list.
    if (sci(m_editor, Sci::SCI_AUTOCACTIVE)) {
        if (!opensList(ch))
            return;
        sci(m_editor, Sci::SCI_AUTOCCANCEL);
    }
    const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
    // The new character already stands before the caret, so the one before it is at caret - 2.
    // After a space, typing "a" starts a word, and the "b" that follows does not. Codes from 0x80
    // up are kept out because isNameChar is given a single char.
    const bool wordStart = ch < 0x80 && isNameChar(char(ch)) &&
                           (caret < 2 || !isNameChar(char(sci(m_editor, Sci::SCI_GETCHARAT, caret - 2))));
    if (!wordStart && !opensList(ch))
        return;
    const CompletionContext context = completionContext(m_editor, caret);
    if (context.kind == ListKind::None)
        return;
    // After a quote or a colon, only the list that place is for.
    if (opensList(ch) && context.wordStart != caret)
        return;
    show(context);
}

// Looks up the entries for the place and hands their names to Scintilla, which does the narrowing
// as typing goes on. A place without entries, such as an attribute with free text, opens no list.
void HtmlCompletion::show(const CompletionContext &context)
{
    const WebData &data = WebData::shipped();
    switch (context.kind) {
    case ListKind::Element:
        m_entries = data.elements();
        break;
    case ListKind::Attribute:
        m_entries = data.attributesOf(context.element);
        break;
    case ListKind::AttributeValue:
        m_entries = data.valuesOf(context.element, context.attribute);
        break;
    case ListKind::Entity:
        m_entries = data.entities();
        break;
    case ListKind::CssProperty:
        m_entries = data.properties();
        break;
    case ListKind::CssValue:
        m_entries = data.keywordsOf(context.property);
        break;
    case ListKind::None:
        m_entries.clear();
        break;
    }
    if (m_entries.isEmpty())
        return;
    // Kept for chosen, which runs later and must know what kind of name it inserts and for which
    // element.
    m_context = context;
    QByteArray list;
    for (const Entry &e : std::as_const(m_entries)) {
        if (!list.isEmpty())
            list += Separator;
        list += e.name;
    }
    sci(m_editor, Sci::SCI_AUTOCSETSEPARATOR, Separator);
    sci(m_editor, Sci::SCI_AUTOCSETIGNORECASE, context.kind != ListKind::Entity); // &Aacute; is not &aacute;
    // Scintilla needs sorted names to find the typed one, and the entries come in the data's
    // order, so it is told to sort them itself.
    sci(m_editor, Sci::SCI_AUTOCSETORDER, Sci::SC_ORDER_PERFORMSORT);
    sci(m_editor, Sci::SCI_AUTOCSETAUTOHIDE, 1);
    // Even a single match waits to be picked, so nothing is inserted in the middle of typing.
    sci(m_editor, Sci::SCI_AUTOCSETCHOOSESINGLE, 0);
    sci(m_editor, Sci::SCI_AUTOCSETCANCELATSTART, 1);
    sci(m_editor, Sci::SCI_AUTOCSETDROPRESTOFWORD, 0);
    const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
    // The first number is how much of the word is already typed: with the word starting at 11 and
    // the caret at 13, it is 2.
    sci(m_editor, Sci::SCI_AUTOCSHOW, caret - context.wordStart, list.constData());
    if (sci(m_editor, Sci::SCI_AUTOCACTIVE)) {
        // The editor's key map gives Escape no command; while the list is
        // open it closes it. Installed now, the filter goes before the
        // editor's own (the last installed runs first).
        m_editor->installEventFilter(this);
        // The entry picked at opening gets its description here, by the same way as each later
        // change of selection.
        QByteArray current(256, '\0');
        const long length = sci(m_editor, Sci::SCI_AUTOCGETCURRENTTEXT, 0, current.data());
        current.truncate(length);
        selectionChanged(current.constData());
    }
}

void HtmlCompletion::selectionChanged(const char *selection)
{
    const QByteArrayView name(selection);
    // Scintilla hands back only the text, so the entry is found again by name. When two share a
    // name, the first one's description shows.
    for (const Entry &e : std::as_const(m_entries))
        if (e.name == name) {
            m_description->setText(QString::fromUtf8(e.description));
            break;
        }
    if (m_description->text().isEmpty()) {
        m_description->hide();
        return;
    }
    placeDescription();
}

void HtmlCompletion::placeDescription()
{
    // Beside Scintilla's list where it shows, else under the caret's line.
    QWidget *list = nullptr;
    // The list box is looked for among the editor's children; a hidden one is no use for placing.
    for (QListWidget *candidate : m_editor->findChildren<QListWidget *>())
        if (candidate->isVisible())
            list = candidate;
    // Sized before it is placed, because its width decides on which side of the list it fits.
    m_description->adjustSize();
    QPoint at;
    if (list) {
        at = list->mapToGlobal(QPoint(list->width() + 2, 0));
    } else {
        // The point is the top of the caret's line, so one line height is added to get below it.
        const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
        const QPoint point(int(sci(m_editor, Sci::SCI_POINTXFROMPOSITION, 0, caret)),
                           int(sci(m_editor, Sci::SCI_POINTYFROMPOSITION, 0, caret) +
                               sci(m_editor, Sci::SCI_TEXTHEIGHT, 0)));
        at = m_editor->viewport()->mapToGlobal(point);
    }
    if (const QScreen *screen = m_editor->screen()) {
        const QRect room = screen->availableGeometry();
        // A list at x 1500 and 200 wide puts the box at 1702. If the box is 360 wide and the room
        // ends at 1919, it would reach 2062, so it goes left of the list, to 1500 - 360 - 2 =
        // 1138.
        if (at.x() + m_description->width() > room.right() && list)
            at.setX(list->mapToGlobal(QPoint(0, 0)).x() - m_description->width() - 2);
    }
    m_description->move(at);
    m_description->show();
}

void HtmlCompletion::chosen(const char *selection, int position)
{
    const QByteArray name(selection);
    // Inserted here rather than by the list, so an attribute comes with its
    // quotes and a property with its colon, in one undo step.
    sci(m_editor, Sci::SCI_AUTOCCANCEL);
    listClosed();
    const CompletionContext context = m_context;
    const WebData &data = WebData::shipped();
    QByteArray text = name;
    long caretBack = 0;
    bool more = false;
    if (context.kind == ListKind::Attribute && !data.isBoolean(context.element, name)) {
        // An attribute that takes a value gets its quotes, with the caret between them. For
        // "class" put in at 10 the text has 8 bytes, the caret goes to 10 + 8 - 1 = 17, and the
        // closing quote stands at 17.
        text += "=\"\"";
        caretBack = 1;
        more = !data.valuesOf(context.element, name).isEmpty() || name == "style"; // style: its properties
    } else if (context.kind == ListKind::CssProperty) {
        text += ": ";
        more = !data.keywordsOf(name).isEmpty();
    }
    const long caret = sci(m_editor, Sci::SCI_GETCURRENTPOS);
    sci(m_editor, Sci::SCI_BEGINUNDOACTION);
    // Replaces all that was typed of the word, so the name also takes the entry's spelling: "CL"
    // becomes "class".
    sci(m_editor, Sci::SCI_SETTARGETRANGE, position, caret);
    sci(m_editor, Sci::SCI_REPLACETARGET, text.size(), text.constData());
    sci(m_editor, Sci::SCI_GOTOPOS, position + text.size() - caretBack);
    sci(m_editor, Sci::SCI_ENDUNDOACTION);
    if (caretBack) {
        sci(m_editor, Sci::SCI_SETINDICATORCURRENT, QuoteIndicator);
        // Older marks go first, so only the quote put in last can be stepped over.
        sci(m_editor, Sci::SCI_INDICATORCLEARRANGE, 0, sci(m_editor, Sci::SCI_GETLENGTH));
        sci(m_editor, Sci::SCI_INDICATORFILLRANGE, position + text.size() - 1, 1);
    }
    if (!more)
        return;
    // The next list once this notification is over: Scintilla would insert
    // into a list opened during it.
    const long at = position + text.size() - caretBack;
    // With this object as context, the call is dropped if completion is turned off before it runs.
    QTimer::singleShot(0, this, [this, at] {
        // If the caret has moved or another list is open by now, the typing has gone on and this
        // list would come too late.
        if (sci(m_editor, Sci::SCI_GETCURRENTPOS) != at || sci(m_editor, Sci::SCI_AUTOCACTIVE))
            return;
        show(completionContext(m_editor, at));
    });
}

// The text is cleared along with the hiding, since selectionChanged decides by it whether the box
// shows. m_context is left alone: chosen calls this first and reads it afterwards.
void HtmlCompletion::listClosed()
{
    m_description->hide();
    m_description->clear();
}

} // namespace corvane::complete
