// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>

class QsciScintilla;

namespace corvane {

// One choice of a Choice option: the value stored and its caption.
struct OptionChoice
{
    const char *value;
    const char *caption; // QT_TRANSLATE_NOOP("corvane::EditorOptions", ...)
};

// One row of the options table. The Options dialog shows each row on its
// page as a check box "chk<key>" or a list "cbo<key>".
struct OptionRow
{
    enum class Page { Editing, View, Files };
    enum class Kind { Check, Choice };

    const char *key; // also the settings key in the group "Options"
    Page page;
    const char *caption; // QT_TRANSLATE_NOOP("corvane::EditorOptions", ...)
    Kind kind;
    QList<OptionChoice> choices; // Choice only
    QVariant defaultValue;       // false for a Check unless said otherwise
};

// The user's options, one store for the application. A value is read from
// the settings at each call, so every window and test sees the same.
class EditorOptions : public QObject
{
    Q_OBJECT

public:
    using EditorApplier = std::function<void(QsciScintilla &)>;

    static EditorOptions &instance();
    static const QList<OptionRow> &rows();
    static const OptionRow *row(const QString &key); // null for a key not in the table
    static QString pageCaption(OptionRow::Page page);
    static QString caption(const char *text); // a row's caption, translated

    QVariant value(const QString &key) const;
    bool isOn(const QString &key) const;
    // Stores it and emits changed, when it differs from the value held.
    void setValue(const QString &key, const QVariant &value);

    // Puts the options of that applier on an editor. It runs on every editor
    // added (now and later), again when one of keys changes (any option when
    // keys is empty), and whenever applyEditorOptions runs on the editor
    // (its highlighter changed). It must be cheap and may run many times.
    // An applier of the same name replaces the earlier one.
    void addEditorApplier(const QString &name, const QStringList &keys, EditorApplier apply);
    // Takes an editor into the options' care; it leaves by itself when deleted.
    void addEditor(QsciScintilla *editor);
    // Runs every applier on it.
    void applyEditorOptions(QsciScintilla &editor) const;
    QList<QsciScintilla *> editors() const;

signals:
    void changed(const QString &key, const QVariant &value);

private:
    explicit EditorOptions(QObject *parent = nullptr);
    void applyChanged(const QString &key);

    struct Applier
    {
        QString name;
        QStringList keys;
        EditorApplier apply;
    };
    QList<Applier> m_appliers;
    QList<QPointer<QsciScintilla>> m_editors;
};

} // namespace corvane
