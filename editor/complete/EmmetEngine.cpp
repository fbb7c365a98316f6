// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/complete/EmmetEngine.h"

#include "editor/base/AppPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>

#include <algorithm>

namespace corvane::complete {

namespace {

// Emmet writes each field through output.field; these marks, which no page
// text holds, open a field, end its number and close it.
constexpr char16_t FieldOpen = 0x01;
constexpr char16_t FieldNumber = 0x02;
constexpr char16_t FieldClose = 0x03;

// Gives the script a module and exports of its own, as a CommonJS loader does, and evaluates to
// what it leaves in module.exports. The line break after %1 keeps a line comment at the script's
// end from swallowing the return.
const char *const Wrapper = "(function () { var exports = {}; var module = { exports: exports };\n%1\n"
                            "return module.exports; })()";
// The marks written here must stay the same as the three constants above, which readFields looks
// for. Field 1 with the placeholder x comes out as 0x01, 1, 0x02, x, 0x03.
const char *const FieldFunction = "(function (index, placeholder) {"
                                  " return '\\u0001' + index + '\\u0002' + placeholder + '\\u0003'; })";

} // namespace

EmmetEngine &EmmetEngine::shared()
{
    static EmmetEngine engine;
    return engine;
}

// Defined here, where QJSEngine is a complete type: the header only declares it, and the
// unique_ptr has to delete it.
EmmetEngine::~EmmetEngine() = default;

// Tries only once. Later calls return the first outcome, so a script that failed to load stays
// failed for the rest of the run.
bool EmmetEngine::load()
{
    if (m_tried)
        return m_error.isEmpty();
    // Set before the work, because the two expansions at the end call load() again. They then find
    // m_error empty and go on instead of loading without end.
    m_tried = true;
    const QString path = programFile(QStringLiteral("emmet/emmet.js"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error =
            QCoreApplication::translate("EmmetEngine", "Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    m_js = std::make_unique<QJSEngine>();
    const QJSValue emmet =
        m_js->evaluate(QString::fromLatin1(Wrapper).arg(QString::fromUtf8(file.readAll())), path);
    if (emmet.isError() || !emmet.property(QStringLiteral("default")).isCallable()) {
        // The message is put together before the engine is dropped, since emmet's value lives in
        // that engine.
        m_error =
            QCoreApplication::translate("EmmetEngine", "Cannot start %1: %2").arg(path, emmet.toString());
        m_js.reset();
        return false;
    }
    // Kept as global properties, so that extract and expand can fetch them by name at each call.
    m_js->globalObject().setProperty(QStringLiteral("emmet"), emmet);
    m_js->globalObject().setProperty(QStringLiteral("emmetField"),
                                     m_js->evaluate(QLatin1String(FieldFunction)));
    // Emmet reads its CSS snippets anew at each expansion unless given a
    // cache to keep them in (8 ms a time).
    m_js->globalObject().setProperty(QStringLiteral("emmetCache"), m_js->newObject());
    // Emmet reads its snippets at its first expansion of each kind: done here,
    // so the first abbreviation a person expands takes as long as the next.
    expand(QStringLiteral("p"), Syntax::Markup, {}, "\n");
    expand(QStringLiteral("m0"), Syntax::Stylesheet, {}, "\n");
    return true;
}

QString EmmetEngine::error()
{
    load();
    return m_error;
}

std::optional<FoundAbbreviation> EmmetEngine::extract(const QString &lineBefore, Syntax syntax)
{
    if (!load())
        return std::nullopt;
    QJSValue options = m_js->newObject();
    options.setProperty(QStringLiteral("type"),
                        syntax == Syntax::Markup ? QStringLiteral("markup") : QStringLiteral("stylesheet"));
    // The text ends at the caret, so there are no closing quotes or brackets after it to look
    // past.
    options.setProperty(QStringLiteral("lookAhead"), false);
    const QJSValue found = m_js->globalObject()
                               .property(QStringLiteral("emmet"))
                               .property(QStringLiteral("extract"))
                               .call({lineBefore, int(lineBefore.size()), options});
    // An error is an object too, so it needs a test of its own beside isObject.
    if (found.isError() || !found.isObject())
        return std::nullopt;
    FoundAbbreviation out;
    out.abbreviation = found.property(QStringLiteral("abbreviation")).toString();
    out.start = found.property(QStringLiteral("start")).toInt();
    if (out.abbreviation.isEmpty())
        return std::nullopt;
    return out;
}

// Calls the package's default function with a config built anew each time; only the cache is
// shared between calls. A script error, or an output that is empty or no string, counts as no
// abbreviation.
std::optional<Expansion> EmmetEngine::expand(const QString &abbreviation, Syntax syntax,
                                             const QByteArray &indent, const QByteArray &eol,
                                             const QStringList &wrapped)
{
    if (!load())
        return std::nullopt;
    QJSValue config = m_js->newObject();
    const bool markup = syntax == Syntax::Markup;
    config.setProperty(QStringLiteral("type"),
                       markup ? QStringLiteral("markup") : QStringLiteral("stylesheet"));
    config.setProperty(QStringLiteral("syntax"), markup ? QStringLiteral("html") : QStringLiteral("css"));
    QJSValue options = m_js->newObject();
    options.setProperty(QStringLiteral("output.field"),
                        m_js->globalObject().property(QStringLiteral("emmetField")));
    config.setProperty(QStringLiteral("options"), options);
    config.setProperty(QStringLiteral("cache"), m_js->globalObject().property(QStringLiteral("emmetCache")));
    // Without lines to wrap, the text key is left out and the abbreviation expands by itself.
    if (!wrapped.isEmpty()) {
        QJSValue lines = m_js->newArray(uint(wrapped.size()));
        for (int i = 0; i < wrapped.size(); ++i)
            lines.setProperty(quint32(i), wrapped[i]);
        config.setProperty(QStringLiteral("text"), lines);
    }
    const QJSValue out = m_js->globalObject()
                             .property(QStringLiteral("emmet"))
                             .property(QStringLiteral("default"))
                             .call({abbreviation, config});
    if (out.isError() || !out.isString() || out.toString().isEmpty())
        return std::nullopt;
    return readFields(out.toString(), indent, eol);
}

Expansion readFields(const QString &marked, const QByteArray &indent, const QByteArray &eol)
{
    Expansion out;
    QList<Field> open;
    qsizetype i = 0;
    QString plain; // the text between marks, turned into bytes a piece at a time
    const auto flush = [&] {
        QByteArray bytes = plain.toUtf8();
        // Only the new piece is changed, so line ends written earlier are not touched again. With
        // CRLF and an indent of two spaces, a line break becomes four bytes.
        bytes.replace("\n", eol + indent);
        out.text += bytes;
        plain.clear();
    };
    while (i < marked.size()) {
        const char16_t c = marked[i].unicode();
        if (c == FieldOpen) {
            flush();
            const qsizetype numberEnd = marked.indexOf(QChar(FieldNumber), i + 1);
            // An open mark whose number never ends stops the reading; what stood before it has
            // been flushed and is kept.
            if (numberEnd < 0)
                break;
            // The end is filled in at the close mark. A field that is never closed stays on the
            // stack and is not returned.
            open.append({marked.mid(i + 1, numberEnd - i - 1).toInt(), out.text.size(), 0});
            i = numberEnd + 1;
        } else if (c == FieldClose && !open.isEmpty()) {
            flush();
            Field field = open.takeLast();
            field.end = out.text.size();
            out.fields.append(field);
            ++i;
        } else {
            // A close mark with no field open also lands here and is kept as text.
            plain += marked[i];
            ++i;
        }
    }
    flush();
    // Fields were added in the order they closed, an inner one before the one around it. Sorting
    // by number, then by start, puts them in the order Tab needs.
    std::stable_sort(out.fields.begin(), out.fields.end(), [](const Field &a, const Field &b) {
        return a.index != b.index ? a.index < b.index : a.start < b.start;
    });
    return out;
}

} // namespace corvane::complete
