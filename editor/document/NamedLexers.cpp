// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/NamedLexers.h"

#include "editor/base/SciCalls.h"

#include "editor/base/EditorText.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qscilexercustom.h>
#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFont>
#include <QList>
#include <cstring>

namespace corvane {

namespace {

// Supplies syntax highlighting for PHP, VBScript, Inno Setup, Standard ML and AWK as QScintilla
// lexers. For the first four, a factory hands a table of styles and an ordered group of keyword
// lists to one general class, which names the Scintilla lexer that scans the text and answers
// QScintilla's requests for colours, fonts and words from those tables. The style numbers and the
// order of the lists must therefore match that Scintilla lexer. AWK is scanned here instead, by a
// class that walks the text and sets the styles itself. The lexers belong to the parent passed in.
struct StyleDef
{
    int style;
    const char *description;
    QRgb color;
    // The defaults let a row stop after its colour; a row that is italic but not bold has to spell
    // out both.
    bool bold = false;
    bool italic = false;
};

// The values are 0xRRGGBB with no alpha. QColor ignores the alpha of a QRgb, so the colours still
// come out opaque.
constexpr QRgb Black = 0x000000, Green = 0x007f00, Navy = 0x00007f, Purple = 0x7f007f, Teal = 0x007f7f,
               Maroon = 0x7f0000, Gray = 0x7f7f7f, Olive = 0x7f7f00;

// A Scintilla lexer chosen by name, with its styles and keyword lists.
class NamedLexer : public QsciLexer
{
public:
    // The two names and the keyword lists are kept as pointers, not copied, so they must be
    // literals or static arrays that outlive the lexer.
    NamedLexer(const char *language, const char *lexerName, QList<StyleDef> styles,
               QList<const char *> keywordSets, QObject *parent)
        : QsciLexer(parent)
        , m_language(language)
        , m_lexer(lexerName)
        , m_styles(std::move(styles))
        , m_keywords(std::move(keywordSets))
    {
    }

    const char *language() const override { return m_language; }
    // Scintilla finds its lexer by this name, and commentMarksAt picks the comment marks by it, so
    // a change here needs one there.
    const char *lexer() const override { return m_lexer; }

    QString description(int style) const override
    {
        const StyleDef *def = find(style);
        // An empty description is how a QsciLexer says that a style number is not in use.
        return def ? QString::fromLatin1(def->description) : QString();
    }

    QColor defaultColor(int style) const override
    {
        const StyleDef *def = find(style);
        // A style without a row falls back to QScintilla's own default colour.
        return def ? QColor(def->color) : QsciLexer::defaultColor(style);
    }

    QFont defaultFont(int style) const override
    {
        // Family and size come from the base class; a row decides just the weight and the slant.
        QFont f = QsciLexer::defaultFont(style);
        if (const StyleDef *def = find(style)) {
            f.setBold(def->bold);
            f.setItalic(def->italic);
        }
        return f;
    }

    // QScintilla numbers keyword sets from 1.
    const char *keywords(int set) const override
    {
        // Set 1 is the list at index 0. A set past the last list gives null, which tells
        // QScintilla that there are no such words.
        return set >= 1 && set <= m_keywords.size() ? m_keywords[set - 1] : nullptr;
    }

    // The first row of a table counts as the default style, so its place matters: for PHP this is
    // 118, not 0.
    int defaultStyle() const override { return m_styles.isEmpty() ? 0 : m_styles.first().style; }

private:
    const StyleDef *find(int style) const
    {
        // The tables are short, so a plain search does. The pointer leads into m_styles and holds
        // while that list is unchanged.
        for (const StyleDef &def : m_styles)
            if (def.style == style)
                return &def;
        return nullptr;
    }

    const char *m_language;
    const char *m_lexer;
    QList<StyleDef> m_styles;
    QList<const char *> m_keywords;
};

// The pieces are joined by the compiler, so each but the last ends in a space; without it "error"
// and "exit" would become one word. Scintilla looks VBScript words up in lower case, so new ones
// must be written that way.
constexpr char VBScriptKeywords[] =
    "and as byref byval call case class const dim do each else elseif empty end eqv erase error "
    "exit explicit false for function get goto if imp in is let loop mod new next not nothing "
    "null on option or preserve private property public randomize redim rem resume select set "
    "step sub then to true until wend while with xor";

// PHP keywords ignore case and are looked up in lower case, so the list holds lower case alone.
constexpr char PhpKeywords[] =
    "abstract and array as break callable case catch class clone const continue declare default "
    "do echo else elseif empty enddeclare endfor endforeach endif endswitch endwhile eval exit "
    "extends false final finally fn for foreach function global goto if implements include "
    "include_once instanceof insteadof interface isset list match namespace new null or print "
    "private protected public readonly require require_once return static switch throw trait "
    "true try unset use var while xor yield";

// Section names are listed without their square brackets.
constexpr char InnoSections[] =
    "code components custommessages dirs files icons ini installdelete langoptions languages "
    "messages registry run setup tasks types uninstalldelete uninstallrun";
constexpr char InnoKeywords[] =
    "allowcancelduringinstall allownoicons allowrootdirectory appcopyright appid appname "
    "appmutex apppublisher apppublisherurl appsupporturl appupdatesurl appvername appversion "
    "compression createappdir defaultdirname defaultgroupname disableprogramgroupage "
    "licensefile outputbasefilename outputdir privilegesrequired setupiconfile solidcompression "
    "uninstalldisplayicon wizardstyle";
// Some words, such as "components" and "tasks", are section names too. The lists are separate
// sets, so a word needed in both places is entered in both.
constexpr char InnoParameters[] =
    "attribs comment components destdir destname excludes filename flags iconfilename "
    "parameters permissions root source subkey tasks type types valuedata valuename valuetype "
    "workingdir";
// Unlike in the other lists, the words here carry their leading "#".
constexpr char InnoPreprocessor[] = "#define #else #endif #expr #if #ifdef #ifndef #include #sub";
constexpr char InnoPascal[] =
    "and begin break case const continue do downto else end except exit false finally for "
    "function if in nil not of or procedure repeat then to true try type until var while with";

// Standard ML tells upper from lower case, so these words are listed just as they are written in a
// program.
constexpr char SmlKeywords[] =
    "abstype and andalso as case datatype do else end eqtype exception fn fun functor handle if "
    "in include infix infixr let local nonfix of op open orelse raise rec sharing sig signature "
    "struct structure then type val where while with withtype";
constexpr char SmlKeywords2[] = "true false nil ref";
// The three lists are passed as sets 1 to 3, and Scintilla gives their words the styles 3, 4 and 5
// of the table in createSmlLexer.
constexpr char SmlKeywords3[] =
    "array bool char exn int list option order real string substring unit vector word";

// The AWK lexer's styles.
enum AwkStyle { AwkDefault, AwkComment, AwkKeyword, AwkBuiltin, AwkString, AwkNumber, AwkField };

// Scans AWK in styleText instead of naming a Scintilla lexer. It does not override lexer(), so
// commentMarksAt finds no row for it and uses its final "#". A new style needs a value in AwkStyle
// and a case in description and defaultColor.
class AwkLexer : public QsciLexerCustom
{
public:
    explicit AwkLexer(QObject *parent)
        : QsciLexerCustom(parent)
    {
    }

    const char *language() const override { return "AWK"; }

    QString description(int style) const override
    {
        switch (style) {
        case AwkDefault:
            return QStringLiteral("Default");
        case AwkComment:
            return QStringLiteral("Comment");
        case AwkKeyword:
            return QStringLiteral("Keyword");
        case AwkBuiltin:
            return QStringLiteral("Built-in");
        case AwkString:
            return QStringLiteral("String");
        case AwkNumber:
            return QStringLiteral("Number");
        case AwkField:
            return QStringLiteral("Field");
        default:
            // No description for other numbers marks them as unused.
            return {};
        }
    }

    QColor defaultColor(int style) const override
    {
        switch (style) {
        case AwkComment:
            return QColor(Green);
        case AwkKeyword:
            return QColor(Navy);
        case AwkBuiltin:
            return QColor(Maroon);
        case AwkString:
            return QColor(Purple);
        case AwkNumber:
            return QColor(Teal);
        case AwkField:
            return QColor(Olive);
        default:
            return QColor(Black);
        }
    }

    QFont defaultFont(int style) const override
    {
        QFont f = QsciLexerCustom::defaultFont(style);
        // Both are set outright, so a bold or italic base font does not carry over to the other
        // styles.
        f.setBold(style == AwkKeyword);
        f.setItalic(style == AwkComment);
        return f;
    }

    void styleText(int start, int end) override
    {
        QsciScintilla *ed = editor();
        // A lexer not yet attached to an editor has no text to style.
        if (!ed)
            return;
        // Restart at the beginning of the line: nothing in AWK spans lines
        // except a backslash continuation, which only matters inside strings.
        const long line = sci(ed, QsciScintillaBase::SCI_LINEFROMPOSITION, start);
        // The given start may lie inside a string or comment. From the line's beginning the scan
        // sees the opening quote or "#" again.
        start = static_cast<int>(sci(ed, QsciScintillaBase::SCI_POSITIONFROMLINE, line));
        const QByteArrayView all = editortext::bytes(ed);
        // The loop indexes the bytes directly, so the end must not pass the text.
        end = std::min<int>(end, all.size());
        // Styling goes on from this position, and setStyling moves it by the length given. The
        // runs below must therefore follow one another without gaps, plain characters included.
        startStyling(start);
        int i = start;
        while (i < end) {
            const char c = all[i];
            // A character that no branch takes is a run of one in the default style. With len at
            // least 1, the loop moves forward on each pass.
            int len = 1;
            int style = AwkDefault;
            if (c == '#') {
                // The line break is left out of the comment and styled by the next pass.
                while (i + len < end && all[i + len] != '\n')
                    ++len;
                style = AwkComment;
            } else if (c == '"') {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the string. For "a\"b" with its quotes, len goes 1, 2, 4, 5, and the closing
                // quote makes it 6.
                while (i + len < end && all[i + len] != '\n' && all[i + len] != '"')
                    len += all[i + len] == '\\' && i + len + 1 < end ? 2 : 1;
                // A string that stops at a line break or at the end of the range has no closing
                // quote to take.
                if (i + len < end && all[i + len] == '"')
                    ++len;
                style = AwkString;
            } else if (c == '$') {
                // "$1" and "$NF" become one field. In "$(i)" the "$" alone is styled, and the rest
                // is scanned as usual.
                while (i + len < end && (isWordChar(all[i + len])))
                    ++len;
                style = AwkField;
            } else if (c >= '0' && c <= '9') {
                // Letters and dots are taken as well, so "3.14", "1e5" and "0x1F" are each one
                // number. This branch must come before the word branch, since isWordChar accepts
                // digits too.
                while (i + len < end && (isWordChar(all[i + len]) || all[i + len] == '.'))
                    ++len;
                style = AwkNumber;
            } else if (isWordChar(c)) {
                while (i + len < end && isWordChar(all[i + len]))
                    ++len;
                const QByteArrayView word = all.sliced(i, len);
                // Case counts here: "BEGIN" is a keyword, while "begin" gets the default style.
                style = isIn(word, Keywords) ? AwkKeyword : isIn(word, Builtins) ? AwkBuiltin : AwkDefault;
            }
            len = std::min(len, end - i);
            setStyling(len, style);
            i += len;
        }
    }

private:
    static bool isWordChar(char c)
    {
        // Plain ASCII ranges, independent of the locale. The bytes of a UTF-8 letter outside ASCII
        // fail the test and are styled by default one at a time.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }

    static bool isIn(QByteArrayView word, const char *list)
    {
        // Cuts the list at single spaces and compares whole words, so "sub" does not match at
        // "substr" but at its own entry. The last word has no space behind it and ends the search.
        for (QByteArrayView rest(list); !rest.isEmpty();) {
            const qsizetype space = rest.indexOf(' ');
            const QByteArrayView w = space < 0 ? rest : rest.first(space);
            if (w == word)
                return true;
            if (space < 0)
                break;
            rest = rest.sliced(space + 1);
        }
        return false;
    }

    // The words must be parted by exactly one space, as isIn splits at each, and a piece of the
    // literal needs its space at the end.
    static constexpr char Keywords[] =
        "BEGIN END function func if else while for do break continue next nextfile exit return "
        "delete in getline print printf";
    static constexpr char Builtins[] =
        "length substr index split sub gsub match sprintf sin cos atan2 exp log sqrt int rand "
        "srand tolower toupper system close fflush NR NF FS OFS RS ORS FILENAME FNR SUBSEP "
        "RSTART RLENGTH ENVIRON ARGC ARGV CONVFMT OFMT";
};

} // namespace

QsciLexer *createPhpLexer(QObject *parent)
{
    // The style numbers 118 to 127 are the ones pageMarksAt takes for PHP inside a page.
    // PhpKeywords has to stay fifth, because Scintilla's page lexers read the PHP words from set
    // 5.
    return new NamedLexer("PHP", "phpscript",
                          {{118, "Default", Black},
                           {119, "Double-quoted string", Purple},
                           {120, "Single-quoted string", Purple},
                           {121, "Keyword", Navy, true},
                           {122, "Number", Teal},
                           {123, "Variable", Maroon},
                           {124, "Comment", Green, false, true},
                           {125, "Line comment", Green, false, true},
                           {126, "Variable in string", Maroon},
                           {127, "Operator", Black}},
                          {"", "", "", "", PhpKeywords}, parent);
}

QsciLexer *createVBScriptLexer(QObject *parent)
{
    // The words go in set 1, the first list. An unclosed string has a style of its own but the
    // colour of a closed one.
    return new NamedLexer("VBScript", "vbscript",
                          {{0, "Default", Black},
                           {1, "Comment", Green, false, true},
                           {2, "Number", Teal},
                           {3, "Keyword", Navy, true},
                           {4, "String", Purple},
                           {5, "Preprocessor", Olive},
                           {6, "Operator", Black},
                           {7, "Identifier", Black},
                           {8, "Date", Teal},
                           {9, "Unclosed string", Purple}},
                          {VBScriptKeywords}, parent);
}

QsciLexer *createInnoLexer(QObject *parent)
{
    // The lists go in as sets 1 to 5, and the lexer tells them apart by place alone: swapping two
    // would colour section names as directives, for example.
    return new NamedLexer("Inno Setup", "inno",
                          {{0, "Default", Black},
                           {1, "Comment", Green, false, true},
                           {2, "Keyword", Navy, true},
                           {3, "Parameter", Maroon},
                           {4, "Section", Navy, true},
                           {5, "Preprocessor", Olive},
                           {6, "Inline expansion", Teal},
                           {7, "Pascal comment", Green, false, true},
                           {8, "Pascal keyword", Navy, true},
                           {9, "User keyword", Navy},
                           {10, "Double-quoted string", Purple},
                           {11, "Single-quoted string", Purple},
                           {12, "Identifier", Black}},
                          {InnoSections, InnoKeywords, InnoParameters, InnoPreprocessor, InnoPascal}, parent);
}

QsciLexer *createSmlLexer(QObject *parent)
{
    // Number 10 has no row and so counts as unused. The four comment rows look alike because
    // Scintilla numbers comments by how deeply they are nested, and nesting should not change the
    // colour.
    return new NamedLexer("Standard ML", "SML",
                          {{0, "Default", Black},
                           {1, "Identifier", Black},
                           {2, "Type name", Maroon},
                           {3, "Keyword", Navy, true},
                           {4, "Constant", Teal, true},
                           {5, "Type", Maroon},
                           {6, "Line number", Gray},
                           {7, "Operator", Black},
                           {8, "Number", Teal},
                           {9, "Character", Purple},
                           {11, "String", Purple},
                           {12, "Comment", Green, false, true},
                           {13, "Comment", Green, false, true},
                           {14, "Comment", Green, false, true},
                           {15, "Comment", Green, false, true}},
                          {SmlKeywords, SmlKeywords2, SmlKeywords3}, parent);
}

QsciLexer *createAwkLexer(QObject *parent)
{
    return new AwkLexer(parent);
}

} // namespace corvane
