/*
 * Copies a window's geometry, optional main-window state and named control properties between the
 * live widgets and one settings group. Both directions walk the same key list: each key is split
 * into a control name and a property name, the control is looked up by objectName, and one pair of
 * helpers turns the property into a QVariant or back. A control that is not found is skipped. The
 * overloads without a parameter open the program's own settings and pass them to the ones that do
 * the work.
 */
#include "editor/base/FormSettingsStore.h"

#include "editor/base/Settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QSettings>
#include <QSpinBox>

namespace corvane {

namespace {
constexpr char GeometryKey[] = "Geometry";
constexpr char StateKey[] = "State";

// A widget that is neither a combo box nor a list widget yields an empty list.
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
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // clear() also empties the edit field of an editable combo box, so the text is kept aside
        // and put back after the new items are in.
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

// A name matched here whose cast fails falls through to the generic property lookup at the end.
// That gives an invalid QVariant when the widget has no such property, and save() then stores
// nothing.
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
    // isHidden() tells whether this widget itself was hidden. isVisible() would also be false when
    // just a parent is hidden, so saving from a closed window would store false for its controls.
    if (prop == QLatin1String("Visible"))
        return !w->isHidden();
    // Widgets of our own publish what they store as a Qt property of that name.
    return w->property(prop.toLatin1().constData());
}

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
    } else if (prop == QLatin1String("Value")) {
        if (auto *s = qobject_cast<QSpinBox *>(w))
            s->setValue(value.toInt());
    } else if (prop == QLatin1String("Visible")) {
        w->setVisible(value.toBool());
    } else {
        w->setProperty(prop.toLatin1().constData(), value);
    }
}
} // namespace

FormSettingsStore::FormSettingsStore(QWidget *window, QString section, QStringList properties,
                                     bool withState)
    : m_window(window)
    , m_section(std::move(section))
    , m_properties(std::move(properties))
    , m_withState(withState)
{
}

// findChild() searches only below the window, so the window's own name needs the separate test.
QWidget *FormSettingsStore::control(const QString &name) const
{
    if (m_window->objectName() == name)
        return m_window;
    return m_window->findChild<QWidget *>(name);
}

void FormSettingsStore::restore(QSettings &store) const
{
    // The QPointer turns null when the window is destroyed; a late call then leaves the store
    // untouched.
    if (!m_window)
        return;
    store.beginGroup(m_section);
    const QByteArray geometry = store.value(QLatin1String(GeometryKey)).toByteArray();
    if (!geometry.isEmpty())
        m_window->restoreGeometry(geometry);
    if (m_withState)
        if (auto *main = qobject_cast<QMainWindow *>(m_window.data()))
            main->restoreState(store.value(QLatin1String(StateKey)).toByteArray());
    // Keys are applied in list order. Items rebuilds a combo box and with it the selection, so a
    // control's ItemIndex has to come after its Items.
    for (const QString &key : m_properties) {
        const QVariant value = store.value(key);
        // The last dot separates the two names: "cboFind.Items" becomes control "cboFind" and
        // property "Items". A control name may therefore contain dots, a property name may not.
        const qsizetype dot = key.lastIndexOf(QLatin1Char('.'));
        QWidget *w = control(key.left(dot));
        // A key that was never stored gives an invalid value, and the control keeps what it has.
        if (w && value.isValid())
            writeProperty(w, key.mid(dot + 1), value);
    }
    store.endGroup();
    settings::checkStatus(store);
}

void FormSettingsStore::save(QSettings &store) const
{
    if (!m_window)
        return;
    store.beginGroup(m_section);
    store.setValue(QLatin1String(GeometryKey), m_window->saveGeometry());
    if (m_withState)
        if (auto *main = qobject_cast<QMainWindow *>(m_window.data()))
            store.setValue(QLatin1String(StateKey), main->saveState());
    for (const QString &key : m_properties) {
        const qsizetype dot = key.lastIndexOf(QLatin1Char('.'));
        if (QWidget *w = control(key.left(dot))) {
            const QVariant value = readProperty(w, key.mid(dot + 1));
            if (value.isValid())
                store.setValue(key, value);
        }
    }
    store.endGroup();
    // QSettings may hold writes back. The sync forces them out first, so that the status checked
    // next covers them.
    store.sync();
    settings::checkStatus(store);
}

void FormSettingsStore::restore() const
{
    // The temporary store lives until the end of the full expression, so it outlasts the call.
    restore(*settings::open());
}

void FormSettingsStore::save() const
{
    save(*settings::open());
}

} // namespace corvane
