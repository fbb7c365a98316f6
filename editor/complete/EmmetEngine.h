// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QJSEngine;

namespace corvane::complete {

// One place of an expansion to fill in: bytes [start, end) of its text.
struct Field
{
    int index = 0; // Emmet's number; Tab visits them in its order
    long start = 0;
    long end = 0;
};

struct Expansion
{
    QByteArray text; // UTF-8, the fields' marks removed
    QList<Field> fields;
};

struct FoundAbbreviation
{
    QString abbreviation;
    qsizetype start = 0; // in the line before the caret, in UTF-16 units
};

// The emmet package (data/emmet/emmet.js) in a JavaScript engine of its own,
// started at the first use so no start pays for it.
class EmmetEngine
{
public:
    enum class Syntax { Markup, Stylesheet };

    static EmmetEngine &shared();
    ~EmmetEngine();

    // Why the script could not be loaded; empty once it runs.
    QString error();
    // The abbreviation that ends the text (what stands before the caret).
    std::optional<FoundAbbreviation> extract(const QString &lineBefore, Syntax syntax);
    // The abbreviation expanded, each new line after the first beginning
    // with indent, lines broken by eol; wrapped: the lines it goes around.
    // Nothing when it is no abbreviation.
    std::optional<Expansion> expand(const QString &abbreviation, Syntax syntax, const QByteArray &indent,
                                    const QByteArray &eol, const QStringList &wrapped = {});

private:
    EmmetEngine() = default;
    bool load();

    std::unique_ptr<QJSEngine> m_js;
    QString m_error;
    bool m_tried = false;
};

// Emmet's output with its field marks read out (for tests and the engine).
Expansion readFields(const QString &marked, const QByteArray &indent, const QByteArray &eol);

} // namespace corvane::complete
