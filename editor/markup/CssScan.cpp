// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/markup/CssScan.h"

#include <Qsci/qscilexercss.h>

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace corvane::markup {

namespace {

using Css = QsciLexerCSS;

bool isIdentStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool isIdentChar(char c)
{
    return isIdentStart(c) || (c >= '0' && c <= '9');
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

QSet<QByteArray> wordsOf(int set)
{
    // The lists a .css file is coloured with, so both read alike.
    static const QsciLexerCSS lexer;
    QSet<QByteArray> words;
    if (const char *list = lexer.keywords(set))
        for (const QByteArray &word : QByteArray(list).split(' '))
            if (!word.isEmpty())
                words.insert(word);
    return words;
}

int propertyStyle(const QByteArray &name)
{
    static const QSet<QByteArray> css1 = wordsOf(1), css2 = wordsOf(3);
    const QByteArray lower = name.toLower();
    if (css1.contains(lower))
        return Css::CSS1Property;
    if (css2.contains(lower))
        return Css::CSS2Property;
    if (lower.startsWith("--"))
        return Css::Variable;
    return Css::UnknownProperty;
}

int pseudoClassStyle(const QByteArray &name)
{
    static const QSet<QByteArray> known = wordsOf(2);
    return known.contains(name.toLower()) ? Css::PseudoClass : Css::UnknownPseudoClass;
}

const QHash<QByteArray, QColor> &namedColours()
{
    static const QHash<QByteArray, QColor> names = [] {
        QHash<QByteArray, QColor> out;
        for (const QString &name : QColor::colorNames())
            if (name != QLatin1String("transparent"))
                out.insert(name.toLatin1(), QColor(name));
        out.insert("rebeccapurple", QColor(0x66, 0x33, 0x99)); // newer than Qt's list
        return out;
    }();
    return names;
}

// Numbers of a colour function: each with whether it ended in '%'.
struct Number
{
    double value = 0;
    bool percent = false;
};

QList<Number> numbersOf(QByteArrayView args, bool *ok)
{
    QList<Number> out;
    *ok = true;
    for (const QByteArray &part :
         args.toByteArray().replace(',', ' ').replace('/', ' ').simplified().split(' ')) {
        if (part.isEmpty())
            continue;
        Number n;
        QByteArray digits = part;
        if (digits.endsWith('%')) {
            n.percent = true;
            digits.chop(1);
        } else if (digits.toLower().endsWith("deg")) {
            digits.chop(3);
        }
        bool good = false;
        n.value = digits.toDouble(&good);
        *ok = *ok && good;
        out.append(n);
    }
    return out;
}

int channel(const Number &n)
{
    return std::clamp(int(std::lround(n.percent ? n.value * 255 / 100 : n.value)), 0, 255);
}

double alphaOf(const Number &n)
{
    return std::clamp(n.percent ? n.value / 100 : n.value, 0.0, 1.0);
}

QColor hexColour(QByteArrayView digits)
{
    const auto nibble = [&](qsizetype i) { return QByteArray(1, digits[i]).toInt(nullptr, 16); };
    const auto pair = [&](qsizetype i) { return digits.sliced(i, 2).toByteArray().toInt(nullptr, 16); };
    switch (digits.size()) {
    case 3:
    case 4:
        return QColor(nibble(0) * 17, nibble(1) * 17, nibble(2) * 17,
                      digits.size() == 4 ? nibble(3) * 17 : 255);
    case 6:
    case 8:
        return QColor(pair(0), pair(2), pair(4), digits.size() == 8 ? pair(6) : 255);
    }
    return {};
}

class Scanner
{
public:
    Scanner(QByteArrayView text, CssMode mode)
        : m_text(text)
    {
        m_contexts.append(mode == CssMode::Sheet ? Selector : Block);
    }

    CssScan run()
    {
        while (m_pos < m_text.size())
            step();
        return m_out;
    }

private:
    enum Context { Selector, Block, Value, AtPrelude };

    char at(qsizetype i) const { return i < m_text.size() ? m_text[i] : '\0'; }
    Context &context() { return m_contexts.last(); }
    void token(qsizetype start, qsizetype end, int style)
    {
        if (end <= start)
            return;
        // Touching pieces of one style are one token, as in "rgb(1,2,3)".
        if (!m_out.tokens.isEmpty()) {
            CssToken &last = m_out.tokens.last();
            if (last.start + last.length == start && last.style == style) {
                last.length = end - last.start;
                return;
            }
        }
        m_out.tokens.append({start, end - start, style});
    }
    qsizetype identEnd(qsizetype from) const
    {
        while (from < m_text.size() && (isIdentChar(m_text[from]) || m_text[from] == '\\'))
            from += m_text[from] == '\\' ? 2 : 1;
        return std::min(from, m_text.size());
    }

    void step()
    {
        const qsizetype start = m_pos;
        const char c = at(m_pos);
        if (c == '/' && at(m_pos + 1) == '*') {
            const qsizetype end = m_text.indexOf("*/", m_pos + 2);
            m_pos = end < 0 ? m_text.size() : end + 2;
            token(start, m_pos, Css::Comment);
        } else if (c == '"' || c == '\'') {
            string(c);
        } else if (c == '{') {
            openBlock();
        } else if (c == '}') {
            token(start, ++m_pos, Css::Operator);
            if (m_contexts.size() > 1)
                m_contexts.removeLast();
            else
                context() = m_contexts.size() == 1 && context() != Selector ? Block : Selector;
        } else if (c == ';') {
            token(start, ++m_pos, Css::Operator);
            if (context() == Value)
                context() = Block;
            else if (context() == AtPrelude)
                context() = Selector;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
            ++m_pos;
        } else {
            switch (context()) {
            case Selector:
                selector();
                break;
            case Block:
                property();
                break;
            case Value:
                value();
                break;
            case AtPrelude:
                ++m_pos;
                if (m_media)
                    token(start, m_pos, Css::MediaRule);
                break;
            }
        }
    }

    void string(char quote)
    {
        const qsizetype start = m_pos++;
        while (m_pos < m_text.size() && m_text[m_pos] != quote && m_text[m_pos] != '\n')
            m_pos += m_text[m_pos] == '\\' ? 2 : 1;
        m_pos = std::min(m_pos + 1, m_text.size());
        token(start, m_pos, quote == '"' ? Css::DoubleQuotedString : Css::SingleQuotedString);
    }

    void openBlock()
    {
        token(m_pos, m_pos + 1, Css::Operator);
        ++m_pos;
        // Rules inside @media, @supports and the like hold rules; the rest
        // (@font-face, @page, a rule) hold declarations.
        const bool group = context() == AtPrelude && m_groupRule;
        if (context() == AtPrelude)
            context() = Selector;
        m_contexts.append(group ? Selector : Block);
        m_groupRule = false;
    }

    void selector()
    {
        const qsizetype start = m_pos;
        const char c = at(m_pos);
        if (c == '@') {
            // The highlighter of .css files: '@' an operator, the name an
            // at-rule, and for @media what follows up to its '{' too.
            const qsizetype end = identEnd(m_pos + 1);
            const QByteArray name = m_text.sliced(m_pos + 1, end - m_pos - 1).toByteArray().toLower();
            m_groupRule = name == "media" || name == "supports" || name == "document" || name == "layer" ||
                          name == "container" || name == "scope";
            m_media = name == "media";
            token(start, start + 1, Css::Operator);
            token(start + 1, end, m_media ? Css::MediaRule : Css::AtRule);
            m_pos = std::max(end, m_pos + 1);
            context() = AtPrelude;
        } else if (c == '.') {
            m_pos = identEnd(m_pos + 1);
            token(start, m_pos, Css::ClassSelector);
        } else if (c == '#') {
            m_pos = identEnd(m_pos + 1);
            token(start, start + 1, Css::Operator);
            token(start + 1, m_pos, Css::IDSelector);
        } else if (c == ':') {
            const bool element = at(m_pos + 1) == ':';
            const qsizetype nameStart = m_pos + (element ? 2 : 1);
            m_pos = identEnd(nameStart);
            const QByteArray name = m_text.sliced(nameStart, m_pos - nameStart).toByteArray();
            token(start, nameStart, Css::Operator);
            token(nameStart, m_pos, element ? int(Css::PseudoElement) : pseudoClassStyle(name));
        } else if (c == '[') {
            const qsizetype end = m_text.indexOf(']', m_pos);
            m_pos = end < 0 ? m_text.size() : end + 1;
            token(start, start + 1, Css::Operator);
            token(start + 1, end < 0 ? m_pos : end, Css::Attribute);
            if (end >= 0)
                token(end, m_pos, Css::Operator);
        } else if (isIdentStart(c) || c == '*') {
            m_pos = c == '*' ? m_pos + 1 : identEnd(m_pos);
            token(start, m_pos, Css::Tag);
        } else {
            token(start, ++m_pos, Css::Operator);
        }
    }

    void property()
    {
        const qsizetype start = m_pos;
        const char c = at(m_pos);
        if (isIdentStart(c)) {
            m_pos = identEnd(m_pos);
            // A rule nested in a rule ("a { b:hover { } }") reads as a
            // property up to its ':'; what follows then is a value.
            token(start, m_pos, propertyStyle(m_text.sliced(start, m_pos - start).toByteArray()));
        } else if (c == ':') {
            token(start, ++m_pos, Css::Operator);
            context() = Value;
        } else {
            token(start, ++m_pos, Css::Operator);
        }
    }

    void value()
    {
        const qsizetype start = m_pos;
        const char c = at(m_pos);
        if (c == '!') {
            qsizetype end = m_pos + 1;
            while (at(end) == ' ')
                ++end;
            m_pos = identEnd(end);
            token(start, start + 1, Css::Operator);
            token(end, m_pos, Css::Important);
        } else if (c == '#') {
            m_pos = identEnd(m_pos + 1);
            token(start, m_pos, Css::Value);
            qsizetype digits = 0;
            while (start + 1 + digits < m_pos && isHex(m_text[start + 1 + digits]))
                ++digits;
            if (digits == m_pos - start - 1)
                colour(start, m_pos, hexColour(m_text.sliced(start + 1, digits)));
        } else if (isIdentStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '%') {
            m_pos = identEnd(m_pos + 1);
            token(start, m_pos, Css::Value);
            const QByteArray word = m_text.sliced(start, m_pos - start).toByteArray().toLower();
            if (at(m_pos) == '(' && (word == "rgb" || word == "rgba" || word == "hsl" || word == "hsla")) {
                const qsizetype close = m_text.indexOf(')', m_pos);
                if (close >= 0) {
                    const qsizetype end = close + 1;
                    colour(start, end, parseCssColour(m_text.sliced(start, end - start)));
                }
            } else if (const auto found = namedColours().constFind(word); found != namedColours().cend()) {
                colour(start, m_pos, *found);
            }
        } else {
            // Commas, slashes and brackets are part of the value there.
            token(start, ++m_pos, Css::Value);
        }
    }

    void colour(qsizetype start, qsizetype end, const QColor &colour)
    {
        if (colour.isValid())
            m_out.colours.append({start, end - start, colour});
    }

    QByteArrayView m_text;
    qsizetype m_pos = 0;
    QList<Context> m_contexts;
    bool m_groupRule = false;
    bool m_media = false;
    CssScan m_out;
};

} // namespace

CssScan scanCss(QByteArrayView text, CssMode mode)
{
    return Scanner(text, mode).run();
}

QColor parseCssColour(QByteArrayView text)
{
    const QByteArray t = text.trimmed().toByteArray().toLower();
    if (t.startsWith('#')) {
        const QByteArray digits = t.mid(1);
        if (!std::all_of(digits.begin(), digits.end(), isHex))
            return {};
        return hexColour(digits);
    }
    const qsizetype open = t.indexOf('(');
    if (open < 0)
        return namedColours().value(t);
    if (!t.endsWith(')'))
        return {};
    const QByteArray name = t.left(open).trimmed();
    bool ok = false;
    const QList<Number> n = numbersOf(QByteArrayView(t).sliced(open + 1, t.size() - open - 2), &ok);
    if (!ok || (n.size() != 3 && n.size() != 4))
        return {};
    QColor colour;
    if (name == "rgb" || name == "rgba")
        colour = QColor(channel(n[0]), channel(n[1]), channel(n[2]));
    else if (name == "hsl" || name == "hsla")
        colour = QColor::fromHslF(float(std::fmod(std::fmod(n[0].value, 360) + 360, 360) / 360),
                                  float(std::clamp(n[1].value / 100, 0.0, 1.0)),
                                  float(std::clamp(n[2].value / 100, 0.0, 1.0)));
    else
        return {};
    if (n.size() == 4)
        colour.setAlphaF(float(alphaOf(n[3])));
    return colour.toRgb();
}

QByteArray formatCssColour(const QColor &colour, QByteArrayView like)
{
    const QColor c = colour.toRgb();
    const QByteArray original = like.trimmed().toByteArray();
    const QByteArray lower = original.toLower();
    const bool opaque = c.alpha() == 255;
    const auto hex = [&](int digits) {
        QByteArray out = "#";
        const int parts[4] = {c.red(), c.green(), c.blue(), c.alpha()};
        const int count = digits == 3 || digits == 6 ? 3 : 4;
        for (int i = 0; i < count; ++i)
            out += digits <= 4 ? QByteArray::number(parts[i] / 17, 16)
                               : QByteArray::number(parts[i], 16).rightJustified(2, '0');
        // Upper-case digits where the original had them.
        return original != lower ? out.toUpper() : out;
    };
    const auto shortens = [&] {
        return c.red() % 17 == 0 && c.green() % 17 == 0 && c.blue() % 17 == 0 && c.alpha() % 17 == 0;
    };
    const qsizetype open = lower.indexOf('(');
    if (lower.startsWith('#')) {
        const qsizetype digits = lower.size() - 1;
        if ((digits == 3 || digits == 4) && shortens())
            return hex(opaque && digits == 3 ? 3 : 4);
        return hex(opaque && digits != 8 && digits != 4 ? 6 : 8);
    }
    if (open < 0) {
        for (auto it = namedColours().cbegin(); it != namedColours().cend(); ++it)
            if (opaque && it.value() == c)
                return original == lower ? it.key()
                                         : (original == original.toUpper() ? it.key().toUpper() : it.key());
        return opaque ? hex(6) : hex(8);
    }
    QByteArray name = original.left(open).trimmed();
    const QByteArray args = lower.mid(open + 1);
    const bool commas = args.contains(',');
    // Percentages where the original has them and they hold the colour exactly.
    const auto exactInPercent = [](int v) {
        return std::lround(std::lround(v * 100 / 255.0) * 255 / 100.0) == v;
    };
    const bool percents = lower.startsWith("rgb") &&
                          args.left(args.indexOf(commas ? ',' : ' ')).contains('%') &&
                          exactInPercent(c.red()) && exactInPercent(c.green()) && exactInPercent(c.blue());
    bool parsed = false;
    const bool withAlpha = !opaque || numbersOf(args.left(args.size() - 1), &parsed).size() == 4;
    QList<QByteArray> parts;
    if (lower.startsWith("hsl")) {
        const float h = std::max(c.hslHueF(), 0.0f);
        parts = {QByteArray::number(std::lround(h * 360) % 360),
                 QByteArray::number(std::lround(c.hslSaturationF() * 100)) + '%',
                 QByteArray::number(std::lround(c.lightnessF() * 100)) + '%'};
    } else {
        for (const int v : {c.red(), c.green(), c.blue()})
            parts.append(percents ? QByteArray::number(std::lround(v * 100 / 255.0)) + '%'
                                  : QByteArray::number(v));
    }
    QByteArray out = name;
    if (withAlpha && commas && !name.endsWith('a') && !name.endsWith('A'))
        out += name == name.toUpper() ? "A" : "a";
    out += '(' + parts.join(commas ? ", " : " ");
    if (withAlpha)
        out += (commas ? ", " : " / ") + QByteArray::number(std::round(c.alphaF() * 100) / 100, 'g', 3);
    return out + ')';
}

} // namespace corvane::markup
