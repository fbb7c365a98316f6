// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RegexPattern.h"

#include "common/Errors.h"
#include "common/Utf8.h"
#include "common/Windows1252.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

// Must stand before pcre2.h, which picks its function names by this width; 8 means patterns and
// texts are handled as bytes, so every offset PCRE2 returns is a byte offset.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace corvane {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("corvane::RegexPattern", text);
}

// Letters as a legacy page holds them; what Windows-1252 lacks stays UTF-8
// and so matches nothing there.
QByteArray toWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const char32_t ch : text.toUcs4()) {
        // A negative code means the page has no such letter: "é" goes in as the single byte E9,
        // while a Chinese character keeps its three UTF-8 bytes.
        const int code = ch < 0x80 ? int(ch) : unicodeToCp1252(ch);
        if (code >= 0)
            out += char(code);
        else
            out += QString::fromUcs4(&ch, 1).toUtf8();
    }
    return out;
}

qint64 coarseMilliseconds()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
#else
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
#endif
}

// PCRE2 reads no subject through a null pointer, even an empty one.
PCRE2_SPTR subject(QByteArrayView text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : "");
}

// The length of the option such as (*CRLF) or (*LIMIT_MATCH=10) that opens
// the pattern at from, or 0. Backtracking verbs such as (*FAIL) and groups
// such as (*atomic:...) are part of the pattern: a callout put after them
// would miss the alternatives that follow.
qsizetype openingVerbLength(const QByteArray &pattern, qsizetype from)
{
    static const char *const Options[] = {"UTF",
                                          "UCP",
                                          "CR",
                                          "LF",
                                          "CRLF",
                                          "ANYCRLF",
                                          "ANY",
                                          "NUL",
                                          "BSR_ANYCRLF",
                                          "BSR_UNICODE",
                                          "NOTEMPTY",
                                          "NOTEMPTY_ATSTART",
                                          "NO_AUTO_POSSESS",
                                          "NO_DOTSTAR_ANCHOR",
                                          "NO_JIT",
                                          "NO_START_OPT",
                                          "LIMIT_DEPTH=",
                                          "LIMIT_HEAP=",
                                          "LIMIT_MATCH=",
                                          "LIMIT_RECURSION="};
    if (pattern.mid(from, 2) != "(*")
        return 0;
    const qsizetype close = pattern.indexOf(')', from);
    if (close < 0)
        return 0;
    const QByteArrayView name = QByteArrayView(pattern).sliced(from + 2, close - from - 2);
    for (const char *option : Options) {
        const QByteArrayView known(option);
        if (known.endsWith('=') ? name.startsWith(known) && name.size() > known.size() &&
                                      std::all_of(name.begin() + known.size(), name.end(),
                                                  [](char c) { return c >= '0' && c <= '9'; })
                                : name == known)
            return close - from + 1;
    }
    return 0;
}

} // namespace

// One compiled variant of the pattern with the buffers its matching reuses. The PCRE2 free
// functions accept null, so the destructor also works when no JIT stack was made.
struct RegexPattern::Compiled
{
    pcre2_code *code = nullptr;
    pcre2_match_data *data = nullptr;
    pcre2_match_context *context = nullptr;
    pcre2_jit_stack *stack = nullptr;
    bool utf = false;

    ~Compiled()
    {
        pcre2_jit_stack_free(stack);
        pcre2_match_context_free(context);
        pcre2_match_data_free(data);
        pcre2_code_free(code);
    }
};

RegexPattern::RegexPattern(const QString &pattern, RegexOptions options)
    : m_pattern(pattern)
    , m_options(options)
{
    compiled(true); // every fault of the pattern is told here
}

// Defaulted here and not in the header because unique_ptr can only delete Compiled where the type
// is complete.
RegexPattern::~RegexPattern() = default;

RegexPattern::Compiled &RegexPattern::compiled(bool utf8, bool piece)
{
    std::unique_ptr<Compiled> &slot = piece ? (utf8 ? m_utfPiece : m_bytesPiece) : (utf8 ? m_utf : m_bytes);
    if (slot)
        return *slot;
    // Whole words: the pattern as one group between word boundaries; a
    // fault's position is told in the pattern as typed.
    // A callout at every start of a match lets a watch stop a long run; it
    // follows the verbs that must open the pattern, such as (*CRLF).
    const QByteArray typed = utf8 ? m_pattern.toUtf8() : toWindows1252(m_pattern);
    qsizetype verbs = 0;
    while (const qsizetype length = openingVerbLength(typed, verbs))
        verbs += length;
    const QByteArray before =
        typed.first(verbs) + "(?C255)" + (m_options.wholeWords ? QByteArrayLiteral("\\b(?:") : QByteArray());
    const QByteArray after = m_options.wholeWords ? QByteArrayLiteral(")\\b") : QByteArray();
    const QByteArray body = typed.sliced(verbs);
    const QByteArray source = before + body + after;

    uint32_t flags = PCRE2_MULTILINE;
    if (utf8)
        flags |= PCRE2_UTF | PCRE2_UCP | PCRE2_NO_UTF_CHECK;
    if (m_options.ignoreCase)
        flags |= PCRE2_CASELESS;
    // More text follows a piece, so a line starts after a line end at its
    // end too.
    if (piece)
        flags |= PCRE2_ALT_CIRCUMFLEX;
    pcre2_compile_context *compileContext = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(compileContext, PCRE2_NEWLINE_ANYCRLF);
    pcre2_set_bsr(compileContext, PCRE2_BSR_ANYCRLF);
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code *code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.constData()),
                                     PCRE2_SIZE(source.size()), flags, &error, &offset, compileContext);
    pcre2_compile_context_free(compileContext);
    if (!code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        // Characters of the pattern before the fault, counted from the start.
        const qsizetype inBody =
            qsizetype(offset) < verbs
                ? qsizetype(offset)
                : verbs + std::clamp(qsizetype(offset) - before.size(), qsizetype(0), body.size());
        const qsizetype at = utf8 ? QString::fromUtf8(typed.left(inBody)).toUcs4().size() : inBody;
        throw Error(tr("%1 at %2").arg(QString::fromUtf8(reinterpret_cast<const char *>(message))).arg(at));
    }
    auto made = std::make_unique<Compiled>();
    made->code = code;
    made->utf = utf8;
    made->data = pcre2_match_data_create_from_pattern(code, nullptr);
    made->context = pcre2_match_context_create(nullptr);
    // Without the JIT the interpreter matches, only slower.
    if (pcre2_jit_compile(code, piece ? PCRE2_JIT_PARTIAL_HARD : PCRE2_JIT_COMPLETE) == 0) {
        made->stack = pcre2_jit_stack_create(32 * 1024, 4 * 1024 * 1024, nullptr);
        pcre2_jit_stack_assign(made->context, nullptr, made->stack);
    }
    slot = std::move(made);
    return *slot;
}

RegexPattern::Match RegexPattern::find(QByteArrayView text, qsizetype from, bool utf8, bool moreToCome)
{
    return run(text, from, utf8, moreToCome, 0);
}

RegexPattern::Match RegexPattern::findNonEmptyAt(QByteArrayView text, qsizetype from, bool utf8,
                                                 bool moreToCome)
{
    return run(text, from, utf8, moreToCome, PCRE2_ANCHORED | PCRE2_NOTEMPTY_ATSTART);
}

RegexPattern::Match RegexPattern::run(QByteArrayView text, qsizetype from, bool utf8, bool moreToCome,
                                      uint32_t extraOptions)
{
    Compiled &c = compiled(utf8, moreToCome);
    m_last = &c;
    if (from > text.size())
        return {};
    // Hard: a match that more text could lengthen or move is held back, not
    // told as it stands.
    const uint32_t options =
        (utf8 ? PCRE2_NO_UTF_CHECK : 0) | (moreToCome ? PCRE2_PARTIAL_HARD : 0) | extraOptions;
    pcre2_set_callout(c.context, m_watch ? &RegexPattern::onCallout : nullptr, this);
    const int rc = pcre2_match(c.code, subject(text), PCRE2_SIZE(text.size()), PCRE2_SIZE(from), options,
                               c.data, c.context);
    if (rc == PCRE2_ERROR_CALLOUT) {
        if (m_watchError)
            std::rethrow_exception(std::exchange(m_watchError, nullptr));
        throw MatchStopped();
    }
    if (rc == PCRE2_ERROR_NOMATCH)
        return {};
    if (rc == PCRE2_ERROR_PARTIAL) {
        const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(c.data);
        return {qsizetype(ovector[0]), text.size(), true};
    }
    if (rc < 0) {
        switch (rc) {
        case PCRE2_ERROR_MATCHLIMIT:
        case PCRE2_ERROR_DEPTHLIMIT:
        case PCRE2_ERROR_HEAPLIMIT:
        case PCRE2_ERROR_JIT_STACKLIMIT:
            throw MatchLimitReached(
                tr("The regular expression needs too many steps on this text (match limit reached)"));
        default: {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(rc, message, sizeof message);
            throw Error(QString::fromUtf8(reinterpret_cast<const char *>(message)));
        }
        }
    }
    const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(c.data);
    // \K may set the start after the end; the match is then empty.
    const auto start = qsizetype(ovector[0]);
    return {start, std::max(start, qsizetype(ovector[1]))};
}

void RegexPattern::setWatch(std::function<bool()> watch)
{
    m_watch = std::move(watch);
    m_nextWatch = 0;
}

int RegexPattern::onCallout(pcre2_callout_block *, void *data)
{
    auto *self = static_cast<RegexPattern *>(data);
    // A coarse clock: this runs at every start of a match.
    const qint64 now = coarseMilliseconds();
    if (now < self->m_nextWatch)
        return 0;
    self->m_nextWatch = now + WatchInterval;
    try {
        return self->m_watch() ? 0 : PCRE2_ERROR_CALLOUT;
    } catch (...) {
        // Nothing may be thrown through PCRE2's frames; find() throws it.
        self->m_watchError = std::current_exception();
        return PCRE2_ERROR_CALLOUT;
    }
}

// Where to search after a match. An empty match has to move on by at least one byte, or find()
// would return it forever.
qsizetype RegexPattern::nextStart(QByteArrayView text, const Match &match, bool utf8)
{
    if (match.end > match.start)
        return match.end;
    const qsizetype at = match.end;
    if (at >= text.size())
        return at + 1;
    // An empty match at 4 before "\r\n" continues at 6.
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
        return at + 2; // one line end, never split
    if (utf8) {
        // Steps over the whole character, so the next search doesn't begin inside one; the minimum
        // of 1 keeps the loop moving whatever length is decoded.
        const utf8::Character ch = utf8::decode(text, at);
        return at + std::max(ch.length, 1);
    }
    return at + 1;
}

// Counted in characters, not bytes: (?<=abc)x gives 3. PCRE2 counts \b as 1, so whole words give
// at least 1. Reads the variant the constructor compiled.
qsizetype RegexPattern::lookBehind() const
{
    uint32_t characters = 0;
    pcre2_pattern_info(m_utf->code, PCRE2_INFO_MAXLOOKBEHIND, &characters);
    return qsizetype(characters);
}

// The whole match is not counted, and the whole-words wrapping uses a non-capturing group, so the
// numbers stay those of the pattern as typed.
int RegexPattern::groupCount() const
{
    uint32_t count = 0;
    pcre2_pattern_info(m_utf->code, PCRE2_INFO_CAPTURECOUNT, &count);
    return int(count);
}

// PCRE2 wants a null-terminated name, which a view doesn't promise, hence the copy. An unknown
// name, or one shared by several groups, gives -1.
int RegexPattern::groupNumber(QByteArrayView name) const
{
    const QByteArray terminated = name.toByteArray();
    const int number =
        pcre2_substring_number_from_name(m_utf->code, reinterpret_cast<PCRE2_SPTR>(terminated.constData()));
    return number > 0 ? number : -1;
}

// Pass the same text as to the last find(), since only offsets are stored; the result points into
// it. Group 0 is the whole match. A group that took no part gives an empty view.
QByteArrayView RegexPattern::group(QByteArrayView text, int number) const
{
    if (!m_last || number < 0 || uint32_t(number) >= pcre2_get_ovector_count(m_last->data))
        return {};
    const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(m_last->data);
    const PCRE2_SIZE start = ovector[2 * number], end = ovector[2 * number + 1];
    if (start == PCRE2_UNSET || end < start || end > PCRE2_SIZE(text.size()))
        return {};
    return text.sliced(qsizetype(start), qsizetype(end - start));
}

// Splits the replacement once into literals and group references, so expand() only joins parts:
// "a$1b" becomes "a", group 1, "b". Literals are stored in both encodings.
RegexReplacement::RegexReplacement(const QString &replacement, const RegexPattern &pattern)
{
    QString literal;
    const auto flush = [&] {
        if (literal.isEmpty())
            return;
        m_parts.push_back({literal.toUtf8(), toWindows1252(literal), -1});
        literal.clear();
    };
    const auto addGroup = [&](int number, const QString &written) {
        // Also catches the -1 that groupNumber() gives for an unknown name.
        if (number < 0 || number > pattern.groupCount())
            throw Error(QCoreApplication::translate("corvane::RegexPattern",
                                                    "The replacement refers to a group the pattern lacks: %1")
                            .arg(written));
        // The literal collected so far must go in before the group to keep the order.
        flush();
        m_parts.push_back({{}, {}, number});
    };
    const qsizetype n = replacement.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replacement[i];
        const QChar next = i + 1 < n ? replacement[i + 1] : QChar();
        if (c == u'$' && next == u'$') {
            literal += u'$';
            ++i;
        } else if (c == u'$' && next == u'{') {
            const qsizetype close = replacement.indexOf(u'}', i + 2);
            // Without a closing brace the "$" is plain text, and the loop goes on with "{".
            if (close < 0) {
                literal += c;
                continue;
            }
            const QString name = replacement.mid(i + 2, close - i - 2);
            bool isNumber = false;
            const int number = name.toInt(&isNumber);
            addGroup(isNumber ? number : pattern.groupNumber(name.toUtf8()),
                     replacement.mid(i, close - i + 1));
            i = close;
        } else if (c == u'$' && next.isDigit() && next.unicode() < 0x80) {
            // Two digits when the pattern has that many groups, else one.
            int number = next.digitValue();
            qsizetype used = 1;
            if (i + 2 < n && replacement[i + 2].isDigit() && replacement[i + 2].unicode() < 0x80 &&
                number * 10 + replacement[i + 2].digitValue() <= pattern.groupCount()) {
                // With 12 groups "$12" is group 12; with 3 groups it is group 1 followed by a
                // literal "2". "${1}2" forces the latter.
                number = number * 10 + replacement[i + 2].digitValue();
                used = 2;
            }
            addGroup(number, replacement.mid(i, used + 1));
            i += used;
        } else if (c == u'\\' && (next == u'n' || next == u'r' || next == u't' || next == u'\\')) {
            // Other escapes keep their backslash. Skipping the second character makes a typed \\n
            // a backslash and an "n", not a line feed.
            literal += next == u'n' ? u'\n' : next == u'r' ? u'\r' : next == u't' ? u'\t' : u'\\';
            ++i;
        } else {
            literal += c;
        }
    }
    flush();
}

// Call after find() on the same pattern and text, before the next find(). The utf8 flag must fit
// the text, as groups are copied from it byte for byte.
QByteArray RegexReplacement::expand(const RegexPattern &pattern, QByteArrayView text, bool utf8) const
{
    QByteArray out;
    for (const Part &part : m_parts) {
        if (part.group >= 0)
            out += pattern.group(text, part.group);
        else
            out += utf8 ? part.utf8 : part.legacy;
    }
    return out;
}

} // namespace corvane
