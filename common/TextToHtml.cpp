#include "common/TextToHtml.h"

#include "common/uESStrUtils.h"

#include <array>
#include <cstring>

namespace corvane {

namespace {

constexpr QByteArrayView LineEnd("\r\n");

// The three fixed lines before the header.
TextLines pageHead(const TTextToHtmlOptions &o)
{
    TextLines lines;
    lines.append("<HTML><HEAD><TITLE>" + o.Title + "</TITLE></HEAD>\n\r");
    lines.append("<BODY TEXT=\"" + o.TextColor + "\" BGCOLOR=\"" + o.BackgroundColor + "\" LINK=\""
                 + o.LinkColor + "\" VLINK=\"" + o.VisitedLinkColor + "\" ALINK=\""
                 + o.ActiveLinkColor + "\">");
    lines.append("<H1 align=\"Center\">" + o.Title + "</H1>");
    return lines;
}

TextLines pageTail(const TTextToHtmlOptions &o)
{
    return {"</BODY>", "</HTML>", o.GeneratorComment};
}

struct Affixes
{
    QByteArrayView before;
    QByteArrayView after;
};

Affixes affixesOf(TLineForm form, const TTextToHtmlOptions &o)
{
    switch (form) {
    case lfParagraph:
        return {o.ParagraphOpenTag, "</P>"};
    case lfBreak:
        return {{}, "<BR>"};
    case lfPlain:
        break;
    }
    return {};
}

// Byte classes for the one-pass scanner.
enum : unsigned char { Plain, Lt, Gt, Quot, Cr, Lf };

constexpr std::array<unsigned char, 256> makeClasses()
{
    std::array<unsigned char, 256> t{};
    t['<'] = Lt;
    t['>'] = Gt;
    t['"'] = Quot;
    t['\r'] = Cr;
    t['\n'] = Lf;
    return t;
}
constexpr std::array<unsigned char, 256> Classes = makeClasses();

// Bytes an escape adds, by class: "&lt;" and "&gt;" replace one byte by four, "&quot;" by six.
constexpr qsizetype EscapeGrowth[] = {0, 3, 3, 5};

inline unsigned char classOf(char c)
{
    return Classes[static_cast<unsigned char>(c)];
}

// Writes the escaped [p, end) at out and returns the position after it.
char *writeEscaped(char *out, const char *p, const char *end)
{
    while (p < end) {
        const char *start = p;
        while (p < end && classOf(*p) == Plain)
            ++p;
        std::memcpy(out, start, p - start);
        out += p - start;
        if (p == end)
            break;
        switch (classOf(*p)) {
        case Lt:
            std::memcpy(out, "&lt;", 4);
            out += 4;
            break;
        case Gt:
            std::memcpy(out, "&gt;", 4);
            out += 4;
            break;
        default:
            std::memcpy(out, "&quot;", 6);
            out += 6;
            break;
        }
        ++p;
    }
    return out;
}

char *writeBytes(char *out, QByteArrayView bytes)
{
    if (bytes.isEmpty()) // an empty view may hold no pointer at all
        return out;
    std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

qsizetype linesSize(const TextLines &lines)
{
    qsizetype size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + LineEnd.size();
    return size;
}

char *writeLines(char *out, const TextLines &lines)
{
    for (const QByteArray &line : lines) {
        out = writeBytes(out, line);
        out = writeBytes(out, LineEnd);
    }
    return out;
}

// What the input holds, found in one pass before writing: the number of lines
// and the size of all lines once escaped, so the page is allocated once.
struct InputMeasure
{
    qsizetype lines = 0;
    qsizetype escapedBytes = 0;
};

InputMeasure measure(QByteArrayView text)
{
    InputMeasure m;
    qsizetype special = 0;
    qsizetype terminators = 0;
    const char *p = text.data();
    const char *end = p + text.size();
    bool open = false; // a line has started and not yet ended
    while (p < end) {
        const unsigned char c = classOf(*p);
        if (c == Cr || c == Lf) {
            ++m.lines;
            ++terminators;
            open = false;
            if (c == Cr && p + 1 < end && p[1] == '\n') {
                ++terminators;
                ++p;
            }
        } else {
            open = true;
            if (c != Plain)
                special += EscapeGrowth[c];
        }
        ++p;
    }
    if (open)
        ++m.lines;
    m.escapedBytes = text.size() - terminators + special;
    return m;
}

} // namespace

QByteArray escapeHtmlLine(QByteArrayView line)
{
    qsizetype size = line.size();
    for (const char c : line) {
        const unsigned char k = classOf(c);
        if (k >= Lt && k <= Quot)
            size += EscapeGrowth[k];
    }
    if (size == line.size())
        return line.toByteArray();
    QByteArray out(size, Qt::Uninitialized);
    writeEscaped(out.data(), line.data(), line.data() + line.size());
    return out;
}

QByteArray ReplaceAllText(const QByteArray &source, const QByteArray &pattern,
                          const QByteArray &replacement)
{
    return ReplaceString(source, pattern, replacement, rfReplaceAll | rfIgnoreCase);
}

TextLines ConvertTextToHtml(const TTextToHtmlOptions &options, const TextLines &header,
                            const TextLines &input, const TextLines &footer,
                            const TextToHtmlProgress &progress)
{
    TextLines page = pageHead(options);
    page.reserve(page.size() + header.size() + input.size() * options.LineForms.size()
                 + footer.size() + 3);
    page.append(header);
    const qsizetype n = input.size();
    for (qsizetype i = 0; i < n; ++i) {
        QByteArray line = ReplaceAllText(input[i], "<", "&lt;");
        line = ReplaceAllText(line, ">", "&gt;");
        line = ReplaceAllText(line, "\"", "&quot;");
        for (const TLineForm form : options.LineForms) {
            const Affixes a = affixesOf(form, options);
            page.append(a.before.toByteArray() + line + a.after.toByteArray());
        }
        if (progress)
            progress(i, n);
    }
    page.append(footer);
    if (progress)
        progress(0, n);
    page.append(pageTail(options));
    return page;
}

QByteArray convertTextFileToHtml(const TTextToHtmlOptions &options, const TextLines &header,
                                 QByteArrayView inputFile, const TextLines &footer,
                                 const TextToHtmlProgress &progress)
{
    if (const void *nul = inputFile.isEmpty() ? nullptr : std::memchr(inputFile.data(), 0, inputFile.size()))
        inputFile = inputFile.first(static_cast<const char *>(nul) - inputFile.data());

    const TextLines head = pageHead(options);
    const TextLines tail = pageTail(options);
    const InputMeasure m = measure(inputFile);
    qsizetype affixBytes = 0;
    for (const TLineForm form : options.LineForms) {
        const Affixes a = affixesOf(form, options);
        affixBytes += a.before.size() + a.after.size() + LineEnd.size();
    }
    const qsizetype forms = options.LineForms.size();
    const qsizetype size = linesSize(head) + linesSize(header) + forms * m.escapedBytes
                           + m.lines * affixBytes + linesSize(footer) + linesSize(tail);

    QByteArray page(size, Qt::Uninitialized);
    char *out = writeLines(page.data(), head);
    out = writeLines(out, header);

    const char *p = inputFile.data();
    const char *end = p + inputFile.size();
    for (qsizetype i = 0; i < m.lines; ++i) {
        const char *start = p;
        while (p < end && *p != '\n' && *p != '\r')
            ++p;
        const char *lineEnd = p;
        if (p < end && *p++ == '\r' && p < end && *p == '\n')
            ++p;
        for (const TLineForm form : options.LineForms) {
            const Affixes a = affixesOf(form, options);
            out = writeBytes(out, a.before);
            out = writeEscaped(out, start, lineEnd);
            out = writeBytes(out, a.after);
            out = writeBytes(out, LineEnd);
        }
        if (progress)
            progress(i, m.lines);
    }

    out = writeLines(out, footer);
    if (progress)
        progress(0, m.lines);
    out = writeLines(out, tail);
    Q_ASSERT(out == page.data() + page.size());
    return page;
}

} // namespace corvane
