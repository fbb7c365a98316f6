// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QSettings;

namespace corvane {

// One stored value of a window. The key is "control.Property" after the
// control's objectName (the window names itself by its own objectName):
// Items, Checked, Text, ItemIndex, Value, Visible, or a Qt property the
// control declares (a file name box's FileName). While nothing is stored, a
// key with a default gives that default; one without leaves its control as
// the code that opened the window filled it.
struct SettingsKey
{
    const char *key;
    QVariant defaultValue = {};
};

// The settings of one window, each key declared once: the section they live
// in and what is kept there besides the window's geometry.
class FormSettings
{
public:
    enum Extra {
        None = 0,
        State = 1,         // a main window's toolbars and docks
        ActiveControl = 2, // the name of the control that had the focus
    };

    FormSettings(QString section, std::initializer_list<SettingsKey> keys, int extras = None);

    const QString &section() const { return m_section; }
    const QList<SettingsKey> &keys() const { return m_keys; }
    int extras() const { return m_extras; }

    // One key's stored value, or its default; for readers without the window.
    QVariant value(QSettings &store, const char *key) const;

private:
    QString m_section;
    QList<SettingsKey> m_keys;
    int m_extras;
};

// Saves and restores a window's geometry and the keys of its table in the
// table's section of a settings store.
class FormSettingsStore
{
public:
    // Sets one restored value on its control instead of the store's own
    // setter; returns false to leave it to the store.
    using Restorer = std::function<bool(QWidget *control, const QString &property, const QVariant &value)>;

    FormSettingsStore(QWidget *window, const FormSettings &settings, Restorer restorer = {});
    // A table written out at the call.
    FormSettingsStore(QWidget *window, const QString &section, std::initializer_list<SettingsKey> keys,
                      bool withState = false);

    // Both throw when the settings store cannot be read or written. A stored
    // list replaces a control's items only when it holds at least one entry.
    void restore(QSettings &store) const;
    void save(QSettings &store) const;

private:
    QWidget *control(const QString &name) const;
    QWidget *focusedControl() const;

    QPointer<QWidget> m_window;
    FormSettings m_settings;
    Restorer m_restorer;
};

// Throws when the store could not be read or written.
void checkSettingsStatus(const QSettings &store);

} // namespace corvane
