// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>

namespace corvane::complete {

// One name the completion list offers, with its short description.
struct Entry
{
    QByteArray name;
    QByteArray description;
};

// The browsers' HTML and CSS names (data/completion/web-data.txt, made by
// tools/make-completion-data): elements, attributes and their values, CSS
// properties and keywords, entities. Names are UTF-8 as in the page.
class WebData
{
public:
    // The shipped data, read at the first call: no start pays for it.
    static const WebData &shipped();
    static WebData parse(QByteArrayView text);

    const QList<Entry> &elements() const { return m_elements; }
    // The element's own attributes and the global ones, each name once.
    QList<Entry> attributesOf(QByteArrayView element) const;
    // The values of an enumerated attribute; empty for free text.
    QList<Entry> valuesOf(QByteArrayView element, QByteArrayView attribute) const;
    // Whether the attribute stands alone, without a value (hidden, disabled).
    bool isBoolean(QByteArrayView element, QByteArrayView attribute) const;
    const QList<Entry> &properties() const { return m_properties; }
    QList<Entry> keywordsOf(QByteArrayView property) const;
    const QList<Entry> &entities() const { return m_entities; }

private:
    struct Attribute
    {
        Entry entry;
        QByteArray valueSet;
    };
    const Attribute *findAttribute(QByteArrayView element, QByteArrayView attribute) const;

    QList<Entry> m_elements;
    QHash<QByteArray, QList<Attribute>> m_attributes; // by element
    QList<Attribute> m_globals;
    QHash<QByteArray, QList<Entry>> m_valueSets;
    QList<Entry> m_properties;
    QHash<QByteArray, QList<Entry>> m_keywords; // by property
    QList<Entry> m_entities;
};

} // namespace corvane::complete
