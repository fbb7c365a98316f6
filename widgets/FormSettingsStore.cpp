// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FormSettingsStore.h"

#include "common/Errors.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>

namespace corvane {

namespace {
// The window's own keys, beside its controls' "control.Property" keys.
constexpr char GeometryKey[] = "Geometry";
constexpr char StateKey[] = "State";
constexpr char ActiveControlKey[] = "ActiveControl";

// Texts in list order; a widget that is neither a combo box nor a list widget gives an empty list.
QStringList itemsOf(QWidget *w)
{
    QStringList items;
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
    }
    return items;
}

void setItems(QWidget *w, const QStringList &items)
{
    // An empty list leaves the control's present items in place.
    if (items.isEmpty())
        return;
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // Clearing and refilling changes the edit text, so it is put aside and set again. A box
        // that is not editable does not get its selection back here, so a table that stores both
        // needs Items before ItemIndex.
        const QString text = combo->currentText();
        combo->clear();
        combo->addItems(items);
        if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        list->clear();
        list->addItems(items);
    }
}

// Tries the names that need a typed getter first. When the control is not of a fitting class, the
// lookup goes on to the Qt property of that name, and an invalid value comes back if there is
// none; save() then skips the key.
QVariant readProperty(QWidget *w, const QString &prop)
{
    if (prop == QLatin1String("Items"))
        return itemsOf(w);
    if (prop == QLatin1String("Checked"))
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->isChecked();
    if (prop == QLatin1String("Text")) {
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
    }
    if (prop == QLatin1String("ItemIndex"))
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentIndex();
    if (prop == QLatin1String("Value"))
        if (auto *s = qobject_cast<QSpinBox *>(w))
            return s->value();
    // isHidden() tells whether the control itself was hidden. isVisible() would also be false for
    // every control of a window that is not on screen.
    if (prop == QLatin1String("Visible"))
        return !w->isHidden();
    // Widgets of our own publish what they store as a Qt property of that name.
    return w->property(prop.toLatin1().constData());
}

// The counterpart of readProperty(). Values are converted on the way in, since a settings file may
// give a number or a flag back as text.
void writeProperty(QWidget *w, const QString &prop, const QVariant &value)
{
    if (prop == QLatin1String("Items")) {
        setItems(w, value.toStringList());
    } else if (prop == QLatin1String("Checked")) {
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setChecked(value.toBool());
    } else if (prop == QLatin1String("Text")) {
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(value.toString());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setEditText(value.toString());
    } else if (prop == QLatin1String("ItemIndex")) {
        if (auto *c = qobject_cast<QComboBox *>(w))
            c->setCurrentIndex(value.toInt());
        else
            w->setProperty("ItemIndex", value);
    } else if (prop == QLatin1String("Value")) {
        if (auto *s = qobject_cast<QSpinBox *>(w))
            s->setValue(value.toInt());
    } else if (prop == QLatin1String("Visible")) {
        w->setVisible(value.toBool());
    } else {
        w->setProperty(prop.toLatin1().constData(), value);
    }
}

// Qt names some of the parts it builds inside its widgets; those are no
// controls of ours.
bool isNamed(const QWidget *w)
{
    // An unnamed widget is left out as well, because restore() could not find it again by name.
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

bool takesFocus(const QWidget *w)
{
    // A composite such as FileNameEdit may have no focus policy of its own and only pass the focus
    // to an inner edit, so a focus proxy counts too.
    return w->focusPolicy() != Qt::NoFocus || w->focusProxy();
}
} // namespace

FormSettings::FormSettings(QString section, std::initializer_list<SettingsKey> keys, int extras)
    : m_section(std::move(section))
    , m_keys(keys)
    , m_extras(extras)
{
}

// Reads a key under the table's section without touching any control. The key must be declared in
// the table: a debug build asserts this, while a release build falls back to an invalid value if
// nothing is stored either.
QVariant FormSettings::value(QSettings &store, const char *key) const
{
    const auto k = std::find_if(m_keys.cbegin(), m_keys.cend(),
                                [key](const SettingsKey &k) { return qstrcmp(k.key, key) == 0; });
    Q_ASSERT_X(k != m_keys.cend(), "FormSettings::value", key);
    const QVariant fallback = k != m_keys.cend() ? k->defaultValue : QVariant();
    store.beginGroup(m_section);
    const QVariant stored = store.value(QLatin1String(key), fallback);
    store.endGroup();
    // Checked after endGroup(), since this may throw and the caller's store must not be left
    // inside the section.
    checkSettingsStatus(store);
    return stored;
}

FormSettingsStore::FormSettingsStore(QWidget *window, const FormSettings &settings, Restorer restorer)
    : m_window(window)
    , m_settings(settings)
    , m_restorer(std::move(restorer))
{
}

// No restorer is set here, so every value goes through writeProperty().
FormSettingsStore::FormSettingsStore(QWidget *window, const QString &section,
                                     std::initializer_list<SettingsKey> keys, bool withState)
    : m_window(window)
    , m_settings(section, keys, withState ? FormSettings::State : FormSettings::None)
{
}

QWidget *FormSettingsStore::control(const QString &name) const
{
    // findChild() looks only below the window, so the window's own name has to be compared first.
    if (m_window->objectName() == name)
        return m_window;
    return m_window->findChild<QWidget *>(name);
}

QWidget *FormSettingsStore::focusedControl() const
{
    // The outermost named widget around the focus that takes the focus itself:
    // a file name box rather than its inner edit, never a frame of controls.
    QWidget *found = nullptr;
    // The walk goes upwards and each match replaces the last, which leaves the outermost one. The
    // window itself ends the walk and is not a candidate.
    for (QWidget *w = m_window->focusWidget(); w && w != m_window; w = w->parentWidget())
        if (isNamed(w) && takesFocus(w))
            found = w;
    return found;
}

void FormSettingsStore::restore(QSettings &store) const
{
    // The guarded pointer becomes null once the window is destroyed; there is then nothing to
    // restore.
    if (!m_window)
        return;
    store.beginGroup(m_settings.section());
    const QByteArray geometry = store.value(QLatin1String(GeometryKey)).toByteArray();
    if (!geometry.isEmpty())
        m_window->restoreGeometry(geometry);
    // Only a main window has this state; for other windows the flag has no effect.
    if (m_settings.extras() & FormSettings::State)
        if (auto *main = qobject_cast<QMainWindow *>(m_window.data()))
            main->restoreState(store.value(QLatin1String(StateKey)).toByteArray());
    // In the table's order: a window whose controls react to each other
    // declares them in the order they are to be set.
    for (const SettingsKey &k : m_settings.keys()) {
        const QString key = QLatin1String(k.key);
        // Invalid when nothing is stored and the key has no default; the control then keeps what
        // it holds.
        const QVariant value = store.value(key, k.defaultValue);
        // Split at the last dot, so a control name may itself contain dots. In "fileBox.FileName"
        // the dot is at 7, which gives the control "fileBox" and the property "FileName".
        const qsizetype dot = key.lastIndexOf(QLatin1Char('.'));
        QWidget *w = control(key.left(dot));
        if (!w || !value.isValid())
            continue;
        const QString property = key.mid(dot + 1);
        // The restorer is asked first, and writeProperty() runs only if there is none or it
        // returns false.
        if (!m_restorer || !m_restorer(w, property, value))
            writeProperty(w, property, value);
    }
    // Done after the values are set, so that reactions to them do not move the focus away
    // afterwards.
    if (m_settings.extras() & FormSettings::ActiveControl) {
        const QString name = store.value(QLatin1String(ActiveControlKey)).toString();
        QWidget *w = name.isEmpty() ? nullptr : m_window->findChild<QWidget *>(name);
        if (w && takesFocus(w))
            w->setFocus();
    }
    store.endGroup();
    // The values found have been applied by now, so an error thrown here does not undo them.
    checkSettingsStatus(store);
}

void FormSettingsStore::save(QSettings &store) const
{
    if (!m_window)
        return;
    store.beginGroup(m_settings.section());
    store.setValue(QLatin1String(GeometryKey), m_window->saveGeometry());
    if (m_settings.extras() & FormSettings::State)
        if (auto *main = qobject_cast<QMainWindow *>(m_window.data()))
            store.setValue(QLatin1String(StateKey), main->saveState());
    for (const SettingsKey &k : m_settings.keys()) {
        const QString key = QLatin1String(k.key);
        const qsizetype dot = key.lastIndexOf(QLatin1Char('.'));
        // A control that does not exist at the moment is passed over, and its earlier stored value
        // stays.
        if (QWidget *w = control(key.left(dot))) {
            const QVariant value = readProperty(w, key.mid(dot + 1));
            if (value.isValid())
                store.setValue(key, value);
        }
    }
    // When no named control has the focus, the name stored before is kept.
    if (m_settings.extras() & FormSettings::ActiveControl)
        if (QWidget *w = focusedControl())
            store.setValue(QLatin1String(ActiveControlKey), w->objectName());
    store.endGroup();
    // QSettings may otherwise write later, from the event loop; syncing now lets the check below
    // see a failed write.
    store.sync();
    checkSettingsStatus(store);
}

// Turns the store's status into an Error carrying the file name, which runGuarded() can show as a
// message box.
void checkSettingsStatus(const QSettings &store)
{
    switch (store.status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw Error(
            QCoreApplication::translate("corvane::FormSettingsStore", "Cannot write the settings file %1")
                .arg(store.fileName()));
    case QSettings::FormatError:
        throw Error(
            QCoreApplication::translate("corvane::FormSettingsStore", "The settings file %1 is damaged")
                .arg(store.fileName()));
    }
}

} // namespace corvane
