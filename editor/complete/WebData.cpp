// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/complete/WebData.h"

#include "editor/base/AppPaths.h"

#include <QFile>
#include <QSet>

namespace corvane::complete {

namespace {

// Reads a tab-separated table of HTML and CSS names and answers lookups in it. The first field of
// a line tells its kind, and attribute, value and keyword lines belong to the latest element,
// value set or property line above them, so the order of lines matters. One parsed copy serves the
// whole run and is handed out as const. A value lookup first finds the attribute, the element's
// own before the global ones, and then follows the name of its value set.
QList<QByteArrayView> fields(QByteArrayView line)
{
    QList<QByteArrayView> out;
    qsizetype from = 0;
    for (qsizetype tab = line.indexOf('\t'); tab >= 0; tab = line.indexOf('\t', from)) {
        out.append(line.sliced(from, tab - from));
        from = tab + 1;
    }
    out.append(line.sliced(from));
    return out;
}

// A field missing at the end of a line reads as empty, so a line may leave out its description.
QByteArray field(const QList<QByteArrayView> &f, qsizetype i)
{
    return i < f.size() ? f[i].toByteArray() : QByteArray();
}

// Only the name asked for is lowered. The tables keep the data's spelling, so names looked up this
// way must be in lower case there.
QByteArray lower(QByteArrayView name)
{
    return name.toByteArray().toLower();
}

} // namespace

const WebData &WebData::shipped()
{
    static const WebData data = [] {
        QFile file(programFile(QStringLiteral("completion/web-data.txt")));
        // A file that cannot be opened gives empty data for the rest of the run: lookups then find
        // nothing and no list opens. parse copies what it keeps, so the bytes read need not
        // outlive the call.
        return file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : WebData();
    }();
    return data;
}

WebData WebData::parse(QByteArrayView text)
{
    WebData data;
    // These carry over from line to line: after an "e" line for img, each "a" line goes under img
    // until the next "e" line.
    QByteArray element, valueSet, property;
    qsizetype from = 0;
    while (from < text.size()) {
        // The last line may lack its line break. Its end is then the text's size, and from moves
        // past it, which ends the loop.
        qsizetype end = text.indexOf('\n', from);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(from, end - from);
        from = end + 1;
        if (line.isEmpty() || line.front() == '#')
            continue;
        const QList<QByteArrayView> f = fields(line);
        const QByteArrayView kind = f[0];
        if (kind == "e") {
            element = field(f, 1);
            data.m_elements.append({element, field(f, 2)});
        } else if (kind == "a" || kind == "g") {
            // The line holds name, value set and description in this order, while the entry comes
            // first in the struct; hence 1, 3 and then 2.
            Attribute attribute{{field(f, 1), field(f, 3)}, field(f, 2)};
            if (kind == "g")
                data.m_globals.append(attribute);
            else
                data.m_attributes[element].append(attribute);
        } else if (kind == "s") {
            valueSet = field(f, 1);
        } else if (kind == "v") {
            data.m_valueSets[valueSet].append({field(f, 1), field(f, 2)});
        } else if (kind == "p") {
            property = field(f, 1);
            data.m_properties.append({property, field(f, 2)});
        } else if (kind == "k") {
            data.m_keywords[property].append({field(f, 1), field(f, 2)});
        } else if (kind == "n") {
            data.m_entities.append({field(f, 1), field(f, 2)});
        }
    }
    return data;
}

QList<Entry> WebData::attributesOf(QByteArrayView element) const
{
    QList<Entry> out;
    QSet<QByteArray> seen;
    const auto add = [&](const QList<Attribute> &list) {
        for (const Attribute &a : list)
            if (!seen.contains(a.entry.name)) {
                seen.insert(a.entry.name);
                out.append(a.entry);
            }
    };
    // The element's own attributes go in first, so a global one of the same name is dropped.
    // findAttribute searches in the same order, which keeps the list and the values in step.
    add(m_attributes.value(lower(element)));
    add(m_globals);
    return out;
}

// The pointer leads into this object's own lists and holds only while they are not changed.
const WebData::Attribute *WebData::findAttribute(QByteArrayView element, QByteArrayView attribute) const
{
    const QByteArray name = lower(attribute);
    const auto own = m_attributes.constFind(lower(element));
    if (own != m_attributes.cend())
        for (const Attribute &a : *own)
            if (a.entry.name == name)
                return &a;
    for (const Attribute &a : m_globals)
        if (a.entry.name == name)
            return &a;
    return nullptr;
}

QList<Entry> WebData::valuesOf(QByteArrayView element, QByteArrayView attribute) const
{
    const Attribute *a = findAttribute(element, attribute);
    // An unknown attribute and a value set without values both give an empty list, which callers
    // take as free text.
    return a ? m_valueSets.value(a->valueSet) : QList<Entry>();
}

bool WebData::isBoolean(QByteArrayView element, QByteArrayView attribute) const
{
    // The data marks attributes without a value by the set "v", which lists no values.
    const Attribute *a = findAttribute(element, attribute);
    return a && a->valueSet == "v";
}

QList<Entry> WebData::keywordsOf(QByteArrayView property) const
{
    QList<Entry> out;
    QSet<QByteArray> seen;
    // A keyword listed twice for a property is offered once, with its first description.
    for (const Entry &e : m_keywords.value(lower(property)))
        if (!seen.contains(e.name)) {
            seen.insert(e.name);
            out.append(e);
        }
    return out;
}

} // namespace corvane::complete
