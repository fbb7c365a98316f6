#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QSettings;

namespace corvane {

// Saves and restores a window's geometry and a list of its controls' properties
// in one settings section. Properties are named "control.Property" after the
// control's objectName: Items, Checked, Text, ItemIndex, Value, Visible, or
// any Qt property the control declares (a file name box's FileName).
// The window itself is named by its own objectName.
class FormSettingsStore
{
public:
    FormSettingsStore(QWidget *window, QString section, QStringList properties,
                      bool withState = false);

    // Both throw when the settings store cannot be read or written.
    void restore(QSettings &store) const;
    void save(QSettings &store) const;

    // Through the program's own settings.
    void restore() const;
    void save() const;

private:
    QWidget *control(const QString &name) const;

    QPointer<QWidget> m_window;
    QString m_section;
    QStringList m_properties;
    bool m_withState;
};

} // namespace corvane
