// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/SpellCheck.h"

#include "editor/base/SciCalls.h"
#include "editor/base/Settings.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include <hunspell.h>

#include <array>

namespace corvane {

namespace {

using Sci = QsciScintillaBase;

// Order matters: load() takes the first folder holding a usable pair of files. The list is
// returned by reference so that setFolders() can replace it.
QStringList &folderList()
{
    static QStringList folders = {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
                                  QStringLiteral("/usr/share/myspell/dicts")};
    return folders;
}

} // namespace

// Made by load() only around a handle Hunspell did return, and freed by unload(), so a set
// m_handle means a working dictionary.
struct Dictionary::Handle
{
    Hunhandle *hunspell;
};

Dictionary &Dictionary::instance()
{
    // The application owns the object and deletes it at its end; the QPointer then turns null
    // instead of dangling.
    static QPointer<Dictionary> dictionary;
    if (!dictionary) {
        dictionary = new Dictionary;
        dictionary->setParent(QCoreApplication::instance());
    }
    return *dictionary;
}

Dictionary::~Dictionary()
{
    unload();
}

QStringList Dictionary::folders()
{
    return folderList();
}

void Dictionary::setFolders(const QStringList &folders)
{
    // Changes only the list: a dictionary already loaded stays in use.
    folderList() = folders;
}

QStringList Dictionary::available()
{
    QStringList languages;
    for (const QString &folder : folders()) {
        const QDir dir(folder);
        for (const QFileInfo &dic :
             dir.entryInfoList({QStringLiteral("*.dic")}, QDir::Files | QDir::Readable)) {
            const QString name = dic.completeBaseName();
            // Hyphenation patterns also end in .dic but hold no words. A word list counts only
            // with its .aff beside it, since load() needs both, and a language found in two
            // folders is listed once.
            if (!name.startsWith(QLatin1String("hyph")) && dir.exists(name + QLatin1String(".aff")) &&
                !languages.contains(name))
                languages.append(name);
        }
    }
    languages.sort();
    return languages;
}

QString Dictionary::defaultLanguage()
{
    const QString locale = QLocale().name(); // "de_DE"; "C" for the plain locale
    if (locale == QLatin1String("C"))
        return QStringLiteral("en_US");
    const QStringList languages = available();
    if (languages.contains(locale))
        return locale;
    // The underscore keeps a short code from matching a longer one. For "de_LI" with de_AT and
    // de_DE installed the prefix is "de_", and de_AT is taken as the first in sorted order.
    const QString prefix = locale.section(QLatin1Char('_'), 0, 0) + QLatin1Char('_');
    for (const QString &language : languages)
        if (language.startsWith(prefix))
            return language;
    // Nothing fits: the locale itself is returned, so that load() fails on it and names it in its
    // notice.
    return locale;
}

void Dictionary::unload()
{
    if (m_handle) {
        Hunspell_destroy(m_handle->hunspell);
        delete m_handle;
        m_handle = nullptr;
    }
    // The remembered verdicts came from the dictionary just dropped and mean nothing for the next
    // one. The user's own words stay.
    m_known.clear();
}

bool Dictionary::load(const QString &wanted)
{
    const QString language = wanted.isEmpty() ? defaultLanguage() : wanted;
    // Makes repeated calls cheap: the language is already loaded, or was already reported missing
    // and is not searched for again.
    if (language == m_language && (m_handle || m_told.contains(language))) {
        if (m_handle && m_wordList != wordListPath())
            readWordList(); // another settings folder
        return m_handle != nullptr;
    }
    unload();
    // Set before the search, so that a failed attempt is remembered along with m_told.
    m_language = language;
    for (const QString &folder : folders()) {
        const QString base = QDir(folder).filePath(language);
        if (!QFileInfo::exists(base + QLatin1String(".dic")) ||
            !QFileInfo::exists(base + QLatin1String(".aff")))
            continue;
        Hunhandle *h = Hunspell_create(QFile::encodeName(base + QLatin1String(".aff")).constData(),
                                       QFile::encodeName(base + QLatin1String(".dic")).constData());
        if (!h)
            continue;
        m_handle = new Handle{h};
        // Must be known before readWordList(), which hands the user's words to Hunspell through
        // encode(). Any encoding other than UTF-8 is handled as Latin-1.
        m_utf8 = qstricmp(Hunspell_get_dic_encoding(h), "UTF-8") == 0;
        readWordList();
        return true;
    }
    if (!m_told.contains(language)) {
        // Noted before the signal, so a slot that calls load() again gets no second notice. For
        // de_DE the package named is hunspell-de-de.
        m_told.insert(language);
        emit notice(tr("No spelling dictionary for %1 is installed (on Debian: the package hunspell-%2); "
                       "spelling is not checked.")
                        .arg(language, language.toLower().replace(QLatin1Char('_'), QLatin1Char('-'))));
    }
    return false;
}

QByteArray Dictionary::encode(const QString &word) const
{
    if (m_utf8)
        return word.toUtf8();
    // An empty result means the word cannot be written in the dictionary's encoding, and callers
    // pass over it. In Latin-1 é (U+00E9) becomes the byte E9, while œ (U+0153) is above 0xff and
    // gives nothing.
    for (QChar c : word)
        if (c.unicode() > 0xff)
            return {};
    return word.toLatin1();
}

QString Dictionary::decode(const char *text) const
{
    return m_utf8 ? QString::fromUtf8(text) : QString::fromLatin1(text);
}

bool Dictionary::isCorrect(const QString &word)
{
    // Without a dictionary every word passes, so nothing gets marked. The user's words come before
    // the remembered verdicts, so a word just added is accepted even if it was found wrong
    // earlier.
    if (!m_handle || m_own.contains(word))
        return true;
    // The visible text is checked again after each change or scroll, mostly the same words;
    // Hunspell is asked only about new ones.
    const auto known = m_known.constFind(word);
    if (known != m_known.cend())
        return *known;
    const QByteArray bytes = encode(word);
    // A word the dictionary cannot spell out is none of its business.
    const bool correct = bytes.isEmpty() || Hunspell_spell(m_handle->hunspell, bytes.constData()) != 0;
    // Keeps memory bounded over a long session. Dropping everything costs no more than asking
    // Hunspell again.
    if (m_known.size() > 100000)
        m_known.clear();
    m_known.insert(word, correct);
    return correct;
}

QStringList Dictionary::suggestions(const QString &word, int most)
{
    QStringList list;
    const QByteArray bytes = encode(word);
    if (!m_handle || bytes.isEmpty())
        return list;
    char **found = nullptr;
    const int count = Hunspell_suggest(m_handle->hunspell, &found, bytes.constData());
    for (int i = 0; i < count && list.size() < most; ++i)
        list.append(decode(found[i]));
    // Hunspell allocated the list, so it is freed with its full count even when fewer entries were
    // copied; decode() has made copies by then.
    Hunspell_free_list(m_handle->hunspell, &found, count);
    return list;
}

QString Dictionary::wordListPath()
{
    // Worked out anew at each call, so that load() can compare it with m_wordList and notice that
    // the settings folder has changed.
    const QString settingsFile = settings::open()->fileName();
    return QFileInfo(settingsFile).absoluteDir().filePath(QStringLiteral("Corvane-words.txt"));
}

void Dictionary::readWordList()
{
    m_own.clear();
    m_known.clear();
    // Recorded before the file is opened: without a word list yet, load() still sees the path as
    // unchanged and does not read again.
    m_wordList = wordListPath();
    QFile file(m_wordList);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Trimming also removes the carriage return of a file saved with Windows line ends; the
        // empty piece after the last line break is skipped below.
        const QString word = QString::fromUtf8(line).trimmed();
        if (word.isEmpty())
            continue;
        m_own.insert(word);
        const QByteArray bytes = encode(word);
        if (m_handle && !bytes.isEmpty())
            Hunspell_add(m_handle->hunspell, bytes.constData());
    }
}

void Dictionary::addWord(const QString &word)
{
    if (word.isEmpty() || m_own.contains(word))
        return;
    m_own.insert(word);
    const QByteArray bytes = encode(word);
    if (m_handle && !bytes.isEmpty())
        Hunspell_add(m_handle->hunspell, bytes.constData());
    QStringList words(m_own.cbegin(), m_own.cend());
    words.sort();
    // QSaveFile does not create folders, and the settings folder may not exist yet.
    QDir().mkpath(QFileInfo(wordListPath()).absolutePath());
    QSaveFile file(wordListPath());
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        file.write(words.join(QLatin1Char('\n')).toUtf8() + '\n');
        // The old list is replaced only here, so a failure leaves it whole. commit() also fails
        // when an earlier write did, which is why write() is not tested.
        written = file.commit();
    }
    // The word stays accepted for this session even when the list could not be written.
    if (!written)
        emit notice(tr("The word list %1 could not be written.").arg(wordListPath()));
    emit wordsChanged();
}

// ---- Marking ------------------------------------------------------------

namespace spelling {

namespace {

// The styles holding prose, by the highlighter's Scintilla lexer: text
// between tags, comments, strings (attribute values are names and
// addresses, and are left alone).
struct CheckedStyles
{
    // Compared with the name QsciLexer::lexer() returns; the numbers are style numbers of that
    // lexer and mean nothing for another.
    const char *lexer;
    std::initializer_list<int> styles;
};

// A lexer whose name has no row here gets no checking at all, so a new language needs a row before
// its text is marked.
const CheckedStyles Checked[] = {
    {"hypertext",
     {0, 9, 42, 43, 44, 48, 49, 57, 58, 59, 63, 64, 72, 74, 82, 84, 92, 94, 95, 97, 98, 119, 120, 124, 125}},
    {"xml", {0, 9}},
    {"css", {9, 13, 14}},
    {"cpp", {1, 2, 3, 6, 7, 15}},
    {"phpscript", {119, 120, 124, 125}},
    {"perl", {2, 6, 7}},
    {"python", {1, 3, 4, 6, 7, 12}},
    {"tcl", {1, 2}},
    {"sql", {1, 2, 3, 6, 7}},
    {"vbscript", {1, 4}},
    {"props", {1}},
    {"inno", {1, 7, 10, 11}},
    {"batch", {1}},
    {"SML", {11, 12, 13, 14, 15}},
    {"pascal", {2, 3, 4, 10}},
    {"", {1, 4}}, // AWK, our own lexer: comments and strings
};

// One entry for each value a style byte can take, so markRange() tests a word by plain indexing.
// No lexer at all means every style is checked.
std::array<bool, 256> stylesFor(const QsciLexer *lexer)
{
    std::array<bool, 256> table{};
    const QByteArray name = lexer && lexer->lexer() ? QByteArray(lexer->lexer()) : QByteArray();
    if (!lexer) {
        table.fill(true); // plain text
        return table;
    }
    for (const CheckedStyles &row : Checked)
        if (name == row.lexer)
            for (int style : row.styles)
                table[style] = true;
    return table;
}

bool isLetter(char32_t c)
{
    // Combining accents count as letters, so that an e followed by U+0301 does not split its word
    // in two.
    return QChar::isLetter(c) || QChar::category(c) == QChar::Mark_NonSpacing;
}

// One UTF-8 character at p (of at most n bytes); invalid bytes count as one
// character that is no letter.
char32_t decodeAt(const unsigned char *p, qsizetype n, int &length)
{
    const unsigned char c = p[0];
    // The first byte tells how many follow: C3 >> 5 is 6, so one; E2 >> 4 is 14, so two; F0 >> 3
    // is 30, so three. A continuation byte in first place fits none and gives -1.
    int need = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A character cut off by the end of the range is treated as invalid, so no byte past n is
    // read.
    if (need < 0 || need >= n) {
        length = 1;
        return need == 0 ? c : 0xFFFD;
    }
    // The mask keeps the payload bits of the first byte: 1F, 0F or 07 for one, two or three more
    // bytes. For C3 A9, C3 & 1F is 3, and 3 << 6 | 29 gives E9, which is é.
    char32_t value = need == 0 ? c : c & (0x3F >> need);
    for (int i = 1; i <= need; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            // Only the first byte is passed over, since the one that broke the sequence may itself
            // begin a character.
            length = 1;
            return 0xFFFD;
        }
        value = value << 6 | (p[i] & 0x3F);
    }
    length = need + 1;
    return value;
}

bool isApostrophe(char32_t c)
{
    // Takes the typewriter apostrophe and the typographic one, U+2019.
    return c == '\'' || c == 0x2019;
}

class Marker : public QObject
{
public:
    // The editor owns its marker, and markerOf() finds it by the name set here. From then on
    // changes and scrolling start the timer, the timer runs check(), and check() hands each
    // visible row to markRange().
    explicit Marker(QsciScintilla *editor)
        : QObject(editor)
        , m_editor(editor)
        , m_viewport(editor->viewport())
    {
        setObjectName(QStringLiteral("spellCheck"));
        sci(editor, Sci::SCI_INDICSETSTYLE, Indicator, Sci::INDIC_SQUIGGLE);
        sci(editor, Sci::SCI_INDICSETFORE, Indicator, 0x0000E0); // red
        m_timer.setSingleShot(true);
        // Each report starts the 150 ms again, so the check runs once typing or scrolling pauses,
        // not at every step.
        m_timer.setInterval(150);
        connect(&m_timer, &QTimer::timeout, this, &Marker::check);
        connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
            if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL))
                m_timer.start();
        });
        // A word added to the dictionary loses its marks in every editor at once, without waiting
        // for the timer.
        connect(&Dictionary::instance(), &Dictionary::wordsChanged, this, &Marker::check);
        m_viewport->installEventFilter(this);
        m_timer.start();
    }

    // Also run when the editor goes, after its control is gone: it must not
    // send it anything then.
    ~Marker() override
    {
        if (m_viewport)
            m_viewport->removeEventFilter(this);
    }

    // Has to be called before the marker is deleted while the editor lives on; the destructor
    // cannot do it, as it may run without a control.
    void clearMarks()
    {
        sci(m_editor, Sci::SCI_SETINDICATORCURRENT, Indicator);
        sci(m_editor, Sci::SCI_INDICATORCLEARRANGE, 0, sci(m_editor, Sci::SCI_GETLENGTH));
    }

    void check()
    {
        m_timer.stop();
        Dictionary &dictionary = Dictionary::instance();
        if (!dictionary.isLoaded())
            return;
        // Plain text has a null lexer, the same as the initial m_lexer, so the flag is needed to
        // have the table built the first time.
        if (m_lexer != m_editor->lexer() || !m_stylesKnown) {
            m_lexer = m_editor->lexer();
            m_styles = stylesFor(m_lexer);
            m_stylesKnown = true;
        }
        // Clearing and filling act on the editor's current indicator, which other code may have
        // changed; markRange() relies on it being set here.
        sci(m_editor, Sci::SCI_SETINDICATORCURRENT, Indicator);
        // Row by row of the view, each as far as it shows: a line of a
        // minified page may be megabytes long.
        const long rowHeight = std::max(1L, sci(m_editor, Sci::SCI_TEXTHEIGHT, 0));
        const int width = m_viewport->width();
        long left = 0;
        for (int margin = 0; margin < 5; ++margin)
            left += sci(m_editor, Sci::SCI_GETMARGINWIDTHN, margin);
        long lastEnd = -1;
        // Samples the middle of each row: with rows of 20 pixels in a view 100 high, y is 10, 30,
        // 50, 70 and 90.
        for (long y = rowHeight / 2; y < m_viewport->height(); y += rowHeight) {
            const long from = sci(m_editor, Sci::SCI_POSITIONFROMPOINT, left, y);
            const long to = sci(m_editor, Sci::SCI_POSITIONFROMPOINT, width, y);
            // The range is widened to whole words, so one cut by the edge of the view is not
            // judged by its visible part. Starting no earlier than lastEnd keeps a word wrapped
            // over two rows from being done twice.
            const long start = std::max(sci(m_editor, Sci::SCI_WORDSTARTPOSITION, from, 1L), lastEnd);
            const long end = sci(m_editor, Sci::SCI_WORDENDPOSITION, to, 1L);
            // Rows below the last line all give the end of the text and stop here.
            if (end <= start)
                continue;
            markRange(dictionary, start, end);
            lastEnd = end;
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_viewport || event->type() != QEvent::ContextMenu)
            return false;
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        // This variant returns a negative value when no character is near the point, so a click in
        // empty space gets the usual menu, as does one on an unmarked word.
        const long pos =
            sci(m_editor, Sci::SCI_POSITIONFROMPOINTCLOSE, menuEvent->pos().x(), menuEvent->pos().y());
        if (pos < 0 || !sci(m_editor, Sci::SCI_INDICATORVALUEAT, Indicator, pos))
            return false;
        QMenu *menu = contextMenu(m_editor, pos);
        // popup() returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(menuEvent->globalPos());
        return true;
    }

private:
    void markRange(Dictionary &dictionary, long start, long end)
    {
        // Old marks go first, so a word since corrected or accepted does not keep its squiggle.
        sci(m_editor, Sci::SCI_INDICATORCLEARRANGE, start, end - start);
        const auto *text = reinterpret_cast<const unsigned char *>(
            sciPointer(m_editor, Sci::SCI_GETRANGEPOINTER, start, end - start));
        const qsizetype n = end - start;
        qsizetype i = 0;
        while (i < n) {
            int length = 1;
            char32_t c = decodeAt(text + i, n - i, length);
            if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '_') {
                i += length;
                continue;
            }
            // A token of letters, digits and inner apostrophes.
            const qsizetype wordStart = i;
            // The whole token is read before it is judged: "x86" is dropped as one, rather than
            // having its x looked at alone.
            bool skip = false, upper = false, lower = false, innerUpper = false;
            QString word;
            while (i < n) {
                c = decodeAt(text + i, n - i, length);
                // An apostrophe belongs to the word only with a letter after it: "don't" is one
                // token, while the closing quote in 'word' ends it.
                if (isApostrophe(c) && i + length < n) {
                    int next = 1;
                    if (!isLetter(decodeAt(text + i + length, n - i - length, next)))
                        break;
                } else if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '_') {
                    break;
                }
                if ((c >= '0' && c <= '9') || c == '_')
                    skip = true;
                const bool isUpper = QChar::isUpper(c);
                // Tested before the character is appended, so a capital in first place does not
                // count: "Berlin" is checked, "camelCase" is not.
                innerUpper = innerUpper || (isUpper && !word.isEmpty());
                upper = upper || isUpper;
                lower = lower || QChar::isLower(c);
                word += QString::fromUcs4(&c, 1);
                i += length;
            }
            // Names, not words: with digits, all capitals, inner capitals
            // (camelCase), an entity's name after '&'.
            if (word.size() < 2 || skip || !lower || innerUpper ||
                (wordStart > 0 && (text[wordStart - 1] == '&' || text[wordStart - 1] == '#')))
                continue;
            // Offsets into the range are bytes, as document positions are. That is also why the
            // mark below takes its length from i and not from word.size(): "café" has 4 characters
            // but 5 bytes.
            const long at = start + wordStart;
            // The style of the first byte decides for the whole word. The mask keeps the index
            // within the table's 256 entries.
            if (!m_styles[sci(m_editor, Sci::SCI_GETSTYLEAT, at) & 0xff])
                continue;
            if (!dictionary.isCorrect(word))
                sci(m_editor, Sci::SCI_INDICATORFILLRANGE, at, i - wordStart);
        }
    }

    QsciScintilla *m_editor;
    QPointer<QWidget> m_viewport;
    QTimer m_timer;
    const QsciLexer *m_lexer = nullptr;
    bool m_stylesKnown = false;
    std::array<bool, 256> m_styles{};
};

Marker *markerOf(const QsciScintilla *editor)
{
    // Marker has no Q_OBJECT, so only the name identifies it among the editor's direct children.
    return editor->findChild<Marker *>(QStringLiteral("spellCheck"), Qt::FindDirectChildrenOnly);
}

QString wordAt(QsciScintilla *editor, long start, long end)
{
    // Start and end are byte positions. The text is copied, so the result stays valid after the
    // editor changes.
    return QString::fromUtf8(sciPointer(editor, Sci::SCI_GETRANGEPOINTER, start, end - start), end - start);
}

} // namespace

void apply(QsciScintilla *editor, bool on)
{
    Marker *marker = markerOf(editor);
    if (on && !marker) {
        new Marker(editor);
    } else if (!on && marker) {
        // Marks live in the control, not in the marker, and would stay on screen if it were simply
        // deleted.
        marker->clearMarks();
        delete marker;
    }
}

bool isOn(const QsciScintilla *editor)
{
    return markerOf(editor) != nullptr;
}

void checkNow(QsciScintilla *editor)
{
    if (Marker *marker = markerOf(editor))
        marker->check();
}

bool isCheckedStyle(QsciScintilla *editor, int style)
{
    // The range is tested first because the style is used as an index.
    return style >= 0 && style < 256 && stylesFor(editor->lexer())[style];
}

// The caller owns the returned menu and has to see to its deletion, as the event filter does.
QMenu *contextMenu(QsciScintilla *editor, long pos)
{
    QMenu *menu = editor->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("spellMenu"));
    // Everything is inserted before this entry, so suggestions keep Hunspell's order, best placed
    // on top. With an empty standard menu it is null, and insertAction() then appends.
    QAction *first = menu->actions().value(0);
    const long start = sci(editor, Sci::SCI_INDICATORSTART, Indicator, pos);
    const long end = sci(editor, Sci::SCI_INDICATOREND, Indicator, pos);
    // At an unmarked position the standard menu is returned without additions.
    if (!sci(editor, Sci::SCI_INDICATORVALUEAT, Indicator, pos) || end <= start)
        return menu;
    const QString word = wordAt(editor, start, end);
    // The menu does not block, so the editor may go or its text change while it is open; the
    // lambdas keep positions and the word to test for that.
    QPointer<QsciScintilla> target(editor);
    const QStringList suggestions = Dictionary::instance().suggestions(word);
    for (const QString &suggestion : suggestions) {
        auto *action = new QAction(suggestion, menu);
        QObject::connect(action, &QAction::triggered, editor, [target, start, end, word, suggestion] {
            // Only while the word is still there as it was.
            if (!target || wordAt(target, start, end) != word)
                return;
            const QByteArray bytes = suggestion.toUtf8();
            sci(target, Sci::SCI_SETTARGETRANGE, start, end);
            // The length is given in bytes of UTF-8, matching the positions. Using the target
            // leaves the user's selection out of the replacement.
            sci(target, Sci::SCI_REPLACETARGET, bytes.size(), bytes.constData());
            checkNow(target);
        });
        menu->insertAction(first, action);
    }
    if (suggestions.isEmpty()) {
        auto *none = new QAction(QCoreApplication::translate("SpellCheck", "(no suggestions)"), menu);
        // Shown only to tell the user that nothing was found; it cannot be chosen.
        none->setEnabled(false);
        menu->insertAction(first, none);
    }
    auto *add =
        new QAction(QCoreApplication::translate("SpellCheck", "&Add \"%1\" to Dictionary").arg(word), menu);
    add->setObjectName(QStringLiteral("actAddToDictionary"));
    // addWord() emits wordsChanged(), which makes the markers check again, so nothing more is
    // needed here to remove the squiggle.
    QObject::connect(add, &QAction::triggered, editor, [word] { Dictionary::instance().addWord(word); });
    menu->insertAction(first, add);
    menu->insertSeparator(first);
    return menu;
}

} // namespace spelling

} // namespace corvane
